// Configurable logic: the look-up-table output filters and the sequencer.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::ccl_s005(Vsim_top__Syms*) {}
void Vsim_top::ccl_s006(Vsim_top__Syms*) {}
void Vsim_top::ccl_s007(Vsim_top__Syms*) {}
void Vsim_top::ccl_s008(Vsim_top__Syms*) {}
void Vsim_top::ccl_s024(Vsim_top__Syms*) {}
void Vsim_top::ccl_s327(Vsim_top__Syms*) {}
void Vsim_top::ccl_s477(Vsim_top__Syms*) {}
