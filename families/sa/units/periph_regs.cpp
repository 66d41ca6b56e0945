// Registers of the peripherals that the pass holds itself: converter,
// comparator, timers, serial unit, two-wire interface and real-time counter
// flags.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::per_s003(Vsim_top__Syms*) {}
void Vsim_top::per_s008(Vsim_top__Syms*) {}
void Vsim_top::per_s009(Vsim_top__Syms*) {}
void Vsim_top::per_s010(Vsim_top__Syms*) {}
void Vsim_top::per_s011(Vsim_top__Syms*) {}
void Vsim_top::per_s017(Vsim_top__Syms*) {}
void Vsim_top::per_s018(Vsim_top__Syms*) {}
void Vsim_top::per_s019(Vsim_top__Syms*) {}
void Vsim_top::per_s025(Vsim_top__Syms*) {}
void Vsim_top::per_s030(Vsim_top__Syms*) {}
void Vsim_top::per_s031(Vsim_top__Syms*) {}
void Vsim_top::per_s047(Vsim_top__Syms*) {}
void Vsim_top::per_s058(Vsim_top__Syms*) {}
void Vsim_top::per_s083(Vsim_top__Syms*) {}
void Vsim_top::per_s084(Vsim_top__Syms*) {}
void Vsim_top::per_s087(Vsim_top__Syms*) {}
void Vsim_top::per_s091(Vsim_top__Syms*) {}
void Vsim_top::per_s097(Vsim_top__Syms*) {}
void Vsim_top::per_s099(Vsim_top__Syms*) {}
void Vsim_top::per_s107(Vsim_top__Syms*) {}
void Vsim_top::per_s108(Vsim_top__Syms*) {}
void Vsim_top::per_s109(Vsim_top__Syms*) {}
void Vsim_top::per_s110(Vsim_top__Syms*) {}
void Vsim_top::per_s111(Vsim_top__Syms*) {}
void Vsim_top::per_s117(Vsim_top__Syms*) {}
void Vsim_top::per_s120(Vsim_top__Syms*) {}
void Vsim_top::per_s125(Vsim_top__Syms*) {}
void Vsim_top::per_s126(Vsim_top__Syms*) {}
void Vsim_top::per_s127(Vsim_top__Syms*) {}
void Vsim_top::per_s131(Vsim_top__Syms*) {}
void Vsim_top::per_s147(Vsim_top__Syms*) {}
void Vsim_top::per_s204(Vsim_top__Syms*) {}
void Vsim_top::per_s206(Vsim_top__Syms*) {}
void Vsim_top::per_s231(Vsim_top__Syms*) {}
