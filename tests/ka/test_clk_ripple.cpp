// Ripple counters of the clock logic: carries, resets, enables and the
// start-up tap of oscillator 2.
#include <gtest/gtest.h>

#include "tests/ka/test_clk_support.h"

namespace {

using namespace clk_test;

// The three counters over passes of the schedule. The stand-in forms each
// stage clock as the clock logic does: bit 0's from its domain clock, bit k's
// as NOT bit k-1; another forms the counters' reset nets.
class ClkRipple : public ClkModelTest {
 protected:
  ClkRipple() : p(m(), units()) {
    p.standIn("_combo__TOP__4", [this](Vsim_top& t) {
      t.clock_net[116] = !input3;
      t.clock_net[99] = !(t.osc2_startup_count & 1u);
      for (unsigned k = 2; k < 17; ++k) t.clock_net[99 + k] = !((t.osc2_startup_count >> (k - 1)) & 1u);
      t.clock_net[125] = clockA;
      t.clock_net[118] = !(t.clkdiv_a_count & 1u);
      for (unsigned k = 2; k < 7; ++k) t.clock_net[118 + k] = !((t.clkdiv_a_count >> (k - 1)) & 1u);
      t.clock_net[140] = clockB;
      t.clock_net[137] = !(t.clkdiv_b_count & 1u);
      t.clock_net[139] = !((t.clkdiv_b_count >> 1) & 1u);
    });
    p.standIn("_combo__TOP__237", [this](Vsim_top& t) {
      t.clock_net[100] = reset;
      t.clock_net[119] = reset;
      t.clock_net[138] = reset;
    });
  }
  static std::set<std::string> units() {
    std::set<std::string> u = {"osc2_startup_tap_update"};
    for (int k = 0; k < 17; ++k) u.insert("osc2_count_bit" + std::to_string(k));
    for (int k = 0; k < 7; ++k) u.insert("clkdiv_a_bit" + std::to_string(k));
    for (int k = 0; k < 3; ++k) u.insert("clkdiv_b_bit" + std::to_string(k));
    return u;
  }
  // One counted edge of the oscillator-2 counter (a falling edge of input 3).
  void countOsc2() {
    input3 = true;
    p.settle();
    input3 = false;
    p.settle();
  }

  bool input3 = false, clockA = false, clockB = false, reset = false;
  Passes p;
};

TEST_F(ClkRipple, CarryAdvancesOneBitPerPass) {
  p.settle();
  m().osc2_startup_count = 0x7;  // bits 0-2 set
  input3 = true;
  p.settle();
  input3 = false;  // the counted edge
  const uint32_t expected[] = {0x6, 0x4, 0x0, 0x8, 0x8};
  for (uint32_t e : expected) {
    p.pass();
    EXPECT_EQ(m().osc2_startup_count, e);
  }
  // An edge that sets bit 0 changes no other bit.
  countOsc2();
  EXPECT_EQ(m().osc2_startup_count, 0x9u);
}

TEST_F(ClkRipple, StartupTapRisesAfter1024CountedEdges) {
  p.settle();
  m().osc2_startup = 0;
  int edges = 0;
  while (!m().osc2_startup_tap && edges < 2000) {
    countOsc2();
    ++edges;
  }
  EXPECT_EQ(edges, 1024);
  // Once the start-up is done bit 0 stops counting.
  m().osc2_startup_done = 1;
  const uint32_t held = m().osc2_startup_count;
  for (int i = 0; i < 5; ++i) countOsc2();
  EXPECT_EQ(m().osc2_startup_count, held);
}

TEST_F(ClkRipple, TapChoosesItsBitByTheStartupSelect) {
  const struct {
    uint8_t select;
    unsigned bit;
  } cases[] = {{0, 10}, {1, 14}, {2, 15}, {3, 16}};
  for (const auto& c : cases) {
    for (unsigned bit : {9u, 10u, 14u, 15u, 16u}) {
      m().osc2_startup = c.select;
      m().osc2_startup_count = 1u << bit;
      runOn(&Vsim_top::osc2_startup_tap_update, {1});
      EXPECT_EQ(m().osc2_startup_tap, bit == c.bit ? 1 : 0) << int(c.select) << " bit " << bit;
    }
  }
}

TEST_F(ClkRipple, ResetClearsEveryBitAtOnce) {
  p.settle();
  m().osc2_startup_count = 0x1FFFF;
  m().clkdiv_a_count = 0x7F;
  m().clkdiv_b_count = 0x7;
  reset = true;
  p.settle();
  EXPECT_EQ(m().osc2_startup_count, 0u);
  EXPECT_EQ(m().clkdiv_a_count, 0);
  EXPECT_EQ(m().clkdiv_b_count, 0);
  // While the reset is high counted edges leave the counters at 0.
  m().clock_request_mask = 0x04;
  m().clkdiv_b_enable_sync[1] = 1;
  for (int i = 0; i < 3; ++i) {
    countOsc2();
    clockA = clockB = true;
    p.settle();
    clockA = clockB = false;
    p.settle();
  }
  EXPECT_EQ(m().osc2_startup_count, 0u);
  EXPECT_EQ(m().clkdiv_a_count, 0);
  EXPECT_EQ(m().clkdiv_b_count, 0);
}

TEST_F(ClkRipple, DividerEnables) {
  p.settle();
  struct Case {
    const char* what;
    uint8_t requestMask, enableB;
    uint8_t a, b;  // counts after three counted edges
  };
  const Case cases[] = {
      {"both enabled", 0x04, 1, 3, 3},
      {"clock 2 not requested", 0x1B, 1, 0, 3},
      {"counter B not enabled", 0x04, 0, 3, 0},
  };
  for (const Case& c : cases) {
    reset = true;  // cleared through the reset, so the stage clocks follow
    p.settle();
    reset = false;
    m().clock_request_mask = c.requestMask;
    m().clkdiv_b_enable_sync[1] = c.enableB;
    p.settle();
    for (int i = 0; i < 3; ++i) {
      clockA = clockB = true;
      p.settle();
      clockA = clockB = false;
      p.settle();
    }
    EXPECT_EQ(m().clkdiv_a_count, c.a) << c.what;
    EXPECT_EQ(m().clkdiv_b_count, c.b) << c.what;
  }
}

TEST_F(ClkRipple, CounterBEnableSynchroniser) {
  struct Case {
    bool hold;
    uint8_t run;
    uint8_t in;
  };
  const Case cases[] = {{false, 0, 1}, {true, 0, 0}, {true, 1, 1}, {true, 2, 0}};
  for (const Case& c : cases) {
    resetLine(12, true);
    runOn(&Vsim_top::clkdiv_b_enable_sync_update, {27});
    EXPECT_EQ(m().clkdiv_b_enable_sync[1], 0);
    resetLine(12, false);
    m().clkdiv_b_hold = c.hold;
    m().clkdiv_b_run = c.run;
    runOn(&Vsim_top::clkdiv_b_enable_sync_update, {132});
    EXPECT_EQ(m().clkdiv_b_enable_sync[1], 0) << "two edges to pass";
    runOn(&Vsim_top::clkdiv_b_enable_sync_update, {132});
    EXPECT_EQ(m().clkdiv_b_enable_sync[1], c.in) << c.hold << " " << int(c.run);
  }
}

}  // namespace
