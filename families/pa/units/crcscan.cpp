// The memory-scan CRC registers (IO 0x0120-0x0122).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// The memory-scan CRC registers IO 0x0120.
void Vsim_top::_sequent__TOP__308(Vsim_top__Syms*) {}
