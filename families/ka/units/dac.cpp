// Analog outputs: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Analog output (IO 0x06A0-0x06A2).
void Vsim_top::_sequent__TOP__94(Vsim_top__Syms* vlSymsp) {}

// Analog output (IO 0x06A9-0x06B2).
void Vsim_top::_sequent__TOP__95(Vsim_top__Syms* vlSymsp) {}

// Third analog output registers.
void Vsim_top::_sequent__TOP__96(Vsim_top__Syms* vlSymsp) {}
