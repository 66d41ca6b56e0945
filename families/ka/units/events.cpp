// Event system: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Event catcher A, cleared while its clear net is high.
void Vsim_top::evcatch_a_update(Vsim_top__Syms* vlSymsp) {}

// Event catcher B, cleared while its clear net is high.
void Vsim_top::evcatch_b_update(Vsim_top__Syms* vlSymsp) {}

// OR of the two event catchers.
void Vsim_top::evcatch_any_update(Vsim_top__Syms* vlSymsp) {}

// Main-clock synchroniser of the event catchers, sys_flag_a.
void Vsim_top::evcatch_sync_update(Vsim_top__Syms* vlSymsp) {}

// Event system registers.
void Vsim_top::_sequent__TOP__90(Vsim_top__Syms* vlSymsp) {}
