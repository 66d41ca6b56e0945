// Oscillator-side, NVM-side, debug-side and two-wire flip-flops that the
// pass holds itself.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::ff_s034(Vsim_top__Syms*) {}
void Vsim_top::ff_s035(Vsim_top__Syms*) {}
void Vsim_top::ff_s036(Vsim_top__Syms*) {}
void Vsim_top::ff_s037(Vsim_top__Syms*) {}
void Vsim_top::ff_s038(Vsim_top__Syms*) {}
void Vsim_top::ff_s039(Vsim_top__Syms*) {}
void Vsim_top::ff_s040(Vsim_top__Syms*) {}
void Vsim_top::ff_s041(Vsim_top__Syms*) {}
void Vsim_top::ff_s043(Vsim_top__Syms*) {}
void Vsim_top::ff_s044(Vsim_top__Syms*) {}
void Vsim_top::ff_s045(Vsim_top__Syms*) {}
void Vsim_top::ff_s049(Vsim_top__Syms*) {}
void Vsim_top::ff_s062(Vsim_top__Syms*) {}
void Vsim_top::ff_s080(Vsim_top__Syms*) {}
void Vsim_top::ff_s088(Vsim_top__Syms*) {}
void Vsim_top::ff_s089(Vsim_top__Syms*) {}
void Vsim_top::ff_s090(Vsim_top__Syms*) {}
void Vsim_top::ff_s139(Vsim_top__Syms*) {}
void Vsim_top::ff_s140(Vsim_top__Syms*) {}
void Vsim_top::ff_s141(Vsim_top__Syms*) {}
void Vsim_top::ff_s142(Vsim_top__Syms*) {}
void Vsim_top::ff_s143(Vsim_top__Syms*) {}
void Vsim_top::ff_s144(Vsim_top__Syms*) {}
void Vsim_top::ff_s145(Vsim_top__Syms*) {}
void Vsim_top::ff_s153(Vsim_top__Syms*) {}
void Vsim_top::ff_s155(Vsim_top__Syms*) {}
void Vsim_top::ff_s158(Vsim_top__Syms*) {}
void Vsim_top::ff_s161(Vsim_top__Syms*) {}
void Vsim_top::ff_s162(Vsim_top__Syms*) {}
void Vsim_top::ff_s163(Vsim_top__Syms*) {}
void Vsim_top::ff_s164(Vsim_top__Syms*) {}
void Vsim_top::ff_s165(Vsim_top__Syms*) {}
void Vsim_top::ff_s166(Vsim_top__Syms*) {}
void Vsim_top::ff_s167(Vsim_top__Syms*) {}
void Vsim_top::ff_s178(Vsim_top__Syms*) {}
void Vsim_top::ff_s180(Vsim_top__Syms*) {}
void Vsim_top::ff_s181(Vsim_top__Syms*) {}
void Vsim_top::ff_s183(Vsim_top__Syms*) {}
void Vsim_top::ff_s186(Vsim_top__Syms*) {}
void Vsim_top::ff_s189(Vsim_top__Syms*) {}
void Vsim_top::ff_s190(Vsim_top__Syms*) {}
void Vsim_top::ff_s191(Vsim_top__Syms*) {}
void Vsim_top::ff_s196(Vsim_top__Syms*) {}
void Vsim_top::ff_s247(Vsim_top__Syms*) {}
void Vsim_top::ff_s263(Vsim_top__Syms*) {}
void Vsim_top::ff_s268(Vsim_top__Syms*) {}
