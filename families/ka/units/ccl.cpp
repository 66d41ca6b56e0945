// Configurable logic: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Configurable-logic sequencer output through its lookup table.
void Vsim_top::ccl_sequencer(Vsim_top__Syms* vlSymsp) {}

// Glitch filter and channel gate of configurable-logic channel 0.
void Vsim_top::ccl_filter0(Vsim_top__Syms* vlSymsp) {}

// Glitch filter and channel gate of configurable-logic channel 1.
void Vsim_top::ccl_filter1(Vsim_top__Syms* vlSymsp) {}

// Event flag of configurable-logic channel 0.
void Vsim_top::ccl_chan_flag0(Vsim_top__Syms* vlSymsp) {}

// Event flag of configurable-logic channel 1.
void Vsim_top::ccl_chan_flag1(Vsim_top__Syms* vlSymsp) {}

// Configurable logic.
void Vsim_top::_sequent__TOP__113(Vsim_top__Syms* vlSymsp) {}

// Configurable logic registers of several clocks.
void Vsim_top::_multiclk__TOP__201(Vsim_top__Syms* vlSymsp) {}
