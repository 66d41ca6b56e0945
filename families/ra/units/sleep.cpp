// Sleep controller: the sleep register (IO 0x50), the state machine that
// takes the CPU into sleep on the sleep instruction and out again on a
// wake-up event, and its status vectors; the shared controller of the KA
// design (families/common/units/sleep_ctrl.h) on RA's nets and port.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard); a step
// of several cells runs each cell on its own edges.
#include "families/ra/units/sys_binding.h"

using ra::Net;
using Sleep = ra::sys::Sleep;

// IO 0x50 on the main clock.
void Vsim_top::sleep_r001(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::clk_main)) Sleep::controlRegister(m);
}
// The controller's event flag and state copy.
void Vsim_top::sleep_r042(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::gclk_sleep) || ra::rose(m, Net::rst_sys)) Sleep::flags(m);
}
// The sleep request, the next state with the CPU wait, and the status
// vectors.
void Vsim_top::_combo__TOP__205(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  Sleep::requestDecode(m);
  Sleep::nextState(m);
  Sleep::statusDecode(m);
}
// The state, the wake latch and the status vectors.
void Vsim_top::sleep_r120(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::gclk_sleep) || ra::rose(m, Net::rst_sys)) Sleep::stateCopies(m);
}
