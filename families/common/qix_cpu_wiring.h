// The wiring of the shared Qix core (qix_cpu_core.h) into a chip of the KA
// design: the core's per-cycle inputs from the fields the rest of the chip
// computes, the data-access word and direct IO request it presents, the
// waits that hold it, the register-file write port and the counters the
// debugger reads, the debugger's PC write, and the program fetch path with
// the boot-ROM window. Every piece is a template over a family binding:
//
//   using Model                      the family's Vsim_top
//   struct View                      qix::cpu::CpuRefs over Model
//   kFlashWordMask                   word-address mask of the flash
//   kSpReset                         stack pointer after a CPU reset
//   kBootRomWordAddress              word address of the boot-ROM window
//   kSramBase, kSramMask             the SRAM window of the data space (its
//                                    base is the stack pointer's fold base)
//   kResetCore, kResetPeripheral     bits of the reset-line word: the CPU
//                                    domain and the peripheral registers and
//                                    buses (the word: resets::RolesFor<B>)
//   kKeepRegisters                   the register file survives a CPU reset
//
// A family that sizes its memories at run time gives instead (each optional,
// the constant above is the default):
//
//   static uint16_t flashWordMask(const Model&)
//   static uint16_t bootRomWordAddress(const Model&)  the CPU's boot-ROM start
//                                    (default kBootRomWordAddress AND the
//                                    flash word mask)
//   static uint16_t sramBase(const Model&), sramMask(const Model&)
//   static bool sramAccess(const Model&, uint16_t address)
//                                    the CPU's data access at `address` goes
//                                    to the SRAM port (default: an address of
//                                    the SRAM window; a family whose SRAM
//                                    answers every address no other slave
//                                    claims says so here)
//   kBootRomWords                    words of the boot-ROM image (KA: 356)
//
// and the family's state carries the fields named below (the KA names).
#pragma once

#include <cstdint>
#include <type_traits>

#include "families/common/qix_cpu_core.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace cpu {

// The CPU's access attributes, as bits 1-6 of its data-access word (bit n of
// the word is bit n - 1 of the value Wiring::attributes returns). One
// definition serves the data bus, the fetch request and every unit that
// tests them.
enum AccessAttribute : unsigned {
  kAttrProtected = 1,    // privileged code or the IO-register protection window is open
  kAttrBootSection = 3,  // application code running in the boot section
  kAttrNvmCommand = 4,   // privileged code or the NVM command window is open
  kAttrBootRom = 5,      // code running in the boot ROM: writes of factory-trimmed registers
  kAttrPrivileged = 6,   // the boot phase (the boot ROM is executing)
};
constexpr uint8_t attr(unsigned bit) { return static_cast<uint8_t>(1u << (bit - 1)); }

template <class B>
struct Wiring {
  using M = typename B::Model;
  using View = typename B::View;

  static constexpr bool inSram(uint16_t address) { return (address & ~B::kSramMask) == B::kSramBase; }

  // ---- sizes: the binding's run-time values, else its constants ----------------
  template <class T = B>
  static auto flashMaskOf(const M& m, int) -> decltype(T::flashWordMask(m)) {
    return T::flashWordMask(m);
  }
  static uint16_t flashMaskOf(const M&, long) { return B::kFlashWordMask; }
  template <class T = B>
  static auto bootAddressOf(const M& m, int) -> decltype(T::bootRomWordAddress(m)) {
    return T::bootRomWordAddress(m);
  }
  static uint16_t bootAddressOf(const M& m, long) { return B::kBootRomWordAddress & flashWordMask(m); }
  template <class T = B>
  static auto sramBaseOf(const M& m, int) -> decltype(T::sramBase(m)) {
    return T::sramBase(m);
  }
  static uint16_t sramBaseOf(const M&, long) { return B::kSramBase; }
  template <class T = B>
  static auto sramMaskOf(const M& m, int) -> decltype(T::sramMask(m)) {
    return T::sramMask(m);
  }
  static uint16_t sramMaskOf(const M&, long) { return B::kSramMask; }

  static uint16_t flashWordMask(const M& m) { return static_cast<uint16_t>(flashMaskOf(m, 0)); }
  static uint16_t bootRomWordAddress(const M& m) { return static_cast<uint16_t>(bootAddressOf(m, 0)); }
  static uint16_t sramBase(const M& m) { return static_cast<uint16_t>(sramBaseOf(m, 0)); }
  static uint16_t sramMask(const M& m) { return static_cast<uint16_t>(sramMaskOf(m, 0)); }
  // An address of the SRAM window, under the model's sizes.
  static bool inSram(const M& m, uint16_t address) {
    return (address & static_cast<uint16_t>(~sramMask(m))) == sramBase(m);
  }
  template <class T = B>
  static auto sramAccessOf(const M& m, uint16_t address, int) -> decltype(T::sramAccess(m, address)) {
    return T::sramAccess(m, address);
  }
  static bool sramAccessOf(const M& m, uint16_t address, long) { return inSram(m, address); }
  // The CPU's data access at `address` is the SRAM port's.
  static bool sramAccess(const M& m, uint16_t address) { return sramAccessOf(m, address, 0); }

  static bool resetLine(const M& m, unsigned bit) { return resets::line<B>(m, bit); }

  static uint8_t attributes(const M& m) {
    const bool boot = m.boot_phase_latched & 1u;
    uint8_t a = 0;
    if (boot || (m.ccp_state & 1u)) a |= attr(kAttrProtected);
    if (!boot && !(m.in_app_section & 1u)) a |= attr(kAttrBootSection);
    if (boot || (m.ccp_state & 2u)) a |= attr(kAttrNvmCommand);
    if (boot) a |= attr(kAttrBootRom) | attr(kAttrPrivileged);
    return a;
  }

  static bool ioSkip(Op op) { return op == Op::SkipIoBitClear || op == Op::SkipIoBitSet; }

  // The data bus's arbiter refuses the CPU's access in this cycle: such a
  // port gives the CPU no wait, no acknowledge and no data, so the refusal
  // itself must hold the core. A family whose arbiter can refuse the CPU
  // says when through its binding's `busRefused`; without one, never.
  template <typename T = B>
  static auto busRefusedBy(const M& m, int) -> decltype(T::busRefused(m)) {
    return T::busRefused(m);
  }
  static bool busRefusedBy(const M&, long) { return false; }
  static bool busRefused(const M& m) { return busRefusedBy(m, 0); }

  // The inputs the core sees in the current cycle, from the fields the other
  // pieces of the chip computed.
  static CycleIn cycleIn(const M& m) {
    CycleIn in;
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
    in.bus_refused = busRefused(m);
    in.read_byte = static_cast<uint8_t>(m.cpu_read_return >> 2);
    // The direct IO path answers in, out and the IO bit instructions; the
    // IO-bit skips read over the data bus.
    in.io_read_byte = ioSkip(opFromFlags(m.decoded_op)) ? in.read_byte
                                                         : static_cast<uint8_t>(m.io_direct_response >> 1);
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
    in.core_reset = resetLine(m, B::kResetCore);
    in.keep_registers = B::kKeepRegisters;
    in.reset_pc = m.reset_pc;
    in.sp_reset = B::kSpReset;
    in.flash_word_mask = m.flash_word_mask;
    return in;
  }

  // ---- the core's pieces, in the order of a pass --------------------------------

  static void runFlags(M& m) {
    // The on-chip-debug core control stops the core through the run flags
    // while it is enabled and in a stopping state; the sleep controller's
    // stop enters the same flags in cycleIn().
    m.cpu_run_enable = !((m.ocd_enable & 1u) && (m.ocd_stop & 1u));
    // The core starts in the boot ROM when the reset controller's boot-ROM
    // start flag is set, else at word 0 (the application).
    m.reset_pc = (m.boot_rom_start & 1u) ? bootRomWordAddress(m) : 0;
    m.core_stopped = !((m.run_now & 1u) || (m.run_hold & 1u));
    // An IO-bit skip reads its register over the data bus, whose byte comes a
    // cycle later: its first cycle is held once until the answer is there.
    m.io_read_wait = ioSkip(opFromFlags(m.decoded_op)) && m.instr_wait == 0 && !(m.io_skip_waited & 1u);
  }

  static void issue(M& m) {
    View v(m);
    const CycleIn in = cycleIn(m);
    Requests r = qix::cpu::issue(v, in);
    // A store that the data bus has already taken while another wait (the
    // fetch path's) kept the core in its cycle is not presented again: a
    // second presentation would be a second write to the port (the NVM
    // controller would take a flash store anew and hold the fetch again,
    // forever; a peripheral register would see two writes).
    if (m.data_write_taken & 1u) r.data.write = false;
    m.watch_monitor = packDataAccess(r.data, attributes(m));
    m.io_direct_request = packIoRequest(r.io);
    // Only addresses of the SRAM window reach the SRAM banks (unless the
    // family's SRAM answers more): a stray pointer elsewhere in the data
    // space (an address no other port claims) is dropped on a store and
    // reads 0, and never aliases into the SRAM.
    const bool access = r.data.read || r.data.write;
    m.sram_request = access && sramAccess(m, r.data.address) ? m.watch_monitor : 0;
  }

  static void execute(M& m) {
    View v(m);
    const CycleIn in = cycleIn(m);
    Requests r;
    qix::cpu::execute(v, in, r);
    // The IO bit set/clear write back the modified byte in the same cycle.
    if (m.io_bit_op != 0 && m.instr_wait == 0 && (m.io_direct_request & (1u << 8)))
      m.io_direct_request = (m.io_direct_request & ~(0xFFu << 10)) | (static_cast<uint32_t>(r.io.data) << 10);
    // The stack pointer stays inside the SRAM window, so a stack that runs
    // past either end wraps within the SRAM and never reaches the IO
    // registers or another memory.
    m.sp_next = static_cast<uint16_t>((m.sp_next & sramMask(m)) | sramBase(m));
  }

  static void waits(M& m) {
    // The data bus's wait bit for the CPU, the fetch path's readiness, the
    // IO-bit skips' read and the sleep controller hold the core. The sleep
    // controller's CPU wait holds it from the edge that enters a sleep state
    // until the edge back to the active state. It has to be a wait: the CPU
    // clock stops in the middle of the cycle after the sleep instruction,
    // with next_pc one word ahead, while the flash keeps its clock. A fetch
    // left enabled would replace the word in hand (the word at cpu_pc, e.g.
    // the second word of a two-word instruction) with the word after it
    // before the core has taken it, and the core could run on in the exit
    // states, where the CPU clock runs again.
    m.cpu_wait = ((m.cpu_read_return >> 1) & 1u) || (m.fetch_wait & 1u) || (m.io_read_wait & 1u) ||
                 (m.slpbus_cpuwait & 1u);
  }

  // The arbiter's refusal holds the core as a wait does; called once the
  // ports have been arbitrated in the pass, after waits().
  static void arbiterWait(M& m) {
    if (busRefused(m)) m.cpu_wait = 1;
  }

  static void finish(M& m) {
    View v(m);
    const CycleIn in = cycleIn(m);
    qix::cpu::finish(v, in);
    // The load strobes of the instruction registers at the coming edge: a
    // new instruction when the executing one ends, the fetched word into
    // instr_word2 when the core examines the word after the instruction.
    m.instr_load = ((m.instr_last_cycle & 1u) && !in.cpu_wait) || ((m.bus_op_done & 1u) && !in.fetch_wait);
    m.word2_load = (m.fetch_second_word & 1u) && !in.cpu_wait;
    // The register-file write port the watchpoints see: the lowest register
    // written at the coming edge.
    const uint32_t we = m.reg_write_enable;
    m.regfile_write_strobe = we != 0;
    m.regfile_write_index = we != 0 ? static_cast<uint8_t>(__builtin_ctz(we)) : 0;
  }

  // The handshakes the core's edge keeps beside its registers, from the
  // values before the edge: the IO-bit skips' read wait, the registered
  // interrupt acceptance, and a store the data bus took while the core
  // stayed in its cycle (not to be presented again).
  static void clockHandshakes(M& m, const CycleIn& in) {
    if (in.core_reset) {
      m.io_skip_waited = 0;
      m.irq_entry = 0;
      m.data_write_taken = 0;
      return;
    }
    const bool storeTaken = ((m.watch_monitor >> 7) & 1u) && !((m.cpu_read_return >> 1) & 1u);
    m.data_write_taken = in.cpu_wait && ((m.data_write_taken & 1u) || storeTaken);
    m.io_skip_waited = m.io_read_wait & 1u;
    if (!in.cpu_wait) m.irq_entry = in.irq_accept && !in.core_stopped;
  }

  // The debugger's PC write: cpu_pc and debug_pc take `pc` (a word address),
  // the instruction register becomes 0 and the core refetches at `pc` as
  // after a jump, so the next instruction executed is the one there.
  static void loadPc(M& m, uint16_t pc) {
    View v(m);
    qix::cpu::loadPc(v, pc);
    // The debugger's copy follows at once, so the PC read right after a
    // write is the written one (the clocked logic keeps copying cpu_pc
    // afterwards).
    m.debug_pc = pc;
    m.io_skip_waited = 0;
  }

  static void counters(M& m) {
    m.debug_pc = m.cpu_pc;
    // The host's instruction-finished status reads this copy. Besides the
    // fetch path's wait it carries the on-chip debug's stop, as the fetch
    // path's wait does in the design: a cycle in which the debug interface
    // keeps the core stopped at an instruction boundary executes nothing and
    // is no instruction step. (The core's own fetch_wait leaves the stop
    // out: the run flags already stop it at the boundary.)
    m.instr_hold = (m.fetch_wait & 1u) || ((m.debug_halt & 1u) && (m.core_stopped & 1u));
    if (resetLine(m, B::kResetCore)) {
      m.cycle_counter = 0;
    } else {
      ++m.cycle_counter;
      ++m.lifetime_counter;
    }
  }

  // ---- program fetch path and boot-ROM window ------------------------------------
  //
  // The core fetches one word per cycle at next_pc. In the boot phase the
  // request is routed to the boot ROM, whose window (data 0x1800-0x1FFF) is
  // a constant image with a registered read index; otherwise it goes to the
  // flash. The word reaches the core as fetch_word, one cycle after the
  // request, that is at the current cpu_pc.

  template <class T, class = void>
  struct RomSize {
    static constexpr unsigned value = 356;
  };
  template <class T>
  struct RomSize<T, std::void_t<decltype(T::kBootRomWords)>> {
    static constexpr unsigned value = T::kBootRomWords;
  };
  static constexpr unsigned kRomWords = RomSize<B>::value;
  static constexpr unsigned kWindowEntries = 1024;
  static constexpr unsigned kIndexMask = 511;  // the window's registered read index
  static_assert(kRomWords <= kIndexMask + 1, "the read index reaches every word of the image");

  static uint16_t windowEntry(const M& m, unsigned i) {
    i &= kWindowEntries - 1u;
    return static_cast<uint16_t>(m.rom_window[i >> 1] >> (16u * (i & 1u)));
  }
  static bool bootRoute(const M& m) { return ((m.fetch_request >> kAttrBootRom) & 1u) != 0; }
  static bool fetchEnabled(const M& m) { return ((m.fetch_request >> 9) & 1u) != 0; }
  // The flash's answer to the fetch: the NVM controller's registered fetch
  // answer, held (wait bit) while the flash is busy programming.
  static uint32_t flashAnswer(const M& m) {
    return (m.nvm_fetch_response & 0x3FFFFu) | ((m.nvm_flash_busy & 1u) ? 2u : 0u);
  }

  static void romWindow(M& m) {
    // The image never changes once the initial block has written it, so the
    // window is filled once rather than copied again at every edge. An image
    // not written yet (its entry word still 0) leaves the window to be filled
    // at a later edge.
    static_assert(sizeof(m.boot_rom) / sizeof(m.boot_rom[0]) >= kRomWords, "boot_rom holds the image");
    static_assert(sizeof(m.rom_window) * 2 >= kRomWords * sizeof(uint16_t), "the window holds the image");
    static_assert(sizeof(m.rom_flag_window) * 8 >= kRomWords, "the flag window holds the image");
    if (!(m.rom_window_ready & 1u)) {
      for (uint32_t& w : m.rom_window) w = 0;
      for (uint32_t& w : m.rom_flag_window) w = 0;
      for (unsigned i = 0; i < kRomWords; ++i) {
        const uint16_t word = m.boot_rom[kRomWords - 1u - i];
        m.rom_window[i >> 1] |= static_cast<uint32_t>(word) << (16u * (i & 1u));
        if (m.boot_rom_flags[kRomWords - 1u - i] & 1u) m.rom_flag_window[i >> 5] |= 1u << (i & 31u);
      }
      m.rom_window_ready = m.boot_rom[kRomWords - 1u] != 0;
    }
    const unsigned i = m.rom_index & kIndexMask;
    m.rom_read_word = static_cast<uint32_t>(windowEntry(m, i)) << 2;
    m.rom_read_flag = (m.rom_flag_window[i >> 5] >> (i & 31u)) & 1u;
  }

  static void romIndex(M& m) {
    if (resetLine(m, B::kResetPeripheral))
      m.rom_index = 0;
    else if (fetchEnabled(m) && bootRoute(m))
      m.rom_index = static_cast<uint16_t>((m.fetch_request >> 27) & kIndexMask);
  }

  static void bootPhase(M& m) {
    if (resetLine(m, B::kResetCore)) m.boot_phase_latched = m.boot_rom_start & 1u;
  }

  static void waitBit(M& m) {
    // The response's wait bit, except while a return pops the PC. The flash
    // port's busy flag holds the core too: while the fetch comes from the
    // boot ROM, that is how a load through the NVM controller's data port
    // waits for its byte.
    const bool nvmHold = bootRoute(m) && ((m.nvm_fetch_response >> 1) & 1u);
    m.fetch_wait = (((m.fetch_response >> 1) & 1u) || nvmHold) && m.pop_phase == 0;
  }

  // The fetch answer alone, before the waits are formed: it depends only on
  // registered state (the route and the registered answers), so a family
  // that forms the core's waits before the fetch request in one pass takes
  // fetch_response from here; fetchWord() forms the same value again.
  static void fetchResponse(M& m) {
    const bool rom = bootRoute(m);
    m.fetch_response = rom ? m.rom_read_word : flashAnswer(m);
    m.fetch_flagged = rom && (m.rom_read_flag & 1u);
  }

  static void fetchWord(M& m) {
    // The fetch follows the core's cycles, not the run enable: when the
    // on-chip debug drops the run enable the core still completes its
    // instruction (run_hold), and that instruction's fetches (a branch or
    // jump target, the word after it) must be taken. A core stopped at an
    // instruction boundary holds next_pc, so its repeated fetch reads the
    // same word and the word in hand stays that of the PC.
    const bool enable = !(m.cpu_wait & 1u);
    m.fetch_request = (static_cast<uint64_t>(attributes(m)) << 1) | (enable ? 1ull << 9 : 0) |
                      (static_cast<uint64_t>((m.next_pc & m.flash_word_mask) * 2u) << 26);
    // Attribute bit 5 (code running in the boot ROM) routes the fetch to the
    // ROM. The enable gates only the word taken below: the ROM answer never
    // waits, so a held core in the boot phase is never held by the flash.
    const bool rom = bootRoute(m);
    m.fetch_response = rom ? m.rom_read_word : flashAnswer(m);
    m.fetch_flagged = rom && (m.rom_read_flag & 1u);
    if (enable) {
      m.fetch_word = static_cast<uint16_t>(m.fetch_response >> 2);
      m.fetch_word_hold = m.fetch_word;
    } else {
      m.fetch_word = m.fetch_word_hold;
    }
  }
};

}  // namespace cpu
}  // namespace qix
