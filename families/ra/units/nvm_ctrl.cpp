// Non-volatile memory controller: its registers, the command sequencer, the
// hold flag and the section and key checks.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::nvm_r089(Vsim_top__Syms*) {}
void Vsim_top::nvm_r092(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__276(Vsim_top__Syms*) {}
void Vsim_top::nvm_r094(Vsim_top__Syms*) {}
void Vsim_top::nvm_r099(Vsim_top__Syms*) {}
void Vsim_top::nvm_r101(Vsim_top__Syms*) {}
void Vsim_top::nvm_r114(Vsim_top__Syms*) {}
void Vsim_top::nvm_r126_edges(Vsim_top__Syms*) {}
void Vsim_top::nvm_r126(Vsim_top__Syms*) {}
void Vsim_top::nvm_r130(Vsim_top__Syms*) {}
void Vsim_top::nvm_r132(Vsim_top__Syms*) {}
