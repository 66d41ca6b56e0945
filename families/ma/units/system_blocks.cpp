// The called blocks of the CPU, the memories and system control: the clock tree,
// the main-clock block (CPU core, NVM controller, ports), the clock-control,
// interrupt-controller and system-configuration registers, the programming
// and debug interface, the sleep logic and the data-bus interface.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Blocks
// whose units are not built yet are empty functions, so a pass runs them
// without changing the state.
#include "families/ma/units/clock_tree.h"
#include "families/ma/units/cpu_logic.h"

// The clock tree: the main clock and the clock-input nets, every pass first.
void Vsim_top::_combo__TOP__3(Vsim_top__Syms* vlSymsp) { ma::clocktree::evaluate(*vlSymsp->top_model); }
void Vsim_top::_sequent__TOP__32(Vsim_top__Syms*) {}
// The main-clock block: the core, its register block, the fetch port, the
// data bus's slave ports and the IO transfer latch.
void Vsim_top::_sequent__TOP__116(Vsim_top__Syms* vlSymsp) { ma::cpu::clockEdge(*vlSymsp->top_model); }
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
// The data-bus interface with the core's combinational pieces: the access
// the core makes, the peripheral bus, the answers, the waits, the next PC and
// the fetch request.
void Vsim_top::_combo__TOP__575(Vsim_top__Syms* vlSymsp) { ma::cpu::combinational(*vlSymsp->top_model); }
void Vsim_top::_multiclk__TOP__581(Vsim_top__Syms*) {}
