// System control glue: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// System flag b from the start-up window.
void Vsim_top::sys_flag_b_update(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of system flag a.
void Vsim_top::sys_flag_a_sync_update(Vsim_top__Syms* vlSymsp) {}

// System-control registers.
void Vsim_top::_sequent__TOP__300(Vsim_top__Syms* vlSymsp) {}

// Settle synchroniser and counter.
void Vsim_top::settle_counter_update(Vsim_top__Syms* vlSymsp) {}

