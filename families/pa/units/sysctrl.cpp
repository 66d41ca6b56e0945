// System control: the main-clock registers of IO 0x0060-0x007F, the clock
// controller (IO 0x0060-0x0064) with its prescaler and the reset controller
// (IO 0x0040-0x0042).
//
// The reset controller's registers are the shared controller's
// (families/common/units/reset_ctrl.h) bound to PA's slots: the boot-ROM
// start at IO 0x0042 bit 0 (1 while the system reset lasts, a write of 1
// clears it), IO 0x0042 bits 1-2 (cleared by the configuration reset,
// written while the system reset is 0), the set and clear masks of the IO
// 0x0040 flags and the software-reset strobe of IO 0x0041. The reset word
// and the nets that carry it are formed by pa::rst (families/pa/units/
// clocknet.cpp).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/common/units/reset_ctrl.h"
#include "families/pa/slots.h"
#include "families/pa/units/cpu_logic.h"
#include "families/pa/units/reset_logic.h"

namespace {

struct PaResetBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = pa::dbus::kSlotRstctrl;
  static constexpr unsigned kSlotLine10 = pa::slot::sys_reset;
  static constexpr unsigned kSlotLine13 = pa::slot::cfg_reset;
  static constexpr unsigned kSlotExternal = pa::slot::second_reset;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return pa::dbus::laneWord(m, s); }
};
using Controller = qix::rstctrl::Controller<PaResetBinding>;

}  // namespace

// Clock-control and system registers of IO 0x0060-0x007F, 0x0080 and 0x0F00
// on the main clock; the peripheral reset, one main-clock edge behind the
// system reset.
void Vsim_top::_sequent__TOP__2(Vsim_top__Syms* s) { Controller::mainClockRegisters(*s->top_model); }
// IO 0x0060-0x0064, the clock-switch state and the sources in use.
void Vsim_top::clkctrl_registers(Vsim_top__Syms*) {}
// IO 0x0042 bits 0-2 and the write masks of IO 0x0040.
void Vsim_top::rstctrl_registers(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  Controller::flagMasks(m);
  Controller::controlBits(m);
  Controller::bootStart(m);
}
// The software-reset strobe of IO 0x0041.
void Vsim_top::rstctrl_soft_reset(Vsim_top__Syms* s) { Controller::swReset(*s->top_model); }
// Presc_toggle.
void Vsim_top::presc_toggle(Vsim_top__Syms*) {}
// Presc_out_copy and presc_out_low.
void Vsim_top::presc_out_copy(Vsim_top__Syms*) {}
// The main-clock prescaler.
void Vsim_top::prescaler(Vsim_top__Syms*) {}

namespace pa {
namespace rst {

void writeStrobes(Vsim_top& m) {
  const uint32_t w = dbus::laneWord(m, dbus::kSlotRstctrl);
  m.rstctrl_flag_write = Controller::registerWrite(w, 0) ? 1 : 0;
  m.rstctrl_ctrl_write = Controller::registerWrite(w, 2) ? 1 : 0;
}

void readAnswer(Vsim_top& m) {
  const uint32_t w = dbus::laneWord(m, dbus::kSlotRstctrl);
  uint8_t byte = 0;
  switch (kivo::units::slot::address(w) & 3u) {
    case 0:
      byte = m.reset_flags & 0x3Fu;
      break;
    case 2:
      byte = static_cast<uint8_t>((m.boot_rom_start & 1u) | ((m.rstctrl_ctrl_b1 & 1u) << 1) |
                                  ((m.rstctrl_ctrl_b2 & 1u) << 2));
      break;
    default:
      break;
  }
  dbus::setSlotAnswer(m, dbus::kSlotRstctrl, kivo::units::slot::selected(w) ? static_cast<uint16_t>(byte << 1) : 0);
}

}  // namespace rst
}  // namespace pa
