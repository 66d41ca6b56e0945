// The SA model's evaluation: the schedule's slot rule on its own tables, the
// first evaluation and the loops' limits, and the USART's reset nets, which
// the pass forms last so that the units they clock see them one pass late.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "families/common/eval_engine.h"
#include "families/sa/boot_image.h"
#include "families/sa/loop.h"
#include "families/sa/schedule.h"
#include "families/sa/slots.h"
#include "families/sa/state.h"
#include "tests/sa/sa_eval_fixture.h"

namespace {

namespace slot = sa::slot;
using kivo::eval::ScheduleError;
using SaEval = sa_test::EvalTest;

constexpr std::array<kivo::eval::SlotInfo, sa::Schedule::kSlots> flipped(std::size_t s) {
  auto info = sa::Schedule::kSlotInfo;
  info[s].delayed = !info[s].delayed;
  return info;
}

// The schedule with one slot's delayed flag flipped.
template <std::size_t S>
struct FlippedSlot : sa::Schedule {
  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = flipped(S);
  static constexpr std::size_t kDelayed = sa::Schedule::kDelayed + (sa::Schedule::kSlotInfo[S].delayed ? -1 : 1);
};

// The tables pass the slot rule (schedule.cpp asserts it when it compiles);
// the rule is not idle on them: the main clock is made after the blocks it
// clocks, so it must be delayed, and the USART's reset clock is made before
// the step it clocks, so it must not be.
TEST(SaSchedule, TheSlotRuleHoldsAndCatchesAWrongDelayedFlag) {
  EXPECT_EQ(kivo::eval::checkSchedule<sa::Schedule>(), ScheduleError::None);
  EXPECT_EQ(kivo::eval::checkSchedule<FlippedSlot<slot::kMainClock>>(), ScheduleError::ListenerBeforeDirectProducer);
  EXPECT_EQ(kivo::eval::checkSchedule<FlippedSlot<slot::kSerialResetClock>>(),
            ScheduleError::DelayedSlotNeedlesslyDelayed);
}

// The start-up loop ran the initial block and settled: a further check sees
// nothing move, and a pass with nothing changed moves nothing. With the
// USART's state at 0 its reset net A is high from the first pass on, and its
// rise (seen one pass later) has cleared the reset flag.
TEST_F(SaEval, FirstEvaluationSettlesAndAFurtherPassChangesNothing) {
  EXPECT_EQ(m().initial_loop_done, 1);
  EXPECT_EQ(m().boot_rom[355], sa::boot::kImage[0]) << "the initial block ran";
  EXPECT_EQ(net(slot::kSerialResetA), 1);
  EXPECT_EQ(net(slot::kSerialResetB), 0);
  EXPECT_EQ(m().serial_reset_flag, 0);
  EXPECT_EQ(change(), 0u);
  pass();
  EXPECT_EQ(change(), 0u);
}

// Net A is formed last in the pass; the flag step that listens to its rise
// runs before it, through the delayed copy: a rise made in pass n clears the
// flag in pass n + 1 (and net B with it), not in pass n and not again later.
// The reset clock is tested directly: its rise sets the flag in the same pass.
TEST_F(SaEval, ResetNetARiseReachesTheFlagOnePassLate) {
  m().serial_bit_a = 1;  // net A falls
  pass();
  EXPECT_EQ(net(slot::kSerialResetA), 0);
  EXPECT_NE(change(), 0u) << "a delayed net moved: another pass is needed";
  m().clock_net[slot::kSerialResetClock] = 1;  // its producer is not built: set the net
  pass();
  EXPECT_EQ(m().serial_reset_flag, 1) << "set by the reset clock's rise in the same pass";
  EXPECT_EQ(net(slot::kSerialResetB), 1);

  m().serial_bit_a = 0;  // net A rises in pass n
  pass();
  EXPECT_EQ(net(slot::kSerialResetA), 1);
  EXPECT_EQ(m().serial_reset_flag, 1) << "pass n: the flag step saw the old copy";
  EXPECT_EQ(net(slot::kSerialResetB), 1);
  pass();
  EXPECT_EQ(m().serial_reset_flag, 0) << "pass n + 1: the rise is seen";
  EXPECT_EQ(net(slot::kSerialResetB), 0);
  m().serial_reset_flag = 1;
  pass();
  EXPECT_EQ(m().serial_reset_flag, 1) << "pass n + 2: the edge is gone";
}

// eval() repeats passes until nothing watched moves: one call takes a net-A
// rise through to the cleared flag and net B.
TEST_F(SaEval, EvalRunsThePassesADelayedNetNeeds) {
  m().serial_bit_a = 1;
  m().eval();
  m().clock_net[slot::kSerialResetClock] = 1;
  m().eval();
  ASSERT_EQ(m().serial_reset_flag, 1);
  m().serial_bit_a = 0;
  m().eval();
  EXPECT_EQ(m().serial_reset_flag, 0);
  EXPECT_EQ(net(slot::kSerialResetB), 0);
  EXPECT_EQ(change(), 0u);
}

// Net A and net B from the override, bits 8 and 9 of reset_lines, the
// USART's three bits and the sleep controller's deep-sleep bit, with the
// reset flag set and net A steady.
TEST_F(SaEval, ResetNetsFollowTheOverrideTheResetLinesAndTheUsartBits) {
  struct Case {
    uint8_t override_, a, b, c, sleep;
    uint16_t lines;
    uint8_t netA, netB;
  } const cases[] = {
      {1, 1, 0, 0, 0, 1u << 9, 0, 0},  // override: net A is bit 8 alone, net B off
      {1, 0, 1, 0, 1, 1u << 8, 1, 0},
      {0, 1, 0, 1, 0, 1u << 9, 1, 1},  // sys_reset: both on whatever the bits
      {0, 1, 0, 0, 0, 0, 0, 1},        // the flag alone keeps net B on
      {0, 1, 0, 1, 0, 0, 0, 0},        // ... unless bit b clear and bit c set
      {0, 1, 1, 1, 0, 0, 1, 1},        // bit b turns net A on
      {0, 1, 0, 0, 1, 0, 1, 1},        // deep sleep turns net A on
  };
  for (const Case& c : cases) {
    m().nvm_override = c.override_;
    m().serial_bit_a = c.a;
    m().serial_bit_b = c.b;
    m().serial_bit_c = c.c;
    m().slpctrl_regs[0] = static_cast<uint8_t>(c.sleep << 2);
    // The lines as the case gives them, the reset flag set: the nets' step.
    m().reset_lines = c.lines;
    m().serial_reset_flag = 1;
    Vsim_top::ser_s370(syms());
    EXPECT_EQ(net(slot::kSerialResetA), c.netA) << "case " << (&c - cases);
    EXPECT_EQ(net(slot::kSerialResetB), c.netB) << "case " << (&c - cases);
  }
}

// Both loops stop the process on their 101st pass with SA's message and
// line; 100 changing passes are still allowed.
TEST(SaEvalDeathTest, LoopsThatNeverSettleEndTheProcess) {
  using L = sa::Loop;
  const struct {
    int line;
    const char* message;
  } cases[] = {{L::kConvergeLine, "Vsim_top.cpp:76: Verilated model didn't converge"},
               {L::kDcConvergeLine, "Vsim_top.cpp:89: Verilated model didn't DC converge"}};
  for (const auto& c : cases) {
    EXPECT_DEATH(
        {
          std::fflush(stdout);
          dup2(2, 1);  // the runtime's fatal error reports on standard output
          kivo::eval::runUntilStable([] { return uint64_t{1}; }, L::kSource, c.line,
                                     c.line == L::kConvergeLine ? L::kConvergeMessage : L::kDcConvergeMessage);
        },
        c.message);
  }
  int passes = 0;
  kivo::eval::runUntilStable([&passes] { return uint64_t{++passes < 100}; }, L::kSource, L::kConvergeLine,
                             L::kConvergeMessage);
  EXPECT_EQ(passes, 100);
}

}  // namespace
