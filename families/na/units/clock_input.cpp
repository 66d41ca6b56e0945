// The clock-input stage: the clock nets, the gated clocks, the module clocks and
// the ripple dividers' stage clocks formed from the clock inputs (the first
// step of every pass).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::_combo__TOP__3(Vsim_top__Syms*) {}
