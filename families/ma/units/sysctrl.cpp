// Sleep control, supply monitor and reset-controller registers (IO 0x0040-0x0092).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::sys_s081(Vsim_top__Syms*) {}
void Vsim_top::sys_s082(Vsim_top__Syms*) {}
void Vsim_top::sys_s085(Vsim_top__Syms*) {}
void Vsim_top::sys_s086(Vsim_top__Syms*) {}
void Vsim_top::sys_s087(Vsim_top__Syms*) {}
void Vsim_top::sys_s093(Vsim_top__Syms*) {}
void Vsim_top::sys_s094(Vsim_top__Syms*) {}
void Vsim_top::sys_s098(Vsim_top__Syms*) {}
void Vsim_top::sys_s099(Vsim_top__Syms*) {}
void Vsim_top::sys_s120(Vsim_top__Syms*) {}
void Vsim_top::sys_s122(Vsim_top__Syms*) {}
void Vsim_top::sys_s123(Vsim_top__Syms*) {}
void Vsim_top::sys_s124(Vsim_top__Syms*) {}
void Vsim_top::sys_s125(Vsim_top__Syms*) {}
void Vsim_top::sys_s126(Vsim_top__Syms*) {}
void Vsim_top::sys_s163(Vsim_top__Syms*) {}
void Vsim_top::sys_s178(Vsim_top__Syms*) {}
void Vsim_top::sys_s186(Vsim_top__Syms*) {}
void Vsim_top::sys_s203(Vsim_top__Syms*) {}
void Vsim_top::sys_s204(Vsim_top__Syms*) {}
void Vsim_top::sys_s205(Vsim_top__Syms*) {}
void Vsim_top::sys_s206(Vsim_top__Syms*) {}
void Vsim_top::sys_s207(Vsim_top__Syms*) {}
void Vsim_top::sys_s227(Vsim_top__Syms*) {}
void Vsim_top::sys_s230(Vsim_top__Syms*) {}
void Vsim_top::sys_s239(Vsim_top__Syms*) {}
void Vsim_top::sys_s240(Vsim_top__Syms*) {}
void Vsim_top::sys_s255(Vsim_top__Syms*) {}
void Vsim_top::sys_s278(Vsim_top__Syms*) {}
void Vsim_top::sys_s281(Vsim_top__Syms*) {}
void Vsim_top::sys_s290(Vsim_top__Syms*) {}
void Vsim_top::sys_s305(Vsim_top__Syms*) {}
void Vsim_top::sys_s309(Vsim_top__Syms*) {}
void Vsim_top::sys_s310(Vsim_top__Syms*) {}
void Vsim_top::sys_s312(Vsim_top__Syms*) {}
void Vsim_top::sys_s313(Vsim_top__Syms*) {}
void Vsim_top::sys_s316(Vsim_top__Syms*) {}
void Vsim_top::sys_s325(Vsim_top__Syms*) {}
void Vsim_top::sys_s326(Vsim_top__Syms*) {}
void Vsim_top::sys_s330(Vsim_top__Syms*) {}
void Vsim_top::sys_s331(Vsim_top__Syms*) {}
void Vsim_top::sys_s332(Vsim_top__Syms*) {}
void Vsim_top::sys_s337(Vsim_top__Syms*) {}
void Vsim_top::sys_s371(Vsim_top__Syms*) {}
void Vsim_top::sys_s379(Vsim_top__Syms*) {}
void Vsim_top::sys_s384(Vsim_top__Syms*) {}
void Vsim_top::sys_s385(Vsim_top__Syms*) {}
void Vsim_top::sys_s389(Vsim_top__Syms*) {}
void Vsim_top::sys_s410(Vsim_top__Syms*) {}
void Vsim_top::sys_s424(Vsim_top__Syms*) {}
void Vsim_top::sys_s458(Vsim_top__Syms*) {}
void Vsim_top::sys_s459(Vsim_top__Syms*) {}
void Vsim_top::sys_s480(Vsim_top__Syms*) {}
