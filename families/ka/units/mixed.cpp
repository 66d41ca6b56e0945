// Blocks whose statements belong to several hardware units (the CPU and data
// bus, clocks, resets, ports and the peripherals). Each runs where the
// schedule (families/ka/schedule.h) places it; a block's body calls the
// pieces of the units it carries, in the order the design gives them.
// Units that are not built yet have their place marked by a comment.
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/irqctrl_logic.h"
#include "families/ka/units/nvm_logic.h"
#include "families/ka/units/per_support.h"
#include "families/ka/units/ports_logic.h"
#include "families/ka/units/rstctrl_logic.h"
#include "families/ka/units/sleep_logic.h"
#include "families/ka/units/sys_logic.h"
#include "families/ka/units/wdt_logic.h"

using namespace ka;

// Clock nets derived from the clock inputs and the reset request.
void Vsim_top::_combo__TOP__4(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // The clock sources and model_status come first, from clock_sources.
  rstctrl::passStart(m);
  // The sleep controller's clock is formed with the reset controller's gated clocks.
  sleep::clockNet(m);
  // The NVM controller's clock requests precede the packed request word.
  nvm::clockRequests(m);
  syscfg::writePulses(m);
  dbus::packWaits(m);
  // Timer D's register-side clocks and the capture timers' clocks.
  psc::clockNets(m);
  capture::clockNets(m);
  events::clockNet(m);
  ccl_unit::clockNets(m);
  // The converters', comparators' and DACs' clocks.
  adc::clockNets(m);
  ac::clockNets(m);
  dac::clockNets(m);
  // The serial port's core and register clocks, the two-wire unit's clock.
  serial::clockNets(m);
  twi::clockNets(m);
  timer16::clockNet(m);
  rtc::registerClocks(m);
  // SRAM port: the wait bit of its response is written in sram::wait().
  portmux::clockRequest(m);
}

// Main CPU clock net.
void Vsim_top::_combo__TOP__401(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  cpu::runFlags(m);
  cpu::issue(m);
  rstctrl::line12Net(m);
  // Reset line 5 as the asynchronous reset of the NVM clock-request flops.
  m.clock_net[ka::slot::kNvmClockRequestReset] = static_cast<uint8_t>((m.reset_lines >> 5) & 1u);
  // main_clock follows, from main_clock_net.
}

// Port and virtual-port registers, IO 0x008B.
void Vsim_top::_sequent__TOP__2(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // The clock controller and the voltage detector read reset line 9 as it
  // was before the edge, so they precede the reset controller.
  clkctrl::registers(m);
  supply::detectorRegisters(m);
  rstctrl::mainClockRegisters(m);
  wdt::mainHandshake(m);
  syscfg::statusSync(m);
  ports::control(m);
}

// Reset controller (IO 0x0040).
void Vsim_top::_combo__TOP__467(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // The reset word first: the other statements see the new reset_lines.
  rstctrl::resetWord(m);
  clkctrl::requests(m);
  sram::enables(m);
  nvm::addressTransforms(m);
  // The pins' events are decoded before their synchronisers move on this
  // pass's clock edge, so the flags set at an edge see the levels from
  // before it.
  ports::senseDecode(m);
  ports::pinClocks(m, 0, 8);
  timer16::countStrobe(m);
  // Event system statements: not built yet.
}

// System-control combinational outputs.
void Vsim_top::_combo__TOP__553(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  cpu::execute(m);
  iobus::directSlots(m);
  // The virtual ports and general-purpose registers answer the direct path
  // in the same cycle, so in and the IO-bit instructions see their byte.
  ports::directRead(m);
  rstctrl::asyncReset(m);
  nvm::commandLogic(m);
  ac::selects(m);
}

// Bulk main-clock register updates of ports, serial peripheral interface, real-time counter and
// others.
void Vsim_top::_sequent__TOP__7(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // These registers see the values from before the edge.
  irqctrl::statusRegisters(m);
  wdt::registers(m);
  ocd::sysGateClock(m);
  syscfg::stickyStatus(m);
  cpu::counters(m);
  fetch::bootPhase(m);
  sram::registers(m);
  // Timer D's command register and the 16-bit timer's prescaler.
  psc::commandRegister(m);
  timer16::prescaler(m);
  rtc::busRegisters(m);
  // The debug bridge may show a posted peripheral-bus write in place of its
  // register.
  m.pending_write_enable = 1;
  ports::registers(m);
  spi::registers(m);
  // Core control, timers and real-time counter registers: not built yet.
  // Last: the interrupt controller above saw irq_request from before the edge.
  supply::monitorRegisters(m);
}

// Peripheral clock nets and combinational outputs.
void Vsim_top::_combo__TOP__159(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  sram::bankClocks(m);
  rstctrl::flagStrobes(m);
  sleep::requestDecode(m);
  clkdist::domainResets(m);
  supply::startFlagSet(m);
  ports::readAnswers(m);
  portmux::readAnswer(m);
  ccl_unit::runNets(m);
  adc::resetNets(m);
  ac::readBack(m);
  dac::outputs(m);
  spi::readAndIrq(m);
  twi::readAnswer(m);
  twi::slaveClock(m);
  timer16::readBack(m);
  rtc::readBack(m);
  // Core control and the other timers' statements: not built yet.
}

// Peripherals' bit latches.
void Vsim_top::_combo__TOP__588(Vsim_top__Syms* vlSymsp) {
  // Timer D's event inputs, faults and output levels, before the pin block
  // copies driven levels into the input registers.
  psc::outputStage(*vlSymsp->top_model);
  ports::pinBlock(*vlSymsp->top_model);
  // Last in the pass: the asynchronous nets formed by the blocks above, for
  // the slots that test them one pass late.
  ka::per::publishLateNets(*vlSymsp->top_model);
}
