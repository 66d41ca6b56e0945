// The serial unit's two reset nets and the two flags beside them (one set by
// the unit's reset clock, one by the debug receiver's clock).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::ser_s257(Vsim_top__Syms*) {}
void Vsim_top::ser_s369(Vsim_top__Syms*) {}
void Vsim_top::ser_s370(Vsim_top__Syms*) {}
