// Serial unit at IO 0x0800: transmit sequencer, clock-edge and receive-side logic.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::ser_s104(Vsim_top__Syms*) {}
void Vsim_top::ser_s106(Vsim_top__Syms*) {}
void Vsim_top::ser_s107(Vsim_top__Syms*) {}
void Vsim_top::ser_s192(Vsim_top__Syms*) {}
void Vsim_top::ser_s193(Vsim_top__Syms*) {}
void Vsim_top::ser_s262(Vsim_top__Syms*) {}
void Vsim_top::ser_s264(Vsim_top__Syms*) {}
void Vsim_top::ser_s299(Vsim_top__Syms*) {}
void Vsim_top::ser_s300(Vsim_top__Syms*) {}
void Vsim_top::ser_s328(Vsim_top__Syms*) {}
void Vsim_top::ser_s329(Vsim_top__Syms*) {}
void Vsim_top::ser_s483(Vsim_top__Syms*) {}
void Vsim_top::ser_s487(Vsim_top__Syms*) {}
void Vsim_top::ser_s491(Vsim_top__Syms*) {}
void Vsim_top::ser_s494(Vsim_top__Syms*) {}
void Vsim_top::ser_s497(Vsim_top__Syms*) {}
void Vsim_top::ser_s503(Vsim_top__Syms*) {}
void Vsim_top::ser_s504(Vsim_top__Syms*) {}
void Vsim_top::ser_s506(Vsim_top__Syms*) {}
void Vsim_top::ser_s509(Vsim_top__Syms*) {}
