// The CPU: main-clock registers and interrupt entry, register write-back,
// fetch and decode, the execution sequencer and its next-state logic.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Main-clock registers: PC, counters, instruction sequencing, interrupt entry.
void Vsim_top::_sequent__TOP__5(Vsim_top__Syms*) {}
// Register file, SREG, SP and PC load write-back.
void Vsim_top::_sequent__TOP__190(Vsim_top__Syms*) {}
// The debug request register.
void Vsim_top::cpu_debug_request(Vsim_top__Syms*) {}
// Instruction fetch and decode.
void Vsim_top::_sequent__TOP__263(Vsim_top__Syms*) {}
// The CPU execution sequencer's word.
void Vsim_top::_sequent__TOP__330(Vsim_top__Syms*) {}
// The CPU execution sequencer's next state.
void Vsim_top::cpu_seq_tail(Vsim_top__Syms*) {}
