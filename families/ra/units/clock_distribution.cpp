// Clock and reset distribution: the raw clocks, the oscillators' start-up and
// run enables, the oscillator outputs and the main-clock source candidates,
// the switch output, the main clock and the CPU clock, the register clock of
// the reset controller and the divider stage clocks.
//
// The steps of the evaluation pass that belong to this unit (families/ra/
// schedule.h gives each one its place and its guard). Oscillator 0 starts on
// its own clock; the other oscillators start when a unit asks for them, and
// until those units join the model they stay off. The gated clocks of the
// peripheral register blocks join with their units.
#include "families/ra/nets.h"
#include "families/ra/state.h"
#include "families/ra/units/sys_binding.h"
#include "families/ra/units/trigger.h"

namespace {

using ra::Net;

static_assert(ra::slot(Net::clk_in4) == ra::slot(Net::clk_in0) + 4, "the clock inputs lie in order");
static_assert(ra::slot(Net::osc_out4) == ra::slot(Net::osc_out0) + 4, "the oscillator outputs lie in order");
static_assert(ra::slot(Net::clk_cand3) == ra::slot(Net::clk_cand0) + 3, "the source candidates lie in order");
static_assert(ra::slot(Net::periph_clk_en_net16) == ra::slot(Net::periph_clk_en_net0) + 16,
              "the slow divider's stage clocks lie in order");

inline bool net(const Vsim_top& m, Net n) { return m.clock_net[ra::slot(n)] & 1u; }
inline void setNet(Vsim_top& m, Net n, bool v) { m.clock_net[ra::slot(n)] = v ? 1 : 0; }
inline unsigned bit(unsigned v, unsigned n) { return (v >> n) & 1u; }

// Oscillator k of each switch source: the main oscillator, oscillators 2, 3
// and 4 (oscillator 1 is no main-clock source).
constexpr unsigned kSourceOscillator[4] = {0, 2, 3, 4};

}  // namespace

void Vsim_top::_combo__TOP__4(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.model_status = m.reset_lines & 0x3FFFu;
  ra::sys::Reset::passStart(m);
  // clk_in0..clk_in4: the clock inputs, bit k for oscillator k; the clock
  // pin stands for clock 3 only when selected (nothing drives it).
  const uint8_t in = m.clock_inputs & 0x1Fu;
  for (unsigned k = 0; k < 5; ++k) m.clock_net[ra::slot(Net::clk_in0) + k] = bit(in, k);
  setNet(m, Net::clk_in3_sel, bit(in, 3));
  // The sleep controller's clock follows the main clock, asleep or awake.
  ra::sys::Sleep::clockNet(m);
  ra::sys::irqClock(m);
  // Each oscillator's run latch is open while its clock is low: it takes the
  // ready flag (or the NVM controller's hold), so a clock is let through from
  // a rising edge on, never in the middle of a high phase.
  for (unsigned k = 0; k < 5; ++k) {
    if (bit(in, k)) continue;
    const unsigned run = (m.nvm_hold & 1u) | bit(m.osc_ready, k);
    m.osc_run = static_cast<uint8_t>((m.osc_run & ~(1u << k)) | (run << k));
  }
  const uint8_t out = in & m.osc_run & 0x1Fu;
  for (unsigned k = 0; k < 5; ++k) m.clock_net[ra::slot(Net::osc_out0) + k] = bit(out, k);
  // The main-clock source candidates, held off while the prescaler domain is
  // in reset.
  const bool presc = (m.reset_lines >> 11) & 1u;
  for (unsigned k = 0; k < 4; ++k)
    m.clock_net[ra::slot(Net::clk_cand0) + k] = bit(out, kSourceOscillator[k]) && !presc;
  // The slow divider's stage clocks: stage 0 on the falling edge of
  // oscillator 3, stage k+1 on the falling edge of stage k; while the NVM
  // controller holds the chip every later stage sees oscillator 3 itself.
  const bool in3 = bit(in, 3);
  uint8_t* const stage = m.clock_net + ra::slot(Net::periph_clk_en_net0);
  stage[0] = !in3;
  const bool hold = m.nvm_hold & 1u;
  for (unsigned k = 0; k < 16; ++k) stage[k + 1] = hold ? in3 : !((m.slow_divider >> k) & 1u);
}

// The switch output and the clock vector's CPU-side clocks: the CPU clock,
// the boot-ROM window's clock and the NVM clock follow the main clock.
void Vsim_top::_combo__TOP__249(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  bool src = false;
  for (unsigned k = 0; k < 4; ++k)
    src = src || ((m.clock_net[ra::slot(Net::clk_cand0) + k] & 1u) && (m.clkctrl_gate_enable_rise[k] & 1u));
  setNet(m, Net::clk_src, src);
  setNet(m, Net::clk_src_run, src && !((m.reset_lines >> 11) & 1u));
  const bool main = m.clock_net[ra::slot(Net::clk_main)] & 1u;
  setNet(m, Net::clk_cpu, main);
  setNet(m, Net::clk_cpu_b, main);
  setNet(m, Net::clk_rom_window, main);
  setNet(m, Net::clk_nvm, main);
}

// The prescaler's divide-by-two stage clock: the switch output while the
// counter's tick is enabled.
void ra::clocks::prescalerHalfClock(Vsim_top& m) {
  setNet(m, Net::presc_half_clk, net(m, Net::clk_src_run) && (m.prescaler_tick_enable & 1u));
}

// The main clock: the switch output itself while the prescaler is
// bypassed, else the prescaler's divided clock; and the clock controller's
// reset as a net.
void Vsim_top::_combo__TOP__362(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  const bool main = (net(m, Net::clk_src_run) && (m.main_clock_bypass & 1u)) || (m.main_clock_divider & 1u);
  setNet(m, Net::clk_main, main);
  ra::sys::Reset::line12Net(m);
}

// Oscillator 0's start-up chain on its own clock: the ready flag rises on
// the second edge with the start-up enable set.
void ra::clocks::osc0Startup(Vsim_top& m) {
  if (!ra::rose(m, Net::clk_in0)) return;
  if (!(m.osc0_start_en & 1u)) {
    m.osc_ready &= static_cast<uint8_t>(~1u);
    m.osc0_startup_count = 1;
  } else if (m.osc0_startup_count & 1u) {
    m.osc0_startup_count = 0;
  } else {
    m.osc_ready |= 1u;
  }
  m.osc0_start_en = m.osc0_start_pre & 1u;
  m.osc0_start_pre = 1;
}
