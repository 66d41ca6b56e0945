// Port input synchronisers, asynchronous pin sense and pin routing.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::port_s114(Vsim_top__Syms*) {}
void Vsim_top::port_s127(Vsim_top__Syms*) {}
void Vsim_top::port_s201(Vsim_top__Syms*) {}
void Vsim_top::port_s205(Vsim_top__Syms*) {}
void Vsim_top::port_s211(Vsim_top__Syms*) {}
void Vsim_top::port_s217(Vsim_top__Syms*) {}
void Vsim_top::port_s223(Vsim_top__Syms*) {}
