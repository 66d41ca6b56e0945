// The CPU: main-clock registers and interrupt entry, register write-back,
// fetch and decode, the execution sequencer and its next-state logic.
//
// The processor is the shared Qix core (families/common/qix_cpu_core.h) with
// its wiring and fetch path (qix_cpu_wiring.h) bound to PA's fields, the CPU
// register block at IO 0x0030-0x003F with the configuration-change
// protection (families/common/units/cpu_registers.h) and the general-purpose
// registers at IO 0x001C-0x001F. The core takes all its registers on the
// main-clock edge (_sequent__TOP__5): the write-back, the fetch and decode
// and the sequencer's word that PA's steps keep apart are one edge of the
// shared core, so their own steps have nothing left to do. The core starts
// in the boot ROM window (word 0x0C00) while IO 0x0042 bit 0 was set when its
// reset ended, at word 0 otherwise.
#include "families/common/units/cpu_registers.h"
#include "families/pa/units/cpu_logic.h"
#include "families/pa/units/config_logic.h"
#include "families/pa/units/irq_logic.h"
#include "families/pa/units/nvm_logic.h"
#include "families/pa/units/reset_logic.h"
#include "families/pa/units/sleep_logic.h"

namespace pa {
namespace cpu {

namespace {

using kivo::units::slot::kSelect;
using kivo::units::slot::kWrite;

struct RegisterBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = dbus::kSlotCpuRegs;
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return dbus::laneWord(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { dbus::setSlotAnswer(m, s, answer); }
};
using RegisterBlock = qix::cpureg::Block<RegisterBinding>;

// The direct IO path's five words: the request with the select bit only in
// the word of the unit its address names (ports 0-2, the general-purpose
// registers, the CPU register block).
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
  // here; a direct read of a port reads 0 until the ports join.
  if (!valid || word != 4) m.io_direct_response = 0;
}

// The word through which the CPU reaches the general-purpose registers.
uint32_t gpioWord(const Vsim_top& m) {
  if (m.io_direct_slot[3] & kSelect) return m.io_direct_slot[3];
  return dbus::laneWord(m, dbus::kSlotGpio);
}

void gpioAnswer(Vsim_top& m) {
  const uint32_t w = gpioWord(m);
  const uint16_t answer = static_cast<uint16_t>(m.gpio_reg[(w >> 18) & 3u] << 1);
  if (m.io_direct_slot[3] & kSelect) m.io_direct_response = answer;
  dbus::setSlotAnswer(m, dbus::kSlotGpio, (dbus::laneWord(m, dbus::kSlotGpio) & kSelect) ? answer : 0);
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
  // The boot-mode flag: IO 0x0042 bit 0 as the CPU's reset left it, which
  // qualifies the core's accesses to the NVM controller's locked registers.
  if (in.core_reset) m.cpu_extended_access = m.boot_rom_start & 1u;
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
  // The boot ROM window, rebuilt from the image only when it is not whole
  // (a debug write changed it): the fetch path reads the prebuilt window.
  Wiring::romWindow(m);
  Wiring::runFlags(m);
  Wiring::issue(m);
  dbus::portRequests(m);
  // The NVM controller's combinational side reads the request words; its
  // answers' wait bits are the CPU's before answer() below.
  nvm::busSide(m);
  dbus::fanOut(m);
  directSlots(m);
}

void answersAndNext(Vsim_top& m) {
  RegisterBlock::decode(m);
  gpioAnswer(m);
  rst::readAnswer(m);
  irq::readAnswer(m);
  sleep::readAnswer(m);
  config::readAnswer(m);
  dbus::answer(m);
  Wiring::execute(m);
  // The IO bit set and clear write back the byte execute() has just modified.
  directSlots(m);
  Wiring::fetchResponse(m);
  Wiring::waitBit(m);
  Wiring::waits(m);
  irq::accept(m);
  Wiring::finish(m);
  Wiring::fetchWord(m);
  // The flash's word port serves the fetch request just formed.
  nvm::fetchSide(m);
}

void loadPc(Vsim_top& m, uint16_t pc) { Wiring::loadPc(m, pc); }

}  // namespace cpu
}  // namespace pa

// Main-clock registers: PC, counters, instruction sequencing, interrupt entry
// (the interrupt controller's status and the NVM controller's registers,
// then the whole edge of the shared core, with the data bus's slave ports).
void Vsim_top::_sequent__TOP__5(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  pa::irq::statusRegisters(m);
  pa::nvm::mainClockEdge(m);
  pa::cpu::clockEdge(m);
}
// Register file, SREG, SP and PC load write-back: part of the core's edge.
void Vsim_top::_sequent__TOP__190(Vsim_top__Syms*) {}
// The debug request register.
void Vsim_top::cpu_debug_request(Vsim_top__Syms*) {}
// Instruction fetch and decode: part of the core's edge.
void Vsim_top::_sequent__TOP__263(Vsim_top__Syms*) {}
// The CPU execution sequencer's word.
void Vsim_top::_sequent__TOP__330(Vsim_top__Syms*) {}
// The CPU execution sequencer's next state.
void Vsim_top::cpu_seq_tail(Vsim_top__Syms*) {}
