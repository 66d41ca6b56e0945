// The PA model's initial block and the settle pass's constant nets: the
// contents the chip has before anything runs. The first evaluation runs them
// once per model object; a reset of the simulated chip does not rerun them.
#include <algorithm>
#include <cstring>

#include "families/common/qix_initial.h"
#include "families/common/units/sys_config.h"
#include "families/pa/boot_image.h"
#include "families/pa/constants.h"
#include "families/pa/state.h"

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  qix::initial::loadBootRom(m.boot_rom, m.boot_rom_flags, pa::boot::kImage, pa::boot::kFlags);
  qix::initial::clockTables(m.osc_half_period, m.clock_toggle_time);
  std::fill(std::begin(m.flash_array), std::end(m.flash_array), 0xFFFF);
  std::fill(std::begin(m.signature_row), std::end(m.signature_row), 0xFFFF);
  std::fill(std::begin(m.page_buffer), std::end(m.page_buffer), 0xFFFF);
  std::memset(m.eeprom_array, 0xFF, sizeof(m.eeprom_array));
  std::memset(m.config_row, 0xFF, sizeof(m.config_row));
  std::memset(m.fuse_row, 0xFF, sizeof(m.fuse_row));
  std::memset(m.user_row, 0xFF, sizeof(m.user_row));
  std::memset(m.sram_words, 0, sizeof(m.sram_words));
  std::memset(m.port_out, 0, sizeof(m.port_out));
  m.cycle_counter = 0;
  m.lifetime_counter = 0;
  m.nvm_read_word = 0xFFFF;
  m.nvm_read_byte = 0xFF;
}

// The constant nets of the settle pass: the chip revision, the (empty)
// system-information text, the memory sizes, and the
// boot ROM window of the data space, built from the image once here; the
// window is rebuilt only after a debug write changed it.
void Vsim_top::_eval_settle(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  m.chip_revision = pa::kChipRevision;
  std::memset(m.system_info_block, 0, sizeof(m.system_info_block));
  qix::initial::packRomWindow(m.rom_window, m.rom_flag_window, m.boot_rom, m.boot_rom_flags);
  m.rom_window_ready = 1;
  // Every PA device has 16 KB of flash in 32-word pages, 256 bytes of
  // EEPROM and 2 KB of SRAM: the core's PC wraps at the flash's words, and
  // the NVM controller addresses its arrays by these sizes.
  const qix::syscfg::Geometry g = qix::syscfg::decodeGeometry(2, 3, 3, 3, 3);
  static_assert(pa::kFlashBytes == 0x4000 && pa::kEepromBytes == 0x100 && pa::kSramBytes == 0x800, "PA's sizes");
  m.size_mask_flash = m.size_mask_flash_bytes = g.flashMask;
  m.flash_size_bytes = static_cast<uint16_t>(g.flashMask + 1u);
  m.flash_word_mask = static_cast<uint16_t>(g.flashMask >> 1);
  m.flash_is_16k = 1;
  m.flash_page_sel = g.flashPageSel;
  m.eeprom_page_sel = g.eepromPageSel;
  m.size_mask_eeprom = g.eepromMask;
  m.sram_size_mask = g.sramMask;
  m.sram_start = g.sramStart;
  m.eeprom_addr_mask = qix::syscfg::eepromRowMask(g.eepromMask, g.eepromPageSel);
  m.flash_addr_mask = qix::syscfg::flashRowMask(g.flashMask, g.flashPageSel);
}
