// Derived clocks, resets and NVM-window requests (the two unguarded steps
// in the middle of the pass).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). The
// configurable logic's clock gate, timer D's input resets and the NVM
// controller's window requests join with those units.
#include "families/ma/units/clock_tree.h"
#include "families/ma/units/nvmctrl_logic.h"

// Timer D's counter clock; the NVM controller's port decode with its
// sequencer reset and the page buffer's overrides.
void Vsim_top::clknet_s348(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::clocktree::pscCounterClock(m);
  ma::nvm::laneDecode(m);
}
void Vsim_top::clknet_s359(Vsim_top__Syms*) {}
