// Watchdog of the chips of the KA design (IO 0x0100-0x0101).
//
// Registers: 0x0100 control (bits 3-0 period code, bits 7-4 window code;
// written only with the protection window open, or by the debug master, and
// not while locked), 0x0101 status (bit 0 a configuration is crossing, bit 7
// lock: the CPU can set it, only the debug master can clear it; the boot
// code's configuration sets it too). Cleared by the peripheral reset (reset
// line 9).
//
// The count runs in the watchdog's own clock domain: a 14-bit ripple counter
// on the watchdog clock, compared with the period (and in window mode the
// window) that the codes select. A configuration write and a restart
// instruction each cross into the domain through a toggle handshake. A
// missed period, or a restart outside the open window, is the timeout that
// reaches the reset controller as reset source 3.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kLane                            IO slot of IO 0x0100-0x0101
//   kSlotClock                       trigger slot of the watchdog clock
//   kSlotCountClear                  trigger slot of the counter's clear net
//   kSlotExternalReset               trigger slot of the external reset request
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static bool rose(const Model&, unsigned slot)       a slot's rising edge in this pass
//   static void setSlotAnswer(Model&, unsigned slot, uint16_t answer)
//
// and the family's state carries the wdt_* fields named below, the reset-line
// word (resets::RolesFor<B>),
// reset_source_vector, instr_strobes and boot_phase_latched; the test mode,
// the NVM mode latch, the core's halted flag and the debugger's halt are
// read through qix::sysin.
#pragma once

#include <cstdint>

#include "families/common/units/qix_lane.h"
#include "families/common/units/sys_inputs.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace wdt {

// The count value a period or window code selects: 8 x 2^(code-1) - 1 for
// codes 1-11, 8191 for 12-15; code 0 selects none (returns -1).
constexpr int compareValue(unsigned code) {
  code &= 15u;
  if (code == 0) return -1;
  if (code > 11) code = 11;
  return (8 << (code - 1)) - 1;
}

template <class B>
struct Watchdog {
  using M = typename B::Model;
  using Roles = resets::RolesFor<B>;
  static constexpr unsigned kLinePeriph = Roles::kPeriph;
  static constexpr unsigned kLineSystem = Roles::kSystem;

  static unsigned line(const M& m, unsigned n) { return resets::line<B>(m, n) ? 1u : 0u; }
  static bool writeAt(uint32_t w, unsigned offset) { return lane::selectedWrite(w, 1u, offset); }

  // Control sample, transfer and domain register: the control value crosses
  // into the watchdog clock domain as an inverted masked sample while the
  // register block's toggles differ.
  static void transferUpdate(M& m) {
    const uint8_t sample = m.wdt_ctrl_sample;
    const bool transfer = m.wdt_transfer & 1u;
    // Control register of the watchdog domain, from the sample taken before
    // this edge.
    if (line(m, Roles::kWatchdog)) {
      m.wdt_ctrl = 0;
      m.wdt_transfer = (m.wdt_toggle_a ^ m.wdt_toggle_b) & 1u;
    } else if (B::rose(m, B::kSlotClock)) {
      if (transfer) m.wdt_ctrl = static_cast<uint8_t>(~sample);
      m.wdt_transfer = (m.wdt_toggle_a ^ m.wdt_toggle_b) & 1u;
    }
    // Sample on both clocks: bit k = NOT (register bit k AND transfer).
    m.wdt_ctrl_sample = static_cast<uint8_t>(~(m.wdt_ctrl_reg & (transfer ? 0xFFu : 0u)));
  }

  // Halt and timeout synchronisers.
  static void syncUpdate(M& m) {
    if (line(m, Roles::kWatchdog) && !(sysin::nvm_mode_latch(m) & 1u)) {
      m.wdt_halt_sync1 = 0;
      m.wdt_halt_sync2 = 0;
    } else if (B::rose(m, B::kSlotClock)) {
      // The CPU held by the debugger stops the count.
      m.wdt_halt_sync2 = m.wdt_halt_sync1;
      m.wdt_halt_sync1 = sysin::cpu_halted(m) & 1u;
    }
    m.wdt_timeout_sync = (m.wdt_timeout & 1u) && !(nets::level<B>(m, B::kSlotExternalReset));
  }

  // The watchdog's bit of the reset source: only a watchdog with a period
  // selected can request a reset.
  static void resetSourceUpdate(M& m) {
    const unsigned bit = ((m.wdt_ctrl_reg & 15u) != 0) && (m.wdt_timeout_sync & 1u);
    m.reset_source_vector = static_cast<uint8_t>((m.reset_source_vector & ~(1u << 3) & 0x3Fu) | (bit << 3));
  }

  // Request toggles, then their idle flags.
  static void requestToggles(M& m) {
    m.wdt_req_a = m.wdt_req_a_next & 1u;
    m.wdt_req_b = m.wdt_req_b_next & 1u;
    requestIdle(m);
  }

  // The idle flags: a handshake is idle while its request toggle equals its
  // acknowledge (1 from the start, before the first edge).
  static void requestIdle(M& m) {
    m.wdt_idle_a = (m.wdt_req_a & 1u) == (m.wdt_ack_a & 1u);
    m.wdt_idle_b = (m.wdt_req_b & 1u) == (m.wdt_ack_b & 1u);
  }

  // The 14-bit ripple counter: bit 0 counts on the watchdog clock and bit k
  // toggles when bit k-1 falls; the clear holds every bit at 0. The stages
  // ripple within this one update, so the count is settled when the pass that
  // took the clock edge ends.
  static void counterUpdate(M& m) {
    const bool clear = nets::level<B>(m, B::kSlotCountClear);
    uint16_t next = m.wdt_count & 0x3FFFu;
    if (clear) {
      next = 0;
    } else if (B::rose(m, B::kSlotClock) && (m.wdt_ctrl & 15u) != 0 && !(m.wdt_halt_sync2 & 1u)) {
      for (unsigned k = 0; k < 14; ++k) {
        next = static_cast<uint16_t>(next ^ (1u << k));
        if ((next >> k) & 1u) break;  // this stage rose: the next one sees no falling edge
      }
    }
    m.wdt_count_next = next;
    m.wdt_count = next;
  }

  // IO 0x0100 and 0x0101, the write-pending flag and the clock request, at
  // each rising main-clock edge.
  static void registers(M& m) {
    if (line(m, kLinePeriph)) {
      m.wdt_ctrl_reg = 0;
      m.wdt_lock = 0;
      m.wdt_wr_pending = 0;
      m.wdt_clk_req = 0;
      return;
    }
    const uint32_t w = B::lane(m, B::kLane);
    const uint8_t d = lane::data(w);
    const bool debug = w & lane::kOverride;
    const bool prot = w & lane::kProtected;
    const bool ctrlWrite = writeAt(w, 0u);
    const bool lockWrite = writeAt(w, 1u);
    const bool accepted = ctrlWrite && (debug || (prot && !(m.wdt_lock & 1u)));
    // The boot code's configuration of the watchdog locks it.
    const bool bootLock = (m.wdt_idle_b & 1u) && ctrlWrite && (m.boot_phase_latched & 1u) && prot && (d & 15u);
    if (accepted) m.wdt_ctrl_reg = d;
    // The CPU can set the lock but never clear it; the debug master can do both.
    if (bootLock || (lockWrite && prot && !debug && (d & 0x80u)))
      m.wdt_lock = 1;
    else if (lockWrite && debug)
      m.wdt_lock = (d >> 7) & 1u;
    m.wdt_wr_pending = accepted || bootLock;
    m.wdt_clk_req = !(m.wdt_idle_b & 1u) || (m.wdt_wr_pending & 1u) || (m.wdt_ctrl_reg & 15u) != 0;
  }

  // The main-domain sides of both handshakes: the next toggle values and the
  // synchronisers of the returned toggles.
  static void mainHandshake(M& m) {
    if (line(m, kLineSystem)) {
      m.wdt_req_a_next = 0;
      m.wdt_req_b_next = 0;
      m.wdt_ack_a_sync1 = m.wdt_ack_b_sync1 = 0;
      m.wdt_ack_a = m.wdt_ack_b = 0;
      return;
    }
    // A configuration write flips toggle B, a restart instruction toggle A,
    // each only while its previous transfer has come back; a restart issued
    // while the previous one is still crossing is lost.
    const bool restart = m.instr_strobes & 1u;
    m.wdt_req_b_next = (m.wdt_req_b ^ ((m.wdt_wr_pending & 1u) && (m.wdt_idle_b & 1u))) & 1u;
    m.wdt_req_a_next = (m.wdt_req_a ^ (restart && (m.wdt_idle_a & 1u))) & 1u;
    // The watchdog domain's seen copies come back through two stages.
    m.wdt_ack_a = m.wdt_ack_a_sync1 & 1u;
    m.wdt_ack_a_sync1 = m.wdt_rst_seen & 1u;
    m.wdt_ack_b = m.wdt_ack_b_sync1 & 1u;
    m.wdt_ack_b_sync1 = m.wdt_toggle_b & 1u;
  }

  // The watchdog-domain sides of both handshakes, the window state, the
  // early-restart permit and the halt synchroniser (rising watchdog clock or
  // rising reset line 0).
  static void domain(M& m) {
    if (line(m, Roles::kWatchdog)) {
      m.wdt_cfg_sync1 = m.wdt_toggle_a = m.wdt_toggle_b = 0;
      m.wdt_rst_sync[0] = m.wdt_rst_sync[1] = m.wdt_rst_seen = m.wdt_restart = 0;
      m.wdt_hold_sync[0] = m.wdt_hold_sync[1] = 0;
      m.wdt_early_ok = 0;
      m.wdt_state = 0;
      m.wdt_count_restart = 0;
      return;
    }
    // Everything from the values before the edge.
    const bool arrive = (m.wdt_toggle_a ^ m.wdt_toggle_b) & 1u;
    const unsigned window = (m.wdt_ctrl >> 4) & 15u;
    const unsigned newWindow = (m.wdt_ctrl_reg >> 4) & 15u;
    if ((m.wdt_hold_sync[1] & 1u) || (arrive && newWindow != 0 && window == 0))
      m.wdt_early_ok = 1;
    else if ((m.wdt_count_restart & 1u) || window == 0)
      m.wdt_early_ok = 0;
    m.wdt_state = m.wdt_action & 3u;
    m.wdt_count_restart = m.wdt_hit_a & 1u;
    // Restart path: the seen copy follows the second stage, so a restart is
    // signalled for one edge after the toggle has crossed.
    m.wdt_rst_seen = m.wdt_rst_sync[1] & 1u;
    m.wdt_rst_sync[1] = m.wdt_rst_sync[0] & 1u;
    m.wdt_rst_sync[0] = m.wdt_req_a & 1u;
    m.wdt_restart = (m.wdt_rst_sync[1] ^ m.wdt_rst_seen) & 1u;
    // Configuration path: toggle A is the second stage, toggle B its seen copy.
    m.wdt_toggle_b = m.wdt_toggle_a & 1u;
    m.wdt_toggle_a = m.wdt_cfg_sync1 & 1u;
    m.wdt_cfg_sync1 = m.wdt_req_b & 1u;
    m.wdt_hold_sync[1] = m.wdt_hold_sync[0] & 1u;
    m.wdt_hold_sync[0] = sysin::debug_halt(m) & 1u;
  }

  // The read answer of IO 0x0100-0x0101.
  static void readAnswer(M& m) {
    const unsigned o = lane::address(B::lane(m, B::kLane)) & 1u;
    const unsigned byte = o == 0 ? m.wdt_ctrl_reg : (!(m.wdt_idle_b & 1u)) | (m.wdt_lock & 1u) << 7;
    B::setSlotAnswer(m, B::kLane, static_cast<uint16_t>(byte << 1));
  }

  // Period compare and counter clear.
  static void compares(M& m) {
    const int period = compareValue(m.wdt_ctrl);
    const unsigned count = m.wdt_count & 0x3FFFu;
    m.wdt_period_hit = period >= 0 && count == static_cast<unsigned>(period);
    // The watchdog domain's reset clears the timeout request at once: the
    // system reset that the timeout raises stops the watchdog clock (its
    // divider is held with the system reset), so the request must not wait
    // for a watchdog edge to fall, or the chip would stay in reset.
    if (line(m, Roles::kWatchdog)) {
      m.wdt_timeout_sync = 0;
      m.reset_source_vector &= static_cast<uint8_t>(~(1u << 3) & 0x3Fu);
    }
    // The register block's two clear conditions of the counter: a restart that
    // arrived and a restart by the window logic.
    m.wdt_clear_a = m.wdt_restart & 1u;
    m.wdt_clear_b = m.wdt_count_restart & 1u;
    m.wdt_count_clear = !(sysin::test_mode(m) & 1u) &&
                        ((m.wdt_restart & 1u) || (m.wdt_count_restart & 1u) || (m.wdt_transfer & 1u) ||
                         (m.wdt_halt_sync2 & 1u) || line(m, Roles::kWatchdog) || period < 0);
  }

  // The window state machine's decode. Its timeout is the watchdog timeout
  // that resets the chip.
  static void windowDecode(M& m) {
    const int window = compareValue(m.wdt_ctrl >> 4);
    const unsigned count = m.wdt_count & 0x3FFFu;
    m.wdt_window_hit = window >= 0 && count == static_cast<unsigned>(window);
    const bool restart = m.wdt_restart & 1u;
    const bool arrive = m.wdt_transfer & 1u;
    // A configuration without a window arriving ends the window states.
    const bool noWindow = arrive && ((m.wdt_ctrl_reg >> 4) & 15u) == 0;
    unsigned action = 0, hit = 0, late = 0;
    switch (m.wdt_state & 3u) {
      case 0:
        if (arrive && !noWindow)
          action = 1;
        else if (!restart && (m.wdt_period_hit & 1u))
          late = 1;
        break;
      case 1:
        if (noWindow) break;
        if (!restart) {
          if (m.wdt_window_hit) {
            hit = 1;
            action = 2;
          } else {
            action = 1;
          }
        } else if (m.wdt_early_ok & 1u) {
          hit = 1;
          action = 1;
        } else {
          late = 1;
        }
        break;
      case 2:
        if (noWindow) break;
        if (restart)
          action = 1;
        else if (m.wdt_period_hit & 1u)
          late = 1;
        else
          action = 2;
        break;
      default:
        break;
    }
    m.wdt_action = static_cast<uint8_t>(action);
    m.wdt_hit_a = m.wdt_hit_b = static_cast<uint8_t>(hit);
    // The late restart or the missed period is the watchdog timeout: it reaches
    // the reset controller as reset source 3.
    m.wdt_timeout = static_cast<uint8_t>(late);
  }
};

}  // namespace wdt
}  // namespace qix
