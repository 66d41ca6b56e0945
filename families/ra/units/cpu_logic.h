// The RA core on the shared Qix core and its wiring, with the CPU side
// around it (families/common/qix_cpu_side.h): the data bus, the peripheral
// bus and the CPU's IO registers, as the called blocks run them.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_side.h"
#include "families/common/qix_cpu_wiring.h"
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
  // The stack pointer stays in the SRAM the device has: 0x3F00-0x3FFF,
  // 0x3F80-0x3FFF or 0x3FC0-0x3FFF.
  static uint16_t spFoldBase(const Vsim_top& m) { return static_cast<uint16_t>(0x3F00u | (m.sram_start & 0xFFu)); }
};
using Wiring = qix::cpu::Wiring<WiringBinding>;

inline bool resetLine(const Vsim_top& m, unsigned bit) { return Wiring::resetLine(m, bit); }

// What the CPU side needs of RA: the data-space decode, the memory ports and
// the IO answers (units/data_bus.cpp).
struct SideBinding {
  using Model = Vsim_top;
  using Wiring = cpu::Wiring;
  static constexpr unsigned kSlotCount = ra::kSlotCount;
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static constexpr unsigned kResetPeripheral = cpu::kResetPeripheral;
  static qix::cpuside::Port portOf(uint16_t address);
  static unsigned ioSlotOf(unsigned address);
  static uint8_t memoryAccess(Vsim_top& m, qix::cpuside::Port port, uint16_t address, bool write, uint8_t data);
  static uint8_t ioAnswer(const Vsim_top& m, unsigned slot);
  static void acceptance(Vsim_top& m);
};
using Side = qix::cpuside::Side<SideBinding>;

// The flash read port and the boot ROM's read index on the CPU clock.
void fetchPort(Vsim_top& m);

// The debugger's PC write.
inline void loadPc(Vsim_top& m, uint16_t pc) { Wiring::loadPc(m, pc); }

}  // namespace cpu
}  // namespace ra
