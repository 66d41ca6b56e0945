// Capture timers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Capture-timer gate inputs masked by the pin reset.
void Vsim_top::capt_gate_update(Vsim_top__Syms* vlSymsp) {}

// Capture timer 0.
void Vsim_top::_sequent__TOP__106(Vsim_top__Syms* vlSymsp) {}

// Count-enable synchroniser of capture timer 0.
void Vsim_top::capt0_count_enable(Vsim_top__Syms* vlSymsp) {}

// Capture timer 1.
void Vsim_top::_sequent__TOP__108(Vsim_top__Syms* vlSymsp) {}

// Count-enable synchroniser of capture timer 1.
void Vsim_top::capt1_count_enable(Vsim_top__Syms* vlSymsp) {}

// Edge inputs and interrupt of capture timer 0.
void Vsim_top::capt0_edges(Vsim_top__Syms* vlSymsp) {}

// Edge inputs and interrupt of capture timer 1.
void Vsim_top::capt1_edges(Vsim_top__Syms* vlSymsp) {}

// Pin selects of capture timer 0.
void Vsim_top::capt0_pins(Vsim_top__Syms* vlSymsp) {}

// Pin selects of capture timer 1.
void Vsim_top::capt1_pins(Vsim_top__Syms* vlSymsp) {}

// Capture timer 0 (IO 0x0A45, 0x0A48).
void Vsim_top::_sequent__TOP__198(Vsim_top__Syms* vlSymsp) {}

// Capture timer 1 (IO 0x0A55, 0x0A58).
void Vsim_top::_sequent__TOP__200(Vsim_top__Syms* vlSymsp) {}

// Capture timer 0 input filter.
void Vsim_top::_multiclk__TOP__259(Vsim_top__Syms* vlSymsp) {}

// Capture timer 1 input filter.
void Vsim_top::_multiclk__TOP__262(Vsim_top__Syms* vlSymsp) {}
