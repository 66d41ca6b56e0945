// Interrupt controller: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"

// Interrupt controller (IO 0x0113).
void Vsim_top::_sequent__TOP__89(Vsim_top__Syms* vlSymsp) {}

// Interrupt controller selection handshake.
void Vsim_top::int_select_update(Vsim_top__Syms* vlSymsp) {}

// Interrupt request vector, priority selection and vector offset: the pending
// vector, the level-1 and the rotating-priority level-0 choice, the requests
// to the CPU and the offset of the vector being entered.
void Vsim_top::irq_lines_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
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

  const bool block = m.cpu_int_block & 1u;
  m.int_cpu_request = static_cast<uint8_t>(((m.int_lvl0_vector != 0 && !block && lvl0Free) ? 1u : 0u) |
                                           ((m.int_lvl1_pending != 0 && !block && lvl1Free) ? 2u : 0u));

  m.int_vector_number = static_cast<uint8_t>(((m.int_control_a >> 5) & 1u) ? m.int_taken_level & 3u
                                                                             : m.int_taken_vector & 31u);
  m.int_vector_offset = static_cast<uint16_t>((m.vector_size_flag & 1u) ? m.int_vector_number
                                                                          : m.int_vector_number * 2u);
}
