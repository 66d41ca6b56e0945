// Edge tests of single trigger slots, for logic that the pass carries out
// itself and that must tell which of its listed edges is present (a ripple
// counter's stages, a synchroniser per channel, a block on a clock and on a
// reset), written once over a family's schedule tables.
//
// A slot's tested value is its net (direct slot) or the net's copy from the
// end of the previous pass (delayed slot); its last-value copy does not
// change during a pass, so these tests give every step of a pass the same
// answer as the step's guard.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kivo {
namespace eval {

template <class Schedule>
struct SlotEdges {
  using Model = typename Schedule::Model;

  // Index of each delayed slot's copy in clock_net_delayed; -1 for direct slots.
  static constexpr std::array<int16_t, Schedule::kSlots> makeDelayedIndex() {
    std::array<int16_t, Schedule::kSlots> index{};
    int16_t next = 0;
    for (std::size_t s = 0; s < Schedule::kSlots; ++s) index[s] = Schedule::kSlotInfo[s].delayed ? next++ : -1;
    return index;
  }
  static constexpr std::array<int16_t, Schedule::kSlots> kDelayedIndex = makeDelayedIndex();

  static uint8_t value(const Model& m, unsigned slot) {
    const int d = kDelayedIndex[slot];
    return (d < 0 ? m.clock_net[slot] : m.clock_net_delayed[d]) & 1u;
  }
  static bool rose(const Model& m, unsigned slot) { return value(m, slot) && !(m.clock_trigger_copy[slot] & 1u); }
  static bool fell(const Model& m, unsigned slot) { return !value(m, slot) && (m.clock_trigger_copy[slot] & 1u); }
};

}  // namespace eval
}  // namespace kivo
