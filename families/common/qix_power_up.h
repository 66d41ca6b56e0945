// The power-up contents of a model of the KA design's families, written by
// its initial block and settle pass: erased non-volatile memories, cleared
// SRAM, the boot ROM image stored last word first, the oscillator half
// periods and first toggle times that dpiTick uses, the NVM ports' idle read
// values, the boot ROM window of the data space and the system-information
// text. Templates over the family's Vsim_top.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "families/common/qix_initial.h"

namespace qix {

// The initial block's values. The boot ROM image comes in program order.
template <class V, std::size_t W>
void powerUp(V& m, const std::array<uint16_t, W>& image, const std::array<uint8_t, W>& flags) {
  initial::loadBootRom(m.boot_rom, m.boot_rom_flags, image, flags);
  initial::clockTables(m.osc_half_period, m.clock_toggle_time);
  for (auto& w : m.flash_array) w = 0xFFFF;
  for (auto& b : m.eeprom_array) b = 0xFF;
  for (auto& b : m.config_row) b = 0xFF;
  for (auto& b : m.fuse_row) b = 0xFF;
  for (auto& b : m.user_row) b = 0xFF;
  for (auto& c : m.signature_row) c = 0xFFFF;
  for (auto& c : m.page_buffer) c = 0xFFFF;
  std::memset(m.sram, 0, sizeof(m.sram));
  std::memset(m.port_in, 0, sizeof(m.port_in));
  m.cycle_counter = 0;
  m.lifetime_counter = 0;
  m.nvm_read_word = 0xFFFF;
  m.nvm_read_byte = 0xFF;
  m.sram_rdata = 0;
}

// The settle pass's constant nets: the system-information text (32 bytes
// with its terminating zero, byte 0 lowest) and the boot ROM window (window
// word i is program word i, its flag in bit i of the flag window).
template <class V>
void settleConstants(V& m, const char (&systemInfo)[32]) {
  initial::systemInfoBlock(m.system_info_block, systemInfo);
  initial::packRomWindow(m.rom_window, m.rom_flag_window, m.boot_rom, m.boot_rom_flags);
}

}  // namespace qix
