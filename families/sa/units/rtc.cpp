// Real-time counter: the crossing between the register and counter clock
// domains, the count enable and the compare.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::rtc_s224(Vsim_top__Syms*) {}
void Vsim_top::rtc_s225(Vsim_top__Syms*) {}
void Vsim_top::rtc_s226(Vsim_top__Syms*) {}
void Vsim_top::rtc_s227(Vsim_top__Syms*) {}
void Vsim_top::rtc_s228(Vsim_top__Syms*) {}
void Vsim_top::rtc_s229(Vsim_top__Syms*) {}
void Vsim_top::rtc_s230(Vsim_top__Syms*) {}
void Vsim_top::rtc_s232(Vsim_top__Syms*) {}
void Vsim_top::rtc_s252(Vsim_top__Syms*) {}
void Vsim_top::rtc_s253(Vsim_top__Syms*) {}
void Vsim_top::rtc_s258(Vsim_top__Syms*) {}
