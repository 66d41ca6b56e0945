// Main-clock domain crossing cells: synchroniser chains, toggle requests and
// toggle followers between the main clock and the other clock domains.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/units/sys_binding.h"
#include "families/ra/units/trigger.h"

void Vsim_top::xing_r001(Vsim_top__Syms*) {}
// The prescaler's acknowledge into the main-clock domain and the request
// toggle, after the main-clock registers have read their old values.
void Vsim_top::xing_r044(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, ra::Net::clk_main) || ra::rose(m, ra::Net::rst_sys)) ra::clocks::prescalerAck(m);
}
void Vsim_top::xing_r063(Vsim_top__Syms*) {}
void Vsim_top::xing_r096(Vsim_top__Syms*) {}
void Vsim_top::xing_r118(Vsim_top__Syms*) {}
void Vsim_top::xing_r124(Vsim_top__Syms*) {}
