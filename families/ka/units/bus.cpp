// Data bus and peripheral address decoder: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Data-bus interface request, owner and pending-write registers.
void Vsim_top::dbus_registers(Vsim_top__Syms* vlSymsp) {}

// Peripheral address decoder.
void Vsim_top::_combo__TOP__499(Vsim_top__Syms* vlSymsp) {}

// Data-bus interface and memory-map decode.
void Vsim_top::_combo__TOP__585(Vsim_top__Syms* vlSymsp) {}

// Pins, configurable logic, events.
void Vsim_top::_combo__TOP__577(Vsim_top__Syms* vlSymsp) {}
