// Edge tests of single trigger slots, for logic that the pass carries out
// itself and that must tell which of its listed edges is present (a ripple
// counter's stages, a latch per source, a block on a clock and on a reset).
//
// A slot's tested value is its net (direct slot) or the net's copy from the
// end of the previous pass (delayed slot); its last-value copy does not change
// during a pass, so these tests give every step of a pass the same answer as
// the step's guard.
#pragma once

#include <array>
#include <cstdint>

#include "families/ka/schedule.h"

namespace ka {
namespace edges {

// Index of each delayed slot's copy in clock_net_delayed; -1 for direct slots.
constexpr std::array<int16_t, Schedule::kSlots> makeDelayedIndex() {
  std::array<int16_t, Schedule::kSlots> index{};
  int16_t next = 0;
  for (std::size_t s = 0; s < Schedule::kSlots; ++s) index[s] = Schedule::kSlotInfo[s].delayed ? next++ : -1;
  return index;
}
inline constexpr std::array<int16_t, Schedule::kSlots> kDelayedIndex = makeDelayedIndex();

inline uint8_t value(const Vsim_top& m, unsigned slot) {
  const int d = kDelayedIndex[slot];
  return (d < 0 ? m.clock_net[slot] : m.clock_net_delayed[d]) & 1u;
}
inline bool rose(const Vsim_top& m, unsigned slot) {
  return value(m, slot) && !(m.clock_trigger_copy[slot] & 1u);
}
inline bool fell(const Vsim_top& m, unsigned slot) {
  return !value(m, slot) && (m.clock_trigger_copy[slot] & 1u);
}

}  // namespace edges

// Trigger slots of the nets that the sleep, supply-monitor, NVM, watchdog,
// interrupt and programming-interface logic listens to.
namespace slot {
constexpr unsigned kResetLine10 = 0;
constexpr unsigned kMainClock = 1;
constexpr unsigned kMonStatusSet = 25;
constexpr unsigned kResetLine13 = 26;
constexpr unsigned kResetLine12 = 27;
constexpr unsigned kRstreqExternal = 29;
constexpr unsigned kSlpctrlClock = 98;
constexpr unsigned kWdtClock = 145;          // clock_tree bit 2
constexpr unsigned kIfEnableClock = 157;     // clock_tree bit 4
constexpr unsigned kStartupClock = 159;
constexpr unsigned kClkCpu = 167;
constexpr unsigned kClkNvmTimer = 173;
constexpr unsigned kClkDbgSys = 175;
constexpr unsigned kRstDbgsysN = 176;        // tested falling
constexpr unsigned kClkNvm = 177;
constexpr unsigned kRstDbgN = 182;           // tested falling: reset line 6 rising
constexpr unsigned kIfclkSource0 = 188;      // source k: 188 + k, tested falling
constexpr unsigned kWdtCountClear = 193;
constexpr unsigned kIfclkSourceRun0 = 195;   // source k: 195 + k
constexpr unsigned kWdtCountClock1 = 200;    // stage k (1-13): 199 + k
constexpr unsigned kNvmArrayClock = 213;
constexpr unsigned kNvmSeqReset = 214;
constexpr unsigned kClkDbg = 215;            // tested on both edges
constexpr unsigned kModeReset = 217;         // the net whose inverse is rst_mode_n
constexpr unsigned kScanClock = 224;
}  // namespace slot

}  // namespace ka
