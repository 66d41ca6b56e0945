// On-chip debug run control and the CPU step terms.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::ocd_s119(Vsim_top__Syms*) {}
void Vsim_top::ocd_s130(Vsim_top__Syms*) {}
void Vsim_top::ocd_s146(Vsim_top__Syms*) {}
void Vsim_top::ocd_s163(Vsim_top__Syms*) {}
void Vsim_top::ocd_s180(Vsim_top__Syms*) {}
void Vsim_top::ocd_s200(Vsim_top__Syms*) {}
void Vsim_top::ocd_s229(Vsim_top__Syms*) {}
