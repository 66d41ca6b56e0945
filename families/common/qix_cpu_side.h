// The CPU side of a chip of the KA design around the shared core and its
// wiring (qix_cpu_core.h, qix_cpu_wiring.h): the direct IO path of the IO
// instructions, the general-purpose registers at IO 0x001C-0x001F, the CPU
// register block at IO 0x0030-0x003F (units/cpu_registers.h), the core's
// clock edge and its combinational half, and the data bus as the CPU uses it
// with the peripheral bus's slot words. Written once over a family binding
// B:
//
//   using Model, using Wiring         the family's Vsim_top and its
//                                     qix::cpu::Wiring
//   kSlotCount                        slots of the peripheral bus
//   kResetCore, kResetPeripheral      bits of reset_lines: the CPU domain,
//                                     the peripheral registers and the buses
//   static Port portOf(uint16_t)      the slave port of a data address
//   static unsigned ioSlotOf(unsigned)   the slot of an IO address (63: none)
//   static uint8_t memoryAccess(Model&, Port, uint16_t address, bool write,
//                               uint8_t data)
//                                     a memory port's access at the CPU
//                                     clock's edge: the byte it reads back
//   static uint8_t ioAnswer(const Model&, unsigned slot)
//                                     the byte the unit of `slot` answers to
//                                     the latched IO read
//   static void acceptance(Model&)    optional: the interrupt controller's
//                                     acceptance decision, between the
//                                     core's execute and finish
//
// and the family's state carries the fields named below (the KA names).
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_wiring.h"
#include "families/common/units/cpu_registers.h"
#include "families/common/units/io_slots.h"

namespace qix {
namespace cpuside {

// Slave ports of the data bus.
enum Port : uint8_t { kPortMemory = 0, kPortIo = 2, kPortNvm = 3, kPortFlash = 4 };

template <class B>
struct Side {
  using M = typename B::Model;
  using Wiring = typename B::Wiring;
  using View = typename Wiring::View;

  static constexpr uint32_t kSelect = kivo::units::slot::kSelect;
  static constexpr uint32_t kWrite = kivo::units::slot::kWrite;
  static constexpr uint32_t kRead = kivo::units::slot::kRead;
  static constexpr uint64_t kReqWrite = 1ull << 7;
  static constexpr uint64_t kReqRead = 1ull << 8;
  static uint16_t reqAddress(uint64_t w) { return static_cast<uint16_t>(w >> 17); }
  static uint8_t reqData(uint64_t w) { return static_cast<uint8_t>(w >> 9); }

  static uint32_t slotWord(const M& m, unsigned k) { return kivo::units::slotWord<B::kSlotCount>(m.io_bus_lanes, k); }
  static uint16_t slotAnswer(const M& m, unsigned k) {
    return kivo::units::slotAnswer<B::kSlotCount>(m.io_slot_response, k);
  }
  static void setSlotAnswer(M& m, unsigned k, uint16_t answer) {
    kivo::units::setSlotAnswer<B::kSlotCount>(m.io_slot_response, k, answer);
  }
  static bool resetLine(const M& m, unsigned bit) { return Wiring::resetLine(m, bit); }

  struct RegisterBinding {
    using Model = M;
    static constexpr unsigned kLane = 4;  // IO 0x0030-0x003F
    static constexpr unsigned kResetCore = B::kResetCore;
    static uint32_t lane(const M& m, unsigned s) { return slotWord(m, s); }
    static void setSlotAnswer(M& m, unsigned s, uint16_t answer) { Side::setSlotAnswer(m, s, answer); }
  };
  using RegisterBlock = qix::cpureg::Block<RegisterBinding>;

  // ---- the direct IO path and the general-purpose registers ---------------------

  static constexpr unsigned kGpioSlot = 3;  // IO 0x001C-0x001F, direct word 3

  // The direct IO path's five words: the request with the select bit only in
  // the word of the unit its address names (virtual ports 0-2, the
  // general-purpose registers, the CPU register block).
  static void directSlots(M& m) {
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
    if (m.io_direct_slot[3] & kSelect) return m.io_direct_slot[3];
    return slotWord(m, kGpioSlot);
  }

  static void gpioAnswer(M& m) {
    const uint32_t w = gpioWord(m);
    const uint16_t answer = static_cast<uint16_t>(m.gpio_reg[(w >> 18) & 3u] << 1);
    if (m.io_direct_slot[3] & kSelect) m.io_direct_response = answer;
    setSlotAnswer(m, kGpioSlot, (slotWord(m, kGpioSlot) & kSelect) ? answer : 0);
  }

  static void gpioClock(M& m) {
    if (resetLine(m, B::kResetPeripheral)) {
      for (uint8_t& r : m.gpio_reg) r = 0;
      return;
    }
    const uint32_t w = gpioWord(m);
    if ((w & (kSelect | kWrite)) == (kSelect | kWrite)) m.gpio_reg[(w >> 18) & 3u] = static_cast<uint8_t>(w >> 10);
  }

  // ---- the data bus --------------------------------------------------------------

  // The CPU registers, the virtual ports and the general-purpose registers
  // (0x0000-0x003F) and the sleep controller (0x0050-0x0051): a CPU store
  // there through the data bus is held one cycle and takes effect at the
  // edge that releases the core, as the IO instructions' writes do.
  static bool lowBlock(uint16_t a) { return (a & 0xFFEu) == 0x050u || (a & 0xFC0u) == 0; }

  static bool lowBlockWait(const M& m) {
    const uint64_t w = m.watch_monitor;
    const uint16_t a = reqAddress(w);
    if (!(w & kReqWrite) || a >= 0x1000 || !lowBlock(a)) return false;
    return !((m.pending_data_write & kWrite) && (m.io_owner & 1u));
  }

  // cpu_read_return from the last edge's access: the acknowledge, the wait of
  // a held store, and the byte a read brought.
  static void busAnswer(M& m) {
    const bool valid = (m.dbus_cpu_port >> 3) & 1u;
    const bool io = (m.dbus_cpu_port & 7u) == kPortIo;
    uint16_t r = lowBlockWait(m) ? 2u : 0u;
    if (valid) {
      r = 1;  // the access of the last edge is complete
      if (m.dbus_cpu_read & 1u) {
        uint8_t byte = m.dbus_read_byte;
        if (io) {
          // The latched read's unit answers; an address no unit decodes reads 0.
          const bool selected = (m.pending_data_write & kSelect) && m.io_slot < B::kSlotCount;
          byte = selected ? B::ioAnswer(m, m.io_slot) : 0;
        }
        r = static_cast<uint16_t>(r | (byte << 2));
      }
    }
    m.cpu_read_return = r;
  }

  // The slave ports at the CPU clock's edge: the memory ports' access and
  // the IO transfer latch.
  static void busClock(M& m) {
    if (resetLine(m, B::kResetPeripheral)) {
      m.dbus_cpu_port = 0;
      m.dbus_cpu_read = 0;
      m.pending_data_write &= 1u | kSelect;
      m.io_owner = 0;
      return;
    }
    const uint64_t w = m.watch_monitor;
    const bool read = (w & kReqRead) != 0, write = (w & kReqWrite) != 0;
    const uint16_t a = reqAddress(w);
    const Port port = B::portOf(a);
    uint32_t p = m.pending_data_write & ~(kRead | kWrite);
    m.io_owner = 0;
    if (read || write) {
      uint8_t byte = 0;
      if (port != kPortIo) {
        byte = B::memoryAccess(m, port, a, write, reqData(w));
      } else {
        // The IO transfer latch: address, the protection and privilege
        // qualifiers, the byte of a write, and the kind of access.
        p = (p & ~((0xFFFu << 18) | (1u << 1) | (3u << 5))) | (static_cast<uint32_t>(a & 0xFFFu) << 18) |
            (static_cast<uint32_t>(w) & ((1u << 1) | (3u << 5)));
        if (write) p = (p & ~(0xFFu << 10)) | (static_cast<uint32_t>(reqData(w)) << 10);
        // A store to the low block is latched once, at the edge that holds
        // the core; the edge that releases it does not latch it again.
        if (!(write && lowBlock(a) && !lowBlockWait(m))) {
          p |= (write ? kWrite : 0u) | (read ? kRead : 0u);
          m.io_owner = 1;
          m.io_slot = static_cast<uint8_t>(B::ioSlotOf(a));
        }
      }
      m.dbus_read_byte = byte;
    }
    m.pending_data_write = p;
    m.dbus_cpu_port = static_cast<uint8_t>((read || write) ? (port | 8u) : 0u);
    m.dbus_cpu_read = read;
  }

  // The latched transfer copied to the slot words, the select bit only in
  // the addressed unit's.
  static void fanOut(M& m) {
    const uint32_t p = m.pending_data_write & 0x3FFFFFFFu;
    const bool latched = m.io_owner != 0 && (p & (kRead | kWrite)) && m.io_slot < B::kSlotCount;
    uint32_t base = p & ~kSelect & ~1u;
    base |= (m.io_owner >> 1) & 1u;  // the debug master's own accesses
    if (resetLine(m, B::kResetPeripheral)) base &= ~kWrite;
    for (unsigned k = 0; k < B::kSlotCount; ++k)
      kivo::units::setSlotWord<B::kSlotCount>(m.io_bus_lanes, k, base | (latched && k == m.io_slot ? kSelect : 0u));
    m.pending_data_write = latched ? (p | kSelect) : (p & ~kSelect);
  }

  // ---- the core --------------------------------------------------------------------

  template <class T = B>
  static auto acceptanceOf(M& m, int) -> decltype(T::acceptance(m)) {
    return T::acceptance(m);
  }
  static void acceptanceOf(M&, long) {}

  // The CPU clock's edge: the core, its register block, the general-purpose
  // registers and the data bus's slave ports, everything from the values
  // before the edge.
  static void clockEdge(M& m) {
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
    View v(m);
    qix::cpu::clock(v, in);
    gpioClock(m);
    busClock(m);
    // The debug bridge may show a latched IO write in place of its register.
    m.pending_write_enable = 1;
  }

  // The combinational half, in two parts around the IO units' read answers:
  // the access and the slot words first, then the answers, the waits, the
  // next PC and the fetch request.
  static void accessAndSlots(M& m) {
    Wiring::romWindow(m);
    Wiring::runFlags(m);
    Wiring::issue(m);
    fanOut(m);
    directSlots(m);
  }

  static void answersAndNext(M& m) {
    RegisterBlock::decode(m);
    gpioAnswer(m);
    busAnswer(m);
    Wiring::execute(m);
    // The IO bit set and clear write back the byte execute() has just modified.
    directSlots(m);
    Wiring::fetchResponse(m);
    Wiring::waitBit(m);
    Wiring::waits(m);
    acceptanceOf(m, 0);
    Wiring::finish(m);
    Wiring::fetchWord(m);
  }
};

}  // namespace cpuside
}  // namespace qix
