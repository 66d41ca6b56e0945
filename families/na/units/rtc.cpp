// Real-time counter: the register crossing into the counter clock domain
// and the clock requests.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::rtc_s129(Vsim_top__Syms*) {}
void Vsim_top::rtc_s132(Vsim_top__Syms*) {}
void Vsim_top::rtc_s134(Vsim_top__Syms*) {}
void Vsim_top::rtc_s192(Vsim_top__Syms*) {}
void Vsim_top::rtc_s210(Vsim_top__Syms*) {}
void Vsim_top::rtc_s214(Vsim_top__Syms*) {}
