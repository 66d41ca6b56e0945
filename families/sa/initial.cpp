// The SA model's initial block and the settle pass's constant nets: the
// contents the chip has before anything runs. The first evaluation runs them
// once per model object; a reset of the simulated chip does not rerun them.
#include "families/common/qix_power_up.h"
#include "families/sa/boot_image.h"
#include "families/sa/constants.h"
#include "families/sa/state.h"

namespace {

// The system-information text and its terminating zero, 32 bytes.
constexpr char kSystemInfo[] = "kivoQIX P:0D:0-3M2 (00.59B03.0)";

}  // namespace

void Vsim_top::_initial__TOP__1(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  qix::powerUp(m, sa::boot::kImage, sa::boot::kFlags);
  // Until the configuration load of the first reset sets them from the
  // configuration row, the size registers describe the largest flash and
  // SRAM.
  m.sram_addr_mask = sa::kSramBytes - 1;
  m.sram_base = sa::kSramBase;
  m.flash_word_mask = sa::kFlashBytes / 2 - 1;
}

void Vsim_top::_eval_settle(Vsim_top__Syms* symbols) {
  Vsim_top& m = *symbols->top_model;
  qix::settleConstants(m, kSystemInfo);
  // IO 0x0F01: the revision byte of the system configuration.
  m.chip_revision = sa::kRevision;
  // The bus line that makes IO 0x0611 read the byte written there rather
  // than the converter's byte at 0x060D is set at start-up only.
  m.adc_read_select = 1;
}
