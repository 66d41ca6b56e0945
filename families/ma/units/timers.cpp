// Timers: control logic.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::tmr_s101(Vsim_top__Syms*) {}
void Vsim_top::tmr_s103(Vsim_top__Syms*) {}
void Vsim_top::tmr_s116(Vsim_top__Syms*) {}
void Vsim_top::tmr_s118(Vsim_top__Syms*) {}
void Vsim_top::tmr_s128(Vsim_top__Syms*) {}
void Vsim_top::tmr_s129(Vsim_top__Syms*) {}
void Vsim_top::tmr_s162(Vsim_top__Syms*) {}
void Vsim_top::tmr_s189(Vsim_top__Syms*) {}
void Vsim_top::tmr_s248(Vsim_top__Syms*) {}
void Vsim_top::tmr_s271(Vsim_top__Syms*) {}
void Vsim_top::tmr_s317(Vsim_top__Syms*) {}
void Vsim_top::tmr_s319(Vsim_top__Syms*) {}
void Vsim_top::tmr_s342(Vsim_top__Syms*) {}
void Vsim_top::tmr_s343(Vsim_top__Syms*) {}
void Vsim_top::tmr_s345(Vsim_top__Syms*) {}
void Vsim_top::tmr_s346(Vsim_top__Syms*) {}
void Vsim_top::tmr_s347(Vsim_top__Syms*) {}
void Vsim_top::tmr_s353(Vsim_top__Syms*) {}
void Vsim_top::tmr_s354(Vsim_top__Syms*) {}
void Vsim_top::tmr_s358(Vsim_top__Syms*) {}
void Vsim_top::tmr_s373(Vsim_top__Syms*) {}
void Vsim_top::tmr_s451(Vsim_top__Syms*) {}
void Vsim_top::tmr_s499(Vsim_top__Syms*) {}
void Vsim_top::tmr_s500(Vsim_top__Syms*) {}
void Vsim_top::tmr_s501(Vsim_top__Syms*) {}
void Vsim_top::tmr_s502(Vsim_top__Syms*) {}
void Vsim_top::tmr_s507(Vsim_top__Syms*) {}
void Vsim_top::tmr_s508(Vsim_top__Syms*) {}
void Vsim_top::tmr_s510(Vsim_top__Syms*) {}
void Vsim_top::tmr_s511(Vsim_top__Syms*) {}
