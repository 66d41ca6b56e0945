// The clock-gating and clock-generation logic: the gated clocks, the reset
// nets, main_clock and the oscillator request nets.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Gated peripheral clocks, ripple stage clocks and the reset-state bits.
void Vsim_top::_combo__TOP__4(Vsim_top__Syms*) {}
// The CPU-domain clock nets and the oscillator reset and clear nets.
void Vsim_top::_combo__TOP__122(Vsim_top__Syms*) {}
// Main_clock and the derived clock enables.
void Vsim_top::_combo__TOP__311(Vsim_top__Syms*) {}
// ADC, RTC, clock-control and CPU nets.
void Vsim_top::_combo__TOP__343(Vsim_top__Syms*) {}
// The serial units' combinational side, the oscillator request nets and further CPU and system nets.
void Vsim_top::_combo__TOP__572(Vsim_top__Syms*) {}
