// Main clock controller, prescaler and clock nets: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the controller is families/common/units/clock_ctrl.h, bound here to KA.
#include "families/common/units/clock_ctrl.h"
#include "families/ka/state.h"
#include "families/ka/tables.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/clk_support.h"
#include "families/ka/units/settle_tails.h"

namespace {

struct KaClockBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLaneClkctrl = ka::clk::kLaneClkctrl;
  static constexpr unsigned kLaneOsc0 = ka::clk::kLaneOsc0;
  static constexpr unsigned kLaneOscA = ka::clk::kLaneOscA;
  static constexpr unsigned kLaneOsc1 = ka::clk::kLaneOsc1;
  static constexpr unsigned kLaneOsc2 = ka::clk::kLaneOsc2;
  static constexpr unsigned kSlotLine10 = ka::clk::kSlotLine10;
  static constexpr unsigned kSlotLine11 = ka::clk::kSlotLine11;
  static constexpr unsigned kSlotOscRun[4] = {65, 62, 68, 73};
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { ka::setSlotAnswer(m, s, answer); }
};
using Controller = qix::clkctrl::Controller<KaClockBinding>;

}  // namespace

// Clock-controller registers IO 0x60/0x64, request, current source and main-domain gate synchroniser.
void Vsim_top::clkctrl_main_edge(Vsim_top__Syms* vlSymsp) { Controller::mainEdge(*vlSymsp->top_model); }

// Gate synchroniser of clock source 0 on its falling edge.
void Vsim_top::clkctrl_gate_sync0(Vsim_top__Syms* vlSymsp) { Controller::gateSync<0>(*vlSymsp->top_model); }

// Gate synchroniser of clock source 1 on its falling edge.
void Vsim_top::clkctrl_gate_sync1(Vsim_top__Syms* vlSymsp) { Controller::gateSync<1>(*vlSymsp->top_model); }

// Gate synchroniser of clock source 2 on its falling edge.
void Vsim_top::clkctrl_gate_sync2(Vsim_top__Syms* vlSymsp) { Controller::gateSync<2>(*vlSymsp->top_model); }

// Gate synchroniser of clock source 3 on its falling edge.
void Vsim_top::clkctrl_gate_sync3(Vsim_top__Syms* vlSymsp) { Controller::gateSync<3>(*vlSymsp->top_model); }

// Sources in use and the clock-control lock IO 0x62.
void Vsim_top::clkctrl_in_use_lock(Vsim_top__Syms* vlSymsp) { Controller::inUseLock(*vlSymsp->top_model); }

// Requested source masked by the ready sources.
void Vsim_top::clkctrl_request_ready_update(Vsim_top__Syms* vlSymsp) { Controller::requestReady(*vlSymsp->top_model); }

// Prescaler change toggle and idle flag.
void Vsim_top::clkctrl_prescaler_handshake(Vsim_top__Syms* vlSymsp) { Controller::prescalerHandshake(*vlSymsp->top_model); }

// Main-clock output pin use.
void Vsim_top::clkctrl_pin_use_update(Vsim_top__Syms* vlSymsp) { Controller::pinUse(*vlSymsp->top_model); }

// Gate allow and gate request of the clock sources.
void Vsim_top::clkctrl_gate_request_update(Vsim_top__Syms* vlSymsp) { Controller::gateRequest(*vlSymsp->top_model); }

// Gate enable of source 0 on its rising edge.
void Vsim_top::clkctrl_gate_rise0(Vsim_top__Syms* vlSymsp) { Controller::gateRise<0>(*vlSymsp->top_model); }

// Gate enable of source 1 on its rising edge.
void Vsim_top::clkctrl_gate_rise1(Vsim_top__Syms* vlSymsp) { Controller::gateRise<1>(*vlSymsp->top_model); }

// Gate enable of source 2 on its rising edge.
void Vsim_top::clkctrl_gate_rise2(Vsim_top__Syms* vlSymsp) { Controller::gateRise<2>(*vlSymsp->top_model); }

// Gate enable of source 3 on its rising edge.
void Vsim_top::clkctrl_gate_rise3(Vsim_top__Syms* vlSymsp) { Controller::gateRise<3>(*vlSymsp->top_model); }

// Prescaler register IO 0x61.
void Vsim_top::presc_register(Vsim_top__Syms* vlSymsp) { Controller::prescalerRegister(*vlSymsp->top_model); }

// Sample of the prescaler selector for the source domain.
void Vsim_top::presc_div_sample_update(Vsim_top__Syms* vlSymsp) { Controller::prescalerDivSample(*vlSymsp->top_model); }

// Prescaler handshake and next counter values.
void Vsim_top::presc_source_step1(Vsim_top__Syms* vlSymsp) { Controller::prescalerStep1(*vlSymsp->top_model); }

// Main-clock bypass and tick enable.
void Vsim_top::presc_tick_registers(Vsim_top__Syms* vlSymsp) { Controller::prescalerTick(*vlSymsp->top_model); }

// Prescaler counter, load point and tick.
void Vsim_top::presc_source_step2(Vsim_top__Syms* vlSymsp) { Controller::prescalerStep2(*vlSymsp->top_model); }

// Main-clock divider toggle.
void Vsim_top::main_clock_divider_update(Vsim_top__Syms* vlSymsp) { Controller::mainClockDivider(*vlSymsp->top_model); }

namespace ka {
namespace tails {
void prescalerIdle(Vsim_top& m) { Controller::prescalerIdle(m); }
}  // namespace tails

namespace clkctrl {

void registers(Vsim_top& m) { Controller::registers(m); }
void lockWrite(Vsim_top& m) { Controller::lockWrite(m); }
void prescalerWriteAndRead(Vsim_top& m) { Controller::prescalerWriteAndRead(m); }
void requests(Vsim_top& m) { Controller::requests(m); }
void oscReadBack(Vsim_top& m) { Controller::oscReadBack(m); }

}  // namespace clkctrl
}  // namespace ka
