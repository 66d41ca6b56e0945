// Configurable-logic sequencer, channel filters and channel flags.
#include "tests/ka/per_fixture.h"

namespace {

using ka_test::PerTest;
constexpr unsigned kSeqEnable = 74, kSeqClock = 75;

class CclTest : public PerTest {
 protected:
  // One sequencer clock edge with the given mode, inputs and enable.
  uint8_t clockSequencer(uint8_t select, uint8_t a, uint8_t b, uint8_t enable, uint8_t out) {
    m.ccl_reg[0] = select;
    m.ccl_seq_in = static_cast<uint8_t>(a | (b << 1));
    m.ccl_seq_out = out;
    level(kSeqEnable, enable);
    rise(&Vsim_top::ccl_sequencer, {kSeqClock});
    level(kSeqClock, 0);
    return m.ccl_seq_out;
  }
};

TEST_F(CclTest, SequencerModes) {
  struct Case {
    uint8_t select, a, b, enable, before, after;
  };
  const Case cases[] = {
      // D flip-flop: data A, gate B.
      {1, 1, 0, 1, 0, 0}, {1, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 0, 1}, {1, 0, 1, 1, 1, 0},
      // JK flip-flop: J = A, K = B.
      {2, 1, 0, 1, 0, 1}, {2, 0, 1, 1, 1, 0}, {2, 1, 1, 1, 0, 1}, {2, 1, 1, 1, 1, 0},
      {2, 0, 0, 1, 1, 1}, {2, 0, 0, 1, 0, 0},
      // Other modes hold; a disabled sequencer clears in every mode.
      {0, 1, 1, 1, 1, 1}, {3, 1, 0, 1, 0, 0}, {15, 1, 1, 1, 1, 1},
      {0, 1, 1, 0, 1, 0}, {1, 1, 1, 0, 1, 0}, {2, 1, 0, 0, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(clockSequencer(c.select, c.a, c.b, c.enable, c.before), c.after)
        << "select " << int(c.select) << " A " << int(c.a) << " B " << int(c.b) << " enable " << int(c.enable)
        << " out " << int(c.before);
}

TEST_F(CclTest, JkWithBothInputsTogglesOnEveryEdge) {
  uint8_t out = 0;
  for (int k = 0; k < 6; ++k) {
    const uint8_t next = clockSequencer(2, 1, 1, 1, out);
    EXPECT_NE(next, out) << "edge " << k;
    out = next;
  }
}

TEST_F(CclTest, FallingEnableClearsWithoutAClockEdge) {
  m.ccl_reg[0] = 1;
  m.ccl_seq_out = 1;
  level(kSeqEnable, 1);
  fall(&Vsim_top::ccl_sequencer, {kSeqEnable});
  EXPECT_EQ(m.ccl_seq_out, 0);
}

TEST_F(CclTest, FilterPassesOnlyValuesSeenTwice) {
  for (unsigned c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const unsigned run = 19 + 2 * c, clock = 20 + 2 * c;
    const auto filter = c == 0 ? &Vsim_top::ccl_filter0 : &Vsim_top::ccl_filter1;
    level(run, 1);
    m.ccl_chan_enable[c] = 1;
    auto sample = [&](uint8_t raw) {
      m.ccl_chan_raw[c] = raw;
      rise(filter, {clock});
      level(clock, 0);
      return (m.ccl_filter[c] >> 3) & 1u;
    };
    // A one-sample pulse never reaches the output.
    for (uint8_t raw : {0, 0, 0, 1, 0, 0, 0}) EXPECT_EQ(sample(raw), 0u);
    // A held level does: the output takes it once the two older samples
    // agree, at the fourth sample.
    EXPECT_EQ(sample(1), 0u);
    EXPECT_EQ(sample(1), 0u);
    EXPECT_EQ(sample(1), 0u);
    EXPECT_EQ(sample(1), 1u);
    EXPECT_EQ(m.ccl_chan_gate[c], 1);
    // A one-sample dip does not clear it either.
    for (uint8_t raw : {0, 1, 1, 1}) EXPECT_EQ(sample(raw), 1u);
    // The falling run net clears the filter and the gate at once.
    fall(filter, {run});
    EXPECT_EQ(m.ccl_filter[c], 0);
    EXPECT_EQ(m.ccl_chan_gate[c], 0);
  }
}

TEST_F(CclTest, ChannelFlagFollowsTheEventBitOutsideReset) {
  m.ccl_event_word[1] = 0x03;
  rise(&Vsim_top::ccl_chan_flag1, {22});
  EXPECT_EQ(m.ccl_chan_flag[1], 1);
  resetLine(10, true);
  fall(&Vsim_top::ccl_chan_flag1, {23});
  EXPECT_EQ(m.ccl_chan_flag[1], 0);
}

}  // namespace
