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
constexpr bool inSram(uint16_t address) { return (address & ~kSramMask) == kSramBase; }

// Reset-line bits the core reads.
constexpr unsigned kResetCore = 7;        // the CPU domain
constexpr unsigned kResetPeripheral = 9;  // peripheral registers, data bus, peripheral bus

// The CPU's access attributes, as bits 1-6 of its data-access word (bit n of
// the word is bit n - 1 of the value cpuAttributes returns). One definition
// serves the data bus, the fetch request and every unit that tests them.
enum AccessAttribute : unsigned {
  kAttrProtected = 1,    // privileged code or the IO-register protection window is open
  kAttrBootSection = 3,  // application code running in the boot section
  kAttrNvmCommand = 4,   // privileged code or the NVM command window is open
  kAttrBootRom = 5,      // code running in the boot ROM: writes of factory-trimmed registers
  kAttrPrivileged = 6,   // the boot phase (the boot ROM is executing)
};
constexpr uint8_t attr(unsigned bit) { return static_cast<uint8_t>(1u << (bit - 1)); }

inline uint8_t cpuAttributes(const Vsim_top& m) {
  const bool boot = m.boot_phase_latched & 1u;
  uint8_t a = 0;
  if (boot || (m.ccp_state & 1u)) a |= attr(kAttrProtected);
  if (!boot && !(m.in_app_section & 1u)) a |= attr(kAttrBootSection);
  if (boot || (m.ccp_state & 2u)) a |= attr(kAttrNvmCommand);
  if (boot) a |= attr(kAttrBootRom) | attr(kAttrPrivileged);
  return a;
}

inline bool resetLine(const Vsim_top& m, unsigned bit) {
  return ((m.reset_lines >> bit) & 1u) != 0;
}

// The inputs the core sees in the current cycle, from the fields the other
// pieces of the chip computed.
inline qix::cpu::CycleIn cycleIn(const Vsim_top& m) {
  qix::cpu::CycleIn in;
  in.fetch_word = m.fetch_word;
  in.cpu_wait = m.cpu_wait & 1u;
  in.fetch_wait = m.fetch_wait & 1u;
  in.core_stopped = m.core_stopped & 1u;
  in.debug_halt = m.debug_halt & 1u;
  in.inject = false;
  in.irq_accept = m.irq_accept & 1u;
  in.irq_entry = m.irq_entry & 1u;
  in.irq_vector = m.irq_vector;
  in.bus_ack = m.cpu_read_return & 1u;
  in.read_byte = static_cast<uint8_t>(m.cpu_read_return >> 2);
  // The direct IO path answers in, out and the IO bit instructions; the
  // IO-bit skips read over the data bus.
  const qix::Op op = qix::cpu::opFromFlags(m.decoded_op);
  const bool ioSkip = op == qix::Op::SkipIoBitClear || op == qix::Op::SkipIoBitSet;
  in.io_read_byte = ioSkip ? in.read_byte : static_cast<uint8_t>(m.io_direct_response >> 1);
  in.io_read_wait = m.io_read_wait & 1u;
  in.spl_write = m.spl_write & 1u;
  in.sph_write = m.sph_write & 1u;
  in.sreg_write = m.sreg_write & 1u;
  in.cpureg_wdata = m.cpureg_wdata;
  // The sleep controller holds the core while it stops the processor bus.
  in.cpu_run_enable = (m.cpu_run_enable & 1u) && !(m.slpbus_cpuwait & 1u);
  in.halt_request = false;
  in.debug_stop = false;
  in.debug_run = false;
  in.core_reset = resetLine(m, kResetCore);
  in.reset_pc = m.reset_pc;
  in.sp_reset = kSpReset;
  in.flash_word_mask = m.flash_word_mask;
  return in;
}

}  // namespace cpu
}  // namespace ka
