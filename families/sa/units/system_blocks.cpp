// The called blocks of the CPU, the memories and system control: the clock
// controller and system-control registers, the main-clock block, the
// interrupt controller, the port multiplexer, the watchdog state, the CPU
// write-back, fetch and auxiliary blocks, the NVM controller registers, the
// boot-ROM window, the programming and debug interface, the system
// configuration, and the combinational network of the data bus, the clocks
// and the reset controller.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/sa/slots.h"
#include "families/sa/units/cpu_logic.h"
#include "families/sa/units/sys_slots.h"

// The synchronous system reset on the main clock or sys_reset.
void Vsim_top::_sequent__TOP__2(Vsim_top__Syms* vlSymsp) { sa::rstctrl::mainClockRegisters(*vlSymsp->top_model); }
// The main-clock block: the core, its register block, the fetch port, the
// data bus's slave ports and the IO transfer latch.
void Vsim_top::_sequent__TOP__6(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  sa::syscfg::statusRegisters(m);
  sa::cpu::Glue::clockEdge(m);
}
void Vsim_top::_sequent__TOP__46(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__50(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__54(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__58(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__192(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__197(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__200(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__201(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__204(Vsim_top__Syms*) {}
// The prescaler's divided strobe and the software-reset request's clear.
void Vsim_top::_combo__TOP__242(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  sa::clkctrl::dividedStrobe(m);
  sa::rstctrl::sourceResetNet(m);
}
void Vsim_top::_sequent__TOP__248(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__249(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__252(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__280(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__281(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__283(Vsim_top__Syms*) {}
// The main clock: the selected source clock while the prescaler is
// bypassed, else the prescaler's divided clock; and line 11 as a net.
void Vsim_top::_combo__TOP__291(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  sa::clkctrl::mainClock(m);
  sa::rstctrl::line11Net(m);
}
void Vsim_top::_sequent__TOP__308(Vsim_top__Syms*) {}
// The system configuration's registers, on the main clock or power-on.
void Vsim_top::_sequent__TOP__354(Vsim_top__Syms* vlSymsp) { sa::syscfg::registers(*vlSymsp->top_model); }
// The reset controller's requests and the IO 0x0040 strobe.
void Vsim_top::_combo__TOP__397(Vsim_top__Syms* vlSymsp) { sa::rstctrl::requests(*vlSymsp->top_model); }
// sys_reset as a net.
void Vsim_top::_combo__TOP__440(Vsim_top__Syms* vlSymsp) { sa::rstctrl::asyncReset(*vlSymsp->top_model); }
// The core's combinational pieces with the data bus: the access the core
// makes, the peripheral bus, the answers, the waits, the next PC and the
// fetch request.
void Vsim_top::_combo__TOP__453(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  sa::cpu::Glue::accessAndSlots(m);
  sa::rstctrl::readAnswer(m);
  sa::clkctrl::ioAnswers(m);
  sa::syscfg::ioAnswers(m);
  sa::cpu::Glue::answersAndNext(m);
}
