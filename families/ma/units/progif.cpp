// Programming interface and on-chip debug: status crossings, debug halt and
// peripheral freeze.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::prog_s266(Vsim_top__Syms*) {}
void Vsim_top::prog_s280(Vsim_top__Syms*) {}
void Vsim_top::prog_s301(Vsim_top__Syms*) {}
void Vsim_top::prog_s302(Vsim_top__Syms*) {}
void Vsim_top::prog_s323(Vsim_top__Syms*) {}
void Vsim_top::prog_s324(Vsim_top__Syms*) {}
void Vsim_top::prog_s352(Vsim_top__Syms*) {}
void Vsim_top::prog_s363(Vsim_top__Syms*) {}
void Vsim_top::prog_s364(Vsim_top__Syms*) {}
void Vsim_top::prog_s365(Vsim_top__Syms*) {}
void Vsim_top::prog_s368(Vsim_top__Syms*) {}
void Vsim_top::prog_s369(Vsim_top__Syms*) {}
void Vsim_top::prog_s370(Vsim_top__Syms*) {}
void Vsim_top::prog_s372(Vsim_top__Syms*) {}
void Vsim_top::prog_s376(Vsim_top__Syms*) {}
void Vsim_top::prog_s388(Vsim_top__Syms*) {}
void Vsim_top::prog_s402(Vsim_top__Syms*) {}
void Vsim_top::prog_s420(Vsim_top__Syms*) {}
void Vsim_top::prog_s421(Vsim_top__Syms*) {}
