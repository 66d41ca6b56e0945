// The called blocks of the CPU, the memories and system control: the clock tree,
// the main-clock block (CPU core, NVM controller, ports), the clock-control,
// interrupt-controller and system-configuration registers, the programming
// and debug interface, the sleep logic and the data-bus interface.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::_combo__TOP__3(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__32(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__116(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__119(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__144(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__300(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__301(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__303(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__304(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__319(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__361(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__374(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__442(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__575(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__581(Vsim_top__Syms*) {}
