// The RA configuration load's power-on values and derived sizes (see
// config_load.h).
#include "families/ra/units/config_load.h"

#include "families/ra/state.h"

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
  m.flash_word_mask = static_cast<uint16_t>(m.flash_words - 1);
  m.flash_is_2k_words = m.flash_words == 2048;
  m.flash_is_1k_words = m.flash_words == 1024;
  m.flash_page_remap = pageRemap(m.flash_word_mask, m.flash_page_mask, 0xFC0, 31, 15);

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
  m.extrst_enable = kExtResetEnable[pin];
  m.gdx_pin_enable = kDebugPinEnable[pin];
}

}  // namespace config
}  // namespace ra

// The steps of the evaluation pass that belong to the configuration load
// (families/ra/schedule.h gives each one its place and its guard): the
// copies of the selectors into their next values and the register block.
// Not built yet: each step is an empty function until the unit's logic
// joins the model, so a pass runs them without changing the state.
void Vsim_top::cfg_r008(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__425(Vsim_top__Syms*) {}
