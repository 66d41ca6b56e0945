// Clock controller and main-clock prescaler (IO 0x0060-0x007D): register writes,
// the source switch and its handshake, the prescaler, the oscillator start-up
// and request chains. The controller and the oscillators are
// families/common/units/clock_ctrl.h and oscillators.h, bound here to MA's
// slots.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). A step
// left empty has no process of its own here: its cells are updated with the
// step of the same cell group that runs on the same edges.
#include "families/ma/units/clkctrl_logic.h"

#include <array>
#include <utility>

#include "families/common/units/clock_ctrl.h"
#include "families/common/units/oscillators.h"
#include "families/ma/state.h"
#include "families/ma/units/sys_edges.h"
#include "families/ma/units/sys_slots.h"
#include "families/ma/units/wdt_irq_logic.h"

namespace {

struct MaClockBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLaneClkctrl = ma::sys::kPortClkctrl;
  static constexpr unsigned kLaneOsc0 = ma::sys::kPortOsc0;
  static constexpr unsigned kLaneOscA = ma::sys::kPortOscA;
  static constexpr unsigned kLaneOsc1 = ma::sys::kPortOsc1;
  static constexpr unsigned kLaneOsc2 = ma::sys::kPortOsc2;
  static constexpr unsigned kSlotLine10 = ma::sys::kSlotReset10;
  static constexpr unsigned kSlotLine11 = ma::sys::kSlotReset11;
  static constexpr unsigned kSlotOscRun[4] = {ma::sys::kSlotOscRun[0], ma::sys::kSlotOscRun[1], ma::sys::kSlotOscRun[2],
                                              ma::sys::kSlotOscRun[3]};
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { ma::sys::setAnswer(m, s, value); }
};
using Clk = qix::clkctrl::Controller<MaClockBinding>;

struct MaOscBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLaneOsc0 = ma::sys::kPortOsc0;
  static constexpr unsigned kLaneOscA = ma::sys::kPortOscA;
  static constexpr unsigned kLaneOsc1 = ma::sys::kPortOsc1;
  static constexpr unsigned kLaneOsc2 = ma::sys::kPortOsc2;
  // Clock inputs 0-3: the internal, fast, ultra-low-power and crystal
  // oscillators.
  static constexpr unsigned kSlotInput[4] = {22, 29, 26, 32};
  static constexpr unsigned kSlotOscRun[4] = {ma::sys::kSlotOscRun[0], ma::sys::kSlotOscRun[1], ma::sys::kSlotOscRun[2],
                                              ma::sys::kSlotOscRun[3]};
  static constexpr unsigned kSlotInputSet[4] = {25, 31, 28, 33};
  static constexpr unsigned kSlotInput3Request = 34;
  static constexpr unsigned kSlotOsc2GatedSet = 39;
  static constexpr unsigned kSlotLine10 = ma::sys::kSlotReset10;
  static constexpr unsigned kSlotLine12 = ma::sys::kSlotReset12;
  static constexpr unsigned kSlotLine12Cells = ma::sys::kSlotOscReset;
  static constexpr unsigned kSlotOsc2CountReset = ma::sys::kSlotOsc2CountReset;
  static constexpr unsigned kSlotDividerAReset = ma::sys::kSlotDividerAReset;
  static constexpr unsigned kSlotDividerBReset = ma::sys::kSlotDividerBReset;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  template <unsigned S>
  static bool rose(const Vsim_top& m) {
    return ma::sys::rose<S>(m);
  }
};
using Osc = qix::osc::Oscillators<MaOscBinding>;

}  // namespace

// Prescaler request handshake on the prescaled clock: the change toggle and IO 0x63 bit 1.
void Vsim_top::clk_s009(Vsim_top__Syms* vlSymsp) { Clk::prescalerHandshake(*vlSymsp->top_model); }
// IO 0x60/0x64, the wanted, previous and target masks and the acknowledged-back stages.
void Vsim_top::clk_s010(Vsim_top__Syms* vlSymsp) { Clk::mainEdge(*vlSymsp->top_model); }
// Clock input 0 (the internal oscillator): its domain reset.
void Vsim_top::clk_s011(Vsim_top__Syms* vlSymsp) { Osc::input0SetCell(*vlSymsp->top_model); }
// Clock input 0: the run request carried into its domain.
void Vsim_top::clk_s012(Vsim_top__Syms* vlSymsp) { Osc::input0Sync(*vlSymsp->top_model); }
// Clock input 0: the stop chain of IO 0x73 bit 0.
void Vsim_top::clk_s013(Vsim_top__Syms* vlSymsp) { Osc::osc0Startup(*vlSymsp->top_model); }
// Clock input 2 (the ultra-low-power oscillator): its domain reset.
void Vsim_top::clk_s014(Vsim_top__Syms* vlSymsp) { Osc::input2SetCell(*vlSymsp->top_model); }
// Clock input 2: the run request carried into its domain.
void Vsim_top::clk_s015(Vsim_top__Syms* vlSymsp) { Osc::input2Sync(*vlSymsp->top_model); }
// Clock input 2: the stop chain of IO 0x7A bit 0.
void Vsim_top::clk_s016(Vsim_top__Syms* vlSymsp) { Osc::ulpStartup(*vlSymsp->top_model); }
// Clock input 1 (the fast oscillator): its domain reset.
void Vsim_top::clk_s017(Vsim_top__Syms* vlSymsp) { Osc::input1SetCell(*vlSymsp->top_model); }
// Clock input 1: the run request carried into its domain.
void Vsim_top::clk_s018(Vsim_top__Syms* vlSymsp) { Osc::input1Sync(*vlSymsp->top_model); }
// Clock input 3 (the crystal oscillator, IO 0x7C/0x7D): its domain reset.
void Vsim_top::clk_s020(Vsim_top__Syms* vlSymsp) { Osc::input3SetCell(*vlSymsp->top_model); }
// Clock input 3: the run request carried into its domain.
void Vsim_top::clk_s021(Vsim_top__Syms* vlSymsp) { Osc::input3Sync(*vlSymsp->top_model); }
// Clock input 3: the second reset synchroniser, on its own request.
void Vsim_top::clk_s022(Vsim_top__Syms* vlSymsp) { Osc::input3SecondSetCell(*vlSymsp->top_model); }
// Clock input 3: the release synchroniser (the oscillator allowed to run).
void Vsim_top::clk_s023(Vsim_top__Syms* vlSymsp) { Osc::input3ClearCell(*vlSymsp->top_model); }
// The crystal oscillator's gated clock: its reset synchroniser.
void Vsim_top::clk_s025(Vsim_top__Syms* vlSymsp) { Osc::osc2GatedCell(*vlSymsp->top_model); }
// The crystal oscillator's run request on its gated clock.
void Vsim_top::clk_s026(Vsim_top__Syms* vlSymsp) { Osc::osc2Ready(*vlSymsp->top_model); }
// Per-source synchronisers of the switch on the falling edges of sources 0-3.
void Vsim_top::clk_s031(Vsim_top__Syms* vlSymsp) { Clk::gateSync<0>(*vlSymsp->top_model); }
void Vsim_top::clk_s032(Vsim_top__Syms* vlSymsp) { Clk::gateSync<1>(*vlSymsp->top_model); }
void Vsim_top::clk_s033(Vsim_top__Syms* vlSymsp) { Clk::gateSync<2>(*vlSymsp->top_model); }
void Vsim_top::clk_s034(Vsim_top__Syms* vlSymsp) { Clk::gateSync<3>(*vlSymsp->top_model); }
// IO 0x75 and 0x79 (reset 12).
void Vsim_top::clk_s083(Vsim_top__Syms* vlSymsp) { Osc::calibRegisters(*vlSymsp->top_model); }
// Gate enables on the rising edges of the gated sources 0-3.
void Vsim_top::clk_s088(Vsim_top__Syms* vlSymsp) { Clk::gateRise<0>(*vlSymsp->top_model); }
void Vsim_top::clk_s089(Vsim_top__Syms* vlSymsp) { Clk::gateRise<1>(*vlSymsp->top_model); }
void Vsim_top::clk_s090(Vsim_top__Syms* vlSymsp) { Clk::gateRise<2>(*vlSymsp->top_model); }
void Vsim_top::clk_s091(Vsim_top__Syms* vlSymsp) { Clk::gateRise<3>(*vlSymsp->top_model); }
// Clock input 1: the release synchroniser.
void Vsim_top::clk_s130(Vsim_top__Syms* vlSymsp) { Osc::input1ClearCell(*vlSymsp->top_model); }
// Bit 4 of the clock-input-4 control field in that clock's domain.
void Vsim_top::clk_s168(Vsim_top__Syms* vlSymsp) { Osc::input4Sync(*vlSymsp->top_model); }
void Vsim_top::clk_s169(Vsim_top__Syms*) {}
void Vsim_top::clk_s170(Vsim_top__Syms*) {}
void Vsim_top::clk_s172(Vsim_top__Syms*) {}
// Ready mask: the ready sources among the wanted one.
void Vsim_top::clk_s173(Vsim_top__Syms* vlSymsp) { Clk::requestReady(*vlSymsp->top_model); }
// The main-clock registers of reset 10 that several units keep in one
// process: IO 0x73, 0x76, 0x7A, 0x7C and 0x7D, and the watchdog's request
// toggles.
void Vsim_top::clk_s177(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  Osc::controlRegisters(m);
  ma::wdt::requestToggles(m);
}
void Vsim_top::clk_s179(Vsim_top__Syms*) {}
void Vsim_top::clk_s180(Vsim_top__Syms*) {}
void Vsim_top::clk_s181(Vsim_top__Syms*) {}
void Vsim_top::clk_s182(Vsim_top__Syms*) {}
// Prescaler on its source clock: the request stages, the acknowledge and the next counter values.
void Vsim_top::clk_s238(Vsim_top__Syms* vlSymsp) { Clk::prescalerStep1(*vlSymsp->top_model); }
// Prescaler gate enable and bypass latch on the gated source clock.
void Vsim_top::clk_s241(Vsim_top__Syms* vlSymsp) { Clk::prescalerTick(*vlSymsp->top_model); }
// Clock input 2: the release synchroniser.
void Vsim_top::clk_s249(Vsim_top__Syms* vlSymsp) { Osc::input2ClearCell(*vlSymsp->top_model); }
// Clock input 0: the release synchroniser.
void Vsim_top::clk_s250(Vsim_top__Syms* vlSymsp) { Osc::input0ClearCell(*vlSymsp->top_model); }
// Lock mask and IO 0x62.
void Vsim_top::clk_s251(Vsim_top__Syms* vlSymsp) { Clk::inUseLock(*vlSymsp->top_model); }
// The crystal oscillator's run gate.
void Vsim_top::clk_s252(Vsim_top__Syms* vlSymsp) { Osc::osc2Run(*vlSymsp->top_model); }
// Allowed and request masks of the switch (break before make).
void Vsim_top::clk_s253(Vsim_top__Syms* vlSymsp) { Clk::gateRequest(*vlSymsp->top_model); }
void Vsim_top::clk_s288(Vsim_top__Syms*) {}
// Prescaler counter, load point and zero pulse.
void Vsim_top::clk_s289(Vsim_top__Syms* vlSymsp) { Clk::prescalerStep2(*vlSymsp->top_model); }
// The divided clock of the prescaler.
void Vsim_top::clk_s292(Vsim_top__Syms* vlSymsp) { Clk::mainClockDivider(*vlSymsp->top_model); }
// Start-up done tap of the crystal oscillator's counter.
void Vsim_top::clk_s293(Vsim_top__Syms* vlSymsp) { Osc::osc2StartupTap(*vlSymsp->top_model); }
// Allowed and request masks again, on the prescaled clock.
void Vsim_top::clk_s298(Vsim_top__Syms* vlSymsp) { Clk::gateRequest(*vlSymsp->top_model); }
// IO 0x61, the prescaler register.
void Vsim_top::clk_s311(Vsim_top__Syms* vlSymsp) { Clk::prescalerRegister(*vlSymsp->top_model); }
// The prescaler code as the source domain samples it.
void Vsim_top::clk_s336(Vsim_top__Syms* vlSymsp) { Clk::prescalerDivSample(*vlSymsp->top_model); }

namespace ma {
namespace clkctrl {

void registers(Vsim_top& m) { Clk::registers(m); }
void lockWrite(Vsim_top& m) { Clk::lockWrite(m); }
void prescalerWriteAndRead(Vsim_top& m) { Clk::prescalerWriteAndRead(m); }
void oscReadBack(Vsim_top& m) { Clk::oscReadBack(m); }
void requests(Vsim_top& m) { Clk::requests(m); }
void fastStartup(Vsim_top& m) { Osc::fastStartup(m); }

namespace {
template <std::size_t... I>
constexpr std::array<void (*)(Vsim_top&), sizeof...(I)> osc2Bits(std::index_sequence<I...>) {
  return {&Osc::template osc2CountBit<I>...};
}
template <std::size_t... I>
constexpr std::array<void (*)(Vsim_top&), sizeof...(I)> dividerABits(std::index_sequence<I...>) {
  return {&Osc::template clkdivABit<I>...};
}
template <std::size_t... I>
constexpr std::array<void (*)(Vsim_top&), sizeof...(I)> dividerBBits(std::index_sequence<I...>) {
  return {&Osc::template clkdivBBit<I>...};
}
constexpr auto kOsc2Bits = osc2Bits(std::make_index_sequence<17>());
constexpr auto kDividerABits = dividerABits(std::make_index_sequence<7>());
constexpr auto kDividerBBits = dividerBBits(std::make_index_sequence<3>());
}  // namespace

void osc2CountBit(Vsim_top& m, unsigned bit) {
  if (bit < kOsc2Bits.size()) kOsc2Bits[bit](m);
}
void dividerABit(Vsim_top& m, unsigned bit) {
  if (bit < kDividerABits.size()) kDividerABits[bit](m);
}
void dividerBBit(Vsim_top& m, unsigned bit) {
  if (bit < kDividerBBits.size()) kDividerBBits[bit](m);
}

}  // namespace clkctrl
}  // namespace ma
