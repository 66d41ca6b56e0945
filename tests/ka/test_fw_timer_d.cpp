// Timer D (IO 0x0A80) under firmware on a booted KA device: the fault
// control loaded by the boot program, the enable and command round trips,
// the waveform modes, the overflow interrupt, software captures, and the
// register rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/model_verilated.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

template <class Done>
bool runUntil(KaCpuHarness& h, long limit, Done done) {
  for (long n = 0; n < limit; ++n) {
    if (done()) return true;
    h.cycle();
  }
  return done();
}

uint8_t peekIo(KaCpuHarness& h, uint32_t address) {
  uint32_t length = 1, segment = SEG_DATA, data = 0;
  h.m().dpiPeekMemory(&address, &length, &segment, &data, 0);
  return static_cast<uint8_t>(data);
}

TEST(KaTimerDBoot, FuseFourReachesTheFaultControlAndIdleStatusIsReady) {
  KaCpuHarness h;
  uint32_t fuse = 0x1284, value = 0x5A;
  h.m().dpiPokeFuses(&fuse, &value);
  h.load(R"(
        .org 0
loop:   bra loop
)");
  h.cycle();
  EXPECT_EQ(peekIo(h, 0x0A92), 0x5A);
  EXPECT_EQ(peekIo(h, 0x0A8E), 0x03);
}

}  // namespace
}  // namespace ka_test
