// The MA processor: the shared Qix core (families/common/qix_cpu_core.h)
// with its wiring and fetch path (qix_cpu_wiring.h) bound to the MA fields,
// the CPU register block at IO 0x0030-0x003F with the configuration-change
// protection (families/common/units/cpu_registers.h), the general-purpose
// registers at IO 0x001C-0x001F.
//
// The core is clocked by the main clock; the boot ROM is fetched while IO
// 0x0042 bit 0 was set when the core's reset ended (the core starts at the
// window's word 0x0C00), the flash otherwise (the core starts at word 0),
// through the NVM controller's word port.
#include "families/common/units/cpu_registers.h"
#include "families/ma/units/cpu_logic.h"
#include "families/ma/units/nvmctrl_logic.h"
#include "families/ma/units/wdt_irq_logic.h"

namespace ma {
namespace cpu {

namespace {

using kivo::units::slot::kSelect;
using kivo::units::slot::kWrite;

struct RegisterBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = 4;  // IO 0x0030-0x003F
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return dbus::slotWord(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { dbus::setSlotAnswer(m, s, answer); }
};
using RegisterBlock = qix::cpureg::Block<RegisterBinding>;

constexpr unsigned kGpioSlot = 3;  // IO 0x001C-0x001F, direct word 3

// The direct IO path's five words: the request with the select bit only in
// the word of the unit its address names (virtual ports 0-2, the
// general-purpose registers, the CPU register block).
void directSlots(Vsim_top& m) {
  const uint32_t req = m.io_direct_request & 0x3FFFFFFFu;
  const unsigned a = (req >> 18) & 0xFFFu;
  int word = -1;
  if (a < 0x00Cu)
    word = static_cast<int>(a >> 2);
  else if ((a & 0xFFCu) == 0x01Cu)
    word = 3;
  else if ((a & 0xFF0u) == 0x030u)
    word = 4;
  const bool valid = (req & kSelect) != 0;
  for (int k = 0; k < 5; ++k) m.io_direct_slot[k] = (req & ~kSelect) | (valid && k == word ? kSelect : 0u);
  // Only the general-purpose registers and the CPU register block answer
  // here; a direct read of a virtual port reads 0 until the ports join.
  if (!valid || word != 4) m.io_direct_response = 0;
}

// The word through which the CPU reaches the general-purpose registers.
uint32_t gpioWord(const Vsim_top& m) {
  if (m.io_direct_slot[3] & kSelect) return m.io_direct_slot[3];
  return dbus::slotWord(m, kGpioSlot);
}

void gpioAnswer(Vsim_top& m) {
  const uint32_t w = gpioWord(m);
  const uint16_t answer = static_cast<uint16_t>(m.gpio_reg[(w >> 18) & 3u] << 1);
  if (m.io_direct_slot[3] & kSelect) m.io_direct_response = answer;
  dbus::setSlotAnswer(m, kGpioSlot, (dbus::slotWord(m, kGpioSlot) & kSelect) ? answer : 0);
}

void gpioClock(Vsim_top& m) {
  if (resetLine(m, kResetPeripheral)) {
    for (uint8_t& r : m.gpio_reg) r = 0;
    return;
  }
  const uint32_t w = gpioWord(m);
  if ((w & (kSelect | kWrite)) == (kSelect | kWrite)) m.gpio_reg[(w >> 18) & 3u] = static_cast<uint8_t>(w >> 10);
}

}  // namespace

void clockEdge(Vsim_top& m) {
  // Everything is taken from the values before the edge.
  const qix::cpu::CycleIn in = Wiring::cycleIn(m);
  Wiring::counters(m);
  Wiring::bootPhase(m);
  RegisterBlock::protectionClock(m);
  RegisterBlock::sectionFlags(m);
  Wiring::clockHandshakes(m, in);
  if (m.instr_load & 1u) {
    m.exec_above_boot = m.in_app_section & 1u;
    m.exec_above_app = m.in_app_data_section & 1u;
  }
  CpuView v(m);
  qix::cpu::clock(v, in);
  gpioClock(m);
  Wiring::romIndex(m);
  dbus::clock(m);
  // The debug bridge may show a latched IO write in place of its register.
  m.pending_write_enable = 1;
}

void accessAndSlots(Vsim_top& m) {
  Wiring::romWindow(m);
  Wiring::runFlags(m);
  Wiring::issue(m);
  dbus::portRequests(m);
  // The NVM controller's combinational side reads the request words; its
  // answers' wait bits are the CPU's before answer() below.
  nvm::addressTransforms(m);
  nvm::commandLogic(m);
  nvm::busSlave(m);
  nvm::responseWaits(m);
  dbus::fanOut(m);
  directSlots(m);
  // The controller's window at IO 0xB0-0xBF answers from the slot word just formed.
  nvm::windowAnswer(m);
}

void answersAndNext(Vsim_top& m) {
  RegisterBlock::decode(m);
  gpioAnswer(m);
  dbus::answer(m);
  Wiring::execute(m);
  // The IO bit set and clear write back the byte execute() has just modified.
  directSlots(m);
  Wiring::fetchResponse(m);
  Wiring::waitBit(m);
  Wiring::waits(m);
  irqctrl::accept(m);
  Wiring::finish(m);
  Wiring::fetchWord(m);
  // The flash's word port serves the fetch request just formed.
  nvm::addressTransforms(m);
  nvm::busSlave(m);
}

void loadPc(Vsim_top& m, uint16_t pc) { Wiring::loadPc(m, pc); }

}  // namespace cpu
}  // namespace ma
