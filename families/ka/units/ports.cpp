// Ports and virtual ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Port and virtual-port registers, IO 0x008B.
void Vsim_top::_sequent__TOP__2(Vsim_top__Syms* vlSymsp) {}

// Pin-control words of port 2.
void Vsim_top::port2_pin_ctrl_update(Vsim_top__Syms* vlSymsp) {}

// Pins, configurable logic, events.
void Vsim_top::_combo__TOP__577(Vsim_top__Syms* vlSymsp) {}
