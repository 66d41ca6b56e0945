// The ripple registers and the channel synchroniser bank, driven through the
// pass by their stage clocks and resets (the blocks that make those nets are
// not built, so a test sets them): each stage follows its own clock, stage 0
// only while its register's condition holds, a reset clears every stage.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/sa/slots.h"
#include "families/sa/state.h"
#include "tests/sa/sa_eval_fixture.h"

namespace {

using sa::slot::trigger;
using SaRipple = sa_test::EvalTest;

struct Register {
  const char* name;
  unsigned width, firstClock, reset;
  uint32_t (*get)(Vsim_top&);
  void (*setNext)(Vsim_top&, uint32_t);
  void (*allowStage0)(Vsim_top&, bool);  // null: stage 0 always counts
};

const Register kRegisters[] = {
    {"ripple_a", 7, 213, 95, [](Vsim_top& m) -> uint32_t { return m.ripple_a; },
     [](Vsim_top& m, uint32_t v) { m.ripple_a_next = static_cast<uint8_t>(v); },
     [](Vsim_top& m, bool on) { m.clock_request_mask = on ? 4 : 0x1B; }},
    {"ripple_b", 7, 223, 106, [](Vsim_top& m) -> uint32_t { return m.ripple_b; },
     [](Vsim_top& m, uint32_t v) { m.ripple_b_next = static_cast<uint8_t>(v); }, nullptr},
    {"ripple_c", 3, 182, 14, [](Vsim_top& m) -> uint32_t { return m.ripple_c; },
     [](Vsim_top& m, uint32_t v) { m.ripple_c_next = static_cast<uint8_t>(v); },
     [](Vsim_top& m, bool on) { m.ripple_c_enable_sync2 = on; }},
    {"wdt_counter", 14, 185, 75, [](Vsim_top& m) -> uint32_t { return m.wdt_counter; },
     [](Vsim_top& m, uint32_t v) { m.wdt_count_next = static_cast<uint16_t>(v); },
     [](Vsim_top& m, bool on) {
       m.wdt_ctrl_copy = on ? 0x03 : 0x30;  // the period setting, bits 3:0
       m.cpu_run_sync2 = 0;
     }},
};

TEST_F(SaRipple, EachStageFollowsItsOwnClockAndTheResetClearsThemAll) {
  for (const Register& r : kRegisters) {
    SCOPED_TRACE(r.name);
    const uint32_t all = (1u << r.width) - 1;
    const uint16_t last = trigger(r.firstClock + r.width - 1);
    if (r.allowStage0) r.allowStage0(m(), true);
    r.setNext(m(), all);
    pulse(trigger(r.firstClock + 1));
    EXPECT_EQ(r.get(m()), 2u) << "one stage clocked";
    // Two stage clocks in one pass.
    m().clock_net[trigger(r.firstClock)] = 1;
    m().clock_net[last] = 1;
    pass();
    m().clock_net[trigger(r.firstClock)] = 0;
    m().clock_net[last] = 0;
    pass();
    EXPECT_EQ(r.get(m()), 3u | 1u << (r.width - 1));
    // The next-value vector's 0 reaches only the stage clocked.
    r.setNext(m(), 0);
    pulse(trigger(r.firstClock + 1));
    EXPECT_EQ(r.get(m()), 1u | 1u << (r.width - 1));
    if (r.allowStage0) {
      // Stage 0 holds while its condition is off; another stage in the same
      // pass still moves.
      r.allowStage0(m(), false);
      m().clock_net[trigger(r.firstClock)] = 1;
      m().clock_net[trigger(r.firstClock + 1)] = 1;
      r.setNext(m(), all);
      pass();
      m().clock_net[trigger(r.firstClock)] = 0;
      m().clock_net[trigger(r.firstClock + 1)] = 0;
      pass();
      EXPECT_EQ(r.get(m()), 3u | 1u << (r.width - 1)) << "stage 0 kept its 1, stage 1 took the vector";
      r.setNext(m(), 0);
      pulse(trigger(r.firstClock));
      EXPECT_EQ(r.get(m()) & 1u, 1u) << "stage 0 held";
    }
    // The reset (a delayed net: acted on a pass after it rises).
    r.setNext(m(), all);
    m().clock_net[trigger(r.reset)] = 1;
    pass();
    pass();
    EXPECT_EQ(r.get(m()), 0u);
    pulse(trigger(r.firstClock + 1));
    EXPECT_EQ(r.get(m()), 0u) << "a stage stays clear while the reset is high";
    m().clock_net[trigger(r.reset)] = 0;
    pass();
    pass();
  }
}

// The combinational network makes each stage clock from the register, so a
// stage that moved must bring another pass; a pass that moves nothing does
// not.
TEST_F(SaRipple, AMovedStageAsksForAnotherPass) {
  EXPECT_EQ(change(), 0u);
  for (const Register& r : kRegisters) {
    SCOPED_TRACE(r.name);
    r.setNext(m(), 2);
    m().clock_net[trigger(r.firstClock + 1)] = 1;
    pass();
    EXPECT_EQ(r.get(m()), 2u);
    EXPECT_NE(change(), 0u);
    pass();
    EXPECT_EQ(change(), 0u);
    m().clock_net[trigger(r.firstClock + 1)] = 0;
    pass();
    change();
  }
  m().channel_sync_in = 1;
  pulse(trigger(173));
  EXPECT_NE(change(), 0u) << "channel_sync";
}

// An input change of a bank channel needs two falls of its clock to reach
// the channel's output and one rise of its third-stage clock more; the
// reset (bit 11 of reset_lines, trigger 157: a power-on) clears the stages.
TEST_F(SaRipple, ChannelBankTakesTwoFallsAndAThirdStageRise) {
  for (unsigned k : {0u, 4u}) {
    SCOPED_TRACE(k);
    const uint16_t clock = trigger(173 + 2 * k), third = trigger(172 + 2 * k);
    m().channel_sync_in = static_cast<uint8_t>(1u << k);
    pulse(clock);
    EXPECT_EQ(m().channel_sync, 1u << (2 * k)) << "first stage after one fall";
    EXPECT_EQ(m().channel_sync_out, 0u);
    pulse(clock);
    EXPECT_EQ(m().channel_sync_out, 1u << k);
    EXPECT_EQ(m().channel_sync_q, 0u);
    pulse(third);
    EXPECT_EQ(m().channel_sync_q, 1u << k);
    m().reset_request = 1;  // power-on: line 11 and its net (trigger 157) rise
    m().eval();
    EXPECT_EQ(m().channel_sync, 0u);
    EXPECT_EQ(m().channel_sync_out, 0u);
    m().reset_request = 0;
    m().eval();
    m().channel_sync_q = 0;
    m().channel_sync_in = 0;
  }
}

// ripple_c's enable synchroniser: NOT (debug_reset_n AND NOT the enable
// net), two rises of its clock (trigger 15) to its output.
TEST_F(SaRipple, RippleCEnableCrossesInTwoClocks) {
  const uint16_t clock = trigger(15);
  m().clock_net[sa::slot::kDebugResetN] = 1;
  pass();
  pass();
  m().ripple_c_enable_in = 1;
  pulse(clock);
  EXPECT_EQ(m().ripple_c_enable_sync1, 1);
  EXPECT_EQ(m().ripple_c_enable_sync2, 0);
  pulse(clock);
  EXPECT_EQ(m().ripple_c_enable_sync2, 1);
  m().ripple_c_enable_in = 0;
  pulse(clock);
  pulse(clock);
  EXPECT_EQ(m().ripple_c_enable_sync2, 0);
  m().clock_net[sa::slot::kDebugResetN] = 0;  // the debug side in reset enables it
  pass();
  pass();
  pulse(clock);
  pulse(clock);
  EXPECT_EQ(m().ripple_c_enable_sync2, 1);
  m().reset_request = 1;  // power-on: line 11 and its net (trigger 157) rise
  m().eval();
  EXPECT_EQ(m().ripple_c_enable_sync1 | m().ripple_c_enable_sync2, 0);
}

}  // namespace
