// Timer A: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Timer A clock tap from the prescaler counter (tmra_tick).
void Vsim_top::timer16_tick(Vsim_top__Syms* vlSymsp) {}

// Timer A registers.
void Vsim_top::_sequent__TOP__39(Vsim_top__Syms* vlSymsp) {}

// Timer A and port multiplexer registers.
void Vsim_top::_multiclk__TOP__194(Vsim_top__Syms* vlSymsp) {}
