// Processor core: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Configuration-change protection and processor special registers.
void Vsim_top::_sequent__TOP__303(Vsim_top__Syms* vlSymsp) {}

// Processor-side combinational outputs and clock nets.
void Vsim_top::_combo__TOP__353(Vsim_top__Syms* vlSymsp) {}

// Instruction fetch and decode.
void Vsim_top::_sequent__TOP__358(Vsim_top__Syms* vlSymsp) {}

// Boot ROM window refill and program-memory addressing.
void Vsim_top::_sequent__TOP__359(Vsim_top__Syms* vlSymsp) {}

// CPU event register, state decodes, status bits and branch offset.
void Vsim_top::cpu_control_registers(Vsim_top__Syms* vlSymsp) {}
