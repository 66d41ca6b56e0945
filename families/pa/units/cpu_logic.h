// The PA core on the shared Qix core and its wiring, the data bus and the IO
// bus: the pieces the called blocks run in the order of a pass.
//
// The reset word is the shared reset_lines with the shared roles (bit 7 the
// CPU domain, bit 9 the peripheral reset, bit 10 the system reset); PA's own
// names for those bits are listed in aliases.md.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_wiring.h"
#include "families/common/units/io_slots.h"
#include "families/pa/constants.h"
#include "families/pa/state.h"

namespace pa {

struct CpuView : qix::cpu::CpuRefs<Vsim_top> {
  explicit CpuView(Vsim_top& m) : CpuRefs(m, m.instr_word, m.cpu_sp, m.cpu_sreg, m.instr_wait) {}
};

namespace cpu {

// Bits of reset_lines.
constexpr unsigned kResetCore = 7;        // the CPU domain (PA: reset_vector bit 5)
constexpr unsigned kResetPeripheral = 9;  // peripheral registers and buses (PA: periph_reset, bit 7)
constexpr unsigned kResetSystem = 10;     // the system reset (PA: system_reset, bit 8)

constexpr uint16_t kFlashWords = kFlashBytes / 2;
// The reset PC in the boot phase: (flash word mask >> 1) AND 0xC00.
constexpr uint16_t kFlashWordMask = kFlashWords - 1u;
constexpr uint16_t kBootRomWordAddress = (kFlashWordMask >> 1) & 0xC00u;
static_assert(kBootRomWordAddress * 2u == kBootPc, "the boot program starts at the boot address");
constexpr uint16_t kSramMask = kSramBytes - 1u;

struct WiringBinding {
  using Model = Vsim_top;
  using View = CpuView;
  static constexpr uint16_t kFlashWordMask = cpu::kFlashWordMask;
  static constexpr uint16_t kSpReset = 0x3FFF;
  static constexpr uint16_t kBootRomWordAddress = cpu::kBootRomWordAddress;
  static constexpr uint16_t kSramBase = pa::kSramBase;
  static constexpr uint16_t kSramMask = cpu::kSramMask;
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static constexpr unsigned kResetPeripheral = cpu::kResetPeripheral;
  static constexpr unsigned kBootRomWords = sizeof(Vsim_top::boot_rom) / sizeof(Vsim_top::boot_rom[0]);
  // A CPU reset clears r0-r31 (the boot program relies on r10 and r15 being 0).
  static constexpr bool kKeepRegisters = false;
};
using Wiring = qix::cpu::Wiring<WiringBinding>;

inline bool resetLine(const Vsim_top& m, unsigned bit) { return Wiring::resetLine(m, bit); }

// The main-clock edge of the core and the units on its side, and the core's
// combinational pieces with the data bus, in the order they depend on one
// another: the access and the slot words first, then the units' answers,
// the waits, the next PC and the fetch request.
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

// Slot of the IO bus that an IO address selects, 63 when none.
unsigned ioSlotOf(unsigned address);

void portRequests(Vsim_top& m);  // the CPU's access as the ports' request words
void answer(Vsim_top& m);  // cpu_read_return from the last edge's access
void clock(Vsim_top& m);   // the ports' edge: SRAM, memory reads, the IO transfer latch
void fanOut(Vsim_top& m);  // the latched transfer copied to the 36 slot words

// A slot word of the IO bus in PA's 31-bit layout, and the same word in the
// shared units' 30-bit layout (PA's word one bit lower: the debugger's master
// code becomes the debug-master bit, req_unlock the boot-ROM attribute).
inline uint32_t slotWord(const Vsim_top& m, unsigned k) {
  return k < kSlotCount ? kivo::units::bits(m.io_bus_lanes, k * kSlotBits, kSlotBits) : 0;
}
inline uint32_t laneWord(const Vsim_top& m, unsigned k) { return slotWord(m, k) >> 1; }
inline uint16_t slotAnswer(const Vsim_top& m, unsigned k) {
  return kivo::units::slotAnswer<kSlotCount>(m.io_slot_response, k);
}
inline void setSlotAnswer(Vsim_top& m, unsigned k, uint16_t answer) {
  kivo::units::setSlotAnswer<kSlotCount>(m.io_slot_response, k, answer);
}

// Slots of the IO bus.
enum Slot : unsigned {
  kSlotGpio = 3,      // IO 0x001C-0x001F
  kSlotCpuRegs = 4,   // IO 0x0030-0x003F
  kSlotRstctrl = 5,   // IO 0x0040-0x0043
  kSlotSleep = 6,     // IO 0x0050-0x0051
  kSlotClkctrl = 7,   // IO 0x0060-0x0067
  kSlotIrqctrl = 16,  // IO 0x0110-0x0113
  kSlotConfig = 33,   // IO 0x0F00-0x0F7F
};

}  // namespace dbus

}  // namespace pa
