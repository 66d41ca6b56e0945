// Watchdog (IO 0x0100) and interrupt-controller (IO 0x0110) logic.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::wdtirq_s063(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s165(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s167(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s171(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s187(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s188(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s199(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s274(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s275(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s295(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s307(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s308(Vsim_top__Syms*) {}
