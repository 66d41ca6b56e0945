// Edge and level tests of the trigger nets for the logic the pass carries
// out itself. A step of several cells runs when any of its cells' edges is
// present (its guard in schedule.h is their union); each cell then tests its
// own terms here. A net tested one pass late is read through its delayed
// copy, for edges and reset levels alike, so a delayed reset acts on its
// cells from the pass after it changed, as its edge does.
#pragma once

#include <cstdint>

#include "families/ra/nets.h"
#include "families/ra/state.h"

namespace ra {

// The value the pass tests for net n: its delayed copy when n is delayed
// (the delayed nets are the first slots), else the net itself.
inline bool tested(const Vsim_top& m, Net n) {
  const uint16_t s = slot(n);
  return ((s < kDelayedNets ? m.clock_net_delayed[s] : m.clock_net[s]) & 1u) != 0;
}
inline bool rose(const Vsim_top& m, Net n) { return tested(m, n) && !(m.clock_trigger_copy[slot(n)] & 1u); }
inline bool fell(const Vsim_top& m, Net n) { return !tested(m, n) && (m.clock_trigger_copy[slot(n)] & 1u); }

}  // namespace ra
