// The watched storage units of the NA model's change detection, as tables.
//
// After each pass the change detection compares every watched unit with the
// copy it took at its previous call; any difference asks for another pass.
// Watched are the 98 nets tested through delayed copies (their edges reach
// the steps they clock only in the next pass); the clock-input stage's
// inputs that the pass itself moves, and the feedback nets of the blocks,
// join their list as the logic that produces them is built.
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

  // The containers' numbers (WatchRef::array).
  enum : uint16_t { kClockNetArray, kDelayedNetArray };

  static constexpr std::size_t kDelayedNets = Schedule::kDelayed;
};

// One-byte units: every delayed net, in ascending slot order.
constexpr Watch::List<uint8_t, Watch::kDelayedNets> makeWatchBytes() {
  Watch::List<uint8_t, Watch::kDelayedNets> l{};
  constexpr auto plan = kivo::eval::Plan<Schedule>::make();
  for (std::size_t k = 0; k < Watch::kDelayedNets; ++k)
    l.units[k] = {&Watch::clockNets, plan.delayedSlot[k], Watch::kClockNetArray};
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

static_assert(kWatchBytes.units.size() <= sizeof(Vsim_top::change_copy.u8), "a copy per one-byte unit");

}  // namespace na
