// Clock controller: main-clock registers (IO 0x60-0x64), the glitch-free
// source switch, the oscillator-control registers and the oscillator
// start-up sequences. The switch and the main-clock registers are the shared
// controller of the KA design (families/common/units/clock_ctrl.h) on RA's
// nets and ports (units/sys_binding.h).
//
// RA's oscillator-control registers (IO 0x70-0x7D) are clocked by a net
// that never moves: they keep their reset values, which the debug bridge
// alone changes, and no oscillator reports itself stable to the switch, so
// the main clock stays on oscillator 0.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard); a step
// of several cells runs each cell on its own edges.
#include "families/ra/units/sys_binding.h"
#include "families/ra/units/trigger.h"

namespace {

using ra::Net;
using Clock = ra::sys::Clock;

// The per-source synchroniser of the switch on the falling edge of its
// oscillator's output or the rising edge of the prescaler domain's reset.
template <unsigned K>
void gateSync(Vsim_top& m, Net oscOut) {
  if (ra::fell(m, oscOut) || ra::rose(m, Net::rst_presc)) Clock::gateSync<K>(m);
}

}  // namespace

// The main-clock registers: the prescaler's request toggle and idle flag,
// IO 0x60/0x64 and the switch's request, IO 0x62, the switch's gate
// requests, IO 0x61 and the prescaler code the source domain samples.
void Vsim_top::clk_r006(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (!ra::rose(m, Net::clk_main) && !ra::rose(m, Net::rst_presc)) return;
  Clock::prescalerHandshake(m);
  Clock::mainEdge(m);
  Clock::requestReady(m);
  Clock::inUseLock(m);
  Clock::gateRequest(m);
  Clock::prescalerRegister(m);
  Clock::prescalerDivSample(m);
}
// The oscillator-control registers: their clock never moves, so only their
// resets act. The system reset restores IO 0x70-0x74, 0x76, 0x78 and 0x7A
// (oscillator 0 at half-period select 2 and calibration 0x20).
void Vsim_top::_sequent__TOP__25(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (!ra::rose(m, Net::rst_sys)) return;
  m.osc0_standby = 0;
  m.osc_freq_select = 0xA0;
  m.osc0_temp_calib = 0;
  m.osc0_calib_lock = 0;
  m.osc0_ctrl_b0 = 0;
  m.osc0_ctrl_b12 = 0;
  m.osc_a_standby = 0;
  m.osc_ctrl_a_b0 = 0;
  m.osc_ctrl_a_b1 = 0;
  m.osc1_standby = 0;
  m.osc1_ctrl_b0 = 0;
  m.osc1_ctrl_b1 = 0;
}
// The clock controller's reset restores IO 0x75 and 0x79.
void Vsim_top::_sequent__TOP__28(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (!ra::rose(m, Net::rst_clkctrl)) return;
  m.osc_calib_a = 2;
  m.osc_calib_a_b7 = 0;
  m.osc1_calib = 0x18;
}
void Vsim_top::clk_r021(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__59(Vsim_top__Syms*) {}
// The synchronisers of sources 0 and 1 (oscillators 0 and 2).
void Vsim_top::clk_r023(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  gateSync<0>(m, Net::osc_out0);
  gateSync<1>(m, Net::osc_out2);
}
void Vsim_top::_sequent__TOP__67(Vsim_top__Syms*) {}
// Source 2 (oscillator 3).
void Vsim_top::clk_r025(Vsim_top__Syms* syms) { gateSync<2>(*syms->top_model, Net::osc_out3); }
// Source 3 (oscillator 4).
void Vsim_top::clk_r034(Vsim_top__Syms* syms) { gateSync<3>(*syms->top_model, Net::osc_out4); }
void Vsim_top::clk_r042(Vsim_top__Syms*) {}
void Vsim_top::clk_r044(Vsim_top__Syms*) {}
void Vsim_top::clk_r053(Vsim_top__Syms*) {}
// The system reset restores IO 0x7C and 0x7D.
void Vsim_top::_sequent__TOP__155(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (!ra::rose(m, Net::rst_sys)) return;
  m.osc2_enable = 0;
  m.osc2_ctrl_b1 = 0;
  m.osc2_select = 0;
  m.osc2_startup = 0;
  m.osc2_ctrl2_b0 = 0;
  m.osc2_ctrl2_b1 = 0;
  m.osc2_ctrl2_b2 = 0;
  m.osc2_ctrl2_b7 = 0;
}
// Oscillator 0's start-up on its own clock.
void Vsim_top::clk_r055(Vsim_top__Syms* syms) { ra::clocks::osc0Startup(*syms->top_model); }
// Each source's gate enable, taken on the source's rising edge.
void Vsim_top::clk_r061(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::clk_cand0)) Clock::gateRise<0>(m);
  if (ra::rose(m, Net::clk_cand1)) Clock::gateRise<1>(m);
  if (ra::rose(m, Net::clk_cand2)) Clock::gateRise<2>(m);
  if (ra::rose(m, Net::clk_cand3)) Clock::gateRise<3>(m);
}
void Vsim_top::clk_r069(Vsim_top__Syms*) {}
void Vsim_top::clk_r073(Vsim_top__Syms*) {}
void Vsim_top::clk_r080(Vsim_top__Syms*) {}
void Vsim_top::clk_r096(Vsim_top__Syms*) {}
void Vsim_top::clk_r114(Vsim_top__Syms*) {}

namespace ra {
namespace clocks {

// The prescaler's acknowledge brought into the main-clock domain and the
// request toggle an accepted IO 0x61 write flips (rising main clock or
// system reset).
void prescalerAck(Vsim_top& m) {
  if (m.clock_net[slot(Net::rst_sys)] & 1u) {
    m.presc_ack_sync = 0;
    m.presc_ack_main = 0;
    m.clkctrl_prescaler_next = 0;
    return;
  }
  m.presc_ack_main = m.presc_ack_sync & 1u;
  m.presc_ack_sync = m.presc_ack & 1u;
  if (m.clkctrl_prescaler_write & 1u) m.clkctrl_prescaler_next ^= 1u;
}

// The IO 0x62 and IO 0x61 write strobes (the latter only while the previous
// setting has arrived) and the read answer of IO 0x60-0x67.
void registerStrobes(Vsim_top& m) {
  Clock::lockWrite(m);
  Clock::prescalerWriteAndRead(m);
}

}  // namespace clocks
}  // namespace ra
