// On-chip debug: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// On-chip debug registers with reset.
void Vsim_top::_sequent__TOP__309(Vsim_top__Syms* vlSymsp) {}

// On-chip debug registers.
void Vsim_top::_sequent__TOP__310(Vsim_top__Syms* vlSymsp) {}
