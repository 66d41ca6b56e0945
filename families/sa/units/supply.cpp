// Brown-out detector and voltage level monitor registers (IO 0x0080-0x0092).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::bod_s013(Vsim_top__Syms*) {}
void Vsim_top::bod_s014(Vsim_top__Syms*) {}
void Vsim_top::bod_s020(Vsim_top__Syms*) {}
void Vsim_top::bod_s021(Vsim_top__Syms*) {}
void Vsim_top::bod_s079(Vsim_top__Syms*) {}
void Vsim_top::bod_s114(Vsim_top__Syms*) {}
