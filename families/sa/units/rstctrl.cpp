// Reset controller (IO 0x0040-0x0042) and its synchronisers: the shared
// controller (families/common/units/reset_ctrl.h) bound to SA's reset
// lines, slots and IO slot; and the sleep controller's register (IO 0x0050).
//
// SA's six domain lines are the shared controller's lines 0-5, line 5 being
// the debug interface's, which only a power-on or brown-out requests: its
// synchroniser takes the request the controller forms for the interface's
// domain (it writes that request's net after the system's). Line 6 is the
// CPU's (the boot's second reset), line 7 the debug handshake's.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). The
// sleep controller's steps are still empty.
#include "families/common/units/reset_ctrl.h"
#include "families/sa/units/sys_slots.h"

namespace {

using namespace sa::sys;

struct SaResetBinding {
  using Model = Vsim_top;
  using ResetRoles = sa::sys::ResetRoles;
  static constexpr unsigned kLane = kPortRstctrl;
  static constexpr unsigned kSlotLine10 = kSlotSysReset;
  static constexpr unsigned kSlotLine11Main = kSlotSystemRequest;
  static constexpr unsigned kSlotLine12 = kSlotPorBod;
  static constexpr unsigned kSlotLine13 = kSlotPor;
  static constexpr unsigned kSlotExternal = kSlotSourceReset;
  static constexpr unsigned kSlotRegisterClock = kSlotRstctrlClock;
  static constexpr unsigned kSlotRequestLine[9] = {
      kSlotDomainRequest0,     kSlotDomainRequest0 + 1, kSlotDomainRequest0 + 2,
      kSlotDomainRequest0 + 3, kSlotDomainRequest0 + 4, kSlotDomainRequest0 + 5,
      kSlotDomainRequest0 + 5,  // the interface's request, written after line 5's
      kSlotCoreRequest,        kSlotRequest7};
  static constexpr unsigned kSlotRequestSlow = kSlotSlowRequest;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { setAnswer(m, s, answer); }
  static bool mainClock(const Vsim_top& m) { return m.clock_net[sa::slot::kMainClock] & 1u; }
};
using Controller = qix::rstctrl::Controller<SaResetBinding>;

}  // namespace

// The synchroniser of sys_reset (line 9), on the main clock or its request.
void Vsim_top::rst_s005(Vsim_top__Syms* vlSymsp) { Controller::periphSync(*vlSymsp->top_model); }
// The CPU's (line 6) and the debug handshake's (line 7).
void Vsim_top::rst_s006(Vsim_top__Syms* vlSymsp) { Controller::line7Sync(*vlSymsp->top_model); }
void Vsim_top::rst_s007(Vsim_top__Syms* vlSymsp) { Controller::line8Sync(*vlSymsp->top_model); }
// The software-reset request of IO 0x0041, on the main clock or its clear.
void Vsim_top::rst_s016(Vsim_top__Syms* vlSymsp) { Controller::swReset(*vlSymsp->top_model); }
// IO 0x0040's masks and IO 0x0042 bit 0, on the register clock or sys_reset.
void Vsim_top::rst_s023(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  Controller::flagMasks(m);
  Controller::bootStart(m);
}
// IO 0x0042 bits 1-2, on the register clock or the power-on reset.
void Vsim_top::rst_s024(Vsim_top__Syms* vlSymsp) { Controller::controlBits(*vlSymsp->top_model); }
void Vsim_top::rst_s063(Vsim_top__Syms*) {}
void Vsim_top::rst_s064(Vsim_top__Syms*) {}
// The clock controller's reset (line 10) and the source-0 domain's echo of
// its request, on the source-0 clock.
void Vsim_top::rst_s066(Vsim_top__Syms* vlSymsp) { Controller::clkctrlSync(*vlSymsp->top_model); }
void Vsim_top::rst_s067(Vsim_top__Syms* vlSymsp) { Controller::requestEcho(*vlSymsp->top_model); }

namespace sa {
namespace rstctrl {

void passStart(Vsim_top& m) {
  Controller::passStart(m);
  // The status word the host reads: the reset lines (bit 6 reset activity).
  m.model_status = static_cast<uint16_t>(m.reset_lines & ResetRoles::kWordMask);
}

void resetWord(Vsim_top& m) {
  Controller::powerOnSource(m);
  Controller::resetWord(m);
}

void requests(Vsim_top& m) {
  Controller::flagStrobes(m);
  Controller::domainRequests(m);
}

void asyncReset(Vsim_top& m) { Controller::asyncReset(m); }

// The software-reset request's clear: the source-0 domain's echo.
void sourceResetNet(Vsim_top& m) { setNet(m, kSlotSourceReset, m.rstsync_request_echo[1] & 1u); }

void line11Net(Vsim_top& m) { Controller::line12Net(m); }

void mainClockRegisters(Vsim_top& m) { Controller::mainClockRegisters(m); }

void readAnswer(Vsim_top& m) { Controller::readAnswer(m); }

void domainSync(Vsim_top& m, unsigned line) {
  switch (line) {
    case 0: Controller::lineSync<0>(m); break;
    case 1: Controller::lineSync<1>(m); break;
    case 2: Controller::lineSync<2>(m); break;
    case 3: Controller::lineSync<3>(m); break;
    case 4: Controller::lineSync<4>(m); break;
    case 5: Controller::lineSync<5>(m); break;
    default: break;
  }
}

}  // namespace rstctrl
}  // namespace sa
