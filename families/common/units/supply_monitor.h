// Supply monitors of the chips of the KA design: the brown-out detector
// (IO 0x0080-0x0084), the voltage-level monitor (IO 0x0088-0x008B), the
// monitor trims (IO 0x0090-0x0092) and the voltage references (IO
// 0x00A0-0x00A3).
//
// The detector's configuration (IO 0x0080 bits 2-4, 0x0081, 0x0082, 0x0084,
// 0x0091, 0x0092) takes only writes by code running in the boot ROM; its
// sleep mode (IO 0x0080 bits 0-1) and IO 0x0090 need the protection window.
// IO 0x0081, 0x0082, 0x0091 and 0x0092 take their factory values (0, 4, 0x3E,
// 0x10) on the power-on reset (reset line 13); the others are cleared by the
// peripheral reset (reset line 9) or, for the detector, by reset line 10.
// The status bit IO 0x0084 bit 7 is set by a power-on or by a brown-out reset
// while the detector is active. The monitor's flag requests interrupt
// vector 2.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kLaneMonitor, kLaneTrim, kLaneVref   IO slots of IO 0x80-0x8F, 0x90-0x93, 0xA0-0xA3
//   kSlotStatusSet                   trigger slot of the status bit's set net
//   kSlotResetAsync                  trigger slot of reset line 10
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static void setSlotAnswer(Model&, unsigned slot, uint16_t answer)
//
// and the family's state carries the bod_*, mon_*, vlm_* and vref_* fields
// named below, the reset-line word (resets::RolesFor<B>), reset_request and
// irq_request.
#pragma once

#include <cstdint>

#include "families/common/units/qix_lane.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace supply {

template <class B>
struct Monitor {
  using M = typename B::Model;

  using Roles = resets::RolesFor<B>;
  static unsigned line(const M& m, unsigned n) { return resets::line<B>(m, n) ? 1u : 0u; }

  // Status IO 0x84 bit 7: set asynchronously by the monitor, written through
  // IO 0x84 and cleared by any write to IO 0x80.
  static void statusUpdate(M& m) {
    if (nets::level<B>(m, B::kSlotStatusSet)) {
      m.mon_status84 = 1;
      return;
    }
    if (line(m, Roles::kPeriph)) return;
    const uint32_t w = B::lane(m, B::kLaneMonitor);
    if (lane::bootRomWrite(w, 15u, 4u))
      m.mon_status84 = (lane::data(w) >> 7) & 1u;
    else if (lane::bootRomWrite(w, 15u, 0u))
      m.mon_status84 = 0;
  }

  // Registers IO 0x81, 0x82, 0x91, 0x92 and the mode-zero flag.
  static void controlUpdate(M& m) {
    const unsigned l9 = line(m, Roles::kPeriph), l13 = line(m, Roles::kPor);
    const uint32_t mon = B::lane(m, B::kLaneMonitor);
    if (l13) {
      m.mon_ctrl81 = 0;
      m.mon_ctrl82 = 4;
      m.mon_ctrl91 = 62;
      m.mon_ctrl92 = 16;
    } else if (!l9) {
      const uint32_t trim = B::lane(m, B::kLaneTrim);
      if (lane::bootRomWrite(mon, 15u, 1u)) m.mon_ctrl81 = lane::data(mon) & 7u;
      if (lane::bootRomWrite(mon, 15u, 2u)) m.mon_ctrl82 = lane::data(mon) & 7u;
      if (lane::bootRomWrite(trim, 3u, 1u)) m.mon_ctrl91 = lane::data(trim) & 0x7Fu;
      if (lane::bootRomWrite(trim, 3u, 2u)) m.mon_ctrl92 = lane::data(trim) & 0x1Fu;
    }
    controlNets(m);
  }

  // The nets of those registers: the copy of IO 0x91 and the mode-zero flag
  // (the mode is 0, or a boot-ROM write is setting it to 0).
  static void controlNets(M& m) {
    const unsigned l9 = line(m, Roles::kPeriph), l13 = line(m, Roles::kPor);
    const uint32_t mon = B::lane(m, B::kLaneMonitor);
    m.mon_ctrl91_copy = m.mon_ctrl91;
    const bool zeroWrite = lane::bootRomWrite(mon, 15u, 0u) && ((lane::data(mon) >> 2) & 3u) == 0;
    m.mon_mode80_zero = !l13 && !l9 && ((m.mon_mode80 & 3u) == 0 || zeroWrite);
  }

  // Mode IO 0x80 bits 2-3: commits the value that the register block decided.
  static void modeCommit(M& m) { m.mon_mode80 = m.mon_mode80_next & 3u; }

  // The detector's registers IO 0x80 and 0x84 and the status synchronisers.
  static void detectorRegisters(M& m) {
    if (nets::level<B>(m, B::kSlotResetAsync)) {
      m.bod_sleep_mode = 1;
      m.mon_mode80_next = 1;
      m.bod_sample_freq = 0;
      m.bod_reset_disable = 0;
      m.bod_test_bits = 0;
      m.bod_test_field = 0;
      m.bod_status_sync = 0;
      m.bod_status = 0;
      m.vlm_status_sync = 0;
      m.vlm_status = 0;
      return;
    }
    // Status: the host's brown-out request, the detector-ready constant and the
    // monitor's comparator (not driven in this model), each through two stages.
    m.bod_status = m.bod_status_sync & 3u;
    m.bod_status_sync = static_cast<uint8_t>(((m.reset_request >> 1) & 1u) | 2u);
    m.vlm_status = m.vlm_status_sync & 1u;
    m.vlm_status_sync = 0;
    m.mon_mode80_next = m.mon_mode80 & 3u;
    if (line(m, Roles::kPeriph)) return;
    const uint32_t mon = B::lane(m, B::kLaneMonitor);
    const uint8_t d = lane::data(mon);
    if (lane::protectedWrite(mon, 15u, 0u)) m.bod_sleep_mode = d & 3u;
    if (lane::bootRomWrite(mon, 15u, 0u)) {  // from the boot code only
      m.mon_mode80_next = (d >> 2) & 3u;
      m.bod_sample_freq = (d >> 4) & 1u;
    }
    if (lane::bootRomWrite(mon, 15u, 4u)) {
      m.bod_reset_disable = d & 1u;
      m.bod_test_bits = (d >> 1) & 3u;
      m.bod_test_field = (d >> 4) & 3u;
    }
  }

  // The monitor's registers IO 0x88-0x8A, IO 0x90, the reference registers
  // IO 0xA0-0xA3 and the monitor's interrupt line (vector 2).
  static void monitorRegisters(M& m) {
    if (line(m, Roles::kPeriph)) {
      m.vlm_level = 0;
      m.vlm_int_enable = 0;
      m.vlm_config = 0;
      m.vlm_flag = 0;
      m.mon_ctrl90 = 0;
      m.vref_set_a = m.vref_set_b = m.vref_set_c = m.vref_set_d = m.vref_set_e = 0;
      m.vref_enable = 0;
      m.irq_request &= ~(1u << 1);
      return;
    }
    const uint32_t mon = B::lane(m, B::kLaneMonitor);
    const uint8_t d = lane::data(mon);
    if (lane::selectedWrite(mon, 15u, 8u)) m.vlm_level = d & 3u;
    if (lane::selectedWrite(mon, 15u, 9u)) {
      m.vlm_int_enable = d & 1u;
      m.vlm_config = (d >> 1) & 3u;
    }
    // The flag: a CPU write of 1 clears it; a debug-master write stores the
    // data. The monitor's condition input is not driven, so nothing sets it.
    if (lane::selectedWrite(mon, 15u, 10u)) {
      if (mon & lane::kOverride)
        m.vlm_flag = d & 1u;
      else if (d & 1u)
        m.vlm_flag = 0;
    }
    const uint32_t trim = B::lane(m, B::kLaneTrim);
    if (lane::protectedWrite(trim, 3u, 0u)) m.mon_ctrl90 = lane::data(trim) & 1u;
    const uint32_t vref = B::lane(m, B::kLaneVref);
    const uint8_t v = lane::data(vref);
    if (lane::selectedWrite(vref, 3u, 0u)) {
      m.vref_set_a = v & 7u;
      m.vref_set_d = (v >> 4) & 7u;
    }
    if (lane::selectedWrite(vref, 3u, 1u)) m.vref_enable = v & 0x3Fu;
    if (lane::selectedWrite(vref, 3u, 2u)) {
      m.vref_set_b = v & 7u;
      m.vref_set_e = (v >> 4) & 7u;
    }
    if (lane::selectedWrite(vref, 3u, 3u)) m.vref_set_c = v & 7u;
    // The monitor's interrupt request, vector 2.
    const uint32_t irq = (m.vlm_flag & 1u) & (m.vlm_int_enable & 1u);
    m.irq_request = (m.irq_request & ~(1u << 1)) | (irq << 1);
  }

  // The set net of IO 0x84 bit 7.
  static void startFlagSet(M& m) {
    // Power-on, or a system reset by a brown-out while the detector is active.
    const bool brownOut = line(m, Roles::kSystem) && ((m.reset_request >> 1) & 1u) && (m.mon_mode80 & 3u) != 0;
    m.clock_net[B::kSlotStatusSet] = line(m, Roles::kPor) || brownOut;
  }

  // The read answers of IO 0x80-0x8F, 0x90-0x93 and 0xA0-0xA3.
  static void readBack(M& m) {
    const uint32_t mon = B::lane(m, B::kLaneMonitor);
    uint8_t b = 0;
    switch (lane::address(mon) & 15u) {
      case 0: b = static_cast<uint8_t>((m.bod_sleep_mode & 3u) | (m.mon_mode80 & 3u) << 2 | (m.bod_sample_freq & 1u) << 4); break;
      case 1: b = m.mon_ctrl81 & 7u; break;
      case 2: b = m.mon_ctrl82 & 7u; break;
      case 3: b = m.bod_status & 3u; break;
      case 4:
        b = static_cast<uint8_t>((m.bod_reset_disable & 1u) | (m.bod_test_bits & 3u) << 1 | (m.bod_test_field & 3u) << 4 |
                                 (m.mon_status84 & 1u) << 7);
        break;
      case 8: b = m.vlm_level & 3u; break;
      case 9: b = static_cast<uint8_t>((m.vlm_int_enable & 1u) | (m.vlm_config & 3u) << 1); break;
      case 10: b = m.vlm_flag & 1u; break;
      case 11: b = m.vlm_status & 1u; break;
      default: break;
    }
    B::setSlotAnswer(m, B::kLaneMonitor, static_cast<uint16_t>(b << 1));
    const uint32_t trim = B::lane(m, B::kLaneTrim);
    uint8_t t = 0;
    switch (lane::address(trim) & 3u) {
      case 0: t = m.mon_ctrl90 & 1u; break;
      case 1: t = m.mon_ctrl91 & 0x7Fu; break;
      case 2: t = m.mon_ctrl92 & 0x1Fu; break;
      default: break;
    }
    B::setSlotAnswer(m, B::kLaneTrim, static_cast<uint16_t>(t << 1));
    const uint32_t vref = B::lane(m, B::kLaneVref);
    uint8_t r = 0;
    switch (lane::address(vref) & 3u) {
      case 0: r = static_cast<uint8_t>((m.vref_sel_a & 7u) | (m.vref_sel_d & 7u) << 4); break;
      case 1: r = m.vref_enable & 0x3Fu; break;
      case 2: r = static_cast<uint8_t>((m.vref_sel_b & 7u) | (m.vref_sel_e & 7u) << 4); break;
      default: r = m.vref_sel_c & 7u; break;
    }
    B::setSlotAnswer(m, B::kLaneVref, static_cast<uint16_t>(r << 1));
  }
};

}  // namespace supply
}  // namespace qix
