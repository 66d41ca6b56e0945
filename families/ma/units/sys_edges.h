// Edge tests of single trigger slots of the MA schedule, for system logic
// that must tell which of its step's listed edges is present (a cell on its
// clock or on its own request). A slot's tested value is its net (direct
// slot) or the net's copy from the end of the previous pass (delayed slot);
// its last-value copy does not change during a pass, so a test gives every
// step of a pass the same answer as the step's guard.
#pragma once

#include <array>
#include <cstdint>

#include "families/ma/schedule.h"

namespace ma {
namespace sys {

// Index of each delayed slot's copy in clock_net_delayed; -1 for direct slots.
constexpr std::array<int16_t, Schedule::kSlots> makeDelayedIndex() {
  std::array<int16_t, Schedule::kSlots> index{};
  int16_t next = 0;
  for (std::size_t s = 0; s < Schedule::kSlots; ++s) index[s] = Schedule::kSlotInfo[s].delayed ? next++ : -1;
  return index;
}
inline constexpr std::array<int16_t, Schedule::kSlots> kDelayedIndex = makeDelayedIndex();

template <unsigned Slot>
inline bool rose(const Vsim_top& m) {
  static_assert(Slot < Schedule::kSlots, "slot out of range");
  constexpr int16_t d = kDelayedIndex[Slot];
  const uint8_t v = (d < 0 ? m.clock_net[Slot] : m.clock_net_delayed[d < 0 ? 0 : d]) & 1u;
  return v && !(m.clock_trigger_copy[Slot] & 1u);
}

// The same test for a slot known only at run time.
inline bool roseAt(const Vsim_top& m, unsigned slot) {
  if (slot >= Schedule::kSlots) return false;
  const int16_t d = kDelayedIndex[slot];
  const uint8_t v = (d < 0 ? m.clock_net[slot] : m.clock_net_delayed[d]) & 1u;
  return v && !(m.clock_trigger_copy[slot] & 1u);
}

}  // namespace sys
}  // namespace ma
