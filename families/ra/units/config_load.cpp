// The RA configuration load's power-on values and derived sizes (see
// config_load.h).
#include "families/ra/units/config_load.h"

#include "families/common/units/io_slots.h"
#include "families/ra/nets.h"
#include "families/ra/state.h"
#include "families/ra/units/trigger.h"

namespace ra {
namespace config {

namespace {

// The reset pin's functions by IO 0xF05 bits 3-2: 0 neither, 1 the
// programming and debug interface, 2 the external reset, 3 both.
constexpr uint8_t kExtResetEnable[4] = {0, 0, 1, 1};
constexpr uint8_t kDebugPinEnable[4] = {0, 1, 0, 1};

// A size mask with its page bits moved down so the page index stays in the
// low bits: unchanged for 32-entry pages, one or two bits closer for 16 and 8.
uint16_t pageRemap(uint16_t mask, uint8_t pageMask, uint16_t highBits, uint16_t lowBits16, uint16_t lowBits8) {
  if (pageMask == 31) return mask;
  if (pageMask == 15) return static_cast<uint16_t>(((mask << 1) & highBits) | (mask & lowBits16));
  return static_cast<uint16_t>(((mask << 2) & highBits) | (mask & lowBits8));
}

}  // namespace

void powerOnValues(Vsim_top& m) {
  m.flash_size_sel_a = m.flash_size_sel_b = 3;
  m.eeprom_size_sel_a = m.eeprom_size_sel_b = 3;
  m.sram_size_sel = 3;
  m.feat_f12 = 0xFD;  // bits 7-2 and 0
  m.feat_f13 = 0x3F;
  m.cfg_f03 = 8;
  m.cfg_05_hi = 3;
  m.cfg_pin_mode = 0;
  m.cfg_eeprom_keep = 0;
  m.cfg_f14 = 0x9E;  // bit 0 (stored inverted) 0; bits 1-4 and 7 set
  m.cfg_key_ok = 0;
  m.section_app_end = m.section_boot_end = 0;
  deriveSizes(m);
}

void resetValues(Vsim_top& m) {
  m.sysstat_b5 = m.sysstat_b6 = m.sysstat_b7 = 0;
  m.cfg_io_b0 = 0;
  m.cfg_0c_b0 = m.cfg_0c_b1 = m.cfg_0c_b32 = m.cfg_0c_b4 = 0;
  m.cfg_0d_b0 = 0;
  m.cfg_once = 0;
  m.cfg_lock_written = 0;
  powerOnValues(m);
}

void registerWrite(Vsim_top& m, uint32_t w) {
  const bool select = (w >> 7) & 1u, write = (w >> 8) & 1u;
  if (!select || !write) return;
  const bool q1 = (w >> 1) & 1u, q5 = (w >> 5) & 1u, q6 = (w >> 6) & 1u;
  const bool prog = m.nvm_prog_access & 1u;
  const uint8_t d = static_cast<uint8_t>((w >> 10) & 0xFFu);
  const auto bit = [d](unsigned n) -> uint8_t { return (d >> n) & 1u; };
  // A selector written through programming access alone may only shrink.
  const auto shrink = [](uint8_t& sel, uint8_t v) {
    if (v < (sel & 3u)) sel = v;
  };
  switch ((w >> 18) & 0x7Fu) {
    case 0x00:
      if (q6) m.sysstat_b5 = bit(5), m.sysstat_b6 = bit(6), m.sysstat_b7 = bit(7);
      break;
    case 0x02:
      if (q1) m.cfg_io_b0 = bit(0);
      break;
    case 0x03:
      if (q6 || prog) m.cfg_f03 = d & 0x0Fu;
      break;
    case 0x05:
      if (q6) m.cfg_05_hi = (d >> 6) & 3u, m.cfg_pin_mode = (d >> 2) & 3u, m.cfg_eeprom_keep = bit(0);
      break;
    case 0x07:
    case 0x08:
      if (q6) {
        // A section end past the flash in force reads 0 (the whole flash).
        const bool tooFar = ((m.flash_is_2k_words & 1u) && bit(3)) || bit(4) || ((m.flash_is_1k_words & 1u) && (d & 0x0Cu));
        (((w >> 18) & 0x7Fu) == 0x07 ? m.section_app_end : m.section_boot_end) = tooFar ? 0 : (d & 0x0Fu);
      }
      break;
    case 0x0C:
      if (q5) m.cfg_0c_b0 = bit(0), m.cfg_0c_b1 = bit(1), m.cfg_0c_b32 = (d >> 2) & 3u, m.cfg_0c_b4 = bit(4);
      break;
    case 0x0D:
      if (q5) m.cfg_0d_b0 = bit(0);
      break;
    case 0x10:
      if (q6) {
        m.sram_size_sel = (d >> 4) & 3u, m.eeprom_size_sel_b = (d >> 2) & 3u, m.flash_size_sel_b = d & 3u;
      } else if (prog) {
        shrink(m.sram_size_sel, (d >> 4) & 3u), shrink(m.eeprom_size_sel_b, (d >> 2) & 3u);
        shrink(m.flash_size_sel_b, d & 3u);
      }
      break;
    case 0x11:
      if (q6) {
        m.eeprom_size_sel_a = (d >> 2) & 3u, m.flash_size_sel_a = d & 3u;
      } else if (prog) {
        shrink(m.eeprom_size_sel_a, (d >> 2) & 3u), shrink(m.flash_size_sel_a, d & 3u);
      }
      break;
    // A feature written through programming access alone can be switched
    // off, never on.
    case 0x12:
      if (q6)
        m.feat_f12 = d & kFeatF12Bits;
      else if (prog)
        m.feat_f12 &= d & kFeatF12Bits;
      break;
    case 0x13:
      if (q6)
        m.feat_f13 = d & kFeatF13Bits;
      else if (prog)
        m.feat_f13 &= d & kFeatF13Bits;
      break;
    case 0x14:
      if (q6)
        m.cfg_f14 = static_cast<uint8_t>((d & 0x9Eu) | (bit(0) ^ 1u));
      else if (prog)
        m.cfg_f14 = static_cast<uint8_t>((m.cfg_f14 & ~2u) | (d & 2u));
      break;
    case 0x15:
      if (q6) m.cfg_key_ok = d == kConfigKey;
      break;
    case 0x18:
      if (!(m.cfg_lock_dbg & 1u) && !(m.cfg_lock_written & 1u)) m.cfg_once = d, m.cfg_lock_written = 1;
      break;
    default:
      break;
  }
}

void deriveSizes(Vsim_top& m) {
  const unsigned fa = m.flash_size_sel_a & 3u, fb = m.flash_size_sel_b & 3u;
  if (fa == 3) {
    m.flash_words = fb == 3 ? 4096 : fb == 2 ? 2048 : 1024;
    m.flash_page_mask = 31;
  } else if (fa == 2) {
    m.flash_words = fb == 3 ? 2048 : 1024;
    m.flash_page_mask = 15;
  } else {
    m.flash_words = 1024;
    m.flash_page_mask = 7;
  }
  m.flash_byte_mask = static_cast<uint16_t>(m.flash_words - 1);
  m.flash_word_mask = static_cast<uint16_t>((m.flash_byte_mask >> 1) & 0x7FFu);
  m.flash_is_2k_words = m.flash_words == 2048;
  m.flash_is_1k_words = m.flash_words == 1024;
  m.flash_page_remap = pageRemap(m.flash_byte_mask, m.flash_page_mask, 0xFC0, 31, 15);

  const unsigned ea = m.eeprom_size_sel_a & 3u, eb = m.eeprom_size_sel_b & 3u;
  if (ea == 3) {
    m.eeprom_mask = eb == 3 ? 127 : eb == 2 ? 63 : 31;
    m.eeprom_page_mask = 31;
  } else if (ea == 2) {
    m.eeprom_mask = eb == 3 ? 63 : 31;
    m.eeprom_page_mask = 15;
  } else {
    m.eeprom_mask = 31;
    m.eeprom_page_mask = 7;
  }
  m.eeprom_page_remap = pageRemap(m.eeprom_mask, m.eeprom_page_mask, 96, 15, 7);

  switch (m.sram_size_sel & 3u) {
    case 3: m.sram_start = 0x3F00; m.sram_mask = 0xFF; break;
    case 2: m.sram_start = 0x3F80; m.sram_mask = 0x7F; break;
    default: m.sram_start = 0x3FC0; m.sram_mask = 0x3F; break;
  }

  const unsigned pin = m.cfg_pin_mode & 3u;
  m.extrst_en_fuse = kExtResetEnable[pin];
  m.gdx_en_fuse = kDebugPinEnable[pin];
}

}  // namespace config
}  // namespace ra

// The steps of the evaluation pass that belong to the configuration load
// (families/ra/schedule.h gives each one its place and its guard). The
// register block commits its selectors where it computes them, so row 8
// need not copy them into next values first.

// Row 8: IO 0xF14 bit 5, the pin-routing choice several units read. The
// configuration reset sets it unless the NVM controller holds the chip;
// else a write to IO 0xF14 with qualifier 6 loads it while nothing holds.
void Vsim_top::cfg_r008(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  const bool hold = m.nvm_hold & 1u;
  if (ra::tested(m, ra::Net::rst_cfg)) {
    if (!hold) m.cfg_f14_b5 = 1;
    return;
  }
  if (!ra::rose(m, ra::Net::clk_main)) return;
  const uint32_t w = kivo::units::bits(m.io_bus_lanes, 30 * ra::config::kSlot, 30);
  const bool write = ((w >> 7) & 1u) && ((w >> 8) & 1u) && ((w >> 18) & 0x7Fu) == 0x14 && ((w >> 6) & 1u);
  if (write && !hold) m.cfg_f14_b5 = (w >> 15) & 1u;
}

// The configuration registers on the rising edge of the main clock or of the
// configuration reset: the reset loads the power-on values; the system
// reset (domain bit 9) clears IO 0xF00 bits 5-7 and IO 0xF18 with its
// written flag; otherwise a write in slot 31 loads its register under the
// qualifier that register needs. The sizes are derived again at every edge.
void Vsim_top::_sequent__TOP__425(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::tested(m, ra::Net::rst_cfg)) {
    ra::config::resetValues(m);
    return;
  }
  if ((m.reset_lines >> 9) & 1u) {
    m.sysstat_b5 = m.sysstat_b6 = m.sysstat_b7 = 0;
    m.cfg_once = 0;
    m.cfg_lock_written = 0;
  } else {
    ra::config::registerWrite(m, kivo::units::bits(m.io_bus_lanes, 30 * ra::config::kSlot, 30));
    if (m.cfg_lock_dbg & 1u) m.cfg_lock_written = 0;
  }
  ra::config::deriveSizes(m);
}
