// The KA model's initial block: the contents the chip has before anything
// runs. The evaluation scheduler runs it once per model object, in the first
// eval; a reset of the simulated chip does not rerun it.
#include "families/common/qix_initial.h"
#include "families/ka/boot_image.h"
#include "families/ka/state.h"

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  qix::initial::loadBootRom(m.boot_rom, m.boot_rom_flags, ka::boot::kImage, ka::boot::kFlags);
  qix::initial::clockTables(m.osc_half_period, m.clock_toggle_time);
  for (uint16_t& w : m.flash_array) w = 0xFFFF;
  for (uint8_t& b : m.eeprom_array) b = 0xFF;
  for (uint8_t& b : m.config_row) b = 0xFF;
  for (uint8_t& b : m.fuse_row) b = 0xFF;
  for (uint8_t& b : m.user_row) b = 0xFF;
  for (uint16_t& c : m.signature_row) c = 0xFFFF;
  for (uint16_t& c : m.page_buffer) c = 0xFFFF;
  for (auto& bank : m.sram_bank)
    for (uint8_t& b : bank) b = 0;
  m.sram_read_latch[0] = 0;
  m.sram_read_latch[1] = 0;
  m.cycle_counter = 0;
  m.lifetime_counter = 0;
  m.nvm_read_word = 0xFFFF;
  m.nvm_read_byte = 0xFF;
  m.nvm_byte_write_enable = 0;
  m.nvm_seq_state = 1;
  m.nvm_seq_flag_a = 1;
  m.nvm_seq_flag_b = 1;
  m.nvm_seq_timer = 0;
  m.nvm_seq_timer_clear = 0;
  m.bit_latch_0 = 0;
  m.bit_latch_1 = 0;
  m.bit_latch_2 = 0;
}
