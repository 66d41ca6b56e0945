// The called blocks of the CPU, the memories and system control: the clock
// controller and system-control registers, the main-clock block, the
// interrupt controller, the port multiplexer, the watchdog state, the CPU
// write-back, fetch and auxiliary blocks, the NVM controller registers, the
// boot-ROM window, the programming and debug interface, the system
// configuration, and the combinational network of the data bus, the clocks
// and the reset controller.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::_sequent__TOP__2(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__6(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__46(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__50(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__54(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__58(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__192(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__197(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__200(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__201(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__204(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__242(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__248(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__249(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__252(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__280(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__281(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__283(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__291(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__308(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__354(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__397(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__440(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__453(Vsim_top__Syms*) {}
