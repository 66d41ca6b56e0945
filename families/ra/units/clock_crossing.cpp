// Main-clock domain crossing cells: synchroniser chains, toggle requests and
// toggle followers between the main clock and the other clock domains.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::xing_r001(Vsim_top__Syms*) {}
void Vsim_top::xing_r044(Vsim_top__Syms*) {}
void Vsim_top::xing_r063(Vsim_top__Syms*) {}
void Vsim_top::xing_r096(Vsim_top__Syms*) {}
void Vsim_top::xing_r118(Vsim_top__Syms*) {}
void Vsim_top::xing_r124(Vsim_top__Syms*) {}
