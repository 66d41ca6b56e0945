// Trigger slots, reset roles and IO slots of the SA system units: where the
// shared units of families/common/units find their clocks, resets and
// register ports in the SA schedule (families/sa/schedule.h, slots.h).
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"
#include "families/common/units/reset_roles.h"
#include "families/common/units/sys_config.h"
#include "families/sa/constants.h"
#include "families/sa/slots.h"
#include "families/sa/state.h"

namespace sa {
namespace sys {

// The lines of reset_lines: six domain resets (0 the watchdog's, 5 the debug
// interface's), then the CPU, the debug handshake, the synchronous system
// reset, sys_reset, the clock controller's, power-on or brown-out, power-on.
struct ResetRoles : qix::resets::Roles {
  static constexpr unsigned kWatchdog = 0;
  static constexpr unsigned kInterface = 5;
  static constexpr unsigned kCore = 6;
  static constexpr unsigned kDebug = 7;
  static constexpr unsigned kPeriph = 8;
  static constexpr unsigned kSystem = 9;
  static constexpr unsigned kSlow = 10;
  static constexpr unsigned kPorBod = 11;
  static constexpr unsigned kPor = 12;
  static constexpr uint32_t kWordMask = 0x1FFF;
};

// IO slots of the peripheral bus.
constexpr unsigned kPortRstctrl = 5;   // IO 0x040-0x043
constexpr unsigned kPortClkctrl = 7;   // IO 0x060-0x067
constexpr unsigned kPortOsc0 = 9;      // IO 0x070-0x073
constexpr unsigned kPortOscA = 10;     // IO 0x074-0x077
constexpr unsigned kPortOsc1 = 11;     // IO 0x078-0x07B
constexpr unsigned kPortSyscfg = 31;   // IO 0xF00-0xF7F
constexpr unsigned kPortNone = 63;     // no slot (IO 0x07C-0x07F holds nothing on SA)

// Trigger slots of the reset network (slot = trigger number - 1).
constexpr unsigned kSlotSourceReset = slot::kSource0ResetSync;  // clears the software-reset request
constexpr unsigned kSlotSource0Clock = slot::trigger(76);      // clock of the source-0 domain's cells
constexpr unsigned kSlotRstctrlClock = slot::kRstctrlClock;
constexpr unsigned kSlotSlowRequest = slot::trigger(78);       // request of line 10
constexpr unsigned kSlotRequest7 = slot::trigger(79);          // request of line 7
constexpr unsigned kSlotSystemRequest = slot::trigger(80);     // request of line 9 (sys_reset)
constexpr unsigned kSlotCoreRequest = slot::trigger(81);       // request of line 6 (the CPU)
constexpr unsigned kSlotDomainRequest0 = slot::trigger(82);    // requests of lines 0-5: 82-87
constexpr unsigned kSlotDomainClock0 = slot::trigger(201);     // clocks of lines 0-5: 201-206
constexpr unsigned kSlotPorBod = slot::trigger(157);           // line 11 as a net
constexpr unsigned kSlotSysReset = slot::kSysReset;            // line 9 as a net
constexpr unsigned kSlotPor = slot::kStatusWord12;             // line 12 as a net
// Clock controller: its reset (line 10 as a net), the sources' gated clocks
// (trigger_89-92), the selected source, its running copy and the
// prescaler's divided strobe.
constexpr unsigned kSlotClkctrlReset = slot::kClkctrlReset;
constexpr unsigned kSlotSourceGated0 = slot::trigger(89);
constexpr unsigned kSlotSourceClock = slot::kSourceClock;
constexpr unsigned kSlotSourceClockRun = slot::kSourceClockRun;
constexpr unsigned kSlotDividedStrobe = slot::kDividedStrobe;

// Clock input of switch source k: the main oscillator, the 32 kHz
// oscillator, the input toggling with it and the 20 MHz oscillator.
constexpr unsigned kSourceInput[4] = {0, 2, 3, 4};

// The 30-bit word of peripheral slot `k`; 0 for a slot outside the bus.
inline uint32_t port(const Vsim_top& m, unsigned k) {
  return k < kSlotCount ? kivo::units::slotWord<kSlotCount>(m.io_bus_lanes, k) : 0;
}
inline void setAnswer(Vsim_top& m, unsigned k, uint16_t answer) {
  if (k < kSlotCount) kivo::units::setSlotAnswer<kSlotCount>(m.io_slot_response, k, answer);
}

inline bool line(const Vsim_top& m, unsigned n) { return (m.reset_lines >> n) & 1u; }
inline bool net(const Vsim_top& m, unsigned s) { return m.clock_net[s] & 1u; }
inline void setNet(Vsim_top& m, unsigned s, bool v) { m.clock_net[s] = v ? 1 : 0; }

}  // namespace sys

// The reset controller's and the clock controller's pieces that the called
// blocks run (units/rstctrl.cpp and units/clkctrl.cpp bind the shared units).
namespace rstctrl {
void passStart(Vsim_top& m);          // _combo__TOP__4: the register clock and the pass-start copies
void resetWord(Vsim_top& m);          // _combo__TOP__356: power-on source, reset_lines, the slow request
void requests(Vsim_top& m);           // _combo__TOP__397: the system, CPU and domain requests
void asyncReset(Vsim_top& m);         // _combo__TOP__440: sys_reset as a net
void sourceResetNet(Vsim_top& m);     // _combo__TOP__242: the source-0 domain's echo as a net
void line11Net(Vsim_top& m);          // _combo__TOP__291: power-on or brown-out as a net
void mainClockRegisters(Vsim_top& m); // _sequent__TOP__2: the synchronous system reset
void domainSync(Vsim_top& m, unsigned line);  // lines 0-5 on their domain clocks
void readAnswer(Vsim_top& m);         // _combo__TOP__453: the read answer of IO 0x0040-0x0042
}  // namespace rstctrl

namespace clkctrl {
void sourceNets(Vsim_top& m);      // _combo__TOP__4: the source clocks from the clock inputs
void switchOutput(Vsim_top& m);    // _combo__TOP__168: the selected source and its running copy
void dividedStrobe(Vsim_top& m);   // _combo__TOP__242: the prescaler's tick clock
void mainClock(Vsim_top& m);       // _combo__TOP__291: the main clock
void resetNet(Vsim_top& m);        // _combo__TOP__324: the clock controller's reset as a net
void gateSync(Vsim_top& m, unsigned source);  // a source's gate request on its falling edge
void gateRise(Vsim_top& m, unsigned source);  // a source's gate on its rising edge
void ioAnswers(Vsim_top& m);       // _combo__TOP__453: the IO 0x0061/0x0062 strobes, the read-backs
}  // namespace clkctrl

namespace syscfg {
// The geometry the size codes select: IO 0x0F11 bits 1:0 and 3:2 (the flash
// and EEPROM codes), 0x0F10 bits 1:0 and 3:2 (their second codes) and bits
// 5:4 (the SRAM code).
qix::syscfg::Geometry geometry(unsigned flashCode, unsigned flashCode2, unsigned eepromCode, unsigned eepromCode2,
                               unsigned sramCode);
void registers(Vsim_top& m);        // _sequent__TOP__354: the registers and the sizes
void statusRegisters(Vsim_top& m);  // the main-clock block: IO 0x0F00 bits 0-4
void ioAnswers(Vsim_top& m);        // _combo__TOP__453: IO 0x0F02's pulses, the read answer
}  // namespace syscfg

}  // namespace sa
