// Debugging an MA device that runs firmware, the way a debugger does it:
// through the host interface only (breakpoint records, run and step of the
// core, its registers and memory).
#include <gtest/gtest.h>

#include <string>

#include "framework/host_api.h"
#include "tests/common/debug_checks.h"
#include "tests/ma/ma_cpu_harness.h"

namespace ma_test {
namespace {

using qix_test::WatchCase;

const std::string kAccesses = qix_test::debugAccessesProgram(0x3810, 0x0400);

class MaDebug : public qix_test::DebugFixture<MaCpuHarness> {
 protected:
  MaDebug() : DebugFixture(kAccesses) {}
};

TEST_F(MaDebug, ProgramBreakpointStopsTheRunBeforeItsInstruction) {
  qix_test::expectProgramBreakpointStopsBefore(core(), h, at("io_r"), [this] { return pc(); });
}

TEST_F(MaDebug, BreakInstructionStopsTheRun) {
  ASSERT_NO_FATAL_FAILURE(qix_test::expectBreakInstructionStops(core(), h));
}

class MaWatch : public MaDebug, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(MaWatch, FiresOnTheWatchedAccessesOnly) { qix_test::expectWatchHits(core(), GetParam(), at("end")); }

const WatchCase kWatchCases[] = {
    {"sram write", SEG_DATA, 0x3810, BP_WRITE, {{0x3810, BP_WRITE}}},
    {"sram access", SEG_DATA, 0x3810, BP_ACCESS, {{0x3810, BP_WRITE}, {0x3810, BP_READ}}},
    {"sram neighbour", SEG_DATA, 0x3811, BP_ACCESS, {}},
    {"io write", SEG_IO, 0x0400, BP_WRITE, {{0x0400, BP_WRITE}}},
    {"io read", SEG_IO, 0x0400, BP_READ, {{0x0400, BP_READ}}},
    {"cpu register", SEG_IO, 0x003D, BP_WRITE, {{0x003D, BP_WRITE}}},
    {"eeprom read", SEG_EEPROM, 0x10, BP_READ, {{0x10, BP_READ}}},
    {"eeprom write", SEG_EEPROM, 0x12, BP_WRITE, {{0x12, BP_WRITE}}},
    // The EEPROM offset 0x10 is not IO 0x0010, which the program reads too.
    {"eeprom offset is not an io address", SEG_EEPROM, 0x10, BP_ACCESS, {{0x10, BP_READ}}},
    {"register write", SEG_REGFILE, 20, BP_WRITE, {{20, BP_WRITE}}},
};
INSTANTIATE_TEST_SUITE_P(Accesses, MaWatch, ::testing::ValuesIn(kWatchCases),
                         qix_test::watchCaseName);

}  // namespace
}  // namespace ma_test
