// NVM controller: the array port, the programming engine and its timer,
// the guarded registers, the key check and the privilege terms.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::nvmp_s088(Vsim_top__Syms*) {}
void Vsim_top::nvm_s138(Vsim_top__Syms*) {}
void Vsim_top::nvm_s153(Vsim_top__Syms*) {}
void Vsim_top::nvm_s169(Vsim_top__Syms*) {}
void Vsim_top::nvmg_s175(Vsim_top__Syms*) {}
void Vsim_top::nvmg_s189(Vsim_top__Syms*) {}
void Vsim_top::nvmg_s194(Vsim_top__Syms*) {}
void Vsim_top::nvmg_s198(Vsim_top__Syms*) {}
void Vsim_top::nvmg_s206(Vsim_top__Syms*) {}
