// The RA core on the shared Qix core and its wiring, the data bus and the
// peripheral bus: the pieces the called blocks run in the order of a pass.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_wiring.h"
#include "families/common/units/io_slots.h"
#include "families/ra/constants.h"
#include "families/ra/state.h"

namespace ra {

struct CpuView : qix::cpu::CpuRefs<Vsim_top> {
  explicit CpuView(Vsim_top& m) : CpuRefs(m, m.instr_word, m.cpu_sp, m.cpu_sreg, m.instr_wait) {}
};

namespace cpu {

// Bits of reset_lines the core and the buses read.
constexpr unsigned kResetCore = 7;        // the CPU domain
constexpr unsigned kResetPeripheral = 9;  // peripheral registers, data bus, peripheral bus

// The boot program's word 0: the flash word 0x400 (byte 0x800), routed to
// the boot ROM while the boot phase lasts. The reset address is this word
// masked with the flash in force (flash_word_mask): 0x400 on a 4 KB device,
// 0 on a 2 KB one.
constexpr uint16_t kBootWord = 0x400;

struct WiringBinding {
  using Model = Vsim_top;
  using View = CpuView;
  static constexpr uint16_t kFlashWordMask = kFlashIndexMask;
  static constexpr uint16_t kSpReset = 0x3FFF;
  static constexpr uint16_t kBootRomWordAddress = kBootWord;
  // The SRAM window of the data space: the largest SRAM's 256 bytes; a
  // smaller SRAM repeats in it (the data bus masks the index).
  static constexpr uint16_t kSramBase = static_cast<uint16_t>(ra::kSramBase);
  static constexpr uint16_t kSramMask = static_cast<uint16_t>(ra::kSramBytes - 1);
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static constexpr unsigned kResetPeripheral = cpu::kResetPeripheral;
  static constexpr bool kKeepRegisters = true;
};
using Wiring = qix::cpu::Wiring<WiringBinding>;

inline bool resetLine(const Vsim_top& m, unsigned bit) { return Wiring::resetLine(m, bit); }

// The CPU clock's edge: the core, its register block, the general-purpose
// registers, the fetch port and the data bus's slave ports.
void clockEdge(Vsim_top& m);
// The flash read port and the boot ROM's read index on the same edge.
void fetchPort(Vsim_top& m);
// The combinational half, in two parts around the IO units' read answers:
// the access and the slot words first, then the answers, the waits, the
// next PC and the fetch request.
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
void fanOut(Vsim_top& m);  // the latched transfer copied to the slot words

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

}  // namespace ra
