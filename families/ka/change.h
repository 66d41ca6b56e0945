// The watched storage units of the KA model's change detection, as tables.
//
// After each pass the change detection compares every watched unit with the
// copy it took at its previous call; any difference asks for another pass.
// Watched are the 102 clock nets tested through delayed copies (their edges
// reach the blocks only in the next pass) and the further signals listed here
// by container. Units join their list as the logic that produces them is built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "families/common/eval_engine.h"
#include "families/ka/schedule.h"

namespace ka {

struct Watch {
  template <class T>
  using Ref = kivo::eval::WatchRef<Vsim_top, T>;
  template <class T, std::size_t N>
  using List = kivo::eval::WatchList<Vsim_top, T, N>;

  static uint8_t* clockNets(Vsim_top& m) { return m.clock_net; }
  static uint8_t* delayedNets(Vsim_top& m) { return m.clock_net_delayed; }
  static uint16_t* resetLines(Vsim_top& m) { return &m.reset_lines; }
  // Ripple counters whose bits clock one another: each stage's change must
  // bring a further pass, in which the next stage sees its clock edge.
  static uint16_t* wdtCount(Vsim_top& m) { return &m.wdt_count; }
  static uint8_t* tmrdDivCount(Vsim_top& m) { return &m.tmrd_div_count; }
  static uint8_t* clkdivACount(Vsim_top& m) { return &m.clkdiv_a_count; }
  static uint8_t* clkdivBCount(Vsim_top& m) { return &m.clkdiv_b_count; }
  // The data-bus interface's five 42-bit port request words.
  static uint64_t* portRequests(Vsim_top& m) { return m.dbus_port_request; }
  static uint32_t* ioBusLanes(Vsim_top& m) { return m.io_bus_lanes; }

  static uint8_t* copies8(Vsim_top& m) { return m.change_copy.u8; }
  static uint16_t* copies16(Vsim_top& m) { return m.change_copy.u16; }
  static uint32_t* copies32(Vsim_top& m) { return m.change_copy.u32; }
  static uint64_t* copies64(Vsim_top& m) { return m.change_copy.u64; }

  // The containers' numbers (WatchRef::array).
  enum : uint16_t {
    kClockNetArray,
    kDelayedNetArray,
    kResetLinesArray,
    kWdtCountArray,
    kTmrdDivCountArray,
    kClkdivACountArray,
    kClkdivBCountArray,
    kPortRequestArray,
    kIoBusLaneArray,
  };

  static constexpr std::size_t kDelayedNets = Schedule::kDelayed;
  static constexpr std::size_t kRippleBytes = 3;
  static constexpr std::size_t kIoBusLaneWords = sizeof(Vsim_top::io_bus_lanes) / sizeof(uint32_t);

};

// One-byte units: every delayed clock net, in ascending slot order, then
// the one-byte ripple counters.
constexpr Watch::List<uint8_t, Watch::kDelayedNets + Watch::kRippleBytes> makeWatchBytes() {
  Watch::List<uint8_t, Watch::kDelayedNets + Watch::kRippleBytes> l{};
  constexpr auto plan = kivo::eval::Plan<Schedule>::make();
  for (std::size_t k = 0; k < Watch::kDelayedNets; ++k)
    l.units[k] = {&Watch::clockNets, plan.delayedSlot[k], Watch::kClockNetArray};
  l.units[Watch::kDelayedNets + 0] = {&Watch::tmrdDivCount, 0, Watch::kTmrdDivCountArray};
  l.units[Watch::kDelayedNets + 1] = {&Watch::clkdivACount, 0, Watch::kClkdivACountArray};
  l.units[Watch::kDelayedNets + 2] = {&Watch::clkdivBCount, 0, Watch::kClkdivBCountArray};
  l.copies = &Watch::copies8;
  return l;
}
// 32-bit units: every word of the IO write bus.
constexpr Watch::List<uint32_t, Watch::kIoBusLaneWords> makeWatchWords32() {
  Watch::List<uint32_t, Watch::kIoBusLaneWords> l{};
  for (std::size_t k = 0; k < Watch::kIoBusLaneWords; ++k)
    l.units[k] = {&Watch::ioBusLanes, static_cast<uint16_t>(k), Watch::kIoBusLaneArray};
  l.copies = &Watch::copies32;
  return l;
}

inline constexpr auto kWatchBytes = makeWatchBytes();
// 16-bit units: the reset-line vector and the watchdog counter.
inline constexpr Watch::List<uint16_t, 2> kWatchWords16 = {
    {{{&Watch::resetLines, 0, Watch::kResetLinesArray}, {&Watch::wdtCount, 0, Watch::kWdtCountArray}}},
    &Watch::copies16};
inline constexpr auto kWatchWords32 = makeWatchWords32();
// 64-bit units: the data-bus interface's five port request words.
inline constexpr Watch::List<uint64_t, 5> kWatchWords64 = {
    {{{&Watch::portRequests, 0, Watch::kPortRequestArray},
      {&Watch::portRequests, 1, Watch::kPortRequestArray},
      {&Watch::portRequests, 2, Watch::kPortRequestArray},
      {&Watch::portRequests, 3, Watch::kPortRequestArray},
      {&Watch::portRequests, 4, Watch::kPortRequestArray}}},
    &Watch::copies64};

// The one-byte units as read right after a pass: the pass's copy update has
// just set every delayed copy to its net, so a watched delayed net is read
// from its delayed copy, and the 102 of them form one block that is compared
// at once. The units, their copies and the result are those of kWatchBytes.
constexpr auto makeWatchBytesAfterPass() {
  auto l = kWatchBytes;
  constexpr auto plan = kivo::eval::Plan<Schedule>::make();
  for (auto& u : l.units) {
    if (u.array != Watch::kClockNetArray) continue;
    for (std::size_t k = 0; k < Watch::kDelayedNets; ++k)
      if (plan.delayedSlot[k] == u.index)
        u = {&Watch::delayedNets, static_cast<uint16_t>(k), Watch::kDelayedNetArray};
  }
  return l;
}
inline constexpr auto kWatchBytesAfterPass = makeWatchBytesAfterPass();

static_assert(kWatchBytes.units.size() <= sizeof(Vsim_top::change_copy.u8), "a copy per one-byte unit");
static_assert(kWatchWords16.units.size() <= 3, "a copy per 16-bit unit");
static_assert(kWatchWords32.units.size() <= 46, "a copy per 32-bit unit");
static_assert(kWatchWords64.units.size() <= 5, "a copy per 64-bit unit");

}  // namespace ka
