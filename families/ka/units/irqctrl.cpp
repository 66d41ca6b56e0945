// Interrupt controller: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Interrupt controller (IO 0x0113).
void Vsim_top::_sequent__TOP__89(Vsim_top__Syms* vlSymsp) {}

// Interrupt controller selection handshake.
void Vsim_top::int_select_update(Vsim_top__Syms* vlSymsp) {}

// Interrupt request vector, priority selection and vector offset.
void Vsim_top::irq_lines_update(Vsim_top__Syms* vlSymsp) {}
