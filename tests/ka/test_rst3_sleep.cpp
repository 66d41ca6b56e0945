// The sleep controller's state machine: request decode, next state, CPU wait,
// status vectors, wake-up through a pending interrupt, and its resets.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/ka/units/sleep_logic.h"
#include "tests/ka/test_nvm_support.h"

namespace {

using namespace ka_test;
namespace slp = ka::sleep;

class Rst3Sleep : public KaUnitTest {
 protected:
  Rst3Sleep() {
    // Out of reset and active, the voltage monitor's gate open.
    m().mon_mode80 = 0;
    clockEdge();
    EXPECT_EQ(m().sleep_state, slp::SLP_ACTIVE);
  }
  void combos() {
    slp::requestDecode(m());
    slp::nextState(m());
    slp::statusDecode(m());
  }
  // One edge of the sleep controller's clock, with the nets of the pass before.
  void clockEdge() {
    combos();
    rise(&Vsim_top::sleep_state_copies, ka::slot::kSlpctrlClock);
    combos();
  }
  void sleepInstruction(uint8_t enable, uint8_t mode) {
    m().slpctrl_enable = enable;
    m().slpctrl_mode = mode;
    m().instr_strobes = 2;  // bit 1: the sleep instruction
    clockEdge();
    m().instr_strobes = 0;
    combos();
  }
};

// Entry: the mode's state, the CPU held, the status vectors of the mode; an
// instruction with sleep disabled or mode 3 does nothing.
TEST_F(Rst3Sleep, Entry) {
  struct Case {
    uint8_t enable, mode, state, depth, onehot;
  };
  const Case cases[] = {
      {1, 0, slp::SLP_MODE0, 1, 1}, {1, 1, slp::SLP_MODE1, 3, 2}, {1, 2, slp::SLP_MODE2, 7, 4},
      {1, 3, slp::SLP_ACTIVE, 0, 0}, {0, 2, slp::SLP_ACTIVE, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "enable " << int(c.enable) << " mode " << int(c.mode));
    m().sleep_state = slp::SLP_ACTIVE;
    m().sleep_depth = m().sleep_mode_onehot = 0;
    sleepInstruction(c.enable, c.mode);
    EXPECT_EQ(m().sleep_state, c.state);
    EXPECT_EQ(m().slpbus_cpuwait, c.state >= 2 ? 1 : 0);
    EXPECT_EQ(m().sleep_depth, c.depth);
    EXPECT_EQ(m().sleep_mode_onehot, c.onehot);
    EXPECT_EQ(m().sleep_stop_mask_a, c.depth);
    EXPECT_EQ(m().sleep_stop_mask_b, c.onehot);
    EXPECT_EQ(m().pd_request, c.depth) << "asleep, the NVM macro is asked to power down";
  }
}

// A pending interrupt wakes the controller: the wake latch, then the three
// exit steps; the last waits for the voltage monitor's gate.
TEST_F(Rst3Sleep, WakeOnInterrupt) {
  sleepInstruction(1, 1);
  ASSERT_EQ(m().sleep_state, slp::SLP_MODE1);
  clockEdge();
  EXPECT_EQ(m().sleep_state, slp::SLP_MODE1) << "no wake-up event";
  m().int_cpu_request = 1;
  m().mon_mode80 = 3;  // detector active and not ready: the gate is closed
  const uint8_t expected[] = {slp::SLP_MODE1, slp::SLP_WAKE1, slp::SLP_WAKE2, slp::SLP_WAKE3, slp::SLP_WAKE3};
  for (uint8_t s : expected) {
    clockEdge();
    EXPECT_EQ(m().sleep_state, s);
    EXPECT_EQ(m().slpbus_cpuwait, 1);
  }
  EXPECT_EQ(m().sleep_wake_latch, 0) << "cleared once the state left the sleep states";
  m().bod_status = 2;  // the detector is ready
  clockEdge();
  EXPECT_EQ(m().sleep_state, slp::SLP_ACTIVE);
  EXPECT_EQ(m().slpbus_cpuwait, 0);
}

// Reset line 9 sends the machine to its reset state at the next clock edge;
// reset_async clears everything at once.
TEST_F(Rst3Sleep, Resets) {
  sleepInstruction(1, 2);
  setLine(9, true);
  clockEdge();
  EXPECT_EQ(m().sleep_state, slp::SLP_RESET);
  setLine(9, false);
  clockEdge();
  EXPECT_EQ(m().sleep_state, slp::SLP_ACTIVE);
  sleepInstruction(1, 0);
  rise(&Vsim_top::sleep_state_copies, ka::slot::kResetLine10);
  EXPECT_EQ(m().sleep_state, slp::SLP_RESET);
  EXPECT_EQ(m().sleep_depth, 0);
  EXPECT_EQ(m().sleep_mode_onehot, 0);
}

}  // namespace
