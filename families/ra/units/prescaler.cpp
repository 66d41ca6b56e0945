// Main-clock prescaler: the request side in the main-clock domain, the
// counter and control in the source-clock domain, the output stage and the
// divide-by-two stage.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::presc_r001(Vsim_top__Syms*) {}
void Vsim_top::presc_r085(Vsim_top__Syms*) {}
void Vsim_top::presc_r094(Vsim_top__Syms*) {}
void Vsim_top::presc_r096(Vsim_top__Syms*) {}
void Vsim_top::presc_r101(Vsim_top__Syms*) {}
void Vsim_top::presc_r107(Vsim_top__Syms*) {}
void Vsim_top::presc_r122(Vsim_top__Syms*) {}
