// The timer at IO 0x0A00 and the capture timers at IO 0x0A80 and 0x0A90.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// The timer's register block at IO 0x0A00.
void Vsim_top::_sequent__TOP__27(Vsim_top__Syms*) {}
// Capture timer 0 state.
void Vsim_top::_sequent__TOP__377(Vsim_top__Syms*) {}
// Capture timer 1 state.
void Vsim_top::_sequent__TOP__380(Vsim_top__Syms*) {}
// Capture timer 0's register block.
void Vsim_top::_sequent__TOP__390(Vsim_top__Syms*) {}
// Capture timer 0's small process.
void Vsim_top::_sequent__TOP__391(Vsim_top__Syms*) {}
// Capture timer 1's register block.
void Vsim_top::_sequent__TOP__392(Vsim_top__Syms*) {}
// Capture timer 1's small process.
void Vsim_top::_sequent__TOP__393(Vsim_top__Syms*) {}
// Capture-timer input synchronisation and filter.
void Vsim_top::_combo__TOP__405(Vsim_top__Syms*) {}
// A capture-timer small process.
void Vsim_top::_sequent__TOP__412(Vsim_top__Syms*) {}
// The timer's prescaler tap.
void Vsim_top::timer_prescale_tick(Vsim_top__Syms*) {}
// Capture timer 0's input flag a.
void Vsim_top::capt0_input_a(Vsim_top__Syms*) {}
// Capture timer 0's input flag b.
void Vsim_top::capt0_input_b(Vsim_top__Syms*) {}
// Capture timer 0's selected input.
void Vsim_top::capt0_input_sel(Vsim_top__Syms*) {}
// Capture timer 0's input synchroniser and mode.
void Vsim_top::capt0_input_sync(Vsim_top__Syms*) {}
// Capture timer 0's interrupt request.
void Vsim_top::capt0_irq(Vsim_top__Syms*) {}
// Capture timer 0's event input.
void Vsim_top::capt0_event_sync(Vsim_top__Syms*) {}
// Capture timer 1's input flag a.
void Vsim_top::capt1_input_a(Vsim_top__Syms*) {}
// Capture timer 1's input flag b.
void Vsim_top::capt1_input_b(Vsim_top__Syms*) {}
// Capture timer 1's selected input.
void Vsim_top::capt1_input_sel(Vsim_top__Syms*) {}
// Capture timer 1's input synchroniser and mode.
void Vsim_top::capt1_input_sync(Vsim_top__Syms*) {}
// Capture timer 1's interrupt request.
void Vsim_top::capt1_irq(Vsim_top__Syms*) {}
// Capture timer 1's event input.
void Vsim_top::capt1_event_sync(Vsim_top__Syms*) {}
// Capture-timer combinational logic.
void Vsim_top::_combo__TOP__430(Vsim_top__Syms*) {}
