// Reset synchronisers of the main clock and of further clock domains.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Reset synchroniser 1.
void Vsim_top::rstsync_line0(Vsim_top__Syms*) {}
// Reset synchroniser 2.
void Vsim_top::rstsync_line1(Vsim_top__Syms*) {}
// Reset synchroniser 3.
void Vsim_top::rstsync_line2(Vsim_top__Syms*) {}
// Block 3's second reset synchroniser.
void Vsim_top::domain_reset_osc3(Vsim_top__Syms*) {}
// The sleep domain's reset synchroniser.
void Vsim_top::domain_reset_sleep(Vsim_top__Syms*) {}
// The CPU bus domain's reset synchroniser.
void Vsim_top::domain_reset_cpu_bus(Vsim_top__Syms*) {}
// Peripheral domain 0's reset synchroniser.
void Vsim_top::domain_reset_periph0(Vsim_top__Syms*) {}
// Peripheral domain 1's reset synchroniser.
void Vsim_top::domain_reset_periph1(Vsim_top__Syms*) {}
// Peripheral domain 2's reset synchroniser.
void Vsim_top::domain_reset_periph2(Vsim_top__Syms*) {}
// Peripheral domain 3's reset synchroniser.
void Vsim_top::domain_reset_periph3(Vsim_top__Syms*) {}
// Peripheral domain 4's reset synchroniser.
void Vsim_top::domain_reset_periph4(Vsim_top__Syms*) {}
