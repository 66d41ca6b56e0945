// The watched storage units of the NA model's change detection, as tables.
//
// After each pass the change detection compares every watched unit with the
// copy it took at its previous call; any difference asks for another pass.
// Watched are the 98 nets tested through delayed copies (their edges reach
// the steps they clock only in the next pass) and the 52 inputs of the
// clock-input stage that the pass itself can move (the stage runs first, so
// a later step's change reaches the clock nets only in another pass); the
// blocks' own feedback nets join as the logic that produces them is built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "families/common/eval_engine.h"
#include "families/na/schedule.h"

namespace na {

struct Watch {
  template <class T, std::size_t N>
  using List = kivo::eval::WatchList<Vsim_top, T, N>;

  static uint8_t* clockNets(Vsim_top& m) { return m.clock_net; }
  static uint8_t* delayedNets(Vsim_top& m) { return m.clock_net_delayed; }
  static uint8_t* copies8(Vsim_top& m) { return m.change_copy.u8; }
  static uint16_t* copies16(Vsim_top& m) { return m.change_copy.u16; }

  // The containers' numbers (WatchRef::array); every single field is a
  // container of its own, numbered from kFields.
  enum : uint16_t { kClockNetArray, kDelayedNetArray, kModuleClockEnArray, kBusFieldAArray, kBusFieldBArray, kFields };

  static constexpr std::size_t kDelayedNets = Schedule::kDelayed;
};

// A single field as a watched unit.
#define NA_WATCH_FIELD(T, field, n)                                     \
  kivo::eval::WatchRef<Vsim_top, T> {                                   \
    [](Vsim_top& m) -> T* { return &m.field; }, 0, Watch::kFields + (n) \
  }
#define NA_WATCH_ELEMENT(T, field, k, array)                \
  kivo::eval::WatchRef<Vsim_top, T> {                       \
    [](Vsim_top& m) -> T* { return m.field; }, (k), (array) \
  }

// The one-byte inputs of the clock-input stage the pass moves.
inline constexpr std::array<kivo::eval::WatchRef<Vsim_top, uint8_t>, 30> kStageBytes = {{
    NA_WATCH_FIELD(uint8_t, test_clock_mode, 0),
    NA_WATCH_FIELD(uint8_t, ripple_div_in2_q, 1),
    NA_WATCH_FIELD(uint8_t, ripple_div_in1_q, 2),
    NA_WATCH_FIELD(uint8_t, ripple_div_gc5_q, 3),
    NA_WATCH_FIELD(uint8_t, gated_clock_src1, 4),
    NA_WATCH_FIELD(uint8_t, gated_clock_src4, 5),
    NA_WATCH_FIELD(uint8_t, gated_clock_src5, 6),
    NA_WATCH_FIELD(uint8_t, gated_clock_src6, 7),
    NA_WATCH_FIELD(uint8_t, gated_clock_fb2, 8),
    NA_WATCH_FIELD(uint8_t, gated_clock_fb3, 9),
    NA_WATCH_FIELD(uint8_t, gated_clock_fb7, 10),
    NA_WATCH_FIELD(uint8_t, request_latch0, 11),
    NA_WATCH_FIELD(uint8_t, request_latch1, 12),
    NA_WATCH_FIELD(uint8_t, handshake_a, 13),
    NA_WATCH_FIELD(uint8_t, handshake_b, 14),
    NA_WATCH_FIELD(uint8_t, merge_bit_a, 15),
    NA_WATCH_FIELD(uint8_t, merge_bit_b, 16),
    NA_WATCH_FIELD(uint8_t, pair_clock, 17),
    NA_WATCH_FIELD(uint8_t, pair_reset, 18),
    NA_WATCH_FIELD(uint8_t, waveform_clock_select, 19),
    NA_WATCH_ELEMENT(uint8_t, bus_field_a, 0, Watch::kBusFieldAArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_a, 1, Watch::kBusFieldAArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_a, 2, Watch::kBusFieldAArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_a, 3, Watch::kBusFieldAArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_a, 4, Watch::kBusFieldAArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_b, 0, Watch::kBusFieldBArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_b, 1, Watch::kBusFieldBArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_b, 2, Watch::kBusFieldBArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_b, 3, Watch::kBusFieldBArray),
    NA_WATCH_ELEMENT(uint8_t, bus_field_b, 4, Watch::kBusFieldBArray),
}};
inline constexpr std::size_t kModuleClockEnables = sizeof(Vsim_top::module_clock_en);
inline constexpr std::size_t kWatchedBytes = Watch::kDelayedNets + kModuleClockEnables + kStageBytes.size();

// One-byte units: every delayed net, in ascending slot order, the module
// clock enables, then the stage's other one-byte inputs.
constexpr Watch::List<uint8_t, kWatchedBytes> makeWatchBytes() {
  Watch::List<uint8_t, kWatchedBytes> l{};
  constexpr auto plan = kivo::eval::Plan<Schedule>::make();
  std::size_t n = 0;
  for (std::size_t k = 0; k < Watch::kDelayedNets; ++k)
    l.units[n++] = {&Watch::clockNets, plan.delayedSlot[k], Watch::kClockNetArray};
  for (std::size_t k = 0; k < kModuleClockEnables; ++k)
    l.units[n++] = NA_WATCH_ELEMENT(uint8_t, module_clock_en, static_cast<uint16_t>(k), Watch::kModuleClockEnArray);
  for (const auto& u : kStageBytes) l.units[n++] = u;
  l.copies = &Watch::copies8;
  return l;
}
inline constexpr auto kWatchBytes = makeWatchBytes();

// The same units as read right after a pass: the pass's copy update has just
// set every delayed copy to its net, so the delayed nets are read from their
// copies, which lie in one block and are compared at once.
constexpr auto makeWatchBytesAfterPass() {
  auto l = kWatchBytes;
  for (std::size_t k = 0; k < Watch::kDelayedNets; ++k)
    l.units[k] = {&Watch::delayedNets, static_cast<uint16_t>(k), Watch::kDelayedNetArray};
  return l;
}
inline constexpr auto kWatchBytesAfterPass = makeWatchBytesAfterPass();

// Two-byte units: the gated clock vector, the reset vector and the
// watchdog's divider.
constexpr Watch::List<uint16_t, 3> makeWatchWords16() {
  Watch::List<uint16_t, 3> l{};
  l.units = {{NA_WATCH_FIELD(uint16_t, domain_clocks, 20), NA_WATCH_FIELD(uint16_t, reset_lines, 21),
              NA_WATCH_FIELD(uint16_t, ripple_div_gc2_q, 22)}};
  l.copies = &Watch::copies16;
  return l;
}
inline constexpr auto kWatchWords16 = makeWatchWords16();

#undef NA_WATCH_FIELD
#undef NA_WATCH_ELEMENT

static_assert(kWatchBytes.units.size() == sizeof(Vsim_top::change_copy.u8), "a copy per one-byte unit");
static_assert(kWatchWords16.units.size() == sizeof(Vsim_top::change_copy.u16) / 2, "a copy per two-byte unit");
static_assert(kWatchBytes.units.size() + kWatchWords16.units.size() == 98 + 52,
              "the delayed nets and the clock-input stage's 52 moved inputs");

}  // namespace na
