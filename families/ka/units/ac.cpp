// Analog comparators: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Comparator 0 control register, output synchroniser and ready chain.
void Vsim_top::ac0_front(Vsim_top__Syms* vlSymsp) {}

// Comparator sample registers (IO 0x0687).
void Vsim_top::_sequent__TOP__50(Vsim_top__Syms* vlSymsp) {}

// Comparator 1 control register, output synchroniser and ready chain.
void Vsim_top::ac1_front(Vsim_top__Syms* vlSymsp) {}

// Comparator sample registers (IO 0x068F).
void Vsim_top::_sequent__TOP__53(Vsim_top__Syms* vlSymsp) {}

// Comparator 2 control register, output synchroniser and ready chain.
void Vsim_top::ac2_front(Vsim_top__Syms* vlSymsp) {}

// Comparator sample registers (IO 0x0697).
void Vsim_top::_sequent__TOP__56(Vsim_top__Syms* vlSymsp) {}

// Comparator 0 registers.
void Vsim_top::_sequent__TOP__110(Vsim_top__Syms* vlSymsp) {}

// Comparator 1 registers.
void Vsim_top::_sequent__TOP__111(Vsim_top__Syms* vlSymsp) {}

// Comparator 2 registers.
void Vsim_top::_sequent__TOP__112(Vsim_top__Syms* vlSymsp) {}

// Sampled compare state of the comparators.
void Vsim_top::ac_state_update(Vsim_top__Syms* vlSymsp) {}

// Previous compare state and mode-selected output.
void Vsim_top::ac_state_prev_update(Vsim_top__Syms* vlSymsp) {}
