// The real-time counter (IO 0x0140-0x0155).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Real-time counter block IO 0x0140.
void Vsim_top::_sequent__TOP__62(Vsim_top__Syms*) {}
// Real-time counter block IO 0x0140.
void Vsim_top::_sequent__TOP__63(Vsim_top__Syms*) {}
// A real-time counter process.
void Vsim_top::_sequent__TOP__304(Vsim_top__Syms*) {}
// A real-time counter process.
void Vsim_top::_sequent__TOP__306(Vsim_top__Syms*) {}
// Real-time counter block IO 0x0140.
void Vsim_top::_sequent__TOP__332(Vsim_top__Syms*) {}
// Rtc_irq.
void Vsim_top::rtc_irq(Vsim_top__Syms*) {}
// The real-time counter's toggle copies.
void Vsim_top::rtc_toggle_copies(Vsim_top__Syms*) {}
// The real-time counter's write masks.
void Vsim_top::rtc_write_masks(Vsim_top__Syms*) {}
// Rtc_change_a, rtc_enable_copy, rtc_prescale_copy and rtc_change_b.
void Vsim_top::rtc_counter_copies(Vsim_top__Syms*) {}
// The real-time counter's control masks.
void Vsim_top::rtc_ctrl_masks(Vsim_top__Syms*) {}
// Rtc_sync_a and rtc_sync_b.
void Vsim_top::rtc_syncs(Vsim_top__Syms*) {}
// Rtc_flag_c.
void Vsim_top::rtc_flag_c(Vsim_top__Syms*) {}
// IO 0x0155 bit 0.
void Vsim_top::rtc_io_flag(Vsim_top__Syms*) {}
