// SRAM bank ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// SRAM bank 0 port.
void Vsim_top::sram_port0(Vsim_top__Syms* vlSymsp) {}

// SRAM bank 1 port.
void Vsim_top::sram_port1(Vsim_top__Syms* vlSymsp) {}
