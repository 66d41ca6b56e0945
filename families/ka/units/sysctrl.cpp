// System control glue: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/units/wdt_logic.h"

// System flag b from the start-up window.
void Vsim_top::sys_flag_b_update(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of system flag a.
void Vsim_top::sys_flag_a_sync_update(Vsim_top__Syms* vlSymsp) {}

// System-control registers.
void Vsim_top::_sequent__TOP__300(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ka::wdt::domain(m);
}

// Settle synchroniser and counter.
void Vsim_top::settle_counter_update(Vsim_top__Syms* vlSymsp) {}


// Glue terms of the processor side.
void Vsim_top::cpu_glue_terms(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.glue_any = (m.glue_in_a & 1u) || (m.glue_in_b & 1u);
  m.glue_none_c = !m.glue_any && (m.glue_in_c & 1u);
  m.glue_any_d = (m.glue_in_d & 1u) && m.glue_any;
}

// Glue terms of timer D.
void Vsim_top::tmrd_glue_terms(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool en = m.tmrd_en & 1u, a = m.tmrd_flag_a & 1u;
  m.tmrd_not_both = !(a && ((m.psc_cmd >> 7) & 1u));  // IO 0x0A84 bit 7
  m.tmrd_run = ((m.tmrd_flag_b & 1u) || m.tmrd_not_both || !en) && a;
  m.tmrd_sel_0 = en && (m.tmrd_sel & 1u);
  m.tmrd_sel_1 = en && ((m.tmrd_sel >> 1) & 1u);
}
