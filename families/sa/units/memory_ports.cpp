// Memory ports: the SRAM port on the SRAM clock and the NVM read and write
// ports on the NVM clock.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::mem_s106(Vsim_top__Syms*) {}
void Vsim_top::mem_s195(Vsim_top__Syms*) {}
void Vsim_top::mem_s244(Vsim_top__Syms*) {}
void Vsim_top::mem_s254(Vsim_top__Syms*) {}
void Vsim_top::mem_s262(Vsim_top__Syms*) {}
