// System control: the clock-source, brown-out, reset-controller and sleep
// registers, the sleep controller, the watchdog's register side and the NVM
// controller's CPU-side handshake.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::wdtreg_s023(Vsim_top__Syms*) {}
void Vsim_top::nvmhs_s028(Vsim_top__Syms*) {}
void Vsim_top::nvmhs_s032(Vsim_top__Syms*) {}
void Vsim_top::nvmhs_s035(Vsim_top__Syms*) {}
void Vsim_top::sys_s036(Vsim_top__Syms*) {}
void Vsim_top::sys_s043(Vsim_top__Syms*) {}
void Vsim_top::wdtreg_s067(Vsim_top__Syms*) {}
void Vsim_top::wdtreg_s069(Vsim_top__Syms*) {}
void Vsim_top::nvmhs_s074(Vsim_top__Syms*) {}
void Vsim_top::sys_s075(Vsim_top__Syms*) {}
void Vsim_top::slp_s102(Vsim_top__Syms*) {}
void Vsim_top::slp_s148(Vsim_top__Syms*) {}
