// Instruction fetch: the flash's read port and the boot ROM's read index,
// on the CPU clock (the program counter, the instruction registers and the
// next PC are the core's, units/cpu_core.cpp).
#include "families/ra/units/cpu_logic.h"

void Vsim_top::_sequent__TOP__319(Vsim_top__Syms* vlSymsp) { ra::cpu::fetchPort(*vlSymsp->top_model); }
