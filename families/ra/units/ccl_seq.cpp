// Configurable-logic sequencer flip-flop.
//
// Its state takes the next-state table's entry where the update table
// (table_change_flags) allows, else keeps its value. Both tables are indexed
// by the state (bit 7), the mode (bits 6-5), the input (bits 4-1) and the
// live level of the active-low reset net (bit 0): every index with the reset
// low clears the state. So mode 0 holds, mode 1 sets on input 2, mode 2
// clears on input 1 or 2, mode 3 sets on input 1 and toggles on input 2;
// other inputs hold. The step runs on the rising edge of the sequencer clock
// or the falling edge of the reset (families/ra/schedule.h, row 25).
#include "families/common/qix_tables.h"
#include "families/ra/nets.h"
#include "families/ra/state.h"

void Vsim_top::ccl_r025(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  const unsigned index = ((m.ccl_seq_q & 1u) << 7) | ((m.ccl_seq_mode & 3u) << 5) | ((m.ccl_seq_in & 15u) << 1) |
                         (m.clock_net[ra::slot(ra::Net::ccl_seq_rst_n)] & 1u);
  if (m.table_change_flags[index] & 1u)
    m.ccl_seq_q =
        __Vtable24_sim_top__DOT__ISYNT__DOT__i_ccl__DOT__g_seq__BRA__0__KET____DOT__g_seq_if__DOT__u_ccl_seq__DOT__cclseq_dout
            [index];
}
