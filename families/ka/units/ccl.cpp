// Configurable logic: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/per_support.h"

namespace {

using ka::per::net;
namespace slot = ka::per::slot;

// Glitch filter of channel c: a three-sample shift register of the raw output;
// the filtered output (bit 3) follows only a value seen on two successive
// samples. Held cleared while the filter's run net is 0.
void cclFilter(Vsim_top& m, unsigned c) {
  c &= 1u;
  const uint8_t run = net(m, slot::kCclFilterRun0 + 2 * c);
  if (!run) {
    m.ccl_filter[c] = 0;
  } else {
    const uint8_t s = m.ccl_filter[c];
    const uint8_t b1 = (s >> 1) & 1u, b2 = (s >> 2) & 1u;
    const uint8_t out = (b1 == b2) ? b2 : ((s >> 3) & 1u);
    m.ccl_filter[c] = static_cast<uint8_t>((m.ccl_chan_raw[c] & 1u) | ((s & 1u) << 1) | (b1 << 2) | (out << 3));
  }
  m.ccl_chan_gate[c] = run & (m.ccl_chan_enable[c] & 1u);
}

void cclChanFlag(Vsim_top& m, unsigned c) {
  c &= 1u;
  m.ccl_chan_flag[c] = (m.ccl_event_word[c] & 1u) & ~ka::per::resetLine(m, 10) & 1u;
}

}  // namespace

// Configurable-logic sequencer output through its lookup table: the index is
// the output (bit 7), the inputs (bits 6-5), the mode (bits 4-1) and the
// enable (bit 0); where the change table holds 0 the output keeps its value.
void Vsim_top::ccl_sequencer(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint32_t index = ((m.ccl_seq_out & 1u) << 7) | ((m.ccl_seq_in & 3u) << 5) | ((m.ccl_reg[0] & 0xFu) << 1) |
                         net(m, slot::kCclSeqEnable);
  if (ka::lookup(m.table_change_flags, index))
    m.ccl_seq_out = ka::lookup(
        __Vtable24_sim_top__DOT__ISYNT__DOT__i_ccl__DOT__g_seq__BRA__0__KET____DOT__g_seq_if__DOT__u_ccl_seq__DOT__cclseq_dout,
        index);
}

// Glitch filter and channel gate of configurable-logic channel 0.
void Vsim_top::ccl_filter0(Vsim_top__Syms* vlSymsp) { cclFilter(*vlSymsp->top_model, 0); }

// Glitch filter and channel gate of configurable-logic channel 1.
void Vsim_top::ccl_filter1(Vsim_top__Syms* vlSymsp) { cclFilter(*vlSymsp->top_model, 1); }

// Event flag of configurable-logic channel 0.
void Vsim_top::ccl_chan_flag0(Vsim_top__Syms* vlSymsp) { cclChanFlag(*vlSymsp->top_model, 0); }

// Event flag of configurable-logic channel 1.
void Vsim_top::ccl_chan_flag1(Vsim_top__Syms* vlSymsp) { cclChanFlag(*vlSymsp->top_model, 1); }

// Configurable logic.
void Vsim_top::_sequent__TOP__113(Vsim_top__Syms* vlSymsp) {}

// Configurable logic registers of several clocks.
void Vsim_top::_multiclk__TOP__201(Vsim_top__Syms* vlSymsp) {}
