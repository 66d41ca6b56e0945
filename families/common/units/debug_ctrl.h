// On-chip debug of the chips of the KA design: the core control (a state
// machine in the CPU clock domain: state 0 runs, states 1-3 lead into the
// halted state 4, state 7 leaves it or steps), its status and causes, and
// the debug interface's system side on the gated main clock, which answers
// a halt with a run request while no debugger is attached, so a break
// instruction in an ordinary run halts the core for a few cycles only.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kSlotSystemClock                 trigger slot of the interface's system clock
//   static bool rose(const Model&, unsigned slot)       a slot's rising edge in this pass
//
// and the family's state carries the ocd_*, gdx_*, dbg_* and dbgsys_* fields
// named below.
#pragma once

#include <cstdint>

#include "families/common/units/reset_roles.h"

namespace qix {
namespace ocd {

// Inputs of the core control's next state from the core.
struct CoreInputs {
  bool breakRequest;  // bit 2 of instr_strobes
  bool cpuWait;
  bool canStop;       // ocd_can_stop
  bool breakCond;     // ocd_break_cond
  bool quiet;         // ocd_quiet, registered by the core
  bool sleeping;      // bit 0 of the sleep controller's sleep_depth
};

// Inputs of the status register's clock edge.
struct ClockInputs {
  bool breakRequest;  // bit 2 of instr_strobes
  bool cpuWait;
  bool canStop;       // ocd_can_stop
  bool bp0Match, bp1Match;  // the breakpoint matches of the bus monitor
  bool eventBreak1;         // the cause flag behind status bit 7
  bool controlWordAny;      // OR of bits 1-3 of the core's control word
  bool holdPending;         // the hold-pending net behind ocd_cause_c
  bool coreStopped;
};

template <class B>
struct Debug {
  using M = typename B::Model;

  using Roles = resets::RolesFor<B>;
  static bool line(const M& m, unsigned n) { return resets::line<B>(m, n); }
  static unsigned stage2(uint8_t stages) { return (stages >> 1) & 1u; }
  static uint8_t shift2(uint8_t stages, unsigned in) { return static_cast<uint8_t>(((stages << 1) & 2u) | (in & 1u)); }
  static unsigned state(const M& m) { return m.ocd_status & 7u; }
  static bool ctrl(const M& m, unsigned bit) { return (m.ocd_ctrl >> bit) & 1u; }

  // The next state and outputs of the core control (CPU sequencing).
  static void nextState(M& m, const CoreInputs& in) {
    unsigned next = 0;
    bool stop = false, active = false, event = false, wake = false;
    const bool request = m.ocd_request & 1u, runReq = m.ocd_run_req & 1u;
    switch (state(m)) {
      case 0: {
        const bool cause = (in.breakCond || request) && in.canStop;
        if (in.breakRequest) {
          next = 2, stop = active = true;
        } else {
          if (cause && !in.cpuWait) next = 1;
          event = cause;
        }
        wake = in.sleeping && request;
        break;
      }
      case 1: next = runReq ? 1 : 2, stop = active = true; break;
      case 2: next = in.quiet ? 3 : 2, stop = active = true; break;
      case 3: next = 4, stop = active = true; break;
      case 4: next = runReq ? 7 : 4, stop = active = true; break;
      case 5:
      case 6: next = 4, stop = active = true; break;
      default:  // 7: leave the halt, or step with control bits 0 and 2 set
        if (ctrl(m, 0) && ctrl(m, 2)) {
          next = (in.canStop && !in.cpuWait) ? 2 : 7;
          active = true;
          event = in.canStop;
        } else {
          next = in.cpuWait ? 7 : 0;
          stop = active = true;
        }
        break;
    }
    m.ocd_next_state = static_cast<uint8_t>(next);
    m.ocd_stop = stop;
    m.ocd_active = active;
    m.ocd_break_event = event;
    m.ocd_wake = wake;
  }

  // At each rising CPU clock: the status register, the idle state, the
  // causes and the debugger's halt; then the request terms.
  static void statusClock(M& m, const ClockInputs& in) {
    const bool rst7 = line(m, Roles::kCore);
    // The halt the peripherals freeze on, from the nets before this edge.
    m.debug_halt = !rst7 && (m.ocd_enable & 1u) && (m.ocd_stop & 1u);
    if (line(m, Roles::kPeriph)) {
      m.ocd_status = 0;
    } else {
      const unsigned s = state(m);
      uint16_t flags = m.ocd_status & 0x7F8u;
      if ((m.ocd_run_req & 1u) && s == 4) {
        flags = 0;
      } else if (m.ocd_enable & 1u) {
        const bool stopOk = (m.ocd_idle_state & 1u) && in.canStop && !in.cpuWait;
        uint16_t set = 0;
        if (m.ocd_stop_req & 1u) set |= 1u << 3;
        if (((m.ocd_bp_addr0 & 1u) && in.bp0Match && stopOk) || (s == 7 && ctrl(m, 2))) set |= 1u << 5;
        if ((m.ocd_bp_addr1 & 1u) && in.bp1Match && stopOk) set |= 1u << 6;
        if (in.eventBreak1 && ctrl(m, 3)) set |= 1u << 7;
        if (s == 0 && in.breakRequest && ctrl(m, 4)) set |= 1u << 8;
        if ((m.ocd_cause_b & 1u) && ctrl(m, 5)) set |= 1u << 9;
        if ((m.ocd_cause_c & 1u) && ctrl(m, 6)) set |= 1u << 10;
        flags |= set;
      }
      // The interface's start-up mark, taken while the CPU domain is in reset
      // outside the boot phase; like every flag it is only set while the core
      // control is enabled, so an ordinary run never halts on it.
      if (rst7 && !(m.boot_rom_start & 1u)) {
        if (!stage2(m.gdx_cs4_c_sync))
          flags &= ~(1u << 4);
        else if (m.ocd_enable & 1u)
          flags |= 1u << 4;
      }
      const unsigned next = m.ocd_next_state & 7u;
      m.ocd_status = static_cast<uint16_t>(flags | (next != s ? next : s));
    }
    const unsigned s = state(m);
    m.ocd_idle_state = s == 0 || s == 6;
    if (rst7) {
      m.ocd_cause_b = 0;
      m.ocd_cause_c = 0;
    } else if (!in.cpuWait) {
      m.ocd_cause_b = in.controlWordAny;
      m.ocd_cause_c = !in.coreStopped && in.holdPending;
    }
    requestTerms(m);
  }

  // The nets formed after the clock edges: ocd_request, ocd_halt_entered,
  // ocd_halt_left, ocd_enable, ocd_stop_cmd, ocd_run_cmd.
  static void requestTerms(M& m) {
    const unsigned s = state(m);
    const bool seen = m.ocd_halt_seen & 1u;
    m.ocd_request = ((m.ocd_status >> 3) & 1u) || ((m.ocd_status >> 4) & 1u) || (m.ocd_stop_req & 1u);
    m.ocd_halt_entered = s == 4 && !seen;
    m.ocd_halt_left = s != 4 && seen;
    m.ocd_enable = !(m.boot_phase_latched & 1u) && (seen || stage2(m.ocd_attached_sync));
    const bool held = (m.cfg_io_b0_held & 1u) && ctrl(m, 3);
    const bool noStopReq = !(m.ocd_stop_req & 1u);
    const bool a = ((m.ocd_cmd_state & 3u) == 1 && held) || (noStopReq && m.ocd_halt_entered);
    const bool b = ((m.ocd_cmd_state & 3u) == 2 && held) || (noStopReq && m.ocd_halt_left);
    m.ocd_stop_cmd = static_cast<uint8_t>((a && s != 4) | (a << 1));
    m.ocd_run_cmd = static_cast<uint8_t>((b && s == 4) | (b << 1));
  }

  // The gate of the interface's system clock (rising main clock).
  static void sysGateClock(M& m) {
    m.gdx_sys_gate = (m.ocd_enable & 1u) || !stage2(m.gdx_cs4_c_sync) || state(m) == 4 || (m.dbg_access & 1u) ||
                     stage2(m.gdx_if_active_sync) || (m.gdx_if_active_q & 1u) || (m.crc_status & 1u);
  }

  // The next command state of the system side.
  static void commandNext(M& m) {
    const bool p = m.ocd_pin_level & 1u, held = m.cfg_io_b0_held & 1u;
    const unsigned prev = m.ocd_cmd_prev & 3u;
    unsigned next = 0;
    switch (m.ocd_cmd_state & 3u) {
      case 0:
        next = ((m.ocd_stop_cmd >> 1) & 1u) || (m.cfg_02_pulse_b1 & 1u) || (p && held && prev != 2) ? 1 : 0;
        break;
      case 1: next = 3; break;
      case 3:
        next = ((m.ocd_run_cmd >> 1) & 1u) || (m.cfg_02_pulse_b2 & 1u) || (!p && held && prev != 1) ? 2 : 3;
        break;
      default: next = 0; break;
    }
    m.ocd_cmd_next = static_cast<uint8_t>(next);
  }

  // The interface's system side, at each rising clk_gdx_sys; reset line 10
  // (reset_async) clears it. Every value is computed from those before the edge.
  static void systemSide(M& m) {
    if (line(m, Roles::kSystem)) {
      m.gdx_cs4_c_sync = 0;
      m.ocd_halt_seen = 0;
      m.ocd_attached_sync = m.ocd_if_stop_sync = m.ocd_if_run_sync = 0;
      m.ocd_stop_req = m.ocd_run_req = 0;
      m.gdx_if_active_sync = 0;
      m.gdx_if_active_q = 0;
      m.cfg_io_b0_prev = m.cfg_io_b0_held = 0;
      m.ocd_cmd_state = m.ocd_cmd_prev = 0;
      m.gdx_sys_addr = m.gdx_sys_data = 0;
      m.dbg_access_sync = 0;
      m.dbg_access = 0;
      requestTerms(m);
      return;
    }
    if (!B::rose(m, B::kSlotSystemClock)) return;
    const unsigned s = state(m);
    const bool attached = stage2(m.ocd_attached_sync), ifStop = stage2(m.ocd_if_stop_sync),
               ifRun = stage2(m.ocd_if_run_sync);
    const bool stopCmd = m.ocd_stop_cmd & 1u, runCmd = m.ocd_run_cmd & 1u;

    uint8_t stopReq = m.ocd_stop_req & 1u;
    if ((ifStop || stopCmd) && s != 4)
      stopReq = m.ocd_enable & 1u;
    else if (runCmd || (m.ocd_halt_entered & 1u) || ifRun)
      stopReq = 0;
    uint8_t runReq = m.ocd_run_req & 1u;
    if (s == 4 && (!attached || runCmd || ifRun))
      runReq = 1;
    else if (ifStop || stopCmd || (m.ocd_halt_left & 1u))
      runReq = 0;

    const bool active = stage2(m.gdx_if_active_sync);
    const bool cmdOn = (m.cfg_io_b0 & 1u) && active;
    m.ocd_cmd_prev = cmdOn ? m.ocd_cmd_state & 3u : 0;
    m.ocd_cmd_state = cmdOn ? m.ocd_cmd_next & 3u : 0;
    m.cfg_io_b0_held = (m.cfg_io_b0 & 1u) && (m.cfg_io_b0_prev & 1u);
    m.cfg_io_b0_prev = m.cfg_io_b0 & 1u;
    m.gdx_if_active_q = active;
    m.gdx_if_active_sync = shift2(m.gdx_if_active_sync, m.gdx_if_active);

    m.gdx_cs4_c_sync = shift2(m.gdx_cs4_c_sync, m.gdx_cs4_c_n);
    m.ocd_attached_sync = shift2(m.ocd_attached_sync, (m.gdx_key_flags_copy >> 1) & 1u);
    m.ocd_if_stop_sync = shift2(m.ocd_if_stop_sync, m.gdx_cs4_a);
    m.ocd_if_run_sync = shift2(m.ocd_if_run_sync, m.gdx_cs4_b);
    m.dbg_access_sync = shift2(m.dbg_access_sync, (m.gdx_key_flags_copy >> 2) & 1u);
    m.dbg_access = stage2(m.dbg_access_sync);
    m.ocd_halt_seen = s == 4;
    m.ocd_stop_req = stopReq;
    m.ocd_run_req = runReq;
    // gdx_sys_addr and gdx_sys_data hold unless the memory scan or a debugger
    // drives them; neither is wired in this model yet.
    requestTerms(m);
  }

  // System half of the bus-access handshake, at each rising clk_gdx_sys;
  // reset line 8 clears it. The interface never requests in an ordinary run, so
  // the toggles only answer requests that never come.
  static void busHandshake(M& m) {
    if (line(m, Roles::kDebug)) {
      m.dbgsys_tgl_a_next = m.dbgsys_tgl_b_next = 0;
      m.gdx_sys_ack_sync_a = m.gdx_sys_ack_sync_b = 0;
      m.gdx_sys_resp_sel = 0;
      m.gdx_sys_done = 0;
      m.gdx_sys_resp = 0;
      return;
    }
    if (!B::rose(m, B::kSlotSystemClock)) return;
    m.gdx_sys_ack_sync_a = shift2(m.gdx_sys_ack_sync_a, m.gdx_sys_ack_toggle);
    m.gdx_sys_ack_sync_b = shift2(m.gdx_sys_ack_sync_b, m.dbgsys_ack_b);
    m.dbgsys_tgl_a_next = m.dbgsys_tgl_a & 1u;
    m.dbgsys_tgl_b_next = m.dbgsys_tgl_b & 1u;
  }

  // Selection terms of the debug logic with their phase-qualified codes.
  static void selectTerms(M& m) {
    const bool g = (m.cfg_io_b0 & 1u) && ((m.dbg_state_vec >> 3) & 1u);
    const bool open = !(m.dbg_block_n & 1u);
    const unsigned code = m.dbg_sel_code & 3u;
    const bool phase4 = (m.cpu_state & 7u) == 4;
    m.dbg_sel_a = (code == 1 && g) || (open && (m.dbg_req_a & 1u));
    m.dbg_sel_b = (code == 2 && g) || (open && (m.dbg_req_b & 1u));
    m.dbg_code_a = static_cast<uint8_t>((m.dbg_sel_a && !phase4) | (m.dbg_sel_a << 1));
    m.dbg_code_b = static_cast<uint8_t>((m.dbg_sel_b && phase4) | (m.dbg_sel_b << 1));
  }

  // The core control's status register and the debugger's halt, at each rising
  // clk_cpu, before the core's own registers take the edge.
  static void statusClockStep(M& m) {
    ClockInputs in;
    in.breakRequest = (m.instr_strobes >> 2) & 1u;
    in.cpuWait = m.cpu_wait & 1u;
    in.canStop = m.instr_last_cycle & 1u;
    in.bp0Match = m.ocd_bp_match & 1u;
    in.bp1Match = (m.ocd_bp_match >> 1) & 1u;
    in.eventBreak1 = false;
    in.controlWordAny = (m.ocd_ctrl & 0x0Eu) != 0;
    in.holdPending = false;
    in.coreStopped = m.core_stopped & 1u;
    statusClock(m, in);
  }
};

}  // namespace ocd
}  // namespace qix
