// NVM write engine, its timer and the memory write ports (SRAM included).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::nvmw_r061(Vsim_top__Syms*) {}
void Vsim_top::nvmw_r101(Vsim_top__Syms*) {}
void Vsim_top::nvmw_r120(Vsim_top__Syms*) {}
void Vsim_top::nvmw_r124(Vsim_top__Syms*) {}
