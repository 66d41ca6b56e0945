// Touch acquisition: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/sleep_logic.h"

// Touch acquisition.
void Vsim_top::_sequent__TOP__61(Vsim_top__Syms* vlSymsp) {}

// Touch acquisition state machine.
void Vsim_top::_sequent__TOP__97(Vsim_top__Syms* vlSymsp) {}

// Touch and sleep-controller state machine outputs.
void Vsim_top::_combo__TOP__237(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ka::sleep::nextState(m);
  ka::clkdist::dividerResets(m);
  ka::clkctrl::oscReadBack(m);
  ka::supply::readBack(m);
  ka::capture::readBack(m);
  ka::psc::readBack(m);
}
