// CPU-side debug cells, programming and debug interface cells, the start-up
// chain and the real-time counter's crossing cells.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::dcell_r089(Vsim_top__Syms*) {}
void Vsim_top::dcell_r094(Vsim_top__Syms*) {}
void Vsim_top::dcell_r101(Vsim_top__Syms*) {}
void Vsim_top::dcell_r103(Vsim_top__Syms*) {}
void Vsim_top::dcell_r105(Vsim_top__Syms*) {}
void Vsim_top::dcell_r107(Vsim_top__Syms*) {}
void Vsim_top::dcell_r109(Vsim_top__Syms*) {}
void Vsim_top::dcell_r111(Vsim_top__Syms*) {}
void Vsim_top::dcell_r116(Vsim_top__Syms*) {}
void Vsim_top::dcell_r118(Vsim_top__Syms*) {}
void Vsim_top::dcell_r124(Vsim_top__Syms*) {}
void Vsim_top::dcell_r130(Vsim_top__Syms*) {}
void Vsim_top::dcell_r132(Vsim_top__Syms*) {}
