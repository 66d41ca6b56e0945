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
constexpr unsigned kSysAckReset = 217;       // reset of the interface side of the system handshake
constexpr unsigned kCpuAuxClock = 226;       // cpu_aux_clock of the system block (direct)
constexpr unsigned kAuxTriggerA = 227;       // aux_trigger_a, the trigger that goes with it
constexpr unsigned kAuxTriggerB = 178;       // aux_trigger_b
constexpr unsigned kModeResetN = 219;        // rst_mode_n, tested falling
constexpr unsigned kNvmClockRequestReset = 174;  // reset line 5 at the NVM clock-request flops
constexpr unsigned kScanClock = 224;

// Timer D prescaler domain: the ripple divider's bit clocks (bit 0 on the
// net NOT clock_tree bit 5, bit k on NOT bit k-1), its reset (reset line 4
// outside the NVM mode), and the enable flop's selected clock and its reset,
// the domain's reset line 4. The bit clocks are recomputed with the clock
// tree, so a carry moves one bit per pass; the resets are tested one pass
// late.
constexpr unsigned kTmrdDivClock0 = 169;     // bit k: 169 + k
constexpr unsigned kTmrdDivReset = 172;
constexpr unsigned kTmrdEnClock = 160;
constexpr unsigned kTmrdEnReset = 161;

// Two-wire slave: the asynchronous nets of its registers (rising; the
// clocks are in ka::per::slot). The unit's logic forms them after the
// registers have run, so each is tested one pass late; the slave's
// registers run before the converter block that forms slots 11, 14 and 16.
// The resets of the start copy and of the address event share one slot.
constexpr unsigned kTwiStartReset = 239;     // rst_twi_start
constexpr unsigned kTwiStopReset = 240;      // rst_twi_stop
constexpr unsigned kTwiSlaveReset = 11;      // rst_twi_slave
constexpr unsigned kTwiIdleSet = 14;         // twi_slave_idle_set
constexpr unsigned kTwiAddrEventReset = 15;  // rst_twi_start_reg, rst_twi_addr_event
constexpr unsigned kTwiHoldSet = 16;         // twi_hold_set
constexpr unsigned kTwiDelayReset = 17;      // rst_twi_delay
constexpr unsigned kTwiByteEventReset = 179; // rst_twi_byte_event

// Pin input synchronizers, asynchronous capture and release flops. Pins are
// numbered 0-7 (port 0), 8-15 (port 1), 16-21 (port 2); capture chain a
// serves pins 2, 6, 10, 14 and 18. The clocks are nets the port logic forms
// before the stages run (tested directly), the resets nets it forms after
// some of them (tested one pass late). Clocks take the free direct slots of
// the port blocks in ascending order, resets the free delayed slots: the
// pins first, then the captures, then the release flops. The capture
// timers' flops A and B (release flops 13/14 and 15/16) have clocks of their
// own and one reset per timer; the release flops that nothing in the model
// uses yet share where the slots run out.
constexpr unsigned kPinClock[22] = {228, 230, 232, 233, 234, 235, 236, 237, 241, 243, 245,
                                    247, 249, 251, 253, 254, 255, 256, 257, 258, 260, 262};
constexpr unsigned kPinSyncReset = 229;
constexpr unsigned kPinAsyncReset[5] = {231, 242, 244, 246, 248};
constexpr unsigned kReleaseClock[17] = {263, 263, 264, 265, 266, 267, 268, 270, 272,
                                        274, 276, 278, 280, 283, 284, 286, 287};
constexpr unsigned kReleaseReset[17] = {250, 250, 252, 259, 261, 269, 271, 273, 275,
                                        277, 279, 281, 281, 282, 282, 285, 285};
}  // namespace slot

}  // namespace ka
