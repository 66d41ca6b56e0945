// Write side of the register blocks at IO 0x80 and 0x90 and the shared
// offset-10 register bits.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::reg80_r001(Vsim_top__Syms*) {}
void Vsim_top::reg80_r008(Vsim_top__Syms*) {}
void Vsim_top::reg80_r044(Vsim_top__Syms*) {}
