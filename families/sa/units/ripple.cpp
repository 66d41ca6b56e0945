// Ripple counter stages (the watchdog counter and the three prescaler
// chains) and the per-channel synchroniser bank.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::rip_s065(Vsim_top__Syms*) {}
void Vsim_top::rip_s072(Vsim_top__Syms*) {}
void Vsim_top::rip_s073(Vsim_top__Syms*) {}
void Vsim_top::rip_s074(Vsim_top__Syms*) {}
void Vsim_top::rip_s075(Vsim_top__Syms*) {}
void Vsim_top::rip_s076(Vsim_top__Syms*) {}
void Vsim_top::rip_s077(Vsim_top__Syms*) {}
void Vsim_top::rip_s112(Vsim_top__Syms*) {}
void Vsim_top::rip_s121(Vsim_top__Syms*) {}
void Vsim_top::rip_s123(Vsim_top__Syms*) {}
void Vsim_top::rip_s124(Vsim_top__Syms*) {}
void Vsim_top::rip_s132(Vsim_top__Syms*) {}
void Vsim_top::rip_s171(Vsim_top__Syms*) {}
void Vsim_top::rip_s172(Vsim_top__Syms*) {}
void Vsim_top::rip_s173(Vsim_top__Syms*) {}
void Vsim_top::rip_s174(Vsim_top__Syms*) {}
void Vsim_top::rip_s175(Vsim_top__Syms*) {}
void Vsim_top::rip_s176(Vsim_top__Syms*) {}
void Vsim_top::rip_s177(Vsim_top__Syms*) {}
void Vsim_top::rip_s216(Vsim_top__Syms*) {}
void Vsim_top::rip_s217(Vsim_top__Syms*) {}
void Vsim_top::rip_s218(Vsim_top__Syms*) {}
