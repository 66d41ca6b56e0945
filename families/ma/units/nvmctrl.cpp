// NVM controller (IO 0x1000-0x100F): the programming engine, the memory ports and
// the register interface with its write-permission checks.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::nvm_s044(Vsim_top__Syms*) {}
void Vsim_top::nvm_s070(Vsim_top__Syms*) {}
void Vsim_top::nvm_s073(Vsim_top__Syms*) {}
void Vsim_top::nvm_s078(Vsim_top__Syms*) {}
void Vsim_top::nvm_s079(Vsim_top__Syms*) {}
void Vsim_top::nvm_s080(Vsim_top__Syms*) {}
void Vsim_top::nvm_s176(Vsim_top__Syms*) {}
void Vsim_top::nvm_s223(Vsim_top__Syms*) {}
void Vsim_top::nvm_s224(Vsim_top__Syms*) {}
void Vsim_top::nvm_s236(Vsim_top__Syms*) {}
void Vsim_top::nvm_s237(Vsim_top__Syms*) {}
void Vsim_top::nvm_s277(Vsim_top__Syms*) {}
void Vsim_top::nvm_s291(Vsim_top__Syms*) {}
void Vsim_top::nvm_s314(Vsim_top__Syms*) {}
void Vsim_top::nvm_s315(Vsim_top__Syms*) {}
void Vsim_top::nvm_s338(Vsim_top__Syms*) {}
void Vsim_top::nvm_s339(Vsim_top__Syms*) {}
void Vsim_top::nvm_s340(Vsim_top__Syms*) {}
void Vsim_top::nvm_s349(Vsim_top__Syms*) {}
void Vsim_top::nvm_s350(Vsim_top__Syms*) {}
void Vsim_top::nvm_s360(Vsim_top__Syms*) {}
void Vsim_top::nvm_s361(Vsim_top__Syms*) {}
void Vsim_top::nvm_s378(Vsim_top__Syms*) {}
void Vsim_top::nvm_s383(Vsim_top__Syms*) {}
void Vsim_top::nvm_s403(Vsim_top__Syms*) {}
