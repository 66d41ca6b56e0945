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
  // IO 0x0F11 holds the flash and EEPROM size codes, 0x0F10 their second
  // codes and the SRAM code (the shared fields' page and size selects).
  static qix::syscfg::Geometry geometry(const Vsim_top& m) {
    return sa::syscfg::geometry(m.flash_page_size_sel, m.flash_size_sel, m.eeprom_page_size_sel, m.eeprom_size_sel,
                                m.sram_size_sel);
  }
};
using Config = qix::syscfg::Config<SaConfigBinding>;

}  // namespace

namespace sa {
namespace syscfg {

qix::syscfg::Geometry geometry(unsigned flashCode, unsigned flashCode2, unsigned eepromCode, unsigned eepromCode2,
                               unsigned sramCode) {
  flashCode &= 3u, flashCode2 &= 3u, eepromCode &= 3u, eepromCode2 &= 3u, sramCode &= 3u;
  qix::syscfg::Geometry g{};
  // A size needs both codes: the first bounds the page size, the second the
  // size within it.
  auto size = [](unsigned k, unsigned k2, unsigned small) {
    if (k == 2) return k2 == 3 ? small * 2 : small;
    if (k == 3) return k2 == 3 ? small * 4 : k2 == 2 ? small * 2 : small;
    return small;
  };
  g.flashMask = static_cast<uint16_t>(size(flashCode, flashCode2, 0x1000) - 1u);
  g.eepromMask = static_cast<uint8_t>(size(eepromCode, eepromCode2, 0x40) - 1u);
  // Pages: 8, 16 or 32 words of flash (as byte masks), 8, 16 or 32 bytes of
  // EEPROM, by the first code.
  g.flashPageSel = flashCode < 2 ? 0x0F : flashCode == 2 ? 0x1F : 0x3F;
  g.eepromPageSel = eepromCode < 2 ? 0x07 : eepromCode == 2 ? 0x0F : 0x1F;
  g.sramMask = sramCode < 2 ? 0x0FF : sramCode == 2 ? 0x1FF : 0x3FF;
  g.sramStart = static_cast<uint16_t>(0x4000u - (g.sramMask + 1u));
  return g;
}

void registers(Vsim_top& m) {
  Config::registers(m);
  // The data bus and the bridge take the SRAM window under SA's names.
  m.sram_addr_mask = m.sram_size_mask;
  m.sram_base = m.sram_start;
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
