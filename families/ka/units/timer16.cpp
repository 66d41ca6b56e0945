// Timer A: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Timer A clock tap from the prescaler counter (tmra_tick): clock select 0
// ticks on every edge, 1-7 divide by 2, 4, 8, 16, 64, 256 and 1024.
void Vsim_top::timer16_tick(Vsim_top__Syms* vlSymsp) {
  static constexpr uint8_t kTap[8] = {0, 0, 1, 2, 3, 5, 7, 9};
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned select = (m.timer_run_ctrl >> 1) & 7u;
  m.tmra_tick = select == 0 ? 1 : static_cast<uint8_t>((m.tmra_presc_count >> kTap[select]) & 1u);
}

// Timer A registers.
void Vsim_top::_sequent__TOP__39(Vsim_top__Syms* vlSymsp) {}

// Timer A and port multiplexer registers.
void Vsim_top::_multiclk__TOP__194(Vsim_top__Syms* vlSymsp) {}
