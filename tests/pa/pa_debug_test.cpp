// Debugging a PA device that runs firmware, the way a debugger does it:
// through the host interface only (breakpoint records, run and step of the
// core, its registers and memory); and two devices side by side.
#include <gtest/gtest.h>

#include <string>

#include "framework/host_api.h"
#include "tests/common/debug_checks.h"
#include "tests/pa/pa_harness.h"

namespace pa_test {
namespace {

using qix_test::breakpointRecord;
using qix_test::WatchCase;

const std::string kAccesses = qix_test::debugAccessesProgram(0x3810, 0x001C);

class PaDebug : public ::testing::Test {
 protected:
  void SetUp() override { h.load(kAccesses); }
  Core& core() { return h.core(); }
  unsigned long at(const char* name) { return h.at(name); }
  unsigned long pc() { return h.pc(); }
  PaHarness h;
};

TEST_F(PaDebug, ProgramBreakpointStopsTheRunBeforeItsInstruction) {
  ASSERT_NO_FATAL_FAILURE(
      qix_test::expectProgramBreakpointStopsBefore(core(), h, at("io_r"), [this] { return pc(); }));
  EXPECT_EQ(h.read(0x3810, SEG_DATA), 0x5A) << "the store reads back through the data space";
  EXPECT_EQ(h.read(0x001C, SEG_IO), 0x5A) << "the general-purpose register took the store";
}

TEST_F(PaDebug, BreakInstructionStopsTheRun) {
  ASSERT_NO_FATAL_FAILURE(qix_test::expectBreakInstructionStops(core(), h));
  EXPECT_EQ(h.m().cpu_sp, 0x3F5A) << "the stack pointer's low byte took the store";
}

TEST_F(PaDebug, StepsRunOneInstructionEach) {
  ASSERT_EQ(pc(), at("start"));
  // The PC after each step and the register the stepped instruction wrote.
  struct Step {
    unsigned long pc;
    unsigned reg;
    uint8_t value;
  };
  const Step steps[] = {{at("start") + 2, 16, 0x5A}, {at("sram_w"), 17, 0x33}, {at("sram_r"), 17, 0x33},
                        {at("io_w"), 18, 0x5A}};
  for (const Step& s : steps) {
    EXPECT_EQ(core().step(1), nullptr);
    EXPECT_EQ(pc(), s.pc);
    EXPECT_EQ(h.reg(s.reg), s.value) << s.pc;
  }
  EXPECT_EQ(h.sram(0x3810), 0x5A) << "the two-word store ran in one step";
}

class PaWatch : public PaDebug, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(PaWatch, FiresOnTheWatchedAccessesOnly) { qix_test::expectWatchHits(core(), GetParam(), at("end")); }

const WatchCase kWatchCases[] = {
    {"sram write", SEG_DATA, 0x3810, BP_WRITE, {{0x3810, BP_WRITE}}},
    {"sram access", SEG_DATA, 0x3810, BP_ACCESS, {{0x3810, BP_WRITE}, {0x3810, BP_READ}}},
    {"sram neighbour", SEG_DATA, 0x3811, BP_ACCESS, {}},
    {"io write", SEG_IO, 0x001C, BP_WRITE, {{0x001C, BP_WRITE}}},
    {"io read", SEG_IO, 0x001C, BP_READ, {{0x001C, BP_READ}}},
    {"cpu register", SEG_IO, 0x003D, BP_WRITE, {{0x003D, BP_WRITE}}},
    {"eeprom read", SEG_EEPROM, 0x10, BP_READ, {{0x10, BP_READ}}},
    {"eeprom write", SEG_EEPROM, 0x12, BP_WRITE, {{0x12, BP_WRITE}}},
    {"register write", SEG_REGFILE, 20, BP_WRITE, {{20, BP_WRITE}}},
};
INSTANTIATE_TEST_SUITE_P(Accesses, PaWatch, ::testing::ValuesIn(kWatchCases),
                         qix_test::watchCaseName);

// Registers of the system units as the CPU reads them: the chip revision,
// the boot program's IO 0x0042 bits 1-2 after its second reset, a reset
// flag, the NVM controller's command register after a store.
TEST(PaFwIo, TheCpuReadsTheSystemRegisters) {
  PaHarness h;
  h.load(R"(
        ld    r20, [0x0f01]
        ld    r21, [0x0042]
        ld    r22, [0x0040]
        ldi   r16, 0x02
        st    [0x1008], r16        ; the NVM address register
        ld    r23, [0x1008]
here:   bra   here
  )");
  for (int i = 0; i < 40; ++i) h.cycle();
  EXPECT_EQ(h.reg(20), 0x02) << "the chip revision";
  EXPECT_EQ(h.reg(21), 0x06) << "what the boot program left in IO 0x0042";
  EXPECT_EQ(h.reg(22) & 0x01, 0x01) << "the power-on flag";
  EXPECT_EQ(h.reg(23), 0x02);
}

// Two devices run their own programs side by side: each one's stores reach
// its own SRAM only.
TEST(PaTwoDevices, RunTheirOwnProgramsApart) {
  PaHarness a("Kivo-PA1"), b("Kivo-PA3");
  a.load("ldi r16, 0x11\nst [0x3800], r16\nhere: bra here\n");
  b.load("ldi r16, 0x22\nst [0x3801], r16\nhere: bra here\n");
  for (int i = 0; i < 20; ++i) {
    a.cycle();
    b.cycle();
  }
  EXPECT_EQ(a.read(0x3800, SEG_DATA), 0x11);
  EXPECT_EQ(a.read(0x3801, SEG_DATA), 0x00);
  EXPECT_EQ(b.read(0x3800, SEG_DATA), 0x00);
  EXPECT_EQ(b.read(0x3801, SEG_DATA), 0x22);
}

// A debug write into the boot ROM window lasts until the fetch path's next
// clock: the window is restored from the image.
TEST(PaRomWindow, DebugWriteIsRestoredFromTheImage) {
  PaHarness h;
  const int before = h.read(0x1800, SEG_DATA);
  const unsigned char b = static_cast<unsigned char>(~before);
  ASSERT_EQ(h.device().getCore(0)->writeMemory(0x1800, 1, &b, SEG_DATA), 1);
  EXPECT_EQ(h.read(0x1800, SEG_DATA), b);
  h.cycle();
  EXPECT_EQ(h.read(0x1800, SEG_DATA), before);
}

}  // namespace
}  // namespace pa_test
