// Memory scan: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Memory-scan registers.
void Vsim_top::_sequent__TOP__396(Vsim_top__Syms* vlSymsp) {}

// Memory-scan registers of the second clock.
void Vsim_top::_sequent__TOP__398(Vsim_top__Syms* vlSymsp) {}

// CRC scan (IO 0x0120-0x0122).
void Vsim_top::_sequent__TOP__400(Vsim_top__Syms* vlSymsp) {}

// Memory-scan registers of several clocks.
void Vsim_top::_multiclk__TOP__425(Vsim_top__Syms* vlSymsp) {}

// Memory-scan registers of several clocks.
void Vsim_top::_multiclk__TOP__426(Vsim_top__Syms* vlSymsp) {}
