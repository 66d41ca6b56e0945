// Reset controller and reset synchronisers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the controller is families/common/units/reset_ctrl.h, bound here to KA.
#include "families/common/units/reset_ctrl.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/clk_support.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/rstctrl_inputs.h"
#include "families/ka/units/rstctrl_logic.h"

namespace {

struct KaResetBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = ka::clk::kLaneRstctrl;
  static constexpr unsigned kSlotLine10 = ka::clk::kSlotLine10;
  static constexpr unsigned kSlotLine11Main = ka::clk::kSlotLine11Main;
  static constexpr unsigned kSlotLine12 = ka::clk::kSlotLine12;
  static constexpr unsigned kSlotLine13 = ka::clk::kSlotLine13;
  static constexpr unsigned kSlotExternal = ka::clk::kSlotExternal;
  static constexpr unsigned kSlotRegisterClock = 37;
  // Requests of lines 0-6 at slot 146 + 2i, lines 7 and 8 at slots 4 and 5.
  static constexpr unsigned kSlotRequestLine[9] = {146, 148, 150, 152, 154, 156, 158, 4, 5};
  static constexpr unsigned kSlotRequestSlow = 126;
  static constexpr unsigned kSlotRequestAux = 7;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  static bool mainClock(const Vsim_top& m) { return m.main_clock & 1u; }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { ka::setSlotAnswer(m, s, answer); }
};
using Controller = qix::rstctrl::Controller<KaResetBinding>;

}  // namespace

// Synchroniser of the clock-controller reset request (reset line 11).
void Vsim_top::rstsync_clkctrl_update(Vsim_top__Syms* vlSymsp) { Controller::clkctrlSync(*vlSymsp->top_model); }

// Echo of the clock-controller reset request in the clock source 0 domain.
void Vsim_top::rstsync_request_echo_update(Vsim_top__Syms* vlSymsp) {
  Controller::requestEcho(*vlSymsp->top_model);
}

// Synchroniser of reset line 10 from reset line 11.
void Vsim_top::rstsync_periph_update(Vsim_top__Syms* vlSymsp) { Controller::periphSync(*vlSymsp->top_model); }

// Synchroniser of reset line 7.
void Vsim_top::rstsync_line7_update(Vsim_top__Syms* vlSymsp) { Controller::line7Sync(*vlSymsp->top_model); }

// Synchroniser of reset line 8.
void Vsim_top::rstsync_line8_update(Vsim_top__Syms* vlSymsp) { Controller::line8Sync(*vlSymsp->top_model); }

// Synchroniser of the auxiliary reset of the reset logic.
void Vsim_top::rstsync_aux_update(Vsim_top__Syms* vlSymsp) { Controller::auxSync(*vlSymsp->top_model); }

// Software-reset pulse of IO 0x41.
void Vsim_top::rstctrl_swreset(Vsim_top__Syms* vlSymsp) { Controller::swReset(*vlSymsp->top_model); }

// Set and clear masks of the IO 0x40 reset flags.
void Vsim_top::rstctrl_flag_masks(Vsim_top__Syms* vlSymsp) { Controller::flagMasks(*vlSymsp->top_model); }

// IO 0x42 bits 1-2.
void Vsim_top::rstctrl_ctrl_bits(Vsim_top__Syms* vlSymsp) { Controller::controlBits(*vlSymsp->top_model); }

// IO 0x42 bit 0, the boot-ROM start.
void Vsim_top::rstctrl_boot_start(Vsim_top__Syms* vlSymsp) { Controller::bootStart(*vlSymsp->top_model); }

// Synchronisers of reset lines 0-6.
void Vsim_top::rstsync_line_update0(Vsim_top__Syms* vlSymsp) { Controller::lineSync<0>(*vlSymsp->top_model); }
void Vsim_top::rstsync_line_update1(Vsim_top__Syms* vlSymsp) { Controller::lineSync<1>(*vlSymsp->top_model); }
void Vsim_top::rstsync_line_update2(Vsim_top__Syms* vlSymsp) { Controller::lineSync<2>(*vlSymsp->top_model); }
void Vsim_top::rstsync_line_update3(Vsim_top__Syms* vlSymsp) { Controller::lineSync<3>(*vlSymsp->top_model); }
void Vsim_top::rstsync_line_update4(Vsim_top__Syms* vlSymsp) { Controller::lineSync<4>(*vlSymsp->top_model); }
void Vsim_top::rstsync_line_update5(Vsim_top__Syms* vlSymsp) { Controller::lineSync<5>(*vlSymsp->top_model); }
void Vsim_top::rstsync_line_update6(Vsim_top__Syms* vlSymsp) { Controller::lineSync<6>(*vlSymsp->top_model); }

namespace ka {
namespace rstctrl {

void passStart(Vsim_top& m) { Controller::passStart(m); }
void powerOnSource(Vsim_top& m) { Controller::powerOnSource(m); }
void line12Net(Vsim_top& m) { Controller::line12Net(m); }
void flagStrobes(Vsim_top& m) { Controller::flagStrobes(m); }
void domainRequests(Vsim_top& m) { Controller::domainRequests(m); }
void resetWord(Vsim_top& m) { Controller::resetWord(m); }
void asyncReset(Vsim_top& m) { Controller::asyncReset(m); }
void mainClockRegisters(Vsim_top& m) { Controller::mainClockRegisters(m); }
void readAnswer(Vsim_top& m) { Controller::readAnswer(m); }

}  // namespace rstctrl
}  // namespace ka
