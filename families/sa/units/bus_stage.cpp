// Data-bus interface register stage: the arbiter state, the held IO request
// and the wait request, on the bus clock.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::bus_s148(Vsim_top__Syms*) {}
void Vsim_top::bus_s260(Vsim_top__Syms*) {}
