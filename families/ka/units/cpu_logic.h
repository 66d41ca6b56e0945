// Pieces of the KA core, the data bus, the peripheral bus, the SRAM port and
// the fetch path. The called blocks (in cpu.cpp, bus.cpp, sram.cpp and
// mixed.cpp) are written as calls of these pieces, in the order the design
// evaluates them.
#pragma once

#include <cstdint>

#include "families/common/units/cpu_registers.h"
#include "families/common/units/io_slots.h"
#include "families/ka/units/cpu_view.h"

namespace ka {

// ---- peripheral-bus slot words and answers -------------------------------------

// Slot numbers of the units this side of the chip serves itself.
constexpr unsigned kSlotCpu = 4;  // CPU registers, IO 0x0030-0x003F
constexpr unsigned kSlotCount = 40;

// Slot k's 30-bit word of io_bus_lanes and its 9-bit answer of
// io_slot_response (bit 0 wait, bits 1-8 read byte); k is taken modulo 40.
inline uint32_t ioSlotWord(const Vsim_top& m, unsigned k) {
  return kivo::units::slotWord<kSlotCount>(m.io_bus_lanes, k);
}
inline void setIoSlotWord(Vsim_top& m, unsigned k, uint32_t word) {
  kivo::units::setSlotWord<kSlotCount>(m.io_bus_lanes, k, word);
}
inline uint16_t ioSlotResponse(const Vsim_top& m, unsigned k) {
  return kivo::units::slotAnswer<kSlotCount>(m.io_slot_response, k);
}
inline void setIoSlotResponse(Vsim_top& m, unsigned k, uint16_t answer) {
  kivo::units::setSlotAnswer<kSlotCount>(m.io_slot_response, k, answer);
}

// Slot of a 12-bit IO address, 63 when no unit decodes it.
unsigned ioSlotOf(unsigned address);

namespace cpu {

// The configuration-change protection keys: the IO-register window, the
// NVM command window and the third protection mode.
using qix::cpureg::kCcpKeyIo;
using qix::cpureg::kCcpKeyNvm;
using qix::cpureg::kCcpKeyThird;

// One access of the debug interface's register port to the on-chip-debug
// registers.
struct DebugRegisterAccess {
  bool enable = false;  // the core control may act on the core
  bool write = false;   // register-write strobe
  unsigned index = 0;   // register index (bits 4-9 of the interface's upper word)
  uint16_t data = 0;
  bool lowStrobe = false;
  bool highStrobe = false;
};

// Inputs of the core control registers (the CPU event register) that other
// units drive: the programming and debug interface's core control and its
// event sources. All idle while that interface is not built.
struct ControlIn {
  uint8_t stateNext = 0;  // next control state, formed by the data-bus side of the interface
  bool eventClear = false;
  bool busMasterSelect = false;
  bool src3 = false, src4 = false, src7 = false;
  uint8_t src8 = 0;
  bool src10In = false;
  bool ready = false;
  uint8_t eventMask = 0;
  bool freeze = false;
  // Keeps cpu_halted at 0: set unless the on-chip debug holds the core.
  bool haltBlock = true;
  bool stepOr = false;
  bool statusSrc3 = false;
  uint8_t eventEnableNext = 0;
  uint16_t qual5Next = 0, qual6Next = 0;
  // Decode strobes of the current instruction that the register samples
  // (sleep request, watchdog restart and the two status-word sources).
  bool decode34 = false, decode35 = false, decode38 = false, decode48 = false, decode52 = false;
};

// Core pieces, in the order of a pass.
void runFlags(Vsim_top& m);             // core_stopped, the IO-skip read wait
void issue(Vsim_top& m);                // the cycle's data access and direct IO request
void execute(Vsim_top& m);              // results, stack pointer next value, direct IO data
void waits(Vsim_top& m);                // cpu_wait from the bus answer and the fetch path
void arbiterWait(Vsim_top& m);          // cpu_wait also while the arbiter refuses the CPU's access
void finish(Vsim_top& m);               // end of instruction, next PC, strobes, write port
void registerBlockDecode(Vsim_top& m);  // IO 0x0030-0x003F slot decode
void protectionClock(Vsim_top& m);
void debugRegistersClock(Vsim_top& m, const DebugRegisterAccess& a);
void debugRegisterCopies(Vsim_top& m);
void debugReadBack(Vsim_top& m);
void sectionFlags(Vsim_top& m);
void counters(Vsim_top& m);  // debug_pc, fetch_wait_copy, the cycle and lifetime counters
// The debugger's PC write: cpu_pc and debug_pc take `pc` (a word address),
// instr_word becomes 0 and the core refetches at `pc` as after a jump.
void loadPc(Vsim_top& m, uint16_t pc);
void controlRegistersClock(Vsim_top& m, const ControlIn& in);

}  // namespace cpu

// The memory-access engine (master 2 of the data bus): its sequencers, its
// word and its request word; and its sequencers' state registers, taken on
// the interface system side's clock (cleared while that side is in reset).
namespace engine {
void evaluate(Vsim_top& m);
void clockStates(Vsim_top& m, bool reset);
}  // namespace engine

namespace dbus {

void masterRequests(Vsim_top& m);  // master request words, port decode and requests
void arbitrate(Vsim_top& m);       // grants, request multiplexing, holds, waits, acks
void packWaits(Vsim_top& m);       // waits and acks transposed to master order
void responses(Vsim_top& m);       // slave responses and read data of each port
void readReturn(Vsim_top& m);      // the answer to each master, cpu_read_return
void clock(Vsim_top& m);           // the registers of the data bus and the peripheral bus

}  // namespace dbus

namespace iobus {

void controls(Vsim_top& m);      // port-2 control nets (fast, busy, latches, hold)
void decode(Vsim_top& m);        // slot decode and the 40 slot words
void portResponse(Vsim_top& m);  // the selected slot's answer
void directSlots(Vsim_top& m);   // the direct IO path's five slot words

}  // namespace iobus

namespace sram {

void enables(Vsim_top& m);           // bank enables from the CPU's SRAM access
void registers(Vsim_top& m);         // gate, byte select, wait copy (main clock)
void bankClocks(Vsim_top& m);        // the two gated bank clocks
void port(Vsim_top& m, unsigned k);  // bank k's array port
void wait(Vsim_top& m);              // the one-cycle wait of an ungranted CPU read
void portResponseByte(Vsim_top& m);  // the read byte of the port

}  // namespace sram

namespace fetch {

void romWindow(Vsim_top& m);  // window rebuild and the registered read
void romIndex(Vsim_top& m);   // the ROM read index (dbus_clk)
void bootPhase(Vsim_top& m);  // boot_phase_latched and reset_pc
void waitBit(Vsim_top& m);    // fetch_wait from the fetch answer
void fetchWord(Vsim_top& m);  // request, response, fetch_word

}  // namespace fetch

}  // namespace ka
