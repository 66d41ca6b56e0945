// What a host sees of a reset of a device of the KA design that runs the
// boot program: reset active, released into the boot program at 0x1800,
// raised again by the boot program's own reset, released into the
// application at 0, with the core's stack pointer and status cleared and
// the boot phase ended; then an erased flash runs on without another reset.
// `H` is a device harness (tests/common/device_cpu_harness.h); `trace`
// must outlive the device, whose cycle callback it stays.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace qix_test
