// Real-time counter: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Real-time counter registers with reset.
void Vsim_top::_sequent__TOP__102(Vsim_top__Syms* vlSymsp) {}

// Real-time counter (IO 0x0145, 0x0152).
void Vsim_top::_sequent__TOP__103(Vsim_top__Syms* vlSymsp) {}

// Real-time counter interrupt requests.
void Vsim_top::rtc_irq_update(Vsim_top__Syms* vlSymsp) {}

// Real-time counter registers with reset.
void Vsim_top::_sequent__TOP__418(Vsim_top__Syms* vlSymsp) {}

// Real-time counter request toggles and busy flags.
void Vsim_top::rtc_busy_update(Vsim_top__Syms* vlSymsp) {}

// Real-time counter status synchronisers.
void Vsim_top::rtc_sync_update(Vsim_top__Syms* vlSymsp) {}

// Real-time counter periodic debug bit IO 0x0155.
void Vsim_top::rtc_periodic_dbg_update(Vsim_top__Syms* vlSymsp) {}
