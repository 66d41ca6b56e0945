// The KA core's per-cycle pieces: the shared Qix sequencing applied to the KA
// fields, and the nets the KA chip forms around it (the CPU's data-access
// word, the direct IO request, the SRAM access, the stack-pointer range, the
// register-file write port, the counters).
#include "families/ka/units/cpu_logic.h"

namespace ka {
namespace cpu {

namespace {

inline bool ioSkip(qix::Op op) {
  return op == qix::Op::SkipIoBitClear || op == qix::Op::SkipIoBitSet;
}

}  // namespace

void runFlags(Vsim_top& m) {
  // The on-chip-debug core control stops the core through the run flags
  // while it is enabled and in a stopping state; the sleep controller's
  // stop enters the same flags in cycleIn().
  m.cpu_run_enable = !((m.ocd_enable & 1u) && (m.ocd_stop & 1u));
  // The core starts in the boot ROM (data 0x1800) when the reset
  // controller's boot-ROM start flag is set, else at word 0.
  m.reset_pc = (m.boot_rom_start & 1u) ? (kBootRomWordAddress & kFlashWordMask) : 0;
  m.core_stopped = !((m.run_now & 1u) || (m.run_hold & 1u));
  // An IO-bit skip reads its register over the data bus, whose byte comes a
  // cycle later: its first cycle is held once until the answer is there.
  const qix::Op op = qix::cpu::opFromFlags(m.decoded_op);
  m.io_read_wait = ioSkip(op) && m.instr_wait == 0 && !(m.io_skip_waited & 1u);
}

void issue(Vsim_top& m) {
  CpuView v(m);
  const qix::cpu::CycleIn in = cycleIn(m);
  qix::cpu::Requests r = qix::cpu::issue(v, in);
  // A store that the data bus has already taken while another wait (the
  // fetch path's) kept the core in its cycle is not presented again: a
  // second presentation would be a second write to the port (the NVM
  // controller would take a flash store anew and hold the fetch again,
  // forever; a peripheral register would see two writes).
  if (m.data_write_taken & 1u) r.data.write = false;
  m.watch_monitor = qix::cpu::packDataAccess(r.data, cpuAttributes(m));
  m.io_direct_request = qix::cpu::packIoRequest(r.io);
  // Only addresses of the SRAM window reach the SRAM banks: a stray pointer
  // elsewhere in the data space (an address no other port claims) is
  // dropped on a store and reads 0, and never aliases into the SRAM.
  const bool access = r.data.read || r.data.write;
  m.sram_request = access && inSram(r.data.address) ? m.watch_monitor : 0;
}

void execute(Vsim_top& m) {
  CpuView v(m);
  const qix::cpu::CycleIn in = cycleIn(m);
  qix::cpu::Requests r;
  qix::cpu::execute(v, in, r);
  // The IO bit set/clear write back the modified byte in the same cycle.
  if (m.io_bit_op != 0 && m.instr_wait == 0 && (m.io_direct_request & (1u << 8)))
    m.io_direct_request =
        (m.io_direct_request & ~(0xFFu << 10)) | (static_cast<uint32_t>(r.io.data) << 10);
  // The stack pointer stays inside the SRAM window (bits 13-11 set), so a
  // stack that runs past either end wraps within the SRAM and never reaches
  // the IO registers or another memory.
  m.sp_next = static_cast<uint16_t>((m.sp_next & 0x3FFFu) | kSramBase);
}

void waits(Vsim_top& m) {
  // The data bus's wait bit for the CPU, the fetch path's readiness, the
  // IO-bit skips' read and the sleep controller hold the core. The sleep
  // controller's CPU wait holds it from the edge that enters a sleep state
  // until the edge back to the active state. It has to be a wait: the CPU
  // clock stops in the middle of the cycle after the sleep instruction, with
  // next_pc one word ahead, while the flash keeps its clock. A fetch left
  // enabled would replace the word in hand (the word at cpu_pc, e.g. the
  // second word of a two-word instruction) with the word after it before
  // the core has taken it, and the core could run on in the exit states,
  // where the CPU clock runs again.
  m.cpu_wait = ((m.cpu_read_return >> 1) & 1u) || (m.fetch_wait & 1u) || (m.io_read_wait & 1u) ||
               (m.slpbus_cpuwait & 1u);
}

void finish(Vsim_top& m) {
  CpuView v(m);
  const qix::cpu::CycleIn in = cycleIn(m);
  qix::cpu::finish(v, in);
  // The load strobes of the instruction registers at the coming edge: a new
  // instruction when the executing one ends, the fetched word into
  // instr_word2 when the core examines the word after the instruction.
  m.instr_load = ((m.instr_last_cycle & 1u) && !in.cpu_wait) || ((m.bus_op_done & 1u) && !in.fetch_wait);
  m.word2_load = (m.fetch_second_word & 1u) && !in.cpu_wait;
  // The register-file write port the watchpoints see: the lowest register
  // written at the coming edge.
  const uint32_t we = m.reg_write_enable;
  m.regfile_write_strobe = we != 0;
  m.regfile_write_index = we != 0 ? static_cast<uint8_t>(__builtin_ctz(we)) : 0;
}

void loadPc(Vsim_top& m, uint16_t pc) {
  CpuView v(m);
  qix::cpu::loadPc(v, pc);
  // The debugger's copy follows at once, so the PC read right after a write
  // is the written one (the clocked logic keeps copying cpu_pc afterwards).
  m.debug_pc = pc;
  m.io_skip_waited = 0;
}

void counters(Vsim_top& m) {
  m.debug_pc = m.cpu_pc;
  // The host's instruction-finished status reads this copy. Besides the
  // fetch path's wait it carries the on-chip debug's stop, as the fetch
  // path's wait does in the design: a cycle in which the debug interface
  // keeps the core stopped at an instruction boundary executes nothing and
  // is no instruction step. (The core's own fetch_wait leaves the stop out:
  // the run flags already stop it at the boundary.)
  m.instr_hold = (m.fetch_wait & 1u) || ((m.debug_halt & 1u) && (m.core_stopped & 1u));
  if (resetLine(m, kResetCore)) {
    m.cycle_counter = 0;
  } else {
    ++m.cycle_counter;
    ++m.lifetime_counter;
  }
}

}  // namespace cpu
}  // namespace ka
