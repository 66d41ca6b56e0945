// Watchdog: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Watchdog control sample, transfer and domain register.
void Vsim_top::wdt_transfer_update(Vsim_top__Syms* vlSymsp) {}

// Watchdog halt and timeout synchronisers.
void Vsim_top::wdt_sync_update(Vsim_top__Syms* vlSymsp) {}

// Watchdog bit of the reset source.
void Vsim_top::wdt_reset_source_update(Vsim_top__Syms* vlSymsp) {}

// Watchdog request toggles and idle flags.
void Vsim_top::wdt_request_toggles(Vsim_top__Syms* vlSymsp) {}

// Period selection.
void Vsim_top::_combo__TOP__431(Vsim_top__Syms* vlSymsp) {}

// Period selection.
void Vsim_top::_combo__TOP__451(Vsim_top__Syms* vlSymsp) {}
