// Blocks whose statements belong to several hardware units (the CPU and data
// bus, clocks, resets, ports and the peripherals). Each runs where the
// schedule (families/ka/schedule.h) places it; a block's body calls the
// pieces of the units it carries, in the order the design gives them.
#include "families/ka/state.h"

// Clock nets derived from the clock inputs and the reset request.
void Vsim_top::_combo__TOP__4(Vsim_top__Syms* vlSymsp) {}

// Main CPU clock net.
void Vsim_top::_combo__TOP__401(Vsim_top__Syms* vlSymsp) {}

// Port and virtual-port registers, IO 0x008B.
void Vsim_top::_sequent__TOP__2(Vsim_top__Syms* vlSymsp) {}

// Reset controller (IO 0x0040).
void Vsim_top::_combo__TOP__467(Vsim_top__Syms* vlSymsp) {}

// System-control combinational outputs.
void Vsim_top::_combo__TOP__553(Vsim_top__Syms* vlSymsp) {}

// Bulk main-clock register updates of ports, serial peripheral interface, real-time counter and others.
void Vsim_top::_sequent__TOP__7(Vsim_top__Syms* vlSymsp) {}

// Peripheral clock nets and combinational outputs.
void Vsim_top::_combo__TOP__159(Vsim_top__Syms* vlSymsp) {}

// Peripherals' bit latches.
void Vsim_top::_combo__TOP__588(Vsim_top__Syms* vlSymsp) {}
