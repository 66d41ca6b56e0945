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

namespace qix {

// Main-oscillator half periods by frequency select (12, 16, 20, 24 MHz).
constexpr double kOscHalfPeriod[4] = {41.67, 31.25, 25.0, 20.83};
constexpr double kFirstToggleTime = 10.0;

// The initial block's values. The boot image comes in program order.
template <class V, std::size_t W>
void powerUp(V& m, const std::array<uint16_t, W>& image, const std::array<uint8_t, W>& flags) {
  static_assert(W == sizeof(m.boot_rom) / sizeof(m.boot_rom[0]), "the boot ROM holds the image");
  for (std::size_t i = 0; i < W; ++i) {
    m.boot_rom[i] = image[W - 1 - i];
    m.boot_rom_flags[i] = flags[W - 1 - i];
  }
  for (int k = 0; k < 4; ++k) {
    m.osc_half_period[k] = kOscHalfPeriod[k];
    m.clock_toggle_time[k] = kFirstToggleTime;
  }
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
template <class V, std::size_t N>
void settleConstants(V& m, const char (&systemInfo)[N]) {
  static_assert(N == 32, "the text and its zero fill the 32-byte block");
  for (int k = 0; k < 8; ++k) {
    uint32_t w = 0;
    for (int b = 0; b < 4; ++b) w |= uint32_t(static_cast<uint8_t>(systemInfo[4 * k + b])) << (8 * b);
    m.system_info_block[k] = w;
  }
  std::memset(m.rom_window, 0, sizeof(m.rom_window));
  std::memset(m.rom_flag_window, 0, sizeof(m.rom_flag_window));
  constexpr std::size_t kWords = sizeof(m.boot_rom) / sizeof(m.boot_rom[0]);
  for (std::size_t i = 0; i < kWords; ++i) {
    const uint16_t word = m.boot_rom[kWords - 1 - i];
    m.rom_window[i / 2] |= uint32_t(word) << (16 * (i & 1));
    m.rom_flag_window[i / 32] |= uint32_t(m.boot_rom_flags[kWords - 1 - i] & 1u) << (i & 31);
  }
}

}  // namespace qix
