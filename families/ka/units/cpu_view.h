// The KA core's fields as the shared CPU sequencing sees them, and the
// per-cycle inputs the rest of the KA chip gives the core.
//
// The sequencing templates of qix_cpu_core.h work on any type whose members
// carry the names of qix::cpu::CpuFields. The KA fields carry those names
// except four (instr_word = instr_reg, cpu_sp = sp, cpu_sreg = sreg,
// instr_wait = cycle_index); CpuView (a qix::cpu::CpuRefs) maps every member to its KA field by
// reference. It is built on the stack inside each block and costs nothing
// once inlined.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_core.h"
#include "families/common/qix_cpu_wiring.h"
#include "families/ka/state.h"

namespace ka {
namespace cpu {

struct CpuView : qix::cpu::CpuRefs<Vsim_top> {
  explicit CpuView(Vsim_top& m) : CpuRefs(m, m.instr_word, m.cpu_sp, m.cpu_sreg, m.instr_wait) {}
};

// ---- constants of the KA core ---------------------------------------------------

constexpr uint16_t kFlashWordMask = 0x3FFF;  // 32 KB of flash
constexpr uint16_t kSpReset = 0x3FFF;
constexpr uint16_t kBootRomWordAddress = 0x0C00;  // data 0x1800, the boot ROM window
// The SRAM window of the data space; only these addresses reach the banks.
constexpr uint16_t kSramBase = 0x3800;
constexpr uint16_t kSramMask = 0x07FF;

// Reset-line bits the core reads.
constexpr unsigned kResetCore = 7;        // the CPU domain
constexpr unsigned kResetPeripheral = 9;  // peripheral registers, data bus, peripheral bus

// The shared core wiring (families/common/qix_cpu_wiring.h) bound to KA.
struct WiringBinding {
  using Model = Vsim_top;
  using View = CpuView;
  static constexpr uint16_t kFlashWordMask = cpu::kFlashWordMask;
  static constexpr uint16_t kSpReset = cpu::kSpReset;
  static constexpr uint16_t kBootRomWordAddress = cpu::kBootRomWordAddress;
  static constexpr uint16_t kSramBase = cpu::kSramBase;
  static constexpr uint16_t kSramMask = cpu::kSramMask;
  static constexpr unsigned kResetCore = cpu::kResetCore;
  static constexpr unsigned kResetPeripheral = cpu::kResetPeripheral;
  static constexpr bool kKeepRegisters = false;  // a CPU reset clears r0-r31

  // The arbiter refuses the CPU's access: the access is active (a read
  // strobe or a lane) and the port it addresses goes to the other master in
  // this cycle (a port held for that master, or one it reserves). The
  // SRAM's port is left out: its slave answers a refused read with a wait
  // of its own.
  static bool busRefused(const Vsim_top& m) {
    constexpr uint64_t kActive = (1ull << 7) | (1ull << 8) | (1ull << 9);
    if (!(m.dbus_master_req[0] & kActive)) return false;
    for (unsigned i = 1; i < 5; ++i)
      if ((m.dbus_port_decode >> i) & 1u) return !(m.dbus_port_master_next[i] & 1u);
    return false;
  }
};
using Wiring = qix::cpu::Wiring<WiringBinding>;

// The CPU's access attributes (bits 1-6 of its data-access word).
using qix::cpu::AccessAttribute;
using qix::cpu::attr;
using qix::cpu::kAttrBootRom;
using qix::cpu::kAttrBootSection;
using qix::cpu::kAttrNvmCommand;
using qix::cpu::kAttrPrivileged;
using qix::cpu::kAttrProtected;

constexpr bool inSram(uint16_t address) { return Wiring::inSram(address); }
inline uint8_t cpuAttributes(const Vsim_top& m) { return Wiring::attributes(m); }
inline bool resetLine(const Vsim_top& m, unsigned bit) { return Wiring::resetLine(m, bit); }
// The inputs the core sees in the current cycle.
inline qix::cpu::CycleIn cycleIn(const Vsim_top& m) { return Wiring::cycleIn(m); }

}  // namespace cpu
}  // namespace ka
