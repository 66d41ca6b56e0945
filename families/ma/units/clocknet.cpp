// Derived clocks, resets and NVM-window requests (the two unguarded steps
// in the middle of the pass).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::clknet_s348(Vsim_top__Syms*) {}
void Vsim_top::clknet_s359(Vsim_top__Syms*) {}
