// NVM write engine with its page buffer and busy counter, and the NVM
// controller's auxiliary registers (IO 0x1001, 0x1003, 0x100A-0x100F) with the
// override flag and the decode of the two bus request words.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::nvm_s201(Vsim_top__Syms*) {}
void Vsim_top::nvm_s234(Vsim_top__Syms*) {}
void Vsim_top::nvm_s259(Vsim_top__Syms*) {}
void Vsim_top::nvm_s261(Vsim_top__Syms*) {}
void Vsim_top::nvm_s264(Vsim_top__Syms*) {}
