// Supply monitors: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Supply-monitor status IO 0x84 bit 7.
void Vsim_top::mon_status_update(Vsim_top__Syms* vlSymsp) {}

// Supply-monitor registers IO 0x81, 0x82, 0x91, 0x92 and the configuration preload.
void Vsim_top::mon_ctrl_update(Vsim_top__Syms* vlSymsp) {}

// Supply-monitor mode IO 0x80 bits 2-3.
void Vsim_top::mon_mode_commit(Vsim_top__Syms* vlSymsp) {}
