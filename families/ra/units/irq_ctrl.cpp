// Interrupt controller: register writes of IO 0x110 and 0x113, level
// enables and vector select, the pending vector and the priority scan.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::_sequent__TOP__73(Vsim_top__Syms*) {}
void Vsim_top::irq_r055(Vsim_top__Syms*) {}
void Vsim_top::irq_r114(Vsim_top__Syms*) {}
void Vsim_top::irq_r120(Vsim_top__Syms*) {}
void Vsim_top::irq_r126(Vsim_top__Syms*) {}
void Vsim_top::irq_r128(Vsim_top__Syms*) {}
