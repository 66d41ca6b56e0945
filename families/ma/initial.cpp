// The MA model's initial block and the settle pass's constant nets: the
// contents the chip has before anything runs. The first evaluation runs them
// once per model object; a reset of the simulated chip does not rerun them.
#include <cstring>

#include "families/ma/boot_image.h"
#include "families/ma/state.h"

namespace {

// Main-oscillator half periods by frequency select (12, 16, 20, 24 MHz).
constexpr double kOscHalfPeriod[4] = {41.67, 31.25, 25.0, 20.83};
constexpr double kFirstToggleTime = 10.0;

// The system-information text and its terminating zero, 32 bytes.
constexpr char kSystemInfo[] = "kivoQIX P:0D:0-3M2 (00.59B15.0)";
static_assert(sizeof(kSystemInfo) == 32, "the text and its zero fill the 32-byte block");

}  // namespace

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  constexpr std::size_t kWords = ma::boot::kWords;
  static_assert(kWords == sizeof(m.boot_rom) / sizeof(m.boot_rom[0]), "the boot ROM holds the image");
  for (std::size_t i = 0; i < kWords; ++i) {
    // Stored last word first.
    m.boot_rom[i] = ma::boot::kImage[kWords - 1 - i];
    m.boot_rom_flags[i] = ma::boot::kFlags[kWords - 1 - i];
  }
  for (int k = 0; k < 4; ++k) {
    m.osc_half_period[k] = kOscHalfPeriod[k];
    m.clock_toggle_time[k] = kFirstToggleTime;
  }
  for (uint16_t& w : m.flash_array) w = 0xFFFF;
  for (uint8_t& b : m.eeprom_array) b = 0xFF;
  for (uint8_t& b : m.config_row) b = 0xFF;
  for (uint8_t& b : m.fuse_row) b = 0xFF;
  for (uint8_t& b : m.user_row) b = 0xFF;
  for (uint16_t& c : m.signature_row) c = 0xFFFF;
  for (uint16_t& c : m.page_buffer) c = 0xFFFF;
  for (auto& bank : m.sram_bank) std::memset(bank, 0, sizeof(bank));
  std::memset(m.port_out, 0, sizeof(m.port_out));
  m.cycle_counter = 0;
  m.lifetime_counter = 0;
  m.nvm_read_word = 0xFFFF;
  m.nvm_read_byte = 0xFF;
}

// The constant nets of the settle pass: the system-information text and the
// boot ROM window of the data space (window word i is boot-code word i).
void Vsim_top::_eval_settle(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  for (int k = 0; k < 8; ++k) {
    uint32_t w = 0;
    for (int b = 0; b < 4; ++b) w |= uint32_t(static_cast<uint8_t>(kSystemInfo[4 * k + b])) << (8 * b);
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
