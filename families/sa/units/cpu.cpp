// The SA processor: the shared Qix core (families/common/qix_cpu_core.h)
// with its wiring and fetch path (qix_cpu_wiring.h) bound to the SA fields,
// the CPU register block at IO 0x0030-0x003F with the configuration-change
// protection (families/common/units/cpu_registers.h), the general-purpose
// registers at IO 0x001C-0x001F, and the flash's answer to the fetch.
//
// The core is clocked by the main clock; a CPU reset clears r0-r31 and
// loads the PC with the boot-ROM window's word 0x0C00 while IO 0x0042 bit 0
// is set (the boot program runs), else with word 0.
#include "families/common/units/cpu_registers.h"
#include "families/sa/units/cpu_logic.h"

namespace sa {
namespace cpu {

namespace {

using kivo::units::slot::kSelect;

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
  if (kivo::units::slot::writes(w)) m.gpio_reg[(w >> 18) & 3u] = kivo::units::slot::data(w);
}

// The flash's read port for the fetch: on the main-clock edge it registers
// the word at the requested address, unless the fetch goes to the boot ROM.
void flashFetchPort(Vsim_top& m) {
  if (!Wiring::fetchEnabled(m) || Wiring::bootRoute(m)) return;
  const unsigned word = static_cast<unsigned>((m.fetch_request >> 27) & m.flash_word_mask & (kFlashWords - 1u));
  m.nvm_fetch_response = static_cast<uint32_t>(m.flash_array[word]) << 2;
}

}  // namespace

void clockEdge(Vsim_top& m) {
  // Everything is taken from the values before the edge.
  const qix::cpu::CycleIn in = Wiring::cycleIn(m);
  Wiring::counters(m);
  // An instruction step ends where the core is in the first cycle of an
  // instruction and was not held by the data bus, an IO read, the sleep
  // controller or the debugger at the last edge (a fetch wait alone does not
  // count: the instruction in hand has not started).
  m.wait_seen = ((m.cpu_read_return >> 1) & 1u) || (m.io_read_wait & 1u) || (m.slpbus_cpuwait & 1u) ||
                ((m.debug_halt & 1u) && (m.core_stopped & 1u));
  m.instr_hold = m.wait_seen;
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
  flashFetchPort(m);
  dbus::clock(m);
  // The debug bridge may show a latched IO write in place of its register.
  m.pending_write_enable = 1;
}

void accessAndSlots(Vsim_top& m) {
  Wiring::romWindow(m);
  Wiring::runFlags(m);
  Wiring::issue(m);
  dbus::fanOut(m);
  directSlots(m);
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
  Wiring::finish(m);
  Wiring::fetchWord(m);
}

void loadPc(Vsim_top& m, uint16_t pc) { Wiring::loadPc(m, pc); }

}  // namespace cpu
}  // namespace sa
