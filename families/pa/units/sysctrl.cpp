// System control: the main-clock registers of IO 0x0060-0x007F, the clock
// controller (IO 0x0060-0x0064) with its prescaler and the reset controller
// (IO 0x0040-0x0042).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Clock-control and system registers of IO 0x0060-0x007F, 0x0080 and 0x0F00 on the main clock.
void Vsim_top::_sequent__TOP__2(Vsim_top__Syms*) {}
// IO 0x0060-0x0064, the clock-switch state and the sources in use.
void Vsim_top::clkctrl_registers(Vsim_top__Syms*) {}
// IO 0x0042 bits 0-2 and the write masks of IO 0x0040.
void Vsim_top::rstctrl_registers(Vsim_top__Syms*) {}
// The software-reset strobe of IO 0x0041.
void Vsim_top::rstctrl_soft_reset(Vsim_top__Syms*) {}
// Presc_toggle.
void Vsim_top::presc_toggle(Vsim_top__Syms*) {}
// Presc_out_copy and presc_out_low.
void Vsim_top::presc_out_copy(Vsim_top__Syms*) {}
// The main-clock prescaler.
void Vsim_top::prescaler(Vsim_top__Syms*) {}
