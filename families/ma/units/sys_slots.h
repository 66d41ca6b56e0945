// Trigger slots and IO ports of the MA system units: where the shared units
// of families/common/units find their clocks, resets and register ports in
// the MA schedule (families/ma/schedule.h), and the helpers their MA
// bindings share.
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"
#include "families/ma/constants.h"
#include "families/ma/state.h"

namespace ma {
namespace sys {

// Ports of the peripheral bus (one 30-bit word each in io_bus_lanes).
constexpr unsigned kPortRstctrl = 5;   // IO 0x40-0x43
constexpr unsigned kPortSleep = 6;     // IO 0x50-0x51
constexpr unsigned kPortClkctrl = 7;   // IO 0x60-0x67
constexpr unsigned kPortOsc0 = 8;      // IO 0x70-0x73
constexpr unsigned kPortOscA = 9;      // IO 0x74-0x77
constexpr unsigned kPortOsc1 = 10;     // IO 0x78-0x7B
constexpr unsigned kPortOsc2 = 11;     // IO 0x7C-0x7F
constexpr unsigned kPortMonitor = 12;  // IO 0x80-0x8F
constexpr unsigned kPortTrim = 13;     // IO 0x90-0x93
constexpr unsigned kPortVref = 14;     // IO 0xA0-0xA3
constexpr unsigned kPortIrqctrl = 15;  // IO 0x110-0x113
constexpr unsigned kPortWatchdog = 17; // IO 0x100-0x101
constexpr unsigned kPortSyscfg = 37;   // IO 0xF00-0xF7F
constexpr unsigned kPortNvmWindow = 38;  // IO 0xB0-0xBF, the NVM controller's window

// Trigger slots of the reset network.
constexpr unsigned kSlotReset10 = 13;   // the system reset (reset_lines bit 10)
constexpr unsigned kSlotReset11 = 15;   // the main-oscillator domain's reset (bit 11)
constexpr unsigned kSlotReset12 = 20;   // power-on or brown-out (bit 12)
constexpr unsigned kSlotReset13 = 135;  // power-on (bit 13)
constexpr unsigned kSlotMainClock = 126;  // domain_clocks bit 0; slot 88 carries the same clock
// Requests of the synchronisers: the domain requests 0-8, the slow-domain
// request, the system-reset request and the auxiliary cell's request.
constexpr unsigned kSlotDomainRequest[9] = {75, 77, 79, 81, 83, 85, 87, 89, 90};
constexpr unsigned kSlotSlowRequest = 67;
constexpr unsigned kSlotSystemRequest = 129;
constexpr unsigned kSlotAuxRequest = 6;
// The reset controller's own asynchronous input (the software-reset strobe's
// clear) and the register clock of IO 0x40/0x42.
constexpr unsigned kSlotRstctrlReset = 136;
constexpr unsigned kSlotRstctrlClock = 156;

// Clock controller and oscillators: the common reset of the oscillator
// cells, the oscillators' run nets (the release synchronisers' inputs) and
// the ripple counters' resets.
constexpr unsigned kSlotOscReset = 23;
constexpr unsigned kSlotOscRun[4] = {24, 30, 27, 35};
constexpr unsigned kSlotOsc2CountReset = 41;  // stage clocks: bit 0 slot 40, bits 1-16 slots 42-57
constexpr unsigned kSlotDividerAReset = 60;   // stage clocks: bit 0 slot 59, bits 1-6 slots 61-66
constexpr unsigned kSlotDividerBReset = 144;  // stage clocks: bit 0 slot 143, bits 1-2 slots 145-146

// The sleep controller's clock, the supply monitor's status set input.
constexpr unsigned kSlotSleepClock = 214;
constexpr unsigned kSlotMonitorSet = 111;
// The watchdog: its clock (domain clock 2), the counter's clear and the
// reset that drops the timeout towards the reset controller.
constexpr unsigned kSlotWatchdogClock = 109;
constexpr unsigned kSlotWatchdogCountClear = 178;  // stage clocks: bit 0 slot 177, bits 1-13 slots 179-191
constexpr unsigned kSlotWatchdogTimeoutClear = 111;

// The NVM controller: the programming interface's clock, the array clock and
// the array sequencer's reset.
constexpr unsigned kSlotInterfaceClock = 203;
constexpr unsigned kSlotNvmArrayClock = 199;
constexpr unsigned kSlotNvmSequencerReset = 200;
constexpr unsigned kSlotNvmTimerClock = 217;  // the operation timer's clock
constexpr unsigned kSlotNvmTimingReset = 122;  // the timing divider's reset (its clock: slot 121)

// The 30-bit word of peripheral port `k`; 0 for a port outside the bus.
inline uint32_t port(const Vsim_top& m, unsigned k) {
  return k < kSlotCount ? kivo::units::slotWord<kSlotCount>(m.io_bus_lanes, k) : 0;
}

// The read answer (9 bits: the byte in bits 8-1) of port `k`, once the data
// bus carries the answer vector in io_slot_response; nothing before.
template <class M>
inline auto setAnswerOf(M& m, unsigned k, uint16_t value, int) -> decltype(void(m.io_slot_response[0])) {
  kivo::units::setSlotAnswer<kSlotCount>(m.io_slot_response, k, value);
}
template <class M>
inline void setAnswerOf(M&, unsigned, uint16_t, long) {}
inline void setAnswer(Vsim_top& m, unsigned k, uint16_t value) { setAnswerOf(m, k, value, 0); }

}  // namespace sys
}  // namespace ma
