// Programming and debug interface: the instruction decode of the received
// byte and the interface-domain synchronisers and latches.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::dbg_s220(Vsim_top__Syms*) {}
void Vsim_top::dbg_s249(Vsim_top__Syms*) {}
