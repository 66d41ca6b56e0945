// The shared core wiring on a chip whose SRAM the model sizes at run time:
// a small stand runs the core through the wiring's pieces in a family's pass
// order, with a flash that answers every fetch and one SRAM bank, and checks
// the stack pointer's fold into the window and which stores reach the SRAM,
// for two sizes of the same stand and for a binding whose SRAM answers every
// address no other slave claims.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "families/common/qix_cpu_wiring.h"
#include "tests/common/cpu_machine.h"

namespace {

using qix::Op;
using qix_test::enc;

struct Chip {
#include "families/common/fields/qix_cpu.inc"
  // Inputs and nets of the rest of the chip the wiring reads and forms.
  uint16_t fetch_word, fetch_word_hold;
  uint8_t cpu_wait, fetch_wait, core_stopped, debug_halt, irq_accept, irq_entry;
  uint16_t irq_vector;
  uint16_t cpu_read_return;
  uint16_t io_direct_response;
  uint32_t io_direct_request;
  uint8_t io_read_wait, io_skip_waited, data_write_taken;
  uint8_t spl_write, sph_write, sreg_write, cpureg_wdata;
  uint8_t cpu_run_enable, slpbus_cpuwait, ocd_enable, ocd_stop;
  uint32_t reset_lines;
  uint16_t reset_pc, flash_word_mask;
  uint8_t boot_rom_start, boot_phase_latched, in_app_section;
  uint64_t sram_request, fetch_request;
  uint32_t fetch_response, nvm_fetch_response, rom_read_word;
  uint8_t nvm_flash_busy, fetch_flagged, rom_read_flag, rom_window_ready;
  uint16_t rom_index;
  uint32_t rom_window[512], rom_flag_window[32];
  uint16_t boot_rom[356];
  uint8_t boot_rom_flags[356];
  uint8_t instr_load, word2_load;
  // The stand's memories and the device's SRAM size.
  uint16_t flash[256];
  uint8_t sram[512];
  uint16_t sram_base, sram_mask;
};

struct View : qix::cpu::CpuRefs<Chip> {
  explicit View(Chip& m) : CpuRefs(m, m.instr_word, m.cpu_sp, m.cpu_sreg, m.instr_wait) {}
};

struct Binding {
  using Model = Chip;
  using View = ::View;
  static constexpr uint16_t kFlashWordMask = 0xFF;
  static constexpr uint16_t kSpReset = 0x3FFF;
  static constexpr uint16_t kBootRomWordAddress = 0x0C00;
  static constexpr unsigned kResetCore = 7, kResetPeripheral = 9;
  static constexpr bool kKeepRegisters = false;
  static uint16_t sramBase(const Chip& m) { return m.sram_base; }
  static uint16_t sramMask(const Chip& m) { return m.sram_mask; }
};
// The same, with an SRAM that answers every address no other slave claims
// (here: all but the IO registers and the flash window).
struct Unclaimed : Binding {
  static bool sramAccess(const Chip&, uint16_t address) { return address >= 0x100 && address < 0x8000; }
};

template <class B>
class Stand {
 public:
  using Wiring = qix::cpu::Wiring<B>;
  Chip m{};

  Stand(uint16_t base, uint16_t mask, const std::vector<std::vector<uint16_t>>& program) {
    m.sram_base = base;
    m.sram_mask = mask;
    m.flash_word_mask = B::kFlashWordMask;
    unsigned at = 0;
    for (const auto& words : program)
      for (uint16_t w : words) m.flash[at++] = w;
    // A CPU reset, then run.
    m.reset_lines = 1u << B::kResetCore;
    cycle();
    cycle();
    m.reset_lines = 0;
  }

  uint8_t reg(unsigned n) const { return qix::cpu::readReg(m.register_file, n); }

  void cycle() {
    Wiring::romWindow(m);
    Wiring::runFlags(m);
    Wiring::issue(m);
    Wiring::execute(m);
    Wiring::fetchResponse(m);
    Wiring::waitBit(m);
    Wiring::waits(m);
    Wiring::finish(m);
    Wiring::fetchWord(m);
    // The edge: SRAM writes and the registered read answer, the core, the
    // flash's registered fetch answer.
    const uint64_t a = m.sram_request;
    const unsigned cell = static_cast<unsigned>(a >> 17) & m.sram_mask;
    if ((a >> 7) & 1u) m.sram[cell] = static_cast<uint8_t>(a >> 9);
    m.cpu_read_return = ((a >> 8) & 1u) ? static_cast<uint16_t>(1u | m.sram[cell] << 2) : 0;
    const qix::cpu::CycleIn in = Wiring::cycleIn(m);
    Wiring::counters(m);
    Wiring::bootPhase(m);
    Wiring::clockHandshakes(m, in);
    View v(m);
    qix::cpu::clock(v, in);
    if (Wiring::fetchEnabled(m))
      m.nvm_fetch_response = static_cast<uint32_t>(m.flash[(m.fetch_request >> 27) & 0xFFu]) << 2;
  }
  void run(unsigned cycles) {
    for (unsigned k = 0; k < cycles; ++k) cycle();
  }
};

// push, pop, then a pop past the top of the data space, and a store through
// X to 0x3E10 (outside the 256-byte window at 0x3F00, inside the 512-byte
// one at 0x3E00).
std::vector<std::vector<uint16_t>> program() {
  return {enc(Op::LoadImm, {16, 0x5A}), enc(Op::LoadImm, {26, 0x10}), enc(Op::LoadImm, {27, 0x3E}),
          enc(Op::Push, {16}),           enc(Op::Pop, {17}),            enc(Op::Pop, {18}),
          enc(Op::StoreX, {0, 16}),      enc(Op::JumpRel, {-1})};
}

TEST(SharedCoreWiring, StackFoldsIntoTheSramTheModelSizes) {
  // (base, mask, the SRAM answers every unclaimed address) -> results.
  const struct {
    uint16_t base, mask;
    bool unclaimed;
    uint16_t spAfterWrap;
    uint8_t popped;   // the pop at the top reads 0x4000: outside the window
                      // it reads 0, where the SRAM answers it the first cell
    bool storeLands;  // the store to 0x3E10 reaches the SRAM (cell 0x10)
  } cases[] = {
      {0x3F00, 0x0FF, false, 0x3F00, 0x00, false},
      {0x3E00, 0x1FF, false, 0x3E00, 0x00, true},
      {0x3F00, 0x0FF, true, 0x3F00, 0x77, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "base " << k.base << (k.unclaimed ? " unclaimed" : ""));
    auto check = [&](auto& stand) {
      stand.m.sram[0] = 0x77;  // the bottom of the window
      stand.run(40);
      EXPECT_EQ(stand.reg(17), 0x5A) << "push then pop";
      EXPECT_EQ(stand.m.sram[k.mask], 0x5A) << "the push wrote the window's top byte";
      EXPECT_EQ(stand.m.cpu_sp, k.spAfterWrap) << "a pop at the top wraps to the window's base";
      EXPECT_EQ(stand.reg(18), k.popped);
      EXPECT_EQ(stand.m.sram[0x10], k.storeLands ? 0x5A : 0x00);
    };
    if (k.unclaimed) {
      Stand<Unclaimed> s(k.base, k.mask, program());
      check(s);
    } else {
      Stand<Binding> s(k.base, k.mask, program());
      check(s);
    }
  }
}

}  // namespace
