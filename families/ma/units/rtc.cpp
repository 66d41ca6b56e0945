// Real-time counter: clock-domain crossings, prescaler counter and request lines.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::rtc_s067(Vsim_top__Syms*) {}
void Vsim_top::rtc_s233(Vsim_top__Syms*) {}
void Vsim_top::rtc_s235(Vsim_top__Syms*) {}
void Vsim_top::rtc_s283(Vsim_top__Syms*) {}
void Vsim_top::rtc_s284(Vsim_top__Syms*) {}
void Vsim_top::rtc_s285(Vsim_top__Syms*) {}
void Vsim_top::rtc_s355(Vsim_top__Syms*) {}
void Vsim_top::rtc_s412(Vsim_top__Syms*) {}
void Vsim_top::rtc_s413(Vsim_top__Syms*) {}
void Vsim_top::rtc_s452(Vsim_top__Syms*) {}
void Vsim_top::rtc_s453(Vsim_top__Syms*) {}
void Vsim_top::rtc_s479(Vsim_top__Syms*) {}
