// Clock prescaler register, the sleep-mode latches and the other small
// registers beside the clock controller.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::psc_s152(Vsim_top__Syms*) {}
void Vsim_top::psc_s212(Vsim_top__Syms*) {}
void Vsim_top::psc_s219(Vsim_top__Syms*) {}
void Vsim_top::psc_s233(Vsim_top__Syms*) {}
void Vsim_top::psc_s237(Vsim_top__Syms*) {}
void Vsim_top::psc_s248(Vsim_top__Syms*) {}
