// Main-clock prescaler: the request side in the main-clock domain, the
// counter and control in the source-clock domain, the output stage and the
// divide-by-two stage; the shared prescaler of the KA design
// (families/common/units/clock_ctrl.h) on RA's nets.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard).
#include "families/ra/units/sys_binding.h"
#include "families/ra/units/trigger.h"

using ra::Net;
using Clock = ra::sys::Clock;

void Vsim_top::presc_r001(Vsim_top__Syms*) {}
// The counter on the switch output: the request stages, the acknowledge and
// the counter's next value.
void Vsim_top::presc_r085(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::clk_src) || ra::rose(m, Net::rst_presc)) Clock::prescalerStep1(m);
}
// The output stage on the running switch output: the gate and the half
// stage's enable, from the values before the control step below.
void Vsim_top::presc_r094(Vsim_top__Syms* syms) { Clock::prescalerTick(*syms->top_model); }
void Vsim_top::presc_r096(Vsim_top__Syms*) {}
// The control: the counter, its load point and the next selection.
void Vsim_top::presc_r101(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::clk_src) || ra::rose(m, Net::rst_presc)) Clock::prescalerStep2(m);
}
// The divide-by-two stage.
void Vsim_top::presc_r107(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::presc_half_clk) || ra::rose(m, Net::rst_presc)) Clock::mainClockDivider(m);
}
void Vsim_top::presc_r122(Vsim_top__Syms*) {}
