// System configuration: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// System configuration (IO 0x0F18), fuse-derived enables.
void Vsim_top::_sequent__TOP__466(Vsim_top__Syms* vlSymsp) {}
