// The watched storage units of the RA model's change detection, as tables.
//
// After each pass the change detection compares every watched unit with the
// copy it took at its previous call; any difference asks for another pass.
// Watched are the nets tested through delayed copies (their edges reach the
// steps they clock only in the next pass). The signals that a pass reads
// before it computes them (the looped signals: the clock distribution's
// inputs, the request words, the bus records) join the lists as the logic
// that produces them is built.
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/eval_engine.h"
#include "families/ra/schedule.h"

namespace ra {

struct Watch {
  template <class T, std::size_t N>
  using List = kivo::eval::WatchList<Vsim_top, T, N>;

  static uint8_t* clockNets(Vsim_top& m) { return m.clock_net; }
  static uint8_t* delayedNets(Vsim_top& m) { return m.clock_net_delayed; }
  static uint8_t* copies8(Vsim_top& m) { return m.change_copy.u8; }

  // The containers' numbers (WatchRef::array).
  enum : uint16_t { kClockNetArray, kDelayedNetArray };
};

// One-byte units: every delayed net, in slot order (the delayed nets are the
// first slots, so slot k is the k-th delayed net).
constexpr Watch::List<uint8_t, kDelayedNets> makeWatchBytes() {
  Watch::List<uint8_t, kDelayedNets> l{};
  for (uint16_t k = 0; k < kDelayedNets; ++k) l.units[k] = {&Watch::clockNets, k, Watch::kClockNetArray};
  l.copies = &Watch::copies8;
  return l;
}
inline constexpr auto kWatchBytes = makeWatchBytes();

// The same units right after a pass: its copy update has just set every
// delayed copy to its net, so they are read from the copies, one block.
constexpr auto makeWatchBytesAfterPass() {
  auto l = kWatchBytes;
  for (uint16_t k = 0; k < kDelayedNets; ++k) l.units[k] = {&Watch::delayedNets, k, Watch::kDelayedNetArray};
  return l;
}
inline constexpr auto kWatchBytesAfterPass = makeWatchBytesAfterPass();

static_assert(kWatchBytes.units.size() <= sizeof(Vsim_top::change_copy.u8), "a copy per one-byte unit");

}  // namespace ra
