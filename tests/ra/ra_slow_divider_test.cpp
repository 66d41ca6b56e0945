// The clock inputs and the slow divider of oscillator 3 in the RA model's
// evaluation: the clock nets follow the inputs, and the 17-stage ripple
// divider counts the falling edges of oscillator 3, one stage further per
// evaluation, held by its first stage's hold and cleared by its clear.
#include <gtest/gtest.h>

#include <memory>

#include "families/ra/nets.h"
#include "families/ra/state.h"

namespace {

using ra::Net;

class RaSlowDivider : public ::testing::Test {
 protected:
  // A constructed model, its divider cleared as a reset clears it (the clear
  // also gives the stages their first next value).
  RaSlowDivider() : m_(new Vsim_top("TOP")) {
    m_->eval();
    clear(true);
    clear(false);
  }

  void clear(bool level) {
    net(Net::slow_divider_clear) = level ? 1 : 0;
    m_->eval();
  }

  uint8_t& net(Net n) { return m_->clock_net[ra::slot(n)]; }
  // A full period of oscillator 3 (one falling edge), each half followed by
  // enough evaluations for a carry to ripple through all 17 stages, as the
  // faster clocks' ticks give between two edges of this slow one.
  void period() {
    for (bool level : {true, false}) {
      m_->clock_inputs = static_cast<uint8_t>((m_->clock_inputs & ~8u) | (level ? 8u : 0u));
      for (int k = 0; k < 18; ++k) m_->eval();
    }
  }

  std::unique_ptr<Vsim_top> m_;
};

TEST_F(RaSlowDivider, ClockNetsFollowTheInputs) {
  for (uint8_t inputs : {0x00, 0x1F, 0x0A, 0x15}) {
    m_->clock_inputs = inputs;
    m_->eval();
    for (unsigned k = 0; k < 5; ++k)
      EXPECT_EQ(m_->clock_net[ra::slot(Net::clk_in0) + k], (inputs >> k) & 1u) << "inputs " << int(inputs);
  }
}

TEST_F(RaSlowDivider, CountsTheFallingEdgesOfOscillatorThree) {
  for (unsigned n = 1; n <= 300; ++n) {
    period();
    ASSERT_EQ(m_->slow_divider, n) << "after " << n << " periods";
  }
  // The carry out of the sixteenth stage reaches the last one.
  m_->slow_divider = 0xFFFF;
  m_->slow_divider_next = 0x10000;
  m_->eval();
  period();
  EXPECT_EQ(m_->slow_divider, 0x10000u);
  period();
  EXPECT_EQ(m_->slow_divider, 0x10001u);
}

TEST_F(RaSlowDivider, HoldStopsItAndTheClearEmptiesIt) {
  period();
  period();
  ASSERT_EQ(m_->slow_divider, 2u);
  m_->slow_divider_hold = 1;
  for (int k = 0; k < 5; ++k) period();
  EXPECT_EQ(m_->slow_divider, 2u) << "the first stage holds, so nothing moves";
  m_->slow_divider_hold = 0;
  period();
  EXPECT_EQ(m_->slow_divider, 3u);
  // The clear (tested one pass late, within the same evaluation) empties the
  // divider and keeps it empty while it stands.
  clear(true);
  EXPECT_EQ(m_->slow_divider, 0u);
  period();
  EXPECT_EQ(m_->slow_divider, 0u);
  clear(false);
  period();
  EXPECT_EQ(m_->slow_divider, 1u);
}

}  // namespace
