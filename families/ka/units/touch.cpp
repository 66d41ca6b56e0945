// Touch acquisition: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/sleep_logic.h"

// Touch acquisition of the converter at IO 0x0600 (registers 0x18-0x2D, the
// mode decode, the set-up latches, the front end's phase machine, drive level
// and line words, and the pin-drive word): its statements are part of the
// converter's edge and nets in adc.cpp, the front end's rules are
// families/common/units/touch.h.
// The core- and converter-clock blocks of that converter: their statements
// run within its register-clock edge (_sequent__TOP__59), so that each reads
// the values from before the edge.
void Vsim_top::_sequent__TOP__61(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__97(Vsim_top__Syms*) {}

// Touch and sleep-controller state machine outputs.
void Vsim_top::_combo__TOP__237(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ka::sleep::nextState(m);
  ka::clkdist::dividerResets(m);
  ka::clkctrl::oscReadBack(m);
  ka::supply::readBack(m);
  ka::capture::readBack(m);
  ka::psc::readBack(m);
  ka::adc::readBack(m);
}
