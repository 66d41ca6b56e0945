// Programming and debug interface: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Programming-interface clock enable and its synchronisers.
void Vsim_top::prog_clock_enable_update(Vsim_top__Syms* vlSymsp) {}

// Programming-interface registers with reset.
void Vsim_top::_sequent__TOP__390(Vsim_top__Syms* vlSymsp) {}

// Programming and debug interface.
void Vsim_top::_sequent__TOP__391(Vsim_top__Syms* vlSymsp) {}

// Programming-interface falling-edge registers.
void Vsim_top::_sequent__TOP__393(Vsim_top__Syms* vlSymsp) {}

// Programming-interface registers of the falling clocks.
void Vsim_top::_sequent__TOP__407(Vsim_top__Syms* vlSymsp) {}

// Main-clock synchroniser of the interface run request.
void Vsim_top::dbg_run_sync_update(Vsim_top__Syms* vlSymsp) {}

// Programming-interface registers.
void Vsim_top::_sequent__TOP__417(Vsim_top__Syms* vlSymsp) {}

// Programming-interface registers of several clocks.
void Vsim_top::_multiclk__TOP__434(Vsim_top__Syms* vlSymsp) {}
