// Where the shared system units of families/common/units find their clocks,
// resets and register ports in the RA model: the peripheral-bus slots of the
// units, the trigger nets of the reset network and the clock switch, and
// the unit bindings. The RA reset word is reset_lines with the KA design's
// bit roles (bit 7 the CPU domain, 9 the system-management register blocks,
// 10 the system reset rst_sys, 11 the prescaler domain rst_presc, 12 the
// clock controller rst_clkctrl, 13 the configuration registers rst_cfg).
#pragma once

#include <cstdint>

#include "families/common/units/clock_ctrl.h"
#include "families/common/units/io_slots.h"
#include "families/common/units/irq_ctrl.h"
#include "families/common/units/reset_ctrl.h"
#include "families/common/units/sleep_ctrl.h"
#include "families/ra/constants.h"
#include "families/ra/nets.h"
#include "families/ra/state.h"
#include "families/ra/units/trigger.h"

namespace ra {
namespace sys {

// Ports of the peripheral bus.
constexpr unsigned kPortRstctrl = 5;   // IO 0x40-0x43
constexpr unsigned kPortSleep = 6;     // IO 0x50-0x51
constexpr unsigned kPortClkctrl = 7;   // IO 0x60-0x67
constexpr unsigned kPortOsc0 = 8;      // IO 0x70-0x73
constexpr unsigned kPortOscA = 9;      // IO 0x74-0x77
constexpr unsigned kPortOsc1 = 10;     // IO 0x78-0x7B
constexpr unsigned kPortOsc2 = 11;     // IO 0x7C-0x7F
constexpr unsigned kPortIrqctrl = 15;  // IO 0x110-0x113

inline uint32_t port(const Vsim_top& m, unsigned k) {
  return k < kSlotCount ? kivo::units::slotWord<kSlotCount>(m.io_bus_lanes, k) : 0;
}
inline void setAnswer(Vsim_top& m, unsigned k, uint16_t value) {
  kivo::units::setSlotAnswer<kSlotCount>(m.io_slot_response, k, value);
}

// The level of a net as RA's logic tests it: a net tested one pass late is
// read through its delayed copy, for edges and reset levels alike.
inline bool level(const Vsim_top& m, unsigned s) { return tested(m, static_cast<Net>(s)); }

// The main clock as the register blocks see it.
inline bool mainClock(const Vsim_top& m) { return m.clock_net[slot(Net::clk_main)] & 1u; }

struct ResetBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = kPortRstctrl;
  static constexpr unsigned kSlotLine10 = slot(Net::rst_sys);
  static constexpr unsigned kSlotLine11Main = slot(Net::rst_presc);
  static constexpr unsigned kSlotLine12 = slot(Net::rst_clkctrl);
  static constexpr unsigned kSlotLine13 = slot(Net::rst_cfg);
  // The software reset is held clear while the clock controller's reset,
  // brought onto oscillator 0, lasts.
  static constexpr unsigned kSlotExternal = slot(Net::rst_clkctrl_sync);
  static constexpr unsigned kSlotRegisterClock = slot(Net::gclk_rstctrl);
  static constexpr unsigned kSlotRequestLine[9] = {
      slot(Net::domain_req0), slot(Net::domain_req1), slot(Net::domain_req2),
      slot(Net::domain_req3), slot(Net::domain_req4), slot(Net::domain_req5),
      slot(Net::domain_req6), slot(Net::domain_req7), slot(Net::domain_req8)};
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static bool mainClock(const Vsim_top& m) { return sys::mainClock(m); }
  static bool level(const Vsim_top& m, unsigned s) { return sys::level(m, s); }
};
using Reset = qix::rstctrl::Controller<ResetBinding>;

struct ClockBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLaneClkctrl = kPortClkctrl;
  static constexpr unsigned kLaneOsc0 = kPortOsc0;
  static constexpr unsigned kLaneOscA = kPortOscA;
  static constexpr unsigned kLaneOsc1 = kPortOsc1;
  static constexpr unsigned kLaneOsc2 = kPortOsc2;
  static constexpr unsigned kSlotLine10 = slot(Net::rst_sys);
  static constexpr unsigned kSlotLine11 = slot(Net::rst_presc);
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { setAnswer(m, s, value); }
  static bool level(const Vsim_top& m, unsigned s) { return sys::level(m, s); }
};
using Clock = qix::clkctrl::Controller<ClockBinding>;

struct SleepBinding {
  using Model = Vsim_top;
  static constexpr unsigned kSlotClock = slot(Net::gclk_sleep);
  static constexpr unsigned kSlotResetAsync = slot(Net::rst_sys);
  static constexpr unsigned kLane = kPortSleep;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { setAnswer(m, s, value); }
  static bool mainClock(const Vsim_top& m) { return sys::mainClock(m); }
  static bool level(const Vsim_top& m, unsigned s) { return sys::level(m, s); }
  // The wake-up event is the controller's own latch of a waiting interrupt.
  static uint32_t wakeRequest(const Vsim_top& m) { return m.sleep_wake_latch & 1u; }
};
using Sleep = qix::sleep::Controller<SleepBinding>;

struct IrqBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = kPortIrqctrl;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return port(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t value) { setAnswer(m, s, value); }
};
using Irq = qix::irqctrl::Controller<IrqBinding>;

// The interrupt controller's pieces outside its steps (units/irq_ctrl.cpp):
// the request lines and scan, the acceptance, the register clock.
void irqLines(Vsim_top& m);
void irqAccept(Vsim_top& m);
void irqClock(Vsim_top& m);

}  // namespace sys
}  // namespace ra

namespace ra {
namespace clocks {

// The prescaler's divide-by-two stage clock (_combo__TOP__315).
void prescalerHalfClock(Vsim_top& m);
// Oscillator 0's start-up chain, on the rising edge of its clock input.
void osc0Startup(Vsim_top& m);
// The prescaler's acknowledge in the main-clock domain and the request
// toggle (rising main clock or system reset).
void prescalerAck(Vsim_top& m);
// The IO 0x61 and IO 0x62 write strobes.
void registerStrobes(Vsim_top& m);

}  // namespace clocks
}  // namespace ra
