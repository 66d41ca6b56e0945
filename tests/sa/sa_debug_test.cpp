// Debugging an SA device that runs firmware, the way a debugger does it:
// through the host interface only (breakpoint records, run and step of the
// core, its registers and memory).
#include <gtest/gtest.h>

#include <string>

#include "framework/host_api.h"
#include "tests/common/debug_checks.h"
#include "tests/sa/sa_cpu_harness.h"

namespace sa_test {
namespace {

using qix_test::breakpointRecord;

const std::string kAccesses = qix_test::debugAccessesProgram(0x3C10, 0x0400);

class SaDebug : public qix_test::DebugFixture<SaCpuHarness> {
 protected:
  SaDebug() : DebugFixture(kAccesses) {}
};

TEST_F(SaDebug, ProgramBreakpointStopsTheRunBeforeItsInstruction) {
  qix_test::expectProgramBreakpointStopsBefore(core(), h, at("io_r"), [this] { return pc(); });
}

TEST_F(SaDebug, BreakInstructionStopsTheRun) {
  ASSERT_NO_FATAL_FAILURE(qix_test::expectBreakInstructionStops(core(), h));
}

// A step runs one whole instruction, however many cycles it takes: the PC
// goes from each instruction to the next.
TEST_F(SaDebug, StepsEndAtInstructionBoundaries) {
  const char* const order[] = {"start", "sram_w", "sram_r", "io_w", "io_r", "cpu_w", "ee_r"};
  EXPECT_EQ(pc(), at("start"));
  core().step(1);
  for (std::size_t i = 1; i < sizeof order / sizeof order[0]; ++i) {
    core().step(1);
    EXPECT_EQ(pc(), at(order[i])) << order[i];
  }
}

class SaWatch : public SaDebug, public ::testing::WithParamInterface<qix_test::WatchCase> {};

TEST_P(SaWatch, FiresOnTheWatchedAccessesOnly) { qix_test::expectWatchHits(core(), GetParam(), at("end")); }

const qix_test::WatchCase kWatchCases[] = {
    {"sram write", SEG_DATA, 0x3C10, BP_WRITE, {{0x3C10, BP_WRITE}}},
    {"sram access", SEG_DATA, 0x3C10, BP_ACCESS, {{0x3C10, BP_WRITE}, {0x3C10, BP_READ}}},
    {"sram neighbour", SEG_DATA, 0x3C11, BP_ACCESS, {}},
    {"io write", SEG_IO, 0x0400, BP_WRITE, {{0x0400, BP_WRITE}}},
    {"io read", SEG_IO, 0x0400, BP_READ, {{0x0400, BP_READ}}},
    {"cpu register", SEG_IO, 0x003D, BP_WRITE, {{0x003D, BP_WRITE}}},
    {"eeprom read", SEG_EEPROM, 0x10, BP_READ, {{0x10, BP_READ}}},
    {"eeprom write", SEG_EEPROM, 0x12, BP_WRITE, {{0x12, BP_WRITE}}},
    // The EEPROM offset 0x10 is not IO 0x0010, which the program reads too.
    {"eeprom offset is not an io address", SEG_EEPROM, 0x10, BP_ACCESS, {{0x10, BP_READ}}},
    {"register write", SEG_REGFILE, 20, BP_WRITE, {{20, BP_WRITE}}},
};
INSTANTIATE_TEST_SUITE_P(Accesses, SaWatch, ::testing::ValuesIn(kWatchCases), qix_test::watchCaseName);

}  // namespace
}  // namespace sa_test
