// Serial unit at IO 0x0800: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Serial unit (IO 0x0802-0x080E).
void Vsim_top::_sequent__TOP__68(Vsim_top__Syms* vlSymsp) {}

// Run synchroniser of the serial unit.
void Vsim_top::ser0_run_sync(Vsim_top__Syms* vlSymsp) {}

// Pin-state inputs of the serial unit masked by the pin reset.
void Vsim_top::ser0_pins(Vsim_top__Syms* vlSymsp) {}

// Next-value copy of the serial unit's state word.
void Vsim_top::ser0_state_preset(Vsim_top__Syms* vlSymsp) {}

// Hold counter in bits 15-19 of the serial unit's state word.
void Vsim_top::ser0_hold_count(Vsim_top__Syms* vlSymsp) {}

// The serial unit's state word takes its copy.
void Vsim_top::ser0_state_commit(Vsim_top__Syms* vlSymsp) {}

// Serial unit pin modes.
void Vsim_top::ser0_mode(Vsim_top__Syms* vlSymsp) {}

// Copy of the serial unit's 17-bit register.
void Vsim_top::ser0_aux_copy(Vsim_top__Syms* vlSymsp) {}

// Serial unit register-clock registers.
void Vsim_top::_sequent__TOP__114(Vsim_top__Syms* vlSymsp) {}

// Serial unit (IO 0x0808, 0x0809).
void Vsim_top::_sequent__TOP__183(Vsim_top__Syms* vlSymsp) {}

// Serial unit registers of both clocks.
void Vsim_top::_multiclk__TOP__202(Vsim_top__Syms* vlSymsp) {}

// Serial unit register-clock registers.
void Vsim_top::_sequent__TOP__255(Vsim_top__Syms* vlSymsp) {}

// Serial unit (IO 0x0800).
void Vsim_top::_multiclk__TOP__280(Vsim_top__Syms* vlSymsp) {}

// State decodes of the serial unit.
void Vsim_top::ser0_state5(Vsim_top__Syms* vlSymsp) {}

// Serial units' combinational outputs and clock-tree nets.
void Vsim_top::_combo__TOP__286(Vsim_top__Syms* vlSymsp) {}
