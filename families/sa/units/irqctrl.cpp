// Interrupt vector selection: the request vector, the priority choice and
// the vector the CPU takes.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::irq_s209(Vsim_top__Syms*) {}
void Vsim_top::irq_s235(Vsim_top__Syms*) {}
void Vsim_top::irq_s266(Vsim_top__Syms*) {}
void Vsim_top::irq_s270(Vsim_top__Syms*) {}
