// Request vectors, the programming-interface glue and the CPU-side
// commits, with the remaining inline flip-flops of the ports, requests and
// timers.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::oth_s120(Vsim_top__Syms*) {}
void Vsim_top::req_s128(Vsim_top__Syms*) {}
void Vsim_top::req_s137(Vsim_top__Syms*) {}
void Vsim_top::req_s141(Vsim_top__Syms*) {}
void Vsim_top::req_s145(Vsim_top__Syms*) {}
void Vsim_top::req_s151(Vsim_top__Syms*) {}
void Vsim_top::req_s159(Vsim_top__Syms*) {}
void Vsim_top::oth_s164(Vsim_top__Syms*) {}
void Vsim_top::req_s168(Vsim_top__Syms*) {}
void Vsim_top::req_s177(Vsim_top__Syms*) {}
void Vsim_top::oth_s182(Vsim_top__Syms*) {}
void Vsim_top::req_s190(Vsim_top__Syms*) {}
void Vsim_top::req_s199(Vsim_top__Syms*) {}
void Vsim_top::req_s208(Vsim_top__Syms*) {}
void Vsim_top::req_s212(Vsim_top__Syms*) {}
void Vsim_top::req_s216(Vsim_top__Syms*) {}
void Vsim_top::oth_s219(Vsim_top__Syms*) {}
void Vsim_top::oth_s226(Vsim_top__Syms*) {}
