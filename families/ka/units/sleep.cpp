// Sleep controller: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the controller is families/common/units/sleep_ctrl.h, bound here to KA.
#include <cstdint>

#include "families/common/units/sleep_ctrl.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/sleep_logic.h"
#include "families/ka/units/slot_edges.h"

namespace {

struct KaSleepBinding {
  using Model = Vsim_top;
  static constexpr unsigned kSlotClock = ka::slot::kSlpctrlClock;
  static constexpr unsigned kSlotResetAsync = ka::slot::kResetLine10;
  static constexpr unsigned kLane = 6;  // IO 0x50-0x51
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { ka::setSlotAnswer(m, s, answer); }
  static bool mainClock(const Vsim_top& m) { return m.main_clock & 1u; }
  // The wake-up event is the controller's own latch.
  static uint32_t wakeRequest(const Vsim_top& m) { return m.sleep_wake_latch & 1u; }
};
using Controller = qix::sleep::Controller<KaSleepBinding>;

}  // namespace

// Sleep-control register IO 0x50.
void Vsim_top::slpctrl_register(Vsim_top__Syms* vlSymsp) { Controller::controlRegister(*vlSymsp->top_model); }

// Sleep-controller flag and state copy.
void Vsim_top::slpctrl_flags(Vsim_top__Syms* vlSymsp) { Controller::flags(*vlSymsp->top_model); }

// The sleep controller's state, wake latch and status vectors, on a rising
// edge of its clock (slot 98) or of reset_async (reset line 10, slot 0).
void Vsim_top::sleep_state_copies(Vsim_top__Syms* vlSymsp) { Controller::stateCopies(*vlSymsp->top_model); }

namespace ka {
namespace sleep {

void clockNet(Vsim_top& m) { Controller::clockNet(m); }
void requestDecode(Vsim_top& m) { Controller::requestDecode(m); }
void nextState(Vsim_top& m) { Controller::nextState(m); }
void statusDecode(Vsim_top& m) { Controller::statusDecode(m); }
void readAnswer(Vsim_top& m) { Controller::readAnswer(m); }

}  // namespace sleep
}  // namespace ka
