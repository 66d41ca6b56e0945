// Watchdog (IO 0x0100) and interrupt-controller (IO 0x0110) logic: the
// shared units (families/common/units/watchdog.h and irq_ctrl.h) bound to
// MA's slots and ports.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). A step
// left empty has no process of its own here: the watchdog's and the
// controller's pieces run in the steps named in wdt_irq_logic.h.
#include "families/ma/units/wdt_irq_logic.h"

#include "families/common/units/irq_ctrl.h"
#include "families/common/units/watchdog.h"
#include "families/ma/state.h"
#include "families/ma/units/sys_edges.h"
#include "families/ma/units/sys_slots.h"

namespace {

struct MaWdtBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = ma::sys::kPortWatchdog;
  static constexpr unsigned kSlotClock = ma::sys::kSlotWatchdogClock;
  static constexpr unsigned kSlotCountClear = ma::sys::kSlotWatchdogCountClear;
  static constexpr unsigned kSlotExternalReset = ma::sys::kSlotWatchdogTimeoutClear;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  static bool rose(const Vsim_top& m, unsigned s) { return ma::sys::roseAt(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { ma::sys::setAnswer(m, s, value); }
};
using Watchdog = qix::wdt::Watchdog<MaWdtBinding>;

struct MaIrqBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = ma::sys::kPortIrqctrl;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ma::sys::port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { ma::sys::setAnswer(m, s, value); }
};
using Irq = qix::irqctrl::Controller<MaIrqBinding>;

}  // namespace

// The watchdog domain's hold synchroniser and the timeout taken towards the reset controller.
void Vsim_top::wdtirq_s063(Vsim_top__Syms* vlSymsp) { Watchdog::syncUpdate(*vlSymsp->top_model); }
// The watchdog's reset cause (bit 3 of the reset sources).
void Vsim_top::wdtirq_s165(Vsim_top__Syms* vlSymsp) { Watchdog::resetSourceUpdate(*vlSymsp->top_model); }
// The watchdog domain's sides of the two handshakes and the window state (watchdog clock, domain 0 reset).
void Vsim_top::wdtirq_s167(Vsim_top__Syms* vlSymsp) { Watchdog::domain(*vlSymsp->top_model); }
void Vsim_top::wdtirq_s171(Vsim_top__Syms*) {}
// The interrupt controller's acceptance is combinational and runs with the
// core's pieces (irqctrl::accept), its status registers on the core's edge.
void Vsim_top::wdtirq_s187(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s188(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s199(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s274(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s275(Vsim_top__Syms*) {}
void Vsim_top::wdtirq_s295(Vsim_top__Syms*) {}
// The control value carried into the watchdog domain.
void Vsim_top::wdtirq_s307(Vsim_top__Syms* vlSymsp) { Watchdog::transferUpdate(*vlSymsp->top_model); }
void Vsim_top::wdtirq_s308(Vsim_top__Syms*) {}

namespace ma {
namespace wdt {

void registers(Vsim_top& m) { Watchdog::registers(m); }
void mainHandshake(Vsim_top& m) { Watchdog::mainHandshake(m); }
void requestToggles(Vsim_top& m) { Watchdog::requestToggles(m); }
void counterUpdate(Vsim_top& m) { Watchdog::counterUpdate(m); }
void compares(Vsim_top& m) { Watchdog::compares(m); }
void windowDecode(Vsim_top& m) { Watchdog::windowDecode(m); }
void readAnswer(Vsim_top& m) { Watchdog::readAnswer(m); }

}  // namespace wdt

namespace irqctrl {

void controlRegisters(Vsim_top& m) { Irq::controlRegisters(m); }
void readAnswer(Vsim_top& m) { Irq::readAnswer(m); }
void statusRegisters(Vsim_top& m) { Irq::statusRegisters(m); }
void accept(Vsim_top& m) {
  Irq::lines(m);
  Irq::accept(m);
}

}  // namespace irqctrl
}  // namespace ma
