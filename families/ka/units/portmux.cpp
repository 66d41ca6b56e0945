// Port multiplexer: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Event output select of the port multiplexer.
void Vsim_top::pmux_event_select(Vsim_top__Syms* vlSymsp) {}

// Pin selects of the serial unit and the serial peripheral interface.
void Vsim_top::pmux_select(Vsim_top__Syms* vlSymsp) {}

// Port multiplexer.
void Vsim_top::_sequent__TOP__99(Vsim_top__Syms* vlSymsp) {}
