// Event system: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/per_support.h"

namespace slot = ka::per::slot;

// Event catcher A, cleared while its clear net is high.
void Vsim_top::evcatch_a_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.evcatch_a = ka::per::net(m, slot::kClearA) ^ 1u;
}

// Event catcher B, cleared while its clear net is high.
void Vsim_top::evcatch_b_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.evcatch_b = ka::per::net(m, slot::kClearB) ^ 1u;
}

// OR of the two event catchers.
void Vsim_top::evcatch_any_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.evcatch_any = (m.evcatch_a | m.evcatch_b) & 1u;
}

// Main-clock synchroniser of the event catchers, and the system flag taken
// from its synchronizer; both cleared by reset line 10.
void Vsim_top::evcatch_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const uint8_t line10 = ka::per::resetLine(m, 10);
  m.evcatch_sync = line10 ? 0 : static_cast<uint8_t>(((m.evcatch_sync & 1u) << 1) | (m.evcatch_any & 1u));
  m.sys_flag_a = static_cast<uint8_t>((ka::per::sys_flag_a_sync(m) >> 1) & 1u & (line10 ^ 1u));
}

// Event system registers.
void Vsim_top::_sequent__TOP__90(Vsim_top__Syms* vlSymsp) {}
