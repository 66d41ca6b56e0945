// Reset controller: the per-domain reset synchronisers, the reset-source
// and flag registers (IO 0x40-0x42), the power-on net and the assembly of
// the per-domain resets.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::rst_r004(Vsim_top__Syms*) {}
void Vsim_top::rst_r010(Vsim_top__Syms*) {}
void Vsim_top::rst_r042(Vsim_top__Syms*) {}
void Vsim_top::rst_r085(Vsim_top__Syms*) {}
void Vsim_top::rst_r126(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__427(Vsim_top__Syms*) {}
void Vsim_top::rst_r130(Vsim_top__Syms*) {}
