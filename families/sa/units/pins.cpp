// Pin input synchronisers: 17 three-stage synchronisers, 5 two-stage
// synchronisers with a second chain beside them, and 11 flags set by a clock
// and cleared by a reset, through which the port inputs cross into the clock
// domains that use them.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::pin_s284(Vsim_top__Syms*) {}
void Vsim_top::pin_s285(Vsim_top__Syms*) {}
void Vsim_top::pin_s286(Vsim_top__Syms*) {}
void Vsim_top::pin_s287(Vsim_top__Syms*) {}
void Vsim_top::pin_s288(Vsim_top__Syms*) {}
void Vsim_top::pin_s289(Vsim_top__Syms*) {}
void Vsim_top::pin_s290(Vsim_top__Syms*) {}
void Vsim_top::pin_s291(Vsim_top__Syms*) {}
void Vsim_top::pin_s292(Vsim_top__Syms*) {}
void Vsim_top::pin_s293(Vsim_top__Syms*) {}
void Vsim_top::pin_s294(Vsim_top__Syms*) {}
void Vsim_top::pin_s295(Vsim_top__Syms*) {}
void Vsim_top::pin_s296(Vsim_top__Syms*) {}
void Vsim_top::pin_s297(Vsim_top__Syms*) {}
void Vsim_top::pin_s298(Vsim_top__Syms*) {}
void Vsim_top::pin_s299(Vsim_top__Syms*) {}
void Vsim_top::pin_s300(Vsim_top__Syms*) {}
void Vsim_top::pin_s301(Vsim_top__Syms*) {}
void Vsim_top::pin_s302(Vsim_top__Syms*) {}
void Vsim_top::pin_s303(Vsim_top__Syms*) {}
void Vsim_top::pin_s304(Vsim_top__Syms*) {}
void Vsim_top::pin_s305(Vsim_top__Syms*) {}
void Vsim_top::pin_s306(Vsim_top__Syms*) {}
void Vsim_top::pin_s307(Vsim_top__Syms*) {}
void Vsim_top::pin_s308(Vsim_top__Syms*) {}
void Vsim_top::pin_s309(Vsim_top__Syms*) {}
void Vsim_top::pin_s310(Vsim_top__Syms*) {}
void Vsim_top::pin_s311(Vsim_top__Syms*) {}
void Vsim_top::pin_s321(Vsim_top__Syms*) {}
void Vsim_top::pin_s322(Vsim_top__Syms*) {}
void Vsim_top::pin_s323(Vsim_top__Syms*) {}
void Vsim_top::pin_s324(Vsim_top__Syms*) {}
void Vsim_top::pin_s325(Vsim_top__Syms*) {}
void Vsim_top::pin_s326(Vsim_top__Syms*) {}
void Vsim_top::pin_s327(Vsim_top__Syms*) {}
void Vsim_top::pin_s328(Vsim_top__Syms*) {}
void Vsim_top::pin_s329(Vsim_top__Syms*) {}
void Vsim_top::pin_s330(Vsim_top__Syms*) {}
void Vsim_top::pin_s331(Vsim_top__Syms*) {}
void Vsim_top::pin_s332(Vsim_top__Syms*) {}
void Vsim_top::pin_s333(Vsim_top__Syms*) {}
void Vsim_top::pin_s334(Vsim_top__Syms*) {}
void Vsim_top::pin_s335(Vsim_top__Syms*) {}
void Vsim_top::pin_s336(Vsim_top__Syms*) {}
void Vsim_top::pin_s337(Vsim_top__Syms*) {}
void Vsim_top::pin_s338(Vsim_top__Syms*) {}
void Vsim_top::pin_s339(Vsim_top__Syms*) {}
void Vsim_top::pin_s340(Vsim_top__Syms*) {}
void Vsim_top::pin_s341(Vsim_top__Syms*) {}
void Vsim_top::pin_s342(Vsim_top__Syms*) {}
void Vsim_top::pin_s343(Vsim_top__Syms*) {}
void Vsim_top::pin_s344(Vsim_top__Syms*) {}
void Vsim_top::pin_s345(Vsim_top__Syms*) {}
void Vsim_top::pin_s346(Vsim_top__Syms*) {}
void Vsim_top::pin_s347(Vsim_top__Syms*) {}
void Vsim_top::pin_s348(Vsim_top__Syms*) {}
void Vsim_top::pin_s349(Vsim_top__Syms*) {}
void Vsim_top::pin_s350(Vsim_top__Syms*) {}
void Vsim_top::pin_s351(Vsim_top__Syms*) {}
void Vsim_top::pin_s352(Vsim_top__Syms*) {}
void Vsim_top::pin_s353(Vsim_top__Syms*) {}
void Vsim_top::pin_s354(Vsim_top__Syms*) {}
void Vsim_top::pin_s358(Vsim_top__Syms*) {}
void Vsim_top::pin_s359(Vsim_top__Syms*) {}
void Vsim_top::pin_s360(Vsim_top__Syms*) {}
void Vsim_top::pin_s361(Vsim_top__Syms*) {}
void Vsim_top::pin_s362(Vsim_top__Syms*) {}
void Vsim_top::pin_s363(Vsim_top__Syms*) {}
void Vsim_top::pin_s364(Vsim_top__Syms*) {}
void Vsim_top::pin_s365(Vsim_top__Syms*) {}
void Vsim_top::pin_s366(Vsim_top__Syms*) {}
void Vsim_top::pin_s367(Vsim_top__Syms*) {}
