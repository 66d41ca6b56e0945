// On-chip debug: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the core control and the interface's system side are
// families/common/units/debug_ctrl.h, bound here to KA.
#include <cstdint>

#include "families/common/units/debug_ctrl.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/slot_edges.h"
#include "families/ka/units/sys_logic.h"

namespace {

struct KaDebugBinding {
  using Model = Vsim_top;
  static constexpr unsigned kSlotSystemClock = ka::slot::kClkDbgSys;
  static bool rose(const Vsim_top& m, unsigned s) { return ka::edges::rose(m, s); }
};
using Debug = qix::ocd::Debug<KaDebugBinding>;

}  // namespace

namespace ka {
namespace ocd {

void nextState(Vsim_top& m, const CoreInputs& in) { Debug::nextState(m, in); }
void statusClock(Vsim_top& m, const ClockInputs& in) { Debug::statusClock(m, in); }
void requestTerms(Vsim_top& m) { Debug::requestTerms(m); }
void sysGateClock(Vsim_top& m) { Debug::sysGateClock(m); }
void commandNext(Vsim_top& m) { Debug::commandNext(m); }

}  // namespace ocd
}  // namespace ka

// The interface's system side, at each rising clk_gdx_sys; reset line 10
void Vsim_top::_sequent__TOP__309(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // The access engine's sequencers run on this clock too.
  ka::engine::clockStates(m, (m.reset_lines >> 10) & 1u);
  Debug::systemSide(m);
}

// System half of the bus-access handshake, at each rising clk_gdx_sys;
void Vsim_top::_sequent__TOP__310(Vsim_top__Syms* vlSymsp) { Debug::busHandshake(*vlSymsp->top_model); }

// Selection terms of the debug logic with their phase-qualified codes.
void Vsim_top::dbg_select_terms(Vsim_top__Syms* vlSymsp) { Debug::selectTerms(*vlSymsp->top_model); }

// The core control's status register and the debugger's halt, at each rising
void Vsim_top::ocd_status_clock(Vsim_top__Syms* vlSymsp) { Debug::statusClockStep(*vlSymsp->top_model); }
