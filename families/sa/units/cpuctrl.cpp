// CPU control register and the next-PC offset.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::cpu_s222(Vsim_top__Syms*) {}
void Vsim_top::cpu_s245(Vsim_top__Syms*) {}
void Vsim_top::cpu_s251(Vsim_top__Syms*) {}
