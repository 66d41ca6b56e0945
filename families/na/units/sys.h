// The NA system side as the shared units see it: the peripheral bus's ports
// of the units whose logic has joined, the trigger slots of the reset
// network and the CPU clock, the edge tests of single slots, and the pieces
// the called blocks and inline steps run (rstsync.cpp, clkctrl.cpp,
// cpu.cpp).
#pragma once

#include <cstdint>

#include "families/common/slot_edges.h"
#include "families/common/units/io_slots.h"
#include "families/na/schedule.h"
#include "families/na/state.h"

namespace na {
namespace sys {

// The peripheral bus: one 30-bit word per port in io_bus_lanes (34 ports);
// every port carries the latched transfer, only the addressed one its select
// bit. Port 0 is what the IO watch reads.
constexpr unsigned kPorts = 34;
constexpr unsigned kPortCpuRegs = 4;   // IO 0x30-0x3F
constexpr unsigned kPortRstctrl = 5;   // IO 0x40-0x43

// Reset-vector bits (reset_lines).
constexpr unsigned kResetCore = 7;        // the CPU domain
constexpr unsigned kResetPeripheral = 9;  // peripheral domain: data bus, peripheral bus
constexpr unsigned kResetRegisters = 10;  // peripheral registers
constexpr unsigned kResetClkctrl = 11;    // the main clock controller

// Trigger slots of the reset network and the clocks the system side uses.
constexpr unsigned kSlotLine10 = 13;       // reset_lines bit 10 (block 500)
constexpr unsigned kSlotLine10Inv = 12;    // its inverse (block 344)
constexpr unsigned kSlotMainClockNet = 14; // main_clock_net (block 344)
constexpr unsigned kSlotLine12 = 20;       // reset_lines bit 12 (block 344)
constexpr unsigned kSlotSlowRequest = 67;  // request of the clock-controller reset (block 424)
constexpr unsigned kSlotGatedIn0Rise = 68, kSlotGatedIn0Fall = 69;
constexpr unsigned kSlotCpuClock = 115;    // gated_clocks bit 0, first net
constexpr unsigned kSlotCpuClockB = 88;    // gated_clocks bit 0, second net
constexpr unsigned kSlotPeriphRequest = 117;  // request of the peripheral-register reset (block 182)
constexpr unsigned kSlotLine13 = 122;      // reset_lines bit 13 (block 424)
constexpr unsigned kSlotSwResetBlock = 103;   // blocks the software-reset strobe (block 182)
constexpr unsigned kSlotRegisterClock = 142;  // inline_logic_clk: the IO 0x40/0x42 register clock
// Domain reset synchronisers 0-8: clock slot and request slot (block 456).
constexpr unsigned kSlotDomainClock[9] = {74, 76, 78, 80, 82, 84, 86, 88, 88};
constexpr unsigned kSlotDomainRequest[9] = {75, 77, 79, 81, 83, 85, 87, 89, 90};

using Edges = kivo::eval::SlotEdges<Schedule>;
inline bool rose(const Vsim_top& m, unsigned slot) { return Edges::rose(m, slot); }
inline bool fell(const Vsim_top& m, unsigned slot) { return Edges::fell(m, slot); }
inline bool line(const Vsim_top& m, unsigned bit) { return (m.reset_lines >> bit) & 1u; }

inline uint32_t port(const Vsim_top& m, unsigned k) {
  return k < kPorts ? kivo::units::slotWord<kPorts>(m.io_bus_lanes, k) : 0;
}
inline void setAnswer(Vsim_top& m, unsigned k, uint16_t answer) {
  if (k < kPorts) kivo::units::setSlotAnswer<kPorts>(m.io_slot_response, k, answer);
}

}  // namespace sys

// The reset controller (rstsync.cpp), at the places of the pass named here.
namespace rstctrl {
void passStart(Vsim_top& m);         // start of the pass, before the clock-input stage
void flagStrobes(Vsim_top& m);       // block 182: R117, the IO 0x40 strobe
void line12Net(Vsim_top& m);         // block 344: T20
void resetWord(Vsim_top& m);         // block 424: sources, flags, reset_lines, T67, T122
void domainRequests(Vsim_top& m);    // block 456: R75-R90, the IO 0x42 strobe
void asyncReset(Vsim_top& m);        // block 500: T13
void mainClockRegisters(Vsim_top& m);  // block 107: reset line 9
// The register steps, each on its own edges: the software-reset strobe of
// IO 0x41 (CPU clock), the IO 0x40 flag masks (register clock or bit 10),
// IO 0x42 bits 1-2 (register clock or bit 13) and bit 0, the boot-ROM start
// (set by bit 10; a write of 1 ends the boot phase).
void registerSteps(Vsim_top& m);
}  // namespace rstctrl

// The main clock (clkctrl.cpp).
namespace clk {
void mainClockNet(Vsim_top& m);  // block 344: main_clock_net and T14
}  // namespace clk

// The processor and the data bus (cpu.cpp).
namespace cpu {
void clockEdge(Vsim_top& m);     // the CPU block, on the CPU clock's rising edge
void busAndCore(Vsim_top& m);    // block 524: the core's access, the answers, the next PC and fetch
void loadPc(Vsim_top& m, uint16_t pc);
}  // namespace cpu

}  // namespace na
