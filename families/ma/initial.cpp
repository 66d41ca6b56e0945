// The MA model's initial block and the settle pass's constant nets: the
// contents the chip has before anything runs. The first evaluation runs them
// once per model object; a reset of the simulated chip does not rerun them.
#include <cstring>

#include "families/common/qix_initial.h"
#include "families/ma/boot_image.h"
#include "families/ma/state.h"
#include "families/ma/units/sysctrl_logic.h"

namespace {

// The system-information text and its terminating zero, 32 bytes.
constexpr char kSystemInfo[] = "kivoQIX P:0D:0-3M2 (00.59B15.0)";
static_assert(sizeof(kSystemInfo) == 32, "the text and its zero fill the 32-byte block");

}  // namespace

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  qix::initial::loadBootRom(m.boot_rom, m.boot_rom_flags, ma::boot::kImage, ma::boot::kFlags);
  qix::initial::clockTables(m.osc_half_period, m.clock_toggle_time);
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
  qix::initial::systemInfoBlock(m.system_info_block, kSystemInfo);
  qix::initial::packRomWindow(m.rom_window, m.rom_flag_window, m.boot_rom, m.boot_rom_flags);
  // The memory geometry from the configuration registers' power-on values.
  ma::syscfg::applyGeometry(m);
}
