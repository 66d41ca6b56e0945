// The called blocks of the CPU, the memories and system control: the clock tree,
// the main-clock block (CPU core, NVM controller, ports), the clock-control,
// interrupt-controller and system-configuration registers, the programming
// and debug interface, the sleep logic and the data-bus interface.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). Blocks
// whose units are not built yet are empty functions, so a pass runs them
// without changing the state.
#include "families/ma/units/clkctrl_logic.h"
#include "families/ma/units/clock_tree.h"
#include "families/ma/units/cpu_logic.h"
#include "families/ma/units/nvmctrl_logic.h"
#include "families/ma/units/rstctrl_logic.h"
#include "families/ma/units/sysctrl_logic.h"
#include "families/ma/units/wdt_irq_logic.h"

// The clock tree, every pass first, after the reset controller's copies of
// its source latches and its register clock.
void Vsim_top::_combo__TOP__3(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::rstctrl::passStart(m);
  ma::clocktree::sources(m);
}
// The fast oscillator's start-up, on its own clock.
void Vsim_top::_sequent__TOP__32(Vsim_top__Syms* vlSymsp) { ma::clkctrl::fastStartup(*vlSymsp->top_model); }
// The main-clock block: the interrupt controller's status and the NVM
// controller's registers, the core, its
// register block, the data bus's slave ports and the IO transfer latch.
// The watchdog's register block reads the slot words from before the edge.
void Vsim_top::_sequent__TOP__116(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::wdt::registers(m);
  ma::irqctrl::statusRegisters(m);
  ma::nvm::mainClockEdge(m);
  ma::cpu::clockEdge(m);
}
// Registers of the clock controller, the voltage detector and monitor, and
// the reset controller's main-clock registers, on a rising main clock or
// system reset. They read reset line 9 as it was before the edge, so the
// reset controller's registers come after them.
void Vsim_top::_sequent__TOP__119(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::clkctrl::registers(m);
  ma::supply::detectorRegisters(m);
  ma::supply::monitorRegisters(m);
  ma::wdt::mainHandshake(m);
  ma::wdt::requestToggles(m);
  ma::rstctrl::mainClockRegisters(m);
}
// The interrupt controller's registers on their gated clock.
void Vsim_top::_sequent__TOP__144(Vsim_top__Syms* vlSymsp) { ma::irqctrl::controlRegisters(*vlSymsp->top_model); }
void Vsim_top::_sequent__TOP__300(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__301(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__303(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__304(Vsim_top__Syms*) {}
// The prescaler's tick clock and the ripple counters' resets, the power-on
// source, the sleep controller's next state and CPU wait, and the NVM
// controller's timer clock and clock requests.
void Vsim_top::_combo__TOP__319(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::clocktree::tickAndDividerResets(m);
  ma::rstctrl::powerOnSource(m);
  ma::sleep::nextState(m);
  ma::nvm::timerClock(m);
  ma::nvm::clockRequests(m);
}
void Vsim_top::_sequent__TOP__361(Vsim_top__Syms*) {}
// The main clock, reset line 12 and the watchdog counter's clear as nets.
void Vsim_top::_combo__TOP__374(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::clocktree::mainClock(m);
  ma::clocktree::watchdogClear(m);
  ma::rstctrl::line12Net(m);
}
// The system configuration's registers, status synchroniser and sticky
// status bits, on the main clock or the power-on reset.
void Vsim_top::_sequent__TOP__442(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::syscfg::statusSync(m);
  ma::syscfg::stickyStatus(m);
  ma::syscfg::registers(m);
}
// The data-bus interface with the core's combinational pieces: the access
// the core makes, the peripheral bus, the answers, the waits, the next PC and
// the fetch request.
void Vsim_top::_combo__TOP__575(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::cpu::accessAndSlots(m);
  // The system units' read answers and write strobes from the slot words.
  ma::clkctrl::lockWrite(m);
  ma::clkctrl::prescalerWriteAndRead(m);
  ma::clkctrl::oscReadBack(m);
  ma::supply::readBack(m);
  ma::sleep::readAnswer(m);
  ma::syscfg::writePulses(m);
  ma::syscfg::readResponse(m);
  ma::wdt::compares(m);
  ma::wdt::windowDecode(m);
  ma::wdt::readAnswer(m);
  ma::irqctrl::readAnswer(m);
  ma::rstctrl::readAnswer(m);
  ma::cpu::answersAndNext(m);
}
void Vsim_top::_multiclk__TOP__581(Vsim_top__Syms*) {}
