// Main clock switch and prescaler, and the oscillator control registers
// (IO 0x0060-0x007A): the shared clock controller
// (families/common/units/clock_ctrl.h) bound to SA's slots, and the clock
// nets around it: the four source clocks from the clock inputs, the selected
// source, the prescaler's divided strobe and the main clock.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard).
#include "families/common/units/clock_ctrl.h"
#include "families/sa/units/sys_slots.h"

namespace {

using namespace sa::sys;

struct SaClockBinding {
  using Model = Vsim_top;
  using ResetRoles = sa::sys::ResetRoles;
  static constexpr unsigned kLaneClkctrl = kPortClkctrl;
  static constexpr unsigned kLaneOsc0 = kPortOsc0;
  static constexpr unsigned kLaneOscA = kPortOscA;
  static constexpr unsigned kLaneOsc1 = kPortOsc1;
  static constexpr unsigned kLaneOsc2 = kPortNone;
  // The oscillator registers' reset: power-on or brown-out (line 11); the
  // switch's and the prescaler's: the clock controller's reset (line 10).
  // SA has no nets for the oscillator cells' run requests.
  static constexpr unsigned kSlotLine10 = kSlotPorBod;
  static constexpr unsigned kSlotLine11 = kSlotClkctrlReset;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { setAnswer(m, s, answer); }
};
using Clk = qix::clkctrl::Controller<SaClockBinding>;

}  // namespace

// The switch's registers IO 0x0060/0x0064, its request and current source.
void Vsim_top::clk_s012(Vsim_top__Syms* vlSymsp) { Clk::mainEdge(*vlSymsp->top_model); }
// The oscillator registers, the sources' ready flags and the prescaler's
// acknowledge in the main-clock domain.
void Vsim_top::clk_s015(Vsim_top__Syms* vlSymsp) { Clk::registers(*vlSymsp->top_model); }
// Each source's gate request, synchronised on the source's falling edge.
// (Sources 2 and 3: reg_s070, reg_s071.)
void Vsim_top::clk_s068(Vsim_top__Syms* vlSymsp) { Clk::gateSync<0>(*vlSymsp->top_model); }
void Vsim_top::clk_s069(Vsim_top__Syms* vlSymsp) { Clk::gateSync<1>(*vlSymsp->top_model); }
// The prescaler register IO 0x0061.
void Vsim_top::clk_s081(Vsim_top__Syms* vlSymsp) { Clk::prescalerRegister(*vlSymsp->top_model); }
// The sources in use, the lock IO 0x0062 and the ready request.
void Vsim_top::clk_s082(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  Clk::inUseLock(m);
  Clk::requestReady(m);
}
void Vsim_top::clk_s102(Vsim_top__Syms*) {}
void Vsim_top::clk_s103(Vsim_top__Syms*) {}
void Vsim_top::clk_s122(Vsim_top__Syms*) {}
// The gate requests: break before make, on the main clock or a gate's change.
void Vsim_top::clk_s130(Vsim_top__Syms* vlSymsp) { Clk::gateRequest(*vlSymsp->top_model); }
// The prescaler's counter and handshake in the source domain, then its
// bypass and tick.
void Vsim_top::clk_s146(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  Clk::prescalerStep1(m);
  Clk::prescalerTick(m);
}
// The division selector's sample for the source domain.
void Vsim_top::clk_s170(Vsim_top__Syms* vlSymsp) { Clk::prescalerDivSample(*vlSymsp->top_model); }
// The IO 0x0061 change toggle and its idle flag, on the main clock.
void Vsim_top::clk_s182(Vsim_top__Syms* vlSymsp) { Clk::prescalerHandshake(*vlSymsp->top_model); }
void Vsim_top::clk_s193(Vsim_top__Syms* vlSymsp) { Clk::prescalerStep2(*vlSymsp->top_model); }
// The divided clock's toggle.
void Vsim_top::clk_s202(Vsim_top__Syms* vlSymsp) { Clk::mainClockDivider(*vlSymsp->top_model); }
void Vsim_top::clk_s240(Vsim_top__Syms*) {}

namespace sa {
namespace clkctrl {

void sourceNets(Vsim_top& m) {
  // A clock input reaches the design only while it is requested (request
  // mask 0: every input). The oscillators' enables are on.
  const uint8_t mask = m.clock_request_mask & 0x1Fu;
  const uint8_t in = m.clock_inputs & (mask != 0 ? mask : 0x1Fu);
  const bool reset = line(m, ResetRoles::kSlow);
  for (unsigned k = 0; k < 4; ++k) {
    const bool src = (in >> kSourceInput[k]) & 1u;
    setNet(m, sa::slot::kSourceClocks0 + k, src);
    setNet(m, kSlotSourceGated0 + k, src && !reset);
  }
  setNet(m, kSlotSource0Clock, in & 1u);
}

void gateSync(Vsim_top& m, unsigned source) {
  switch (source) {
    case 0: Clk::gateSync<0>(m); break;
    case 1: Clk::gateSync<1>(m); break;
    case 2: Clk::gateSync<2>(m); break;
    case 3: Clk::gateSync<3>(m); break;
    default: break;
  }
}

void gateRise(Vsim_top& m, unsigned source) {
  switch (source) {
    case 0: Clk::gateRise<0>(m); break;
    case 1: Clk::gateRise<1>(m); break;
    case 2: Clk::gateRise<2>(m); break;
    case 3: Clk::gateRise<3>(m); break;
    default: break;
  }
}

void switchOutput(Vsim_top& m) {
  // The domain clocks of reset lines 0-5: the main clock, their gates open.
  for (unsigned k = 0; k < 6; ++k) setNet(m, kSlotDomainClock0 + k, net(m, sa::slot::kMainClock));
  bool src = false;
  for (unsigned k = 0; k < 4; ++k) src = src || (net(m, kSlotSourceGated0 + k) && (m.clkctrl_gate_enable_rise[k] & 1u));
  setNet(m, kSlotSourceClock, src);
  setNet(m, kSlotSourceClockRun, src && !net(m, kSlotClkctrlReset));
}

void dividedStrobe(Vsim_top& m) {
  setNet(m, kSlotDividedStrobe, net(m, kSlotSourceClockRun) && (m.prescaler_tick_enable & 1u));
}

void mainClock(Vsim_top& m) {
  const bool main = (net(m, kSlotSourceClockRun) && (m.main_clock_bypass & 1u)) || (m.main_clock_divider & 1u);
  setNet(m, sa::slot::kMainClock, main);
}

void resetNet(Vsim_top& m) { setNet(m, kSlotClkctrlReset, line(m, ResetRoles::kSlow)); }

void ioAnswers(Vsim_top& m) {
  Clk::lockWrite(m);
  Clk::prescalerWriteAndRead(m);
  Clk::oscReadBack(m);
}

}  // namespace clkctrl
}  // namespace sa
