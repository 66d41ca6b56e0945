// Analog-to-digital converters: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// First analog converter registers.
void Vsim_top::_sequent__TOP__59(Vsim_top__Syms* vlSymsp) {}

// Run synchroniser of the first converter.
void Vsim_top::adc0_run_sync(Vsim_top__Syms* vlSymsp) {}

// Request synchroniser of the first converter.
void Vsim_top::adc0_req_sync(Vsim_top__Syms* vlSymsp) {}

// Request chain and start pulse of the first converter.
void Vsim_top::adc0_req_chain(Vsim_top__Syms* vlSymsp) {}

// Start flag of the first converter.
void Vsim_top::adc0_start_flag(Vsim_top__Syms* vlSymsp) {}

// Restart request of the first converter.
void Vsim_top::adc0_restart(Vsim_top__Syms* vlSymsp) {}

// Conversion state of the first converter and its decode.
void Vsim_top::adc0_state_update(Vsim_top__Syms* vlSymsp) {}

// Second analog converter registers.
void Vsim_top::_sequent__TOP__63(Vsim_top__Syms* vlSymsp) {}

// Second analog converter core registers.
void Vsim_top::_sequent__TOP__65(Vsim_top__Syms* vlSymsp) {}

// Run synchroniser of the second converter.
void Vsim_top::adc1_run_sync(Vsim_top__Syms* vlSymsp) {}

// Request synchroniser of the second converter.
void Vsim_top::adc1_req_sync(Vsim_top__Syms* vlSymsp) {}

// Request chain and start pulse of the second converter.
void Vsim_top::adc1_req_chain(Vsim_top__Syms* vlSymsp) {}

// Start flag of the second converter.
void Vsim_top::adc1_start_flag(Vsim_top__Syms* vlSymsp) {}

// Restart request of the second converter.
void Vsim_top::adc1_restart(Vsim_top__Syms* vlSymsp) {}

// State decodes of the second converter.
void Vsim_top::adc1_state_decode(Vsim_top__Syms* vlSymsp) {}

// Analog converter state machine.
void Vsim_top::_sequent__TOP__98(Vsim_top__Syms* vlSymsp) {}

// First analog converter registers.
void Vsim_top::_sequent__TOP__180(Vsim_top__Syms* vlSymsp) {}

// Second analog converter registers.
void Vsim_top::_sequent__TOP__182(Vsim_top__Syms* vlSymsp) {}

// First converter and touch registers of several clocks.
void Vsim_top::_multiclk__TOP__191(Vsim_top__Syms* vlSymsp) {}

// Second converter registers of several clocks.
void Vsim_top::_multiclk__TOP__193(Vsim_top__Syms* vlSymsp) {}

// First converter registers of several clocks.
void Vsim_top::_multiclk__TOP__253(Vsim_top__Syms* vlSymsp) {}

// Second converter registers of several clocks.
void Vsim_top::_multiclk__TOP__254(Vsim_top__Syms* vlSymsp) {}

// Analog converter and touch accumulators.
void Vsim_top::_combo__TOP__272(Vsim_top__Syms* vlSymsp) {}
