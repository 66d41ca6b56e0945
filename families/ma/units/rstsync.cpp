// Domain resets and synchroniser cells.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::rstsync_s027(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s028(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s029(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s030(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s035(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s036(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s037(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s038(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s039(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s040(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s041(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s042(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s043(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s072(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s092(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s119(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s121(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s131(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s132(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s133(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s134(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s135(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s136(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s137(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s138(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s139(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s140(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s141(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s142(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s143(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s144(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s145(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s146(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s147(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s148(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s149(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s150(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s151(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s152(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s153(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s154(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s183(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s184(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s185(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s200(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s201(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s202(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s208(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s209(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s210(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s211(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s212(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s213(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s214(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s215(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s216(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s217(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s218(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s219(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s220(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s221(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s244(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s254(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s270(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s273(Vsim_top__Syms*) {}
