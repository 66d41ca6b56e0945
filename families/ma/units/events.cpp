// Event system: channels and user matrix.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::ev_s488(Vsim_top__Syms*) {}
void Vsim_top::ev_s492(Vsim_top__Syms*) {}
void Vsim_top::ev_s495(Vsim_top__Syms*) {}
void Vsim_top::ev_s498(Vsim_top__Syms*) {}
