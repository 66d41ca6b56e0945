// Peripheral-side flip-flops the pass updates itself: the two-wire
// interface, the waveform timer's input filters, the custom-logic sequencer,
// the comparator, real-time counter, timer, event, UART, converter and
// capture-timer flip-flops, the pair clocks and the programming-interface
// link.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::twi_s002(Vsim_top__Syms*) {}
void Vsim_top::wft_s003(Vsim_top__Syms*) {}
void Vsim_top::ccl_s008(Vsim_top__Syms*) {}
void Vsim_top::per_s020(Vsim_top__Syms*) {}
void Vsim_top::rtcff_s025(Vsim_top__Syms*) {}
void Vsim_top::per_s029(Vsim_top__Syms*) {}
void Vsim_top::per_s034(Vsim_top__Syms*) {}
void Vsim_top::pil_s037(Vsim_top__Syms*) {}
void Vsim_top::per_s045(Vsim_top__Syms*) {}
void Vsim_top::per_s047(Vsim_top__Syms*) {}
void Vsim_top::per_s050(Vsim_top__Syms*) {}
void Vsim_top::per_s053(Vsim_top__Syms*) {}
void Vsim_top::per_s055(Vsim_top__Syms*) {}
void Vsim_top::pair_s058(Vsim_top__Syms*) {}
void Vsim_top::twi_s061(Vsim_top__Syms*) {}
void Vsim_top::per_s065(Vsim_top__Syms*) {}
void Vsim_top::pil_s066(Vsim_top__Syms*) {}
void Vsim_top::wfu_s071(Vsim_top__Syms*) {}
void Vsim_top::per_s073(Vsim_top__Syms*) {}
void Vsim_top::pil_s076(Vsim_top__Syms*) {}
void Vsim_top::rtcff_s079(Vsim_top__Syms*) {}
void Vsim_top::per_s081(Vsim_top__Syms*) {}
void Vsim_top::per_s085(Vsim_top__Syms*) {}
void Vsim_top::twi_s087(Vsim_top__Syms*) {}
void Vsim_top::pil_s091(Vsim_top__Syms*) {}
void Vsim_top::pil_s094(Vsim_top__Syms*) {}
void Vsim_top::rtcff_s097(Vsim_top__Syms*) {}
void Vsim_top::rtcff_s099(Vsim_top__Syms*) {}
