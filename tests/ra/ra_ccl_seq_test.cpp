// The configurable-logic sequencer flip-flop in the RA pass: its modes on
// the clock's rising edge, and its reset, whose falling edge the pass sees
// one pass after the net falls.
#include <gtest/gtest.h>

#include <memory>

#include "families/ra/nets.h"
#include "families/ra/state.h"

namespace {

using ra::Net;

class RaCclSeq : public ::testing::Test {
 protected:
  RaCclSeq() : m_(new Vsim_top("TOP")) {
    net(Net::ccl_seq_rst_n) = 1;
    pass();
    pass();
  }
  void pass() { Vsim_top::_eval(m_->symbol_table); }
  uint8_t& net(Net n) { return m_->clock_net[ra::slot(n)]; }
  // One clock cycle of the sequencer with the given state, mode and input.
  uint8_t clockOnce(uint8_t q, uint8_t mode, uint8_t in) {
    m_->ccl_seq_q = q;
    m_->ccl_seq_mode = mode;
    m_->ccl_seq_in = in;
    net(Net::ccl_seq_clk) = 1;
    pass();
    const uint8_t next = m_->ccl_seq_q;
    net(Net::ccl_seq_clk) = 0;
    pass();
    return next;
  }

  std::unique_ptr<Vsim_top> m_;
};

TEST_F(RaCclSeq, ModesOnTheClocksRisingEdge) {
  struct Case {
    uint8_t q, mode, in, next;
  };
  const Case cases[] = {
      {0, 0, 2, 0}, {1, 0, 1, 1},                               // mode 0 holds
      {0, 1, 2, 1}, {1, 1, 2, 1}, {0, 1, 1, 0}, {1, 1, 1, 1},   // mode 1 sets on input 2
      {0, 2, 1, 0}, {1, 2, 1, 0}, {1, 2, 2, 0}, {1, 2, 0, 1},   // mode 2 clears on 1 or 2
      {0, 3, 1, 1}, {1, 3, 1, 1}, {0, 3, 2, 1}, {1, 3, 2, 0},   // mode 3 sets on 1, toggles on 2
      {1, 3, 3, 1}, {0, 3, 3, 0}, {1, 1, 3, 1}, {1, 3, 8, 1},   // other inputs hold
  };
  for (const Case& c : cases)
    EXPECT_EQ(clockOnce(c.q, c.mode, c.in), c.next) << int(c.q) << " mode " << int(c.mode) << " in " << int(c.in);
  // Consecutive clocks in mode 3 with input 2 alternate the state.
  uint8_t q = 0;
  for (int k = 0; k < 4; ++k) {
    const uint8_t next = clockOnce(q, 3, 2);
    EXPECT_NE(next, q) << k;
    q = next;
  }
}

TEST_F(RaCclSeq, ResetFallClearsOnePassLateWithoutAClock) {
  m_->ccl_seq_q = 1;
  m_->ccl_seq_mode = 0;
  net(Net::ccl_seq_rst_n) = 0;
  pass();
  EXPECT_EQ(m_->ccl_seq_q, 1) << "the reset is tested through its delayed copy";
  pass();
  EXPECT_EQ(m_->ccl_seq_q, 0);
  // The first pass after construction sees the reset fall at once.
  Vsim_top fresh("TOP");
  fresh.ccl_seq_q = 1;
  Vsim_top::_eval(fresh.symbol_table);
  EXPECT_EQ(fresh.ccl_seq_q, 0);
}

}  // namespace
