// Firmware on the MA core, its fetch path and its data bus, with the reset
// lines and the main clock driven by the test (tests/ma/ma_cpu_harness.h).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/ma/ma_cpu_harness.h"

namespace ma_test {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MaCpu, CountExampleStoresEveryCountInSram) {
  MaCpuHarness h;
  h.load(readFile(std::string(KIVO_SOURCE_DIR) + "/examples/count.s"));
  for (int i = 0; i < 300; ++i) h.cycle();
  EXPECT_GT(h.reg(16), 10);
  // The store follows the increment: the SRAM holds this round's count or the last one's.
  EXPECT_LE(static_cast<uint8_t>(h.reg(16) - h.sram(0x3800)), 1);
  EXPECT_EQ(h.pair(26), 0x3800);
}

// Cycles per instruction class, measured with the cycle counter: the same
// table as every core of the design.
TEST(MaCpu, EveryClassTakesItsCycleCount) {
  MaCpuHarness h;
  h.load(R"(
t_nop:    nop
t_add:    add r1, r2
t_mul:    mulu r16, r17
t_addpi:  addpi r24, 1
t_ldx:    ld r1, [x]
t_ldyd:   ld r1, [-y]
t_ldzq:   ld r1, [z+5]
t_lds:    ld r1, [0x3800]
t_stx:    st [x], r1
t_sts:    st [0x3810], r1
t_push:   push r1
t_pop:    pop r1
t_in:     in r3, 0x3f
t_out:    out 0x1c, r17
t_ioset:  ioset 0x1d, 1
t_ldio:   ld r2, [0x001c]
t_stio:   st [0x0800], r1
t_bra:    bra l1
l1:
t_jmp:    jmp l2
l2:
t_bsr:    bsr s1
t_call:   call s2
          fset 1
t_bfcn:   bfc 1, l5
l5:
t_sk1:    skeq r3, r3
          nop
t_sk2:    skeq r3, r3
          jmp far
t_skbs:   skbs r5, 0
          nop
end:      bra end
far:      bra far
s1:       ret
s2:       ret
  )");
  h.setPair(26, 0x3800);
  h.setPair(28, 0x3810);
  h.setPair(30, 0x3820);
  h.setReg(1, 0x11);
  h.setReg(5, 0x01);
  h.setReg(17, 0x11);
  struct Expect {
    const char* label;
    int cycles;
  };
  const Expect expects[] = {
      {"t_nop", 1},   {"t_add", 1},  {"t_mul", 2},  {"t_addpi", 2}, {"t_ldx", 2},  {"t_ldyd", 2},
      {"t_ldzq", 2},  {"t_lds", 3},  {"t_stx", 1},  {"t_sts", 2},   {"t_push", 1}, {"t_pop", 2},
      {"t_in", 1},    {"t_out", 1},  {"t_ioset", 1}, {"t_ldio", 3}, {"t_stio", 2}, {"t_bra", 2},
      {"t_jmp", 3},   {"t_bsr", 2},  {"s1", 4},     {"t_call", 3},  {"s2", 4},     {"t_bfcn", 1},
      {"t_sk1", 2},   {"t_sk2", 3},  {"t_skbs", 2},
  };
  for (const Expect& e : expects) {
    ASSERT_TRUE(h.runTo(h.symbol(e.label))) << e.label;
    const uint64_t before = h.m().cycle_counter;
    h.step();
    EXPECT_EQ(h.m().cycle_counter - before, static_cast<uint64_t>(e.cycles)) << e.label;
  }
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
  EXPECT_EQ(h.reg(2), 0x11) << "the general-purpose register written by out reads back over the data bus";
  EXPECT_EQ(h.sram(0x3810), h.reg(1)) << "the direct store";
  EXPECT_EQ(h.m().gpio_reg[1], 0x02) << "ioset sets bit 1 of IO 0x1d";
}

}  // namespace
}  // namespace ma_test
