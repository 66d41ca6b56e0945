// Clock distribution: the gated source clocks, the main-clock switch output,
// main_clock, the clock tree with the gated main-clock copies, the stage
// clocks of the ripple dividers and the model status.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/clk_support.h"
#include "families/ka/units/per_support.h"

namespace ka {

using clk::net;
using clk::resetLine;

namespace {

inline uint8_t bit(uint32_t v, unsigned n) { return static_cast<uint8_t>((v >> n) & 1u); }
inline void setNet(Vsim_top& m, unsigned slot, bool v) { m.clock_net[slot % Schedule::kSlots] = v ? 1 : 0; }

// Trigger slots of the clock nets formed here.
constexpr unsigned kSlotRawInput[5] = {64, 60, 67, 70, 59};  // clock_inputs bits 0-4
constexpr unsigned kSlotSource = 128;         // clock_source k (switch source k), tested falling
constexpr unsigned kSlotSourceGated = 133;    // clock_source_gated k
constexpr unsigned kSlotSlowReset = 127;      // clock of the clock-controller reset synchroniser
constexpr unsigned kSlotOsc2Gated = 85;       // crystal-oscillator gated clock
constexpr unsigned kSlotUlpAux = 117;         // clock of the divider-clear synchroniser
constexpr unsigned kSlotFastEnable = 132;     // clock of the fast divider's enable synchroniser
constexpr unsigned kSlotXtalBit0 = 116, kSlotXtalBit1 = 99;  // bit k >= 2: 99 + k
constexpr unsigned kSlotUlpBit0 = 125, kSlotUlpBit1 = 118;   // bit k >= 2: 118 + k
constexpr unsigned kSlotFastBit0 = 140, kSlotFastBit1 = 137, kSlotFastBit2 = 139;
constexpr unsigned kSlotMainSource = 162;
constexpr unsigned kSlotMainSourceRun = 187;
constexpr unsigned kSlotTickClock = 220;
constexpr unsigned kSlotIfSource = 188;       // interface-switch source k, tested falling
constexpr unsigned kSlotIfSourceRun = 195;    // the same sources, tested rising
constexpr unsigned kSlotDbusClock = 163;      // clock_tree bit 11
constexpr unsigned kSlotCpuClock = 167;       // clock_tree bit 10
constexpr unsigned kSlotNvmClock = 177;       // clock_tree bit 12 (clk_nvm_reg)
constexpr unsigned kSlotIrqClock = 76;        // clk_irq
constexpr unsigned kLaneIrqctrl = 15;         // IO 0x110-0x113
// Clock-tree bits 1-7 as the domain clocks of the reset synchronisers.
constexpr unsigned kSlotTreeBit[8] = {0, 149, 145, 155, 157, 153, 147, 151};

// clock_inputs bit that feeds switch source k (osc_main, osc_ulp, osc_xtal, clk_ext).
constexpr unsigned kSwitchInput[4] = {0, 2, 3, 4};

// While the sleep controller stops the core (bit 0 of its depth word).
inline bool coreStopped(const Vsim_top& m) { return m.sleep_depth & 1u; }

}  // namespace

namespace clkdist {

void sources(Vsim_top& m) {
  m.model_status = m.reset_lines & 0x3FFFu;
  m.clock_tree = static_cast<uint16_t>((m.clock_tree & 0x1FFEu) | (m.main_clock & 1u));

  // A source runs into the chip only while it is requested (mask 0: all).
  const uint8_t mask = m.clock_request_mask & 0x1Fu;
  const uint8_t enable = mask != 0 ? mask : 0x1Fu;
  const uint8_t in = m.clock_inputs & 0x1Fu;
  m.osc_gated = in & enable;
  for (unsigned k = 0; k < 5; ++k) setNet(m, kSlotRawInput[k], bit(in, k));

  const bool line11 = resetLine(m, clk::kLine11);
  for (unsigned k = 0; k < 4; ++k) {
    const bool src = bit(m.osc_gated, kSwitchInput[k]);
    setNet(m, kSlotSource + k, src);
    setNet(m, kSlotSourceGated + k, src && !line11);
  }
  setNet(m, kSlotSlowReset, bit(m.osc_gated, 0));
  setNet(m, kSlotOsc2Gated, bit(m.osc_gated, 3));
  setNet(m, kSlotUlpAux, bit(m.osc_gated, 2));
  setNet(m, kSlotFastEnable, bit(m.osc_gated, 1));

  // Ripple dividers: stage 0 counts the falling edges of its clock, stage k
  // the falling edges of stage k - 1.
  const uint32_t xtal = m.osc2_startup_count & 0x1FFFFu;
  setNet(m, kSlotXtalBit0, !bit(in, 3));
  setNet(m, kSlotXtalBit1, !bit(xtal, 0));
  for (unsigned k = 2; k < 17; ++k) setNet(m, kSlotXtalBit1 + k, !bit(xtal, k - 1));
  const uint8_t ulp = m.clkdiv_a_count & 0x7Fu;
  setNet(m, kSlotUlpBit0, !bit(m.osc_gated, 2));
  setNet(m, kSlotUlpBit1, !bit(ulp, 0));
  for (unsigned k = 2; k < 7; ++k) setNet(m, kSlotUlpBit1 + k, !bit(ulp, k - 1));
  const uint8_t fast = m.clkdiv_b_count & 0x07u;
  setNet(m, kSlotFastBit0, !bit(m.osc_gated, 1));
  setNet(m, kSlotFastBit1, !bit(fast, 0));
  setNet(m, kSlotFastBit2, !bit(fast, 1));

  // The data-bus clock enable and the interrupt controller's clock enable
  // (a write on its slot, or the peripheral reset) are taken only while
  // main_clock is low.
  const bool main = m.main_clock & 1u;
  if (!main) {
    m.dbus_clk_enable = !coreStopped(m) || resetLine(m, clk::kLineClear);
    const clk::LaneAccess irq = clk::lane(m, kLaneIrqctrl);
    m.clk_irq_enable = (irq.select() && irq.strobe()) || resetLine(m, clk::kLineClear);
    // The NVM controller's register clock: clock-request bit 8 or its own request.
    m.clk_nvm_enable = (m.nvm_clock_request & 1u) || (m.nvm_clk_req & 1u);
  }
  setNet(m, kSlotIrqClock, main && (m.clk_irq_enable & 1u));
}

void domainResets(Vsim_top& m) {
  setNet(m, clk::kSlotLine12Cells, resetLine(m, 12));
  setNet(m, 66, m.oscrst_in0_set[1] & 1u);
  setNet(m, 63, m.oscrst_in1_set[1] & 1u);
  setNet(m, 69, m.oscrst_in2_set[1] & 1u);
  setNet(m, 71, m.oscrst_in3_set[1] & 1u);
  setNet(m, 86, m.oscrst_g2_set[1] & 1u);
}

void dividerResets(Vsim_top& m) {
  // The slow divider is cleared by the synchronised system reset; the fast
  // divider by reset line 12; the crystal divider (the crystal's start-up
  // counter) whenever the crystal oscillator does not run.
  setNet(m, 18, resetLine(m, clk::kLine10));
  setNet(m, 119, m.oscrst_aux_set[1] & 1u);
  setNet(m, 138, resetLine(m, 12));
  const bool xtalReset = !(m.osc2_run & 1u);
  setNet(m, 100, xtalReset);
  // Start-up is done once the chosen counter bit has been reached; it stays
  // done until the oscillator stops.
  m.osc2_startup_done = !xtalReset && ((m.osc2_startup_done & 1u) || (m.osc2_startup_tap & 1u));
}

void tree(Vsim_top& m) {
  const bool line11 = resetLine(m, clk::kLine11);
  const bool line12 = resetLine(m, 12);
  const bool main = m.main_clock & 1u;

  // Switch output: each gated source passes while its enable, re-sampled on
  // its own rising edge, is on.
  bool src = false;
  for (unsigned k = 0; k < 4; ++k)
    src = src || (net(m, kSlotSourceGated + k) && (m.clkctrl_gate_enable_rise[k] & 1u));
  setNet(m, kSlotMainSource, src);
  setNet(m, kSlotMainSourceRun, src && !line11);

  const uint8_t g = m.osc_gated & 0x1Fu;
  const uint8_t ulp = m.clkdiv_a_count & 0x7Fu;
  uint16_t gates = m.clock_gates & (1u << 4);  // the interface switch output is formed with the tick clock
  auto put = [&](unsigned n, bool v) { gates = static_cast<uint16_t>(gates | (v ? 1u << n : 0u)); };
  put(1, (m.bod_sample_freq & 1u) ? bit(ulp, 6) : bit(ulp, 3));
  put(2, bit(ulp, 4));
  put(3, bit(g, 1));
  static constexpr uint8_t kPscSource[4] = {0, 1, 4, 0xFF};
  const uint8_t psc = kPscSource[m.psc_clock_select & 3u];
  put(5, psc == 0xFF ? main : bit(g, psc));
  const unsigned rtcSel = m.rtc_clock_sel & 3u;
  put(6, rtcSel == 0 ? bit(g, 2) : rtcSel == 1 ? bit(ulp, 4) : rtcSel == 2 ? bit(g, 3) : bit(g, 4));
  put(7, bit(ulp, 4));
  put(8, bit(g, 2));
  put(10, main && (m.clk_cpu_enable & 1u));
  put(11, main && (m.dbus_clk_enable & 1u));
  put(12, main && (m.clk_nvm_enable & 1u));
  m.clock_gates = gates & 0x1FFEu;
  m.clock_tree = static_cast<uint16_t>((m.clock_tree & 1u) | m.clock_gates);
  for (unsigned n = 1; n < 8; ++n) setNet(m, kSlotTreeBit[n], bit(m.clock_tree, n));
  setNet(m, kSlotCpuClock, bit(m.clock_tree, 10));
  setNet(m, kSlotDbusClock, bit(m.clock_tree, 11));
  setNet(m, kSlotNvmClock, bit(m.clock_tree, 12));

  // Sources of the interface clock switch: the fast oscillator, its divider
  // stages and the external clock, all held while reset line 12 is high.
  const uint8_t fast = m.clkdiv_b_count & 0x07u;
  const bool ifSource[5] = {bit(g, 1) != 0, bit(fast, 0) != 0, bit(fast, 1) != 0, bit(fast, 2) != 0, bit(g, 4) != 0};
  for (unsigned k = 0; k < 5; ++k) {
    setNet(m, kSlotIfSource + k, ifSource[k] && !line12);
    setNet(m, kSlotIfSourceRun + k, ifSource[k] && !line12);
  }
  // Timer D's prescaler domain divides clock tree bit 5.
  psc::prescalerClocks(m);
}

void tickClock(Vsim_top& m) {
  setNet(m, kSlotTickClock, net(m, kSlotMainSourceRun) && (m.prescaler_tick_enable & 1u));
  // Interface clock switch: each source contributes while its latched select is on.
  bool sw = false;
  for (unsigned k = 0; k < 5; ++k) sw = sw || (net(m, kSlotIfSourceRun + k) && (m.ifclk_gate[k] & 1u));
  m.clock_gates = static_cast<uint16_t>((m.clock_gates & ~(1u << 4)) | (sw ? 1u << 4 : 0u));
}

void mainClock(Vsim_top& m) {
  m.main_clock = (net(m, kSlotMainSourceRun) && (m.main_clock_bypass & 1u)) || (m.main_clock_divider & 1u);
  m.clock_tree = static_cast<uint16_t>((m.clock_tree & 0x1FFEu) | m.main_clock);
}

void cpuClockEnable(Vsim_top& m) {
  if (!(m.main_clock & 1u)) m.clk_cpu_enable = !coreStopped(m) || resetLine(m, 7);
}

}  // namespace clkdist

}  // namespace ka

// The clock-distribution pieces as steps of the schedule, each right where
// the block it was part of places it (clock_sources before _combo__TOP__4,
// clock_tree_nets before _combo__TOP__286, tick_clock_net after
// _combo__TOP__353, main_clock_net after _combo__TOP__401): the evaluations
// in which only the oscillators move run these alone.
void Vsim_top::clock_sources(Vsim_top__Syms* vlSymsp) { ka::clkdist::sources(*vlSymsp->top_model); }
void Vsim_top::clock_tree_nets(Vsim_top__Syms* vlSymsp) { ka::clkdist::tree(*vlSymsp->top_model); }
void Vsim_top::tick_clock_net(Vsim_top__Syms* vlSymsp) { ka::clkdist::tickClock(*vlSymsp->top_model); }
void Vsim_top::main_clock_net(Vsim_top__Syms* vlSymsp) { ka::clkdist::mainClock(*vlSymsp->top_model); }
