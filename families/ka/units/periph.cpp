// Peripheral main-clock registers and shared peripheral logic: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Bulk main-clock register updates of ports, serial peripheral interface, real-time counter and others.
void Vsim_top::_sequent__TOP__7(Vsim_top__Syms* vlSymsp) {}

// Peripheral clock nets and combinational outputs.
void Vsim_top::_combo__TOP__159(Vsim_top__Syms* vlSymsp) {}

// Peripherals' bit latches.
void Vsim_top::_combo__TOP__588(Vsim_top__Syms* vlSymsp) {}
