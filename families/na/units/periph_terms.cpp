// Peripheral-side terms of the pass: the debug freezes and the serial
// interfaces' nets and flip-flops.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::pterm_s106(Vsim_top__Syms*) {}
void Vsim_top::pterm_s115(Vsim_top__Syms*) {}
void Vsim_top::pterm_s117(Vsim_top__Syms*) {}
void Vsim_top::pterm_s126(Vsim_top__Syms*) {}
void Vsim_top::pterm_s143(Vsim_top__Syms*) {}
void Vsim_top::pterm_s154(Vsim_top__Syms*) {}
void Vsim_top::pterm_s158(Vsim_top__Syms*) {}
void Vsim_top::pterm_s161(Vsim_top__Syms*) {}
void Vsim_top::pterm_s166(Vsim_top__Syms*) {}
void Vsim_top::pterm_s178(Vsim_top__Syms*) {}
void Vsim_top::pterm_s193(Vsim_top__Syms*) {}
void Vsim_top::pterm_s222(Vsim_top__Syms*) {}
void Vsim_top::pterm_s227(Vsim_top__Syms*) {}
void Vsim_top::pterm_s233(Vsim_top__Syms*) {}
