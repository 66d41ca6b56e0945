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

// Mode 0 with compares 2, 5, 8, 11 at /1 on the main clock.
constexpr const char* kMode0 = R"(
        .org 0
        jmp start
        .org 60
        jmp ovf
start:  ldi r16, 0
        st  [0x3800], r16
        ldi r16, 2
        st  [0x0AA8], r16
        ldi r16, 5
        st  [0x0AAA], r16
        ldi r16, 8
        st  [0x0AAC], r16
        ldi r16, 11
        st  [0x0AAE], r16
        ldi r16, MODE
        st  [0x0A81], r16
        ldi r16, 1
        st  [0x0A8C], r16
        fset 7
        ldi r16, 0x61
        st  [0x0A80], r16
loop:   bra loop
ovf:    push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ldi r16, 1
        st  [0x0A8D], r16
        pop r16
        reti
)";

TEST(KaTimerDExplore, Mode0) {
  KaCpuHarness h;
  std::string src = kMode0;
  src.replace(src.find("MODE"), 4, getenv("MODE") ? getenv("MODE") : "0");
  h.load(src);
  for (int i = 0; i < 80; ++i) {
    h.cycle();
    const Vsim_top& m = h.m();
    printf("%3d en=%d rdy=%x cnt=%3d ph=%d run=%d flags=%x out=%x step=%x tgl=%x/%x cmp=%d,%d,%d,%d irqs=%d\n", i, m.psc_enable, peekIo(h, 0x0A8E),
           m.psc_counter, m.psc_phase, m.psc_running, m.psc_int_flags, m.timer_d_wave_out, m.tmrd_step, m.psc_cpu_tgl, m.psc_cnt_tgl,
           m.psc_cmp_copy[0], m.psc_cmp_copy[1], m.psc_cmp_copy[2], m.psc_cmp_copy[3], h.sram(0x3800));
  }
}

}  // namespace
}  // namespace ka_test
