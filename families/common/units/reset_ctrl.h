// Reset controller of the chips of the KA design (IO 0x0040-0x0042) and its
// reset synchronisers.
//
// Registers: 0x0040 reset flags (bit 0 power-on, 1 brown-out, 2 external,
// 3 watchdog, 4 software, 5 programming interface; writing 1 clears a flag,
// the debug master writes them), 0x0041 software reset (bit 0, a protected
// write), 0x0042 bit 0 boot-ROM start (fetch from the boot ROM while 1; set
// by the system reset, cleared by the boot code), bits 1-2 (writable only in
// the boot phase: bit 1 enables the external reset pin, bit 2 records
// brown-outs).
//
// The reset sources set latches that raise the slow-domain, system and
// domain reset lines (KA's reset_lines: bits 0-8 the domain resets, 9 the
// peripheral reset, 10 the system reset, 11 the slow domain, 12 power-on or
// brown-out, 13 power-on; a binding's ResetRoles places them otherwise,
// families/common/units/reset_roles.h) through set-type synchronisers. Ending the boot
// phase (IO 0x0042 bit 0 written 0) resets the CPU domain alone: the boot's
// second reset, which leaves the flags, the clocks and the other units as
// they are.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kLane                            IO slot of IO 0x40-0x43
//   kSlotLine10, kSlotLine11Main, kSlotLine12, kSlotLine13
//                                    trigger slots of the reset lines' nets
//   kSlotExternal                    trigger slot of the external reset request
//   kSlotRegisterClock               trigger slot of the IO 0x40/0x42 register clock
//   kSlotRequestLine[9]              trigger slots of the domain requests 0-8
//   kSlotRequestSlow, kSlotRequestAux  trigger slots of the slow-domain and
//                                    auxiliary requests (a family without a
//                                    net for the slow-domain request leaves
//                                    kSlotRequestSlow out: its synchroniser
//                                    then reads slow_reset_req; kSlotRequestAux
//                                    is needed only by auxSync)
//                                    auxiliary requests
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static bool mainClock(const Model&)                 the main clock net
//   static void setSlotAnswer(Model&, unsigned slot, uint16_t answer)
//                                    (for readAnswer)
//
// and the family's state carries the rstctrl_*, rstsync_* and reset_* fields
// named below; the other units' inputs are read through qix::sysin.
#pragma once

#include <cstdint>
#include <type_traits>

#include "families/common/units/qix_lane.h"
#include "families/common/units/reset_roles.h"
#include "families/common/units/sync_cells.h"
#include "families/common/units/sys_inputs.h"

namespace qix {
namespace rstctrl {

// Reset-line bits of reset_lines in KA's numbering (resets::Roles).
constexpr unsigned kLineCpu = resets::Roles::kCore;
constexpr unsigned kLinePeriph = resets::Roles::kPeriph;
constexpr unsigned kLineSystem = resets::Roles::kSystem;
constexpr unsigned kLineSlow = resets::Roles::kSlow;
constexpr unsigned kLinePorBod = resets::Roles::kPorBod;
constexpr unsigned kLinePor = resets::Roles::kPor;

template <class B>
struct Controller {
  using M = typename B::Model;
  using Roles = resets::RolesFor<B>;
  static constexpr unsigned kLinePeriph = Roles::kPeriph;
  static constexpr unsigned kLineSystem = Roles::kSystem;
  static constexpr unsigned kLineSlow = Roles::kSlow;
  static constexpr unsigned kLinePorBod = Roles::kPorBod;
  static constexpr unsigned kLinePor = Roles::kPor;
  static constexpr uint8_t kFlags = 0x3F;  // the six reset flags of IO 0x40

  static unsigned bit(uint32_t v, unsigned n) { return (v >> (n & 31u)) & 1u; }
  static unsigned line(const M& m, unsigned n) { return resets::line<B>(m, n) ? 1u : 0u; }
  // The level of a net, as its producer last left it.
  static bool net(const M& m, unsigned slot) { return nets::level<B>(m, slot); }
  // The slow-domain request: its trigger net, or the request itself where
  // the family has no net for it.
  template <class T, class = void>
  struct HasSlowNet : std::false_type {};
  template <class T>
  struct HasSlowNet<T, std::void_t<decltype(T::kSlotRequestSlow)>> : std::true_type {};
  static constexpr bool kSlowRequestNet = HasSlowNet<B>::value;
  static bool slowRequest(const M& m) {
    if constexpr (kSlowRequestNet)
      return net(m, B::kSlotRequestSlow);
    else
      return m.slow_reset_req & 1u;
  }
  // A write of register `offset` of IO 0x40-0x43: select and strobe.
  static bool registerWrite(uint32_t w, unsigned offset) { return lane::selectedWrite(w, 3u, offset); }

  // One step of a set-type reset synchroniser, on a rising edge of its request
  // or of its clock: set at once while the request is high, else a 0 shifts
  // in, so the output falls on the second clock edge after the request fell.
  static void syncStep(uint8_t (&stage)[2], bool request) { cells::setCell(stage, request); }

  // Synchroniser of the clock-controller reset request (reset line 11).
  static void clkctrlSync(M& m) {
    syncStep(m.rstsync_clkctrl, slowRequest(m));
  }

  // Echo of the clock-controller reset request in the clock source 0 domain.
  static void requestEcho(M& m) {
    // Forced to 1 while reset line 12 is high, else the raw request shifts in.
    if (net(m, B::kSlotLine12)) {
      m.rstsync_request_echo[0] = 1;
      m.rstsync_request_echo[1] = 1;
    } else {
      m.rstsync_request_echo[1] = m.rstsync_request_echo[0];
      m.rstsync_request_echo[0] = slowRequest(m);
    }
  }

  // Synchroniser of reset line 10 from reset line 11.
  static void periphSync(M& m) {
    syncStep(m.rstsync_periph, net(m, B::kSlotLine11Main));
  }

  // Synchroniser of reset line 7.
  static void line7Sync(M& m) {
    syncStep(m.rstsync_line7, net(m, B::kSlotRequestLine[7]));
  }

  // Synchroniser of reset line 8.
  static void line8Sync(M& m) {
    syncStep(m.rstsync_line8, net(m, B::kSlotRequestLine[8]));
  }

  // Synchroniser of the auxiliary reset of the reset logic.
  static void auxSync(M& m) {
    syncStep(m.rstsync_aux, net(m, B::kSlotRequestAux));
  }

  // Software-reset pulse of IO 0x41.
  static void swReset(M& m) {
    // Only a protected write starts a software reset; override alone does not.
    const uint32_t w = B::lane(m, B::kLane);
    m.rstctrl_swreset_pulse = lane::protectedWrite(w, 3u, 1u) && (lane::data(w) & 1u) && !line(m, kLineSystem) &&
                              !net(m, B::kSlotExternal);
  }

  // Set and clear masks of the IO 0x40 reset flags.
  static void flagMasks(M& m) {
    if (net(m, B::kSlotLine10) || !(m.rstctrl_flag_write & 1u)) {
      m.rstctrl_flag_set = 0;
      m.rstctrl_flag_clear = 0;
      return;
    }
    const uint32_t w = B::lane(m, B::kLane);
    const uint8_t d = lane::data(w) & kFlags;
    if ((w & lane::kOverride)) {
      // The flags take the written value.
      m.rstctrl_flag_set = d;
      m.rstctrl_flag_clear = static_cast<uint8_t>(~d & kFlags);
    } else {
      // Writing 1 clears a flag, 0 leaves it.
      m.rstctrl_flag_set = 0;
      m.rstctrl_flag_clear = d;
    }
  }

  // IO 0x42 bits 1-2.
  static void controlBits(M& m) {
    if (net(m, B::kSlotLine13)) {
      m.rstctrl_ctrl_b1 = 0;
      m.rstctrl_ctrl_b2 = 0;
    } else if ((m.rstctrl_ctrl_write & 1u) && !line(m, kLineSystem)) {
      const uint32_t w = B::lane(m, B::kLane);
      m.rstctrl_ctrl_b1 = (lane::data(w) >> 1) & 1u;
      m.rstctrl_ctrl_b2 = (lane::data(w) >> 2) & 1u;
    }
  }

  // IO 0x42 bit 0, the boot-ROM start.
  static void bootStart(M& m) {
    if (net(m, B::kSlotLine10)) {
      m.boot_rom_start = 1;
    } else if ((m.rstctrl_ctrl_write & 1u) && (lane::data(B::lane(m, B::kLane)) & 1u)) {
      m.boot_rom_start = 0;  // writing 0 leaves it
    }
  }

  // Synchroniser of domain reset line I (0-6).
  template <unsigned I>
  static void lineSync(M& m) {
    static_assert(I < 7, "seven domain reset lines");
    syncStep(m.rstsync_line[I], net(m, B::kSlotRequestLine[I]));
  }

  // Start of every pass: the previous-pass copies of the two source latches,
  // the brown-out source and the register clock of IO 0x40/0x42.
  static void passStart(M& m) {
    m.por_active_prev = m.por_active & 1u;
    m.bod_active_prev = m.bod_active & 1u;
    // A brown-out request counts unless IO 0x0084 bit 0 masks it.
    const unsigned bod = bit(m.reset_request, 1) && !(m.bod_reset_disable & 1u);
    m.reset_source_vector = static_cast<uint8_t>((m.reset_source_vector & 0x3Du) | (bod << 1));
    // The register clock of IO 0x40 and 0x42 runs only in the cycle of a write
    // and in the cycle after a write of 0x40; its gate follows while the main
    // clock is low.
    if (!B::mainClock(m))
      m.rstctrl_clk_enable = (m.rstctrl_flag_write & 1u) | (m.reset_flag_we_d & 1u) | (m.rstctrl_ctrl_write & 1u) |
                             (sysin::test_mode(m) & 1u);
    m.clock_net[B::kSlotRegisterClock] = B::mainClock(m) & (m.rstctrl_clk_enable & 1u);
  }

  // The power-on source, reset_src bit 0.
  static void powerOnSource(M& m) {
    const unsigned por = bit(m.reset_request, 0) | (sysin::nvm_lock_bad_sync(m) & 1u);
    m.reset_source_vector = static_cast<uint8_t>((m.reset_source_vector & 0x3Eu) | por);
  }

  // Reset line 12 as its trigger net.
  static void line12Net(M& m) { m.clock_net[B::kSlotLine12] = static_cast<uint8_t>(line(m, kLinePorBod)); }

  // Request of the system-reset synchroniser, the IO 0x40 write strobe and the
  // clear mask of flags 1-5.
  static void flagStrobes(M& m) {
    m.main_reset_req = static_cast<uint8_t>(line(m, kLineSlow));
    m.clock_net[B::kSlotLine11Main] = m.main_reset_req;
    m.rstctrl_flag_write = registerWrite(B::lane(m, B::kLane), 0) ? 1 : 0;
    // Flags 1-5 are also cleared while a power-on reset is in progress.
    m.reset_flag_clr = static_cast<uint8_t>(((m.por_active & 1u) ? 0x3Eu : 0u) | (m.rstctrl_flag_clear & 0x3Eu));
  }

  // The domain requests of reset lines 0-8 and the IO 0x42 write strobe.
  static void domainRequests(M& m) {
    // Ending the boot phase (IO 0x42 bit 0 written while the latched copy is
    // still 1) resets the CPU domain alone: the second reset of the boot.
    const uint32_t aux = (sysin::gdx_aux_reset_req(m) & 0x140u) |
                         ((!(m.boot_rom_start & 1u) && (m.boot_phase_latched & 1u)) ? 0x80u : 0u);
    m.aux_reset_req = static_cast<uint16_t>(aux);
    uint32_t req;
    if (sysin::test_mode(m) & 1u) {
      req = bit(m.reset_request, 2) ? 0x1FFu : 0u;
    } else {
      const unsigned system = line(m, kLineSystem);
      req = (system ? 0x3Fu : 0u) | ((line(m, kLinePorBod) | bit(aux, 6)) << 6) | ((system | bit(aux, 7)) << 7) |
            ((system | bit(aux, 8)) << 8);
    }
    m.domain_reset_req = static_cast<uint16_t>(req & 0x1FFu);
    for (unsigned i = 0; i < 7; ++i) m.clock_net[B::kSlotRequestLine[i]] = static_cast<uint8_t>(bit(req, i));
    m.clock_net[B::kSlotRequestLine[7]] = static_cast<uint8_t>(bit(req, 7));
    m.clock_net[B::kSlotRequestLine[8]] = static_cast<uint8_t>(bit(req, 8));
    // IO 0x42 is writable only during the boot phase.
    m.rstctrl_ctrl_write = (registerWrite(B::lane(m, B::kLane), 2) && (m.boot_rom_start & 1u)) ? 1 : 0;
  }

  // Source latches, recorded causes, reset flags, the slow-domain request,
  // the assembly of reset_lines and the system reset's asynchronous clear of
  // the software-reset request.
  static void resetWord(M& m) {
    const bool test = sysin::test_mode(m) & 1u;
    // Bit 4: the programming interface's reset register holds its reset
    // signature; bit 5 is always 0.
    uint32_t src = (m.reset_source_vector & 0x0Fu) | ((sysin::gdx_reset_active(m) & 1u) << 4);
    if (test) src = (src & ~1u) | bit(m.reset_request, 0);

    // Source latches: set in the pass in which the source rises, released in
    // the first pass after it fell.
    if (src & 1u)
      m.por_active = 1;
    else if (m.por_active_prev & 1u)
      m.por_active = 0;
    if (src & 2u)
      m.bod_active = 1;
    else if (m.bod_active_prev & 1u)
      m.bod_active = 0;
    const unsigned por = m.por_active & 1u;
    const unsigned porOrBod = por | (m.bod_active & 1u);

    // reset_lines from the synchronisers; bit 9 is the register of the main
    // clock and keeps its value here.
    uint32_t lines = 0;
    for (unsigned i = 0; i < 7; ++i) lines |= (m.rstsync_line[i][1] & 1u) << i;
    lines |= (m.rstsync_line7[1] & 1u) << Roles::kCore;
    lines |= (m.rstsync_line8[1] & 1u) << Roles::kDebug;
    const uint32_t word = Roles::word(m);
    lines |= word & (1u << kLinePeriph);
    lines |= (m.rstsync_periph[1] & 1u) << kLineSystem;
    lines |= (m.rstsync_clkctrl[1] & 1u) << kLineSlow;
    lines |= porOrBod << kLinePorBod;
    lines |= por << kLinePor;
    // Test mode bypasses the synchronisers and latches: every line but 9
    // follows the external reset request.
    if (test) lines = (word & (1u << kLinePeriph)) | (bit(m.reset_request, 2) ? (Roles::kWordMask & ~(1u << kLinePeriph)) : 0u);
    Roles::setWord(m, lines & Roles::kWordMask);
    m.por_reset = static_cast<uint8_t>(bit(lines, kLinePor));
    m.clock_net[B::kSlotLine13] = m.por_reset;
    // Only a power-on reset clears the NVM mode latch (test mode).
    m.rst_mode_n = static_cast<uint8_t>(!m.por_reset);

    // The external pin, with the new line 12.
    const unsigned external = bit(m.reset_request, 2) && (m.rstctrl_ctrl_b1 & 1u) &&
                              (sysin::extrst_en_fuse(m) & 1u) && !(sysin::gdx_en_fuse(m) & 1u) &&
                              !(sysin::gdx_pin_started(m) & 1u) && !bit(lines, kLinePorBod);
    src = (src & ~4u) | (external << 2);
    m.reset_source_vector = static_cast<uint8_t>(src);

    // The software-reset request register is cleared by the system reset
    // asynchronously, and held clear while it lasts. Its clocked update runs
    // only on main-clock edges, and the main clock stops while the reset holds
    // the clock controller: left to that update, a request would stay set and
    // keep the chip in reset for ever. A request poked in by the debugger
    // during a reset is dropped the same way.
    if (bit(lines, kLineSystem)) m.rstctrl_swreset_pulse = 0;

    m.reset_src_recorded =
        static_cast<uint8_t>(((bit(src, 1) & (m.rstctrl_ctrl_b2 & 1u)) << 1) | (src & 0x0Cu) | (bit(src, 4) << 5));
    m.reset_cause = static_cast<uint8_t>(por | m.reset_src_recorded | ((m.rstctrl_swreset_pulse & 1u) << 4));
    m.reset_flag_set = static_cast<uint8_t>((m.reset_cause | m.rstctrl_flag_set) & 0x3Fu);

    // Flags: setting wins over clearing.
    uint8_t flags = 0;
    for (unsigned k = 0; k < 6; ++k) {
      const unsigned clear = k == 0 ? (m.rstctrl_flag_clear & 1u) : bit(m.reset_flag_clr, k);
      if (bit(m.reset_flag_set, k))
        m.reset_flag[k] = 1;
      else if (clear)
        m.reset_flag[k] = 0;
      flags = static_cast<uint8_t>(flags | ((m.reset_flag[k] & 1u) << k));
    }
    m.reset_flags = flags;

    m.slow_reset_req = static_cast<uint8_t>(porOrBod | (m.rstctrl_swreset_pulse & 1u) | ((src & 0x3Cu) != 0));
    if constexpr (kSlowRequestNet) m.clock_net[B::kSlotRequestSlow] = m.slow_reset_req;
  }

  // reset_async, reset line 10 as its trigger net.
  static void asyncReset(M& m) {
    m.reset_async = static_cast<uint8_t>(line(m, kLineSystem));
    m.clock_net[B::kSlotLine10] = m.reset_async;
  }

  // The read answer of IO 0x40-0x43: the flags, the software-reset pulse, the
  // boot-ROM start with the two control bits, and 0 for 0x43.
  static void readAnswer(M& m) {
    const unsigned o = lane::address(B::lane(m, B::kLane)) & 3u;
    const unsigned byte = o == 0   ? m.reset_flags & kFlags
                          : o == 1 ? m.rstctrl_swreset_pulse & 1u
                          : o == 2 ? (m.boot_rom_start & 1u) | (m.rstctrl_ctrl_b1 & 1u) << 1 | (m.rstctrl_ctrl_b2 & 1u) << 2
                                   : 0u;
    B::setSlotAnswer(m, B::kLane, static_cast<uint16_t>(byte << 1));
  }

  // On a rising main-clock edge or a rising reset_async: reset line 9 and the
  // delayed IO 0x40 write strobe.
  static void mainClockRegisters(M& m) {
    const unsigned system = line(m, kLineSystem);
    Roles::setWord(m, (Roles::word(m) & ~(1u << kLinePeriph)) | (system << kLinePeriph));
    m.reset_flag_we_d = static_cast<uint8_t>((m.rstctrl_flag_write & 1u) && !system);
  }
};

}  // namespace rstctrl
}  // namespace qix
