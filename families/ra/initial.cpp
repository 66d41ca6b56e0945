// The RA model's initial block and the settle pass's constant nets: the
// contents the chip has before anything runs. The first evaluation runs them
// once per model object; a reset of the simulated chip does not rerun them.
#include <cstring>

#include "families/ra/boot_image.h"
#include "families/ra/constants.h"
#include "families/ra/state.h"
#include "families/ra/units/config_load.h"

namespace {

// Main-oscillator half periods by frequency select (12, 16, 20, 24 MHz).
constexpr double kOscHalfPeriod[4] = {41.67, 31.25, 25.0, 20.83};
constexpr double kFirstToggleTime = 10.0;

// The system-information text and its terminating zero, 32 bytes.
constexpr char kSystemInfo[] = "kivoQIX P:0D:0-3M2 (01.59B14.0)";
static_assert(sizeof(kSystemInfo) == 32, "the text and its zero fill the 32-byte block");

constexpr std::size_t kRomWords = sizeof(Vsim_top::boot_rom) / sizeof(Vsim_top::boot_rom[0]);
static_assert(ra::boot::kWords == kRomWords, "the boot ROM holds the image");

}  // namespace

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  for (std::size_t i = 0; i < kRomWords; ++i) {
    // Stored last word first.
    m.boot_rom[i] = ra::boot::kImage[kRomWords - 1 - i];
    m.boot_rom_flags[i] = ra::boot::kFlags[kRomWords - 1 - i];
  }
  for (int k = 0; k < 4; ++k) {
    m.osc_half_period[k] = kOscHalfPeriod[k];
    m.clock_toggle_time[k] = kFirstToggleTime;
  }
  for (uint16_t& w : m.flash) w = 0xFFFF;
  for (uint8_t& b : m.eeprom) b = 0xFF;
  for (uint8_t& b : m.config_row) b = 0xFF;
  for (uint8_t& b : m.fuse_row) b = 0xFF;
  for (uint8_t& b : m.user_row) b = 0xFF;
  for (uint16_t& c : m.signature_row) c = 0xFFFF;
  for (uint16_t& c : m.page_buffer) c = 0xFFFF;
  std::memset(m.sram, 0, sizeof(m.sram));
  std::memset(m.port_in, 0, sizeof(m.port_in));
  m.cycle_counter = 0;
  m.lifetime_counter = 0;
  m.sram_read_data = 0;
  m.nvm_fill_byte = 0xFF;
  m.nvm_fill_word = 0xFFFF;
  // The programming sequence starts in state 1 with both outputs 1.
  m.nvm_prog_state = 1;
  m.nvm_prog_out_a = m.nvm_prog_out_b = 1;
  m.nvm_prog_latch = 0;
  m.nvm_prog_countdown = 0;
  m.nvm_prog_skip_wait = 0;
}

// The settle pass's nets: the chip revision, the system-information text,
// the boot ROM packed in program order and the data-space window built from
// it, and the sizes the configuration selectors give.
void Vsim_top::_eval_settle(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  m.chip_revision = ra::kChipRevision;
  for (int k = 0; k < 8; ++k) {
    uint32_t w = 0;
    for (int b = 0; b < 4; ++b) w |= uint32_t(static_cast<uint8_t>(kSystemInfo[4 * k + b])) << (8 * b);
    m.system_info_block[k] = w;
  }
  std::memset(m.rom_window_staging, 0, sizeof(m.rom_window_staging));
  std::memset(m.rom_flag_window, 0, sizeof(m.rom_flag_window));
  for (std::size_t i = 0; i < kRomWords; ++i) {
    const uint16_t word = m.boot_rom[kRomWords - 1 - i];
    m.rom_window_staging[i / 2] |= uint32_t(word) << (16 * (i & 1));
    m.rom_flag_window[i / 32] |= uint32_t(m.boot_rom_flags[kRomWords - 1 - i] & 1u) << (i & 31);
  }
  std::memcpy(m.rom_window, m.rom_window_staging, sizeof(m.rom_window));
  ra::config::deriveSizes(m);
}
