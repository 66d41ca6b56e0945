// The configurable logic (IO 0x01C0): channel filters, registered outputs,
// sequencers and interrupt capture.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Configurable logic unit IO 0x01C0.
void Vsim_top::_sequent__TOP__76(Vsim_top__Syms*) {}
// A small configurable-logic register process.
void Vsim_top::_sequent__TOP__396(Vsim_top__Syms*) {}
// Channel 0's filter and edge detector.
void Vsim_top::ccl_filter0(Vsim_top__Syms*) {}
// Channel 0's registered output.
void Vsim_top::ccl_lut_reg0(Vsim_top__Syms*) {}
// Channel 1's filter and edge detector.
void Vsim_top::ccl_filter1(Vsim_top__Syms*) {}
// Channel 1's registered output.
void Vsim_top::ccl_lut_reg1(Vsim_top__Syms*) {}
// Channel 2's filter and edge detector.
void Vsim_top::ccl_filter2(Vsim_top__Syms*) {}
// Channel 2's registered output.
void Vsim_top::ccl_lut_reg2(Vsim_top__Syms*) {}
// Channel 3's filter and edge detector.
void Vsim_top::ccl_filter3(Vsim_top__Syms*) {}
// Channel 3's registered output.
void Vsim_top::ccl_lut_reg3(Vsim_top__Syms*) {}
// Sequencer 0.
void Vsim_top::ccl_sequencer0(Vsim_top__Syms*) {}
// Sequencer 1.
void Vsim_top::ccl_sequencer1(Vsim_top__Syms*) {}
// Channel 0's capture flag a.
void Vsim_top::ccl_capture_a0(Vsim_top__Syms*) {}
// Channel 0's capture flag b.
void Vsim_top::ccl_capture_b0(Vsim_top__Syms*) {}
// Channel 0's ccl_capture_any.
void Vsim_top::ccl_capture_any0(Vsim_top__Syms*) {}
// Bit 0 of ccl_int_next.
void Vsim_top::ccl_int_next0(Vsim_top__Syms*) {}
// Channel 1's capture flag a.
void Vsim_top::ccl_capture_a1(Vsim_top__Syms*) {}
// Channel 1's capture flag b.
void Vsim_top::ccl_capture_b1(Vsim_top__Syms*) {}
// Channel 1's ccl_capture_any.
void Vsim_top::ccl_capture_any1(Vsim_top__Syms*) {}
// Bit 1 of ccl_int_next.
void Vsim_top::ccl_int_next1(Vsim_top__Syms*) {}
// Channel 2's capture flag a.
void Vsim_top::ccl_capture_a2(Vsim_top__Syms*) {}
// Channel 2's capture flag b.
void Vsim_top::ccl_capture_b2(Vsim_top__Syms*) {}
// Channel 2's ccl_capture_any.
void Vsim_top::ccl_capture_any2(Vsim_top__Syms*) {}
// Bit 2 of ccl_int_next.
void Vsim_top::ccl_int_next2(Vsim_top__Syms*) {}
// Channel 3's capture flag a.
void Vsim_top::ccl_capture_a3(Vsim_top__Syms*) {}
// Channel 3's capture flag b.
void Vsim_top::ccl_capture_b3(Vsim_top__Syms*) {}
// Channel 3's ccl_capture_any.
void Vsim_top::ccl_capture_any3(Vsim_top__Syms*) {}
// Bit 3 of ccl_int_next.
void Vsim_top::ccl_int_next3(Vsim_top__Syms*) {}
