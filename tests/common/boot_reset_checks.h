// What a host sees of a reset of a device of the KA design that runs the
// boot program: reset active, released into the boot program at 0x1800,
// raised again by the boot program's own reset, released into the
// application at 0, with the core's stack pointer and status cleared and
// the boot phase ended; then an erased flash runs on without another reset.
// `H` is a device harness (tests/common/device_cpu_harness.h); `trace`
// must outlive the device, whose cycle callback it stays.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/host_api.h"
#include "tools/asm/asm.h"

#include "tests/common/reset_trace.h"

namespace qix_test {

template <class H>
void expectResetThroughBoot(H& h, ResetTrace& trace, ResetType kind, uint32_t bootPc = 0x1800) {
  trace.model = &h.api();
  ASSERT_GE(h.device().addCycleCallback(&ResetTrace::record, &trace), 0);
  h.reset(kind);
  ASSERT_EQ(h.printed(), "");
  const auto runs = trace.runs();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(runs[0].first);
  EXPECT_EQ(trace.samples[runs[1].second].pc, bootPc);
  EXPECT_EQ(trace.samples[runs[3].second].pc, 0u);
  EXPECT_LT(trace.samples.size(), 10000u);
  EXPECT_EQ(h.api().dpiGetPC(0), 0u);
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
  EXPECT_EQ(h.m().cpu_sreg, 0);
  EXPECT_EQ(h.m().boot_rom_start, 0) << "the boot program ended the boot phase";

  trace.samples.clear();
  h.device().cycle(2000);
  EXPECT_EQ(trace.runs().size(), 1u);
  EXPECT_FALSE(trace.samples.back().resetActive);
}

// Test names of the reset kinds a boot test runs under.
inline std::string resetKindName(const ::testing::TestParamInfo<ResetType>& i) {
  return i.param == RESET_POWER_ON   ? std::string("power_on")
         : i.param == RESET_EXTERNAL ? std::string("external")
                                     : std::string("brown_out");
}

// A boot program that never raises its second reset (its entry word, the
// last of boot_rom since boot_rom holds the image reversed, made a branch
// to itself) is reported with a message that starts with `report`; with the
// program restored a reset succeeds again.
template <class H>
void expectBootWithoutSecondResetReported(H& h, std::size_t bootWords, const std::string& report) {
  const std::size_t entry = bootWords - 1;
  const uint16_t entryWord = h.m().boot_rom[entry];
  const kivo::asmlib::Program loop = kivo::asmlib::assembleString("here: bra here\n");
  ASSERT_TRUE(loop.ok());
  h.m().boot_rom[entry] = loop.words[0];
  h.m().rom_window_ready = 0;  // the fetch path rebuilds its window from boot_rom
  h.reset();
  EXPECT_EQ(h.printed().rfind(report, 0), 0u) << h.printed();

  h.m().boot_rom[entry] = entryWord;
  h.m().rom_window_ready = 0;
  h.reset();
  EXPECT_EQ(h.printed(), "");
  EXPECT_EQ(h.api().dpiGetPC(0), 0u);
}

inline std::string readSourceFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

#ifdef KIVO_SOURCE_DIR
// The bundled count example written into flash through the host's memory
// interface runs from address 0 after a reset: the count it stores at
// `sram` (the start of the SRAM) reads back through the data space.
template <class H>
void expectExampleCountRunsFromTheHost(H& h, uint32_t sram) {
  const kivo::asmlib::Program p =
      kivo::asmlib::assembleString(readSourceFile(std::string(KIVO_SOURCE_DIR) + "/examples/count.s"));
  ASSERT_TRUE(p.ok());
  for (std::size_t i = 0; i < p.words.size(); ++i) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(p.words[i]), static_cast<unsigned char>(p.words[i] >> 8)};
    ASSERT_EQ(h.device().getCore(0)->writeMemory(p.origin + 2 * i, 2, bytes, SEG_PROGRAM), 2);
  }
  h.reset();
  ASSERT_EQ(h.printed(), "");
  h.device().cycle(300);
  const int count = h.read(sram, SEG_DATA);
  EXPECT_GT(count, 20);
  EXPECT_LE(static_cast<uint8_t>(h.reg(16) - count), 1) << "the store follows the increment";
  EXPECT_LT(h.api().dpiGetPC(0), 2u * p.words.size());
}
#endif

}  // namespace qix_test
