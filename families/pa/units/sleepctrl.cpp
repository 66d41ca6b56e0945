// The sleep controller (IO 0x0050) and the system manager's multi-clock
// counters.
//
// The sleep controller is the shared one (families/common/units/
// sleep_ctrl.h) bound to PA's slots: on the sleep instruction with IO 0x0050
// bit 0 set it takes the CPU into the mode of bits 2-1 (the CPU waits while
// it sleeps, model state bit 1) and out again when an interrupt request
// waits for the CPU.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/common/slot_edges.h"
#include "families/common/units/sleep_ctrl.h"
#include "families/pa/schedule.h"
#include "families/pa/units/cpu_logic.h"
#include "families/pa/units/sleep_logic.h"

namespace {

struct PaSleepBinding {
  using Model = Vsim_top;
  static constexpr unsigned kSlotClock = pa::slot::sleep_reg_clock;
  static constexpr unsigned kSlotResetAsync = pa::slot::sys_reset;
  static constexpr unsigned kLane = pa::dbus::kSlotSleep;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return pa::dbus::laneWord(m, s); }
  static bool mainClock(const Vsim_top& m) { return m.main_clock & 1u; }
  static uint32_t wakeRequest(const Vsim_top& m) { return m.sleep_wake_latch & 1u; }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { pa::dbus::setSlotAnswer(m, s, value); }
};
using Sleep = qix::sleep::Controller<PaSleepBinding>;
using Edges = kivo::eval::SlotEdges<pa::Schedule>;

}  // namespace

namespace pa {
namespace sleep {

void clockNet(Vsim_top& m) { Sleep::clockNet(m); }
void readAnswer(Vsim_top& m) { Sleep::readAnswer(m); }

}  // namespace sleep
}  // namespace pa

// Sm_count7 bit 0.
void Vsim_top::sm_count7_bit0(Vsim_top__Syms*) {}
// Sm_count7 bit 1.
void Vsim_top::sm_count7_bit1(Vsim_top__Syms*) {}
// Sm_count7 bit 2.
void Vsim_top::sm_count7_bit2(Vsim_top__Syms*) {}
// Sm_count7 bit 3.
void Vsim_top::sm_count7_bit3(Vsim_top__Syms*) {}
// Sm_count7 bit 4.
void Vsim_top::sm_count7_bit4(Vsim_top__Syms*) {}
// Sm_count7 bit 5.
void Vsim_top::sm_count7_bit5(Vsim_top__Syms*) {}
// Sm_count7 bit 6.
void Vsim_top::sm_count7_bit6(Vsim_top__Syms*) {}
// Sm_count3 bit 0.
void Vsim_top::sm_count3_bit0(Vsim_top__Syms*) {}
// Sm_count3 bit 1.
void Vsim_top::sm_count3_bit1(Vsim_top__Syms*) {}
// Sm_count3 bit 2.
void Vsim_top::sm_count3_bit2(Vsim_top__Syms*) {}
// Sm_count3's enable.
void Vsim_top::sm_count3_enable(Vsim_top__Syms*) {}
// IO 0x0050 (on the controller's clock alone), the sleep controller's state
// and its bus handshake, and its outputs, on the controller's clock or the
// system reset.
void Vsim_top::sleep_register(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  Sleep::flags(m);
  if (Edges::rose(m, pa::slot::sleep_reg_clock)) Sleep::controlRegister(m);
  Sleep::stateCopies(m);
}
// The sleep controller's next state, slpbus_cpuwait and clock_control.
void Vsim_top::_combo__TOP__247(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  Sleep::requestDecode(m);
  Sleep::nextState(m);
  Sleep::statusDecode(m);
}
