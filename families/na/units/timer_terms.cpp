// Peripheral-side terms of the pass: timers, converters, custom logic and
// events.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::tterm_s108(Vsim_top__Syms*) {}
void Vsim_top::tterm_s122(Vsim_top__Syms*) {}
void Vsim_top::tterm_s147(Vsim_top__Syms*) {}
void Vsim_top::tterm_s155(Vsim_top__Syms*) {}
void Vsim_top::tterm_s157(Vsim_top__Syms*) {}
void Vsim_top::tterm_s165(Vsim_top__Syms*) {}
void Vsim_top::tterm_s171(Vsim_top__Syms*) {}
void Vsim_top::tterm_s173(Vsim_top__Syms*) {}
void Vsim_top::tterm_s176(Vsim_top__Syms*) {}
void Vsim_top::tterm_s181(Vsim_top__Syms*) {}
void Vsim_top::tterm_s187(Vsim_top__Syms*) {}
void Vsim_top::tterm_s202(Vsim_top__Syms*) {}
void Vsim_top::tterm_s215(Vsim_top__Syms*) {}
void Vsim_top::tterm_s220(Vsim_top__Syms*) {}
void Vsim_top::tterm_s224(Vsim_top__Syms*) {}
void Vsim_top::tterm_s228(Vsim_top__Syms*) {}
void Vsim_top::tterm_s231(Vsim_top__Syms*) {}
void Vsim_top::tterm_s234(Vsim_top__Syms*) {}
