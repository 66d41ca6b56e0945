// The main-clock block: the CPU pipeline (fetch, decode, register write-back,
// execute control, multiplier, data-bus write latch) and the registers the
// CPU writes on its clock.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::_sequent__TOP__104(Vsim_top__Syms*) {}
