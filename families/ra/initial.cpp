// The RA model's initial block and the settle pass's constant nets: the
// contents the chip has before anything runs. The first evaluation runs them
// once per model object; a reset of the simulated chip does not rerun them.
#include <algorithm>
#include <cstring>

#include "families/common/qix_initial.h"
#include "families/ra/boot_image.h"
#include "families/ra/constants.h"
#include "families/ra/state.h"
#include "families/ra/units/config_load.h"
#include "families/ra/units/settle_constants.h"

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  qix::initial::loadBootRom(m.boot_rom, m.boot_rom_flags, ra::boot::kImage, ra::boot::kFlags);
  qix::initial::clockTables(m.osc_half_period, m.clock_toggle_time);
  // Every RA device uses one-word interrupt vectors.
  m.vector_size_flag = 1;
  std::fill(std::begin(m.flash), std::end(m.flash), 0xFFFF);
  std::fill(std::begin(m.signature_row), std::end(m.signature_row), 0xFFFF);
  std::fill(std::begin(m.page_buffer), std::end(m.page_buffer), 0xFFFF);
  std::memset(m.eeprom, 0xFF, sizeof(m.eeprom));
  std::memset(m.config_row, 0xFF, sizeof(m.config_row));
  std::memset(m.fuse_row, 0xFF, sizeof(m.fuse_row));
  std::memset(m.user_row, 0xFF, sizeof(m.user_row));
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

// The settle pass's nets: the constant nets with the identification text
// and the revision byte, the boot ROM packed in program order and the
// data-space window refilled from it, and the sizes the configuration
// selectors give.
void Vsim_top::_eval_settle(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  ra::settle::constants(m);
  qix::initial::packRomWindow(m.rom_window_staging, m.rom_flag_window, m.boot_rom, m.boot_rom_flags);
  std::memcpy(m.rom_window, m.rom_window_staging, sizeof(m.rom_window));
  ra::config::deriveSizes(m);
}
