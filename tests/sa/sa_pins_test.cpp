// The pin input synchronisers, driven through the pass by their clock and
// reset nets (the blocks that make those nets are not built, so a test sets
// them): the three-stage shift, the two-stage chains with their collecting
// vector bits, the flags, and the resets of each.
#include <gtest/gtest.h>

#include "families/sa/slots.h"
#include "families/sa/state.h"
#include "tests/sa/sa_eval_fixture.h"

namespace {

using sa::slot::trigger;
using SaPins = sa_test::EvalTest;

bool bitOf(uint32_t v, unsigned b) { return (v >> b) & 1u; }

// A level at a three-stage input reaches the output at the third rise of
// the instance's clock, stage by stage; the first and last instance of each
// place in the pass (before and after the blocks that make the inputs).
TEST_F(SaPins, ThreeStageInputReachesTheOutputAtTheThirdRise) {
  const struct {
    unsigned instance, clock;
  } cases[] = {{1, 62}, {11, 61}, {12, 26}, {17, 43}};
  for (const auto& c : cases) {
    const unsigned b = c.instance - 1;
    m().pin_sync_in = 1u << b;
    const struct {
      bool stage1, stage2, out;
    } after[] = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
    for (const auto& a : after) {
      pulse(trigger(c.clock));
      EXPECT_EQ(bitOf(m().pin_stage1, b), a.stage1) << "instance " << c.instance << ", rise " << (&a - after + 1);
      EXPECT_EQ(bitOf(m().pin_stage1_copy, b), a.stage1);
      EXPECT_EQ(bitOf(m().pin_stage2, b), a.stage2);
      EXPECT_EQ(bitOf(m().pin_out, b), a.out);
    }
    EXPECT_EQ(m().pin_out, 1u << b) << "the other instances' clocks did not move";
    // sys_reset holds the output at 0 on the next rise; pin_sync_reset
    // clears the stages.
    m().clock_net[sa::slot::kSysReset] = 1;
    pulse(trigger(c.clock));
    EXPECT_FALSE(bitOf(m().pin_out, b));
    m().clock_net[sa::slot::kSysReset] = 0;
    m().clock_net[sa::slot::kPinSyncReset] = 1;
    pulse(trigger(c.clock));
    EXPECT_FALSE(bitOf(m().pin_stage1, b) || bitOf(m().pin_stage2, b) || bitOf(m().pin_stage1_copy, b));
    m().clock_net[sa::slot::kPinSyncReset] = 0;
    pass();
    pass();
    m().pin_out = 0;
  }
}

// A two-stage chain takes any non-zero input as 1 and puts its stage 2 into
// its bit of the collecting vector; its own reset net clears the chain and
// that bit only. The second chain beside it shifts on the same clock.
TEST_F(SaPins, TwoStageChainsFeedTheirVectorBit) {
  const struct {
    unsigned instance, clock, reset;
    uint8_t Vsim_top::*vector;
    unsigned vectorBit;
  } cases[] = {{1, 64, 65, &Vsim_top::pin_vector_c, 2},
               {3, 55, 56, &Vsim_top::pin_vector_b, 6},
               {4, 28, 29, &Vsim_top::pin_vector_a, 2}};
  for (const auto& c : cases) {
    const unsigned b = c.instance - 1;
    m().*c.vector = 0x81;  // bits the chain does not own
    m().pin_pair_in[b] = 0x40;
    m().pin_aux_in = static_cast<uint8_t>(1u << b);
    pulse(trigger(c.clock));
    EXPECT_EQ(m().*c.vector, 0x81) << "instance " << c.instance << ": one rise fills stage 1 only";
    pulse(trigger(c.clock));
    EXPECT_EQ(m().*c.vector, 0x81 | (1u << c.vectorBit)) << "instance " << c.instance;
    EXPECT_TRUE(bitOf(m().pin_pair_stage2, b));
    EXPECT_TRUE(bitOf(m().pin_aux_stage2, b));
    m().clock_net[trigger(c.reset)] = 1;  // a delayed net: acted on a pass later
    pass();
    pass();
    EXPECT_EQ(m().*c.vector, 0x81) << "instance " << c.instance;
    EXPECT_FALSE(bitOf(m().pin_pair_stage1, b) || bitOf(m().pin_pair_stage2, b));
    EXPECT_TRUE(bitOf(m().pin_aux_stage2, b)) << "the second chain has its own reset";
    m().clock_net[trigger(c.reset)] = 0;
    pass();
    pass();
  }
}

// A flag is set by a rise of its clock while its reset net is low, cleared
// by a rise of the reset net, and stays clear for clock rises while the
// reset is high.
TEST_F(SaPins, FlagsSetByTheirClockAndClearedByTheirReset) {
  const struct {
    unsigned instance, clock, reset;
  } cases[] = {{1, 10, 11}, {7, 59, 60}, {11, 41, 42}};
  for (const auto& c : cases) {
    const unsigned b = c.instance - 1;
    pulse(trigger(c.clock));
    EXPECT_EQ(m().pin_flag, 1u << b) << "instance " << c.instance;
    m().clock_net[trigger(c.reset)] = 1;
    pass();
    pass();
    EXPECT_EQ(m().pin_flag, 0u) << "instance " << c.instance;
    pulse(trigger(c.clock));
    EXPECT_EQ(m().pin_flag, 0u) << "instance " << c.instance;
    m().clock_net[trigger(c.reset)] = 0;
    pass();
  }
}

}  // namespace
