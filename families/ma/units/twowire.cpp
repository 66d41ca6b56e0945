// Two-wire unit at IO 0x0810: client address match, bit sequencer and bus-edge flops.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::twi_s002(Vsim_top__Syms*) {}
void Vsim_top::twi_s003(Vsim_top__Syms*) {}
void Vsim_top::twi_s004(Vsim_top__Syms*) {}
void Vsim_top::twi_s155(Vsim_top__Syms*) {}
void Vsim_top::twi_s222(Vsim_top__Syms*) {}
void Vsim_top::twi_s245(Vsim_top__Syms*) {}
void Vsim_top::twi_s246(Vsim_top__Syms*) {}
void Vsim_top::twi_s276(Vsim_top__Syms*) {}
void Vsim_top::twi_s297(Vsim_top__Syms*) {}
void Vsim_top::twi_s321(Vsim_top__Syms*) {}
void Vsim_top::twi_s377(Vsim_top__Syms*) {}
void Vsim_top::twi_s405(Vsim_top__Syms*) {}
void Vsim_top::twi_s422(Vsim_top__Syms*) {}
void Vsim_top::twi_s423(Vsim_top__Syms*) {}
void Vsim_top::twi_s455(Vsim_top__Syms*) {}
void Vsim_top::twi_s456(Vsim_top__Syms*) {}
void Vsim_top::twi_s457(Vsim_top__Syms*) {}
