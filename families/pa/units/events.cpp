// The event routing (IO 0x0180-0x01BF), the event users' synchronisers and
// event word bits.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// The event routing block IO 0x0180-0x01BF.
void Vsim_top::_sequent__TOP__57(Vsim_top__Syms*) {}
// The event-user process.
void Vsim_top::_sequent__TOP__394(Vsim_top__Syms*) {}
// Event word bit 1.
void Vsim_top::event_bit1(Vsim_top__Syms*) {}
// Event user 1's synchroniser.
void Vsim_top::event_user_sync0(Vsim_top__Syms*) {}
// Event user 2's synchroniser.
void Vsim_top::event_user_sync1(Vsim_top__Syms*) {}
// Event user 3's synchroniser.
void Vsim_top::event_user_sync2(Vsim_top__Syms*) {}
// Event user 4's synchroniser.
void Vsim_top::event_user_sync3(Vsim_top__Syms*) {}
// Event user 5's synchroniser.
void Vsim_top::event_user_sync4(Vsim_top__Syms*) {}
// Event user 6's synchroniser.
void Vsim_top::event_user_sync5(Vsim_top__Syms*) {}
// Event word bit 4.
void Vsim_top::event_bit4(Vsim_top__Syms*) {}
