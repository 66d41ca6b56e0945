// Main clock controller: source switch, prescaler and its registers, and
// the small registers of neighbouring units on the CPU clock.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::mclk_s004(Vsim_top__Syms*) {}
void Vsim_top::mclk_s011(Vsim_top__Syms*) {}
void Vsim_top::mclk_s072(Vsim_top__Syms*) {}
void Vsim_top::mclk_s101(Vsim_top__Syms*) {}
void Vsim_top::mclk_s110(Vsim_top__Syms*) {}
void Vsim_top::mclk_s136(Vsim_top__Syms*) {}
void Vsim_top::mclk_s144(Vsim_top__Syms*) {}
void Vsim_top::mclk_s152(Vsim_top__Syms*) {}
void Vsim_top::mclk_s167(Vsim_top__Syms*) {}
void Vsim_top::maux_s183(Vsim_top__Syms*) {}
void Vsim_top::maux_s195(Vsim_top__Syms*) {}
