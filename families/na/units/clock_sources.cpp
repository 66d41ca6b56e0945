// Clock sources: the clock inputs' start-up, reset-release and data
// synchronisers, the oscillator ready sequencers, the ripple dividers and
// clock-group synchronisers, the clock-switch third stages and the
// auxiliary-clock flip-flops.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::osc_s005(Vsim_top__Syms*) {}
void Vsim_top::osc_s007(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s009(Vsim_top__Syms*) {}
void Vsim_top::clksw_s012(Vsim_top__Syms*) {}
void Vsim_top::clksw_s038(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s039(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s056(Vsim_top__Syms*) {}
void Vsim_top::osc_s059(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s060(Vsim_top__Syms*) {}
void Vsim_top::osc_s070(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s077(Vsim_top__Syms*) {}
void Vsim_top::clksw_s078(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s086(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s105(Vsim_top__Syms*) {}
void Vsim_top::osc_s109(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s111(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s121(Vsim_top__Syms*) {}
void Vsim_top::rdiv_s124(Vsim_top__Syms*) {}
void Vsim_top::osc_s139(Vsim_top__Syms*) {}
