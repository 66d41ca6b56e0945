// The fast oscillator on a running device: the programming interface leaves
// its power-on reset through the fast divider, after which nothing requests
// the fast oscillator unless a unit that runs on it asks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "tests/ka/ka_cpu_harness.h"

namespace {

constexpr uint16_t kInterfaceLine = 1u << 6;
constexpr uint8_t kFast = 1u << 1;  // clock input 1 and its mask bit

TEST(KaFastOscillator, InterfaceLeavesItsResetAndTheFastClockStops) {
  ka_test::KaCpuHarness h;
  h.load("loop: bra loop\n");
  for (int i = 0; i < 50; ++i) h.cycle();
  Vsim_top& m = h.m();
  EXPECT_EQ(m.reset_lines & kInterfaceLine, 0) << "interface domain released";
  EXPECT_EQ(m.ifclk_sync_out, 1u << 3) << "the switch selected source 3, the divider's third stage";
  EXPECT_EQ(m.ifclk_gate[3], 1);
  EXPECT_EQ(m.clkdiv_b_enable_sync[1], 0) << "the fast divider stopped";
  EXPECT_EQ(m.clock_request_mask & kFast, 0);
  const uint8_t fast = m.clock_inputs & kFast;
  const uint64_t cycles = m.cycle_counter;
  for (int i = 0; i < 200; ++i) {
    h.cycle();
    ASSERT_EQ(m.clock_inputs & kFast, fast) << "clock input 1 toggled at cycle " << i;
  }
  EXPECT_EQ(m.cycle_counter - cycles, 200u) << "the firmware keeps running";
}

// A power-on request during operation resets the interface domain again; it
// is released the same way, and the fast clock stops again.
TEST(KaFastOscillator, PowerOnResetRunsTheInterfaceReleaseAgain) {
  ka_test::KaCpuHarness h;
  h.load("loop: bra loop\n");
  for (int i = 0; i < 50; ++i) h.cycle();
  testing::internal::CaptureStdout();
  const bool ok = h.device().dev_reset(RESET_POWER_ON);
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(ok) << printed;
  for (int i = 0; i < 50; ++i) h.cycle();
  EXPECT_EQ(h.m().reset_lines & kInterfaceLine, 0);
  EXPECT_EQ(h.m().clock_request_mask & kFast, 0);
}

// Who keeps the fast oscillator running, on a device at rest after boot.
TEST(KaFastOscillator, RequestsOfTheFastOscillator) {
  ka_test::KaCpuHarness h;
  h.load("loop: bra loop\n");
  for (int i = 0; i < 50; ++i) h.cycle();
  struct Case {
    const char* what;
    void (*setup)(Vsim_top&);
    bool fast;
  };
  const Case cases[] = {
      {"at rest", [](Vsim_top&) {}, false},
      {"interface select register alone", [](Vsim_top& v) { v.ifclk_request = 1; }, false},
      {"interface domain in reset", [](Vsim_top& v) { v.reset_lines |= kInterfaceLine; }, true},
      {"interface clock enabled", [](Vsim_top& v) { v.prog_clock_run = 1; }, true},
      {"interface pin activity", [](Vsim_top& v) { v.prog_req_in = 1; }, true},
      {"interface start-up done", [](Vsim_top& v) { v.startup_done = 1; }, true},
      {"fast divider still enabled", [](Vsim_top& v) { v.clkdiv_b_enable_sync[1] = 1; }, true},
      {"standby bit", [](Vsim_top& v) { v.osc_a_standby = 1; }, true},
      {"NVM timing clock", [](Vsim_top& v) { v.nvm_clock_request |= 2u; }, true},
      {"timer D on the fast oscillator, enabled",
       [](Vsim_top& v) { v.psc_clock_select = 1, v.psc_enable = 1; }, true},
      {"timer D on the fast oscillator, disabled and idle",
       [](Vsim_top& v) { v.psc_clock_select = 1, v.psc_enable_ready = 1, v.psc_command_ready = 1; }, false},
      {"timer D on the fast oscillator, enable in flight", [](Vsim_top& v) { v.psc_clock_select = 1, v.psc_enable_ready = 0; },
       true},
      {"timer D on the fast oscillator, sleep mode 1",
       [](Vsim_top& v) { v.psc_clock_select = 1, v.psc_enable = 1, v.sleep_depth = 2; }, false},
      {"timer D enabled on the main oscillator", [](Vsim_top& v) { v.psc_enable = 1; }, false},
  };
  Vsim_top& v = h.m();
  // The fields the cases touch, restored after each case.
  const uint16_t lines = v.reset_lines;
  const uint8_t saved[] = {v.ifclk_request, v.prog_clock_run,   v.prog_req_in,      v.startup_done,
                           v.osc_a_standby, v.clkdiv_b_enable_sync[1], v.nvm_clock_request, v.psc_clock_select,
                           v.psc_enable,    v.sleep_depth, v.psc_enable_ready, v.psc_command_ready};
  uint8_t* const fields[] = {&v.ifclk_request, &v.prog_clock_run,   &v.prog_req_in,      &v.startup_done,
                             &v.osc_a_standby, &v.clkdiv_b_enable_sync[1], &v.nvm_clock_request, &v.psc_clock_select,
                             &v.psc_enable,    &v.sleep_depth, &v.psc_enable_ready, &v.psc_command_ready};
  for (const Case& c : cases) {
    c.setup(v);
    ka::clkctrl::requests(v);
    EXPECT_EQ((v.osc_run_request & kFast) != 0, c.fast) << c.what;
    EXPECT_EQ((v.clock_request_mask & kFast) != 0, c.fast) << c.what;
    v.reset_lines = lines;
    for (std::size_t i = 0; i < sizeof(saved); ++i) *fields[i] = saved[i];
  }
}

}  // namespace
