// Sleep controller: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Sleep-control register IO 0x50.
void Vsim_top::slpctrl_register(Vsim_top__Syms* vlSymsp) {}

// Sleep-controller flag and state copy.
void Vsim_top::slpctrl_flags(Vsim_top__Syms* vlSymsp) {}

// Sleep-state copies of the sleep controller.
void Vsim_top::sleep_state_copies(Vsim_top__Syms* vlSymsp) {}
