// Reset controller (IO 0x0040-0x0042) and sleep controller (IO 0x0050)
// registers and their synchronisers.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::rst_s005(Vsim_top__Syms*) {}
void Vsim_top::rst_s006(Vsim_top__Syms*) {}
void Vsim_top::rst_s007(Vsim_top__Syms*) {}
void Vsim_top::rst_s016(Vsim_top__Syms*) {}
void Vsim_top::rst_s023(Vsim_top__Syms*) {}
void Vsim_top::rst_s024(Vsim_top__Syms*) {}
void Vsim_top::rst_s063(Vsim_top__Syms*) {}
void Vsim_top::rst_s064(Vsim_top__Syms*) {}
void Vsim_top::rst_s066(Vsim_top__Syms*) {}
void Vsim_top::rst_s067(Vsim_top__Syms*) {}
