// The data-bus interface: the CPU's data-bus side, the address decode, the
// bus-clock registers, the ROM-window read and the sequencer flags.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// The ROM-window read.
void Vsim_top::_sequent__TOP__265(Vsim_top__Syms*) {}
// The data-bus interface's bus-clock registers.
void Vsim_top::bus_clock_registers(Vsim_top__Syms*) {}
// The CPU's data-bus side nets.
void Vsim_top::_combo__TOP__383(Vsim_top__Syms*) {}
// The CPU's data-bus side nets.
void Vsim_top::_combo__TOP__496(Vsim_top__Syms*) {}
// The bus access word's master code and strobe, the IO slot index and read-back.
void Vsim_top::_combo__TOP__546(Vsim_top__Syms*) {}
// Seq_state4_enter, seq_state4_leave and seq_event_flag.
void Vsim_top::seq_state_flags(Vsim_top__Syms*) {}
// Seq_fetch_flag and seq_bus_flag.
void Vsim_top::seq_fetch_flags(Vsim_top__Syms*) {}
// Bus_xor_word and bus_parity_flag.
void Vsim_top::bus_xor_word(Vsim_top__Syms*) {}
// The data-bus interface and address decode.
void Vsim_top::_combo__TOP__566(Vsim_top__Syms*) {}
