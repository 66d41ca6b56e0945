// The interrupt controller (IO 0x0110-0x0113) with its vector selection, and
// the watchdog (IO 0x0100-0x0101).
//
// The interrupt controller is the shared one (families/common/units/
// irq_ctrl.h) bound to PA's IO bus: its registers on their clock, its
// status and the request it selects on the core's edge, the priority choice
// and the acceptance before the core finishes its cycle (pa::irq, called
// with the core in cpuflow.cpp). Request bit j asks for vector j + 1.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet (the watchdog's), or whose logic
// runs with the core, is an empty function, so a pass runs it without
// changing the state.
#include "families/common/units/irq_ctrl.h"
#include "families/pa/units/cpu_logic.h"
#include "families/pa/units/irq_logic.h"

namespace {

struct PaIrqBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = pa::dbus::kSlotIrqctrl;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return pa::dbus::laneWord(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { pa::dbus::setSlotAnswer(m, s, value); }
};
using Irq = qix::irqctrl::Controller<PaIrqBinding>;

}  // namespace

namespace pa {
namespace irq {

void statusRegisters(Vsim_top& m) { Irq::statusRegisters(m); }
void readAnswer(Vsim_top& m) { Irq::readAnswer(m); }
void accept(Vsim_top& m) {
  Irq::lines(m);
  Irq::accept(m);
}

}  // namespace irq
}  // namespace pa

// The interrupt controller registers at IO 0x0110 and 0x0113.
void Vsim_top::_sequent__TOP__56(Vsim_top__Syms* s) { Irq::controlRegisters(*s->top_model); }
// The watchdog's two configuration toggle flags.
void Vsim_top::_sequent__TOP__178(Vsim_top__Syms*) {}
// Int_request_vector.
void Vsim_top::int_request_vector(Vsim_top__Syms*) {}
// The level-1 hit and the level-0 vector.
void Vsim_top::int_select(Vsim_top__Syms*) {}
// Int_allowed and int_vector_number.
void Vsim_top::int_allowed(Vsim_top__Syms*) {}
// Int_take.
void Vsim_top::int_take(Vsim_top__Syms*) {}
// Int_vector_address.
void Vsim_top::int_vector_address(Vsim_top__Syms*) {}
// Int_sel_high and int_sel_low.
void Vsim_top::int_sel_flags(Vsim_top__Syms*) {}
// Int_sel_changed and int_sel_ready.
void Vsim_top::int_sel_ready(Vsim_top__Syms*) {}
// Int_sel_nvm.
void Vsim_top::int_sel_nvm(Vsim_top__Syms*) {}
// The watchdog configuration in effect.
void Vsim_top::wdt_config(Vsim_top__Syms*) {}
// The watchdog's halt synchroniser.
void Vsim_top::wdt_halt_sync(Vsim_top__Syms*) {}
// Watchdog counter bit 0.
void Vsim_top::wdt_counter_bit0(Vsim_top__Syms*) {}
// Watchdog counter bit 1.
void Vsim_top::wdt_counter_bit1(Vsim_top__Syms*) {}
// Watchdog counter bit 2.
void Vsim_top::wdt_counter_bit2(Vsim_top__Syms*) {}
// Watchdog counter bit 3.
void Vsim_top::wdt_counter_bit3(Vsim_top__Syms*) {}
// Watchdog counter bit 4.
void Vsim_top::wdt_counter_bit4(Vsim_top__Syms*) {}
// Watchdog counter bit 5.
void Vsim_top::wdt_counter_bit5(Vsim_top__Syms*) {}
// Watchdog counter bit 6.
void Vsim_top::wdt_counter_bit6(Vsim_top__Syms*) {}
// Watchdog counter bit 7.
void Vsim_top::wdt_counter_bit7(Vsim_top__Syms*) {}
// Watchdog counter bit 8.
void Vsim_top::wdt_counter_bit8(Vsim_top__Syms*) {}
// Watchdog counter bit 9.
void Vsim_top::wdt_counter_bit9(Vsim_top__Syms*) {}
// Watchdog counter bit 10.
void Vsim_top::wdt_counter_bit10(Vsim_top__Syms*) {}
// Watchdog counter bit 11.
void Vsim_top::wdt_counter_bit11(Vsim_top__Syms*) {}
// Watchdog counter bit 12.
void Vsim_top::wdt_counter_bit12(Vsim_top__Syms*) {}
// Watchdog counter bit 13.
void Vsim_top::wdt_counter_bit13(Vsim_top__Syms*) {}
// The watchdog's CPU request.
void Vsim_top::wdt_cpu_request(Vsim_top__Syms*) {}
// Bit 3 of the reset-source word.
void Vsim_top::wdt_reset_request(Vsim_top__Syms*) {}
