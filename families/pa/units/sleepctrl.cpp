// The sleep controller (IO 0x0050) and the system manager's multi-clock
// counters.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Sm_count7 bit 0.
void Vsim_top::sm_count7_bit0(Vsim_top__Syms*) {}
// Sm_count7 bit 1.
void Vsim_top::sm_count7_bit1(Vsim_top__Syms*) {}
// Sm_count7 bit 2.
void Vsim_top::sm_count7_bit2(Vsim_top__Syms*) {}
// Sm_count7 bit 3.
void Vsim_top::sm_count7_bit3(Vsim_top__Syms*) {}
// Sm_count7 bit 4.
void Vsim_top::sm_count7_bit4(Vsim_top__Syms*) {}
// Sm_count7 bit 5.
void Vsim_top::sm_count7_bit5(Vsim_top__Syms*) {}
// Sm_count7 bit 6.
void Vsim_top::sm_count7_bit6(Vsim_top__Syms*) {}
// Sm_count3 bit 0.
void Vsim_top::sm_count3_bit0(Vsim_top__Syms*) {}
// Sm_count3 bit 1.
void Vsim_top::sm_count3_bit1(Vsim_top__Syms*) {}
// Sm_count3 bit 2.
void Vsim_top::sm_count3_bit2(Vsim_top__Syms*) {}
// Sm_count3's enable.
void Vsim_top::sm_count3_enable(Vsim_top__Syms*) {}
// IO 0x0050, the sleep controller's state and its bus handshake, and its outputs.
void Vsim_top::sleep_register(Vsim_top__Syms*) {}
// The sleep controller's next state, slpbus_cpuwait and clock_control.
void Vsim_top::_combo__TOP__247(Vsim_top__Syms*) {}
