// The MA core on the shared Qix core and its wiring, the data bus and the
// peripheral bus: the pieces the called blocks (system_blocks.cpp) run in
// the order of a pass.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_wiring.h"
#include "families/common/units/io_slots.h"
#include "families/ma/constants.h"
#include "families/ma/state.h"

namespace ma {

struct CpuView : qix::cpu::CpuRefs<Vsim_top> {
  explicit CpuView(Vsim_top& m) : CpuRefs(m, m.instr_word, m.cpu_sp, m.cpu_sreg, m.instr_wait) {}
};

namespace cpu {

// Bits of reset_lines the core and the buses read.
constexpr unsigned kResetCore = 7;        // the CPU domain
constexpr unsigned kResetPeripheral = 9;  // peripheral registers, data bus, peripheral bus

constexpr uint16_t kPcMask = 0x7FFF;      // the program counter keeps 15 bits
constexpr uint16_t kFlashWords = 8192;
constexpr uint16_t kBootRomWordAddress = 0x0C00;  // data 0x1800, the boot ROM window
constexpr uint16_t kSramBase = 0x3800;
constexpr uint16_t kSramMask = 0x07FF;

struct WiringBinding {
  using Model = Vsim_top;
  using View = CpuView;
  static constexpr uint16_t kFlashWordMask = kPcMask;
  static constexpr uint16_t kSpReset = 0x3FFF;
  static constexpr uint16_t kBootRomWordAddress = cpu::kBootRomWordAddress;
  static constexpr uint16_t kSramBase = cpu::kSramBase;
  static constexpr uint16_t kSramMask = cpu::kSramMask;
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static constexpr unsigned kResetPeripheral = cpu::kResetPeripheral;
  // The MA core leaves r0-r31 as they are across a CPU reset.
  static constexpr bool kKeepRegisters = true;
};
using Wiring = qix::cpu::Wiring<WiringBinding>;

inline bool resetLine(const Vsim_top& m, unsigned bit) { return Wiring::resetLine(m, bit); }

// The main-clock edge of the core and the units on its side (step
// _sequent__TOP__116), and the core's combinational pieces with the data
// bus, in the order they depend on one another (step _combo__TOP__575).
// The combinational half runs in two parts around the IO units' read
// answers: the access and the slot words first, then the answers, the waits,
// the next PC and the fetch request.
void clockEdge(Vsim_top& m);
void accessAndSlots(Vsim_top& m);
void answersAndNext(Vsim_top& m);

// The debugger's PC write.
void loadPc(Vsim_top& m, uint16_t pc);

}  // namespace cpu

namespace dbus {

// Slave ports of the data bus.
enum Port : uint8_t { kPortMemory = 0, kPortIo = 2, kPortNvm = 3, kPortFlash = 4 };
Port portOf(uint16_t address);

// Slot of the peripheral bus that an IO address selects, 63 when none.
unsigned ioSlotOf(unsigned address);

void portRequests(Vsim_top& m);  // the CPU's access as the ports' request words
void answer(Vsim_top& m);  // cpu_read_return from the last edge's access
void clock(Vsim_top& m);   // the ports' edge: SRAM, memory reads, the IO transfer latch
void fanOut(Vsim_top& m);  // the latched transfer copied to the 40 slot words

inline uint32_t slotWord(const Vsim_top& m, unsigned k) {
  return kivo::units::slotWord<kSlotCount>(m.io_bus_lanes, k);
}
inline uint16_t slotAnswer(const Vsim_top& m, unsigned k) {
  return kivo::units::slotAnswer<kSlotCount>(m.io_slot_response, k);
}
inline void setSlotAnswer(Vsim_top& m, unsigned k, uint16_t answer) {
  kivo::units::setSlotAnswer<kSlotCount>(m.io_slot_response, k, answer);
}

}  // namespace dbus

}  // namespace ma
