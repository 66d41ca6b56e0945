// The called blocks of the peripherals: their register blocks, the register
// read-back and request-decode blocks and the peripherals' clocked logic.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/na/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/na/state.h"

void Vsim_top::_sequent__TOP__32(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__84(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__85(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__86(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__87(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__88(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__89(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__92(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__93(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__97(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__98(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__132(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__134(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__137(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__140(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__143(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__145(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__147(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__148(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__150(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__211(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__212(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__213(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__219(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__242(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__245(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__246(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__247(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__275(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__276(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__278(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__281(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__283(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__285(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__294(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__298(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__307(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__308(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__311(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__313(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__318(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__331(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__334(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__336(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__346(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__355(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__369(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__372(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__374(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__390(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__393(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__395(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__401(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__406(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__407(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__408(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__423(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__436(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__437(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__458(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__527(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__533(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__538(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__540(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__550(Vsim_top__Syms*) {}
