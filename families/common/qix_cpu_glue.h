// The processor of a chip of the KA design as one piece: the shared Qix
// core with its wiring and fetch path (qix_cpu_wiring.h), the CPU register
// block at IO 0x0030-0x003F (units/cpu_registers.h), the general-purpose
// registers at IO 0x001C-0x001F, the direct IO path, the flash's answer to
// the fetch and the data bus (qix_data_bus.h), in the order a pass runs
// them: the main-clock edge, then the combinational half in two parts
// around the IO units' read answers.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   using Wiring                     qix::cpu::Wiring over the family's core binding
//   using Bus                        qix::dbus::Bus over the family's bus binding
//   kResetCore                       bit of reset_lines: the CPU domain
//   kFlashWords                      words of the flash array
//   static void afterCounters(Model&)   (optional) the family's own
//                                    bookkeeping of the edge, right after
//                                    the counters
//
// and the family's state carries the core's, the fetch path's and the
// register block's fields (the shared names).
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/units/cpu_registers.h"
#include "families/common/units/io_slots.h"

namespace qix {
namespace cpu {

template <class B>
struct Glue {
  using M = typename B::Model;
  using Wiring = typename B::Wiring;
  using Bus = typename B::Bus;
  using View = typename Wiring::View;

  struct RegisterBinding {
    using Model = M;
    static constexpr unsigned kLane = 4;  // IO 0x0030-0x003F
    static constexpr unsigned kResetCore = B::kResetCore;
    static uint32_t lane(const M& m, unsigned s) { return Bus::slotWord(m, s); }
    static void setSlotAnswer(M& m, unsigned s, uint16_t answer) { Bus::setSlotAnswer(m, s, answer); }
  };
  using RegisterBlock = qix::cpureg::Block<RegisterBinding>;

  static constexpr unsigned kGpioSlot = 3;  // IO 0x001C-0x001F, direct word 3

  template <class T = B>
  static auto afterCountersOf(M& m, int) -> decltype(T::afterCounters(m)) {
    return T::afterCounters(m);
  }
  static void afterCountersOf(M&, long) {}

  // The direct IO path's five words: the request with the select bit only in
  // the word of the unit its address names (virtual ports 0-2, the
  // general-purpose registers, the CPU register block).
  static void directSlots(M& m) {
    using kivo::units::slot::kSelect;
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
  static uint32_t gpioWord(const M& m) {
    if (m.io_direct_slot[3] & kivo::units::slot::kSelect) return m.io_direct_slot[3];
    return Bus::slotWord(m, kGpioSlot);
  }

  static void gpioAnswer(M& m) {
    using kivo::units::slot::kSelect;
    const uint32_t w = gpioWord(m);
    const uint16_t answer = static_cast<uint16_t>(m.gpio_reg[(w >> 18) & 3u] << 1);
    if (m.io_direct_slot[3] & kSelect) m.io_direct_response = answer;
    Bus::setSlotAnswer(m, kGpioSlot, (Bus::slotWord(m, kGpioSlot) & kSelect) ? answer : 0);
  }

  static void gpioClock(M& m) {
    if (Bus::resetLine(m)) {
      for (uint8_t& r : m.gpio_reg) r = 0;
      return;
    }
    const uint32_t w = gpioWord(m);
    if (kivo::units::slot::writes(w)) m.gpio_reg[(w >> 18) & 3u] = kivo::units::slot::data(w);
  }

  // The flash's read port for the fetch: on the main-clock edge it registers
  // the word at the requested address, unless the fetch goes to the boot ROM.
  static void flashFetchPort(M& m) {
    if (!Wiring::fetchEnabled(m) || Wiring::bootRoute(m)) return;
    const unsigned word = static_cast<unsigned>((m.fetch_request >> 27) & m.flash_word_mask & (B::kFlashWords - 1u));
    m.nvm_fetch_response = static_cast<uint32_t>(m.flash_array[word]) << 2;
  }

  // The main-clock edge of the core and the units on its side; everything is
  // taken from the values before the edge.
  static void clockEdge(M& m) {
    const CycleIn in = Wiring::cycleIn(m);
    Wiring::counters(m);
    afterCountersOf(m, 0);
    Wiring::bootPhase(m);
    RegisterBlock::protectionClock(m);
    RegisterBlock::sectionFlags(m);
    Wiring::clockHandshakes(m, in);
    if (m.instr_load & 1u) {
      m.exec_above_boot = m.in_app_section & 1u;
      m.exec_above_app = m.in_app_data_section & 1u;
    }
    View v(m);
    qix::cpu::clock(v, in);
    gpioClock(m);
    Wiring::romIndex(m);
    flashFetchPort(m);
    Bus::clock(m);
    // The debug bridge may show a latched IO write in place of its register.
    m.pending_write_enable = 1;
  }

  // The access the core makes and the slot words it reaches.
  static void accessAndSlots(M& m) {
    Wiring::romWindow(m);
    Wiring::runFlags(m);
    Wiring::issue(m);
    Bus::fanOut(m);
    directSlots(m);
  }

  // The answers, the waits, the next PC and the fetch request.
  static void answersAndNext(M& m) {
    RegisterBlock::decode(m);
    gpioAnswer(m);
    Bus::answer(m);
    Wiring::execute(m);
    // The IO bit set and clear write back the byte execute() has just modified.
    directSlots(m);
    Wiring::fetchResponse(m);
    Wiring::waitBit(m);
    Wiring::waits(m);
    Wiring::finish(m);
    Wiring::fetchWord(m);
  }
};

}  // namespace cpu
}  // namespace qix
