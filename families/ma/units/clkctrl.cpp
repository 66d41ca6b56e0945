// Clock controller and main-clock prescaler (IO 0x0060-0x007D): register writes,
// the source switch and its handshake, the prescaler, the oscillator start-up
// and request chains.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/ma/state.h"

void Vsim_top::clk_s009(Vsim_top__Syms*) {}
void Vsim_top::clk_s010(Vsim_top__Syms*) {}
void Vsim_top::clk_s011(Vsim_top__Syms*) {}
void Vsim_top::clk_s012(Vsim_top__Syms*) {}
void Vsim_top::clk_s013(Vsim_top__Syms*) {}
void Vsim_top::clk_s014(Vsim_top__Syms*) {}
void Vsim_top::clk_s015(Vsim_top__Syms*) {}
void Vsim_top::clk_s016(Vsim_top__Syms*) {}
void Vsim_top::clk_s017(Vsim_top__Syms*) {}
void Vsim_top::clk_s018(Vsim_top__Syms*) {}
void Vsim_top::clk_s020(Vsim_top__Syms*) {}
void Vsim_top::clk_s021(Vsim_top__Syms*) {}
void Vsim_top::clk_s022(Vsim_top__Syms*) {}
void Vsim_top::clk_s023(Vsim_top__Syms*) {}
void Vsim_top::clk_s025(Vsim_top__Syms*) {}
void Vsim_top::clk_s026(Vsim_top__Syms*) {}
void Vsim_top::clk_s031(Vsim_top__Syms*) {}
void Vsim_top::clk_s032(Vsim_top__Syms*) {}
void Vsim_top::clk_s033(Vsim_top__Syms*) {}
void Vsim_top::clk_s034(Vsim_top__Syms*) {}
void Vsim_top::clk_s083(Vsim_top__Syms*) {}
void Vsim_top::clk_s088(Vsim_top__Syms*) {}
void Vsim_top::clk_s089(Vsim_top__Syms*) {}
void Vsim_top::clk_s090(Vsim_top__Syms*) {}
void Vsim_top::clk_s091(Vsim_top__Syms*) {}
void Vsim_top::clk_s130(Vsim_top__Syms*) {}
void Vsim_top::clk_s168(Vsim_top__Syms*) {}
void Vsim_top::clk_s169(Vsim_top__Syms*) {}
void Vsim_top::clk_s170(Vsim_top__Syms*) {}
void Vsim_top::clk_s172(Vsim_top__Syms*) {}
void Vsim_top::clk_s173(Vsim_top__Syms*) {}
void Vsim_top::clk_s177(Vsim_top__Syms*) {}
void Vsim_top::clk_s179(Vsim_top__Syms*) {}
void Vsim_top::clk_s180(Vsim_top__Syms*) {}
void Vsim_top::clk_s181(Vsim_top__Syms*) {}
void Vsim_top::clk_s182(Vsim_top__Syms*) {}
void Vsim_top::clk_s238(Vsim_top__Syms*) {}
void Vsim_top::clk_s241(Vsim_top__Syms*) {}
void Vsim_top::clk_s249(Vsim_top__Syms*) {}
void Vsim_top::clk_s250(Vsim_top__Syms*) {}
void Vsim_top::clk_s251(Vsim_top__Syms*) {}
void Vsim_top::clk_s252(Vsim_top__Syms*) {}
void Vsim_top::clk_s253(Vsim_top__Syms*) {}
void Vsim_top::clk_s288(Vsim_top__Syms*) {}
void Vsim_top::clk_s289(Vsim_top__Syms*) {}
void Vsim_top::clk_s292(Vsim_top__Syms*) {}
void Vsim_top::clk_s293(Vsim_top__Syms*) {}
void Vsim_top::clk_s298(Vsim_top__Syms*) {}
void Vsim_top::clk_s311(Vsim_top__Syms*) {}
void Vsim_top::clk_s336(Vsim_top__Syms*) {}
