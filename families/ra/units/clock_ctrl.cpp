// Clock controller: main-clock registers (IO 0x60-0x64), the glitch-free
// source switch, the oscillator-control registers and the oscillator
// start-up sequences.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ra/state.h"

void Vsim_top::clk_r006(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__25(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__28(Vsim_top__Syms*) {}
void Vsim_top::clk_r021(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__59(Vsim_top__Syms*) {}
void Vsim_top::clk_r023(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__67(Vsim_top__Syms*) {}
void Vsim_top::clk_r025(Vsim_top__Syms*) {}
void Vsim_top::clk_r034(Vsim_top__Syms*) {}
void Vsim_top::clk_r042(Vsim_top__Syms*) {}
void Vsim_top::clk_r044(Vsim_top__Syms*) {}
void Vsim_top::clk_r053(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__155(Vsim_top__Syms*) {}
void Vsim_top::clk_r055(Vsim_top__Syms*) {}
void Vsim_top::clk_r061(Vsim_top__Syms*) {}
void Vsim_top::clk_r069(Vsim_top__Syms*) {}
void Vsim_top::clk_r073(Vsim_top__Syms*) {}
void Vsim_top::clk_r080(Vsim_top__Syms*) {}
void Vsim_top::clk_r096(Vsim_top__Syms*) {}
void Vsim_top::clk_r114(Vsim_top__Syms*) {}
