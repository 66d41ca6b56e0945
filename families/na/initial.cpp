// The NA model's initial block and the settle pass's constant nets: the
// contents the chip has before anything runs. The first evaluation runs them
// once per model object; a reset of the simulated chip does not rerun them.
#include "families/common/qix_power_up.h"
#include "families/na/boot_image.h"
#include "families/na/constants.h"
#include "families/na/state.h"

namespace {

// The system-information text and its terminating zero, 32 bytes.
constexpr char kSystemInfo[] = "kivoQIX P:0D:0-3M2 (01.59B16.0)";

}  // namespace

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  qix::powerUp(m, na::boot::kImage, na::boot::kFlags);
  // The NVM programming engine idles with both memories ready.
  m.nvm_prog_state = 1;
  m.nvm_flash_ready = 1;
  m.nvm_eeprom_ready = 1;
  // Until the configuration load of the first reset sets them from the
  // configuration row, the size registers describe the largest SRAM.
  m.sram_addr_mask = na::kSramBytes - 1;
  m.sram_base = na::kSramBase;
}

void Vsim_top::_eval_settle(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  qix::settleConstants(m, kSystemInfo);
  // IO 0x0F01: the revision byte of the system configuration.
  m.syscfg_regs[0x01] = na::kRevision;
  // The flash word-address mask the core and its fetch use.
  m.flash_word_mask = static_cast<uint16_t>(na::kFlashBytes / 2 - 1);
}
