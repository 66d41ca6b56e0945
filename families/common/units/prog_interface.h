// Programming interface of the chips of the KA design: its clock switch
// and start-up chain, the debug link's clock-domain flops and command
// arguments, the system-side access handshake, the key flags, the test-mode
// register and the instruction decode.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kClkDbg                          trigger slot
//   kClkDbgSys                       trigger slot
//   kIfEnableClock                   trigger slot
//   kIfclkSource0                    trigger slot
//   kIfclkSourceRun0                 trigger slot
//   kResetLine10                     trigger slot
//   kResetLine12                     trigger slot
//   kRstDbgN                         trigger slot
//   kRstDbgsysN                      trigger slot
//   kStartupClock                    trigger slot
//   kSysAckReset                     trigger slot
//   static bool rose(const Model&, unsigned slot), fell(...)   a slot's edges in this pass
//
// and the family's state carries the prog_*, ifclk_*, gdx_*, dbg_* and
// dbgif_* fields named below.
#pragma once

#include <cstdint>

#include "families/common/identity.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace progif {

// The link-layer nets the instruction decode reads.
struct LinkNets {
  bool inE;        // dbgif_in_e
  bool take;       // dbgif_take
  bool valid;      // dbgif_valid
  uint32_t word;   // dbgif_word
};

template <class B>
struct Interface {
  using M = typename B::Model;

  using Roles = resets::RolesFor<B>;
  static unsigned line(const M& m, unsigned n) { return resets::line<B>(m, n) ? 1u : 0u; }
  // Two-stage synchronizer in bits 0 (stage 1) and 1 (stage 2): one shift.
  static uint8_t shift2(uint8_t stages, unsigned in) {
    return static_cast<uint8_t>(((stages << 1) & 2u) | (in & 1u));
  }
  static unsigned stage2(uint8_t stages) { return (stages >> 1) & 1u; }

  // The interface's registers as its reset leaves them.
  static void interfaceResetValues(M& m) {
    m.gdx_shift = 0;
    m.gdx_bit_count = 11;
    m.gdx_sample_count = 0;
    m.gdx_baud_count = 0;
    m.gdx_idle_count = 0;
    m.gdx_parity = 0;
    m.gdx_opcode = 0;
    m.gdx_op_class = 0;
    m.gdx_op_next_state = 0;
    m.gdx_state = 0;
    m.gdx_byte_index = 0;
    m.gdx_addr_index = 0;
    m.gdx_access = 0;
    m.gdx_repeat_count = 0;
    m.gdx_key_status = 0x2AAAA;  // every key mismatched
    m.gdx_key_match = 0;
    m.gdx_key_pending = 0;
    m.gdx_ctrl_word = 0;
    m.gdx_reset_active = 0;
    m.gdx_clk_sel = 3;
    m.gdx_cs9_high = 0;
    m.gdx_cs10_a = m.gdx_cs10_b = 0;
    m.gdx_key_flags = 0;
    m.gdx_key_flags_copy = 0;
    m.gdx_cs4_a = m.gdx_cs4_b = 0;
    m.gdx_cs4_c_n = 1;
    m.gdx_error_seen = 0;
    m.gdx_clock_off = 0;
    m.dbgif_count2 = 0;
    m.dbgif_flags = 0;
    m.dbgif_sel_a = m.dbgif_sel_b = 0;
    m.dbgif_prev = m.dbgif_hold = m.dbgif_mask_in = 0;
  }

  // Stage 2 of source k's synchronizer of the clock switch.
  static unsigned selected(const M& m, unsigned k) { return (m.ifclk_sync >> (2 * k + 1)) & 1u; }

  // Synchronizer stages of the interface clock switch: each source's grant is
  // carried through two flops on that source's falling edges; reset line 12
  // clears every stage. The CPU side commits the stages later in the pass.
  static void ifclkSyncUpdate(M& m) {
    const bool resetEdge = B::rose(m, B::kResetLine12);
    const unsigned l12 = line(m, Roles::kPorBod);
    uint16_t next = m.ifclk_sync & 0x3FFu;
    for (unsigned k = 0; k < 5; ++k) {
      if (!resetEdge && !B::fell(m, B::kIfclkSource0 + k)) continue;
      const uint16_t both = static_cast<uint16_t>(3u << (2 * k));
      const unsigned s1 = l12 ? 0u : (m.ifclk_sync_in >> k) & 1u;
      const unsigned s2 = l12 ? 0u : (m.ifclk_sync >> (2 * k)) & 1u;
      next = static_cast<uint16_t>((next & ~both) | (s1 << (2 * k)) | (s2 << (2 * k + 1)));
    }
    m.ifclk_sync_next = next;
  }

  // Enable latch of each source, clocked by the running source itself.
  static void ifclkGateUpdate(M& m) {
    for (unsigned k = 0; k < 5; ++k)
      if (B::rose(m, B::kIfclkSourceRun0 + k)) m.ifclk_gate[k] = (m.ifclk_sync_out >> k) & 1u;
  }

  // Start-up chain: after reset line 13 a 1 shifts through four flops, one per
  // rising edge of the start-up clock.
  static void progStartupChain(M& m) {
    if (line(m, Roles::kPor)) {
      m.startup_first = 0;
      m.startup_chain = 0;
      m.startup_done = 0;
    } else if (B::rose(m, B::kStartupClock)) {
      m.startup_done = (m.startup_chain >> 1) & 1u;
      m.startup_chain = static_cast<uint8_t>(((m.startup_chain << 1) & 2u) | (m.startup_first & 1u));
      m.startup_first = 1;
    }
    m.startup_window = (m.startup_first & 1u) && !((m.startup_chain >> 1) & 1u);
  }

  // Programming-interface clock enable and its synchronisers: a synchronized
  // request or the end of the start-up chain starts the interface clock, the
  // interface's stop wins.
  static void progClockEnableUpdate(M& m) {
    const bool clk = B::rose(m, B::kIfEnableClock);
    const bool regbSeen = stage2(m.nvm_regb_sync);  // before this edge
    // The enable has no reset: it follows the run flag as it was before the edge.
    if (clk) m.prog_clock_enable = m.prog_clock_run & 1u;
    if (line(m, Roles::kInterface)) {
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
    if (line(m, Roles::kPorBod))
      m.prog_seen = 0;
    else if (clk && (((m.startup_done & 1u) && (m.startup_first & 1u)) || regbSeen))
      m.prog_seen = 1;
  }

  // Rising-edge flops of the interface clock, sampled before the interface's
  // own blocks: the line-8 synchronizer, the flag copy and the run request.
  static void dbgClockFlops(M& m) {
    const bool clk = B::rose(m, B::kClkDbg);
    if (line(m, Roles::kDebug))
      m.dbg_rst8_sync = 3;
    else if (clk)
      m.dbg_rst8_sync = shift2(m.dbg_rst8_sync, 0);
    if (line(m, Roles::kInterface)) {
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
  static void dbgCmd6ArgUpdate(M& m) {
    if (!(m.rst_mode_n & 1u)) {
      m.dbg_cmd6_arg = 0;
      return;
    }
    const uint32_t cmd = m.dbg_command;
    if (B::rose(m, B::kClkDbg) && ((cmd >> 19) & 15u) == 6 && ((cmd >> 9) & 1u) &&
        !(m.nvm_mode_latch & 1u))
      m.dbg_cmd6_arg = (cmd >> 11) & 3u;
  }

  // Terms formed after the interface's rising- and falling-edge blocks: the
  // falling-edge detector of the flag, the double-edge outputs, the run
  // qualifier and the event flop.
  static void dbgEdgeOutputs(M& m) {
    const bool rise = B::rose(m, B::kClkDbg);
    const bool resetEdge = B::fell(m, B::kRstDbgN);
    dbgEdgeNets(m);
    if (rise || resetEdge) {
      m.dbg_run_qual = (m.dbg_in_c & 1u) && !(m.dbg_in_d & 1u);
      m.dbg_event = m.dbg_event_next & 1u;
    }
  }

  // The nets of dbgEdgeOutputs: the flag's falling-edge detector and the
  // double-edge outputs, functions of the interface's registers.
  static void dbgEdgeNets(M& m) {
    m.dbg_flag_r_fall = (m.dbg_flag_r_q & 1u) && !(m.dbg_flag_r & 1u) && !line(m, Roles::kInterface);
    const bool late = m.dbg_edge_sel & 1u;
    m.dbg_out_a = (late ? m.dbg_fall_out_a : m.dbg_rise_out_a) & 1u;
    m.dbg_out_b = (late ? m.dbg_fall_out_b : m.dbg_rise_out_b) & 1u;
  }

  // Main-clock synchroniser of the interface run request.
  static void dbgRunSyncUpdate(M& m) {
    m.dbg_run_sync = line(m, Roles::kSystem) ? 0 : shift2(m.dbg_run_sync, m.dbg_run_req);
  }

  // System side of the interface: the event synchronizer and the values that
  // the system-side blocks decided.
  static void dbgSyssideUpdate(M& m) {
    const bool clk = B::rose(m, B::kClkDbgSys);
    const bool l10Edge = B::rose(m, B::kResetLine10);
    if (line(m, Roles::kSystem))
      m.dbg_event_sync = 0;
    else if (clk)
      m.dbg_event_sync = shift2(m.dbg_event_sync, m.dbg_event);
    if (clk || l10Edge) {
      m.cpu_event_clear = m.cpu_event_clear_next & 1u;
      m.cpu_event_src3 = m.cpu_event_src3_next & 1u;
    }
    if (clk || B::fell(m, B::kRstDbgsysN)) {
      m.dbgsys_tgl_a = m.dbgsys_tgl_a_next & 1u;
      m.dbgsys_tgl_b = m.dbgsys_tgl_b_next & 1u;
      m.dbgsys_idle = m.dbgsys_tgl_b == (m.dbgsys_ack_b & 1u);
    }
  }

  // The debug register block's flag, committed on the main clock.
  static void dbgCpuFlagCommit(M& m) {
    m.dbg_cpu_flag = m.dbg_cpu_flag_next & 1u;
  }

  // Interface side of the handshake: the state register, the flag
  // synchronizer and the acknowledge of command 13.
  static void dbgAccessUpdate(M& m) {
    const bool clk = B::rose(m, B::kClkDbg);
    if (clk) m.dbg_state = m.dbg_state_next & 0x3Fu;
    if (line(m, Roles::kInterface)) {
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
  static void dbgSyssideAccess(M& m) {
    if (line(m, Roles::kSystem)) {
      m.prog_access = 0;
      m.prog_access_sync = 0;
      m.dbg_ack_sync = 0;
    } else if (B::rose(m, B::kClkDbgSys)) {
      m.prog_access = m.prog_access_sync & 1u;
      m.prog_access_sync = (m.dbg_state >> 2) & 1u;
      m.dbg_ack_sync = shift2(m.dbg_ack_sync, m.dbg_ack);
    }
    m.cfg_lock_dbg = stage2(m.dbg_ack_sync);  // IO 0x0F19 bit 0 (ORed with the written bit)
  }

  // The CPU's extended access: fixed from the boot-ROM start flag during each
  // reset, held while the chip runs.
  static void cpuExtendedAccessUpdate(M& m) {
    if (line(m, Roles::kCore)) m.cpu_extended_access = m.boot_rom_start & 1u;
  }

  // Terms the rest of the chip reads of the access state.
  static void dbgAccessOutputs(M& m) {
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

  // Interface side of the system handshake; the handshake's reset clears it.
  static void sysAckReset(M& m) {
    if (B::rose(m, B::kSysAckReset)) m.gdx_sys_ack_toggle = 0;
  }

  // Main registers of the interface: reset values at the domain reset; at an
  // interface clock edge the system side's copy of the key flags.
  static void mainRegisters(M& m) {
    if (line(m, Roles::kInterface)) {
      interfaceResetValues(m);
      return;
    }
    if (B::rose(m, B::kClkDbg)) m.gdx_key_flags_copy = m.gdx_key_flags & 0x3Eu;
  }

  // Falling-edge status registers of the receiver.
  static void fallStatusReset(M& m) {
    if (line(m, Roles::kInterface)) m.gdx_fall_status_a = m.gdx_fall_status_b = 0;
  }

  // Clock-select handshake: the synchroniser stages that ifclk_sync_update
  // prepared in this pass are committed, then at each falling edge of source k
  // bit k of the switch's permission word opens exactly when no other source
  // is selected.
  static void clockSelectHandshake(M& m) {
    const bool resetEdge = B::rose(m, B::kResetLine12);
    m.ifclk_sync = m.ifclk_sync_next & 0x3FFu;
    uint8_t out = 0;
    for (unsigned k = 0; k < 5; ++k) out = static_cast<uint8_t>(out | (selected(m, k) << k));
    m.ifclk_sync_out = out;
    uint8_t grant = m.ifclk_grant & 31u;
    for (unsigned k = 0; k < 5; ++k) {
      if (!resetEdge && !B::fell(m, B::kIfclkSource0 + k)) continue;
      bool other = false;
      for (unsigned j = 0; j < 5; ++j) other = other || (j != k && selected(m, j));
      grant = static_cast<uint8_t>(other ? grant & ~(1u << k) : grant | (1u << k));
    }
    m.ifclk_grant = grant;
  }

  // The access mode of the interface, chosen by the matched keys.
  static void accessMode(M& m) {
    if (line(m, Roles::kInterface)) {
      m.gdx_access_mode = 0;
      return;
    }
    if (!B::rose(m, B::kClkDbg)) return;
    const unsigned keys = m.gdx_key_match;
    if (keys & 1u)
      m.gdx_access_mode = 2;
    else if (keys & 2u)
      m.gdx_access_mode = 4;
    else if ((keys & 4u) || (m.startup_done & 1u))
      m.gdx_access_mode = 8;
  }

  // The clock-select request of the interface and the requests passed to the
  // switch's synchronizers.
  static void clockSelectRequest(M& m) {
    if (line(m, Roles::kInterface)) {
      m.ifclk_request = 8;
    } else if (B::rose(m, B::kClkDbg)) {
      const bool receive = (m.startup_done & 1u) || (m.gdx_access_mode & 1u);
      m.ifclk_request = static_cast<uint8_t>(receive ? 16u : 1u << (m.gdx_clk_sel & 3u));
    }
    m.ifclk_sync_in = m.ifclk_grant & m.ifclk_request & 31u;
  }

  // The test-mode register, on the interface clock; cleared while the
  // power-on latch (reset line 13) is set.
  static void testModeUpdate(M& m) {
    if (line(m, Roles::kPor)) {
      m.test_mode = 0;
      return;
    }
    if (B::rose(m, B::kClkDbg) && ((m.gdx_key_match >> 3) & 1u) &&
        (m.nvm_mode & 15u) == qix::kUnlockedLevel)
      m.test_mode = 1;
  }

  // The interface's instruction decode from the link-layer nets.
  static void decodeInstruction(M& m, const LinkNets& link) {
    const bool alt = (m.dbgif_alt_sel & 1u) && (m.dbgif_alt_on & 1u);
    const unsigned v = alt ? (m.dbgif_alt_word >> 1) & 0xFFu : m.gdx_opcode;
    m.dbgif_insn = static_cast<uint8_t>(v);
    const unsigned c = (v >> 5) & 7u;
    static constexpr uint8_t kClass[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x40, 0x20, 0x80};
    const unsigned k = kClass[c];
    const bool wordBit19 = (link.word >> 19) & 1u;
    unsigned len = 1, wide = 1, ptr = 0;
    switch (c) {
      case 0: wide = 0, ptr = !link.inE; break;
      case 1: wide = 0, ptr = (v >> 3) & 1u; break;
      case 2: wide = wordBit19, ptr = m.dbgif_sel_a & 1u; break;
      case 3: wide = wordBit19, ptr = (v >> 3) & 1u; break;
      case 4: len = 4; break;
      case 7: len = ((v >> 2) & 1u) ? 4 : 1; break;
      default: break;
    }
    m.dbgif_class = static_cast<uint8_t>(k);
    m.dbgif_len = static_cast<uint8_t>(len);
    m.dbgif_wide = static_cast<uint8_t>(wide);
    m.dbgif_ptr_mode = static_cast<uint8_t>(ptr);

    const unsigned n = m.gdx_opcode;
    const unsigned size = (ptr && !((n >> 5) & 1u)) ? (n >> 2) & 3u : n & 3u;
    auto kbit = [k](unsigned b) { return ((k >> b) & 1u) != 0; };
    const bool flags = m.dbgif_flags != 0;
    const bool altOn = m.dbgif_alt_on & 1u;
    const bool v2 = (v >> 2) & 1u;
    const bool shortOp = (m.dbgif_count2 & 3u) < size && !(kbit(4) || kbit(5) || kbit(7));
    const bool go = !kbit(6) && flags;
    const bool done = (v2 && kbit(7) && flags) || shortOp;
    const bool x = !altOn && (kbit(1) || kbit(0) || (v2 && kbit(7)));
    const unsigned step = (!altOn && kbit(1) && go) | ((x && go) << 1) | (x << 2);
    m.dbgif_short = shortOp;
    m.dbgif_go = go;
    m.dbgif_done = done;
    m.dbgif_step = static_cast<uint8_t>(step);
    m.dbgif_mask = !go && (m.dbgif_mask_in & 1u);

    bool ack = m.dbgif_prev & 1u;
    if (link.take && ((link.word >> 23) & 1u)) {
      if ((step != 0 && done) || (step & 1u))
        ack = true;
      else if (!(((step >> 1) & 1u) && !(m.dbgif_hold & 1u)) && !done)
        ack = false;
    }
    m.dbgif_ack = ack;
    const unsigned j = (link.word >> 16) & 7u;
    static constexpr uint8_t kResp[8] = {3, 0x47, 0x65, 0x33, 0x54, 0x40, 0, 3};
    m.dbgif_resp = (link.valid && ack) ? 0x40 : kResp[j];
    m.dbgif_pending = j != 7 && (m.dbgif_sel_b & 1u) && !ack;
  }
};

}  // namespace progif
}  // namespace qix
