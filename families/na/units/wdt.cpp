// Watchdog: clock-domain crossing, counter gating and window sequencing.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::wdt_s024(Vsim_top__Syms*) {}
void Vsim_top::wdt_s125(Vsim_top__Syms*) {}
void Vsim_top::wdt_s150(Vsim_top__Syms*) {}
