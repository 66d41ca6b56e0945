// The called blocks of the CPU side, the memories and system control: clock
// and reset distribution, the clock-control block, the data-bus and
// request decoders, the brown-out block and the programming interface.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::_sequent__TOP__107(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__131(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__182(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__279(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__293(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__344(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__410(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__413(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__524(Vsim_top__Syms*) {}
