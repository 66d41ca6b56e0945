// Ports and virtual ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Pin-control words of port 2.
void Vsim_top::port2_pin_ctrl_update(Vsim_top__Syms* vlSymsp) {}

