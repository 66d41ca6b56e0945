// System control: the clock-source, brown-out, reset-controller and sleep
// registers, the sleep controller, the watchdog's register side and the NVM
// controller's CPU-side handshake.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/na/units/sys.h"

void Vsim_top::wdtreg_s023(Vsim_top__Syms*) {}
void Vsim_top::nvmhs_s028(Vsim_top__Syms*) {}
void Vsim_top::nvmhs_s032(Vsim_top__Syms*) {}
void Vsim_top::nvmhs_s035(Vsim_top__Syms*) {}
// The reset controller's registers (rstsync.cpp).
void Vsim_top::sys_s036(Vsim_top__Syms* vlSymsp) { na::rstctrl::registerSteps(*vlSymsp->top_model); }
void Vsim_top::wdtreg_s067(Vsim_top__Syms*) {}
void Vsim_top::wdtreg_s069(Vsim_top__Syms*) {}
void Vsim_top::nvmhs_s074(Vsim_top__Syms*) {}
void Vsim_top::slp_s102(Vsim_top__Syms*) {}
void Vsim_top::slp_s148(Vsim_top__Syms*) {}
void Vsim_top::sys_s043(Vsim_top__Syms*) {}
void Vsim_top::sys_s075(Vsim_top__Syms*) {}
