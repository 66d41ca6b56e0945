// The analog comparator (IO 0x0680) and the ADC (IO 0x0600).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Analog comparator registers IO 0x0680.
void Vsim_top::_sequent__TOP__70(Vsim_top__Syms*) {}
// ADC register block IO 0x0600.
void Vsim_top::_sequent__TOP__72(Vsim_top__Syms*) {}
// ADC registers and conversion control IO 0x0600-0x0629.
void Vsim_top::_sequent__TOP__73(Vsim_top__Syms*) {}
// The ADC's conversion process.
void Vsim_top::_sequent__TOP__136(Vsim_top__Syms*) {}
// The ADC's multi-clock process.
void Vsim_top::_multiclk__TOP__250(Vsim_top__Syms*) {}
// Comparator_out.
void Vsim_top::comparator_out(Vsim_top__Syms*) {}
// The comparator's output and edge synchronisers.
void Vsim_top::comparator_syncs(Vsim_top__Syms*) {}
// Comparator edge flag a.
void Vsim_top::comparator_edge_a(Vsim_top__Syms*) {}
// Comparator edge flag b.
void Vsim_top::comparator_edge_b(Vsim_top__Syms*) {}
// Comparator_edge_any.
void Vsim_top::comparator_edge_any(Vsim_top__Syms*) {}
// IO 0x0687 bit 0.
void Vsim_top::comparator_flag(Vsim_top__Syms*) {}
// Comparator_window_out.
void Vsim_top::comparator_window(Vsim_top__Syms*) {}
// Request bit 19 and event bit 19.
void Vsim_top::comparator_request(Vsim_top__Syms*) {}
// Adc_flag_a.
void Vsim_top::adc_flag_a(Vsim_top__Syms*) {}
// Adc_flag_b and adc_copy.
void Vsim_top::adc_flag_b(Vsim_top__Syms*) {}
// Adc_flag_c.
void Vsim_top::adc_flag_c(Vsim_top__Syms*) {}
// Adc_in_flag.
void Vsim_top::adc_in_flag(Vsim_top__Syms*) {}
// Bit 3 of the system status word.
void Vsim_top::adc_status_bit(Vsim_top__Syms*) {}
