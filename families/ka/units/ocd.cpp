// On-chip debug: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"

// On-chip debug registers with reset.
void Vsim_top::_sequent__TOP__309(Vsim_top__Syms* vlSymsp) {}

// On-chip debug registers.
void Vsim_top::_sequent__TOP__310(Vsim_top__Syms* vlSymsp) {}

// Selection terms of the debug logic with their phase-qualified codes.
void Vsim_top::dbg_select_terms(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool g = (m.cfg_io_b0 & 1u) && ((m.dbg_state_vec >> 3) & 1u);
  const bool open = !(m.dbg_block_n & 1u);
  const unsigned code = m.dbg_sel_code & 3u;
  const bool phase4 = (m.cpu_phase & 7u) == 4;
  m.dbg_sel_a = (code == 1 && g) || (open && (m.dbg_req_a & 1u));
  m.dbg_sel_b = (code == 2 && g) || (open && (m.dbg_req_b & 1u));
  m.dbg_code_a = static_cast<uint8_t>((m.dbg_sel_a && !phase4) | (m.dbg_sel_a << 1));
  m.dbg_code_b = static_cast<uint8_t>((m.dbg_sel_b && phase4) | (m.dbg_sel_b << 1));
}
