// Two-wire serial unit: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Two-wire unit registers with pin reset.
void Vsim_top::_sequent__TOP__57(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit registers (IO 0x0816-0x081E).
void Vsim_top::_sequent__TOP__58(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit registers with pin reset.
void Vsim_top::_sequent__TOP__179(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit (IO 0x081D).
void Vsim_top::_sequent__TOP__252(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit registers with pin reset.
void Vsim_top::_sequent__TOP__278(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit registers of several clocks.
void Vsim_top::_multiclk__TOP__288(Vsim_top__Syms* vlSymsp) {}
