// Domain resets and synchroniser cells: the reset controller's
// synchronisers (families/common/units/reset_ctrl.h, bound here to MA with
// MA's trigger slots) and the ripple counters' stage cells. A stage commits
// its bit at once (the counters' next-value copies hold between stages), so
// the copy-loading and committing steps of a counter have nothing left to do.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/ma/units/rstctrl_logic.h"

#include "families/ma/units/clkctrl_logic.h"
#include "families/ma/units/wdt_irq_logic.h"

#include "families/common/units/reset_ctrl.h"
#include "families/ma/state.h"
#include "families/ma/units/sys_slots.h"

namespace {

struct MaResetBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = ma::sys::kPortRstctrl;
  static constexpr unsigned kSlotLine10 = ma::sys::kSlotReset10;
  static constexpr unsigned kSlotLine11Main = ma::sys::kSlotSystemRequest;
  static constexpr unsigned kSlotLine12 = ma::sys::kSlotReset12;
  static constexpr unsigned kSlotLine13 = ma::sys::kSlotReset13;
  static constexpr unsigned kSlotExternal = ma::sys::kSlotRstctrlReset;
  static constexpr unsigned kSlotRegisterClock = ma::sys::kSlotRstctrlClock;
  static constexpr unsigned kSlotRequestLine[9] = {
      ma::sys::kSlotDomainRequest[0], ma::sys::kSlotDomainRequest[1], ma::sys::kSlotDomainRequest[2],
      ma::sys::kSlotDomainRequest[3], ma::sys::kSlotDomainRequest[4], ma::sys::kSlotDomainRequest[5],
      ma::sys::kSlotDomainRequest[6], ma::sys::kSlotDomainRequest[7], ma::sys::kSlotDomainRequest[8]};
  static constexpr unsigned kSlotRequestSlow = ma::sys::kSlotSlowRequest;
  static constexpr unsigned kSlotRequestAux = ma::sys::kSlotAuxRequest;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  static bool mainClock(const Vsim_top& m) { return m.clock_net[ma::sys::kSlotMainClock] & 1u; }
};
using Controller = qix::rstctrl::Controller<MaResetBinding>;

}  // namespace

// Reset synchroniser feeding the sleep controller (clock slot 58).
void Vsim_top::rstsync_s027(Vsim_top__Syms* vlSymsp) { Controller::auxSync(*vlSymsp->top_model); }
void Vsim_top::rstsync_s028(Vsim_top__Syms*) {}
// Synchroniser of reset line 11 on the main oscillator (set by the slow-domain request).
void Vsim_top::rstsync_s029(Vsim_top__Syms* vlSymsp) { Controller::clkctrlSync(*vlSymsp->top_model); }
// The slow-domain request carried into the main-oscillator domain (set while reset 12 holds).
void Vsim_top::rstsync_s030(Vsim_top__Syms* vlSymsp) { Controller::requestEcho(*vlSymsp->top_model); }
// Domain reset synchronisers 0-6, each on its domain clock.
void Vsim_top::rstsync_s035(Vsim_top__Syms* vlSymsp) { Controller::lineSync<0>(*vlSymsp->top_model); }
void Vsim_top::rstsync_s036(Vsim_top__Syms* vlSymsp) { Controller::lineSync<1>(*vlSymsp->top_model); }
void Vsim_top::rstsync_s037(Vsim_top__Syms* vlSymsp) { Controller::lineSync<2>(*vlSymsp->top_model); }
void Vsim_top::rstsync_s038(Vsim_top__Syms* vlSymsp) { Controller::lineSync<3>(*vlSymsp->top_model); }
void Vsim_top::rstsync_s039(Vsim_top__Syms* vlSymsp) { Controller::lineSync<4>(*vlSymsp->top_model); }
void Vsim_top::rstsync_s040(Vsim_top__Syms* vlSymsp) { Controller::lineSync<5>(*vlSymsp->top_model); }
void Vsim_top::rstsync_s041(Vsim_top__Syms* vlSymsp) { Controller::lineSync<6>(*vlSymsp->top_model); }
// Domain 7, the main-clock domain: the reset-active bit of the model state.
void Vsim_top::rstsync_s042(Vsim_top__Syms* vlSymsp) { Controller::line7Sync(*vlSymsp->top_model); }
// Domain 8, the second main-clock domain.
void Vsim_top::rstsync_s043(Vsim_top__Syms* vlSymsp) { Controller::line8Sync(*vlSymsp->top_model); }
// Synchroniser of the system reset (reset line 10) on the main clock.
void Vsim_top::rstsync_s072(Vsim_top__Syms* vlSymsp) { Controller::periphSync(*vlSymsp->top_model); }
void Vsim_top::rstsync_s092(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s119(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s121(Vsim_top__Syms*) {}
// Stages of the crystal oscillator's 17-stage start-up counter.
void Vsim_top::rstsync_s131(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 0); }
void Vsim_top::rstsync_s132(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 1); }
void Vsim_top::rstsync_s133(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 2); }
void Vsim_top::rstsync_s134(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 3); }
void Vsim_top::rstsync_s135(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 4); }
void Vsim_top::rstsync_s136(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 5); }
void Vsim_top::rstsync_s137(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 6); }
void Vsim_top::rstsync_s138(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 7); }
void Vsim_top::rstsync_s139(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 8); }
void Vsim_top::rstsync_s140(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 9); }
void Vsim_top::rstsync_s141(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 10); }
void Vsim_top::rstsync_s142(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 11); }
void Vsim_top::rstsync_s143(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 12); }
void Vsim_top::rstsync_s144(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 13); }
void Vsim_top::rstsync_s145(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 14); }
void Vsim_top::rstsync_s146(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 15); }
void Vsim_top::rstsync_s147(Vsim_top__Syms* vlSymsp) { ma::clkctrl::osc2CountBit(*vlSymsp->top_model, 16); }
// Stages of the 7-stage divider.
void Vsim_top::rstsync_s148(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerABit(*vlSymsp->top_model, 0); }
void Vsim_top::rstsync_s149(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerABit(*vlSymsp->top_model, 1); }
void Vsim_top::rstsync_s150(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerABit(*vlSymsp->top_model, 2); }
void Vsim_top::rstsync_s151(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerABit(*vlSymsp->top_model, 3); }
void Vsim_top::rstsync_s152(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerABit(*vlSymsp->top_model, 4); }
void Vsim_top::rstsync_s153(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerABit(*vlSymsp->top_model, 5); }
void Vsim_top::rstsync_s154(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerABit(*vlSymsp->top_model, 6); }
// Stages of the 3-stage divider.
void Vsim_top::rstsync_s183(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerBBit(*vlSymsp->top_model, 0); }
void Vsim_top::rstsync_s184(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerBBit(*vlSymsp->top_model, 1); }
void Vsim_top::rstsync_s185(Vsim_top__Syms* vlSymsp) { ma::clkctrl::dividerBBit(*vlSymsp->top_model, 2); }
void Vsim_top::rstsync_s200(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s201(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s202(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s208(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s209(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s210(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s211(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s212(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s213(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s214(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s215(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s216(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s217(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s218(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s219(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s220(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s221(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s244(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s254(Vsim_top__Syms*) {}
void Vsim_top::rstsync_s270(Vsim_top__Syms*) {}
// The watchdog's 14-stage counter, rippled through all its stages at once
// when its stage 0 clock or its clear rises (its stage steps 208-221 and
// the copy step 121 have nothing left to do).
void Vsim_top::rstsync_s273(Vsim_top__Syms* vlSymsp) { ma::wdt::counterUpdate(*vlSymsp->top_model); }

namespace ma {
namespace rstctrl {

void passStart(Vsim_top& m) { Controller::passStart(m); }
void powerOnSource(Vsim_top& m) { Controller::powerOnSource(m); }
void line12Net(Vsim_top& m) { Controller::line12Net(m); }
void flagStrobes(Vsim_top& m) { Controller::flagStrobes(m); }
void domainRequests(Vsim_top& m) { Controller::domainRequests(m); }
void resetWord(Vsim_top& m) { Controller::resetWord(m); }
void asyncReset(Vsim_top& m) { Controller::asyncReset(m); }
void mainClockRegisters(Vsim_top& m) { Controller::mainClockRegisters(m); }
void softwareReset(Vsim_top& m) { Controller::swReset(m); }
void flagMasks(Vsim_top& m) { Controller::flagMasks(m); }
void controlBits(Vsim_top& m) { Controller::controlBits(m); }
void bootStart(Vsim_top& m) { Controller::bootStart(m); }

void readAnswer(Vsim_top& m) {
  // IO 0x40 the reset flags, 0x41 the software reset, 0x42 the boot-ROM
  // start and the two control bits.
  const unsigned o = kivo::units::slot::address(sys::port(m, sys::kPortRstctrl)) & 3u;
  const unsigned byte = o == 0   ? m.reset_flags & 0x3Fu
                        : o == 1 ? m.rstctrl_swreset_pulse & 1u
                        : o == 2 ? (m.boot_rom_start & 1u) | (m.rstctrl_ctrl_b1 & 1u) << 1 | (m.rstctrl_ctrl_b2 & 1u) << 2
                                 : 0u;
  sys::setAnswer(m, sys::kPortRstctrl, static_cast<uint16_t>(byte << 1));
}

}  // namespace rstctrl
}  // namespace ma
