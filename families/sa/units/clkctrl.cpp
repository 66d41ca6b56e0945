// Main clock switch and prescaler, and the oscillator control registers
// (IO 0x0060-0x007A).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/sa/state.h"

void Vsim_top::clk_s012(Vsim_top__Syms*) {}
void Vsim_top::clk_s015(Vsim_top__Syms*) {}
void Vsim_top::clk_s068(Vsim_top__Syms*) {}
void Vsim_top::clk_s069(Vsim_top__Syms*) {}
void Vsim_top::clk_s081(Vsim_top__Syms*) {}
void Vsim_top::clk_s082(Vsim_top__Syms*) {}
void Vsim_top::clk_s102(Vsim_top__Syms*) {}
void Vsim_top::clk_s103(Vsim_top__Syms*) {}
void Vsim_top::clk_s122(Vsim_top__Syms*) {}
void Vsim_top::clk_s130(Vsim_top__Syms*) {}
void Vsim_top::clk_s146(Vsim_top__Syms*) {}
void Vsim_top::clk_s170(Vsim_top__Syms*) {}
void Vsim_top::clk_s182(Vsim_top__Syms*) {}
void Vsim_top::clk_s193(Vsim_top__Syms*) {}
void Vsim_top::clk_s202(Vsim_top__Syms*) {}
void Vsim_top::clk_s240(Vsim_top__Syms*) {}
