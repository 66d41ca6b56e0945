// The MA clock tree (see clock_tree.h).
//
// A clock input reaches the design only while it is requested (request mask
// 0: every input). The main-clock switch takes one of four sources (clock
// inputs 0, 2, 3 and 4); the clock controller opens each source's gate on
// the source's own rising edge, and the switch output runs the prescaler.
// The main clock is the switch output itself while the prescaler is
// bypassed, else the prescaler's divided clock. Clock-bus bits: 0 the main
// clock, 1 the voltage monitor's sampling clock, 2 and 7 the low-speed
// clock, 3 the fast oscillator, 8 the 32 kHz oscillator; the debug
// interface's and the real-time counter's clocks join with those units.
#include "families/ma/units/clock_tree.h"

#include "families/common/units/io_slots.h"
#include "families/ma/constants.h"

namespace ma {
namespace clocktree {

namespace {

inline uint8_t bit(unsigned v, unsigned n) { return static_cast<uint8_t>((v >> n) & 1u); }
inline bool line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> n) & 1u; }
inline bool net(const Vsim_top& m, unsigned slot) { return m.clock_net[slot] & 1u; }
inline void setNet(Vsim_top& m, unsigned slot, bool v) { m.clock_net[slot] = v ? 1 : 0; }

// Clock input of switch source k: the main oscillator, the 32 kHz
// oscillator, the crystal and the external clock.
constexpr unsigned kSwitchInput[4] = {0, 2, 3, 4};
// Nets of the oscillator-domain synchronisers' clocks: the main oscillator
// (the clock controller's reset synchroniser), the crystal (its gated
// clock's cell) and the 32 kHz oscillator (the divider-clear cell).
constexpr unsigned kSlotMainOscClock = 68;
constexpr unsigned kSlotCrystalClock = 38;
constexpr unsigned kSlotLowPowerClock = 58;
constexpr unsigned kSlotNvmTimingClock = 121;
// Stage clocks of the ripple counters: each stage counts the falling edges
// of the stage before it (its net is the inverse of that stage).
constexpr unsigned kSlotCrystalStage0 = 40, kSlotCrystalStage1 = 42;  // 17 stages
constexpr unsigned kSlotDividerAStage0 = 59, kSlotDividerAStage1 = 61;  // 7 stages, the 32 kHz divider
constexpr unsigned kSlotDividerBStage0 = 143, kSlotDividerBStage1 = 145;  // 3 stages, the fast divider
// Resets of the three counters and of the divider-clear cell's request.
constexpr unsigned kSlotCrystalCountReset = 41;
constexpr unsigned kSlotDividerAReset = 60;
constexpr unsigned kSlotDividerBReset = 144;
constexpr unsigned kSlotAuxRequest = 6;
// The oscillator domains' reset cells as nets.
constexpr unsigned kSlotOscCellReset = 23;
constexpr unsigned kSlotInputSet[4] = {25, 31, 28, 33};
constexpr unsigned kSlotCrystalGatedSet = 39;
// Nets of domain clocks 1-9 (0: none), and the second nets of clocks 2 and 7.
constexpr unsigned kSlotDomainClock[10] = {0, 78, 74, 84, 86, 82, 76, 80, 0, 91};
constexpr unsigned kSlotDomainClock2Copy = 109, kSlotDomainClock7Copy = 119;
constexpr unsigned kSlotWatchdogStage0 = 177;
constexpr unsigned kSlotWatchdogClear = 178;
// The interrupt controller's register clock and its port on the peripheral bus.
constexpr unsigned kSlotIrqClock = 151;
constexpr unsigned kPortIrqctrl = 15;

}  // namespace

void sources(Vsim_top& m) {
  m.model_status = m.reset_lines & 0x3FFFu;
  const uint8_t in = m.clock_inputs & 0x1Fu;
  const uint8_t mask = m.clock_request_mask & 0x1Fu;
  m.osc_gated = in & (mask != 0 ? mask : 0x1Fu);
  const uint8_t g = m.osc_gated;
  for (unsigned k = 0; k < 5; ++k) setNet(m, kSlotClockInput[k], bit(in, k));

  const bool line11 = line(m, 11);
  for (unsigned k = 0; k < 4; ++k) {
    const bool src = bit(g, kSwitchInput[k]);
    setNet(m, kSlotSource + k, src);
    setNet(m, kSlotSourceGated + k, src && !line11);
  }
  setNet(m, kSlotMainOscClock, bit(g, 0));
  // The NVM controller's timing clock: the fast oscillator.
  setNet(m, kSlotNvmTimingClock, bit(g, 1));
  setNet(m, kSlotCrystalClock, bit(g, 3));
  setNet(m, kSlotLowPowerClock, bit(g, 2));

  const uint32_t xtal = m.osc2_startup_count & 0x1FFFFu;
  setNet(m, kSlotCrystalStage0, !bit(in, 3));
  for (unsigned k = 1; k < 17; ++k) setNet(m, kSlotCrystalStage1 + k - 1, !bit(xtal, k - 1));
  const uint8_t ulp = m.clkdiv_a_count & 0x7Fu;
  setNet(m, kSlotDividerAStage0, !bit(g, 2));
  for (unsigned k = 1; k < 7; ++k) setNet(m, kSlotDividerAStage1 + k - 1, !bit(ulp, k - 1));
  const uint8_t fast = m.clkdiv_b_count & 0x07u;
  setNet(m, kSlotDividerBStage0, !bit(g, 1));
  for (unsigned k = 1; k < 3; ++k) setNet(m, kSlotDividerBStage1 + k - 1, !bit(fast, k - 1));

  // The debug interface's clock: the first of its candidate sources (the
  // fast oscillator, its divider stages, the external clock) whose gate is
  // open; all held while reset line 12 holds.
  const bool line12 = line(m, 12);
  const bool ifSource[5] = {bit(g, 1) != 0, bit(fast, 0) != 0, bit(fast, 1) != 0, bit(fast, 2) != 0, bit(g, 4) != 0};
  bool debugClock = false;
  for (unsigned k = 0; k < 5; ++k) debugClock = debugClock || (ifSource[k] && !line12 && (m.ifclk_gate[k] & 1u));
  // The real-time counter's clock by its clock select.
  const unsigned rtcSel = m.rtc_clock_sel & 3u;
  const uint8_t rtcClock = rtcSel == 0 ? bit(g, 2) : rtcSel == 1 ? bit(ulp, 4) : rtcSel == 2 ? bit(g, 3) : bit(g, 4);

  const uint8_t main = m.main_clock & 1u;
  const uint8_t lowSpeed = bit(ulp, 4);
  const uint8_t sampling = (m.bod_sample_freq & 1u) ? bit(ulp, 6) : bit(ulp, 3);
  const uint16_t clocks = static_cast<uint16_t>(main | (sampling << 1) | (lowSpeed << 2) | (bit(g, 1) << 3) |
                                                ((debugClock ? 1u : 0u) << 4) | ((m.psc_counter_clock & 1u) << 5) |
                                                (rtcClock << 6) | (lowSpeed << 7) | (bit(g, 2) << 8));
  m.domain_clocks = clocks;
  setNet(m, kSlotMainClock, main);
  setNet(m, kSlotMainClockCopy, main);
  // The interrupt controller's registers are clocked only for a write of
  // its port and while the peripheral reset holds; the gate follows while
  // the main clock is low.
  const uint32_t irqPort = kivo::units::slotWord<kSlotCount>(m.io_bus_lanes, kPortIrqctrl);
  const bool irqWrite = kivo::units::slot::writes(irqPort);
  setNet(m, kSlotIrqClock, kivo::units::clockGate(m.irq_clock_gate, main, irqWrite || line(m, 9)));
  for (unsigned k = 1; k < 10; ++k)
    if (kSlotDomainClock[k] != 0) setNet(m, kSlotDomainClock[k], bit(clocks, k));
  setNet(m, kSlotDomainClock2Copy, bit(clocks, 2));
  // The watchdog counter's stage-0 clock: the watchdog clock (the counter
  // ripples through its other stages within that stage's step).
  setNet(m, kSlotWatchdogStage0, bit(clocks, 2));
  setNet(m, kSlotDomainClock7Copy, bit(clocks, 7));
}

void pscCounterClock(Vsim_top& m) {
  // Timer D's counter clock by its clock select (IO 0x0A80 bits 6-5): the
  // main oscillator, the fast oscillator, the external clock or the main clock.
  const unsigned sel = (m.psc_ctrl_a >> 5) & 3u;
  const uint8_t g = m.osc_gated;
  m.psc_counter_clock = sel == 0 ? bit(g, 0) : sel == 1 ? bit(g, 1) : sel == 2 ? bit(g, 4) : (m.domain_clocks & 1u);
}

void switchOutput(Vsim_top& m) {
  bool src = false;
  for (unsigned k = 0; k < 4; ++k) src = src || (net(m, kSlotSourceGated + k) && (m.clkctrl_gate_enable_rise[k] & 1u));
  setNet(m, kSlotSwitchOutput, src);
  setNet(m, kSlotSwitchOutputRun, src && !line(m, 11));
  setNet(m, kSlotOscCellReset, line(m, 12));
  setNet(m, kSlotInputSet[1], m.oscrst_in1_set[1] & 1u);
  setNet(m, kSlotInputSet[3], m.oscrst_in3_set[1] & 1u);
}

void tickAndDividerResets(Vsim_top& m) {
  setNet(m, kSlotTickClock, net(m, kSlotSwitchOutputRun) && (m.prescaler_tick_enable & 1u));
  setNet(m, kSlotInputSet[0], m.oscrst_in0_set[1] & 1u);
  setNet(m, kSlotInputSet[2], m.oscrst_in2_set[1] & 1u);
  setNet(m, kSlotCrystalGatedSet, m.oscrst_g2_set[1] & 1u);
  // The 32 kHz divider is cleared through its clear cell (whose request is
  // the system reset), the fast divider by reset line 12, the crystal's
  // start-up counter whenever the crystal does not run.
  setNet(m, kSlotAuxRequest, line(m, 10));
  setNet(m, kSlotDividerAReset, m.oscrst_aux_set[1] & 1u);
  setNet(m, kSlotDividerBReset, line(m, 12));
  const bool xtalReset = !(m.osc2_run & 1u);
  setNet(m, kSlotCrystalCountReset, xtalReset);
  // The start-up is done once the chosen counter stage has been reached, and
  // stays done until the crystal stops.
  m.osc2_startup_done = !xtalReset && ((m.osc2_startup_done & 1u) || (m.osc2_startup_tap & 1u));
}

void watchdogClear(Vsim_top& m) { setNet(m, kSlotWatchdogClear, m.wdt_count_clear & 1u); }

void mainClock(Vsim_top& m) {
  m.main_clock = (net(m, kSlotSwitchOutputRun) && (m.main_clock_bypass & 1u)) || (m.main_clock_divider & 1u);
  setNet(m, kSlotPrescaledClock, m.main_clock & 1u);
}

void line11Net(Vsim_top& m) { setNet(m, kSlotLine11, line(m, 11)); }

}  // namespace clocktree
}  // namespace ma
