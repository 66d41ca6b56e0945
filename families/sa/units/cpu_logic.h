// The SA core on the shared Qix core and its wiring, the data bus and the
// peripheral bus: the pieces the called blocks (system_blocks.cpp) run in
// the order of a pass.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_wiring.h"
#include "families/common/units/io_slots.h"
#include "families/sa/constants.h"
#include "families/sa/state.h"

namespace sa {

struct CpuView : qix::cpu::CpuRefs<Vsim_top> {
  explicit CpuView(Vsim_top& m) : CpuRefs(m, m.instr_word, m.cpu_sp, m.cpu_sreg, m.instr_wait) {}
};

namespace cpu {

// Lines of reset_lines the core and the buses read.
constexpr unsigned kResetCore = 6;        // the CPU reset (also the reset-active bit)
constexpr unsigned kResetPeripheral = 8;  // the system units' block reset: data bus, peripheral bus

constexpr uint16_t kFlashWords = 8192;
constexpr uint16_t kBootRomWordAddress = 0x0C00;  // data 0x1800, the boot ROM window

struct WiringBinding {
  using Model = Vsim_top;
  using View = CpuView;
  static constexpr uint16_t kFlashWordMask = kFlashWords - 1u;
  static constexpr uint16_t kSpReset = 0x3FFF;
  static constexpr uint16_t kBootRomWordAddress = cpu::kBootRomWordAddress;
  // The largest SRAM's window; the data bus takes the configured one
  // (sram_base) itself.
  static constexpr uint16_t kSramBase = sa::kSramBase;
  static constexpr uint16_t kSramMask = sa::kSramBytes - 1u;
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static constexpr unsigned kResetPeripheral = cpu::kResetPeripheral;
  // A CPU reset clears r0-r31.
  static constexpr bool kKeepRegisters = false;
};
using Wiring = qix::cpu::Wiring<WiringBinding>;

inline bool resetLine(const Vsim_top& m, unsigned bit) { return Wiring::resetLine(m, bit); }

// The main-clock edge of the core and the units on its side (step
// _sequent__TOP__6), and the core's combinational pieces with the data bus,
// in the order they depend on one another (step _combo__TOP__453). The
// combinational half runs in two parts around the IO units' read answers:
// the access and the slot words first, then the answers, the waits, the
// next PC and the fetch request.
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

void answer(Vsim_top& m);  // cpu_read_return from the last edge's access
void clock(Vsim_top& m);   // the ports' edge: SRAM, memory reads, the IO transfer latch
void fanOut(Vsim_top& m);  // the latched transfer copied to the 33 slot words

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

}  // namespace sa
