// The CPU register block of the chips of the KA design (IO 0x0030-0x003F:
// the stack pointer 0x003D-0x003E, the status register 0x003F and the
// configuration-change protection 0x0034), the protection's windows and
// the section flags of the fetch path.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kLane                            IO slot of IO 0x0030-0x003F
//   kResetCore                       bit of the reset-line word: the CPU domain
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static void setSlotAnswer(Model&, unsigned slot, uint16_t answer)
//
// and the family's state carries the core's fields (cpu_sp, cpu_sreg,
// ccp_state, ...) and the block's strobes named below.
#pragma once

#include <cstdint>

#include "families/common/units/reset_roles.h"

namespace qix {
namespace cpureg {

// The protection keys written to IO 0x0034: the IO-register window, the NVM
// command window and the third window.
constexpr uint8_t kCcpKeyIo = 0xC3;
constexpr uint8_t kCcpKeyNvm = 0x3C;
constexpr uint8_t kCcpKeyThird = 0x69;

template <class B>
struct Block {
  using M = typename B::Model;

  static bool resetLine(const M& m, unsigned bit) { return resets::line<B>(m, bit); }

  // Slot word fields (peripheral-bus layout).
  static constexpr uint32_t kSlotOwner = 1u << 0;
  static constexpr uint32_t kSlotSelect = 1u << 7;
  static constexpr uint32_t kSlotWrite = 1u << 8;
  static uint8_t slotData(uint32_t w) { return static_cast<uint8_t>(w >> 10); }
  static unsigned slotIndex(uint32_t w) { return (w >> 18) & 15u; }

  // The word through which the CPU side reaches the block: the direct IO path
  // when it selects the block, otherwise the block's peripheral-bus slot.
  static uint32_t cpuSideWord(const M& m) {
    if (m.io_direct_slot[4] & kSlotSelect) return m.io_direct_slot[4];
    return B::lane(m, B::kLane);
  }

  static uint8_t readByte(const M& m, unsigned index, bool cpuSide) {
    if (index == 14) return static_cast<uint8_t>(m.cpu_sp >> 8);
    if (index == 13) return static_cast<uint8_t>(m.cpu_sp);
    if (index == 15 || (cpuSide && index > 15)) return m.cpu_sreg;
    if (index == 4) return static_cast<uint8_t>(m.ccp_state & 7u);
    return 0;
  }

  // The slot decode of IO 0x0030-0x003F from the CPU side (the direct IO path
  // or the peripheral bus) and the debug master: the write strobes, the read
  // answers and the interrupt block.
  static void decode(M& m) {
    const uint32_t c = cpuSideWord(m);
    const uint32_t d = m.debug_window_slot;
    const bool cSel = (c & kSlotSelect) != 0, dSel = (d & kSlotSelect) != 0;
    const bool cw = cSel && (c & kSlotWrite);
    const bool dw = dSel && (d & kSlotWrite);
    const unsigned ci = slotIndex(c), di = slotIndex(d);

    m.cpureg_wdata = dSel ? slotData(d) : slotData(c);
    m.spl_write = (ci == 13 && cw) || (di == 13 && dw);
    m.sph_write = (ci == 14 && cw) || (di == 14 && dw);
    m.sreg_write = (ci >= 15 && cw) || (di == 15 && dw);
    m.ccp_write = (ci == 4 && cw && !(c & kSlotOwner)) || (di == 4 && dw);
    m.sreg_i_change = ((m.cpureg_wdata ^ m.cpu_sreg) >> 7) & 1u;

    const bool hold = m.spl_write || m.sph_write || (m.sreg_write && m.sreg_i_change);
    m.cpureg_response =
        static_cast<uint16_t>((readByte(m, ci, true) << 1) | (hold && cSel ? 1u : 0u));
    m.cpureg_debug_response =
        static_cast<uint16_t>((readByte(m, di, false) << 1) | (hold && dSel ? 1u : 0u));

    // Answers. A write that holds its master is already held for a cycle by
    // the peripheral bus's fast-address rule (and the direct path completes in
    // its cycle), so only the read byte travels back; feeding the wait bit
    // back as well would make the bus latch the write again in every held
    // cycle and never release the master.
    const uint16_t answer = static_cast<uint16_t>(m.cpureg_response & 0x1FEu);
    if (m.io_direct_slot[4] & kSlotSelect) m.io_direct_response = answer;
    B::setSlotAnswer(m, B::kLane, (B::lane(m, B::kLane) & kSlotSelect) ? answer : 0);

    // Interrupts are not accepted while a key or the stack pointer's low byte
    // is written, nor while a window or the four-instruction guard runs,
    // except in a cycle in which the CPU reads or writes the block itself.
    const bool coreReset = resetLine(m, B::kResetCore);
    bool block = !coreReset && (m.spl_write || m.ccp_write);
    if ((m.ccp_state & 7u) != 0 || m.spl_pending) {
      const bool cpuRead = ((m.watch_monitor >> 8) & 1u) != 0;
      const bool ownWrite = cw;
      if (!cpuRead && !ownWrite) block = true;
    }
    m.irq_block = block;
  }

  // The configuration-change protection on the CPU clock: a key written to
  // IO 0x0034 opens its window for four instructions (or until the protected
  // access is made).
  static void protectionClock(M& m) {
    if (resetLine(m, B::kResetCore)) {
      m.ccp_state = 0;
      m.ccp_count = 0;
      m.spl_pending = 0;
      return;
    }
    const bool held = m.cpu_wait & 1u;
    const bool instrEnds =
        ((m.instr_last_cycle & 1u) && !held) || ((m.bus_op_done & 1u) && !(m.fetch_wait & 1u));
    const bool accessDone = ((m.watch_monitor >> 8) & 1u) != 0;  // the debug halt never holds it here
    const bool close = (m.ccp_count == 3 && instrEnds && !held) || accessDone;
    const uint8_t state = m.ccp_state & 7u;

    uint8_t next = state;
    if (m.ccp_count == 0 && m.ccp_write && state == 0) {
      next = m.cpureg_wdata == kCcpKeyIo      ? 1
             : m.cpureg_wdata == kCcpKeyNvm   ? 2
             : m.cpureg_wdata == kCcpKeyThird ? 4
                                              : 0;
    } else if (close) {
      next = 0;
    }
    const bool pending = m.spl_write ? true : close ? false : (m.spl_pending & 1u) != 0;
    uint8_t count = m.ccp_count & 3u;
    if (close || (state == 0 && !m.spl_pending))
      count = 0;
    else if (instrEnds && !held)
      count = static_cast<uint8_t>((count + 1u) & 3u);

    m.ccp_state = next;
    m.spl_pending = pending;
    m.ccp_count = count;
  }

  // The section flags of the fetch path: whether the program counter is in
  // the application section and in its data part (sections in 256-byte pages
  // of 128 words; boundary 0 means the whole flash).
  static void sectionFlags(M& m) {
    if (m.boot_phase_latched & 1u) {
      m.in_app_section = 0;
      m.in_app_data_section = 0;
      return;
    }
    const unsigned page = (m.cpu_pc >> 7) & 0xFFu;
    const unsigned bootEnd = m.section_boot_end ? m.section_boot_end : 256u;
    const unsigned appEnd = m.section_app_end ? m.section_app_end : 256u;
    m.in_app_section = page >= bootEnd;
    m.in_app_data_section = (m.in_app_section & 1u) && page >= appEnd;
  }
};

}  // namespace cpureg
}  // namespace qix
