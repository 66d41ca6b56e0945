// Ports: pin input synchronisers, pin output and peripheral pin routing, SPI select.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::pin_s161(Vsim_top__Syms*) {}
void Vsim_top::pin_s164(Vsim_top__Syms*) {}
void Vsim_top::pin_s258(Vsim_top__Syms*) {}
void Vsim_top::pin_s261(Vsim_top__Syms*) {}
void Vsim_top::pin_s279(Vsim_top__Syms*) {}
void Vsim_top::pin_s392(Vsim_top__Syms*) {}
void Vsim_top::pin_s393(Vsim_top__Syms*) {}
void Vsim_top::pin_s394(Vsim_top__Syms*) {}
void Vsim_top::pin_s395(Vsim_top__Syms*) {}
void Vsim_top::pin_s396(Vsim_top__Syms*) {}
void Vsim_top::pin_s397(Vsim_top__Syms*) {}
void Vsim_top::pin_s398(Vsim_top__Syms*) {}
void Vsim_top::pin_s399(Vsim_top__Syms*) {}
void Vsim_top::pin_s400(Vsim_top__Syms*) {}
void Vsim_top::pin_s401(Vsim_top__Syms*) {}
void Vsim_top::pin_s414(Vsim_top__Syms*) {}
void Vsim_top::pin_s415(Vsim_top__Syms*) {}
void Vsim_top::pin_s416(Vsim_top__Syms*) {}
void Vsim_top::pin_s417(Vsim_top__Syms*) {}
void Vsim_top::pin_s418(Vsim_top__Syms*) {}
void Vsim_top::pin_s419(Vsim_top__Syms*) {}
void Vsim_top::pin_s425(Vsim_top__Syms*) {}
void Vsim_top::pin_s426(Vsim_top__Syms*) {}
void Vsim_top::pin_s427(Vsim_top__Syms*) {}
void Vsim_top::pin_s428(Vsim_top__Syms*) {}
void Vsim_top::pin_s429(Vsim_top__Syms*) {}
void Vsim_top::pin_s430(Vsim_top__Syms*) {}
void Vsim_top::pin_s431(Vsim_top__Syms*) {}
void Vsim_top::pin_s432(Vsim_top__Syms*) {}
void Vsim_top::pin_s433(Vsim_top__Syms*) {}
void Vsim_top::pin_s434(Vsim_top__Syms*) {}
void Vsim_top::pin_s435(Vsim_top__Syms*) {}
void Vsim_top::pin_s436(Vsim_top__Syms*) {}
void Vsim_top::pin_s437(Vsim_top__Syms*) {}
void Vsim_top::pin_s438(Vsim_top__Syms*) {}
void Vsim_top::pin_s439(Vsim_top__Syms*) {}
void Vsim_top::pin_s440(Vsim_top__Syms*) {}
void Vsim_top::pin_s441(Vsim_top__Syms*) {}
void Vsim_top::pin_s442(Vsim_top__Syms*) {}
void Vsim_top::pin_s443(Vsim_top__Syms*) {}
void Vsim_top::pin_s444(Vsim_top__Syms*) {}
void Vsim_top::pin_s445(Vsim_top__Syms*) {}
void Vsim_top::pin_s454(Vsim_top__Syms*) {}
void Vsim_top::pin_s460(Vsim_top__Syms*) {}
void Vsim_top::pin_s461(Vsim_top__Syms*) {}
void Vsim_top::pin_s462(Vsim_top__Syms*) {}
void Vsim_top::pin_s463(Vsim_top__Syms*) {}
void Vsim_top::pin_s464(Vsim_top__Syms*) {}
void Vsim_top::pin_s465(Vsim_top__Syms*) {}
void Vsim_top::pin_s466(Vsim_top__Syms*) {}
void Vsim_top::pin_s467(Vsim_top__Syms*) {}
void Vsim_top::pin_s468(Vsim_top__Syms*) {}
void Vsim_top::pin_s469(Vsim_top__Syms*) {}
void Vsim_top::pin_s470(Vsim_top__Syms*) {}
void Vsim_top::pin_s471(Vsim_top__Syms*) {}
void Vsim_top::pin_s472(Vsim_top__Syms*) {}
void Vsim_top::pin_s473(Vsim_top__Syms*) {}
void Vsim_top::pin_s474(Vsim_top__Syms*) {}
void Vsim_top::pin_s475(Vsim_top__Syms*) {}
void Vsim_top::pin_s476(Vsim_top__Syms*) {}
void Vsim_top::pin_s481(Vsim_top__Syms*) {}
void Vsim_top::pin_s482(Vsim_top__Syms*) {}
void Vsim_top::pin_s485(Vsim_top__Syms*) {}
void Vsim_top::pin_s486(Vsim_top__Syms*) {}
void Vsim_top::pin_s490(Vsim_top__Syms*) {}
