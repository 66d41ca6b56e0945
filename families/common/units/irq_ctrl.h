// Interrupt controller of the chips of the KA design (IO 0x0110-0x0113):
// the request vector of the peripherals, the level-1 and the rotating
// level-0 priority choice, the non-maskable request of the memory scan, the
// acceptance decision with the vector address, and the controller's
// registers.
//
// Registers: 0x0110 control A (bit 0 round robin, bit 5 compact vector
// table, bit 6 vectors at the start of flash; bits 5 and 6 only with the
// protection window open), 0x0111 status (bit 0 level 0, bit 1 level 1,
// bit 7 NMI executing), 0x0112 level-0 priority pointer, 0x0113 level-1
// vector; cleared by the peripheral reset (reset line 9).
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kLane                            IO slot of IO 0x0110-0x0113
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   static void setSlotAnswer(Model&, unsigned slot, uint16_t answer)
//
// and the family's state carries the int_* and irq_* fields named below, the
// core's irq_entry, cpu_wait, reti_done, sreg_next, more_cycles,
// stack_seq_state and irq_block, the boot-section end section_boot_end and
// the vector-size flag; the NVM controller's interrupt hold and the memory
// scan's non-maskable request are read through qix::sysin.
#pragma once

#include <cstdint>

#include "families/common/units/qix_lane.h"
#include "families/common/units/sys_inputs.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace irqctrl {

// Classes of the selected request (compact vector numbers).
constexpr uint8_t kClassNmi = 1, kClassLevel1 = 2, kClassLevel0 = 3;

template <class B>
struct Controller {
  using M = typename B::Model;
  static constexpr unsigned kLinePeriph = resets::RolesFor<B>::kPeriph;

  static unsigned line(const M& m, unsigned n) { return resets::line<B>(m, n) ? 1u : 0u; }
  static bool writeAt(uint32_t w, unsigned offset) { return lane::selectedWrite(w, 3u, offset); }

  // Control registers IO 0x0110 and 0x0113, on the controller's clock: the
  // round-robin enable and the level-1 vector take any write; the
  // compact-table and vector-select bits only a write with the protection
  // window open (or one by the debug master).
  static void controlRegisters(M& m) {
    if (line(m, kLinePeriph)) {
      m.int_control_a = 0;
      m.int_lvl1_vector = 0;
      return;
    }
    const uint32_t w = B::lane(m, B::kLane);
    const uint8_t d = lane::data(w);
    if (writeAt(w, 3u)) m.int_lvl1_vector = d & 31u;
    if (writeAt(w, 0u)) {
      uint8_t v = static_cast<uint8_t>((m.int_control_a & 0x60u) | (d & 1u));
      if (w & (lane::kProtected | lane::kOverride)) v = static_cast<uint8_t>((v & 1u) | (d & 0x60u));
      m.int_control_a = v;
    }
  }

  // The read answer of IO 0x0110-0x0113.
  static void readAnswer(M& m) {
    const unsigned o = lane::address(B::lane(m, B::kLane)) & 3u;
    const unsigned byte = o == 0   ? m.int_control_a & 0x61u
                          : o == 1 ? m.int_status & 0x83u
                          : o == 2 ? m.int_rr_start & 31u
                                   : m.int_lvl1_vector & 31u;
    B::setSlotAnswer(m, B::kLane, static_cast<uint16_t>(byte << 1));
  }

  // On each rising main-clock edge: the executing flags of IO 0x0111, the
  // level-0 priority pointer IO 0x0112 and the selection of the request
  // being taken (int_taken_vector, int_taken_level).
  static void statusRegisters(M& m) {
    if (line(m, kLinePeriph)) {
      m.int_status = 0;
      m.int_rr_start = 0;
      m.int_taken_vector = 0;
      m.int_taken_level = 0;
      return;
    }
    const bool entry = (m.irq_entry & 1u) && !(m.cpu_wait & 1u);
    const bool reti = m.reti_done & 1u;
    uint8_t status = m.int_status & 0x83u;
    const unsigned cls = m.int_taken_level & 3u;
    if (reti) {
      // The return ends the handler of the highest class executing.
      if (status & 0x80u)
        status &= 0x03u;
      else if (status & 0x02u)
        status &= 0x81u;
      else
        status &= 0x82u;
    }
    if (entry) {
      if (cls == kClassNmi)
        status |= 0x80u;
      else if (cls == kClassLevel1)
        status |= 0x02u;
      else
        status |= 0x01u;
      // Round robin: the vector just entered at level 0 becomes the pointer.
      if (cls == kClassLevel0 && (m.int_control_a & 1u)) m.int_rr_start = m.int_taken_vector & 31u;
    }
    m.int_status = status;
    const uint32_t w = B::lane(m, B::kLane);
    if (writeAt(w, 2u)) m.int_rr_start = lane::data(w) & 31u;

    // Selection of the request that an acceptance in this cycle takes, on
    // the same edges on which the core registers the acceptance as irq_entry
    // (those without a CPU wait), so the entry always jumps to the vector the
    // acceptance chose. cpu_hold would not do: it is registered, one edge
    // late, and after a waiting cycle it would keep the selection of an edge
    // at which nothing was pending (vector 0, word 0 of the table).
    if (!(m.cpu_wait & 1u)) {
      if (m.irq_nmi_req & 1u) {
        m.int_taken_level = kClassNmi;
        m.int_taken_vector = 1;
      } else if (m.int_cpu_request & 2u) {
        m.int_taken_level = kClassLevel1;
        m.int_taken_vector = m.int_lvl1_pending & 31u;
      } else {
        m.int_taken_level = kClassLevel0;
        m.int_taken_vector = m.int_lvl0_vector & 31u;
      }
    }
  }

  // The acceptance decision and the vector address, before the core
  // finishes its cycle.
  static void accept(M& m) {
    const bool enabled = ((m.sreg_next >> 7) & 1u) && !(sysin::nvm_irq_hold(m) & 3u);
    const bool entering = m.irq_entry & 1u;
    m.irq_nmi_req = (sysin::crc_nmi(m) & 1u) && !entering && !(m.int_status & 0x80u);
    const bool request = (enabled && (m.int_cpu_request & 3u)) || (m.irq_nmi_req & 1u);
    // No acceptance while an entry runs, inside a multi-cycle instruction, in a
    // push cycle of the stack sequencer, or while the CPU blocks interrupts.
    m.irq_accept = request && !entering && !(m.more_cycles & 1u) && (m.stack_seq_state & 7u) == 0 &&
                   !(m.irq_block & 1u);
    // Vectors at the start of flash, or after the boot section (its end counts
    // 256-byte pages, 128 words each).
    const uint16_t offset = m.int_vector_offset;
    m.irq_vector = ((m.int_control_a >> 6) & 1u)
                       ? offset
                       : static_cast<uint16_t>((uint32_t{m.section_boot_end} << 7) | offset);
  }

  // Interrupt request vector, priority selection and vector offset: the
  // pending vector, the level-1 and the rotating-priority level-0 choice, the
  // requests to the CPU and the offset of the vector being entered.
  static void lines(M& m) {
    // Bit k of the pending vector requests vector k + 2; request line 0
    // (vector 1) never takes part in the selection.
    const uint32_t pending = (m.irq_request >> 1) & 0x1FFFFFFFu;
    m.irq_pending = pending;
    m.irq_request_b15 = (m.irq_request >> 15) & 1u;

    const unsigned status = m.int_status;
    const unsigned lvl1 = m.int_lvl1_vector & 31u;
    const bool lvl0Free = (status & 0x83u) == 0;
    const bool lvl1Free = lvl1 != 0 && (status & 0x82u) == 0;
    m.int_allow = static_cast<uint8_t>((lvl0Free ? 1u : 0u) | (lvl1Free ? 2u : 0u));

    // Level 1: vector numbers 0 and 1 have no pending bit (vector 1 would look
    // at bit -1), so they never match.
    m.int_lvl1_pending = (lvl1 >= 2 && ((pending >> (lvl1 - 2)) & 1u)) ? static_cast<uint8_t>(lvl1) : 0;

    // Level 0: the lowest pending vector above the last one served, else the
    // lowest pending vector at or below it.
    const unsigned start = m.int_rr_start & 31u;
    unsigned above = 0, below = 0, found = 0;
    for (int k = 29; k >= 0; --k) {
      if (!((pending >> k) & 1u)) continue;
      const unsigned v = static_cast<unsigned>(k) + 2;
      if (v <= start) {
        below = v;
      } else {
        above = v;
        found = 1;
      }
    }
    // Vectors above 31 (pending bits 30 and 31 are always 0) cannot occur.
    m.int_rr_above = static_cast<uint8_t>(above & 31u);
    m.int_rr_below = static_cast<uint8_t>(below & 31u);
    m.int_rr_found = static_cast<uint8_t>(found);
    m.int_lvl0_vector = found ? m.int_rr_above : m.int_rr_below;

    const bool block = m.irq_block & 1u;
    m.int_cpu_request = static_cast<uint8_t>(((m.int_lvl0_vector != 0 && !block && lvl0Free) ? 1u : 0u) |
                                             ((m.int_lvl1_pending != 0 && !block && lvl1Free) ? 2u : 0u));

    m.int_vector_number = static_cast<uint8_t>(((m.int_control_a >> 5) & 1u) ? m.int_taken_level & 3u
                                                                               : m.int_taken_vector & 31u);
    m.int_vector_offset = static_cast<uint16_t>((m.vector_size_flag & 1u) ? m.int_vector_number
                                                                            : m.int_vector_number * 2u);
  }
};

}  // namespace irqctrl
}  // namespace qix
