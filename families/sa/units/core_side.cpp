// Core-side registers that the pass runs after the reset network: the
// CPU-clock copies of reset, debug and NVM status bits.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::core_s272(Vsim_top__Syms*) {}
void Vsim_top::core_s273(Vsim_top__Syms*) {}
void Vsim_top::core_s274(Vsim_top__Syms*) {}
void Vsim_top::core_s275(Vsim_top__Syms*) {}
void Vsim_top::core_s276(Vsim_top__Syms*) {}
void Vsim_top::core_s277(Vsim_top__Syms*) {}
void Vsim_top::core_s278(Vsim_top__Syms*) {}
void Vsim_top::core_s279(Vsim_top__Syms*) {}
void Vsim_top::core_s280(Vsim_top__Syms*) {}
void Vsim_top::core_s281(Vsim_top__Syms*) {}
void Vsim_top::core_s282(Vsim_top__Syms*) {}
void Vsim_top::core_s283(Vsim_top__Syms*) {}
void Vsim_top::core_s313(Vsim_top__Syms*) {}
void Vsim_top::core_s314(Vsim_top__Syms*) {}
void Vsim_top::core_s315(Vsim_top__Syms*) {}
void Vsim_top::core_s316(Vsim_top__Syms*) {}
void Vsim_top::core_s317(Vsim_top__Syms*) {}
void Vsim_top::core_s318(Vsim_top__Syms*) {}
void Vsim_top::core_s319(Vsim_top__Syms*) {}
void Vsim_top::core_s320(Vsim_top__Syms*) {}
void Vsim_top::core_s356(Vsim_top__Syms*) {}
void Vsim_top::core_s357(Vsim_top__Syms*) {}
