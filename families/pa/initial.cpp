// The PA model's initial block and the settle pass's constant nets: the
// contents the chip has before anything runs. The first evaluation runs them
// once per model object; a reset of the simulated chip does not rerun them.
#include <cstring>

#include "families/pa/boot_image.h"
#include "families/pa/constants.h"
#include "families/pa/state.h"

namespace {

// Main-oscillator half periods by frequency select (12, 16, 20, 24 MHz).
constexpr double kOscHalfPeriod[4] = {41.67, 31.25, 25.0, 20.83};
constexpr double kFirstToggleTime = 10.0;

constexpr std::size_t kRomWords = sizeof(Vsim_top::boot_rom) / sizeof(Vsim_top::boot_rom[0]);
static_assert(pa::boot::kWords == kRomWords, "the boot ROM holds the image");

}  // namespace

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  for (std::size_t i = 0; i < kRomWords; ++i) {
    // Stored last word first.
    m.boot_rom[i] = pa::boot::kImage[kRomWords - 1 - i];
    m.boot_rom_flags[i] = pa::boot::kFlags[kRomWords - 1 - i];
  }
  for (int k = 0; k < 4; ++k) {
    m.osc_half_period[k] = kOscHalfPeriod[k];
    m.clock_toggle_time[k] = kFirstToggleTime;
  }
  for (uint16_t& w : m.flash_words) w = 0xFFFF;
  for (uint8_t& b : m.eeprom_bytes) b = 0xFF;
  for (uint8_t& b : m.config_row) b = 0xFF;
  for (uint8_t& b : m.fuse_row) b = 0xFF;
  for (uint8_t& b : m.user_row) b = 0xFF;
  for (uint16_t& c : m.signature_row) c = 0xFFFF;
  for (uint16_t& c : m.page_buffer) c = 0xFFFF;
  std::memset(m.sram_words, 0, sizeof(m.sram_words));
  std::memset(m.port_out, 0, sizeof(m.port_out));
  m.cycle_counter = 0;
  m.lifetime_counter = 0;
  m.nvm_read_word = 0xFFFF;
  m.nvm_read_byte = 0xFF;
}

// The constant nets of the settle pass: the chip revision, the (empty)
// system-information text and the boot ROM window of the data space (window
// word i is boot-code word i), built from the image once here; the window
// is rebuilt only after a debug write changed it.
void Vsim_top::_eval_settle(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  m.chip_revision = pa::kChipRevision;
  std::memset(m.system_info_block, 0, sizeof(m.system_info_block));
  std::memset(m.rom_window, 0, sizeof(m.rom_window));
  std::memset(m.rom_flag_window, 0, sizeof(m.rom_flag_window));
  for (std::size_t i = 0; i < kRomWords; ++i) {
    const uint16_t word = m.boot_rom[kRomWords - 1 - i];
    m.rom_window[i / 2] |= uint32_t(word) << (16 * (i & 1));
    m.rom_flag_window[i / 32] |= uint32_t(m.boot_rom_flags[kRomWords - 1 - i] & 1u) << (i & 31);
  }
}
