// System configuration of the chips of the KA design (IO 0x0F00-0x0F19):
// the status byte of the programming interface's keys (0x0F00), the chip
// revision (0x0F01), the configuration registers that the boot code loads
// from the fuses and rows (IO 0x0F02-0x0F18: pin modes, section boundaries,
// memory sizes and page sizes, option bits, the configuration key 0x0F15),
// the once-writable byte 0x0F18 and its lock 0x0F19, and the memory
// geometry and pin enables decoded from them.
//
// Most registers take only writes of the boot phase (the slot word's
// privileged attribute p); 0x0F0C-0x0F0D writes of code running in the boot
// ROM (q); 0x0F02 writes with the protection window open (u); the debugger
// may lower the size and page selects and clear option bits. The registers
// keep their values through every reset but power-on (reset line 13).
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kLane                            IO slot of IO 0x0F00-0x0F7F
//   kSlotMainClock                   trigger slot of the main clock
//   kAnalogEnable                    the comparators' common enable (1 or 0)
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static bool rose(const Model&, unsigned slot)       a slot's rising edge in this pass
//   static void setSlotAnswer(Model&, unsigned slot, uint16_t answer)
//   static Geometry geometry(const Model&)   (optional) the memory geometry
//                                    of the size and page selects, where the
//                                    family decodes them otherwise (default
//                                    decodeGeometry)
//
// and the family's state carries the fields named below (sysstat_*, cfg*,
// the section ends, the size selects and the derived masks).
#pragma once

#include <cstdint>

#include "families/common/identity.h"
#include "families/common/qix_tables.h"
#include "families/common/units/qix_lane.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace syscfg {

// Bits of a slot word that the configuration registers test.
constexpr uint32_t kAttrUnlocked = 1u << 1;    // u: privileged or the IO protection window open
constexpr uint32_t kAttrQualified = 1u << cpu::kAttrBootRom;  // q: code running in the boot ROM
constexpr uint32_t kAttrPrivileged = 1u << 6;  // p: the boot phase
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kWriteStrobe = 1u << 8;

// Memory geometry from the size and page-size selects (IO 0x0F10, 0x0F11).
struct Geometry {
  uint16_t flashMask;     // byte mask: 0x1FFF, 0x3FFF or 0x7FFF
  uint8_t flashPageSel;   // 0x0F, 0x1F or 0x3F
  uint8_t eepromPageSel;  // 0x0F, 0x1F or 0x3F
  uint8_t eepromMask;     // 0x3F, 0x7F or 0xFF
  uint16_t sramMask;      // 0x1FF, 0x3FF or 0x7FF
  uint16_t sramStart;     // 0x3E00, 0x3C00 or 0x3800
};

inline Geometry decodeGeometry(unsigned flashSize, unsigned eepromSize, unsigned sramSize, unsigned flashPage,
                        unsigned eepromPage) {
  flashSize &= 3u, eepromSize &= 3u, sramSize &= 3u, flashPage &= 3u, eepromPage &= 3u;
  Geometry g{};
  // Flash: the page size bounds the size (small pages only on small flashes).
  unsigned kb = 8;
  if (flashPage == 2 && flashSize == 3) kb = 16;
  if (flashPage == 3) kb = flashSize == 3 ? 32 : flashSize == 2 ? 16 : 8;
  g.flashMask = static_cast<uint16_t>(kb * 1024u - 1u);
  g.flashPageSel = flashPage < 2 ? 0x0F : flashPage == 2 ? 0x1F : 0x3F;
  g.eepromPageSel = eepromPage < 2 ? 0x0F : eepromPage == 2 ? 0x1F : 0x3F;
  if (eepromPage < 2)
    g.eepromMask = 0x3F;
  else if (eepromPage == 2)
    g.eepromMask = eepromSize == 3 ? 0x7F : 0x3F;
  else
    g.eepromMask = eepromSize == 3 ? 0xFF : eepromSize == 2 ? 0x7F : 0x3F;
  g.sramMask = sramSize < 2 ? 0x1FF : sramSize == 2 ? 0x3FF : 0x7FF;
  g.sramStart = static_cast<uint16_t>(0x4000u - (g.sramMask + 1u));
  return g;
}

inline uint16_t eepromRowMask(uint8_t m, uint8_t pageSel) {
  switch ((pageSel >> 3) & 7u) {
    case 0: return static_cast<uint16_t>(((m & 0x18u) << 3) | (m & 7u));
    case 1: return static_cast<uint16_t>(((m & 0x30u) << 2) | (m & 0x0Fu));
    case 3: return static_cast<uint16_t>(((m << 1) & 0xC0u) | (m & 0x1Fu));
    default: return m;
  }
}

inline uint16_t flashRowMask(uint16_t m, uint8_t pageSel) {
  switch ((pageSel >> 3) & 7u) {
    case 0: return static_cast<uint16_t>((m & 0x800Fu) | ((m & 0x0FF0u) << 3));
    case 1: return static_cast<uint16_t>((m & 0x801Fu) | ((m & 0x1FE0u) << 2));
    case 3: return static_cast<uint16_t>((m & 0x803Fu) | ((m << 1) & 0x7F80u));
    default: return m;
  }
}

template <class B>
struct Config {
  using M = typename B::Model;

  using Roles = resets::RolesFor<B>;
  static bool line(const M& m, unsigned n) { return resets::line<B>(m, n); }
  static unsigned bit(unsigned v, unsigned n) { return (v >> n) & 1u; }

  // A debugger write may only lower a size or page select.
  static uint8_t lowerOnly(uint8_t current, unsigned wanted) {
    return wanted < current ? static_cast<uint8_t>(wanted) : current;
  }
  // A debugger write may only clear an option bit.
  static uint8_t clearOnly(uint8_t current, unsigned wanted) {
    return (current & 1u) ? static_cast<uint8_t>(wanted & 1u) : current;
  }

  // A section boundary beyond the configured flash disables the boundary.
  static uint8_t boundary(const M& m, uint8_t old, uint8_t d) {
    const bool beyond = bit(d, 7) || ((m.flash_is_16k & 1u) && bit(d, 6)) ||
                        ((m.flash_is_8k & 1u) && (bit(d, 6) || bit(d, 5)));
    return beyond ? 0 : static_cast<uint8_t>((old & 0x80u) | (d & 0x7Fu));
  }

  static void powerOnValues(M& m) {
    m.sysstat_b5 = m.sysstat_b6 = m.sysstat_b7 = 0;
    m.cfg_io_b0 = 0;
    m.cfg_03 = 8;
    m.cfg_eeprom_keep = 0;
    m.cfg_pin_mode = 0;
    m.cfg_05_hi = 3;
    m.section_app_end = m.section_boot_end = 0;
    m.cfg_0c_b0 = m.cfg_0c_b1 = m.cfg_0c_b32 = m.cfg_0c_b4 = 0;
    m.cfg_0d_b0 = m.cfg_0d_b1 = 0;
    m.flash_size_sel = m.eeprom_size_sel = m.sram_size_sel = 3;
    m.flash_page_size_sel = m.eeprom_page_size_sel = 3;
    m.cfg12_b0 = m.cfg12_b2 = m.cfg12_b3 = m.cfg12_b4 = m.cfg12_b5 = m.cfg12_b6 = m.cfg12_b7 = 1;
    m.cfg13_b0 = m.cfg13_b1 = m.cfg13_b2 = m.cfg13_b3 = 1;
    m.cfg13_b4 = m.cfg13_b5 = m.cfg13_b6 = m.cfg13_b7 = 1;
    m.pd_long_wake = 0;
    m.cfg14_b1 = m.cfg14_b2 = 1;
    m.cfg14_b3 = 0;
    m.cfg14_b54 = 3;
    m.cfg14_b6 = m.cfg14_b7 = 1;
    m.nvm_key_config_bit = 0;
    // The comparators' common enable (their window mode and window state).
    m.ac_global_enable = B::kAnalogEnable;
    m.cfg_once = 0;
    m.cfg_lock_next = 0;
    m.cfg_lock_written = 0;
  }

  // One write of the slot's latched access, under its attributes.
  static void writeRegister(M& m, unsigned index, uint8_t d, uint32_t word) {
    const bool p = word & kAttrPrivileged, q = word & kAttrQualified, u = word & kAttrUnlocked;
    const bool dbg = m.dbg_access & 1u;
    switch (index) {
      case 0x00:
        if (p) m.sysstat_b5 = bit(d, 5), m.sysstat_b6 = bit(d, 6), m.sysstat_b7 = bit(d, 7);
        break;
      case 0x02:
        if (u) m.cfg_io_b0 = bit(d, 0);
        break;
      case 0x03:
        if (p || dbg) m.cfg_03 = d & 15u;
        break;
      case 0x05:
        if (p) m.cfg_eeprom_keep = bit(d, 0), m.cfg_05_hi = (d >> 6) & 3u, m.cfg_pin_mode = (d >> 2) & 3u;
        break;
      case 0x07:
        if (p) m.section_app_end = boundary(m, m.section_app_end, d);
        break;
      case 0x08:
        if (p) m.section_boot_end = boundary(m, m.section_boot_end, d);
        break;
      case 0x0C:
        if (q) {
          m.cfg_0c_b0 = bit(d, 0), m.cfg_0c_b1 = bit(d, 1);
          m.cfg_0c_b32 = (d >> 2) & 3u, m.cfg_0c_b4 = bit(d, 4);
        }
        break;
      case 0x0D:
        if (q) m.cfg_0d_b0 = bit(d, 0), m.cfg_0d_b1 = bit(d, 1);
        break;
      case 0x10:
        if (p) {
          m.flash_size_sel = d & 3u, m.eeprom_size_sel = (d >> 2) & 3u, m.sram_size_sel = (d >> 4) & 3u;
        } else if (dbg) {
          m.flash_size_sel = lowerOnly(m.flash_size_sel, d & 3u);
          m.eeprom_size_sel = lowerOnly(m.eeprom_size_sel, (d >> 2) & 3u);
          m.sram_size_sel = lowerOnly(m.sram_size_sel, (d >> 4) & 3u);
        }
        break;
      case 0x11:
        if (p) {
          m.flash_page_size_sel = d & 3u, m.eeprom_page_size_sel = (d >> 2) & 3u;
        } else if (dbg) {
          m.flash_page_size_sel = lowerOnly(m.flash_page_size_sel, d & 3u);
          m.eeprom_page_size_sel = lowerOnly(m.eeprom_page_size_sel, (d >> 2) & 3u);
        }
        break;
      case 0x12: {
        uint8_t* const bits[8] = {&m.cfg12_b0, nullptr, &m.cfg12_b2, &m.cfg12_b3,
                                  &m.cfg12_b4, &m.cfg12_b5, &m.cfg12_b6, &m.cfg12_b7};
        for (unsigned k = 0; k < 8; ++k)
          if (bits[k] && (p || dbg)) *bits[k] = p ? static_cast<uint8_t>(bit(d, k)) : clearOnly(*bits[k], bit(d, k));
        break;
      }
      case 0x13: {
        uint8_t* const bits[8] = {&m.cfg13_b0, &m.cfg13_b1, &m.cfg13_b2, &m.cfg13_b3,
                                  &m.cfg13_b4, &m.cfg13_b5, &m.cfg13_b6, &m.cfg13_b7};
        for (unsigned k = 0; k < 8; ++k)
          if (p || dbg) *bits[k] = p ? static_cast<uint8_t>(bit(d, k)) : clearOnly(*bits[k], bit(d, k));
        break;
      }
      case 0x14:
        if (p) {
          m.pd_long_wake = !bit(d, 0);
          m.cfg14_b1 = bit(d, 1), m.cfg14_b2 = bit(d, 2), m.cfg14_b3 = bit(d, 3);
          m.cfg14_b54 = (d >> 4) & 3u, m.cfg14_b6 = bit(d, 6), m.cfg14_b7 = bit(d, 7);
        } else if (dbg) {
          m.cfg14_b1 = bit(d, 1);
        }
        break;
      case 0x15:
        if (p) m.nvm_key_config_bit = d == qix::kConfigMarker;
        break;
      case 0x18:
        if (!(m.cfg_lock_written & 1u) && !(m.cfg_lock_dbg & 1u)) {
          m.cfg_once = d;
          m.cfg_lock_next = 1;
        }
        break;
      default:
        break;
    }
  }

  template <class T = B>
  static auto geometryOf(const M& m, int) -> decltype(T::geometry(m)) {
    return T::geometry(m);
  }
  static Geometry geometryOf(const M& m, long) {
    return decodeGeometry(m.flash_size_sel, m.eeprom_size_sel, m.sram_size_sel, m.flash_page_size_sel,
                          m.eeprom_page_size_sel);
  }

  // Recomputes every derived geometry field from the registers.
  static void applyGeometry(M& m) {
    const Geometry g = geometryOf(m, 0);
    m.size_mask_flash = g.flashMask;
    m.size_mask_flash_bytes = g.flashMask;
    m.flash_size_bytes = static_cast<uint16_t>(g.flashMask + 1u);
    // The CPU fetches by word address: the word mask is the byte mask halved,
    // so a program counter never indexes past the flash array.
    m.flash_word_mask = static_cast<uint16_t>(g.flashMask >> 1);
    m.flash_is_8k = g.flashMask == 0x1FFF;
    m.flash_is_16k = g.flashMask == 0x3FFF;
    m.flash_page_sel = g.flashPageSel;
    m.eeprom_page_sel = g.eepromPageSel;
    m.size_mask_eeprom = g.eepromMask;
    m.sram_size_mask = g.sramMask;
    m.sram_start = g.sramStart;
    m.eeprom_addr_mask = eepromRowMask(g.eepromMask, g.eepromPageSel);
    m.flash_addr_mask = flashRowMask(g.flashMask, g.flashPageSel);
    m.gdx_en_fuse = ::__Vtable6_sim_top__DOT__ISYNT__DOT__gdx_en_fuse[m.cfg_pin_mode & 3u];
    m.extrst_en_fuse = ::__Vtable6_sim_top__DOT__ISYNT__DOT__extrst_en_fuse[m.cfg_pin_mode & 3u];
  }

  // The one-evaluation pulses of IO 0x0F02 bits 1 and 2.
  static void writePulses(M& m) {
    const uint32_t w = B::lane(m, B::kLane);
    const bool write = (w & (kSelect | kWriteStrobe)) == (kSelect | kWriteStrobe) && (lane::address(w) & 0x7Fu) == 0x02;
    const uint8_t d = lane::data(w);
    m.cfg_02_pulse_b1 = write && bit(d, 1);
    m.cfg_02_pulse_b2 = write && bit(d, 2);
  }

  // The two ranks of flops behind IO 0x0F00 bits 0-3 (rising main clock or
  // rising reset line 10).
  static void statusSync(M& m) {
    if (line(m, Roles::kSystem)) {
      m.sysstat_rank1 = 0;
      m.sysstat_b0 = m.sysstat_b1 = m.sysstat_b2 = m.sysstat_b3 = 0;
      return;
    }
    if (!B::rose(m, B::kSlotMainClock)) return;
    const unsigned r = m.sysstat_rank1;
    m.sysstat_b0 = bit(r, 0);
    m.sysstat_b1 = bit(r, 1);
    m.sysstat_b3 = bit(r, 2);
    m.sysstat_b2 = bit(r, 3);
    const unsigned keys = m.gdx_key_flags_copy;
    m.sysstat_rank1 = static_cast<uint8_t>(bit(keys, 3) | (bit(keys, 5) << 1) | (bit(keys, 4) << 2) |
                                           ((m.gdx_cs10_b & 1u) << 3));
  }

  // IO 0x0F00 bit 4 (rising main clock).
  static void stickyStatus(M& m) {
    // The flop that could set the bit is loaded with 0 at every edge, so only
    // the debug bridge ever sets it; a peripheral reset clears it.
    if (line(m, Roles::kPeriph)) m.sysstat_b4 = 0;
  }

  // The byte a CPU read of IO 0x0F00 + index returns; `p` is the access's
  // privileged attribute.
  static uint8_t readByte(const M& m, unsigned index, bool p) {
    switch (index & 0x7Fu) {
      case 0x00:
        return p ? static_cast<uint8_t>((m.sysstat_b0 & 1u) | (m.sysstat_b1 & 1u) << 1 | (m.sysstat_b2 & 1u) << 2 |
                                        (m.sysstat_b3 & 1u) << 3 | (m.sysstat_b4 & 1u) << 4)
                 : 0;
      case 0x01: return m.chip_revision;
      case 0x02: return m.cfg_io_b0 & 1u;
      case 0x03: return p ? m.cfg_03 & 15u : 0;
      case 0x05:
        return p ? static_cast<uint8_t>((m.cfg_05_hi & 3u) << 6 | (m.cfg_pin_mode & 3u) << 2 | (m.cfg_eeprom_keep & 1u))
                 : 0;
      case 0x0C:
        return static_cast<uint8_t>((m.cfg_0c_b4 & 1u) << 4 | (m.cfg_0c_b32 & 3u) << 2 | (m.cfg_0c_b1 & 1u) << 1 |
                                    (m.cfg_0c_b0 & 1u));
      case 0x0D: return static_cast<uint8_t>((m.cfg_0d_b1 & 1u) << 1 | (m.cfg_0d_b0 & 1u));
      case 0x12:
        return p ? static_cast<uint8_t>((m.cfg12_b7 & 1u) << 7 | (m.cfg12_b6 & 1u) << 6 | (m.cfg12_b5 & 1u) << 5 |
                                        (m.cfg12_b4 & 1u) << 4 | (m.cfg12_b3 & 1u) << 3 | (m.cfg12_b2 & 1u) << 2 |
                                        (m.cfg12_b0 & 1u))
                 : 0;
      case 0x13:
        return p ? static_cast<uint8_t>((m.cfg13_b7 & 1u) << 7 | (m.cfg13_b6 & 1u) << 6 | (m.cfg13_b5 & 1u) << 5 |
                                        (m.cfg13_b4 & 1u) << 4 | (m.cfg13_b3 & 1u) << 3 | (m.cfg13_b2 & 1u) << 2 |
                                        (m.cfg13_b1 & 1u) << 1 | (m.cfg13_b0 & 1u))
                 : 0;
      case 0x14:
        return p ? static_cast<uint8_t>((m.cfg14_b7 & 1u) << 7 | (m.cfg14_b6 & 1u) << 6 | (m.cfg14_b54 & 3u) << 4 |
                                        (m.cfg14_b3 & 1u) << 3 | ((m.cfg14_b2 | m.dbg_access) & 1u) << 2 |
                                        (m.cfg14_b1 & 1u) << 1 | (m.pd_long_wake & 1u))
                 : 0;
      case 0x15: return p ? m.nvm_key_config_bit & 1u : 0;
      case 0x19: return (m.cfg_lock_written | m.cfg_lock_dbg) & 1u;
      default: return 0;  // 0x07, 0x08, 0x10, 0x11 and 0x18 among them
    }
  }

  // The CPU's read byte of the slot's latched address into the slot's answer.
  static void readResponse(M& m) {
    const uint32_t w = B::lane(m, B::kLane);
    const uint8_t b = readByte(m, lane::address(w), w & kAttrPrivileged);
    B::setSlotAnswer(m, B::kLane, static_cast<uint16_t>(b << 1));
  }

  // The register writes at each main clock edge, the power-on values, and the
  // geometry and pin enables decoded from them.
  static void registers(M& m) {
    if (line(m, Roles::kPor)) {
      powerOnValues(m);
    } else if (B::rose(m, B::kSlotMainClock)) {
      // The lock register of IO 0x0F19 takes the lock decided at the edge before.
      m.cfg_lock_written = m.cfg_lock_next & 1u;
      if (line(m, Roles::kPeriph)) {
        m.sysstat_b5 = m.sysstat_b6 = m.sysstat_b7 = 0;
        m.cfg_once = 0;
        m.cfg_lock_next = 0;
      } else {
        const uint32_t w = B::lane(m, B::kLane);
        constexpr uint32_t need = kSelect | kWriteStrobe;
        if ((w & need) == need) writeRegister(m, lane::address(w) & 0x7Fu, lane::data(w), w);
        if (m.cfg_lock_dbg & 1u) m.cfg_lock_next = 0;
      }
      // Voltage-reference selections follow their sources while enabled.
      const bool vref = m.cfg13_b1 & 1u;
      m.vref_sel_a = vref ? m.vref_set_a & 7u : 2;
      m.vref_sel_d = vref ? m.vref_set_d & 7u : 2;
      m.vref_sel_b = vref ? m.vref_set_b & 7u : 2;
      m.vref_sel_e = vref ? m.vref_set_e & 7u : 2;
      m.vref_sel_c = vref ? m.vref_set_c & 7u : 2;
    }
    applyGeometry(m);
    m.pc_opt_b1 = !(m.boot_phase_latched & 1u) && (m.cfg14_b1 & 1u);
  }
};

}  // namespace syscfg
}  // namespace qix
