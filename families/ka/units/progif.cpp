// Programming and debug interface: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"
#include "families/ka/units/slot_edges.h"

namespace {
inline unsigned line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> n) & 1u; }
// Two-stage synchronizer in bits 0 (stage 1) and 1 (stage 2): one shift.
inline uint8_t shift2(uint8_t stages, unsigned in) {
  return static_cast<uint8_t>(((stages << 1) & 2u) | (in & 1u));
}
inline unsigned stage2(uint8_t stages) { return (stages >> 1) & 1u; }
}  // namespace

// ---- clock switch --------------------------------------------------------

// Synchronizer stages of the interface clock switch: each source's grant is
// carried through two flops on that source's falling edges; reset line 12
// clears every stage. The CPU side commits the stages later in the pass.
void Vsim_top::ifclk_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool resetEdge = ka::edges::rose(m, ka::slot::kResetLine12);
  const unsigned l12 = line(m, 12);
  uint16_t next = m.ifclk_sync & 0x3FFu;
  for (unsigned k = 0; k < 5; ++k) {
    if (!resetEdge && !ka::edges::fell(m, ka::slot::kIfclkSource0 + k)) continue;
    const uint16_t both = static_cast<uint16_t>(3u << (2 * k));
    const unsigned s1 = l12 ? 0u : (m.ifclk_sync_in >> k) & 1u;
    const unsigned s2 = l12 ? 0u : (m.ifclk_sync >> (2 * k)) & 1u;
    next = static_cast<uint16_t>((next & ~both) | (s1 << (2 * k)) | (s2 << (2 * k + 1)));
  }
  m.ifclk_sync_next = next;
}

// Enable latch of each source, clocked by the running source itself.
void Vsim_top::ifclk_gate_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  for (unsigned k = 0; k < 5; ++k)
    if (ka::edges::rose(m, ka::slot::kIfclkSourceRun0 + k)) m.ifclk_gate[k] = (m.ifclk_sync_out >> k) & 1u;
}

// ---- clock enable and start-up chain -------------------------------------

// Start-up chain: after reset line 13 a 1 shifts through four flops, one per
// rising edge of the start-up clock.
void Vsim_top::prog_startup_chain(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (line(m, 13)) {
    m.startup_first = 0;
    m.startup_chain = 0;
    m.startup_done = 0;
  } else if (ka::edges::rose(m, ka::slot::kStartupClock)) {
    m.startup_done = (m.startup_chain >> 1) & 1u;
    m.startup_chain = static_cast<uint8_t>(((m.startup_chain << 1) & 2u) | (m.startup_first & 1u));
    m.startup_first = 1;
  }
  m.startup_window = (m.startup_first & 1u) && !((m.startup_chain >> 1) & 1u);
}

// Programming-interface clock enable and its synchronisers: a synchronized
// request or the end of the start-up chain starts the interface clock, the
// interface's stop wins.
void Vsim_top::prog_clock_enable_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool clk = ka::edges::rose(m, ka::slot::kIfEnableClock);
  const bool regbSeen = stage2(m.nvm_regb_sync);  // before this edge
  // The enable has no reset: it follows the run flag as it was before the edge.
  if (clk) m.prog_clock_enable = m.prog_clock_run & 1u;
  if (line(m, 6)) {
    m.prog_req_sync = 0;
    m.prog_rel_sync = 0;
    m.nvm_regb_sync = 0;
    m.prog_clock_run = 0;
  } else if (clk) {
    const bool start = stage2(m.prog_req_sync) || stage2(m.prog_rel_sync) || (m.startup_done & 1u);
    if (m.prog_clock_stop & 1u)
      m.prog_clock_run = 0;
    else if (start)
      m.prog_clock_run = 1;
    m.prog_req_sync = shift2(m.prog_req_sync, m.prog_req_in);
    m.prog_rel_sync = shift2(m.prog_rel_sync, m.prog_rel_in);
    m.nvm_regb_sync = shift2(m.nvm_regb_sync, m.nvm_reg_b_out);
  }
  // Set-only flag that only reset line 12 clears.
  if (line(m, 12))
    m.prog_seen = 0;
  else if (clk && (((m.startup_done & 1u) && (m.startup_first & 1u)) || regbSeen))
    m.prog_seen = 1;
}

// ---- flops of the interface clock domain ----------------------------------

// Rising-edge flops of the interface clock, sampled before the interface's
// own blocks: the line-8 synchronizer, the flag copy and the run request.
void Vsim_top::dbg_clock_flops(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool clk = ka::edges::rose(m, ka::slot::kClkDbg);
  if (line(m, 8))
    m.dbg_rst8_sync = 3;
  else if (clk)
    m.dbg_rst8_sync = shift2(m.dbg_rst8_sync, 0);
  if (line(m, 6)) {
    m.dbg_flag_r_q = 0;
    m.dbg_run_req = 0;
    return;
  }
  if (!clk) return;
  m.dbg_flag_r_q = m.dbg_flag_r & 1u;
  if ((m.mode_enable_a & 1u) && !(m.mode_enable_b & 1u)) {
    if ((m.dbg_run_qual & 1u) && (m.dbg_in_a & 1u))
      m.dbg_run_req = !((m.dbg_status_byte >> 7) & 1u);
    else if (m.dbg_in_b & 1u)
      m.dbg_run_req = 1;
  } else {
    m.dbg_run_req = 0;
  }
}

// The argument of interface command 6, sharing clock and reset with the NVM
// mode latch.
void Vsim_top::dbg_cmd6_arg_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (!(m.rst_mode_n & 1u)) {
    m.dbg_cmd6_arg = 0;
    return;
  }
  const uint32_t cmd = m.dbg_command;
  if (ka::edges::rose(m, ka::slot::kClkDbg) && ((cmd >> 19) & 15u) == 6 && ((cmd >> 9) & 1u) &&
      !(m.nvm_mode_latch & 1u))
    m.dbg_cmd6_arg = (cmd >> 11) & 3u;
}

// Terms formed after the interface's rising- and falling-edge blocks: the
// falling-edge detector of the flag, the double-edge outputs, the run
// qualifier and the event flop.
void Vsim_top::dbg_edge_outputs(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool rise = ka::edges::rose(m, ka::slot::kClkDbg);
  const bool resetEdge = ka::edges::fell(m, ka::slot::kRstDbgN);
  m.dbg_flag_r_fall = (m.dbg_flag_r_q & 1u) && !(m.dbg_flag_r & 1u) && !line(m, 6);
  const bool late = m.dbg_edge_sel & 1u;
  m.dbg_out_a = (late ? m.dbg_fall_out_a : m.dbg_rise_out_a) & 1u;
  m.dbg_out_b = (late ? m.dbg_fall_out_b : m.dbg_rise_out_b) & 1u;
  if (rise || resetEdge) {
    m.dbg_run_qual = (m.dbg_in_c & 1u) && !(m.dbg_in_d & 1u);
    m.dbg_event = m.dbg_event_next & 1u;
  }
}

// Main-clock synchroniser of the interface run request.
void Vsim_top::dbg_run_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.dbg_run_sync = line(m, 10) ? 0 : shift2(m.dbg_run_sync, m.dbg_run_req);
}

// System side of the interface: the event synchronizer and the values that
// the system-side blocks decided.
void Vsim_top::dbg_sysside_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool clk = ka::edges::rose(m, ka::slot::kClkDbgSys);
  const bool l10Edge = ka::edges::rose(m, ka::slot::kResetLine10);
  if (line(m, 10))
    m.dbg_event_sync = 0;
  else if (clk)
    m.dbg_event_sync = shift2(m.dbg_event_sync, m.dbg_event);
  if (clk || l10Edge) {
    m.cpu_event_clear = m.cpu_event_clear_next & 1u;
    m.cpu_event_src3 = m.cpu_event_src3_next & 1u;
  }
  if (clk || ka::edges::fell(m, ka::slot::kRstDbgsysN)) {
    m.dbgsys_tgl_a = m.dbgsys_tgl_a_next & 1u;
    m.dbgsys_tgl_b = m.dbgsys_tgl_b_next & 1u;
    m.dbgsys_idle = m.dbgsys_tgl_b == (m.dbgsys_ack_b & 1u);
  }
}

// ---- access state and handshake -------------------------------------------

// The debug register block's flag, committed on the main clock.
void Vsim_top::dbg_cpu_flag_commit(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.dbg_cpu_flag = m.dbg_cpu_flag_next & 1u;
}

// Interface side of the handshake: the state register, the flag
// synchronizer and the acknowledge of command 13.
void Vsim_top::dbg_access_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool clk = ka::edges::rose(m, ka::slot::kClkDbg);
  if (clk) m.dbg_state = m.dbg_state_next & 0x3Fu;
  if (line(m, 6)) {
    m.dbg_ack = 0;
    m.dbg_cpu_flag_sync = 0;
    return;
  }
  if (!clk) return;
  const uint32_t cmd = m.dbg_command;
  const bool synced = stage2(m.dbg_cpu_flag_sync);
  if (synced && ((cmd >> 19) & 15u) == 13 && ((cmd >> 10) & 1u))
    m.dbg_ack = 1;
  else if (!synced)
    m.dbg_ack = 0;
  m.dbg_cpu_flag_sync = shift2(m.dbg_cpu_flag_sync, m.dbg_cpu_flag);
}

// System side of the handshake: the access enable and the acknowledge,
// two flops each.
void Vsim_top::dbg_sysside_access(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (line(m, 10)) {
    m.prog_access = 0;
    m.prog_access_sync = 0;
    m.dbg_ack_sync = 0;
  } else if (ka::edges::rose(m, ka::slot::kClkDbgSys)) {
    m.prog_access = m.prog_access_sync & 1u;
    m.prog_access_sync = (m.dbg_state >> 2) & 1u;
    m.dbg_ack_sync = shift2(m.dbg_ack_sync, m.dbg_ack);
  }
  m.cfg_lock_dbg = stage2(m.dbg_ack_sync);  // IO 0x0F19 bit 0 (ORed with the written bit)
}

// The CPU's extended access: fixed from the boot-ROM start flag during each
// reset, held while the chip runs.
void Vsim_top::cpu_extended_access_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (line(m, 7)) m.cpu_extended_access = m.boot_rom_start & 1u;
}

// Terms the rest of the chip reads of the access state.
void Vsim_top::dbg_access_outputs(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool cpuExt = m.cpu_extended_access & 1u;
  const bool synced = stage2(m.dbg_cpu_flag_sync);
  m.dbg_data_view = static_cast<uint8_t>(~(m.cfg_once & (synced ? 0xFFu : 0u)));
  m.bus_master_select = !cpuExt && ((m.dbg_bus_req_a & 1u) || (m.dbg_bus_req_b & 1u));
  m.dbg_boot_override = cpuExt && !(m.boot_rom_start & 1u);
  m.reset_start_address =
      (m.boot_rom_start & 1u) ? static_cast<uint16_t>((m.size_mask_flash_bytes >> 1) & 0x0C00u) : 0;
  const bool p = m.dbg_flag_p & 1u, q = m.dbg_flag_q & 1u;
  m.mode_enable_a = (m.dbg_enable_a & 1u) || ((m.nvm_mode_a & 1u) && (p || q));
  m.mode_enable_b = (m.dbg_enable_b & 1u) && ((m.nvm_mode_b & 1u) || (!p && !q));
}

// ---- called blocks ---------------------------------------------------------

// Programming-interface registers with reset.
void Vsim_top::_sequent__TOP__390(Vsim_top__Syms* vlSymsp) {}

// Programming and debug interface.
void Vsim_top::_sequent__TOP__391(Vsim_top__Syms* vlSymsp) {}

// Programming-interface falling-edge registers.
void Vsim_top::_sequent__TOP__393(Vsim_top__Syms* vlSymsp) {}

// Programming-interface registers of the falling clocks.
void Vsim_top::_sequent__TOP__407(Vsim_top__Syms* vlSymsp) {}

// Programming-interface registers.
void Vsim_top::_sequent__TOP__417(Vsim_top__Syms* vlSymsp) {}

// Programming-interface registers of several clocks.
void Vsim_top::_multiclk__TOP__434(Vsim_top__Syms* vlSymsp) {}
