// The RA processor: the shared Qix core (families/common/qix_cpu_core.h)
// with its wiring and fetch path (qix_cpu_wiring.h) bound to the RA fields,
// the CPU register block at IO 0x0030-0x003F with the configuration-change
// protection (families/common/units/cpu_registers.h), the general-purpose
// registers at IO 0x001C-0x001F, and the flash's answer to the fetch.
//
// The core runs on the CPU clock. After a reset it starts at the reset
// address: word 0x400 (byte 0x800) while the reset controller's boot flag
// (IO 0x0042 bit 0) is set and the flash byte mask reaches that word, else
// word 0. While the boot phase lasts the fetch reads the boot ROM; after it,
// the flash. The program counter wraps within the device's flash.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard).
#include "families/common/units/cpu_registers.h"
#include "families/ra/units/cpu_logic.h"

namespace ra {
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
  dbus::clock(m);
  // The debug bridge may show a latched IO write in place of its register.
  m.pending_write_enable = 1;
}

// The flash's read port for the fetch and the boot ROM's read index: on the
// CPU clock's edge the flash registers the word at the requested address,
// unless the fetch goes to the boot ROM, whose index registers instead.
void fetchPort(Vsim_top& m) {
  Wiring::romIndex(m);
  if (!Wiring::fetchEnabled(m) || Wiring::bootRoute(m)) return;
  const unsigned word = static_cast<unsigned>((m.fetch_request >> 27) & kFlashIndexMask);
  m.nvm_fetch_response = static_cast<uint32_t>(m.flash[word]) << 2;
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
}  // namespace ra

// The core's edge on the rising CPU clock.
void Vsim_top::_sequent__TOP__266(Vsim_top__Syms* vlSymsp) { ra::cpu::clockEdge(*vlSymsp->top_model); }
