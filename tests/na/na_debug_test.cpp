// Debugging an NA device that runs firmware, the way a debugger does it:
// through the host interface (breakpoint records, run and step of the core,
// its PC, registers and memory); and the configuration-change protection
// that guards the software reset.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/debug_checks.h"
#include "tests/na/na_harness.h"

namespace na_test {
namespace {

using qix_test::breakpointRecord;
using qix_test::WatchCase;

// One data access per instruction, to SRAM, IO registers, the CPU register
// block, the EEPROM window and the register file, then a break instruction.
const char kAccesses[] = R"(
start:  ldi r16, 0x5a
sram_w: st [0x3E10], r16
sram_r: ld r18, [0x3E10]
io_w:   st [0x0400], r16
io_r:   ld r18, [0x0400]
cpu_w:  st [0x003d], r16
ee_r:   ld r18, [0x1410]
io_lo:  ld r18, [0x0010]
reg_w:  inc r20
brk:    break
past:   inc r21
end:    bra end
        .org 0x100
there:  ldi r17, 0x77
        inc r22
        bra end
)";

class NaDebug : public ::testing::Test {
 protected:
  void SetUp() override { h.load(kAccesses); }
  Core& core() { return h.core(); }
  unsigned long at(const char* name) { return h.at(name); }
  unsigned long pc() { return h.pc(); }
  NaHarness h;
};

TEST_F(NaDebug, ProgramBreakpointStopsTheRunBeforeItsInstruction) {
  qix_test::expectProgramBreakpointStopsBefore(core(), h, at("io_r"), [this] { return pc(); });
}

TEST_F(NaDebug, BreakInstructionStopsTheRun) {
  ASSERT_NO_FATAL_FAILURE(qix_test::expectBreakInstructionStops(core(), h));
  EXPECT_EQ(h.reg(21), 0);
}

// A PC written in the middle of an instruction reads back at once, and
// stepping goes on from there: the instruction there runs once, nothing
// after the interrupted one does.
TEST_F(NaDebug, PcWriteMidInstructionRunsTheInstructionsThere) {
  Breakpoint b = breakpointRecord(BP_PROGRAM, at("sram_r"));
  const int id = core().addBreakpoint(&b);
  ASSERT_GT(id, 0);
  ASSERT_NE(core().run(0xFFFFFFFFul), nullptr);
  core().removeBreakpoint(id);
  h.cycle();  // inside the two-cycle load
  ASSERT_EQ(core().pokeReg(NaHarness::kPcId, at("there")), 4);
  EXPECT_EQ(pc(), at("there"));
  for (int i = 0; i < 6 && pc() != at("end"); ++i) core().step(1);
  EXPECT_EQ(pc(), at("end"));
  EXPECT_EQ(h.reg(17), 0x77);
  EXPECT_EQ(h.reg(22), 1) << "the instruction at the written PC ran once";
  EXPECT_EQ(h.read(0x0400, SEG_IO), 0) << "the store after the interrupted load never ran";
}

// The PC the debugger reads is the executing instruction's: it lags the
// core's fetch PC by the word in hand.
TEST_F(NaDebug, DebuggerPcIsTheExecutingInstruction) {
  Breakpoint b = breakpointRecord(BP_PROGRAM, at("reg_w"));
  ASSERT_GT(core().addBreakpoint(&b), 0);
  ASSERT_NE(core().run(0xFFFFFFFFul), nullptr);
  EXPECT_EQ(pc(), at("reg_w"));
  EXPECT_EQ(h.m().cpu_pc, at("reg_w") / 2 + 1) << "the core has fetched the word after it";
}

class NaWatch : public NaDebug, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(NaWatch, FiresOnTheWatchedAccessesOnly) { qix_test::expectWatchHits(core(), GetParam(), at("past")); }

const WatchCase kWatchCases[] = {
    {"sram write", SEG_DATA, 0x3E10, BP_WRITE, {{0x3E10, BP_WRITE}}},
    {"sram access", SEG_DATA, 0x3E10, BP_ACCESS, {{0x3E10, BP_WRITE}, {0x3E10, BP_READ}}},
    {"sram neighbour", SEG_DATA, 0x3E11, BP_ACCESS, {}},
    {"io write", SEG_IO, 0x0400, BP_WRITE, {{0x0400, BP_WRITE}}},
    {"io read", SEG_IO, 0x0400, BP_READ, {{0x0400, BP_READ}}},
    {"cpu register", SEG_IO, 0x003D, BP_WRITE, {{0x003D, BP_WRITE}}},
    {"eeprom read", SEG_EEPROM, 0x10, BP_READ, {{0x10, BP_READ}}},
    // The EEPROM offset 0x10 is not IO 0x0010, which the program reads too.
    {"eeprom offset is not an io address", SEG_EEPROM, 0x10, BP_ACCESS, {{0x10, BP_READ}}},
    {"register write", SEG_REGFILE, 20, BP_WRITE, {{20, BP_WRITE}}},
};
INSTANTIATE_TEST_SUITE_P(Accesses, NaWatch, ::testing::ValuesIn(kWatchCases),
                         qix_test::watchCaseName);

// The software reset (IO 0x41 bit 0) is a protected write: inside the window
// the key 0xC3 at IO 0x34 opens (four instructions) it resets the device
// through the boot program, and the reset flags show it; outside the window
// the write is dropped. The program counts its starts in SRAM, which the
// reset keeps.
TEST(NaProtection, SoftwareResetOnlyInsideTheKeyWindow) {
  struct Case {
    const char* what;
    const char* unlock;  // what the program does before its write of IO 0x41
    int starts;
  };
  const Case cases[] = {
      {"inside the window", "ldi r17, 0xC3\n st [0x0034], r17\n", 2},
      {"after the window", "ldi r17, 0xC3\n st [0x0034], r17\n nop\n nop\n nop\n nop\n", 1},
      {"without the key", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NaHarness h;
    ASSERT_TRUE(h.write(0x3E20, 0, SEG_DATA));
    h.load(std::string(R"(
        ld r16, [0x3E20]
        inc r16
        st [0x3E20], r16
        cmpi r16, 1
        bfc 1, idle
        ldi r18, 1
        )") + c.unlock + R"(
        st [0x0041], r18
idle:   bra idle
  )");
    ASSERT_TRUE(h.write(0x3E20, 0, SEG_DATA));  // the boot before the load counted nothing
    h.reset();
    ASSERT_EQ(h.printed(), "");
    h.cycle(3000);
    EXPECT_EQ(h.read(0x3E20, SEG_DATA), c.starts);
    EXPECT_EQ((h.read(0x0040, SEG_IO) >> 4) & 1, c.starts == 2 ? 1 : 0) << "the software-reset flag";
  }
}

}  // namespace
}  // namespace na_test
