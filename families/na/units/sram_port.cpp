// SRAM port and the test-mode data signature.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::sram_s013(Vsim_top__Syms*) {}
void Vsim_top::sram_s100(Vsim_top__Syms*) {}
