// System configuration (IO 0x0F00-0x0F19): the shared unit
// (families/common/units/sys_config.h) bound to SA's slot, with SA's memory
// geometry: the size codes of IO 0x0F10 and 0x0F11 select 4, 8 or 16 KB of
// flash and 256, 512 or 1,024 bytes of SRAM at the top of the data space.
#include "families/common/slot_edges.h"
#include "families/common/units/sys_config.h"
#include "families/sa/schedule.h"
#include "families/sa/units/sys_slots.h"

namespace {

using namespace sa::sys;
using Edges = kivo::eval::SlotEdges<sa::Schedule>;

struct SaConfigBinding {
  using Model = Vsim_top;
  using ResetRoles = sa::sys::ResetRoles;
  static constexpr unsigned kLane = kPortSyscfg;
  static constexpr unsigned kSlotMainClock = sa::slot::kMainClock;
  static constexpr unsigned kAnalogEnable = 1;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static bool rose(const Vsim_top& m, unsigned s) { return Edges::rose(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { setAnswer(m, s, answer); }
};
using Config = qix::syscfg::Config<SaConfigBinding>;

}  // namespace

namespace sa {
namespace syscfg {

Sizes sizes(unsigned flashCode, unsigned flashCode2, unsigned sramCode) {
  flashCode &= 3u, flashCode2 &= 3u, sramCode &= 3u;
  Sizes z{};
  z.flashBytes = 0x1000;
  if ((flashCode == 2 && flashCode2 == 3) || (flashCode == 3 && flashCode2 == 2)) z.flashBytes = 0x2000;
  if (flashCode == 3 && flashCode2 == 3) z.flashBytes = 0x4000;
  z.sramBytes = sramCode < 2 ? 0x100 : sramCode == 2 ? 0x200 : 0x400;
  return z;
}

void registers(Vsim_top& m) {
  Config::registers(m);
  // IO 0x0F11 holds the flash size code, 0x0F10 the second code and the
  // SRAM code (the shared fields' page and size selects).
  const Sizes z = sizes(m.flash_page_size_sel, m.flash_size_sel, m.sram_size_sel);
  m.flash_word_mask = static_cast<uint16_t>((z.flashBytes - 1u) >> 1);
  m.size_mask_flash = m.size_mask_flash_bytes = static_cast<uint16_t>(z.flashBytes - 1u);
  m.flash_size_bytes = static_cast<uint16_t>(z.flashBytes);
  m.flash_is_8k = z.flashBytes == 0x2000;
  m.flash_is_16k = z.flashBytes == 0x4000;
  m.sram_addr_mask = m.sram_size_mask = static_cast<uint16_t>(z.sramBytes - 1u);
  m.sram_base = m.sram_start = static_cast<uint16_t>(0x4000u - z.sramBytes);
}

void statusRegisters(Vsim_top& m) {
  Config::statusSync(m);
  Config::stickyStatus(m);
}

void ioAnswers(Vsim_top& m) {
  Config::writePulses(m);
  Config::readResponse(m);
}

}  // namespace syscfg
}  // namespace sa
