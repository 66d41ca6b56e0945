// Analog comparators: control register, synchroniser, ready chain, samples,
// window logic, status, edge pulse and interrupt lines.
#include "tests/ka/per_fixture.h"

namespace {

using ka_test::PerTest;

constexpr unsigned kReady0 = 44, kClear = 48, kReg0 = 93;
constexpr unsigned kSample[3] = {47, 49, 50};

class AcTest : public PerTest {
 protected:
  void readyEdge(unsigned k) {
    rise(k == 0 ? &Vsim_top::ac0_front : k == 1 ? &Vsim_top::ac1_front : &Vsim_top::ac2_front, {kReady0 + k});
    level(kReady0 + k, 0);
  }
  void sampleEdge(unsigned k) {
    rise(k == 0 ? &Vsim_top::ac0_front : k == 1 ? &Vsim_top::ac1_front : &Vsim_top::ac2_front, {kSample[k]});
    level(kSample[k], 0);
  }
  void regEdge(unsigned k) {
    rise(k == 0 ? &Vsim_top::ac0_front : k == 1 ? &Vsim_top::ac1_front : &Vsim_top::ac2_front, {kReg0 + k});
    level(kReg0 + k, 0);
  }
};

TEST_F(AcTest, ReadyChainNeedsThreeEdgesAndDropsAtOnce) {
  m.ac_control_a[1] = 1;
  m.ac_ready_enable[1] = 1;
  for (int edge = 1; edge <= 3; ++edge) {
    EXPECT_EQ(m.ac_ready3[1], 0) << "before edge " << edge;
    readyEdge(1);
  }
  EXPECT_EQ(m.ac_ready3[1], 1);
  EXPECT_EQ(m.ac_ready[1], 1);
  EXPECT_EQ(m.ac_ready3[0], 0) << "other instances keep their chain";
  m.ac_control_a[1] = 0;
  readyEdge(1);
  EXPECT_EQ(m.ac_ready1[1] | m.ac_ready[1] | m.ac_ready3[1], 0);
  m.ac_control_a[1] = 1;
  resetLine(9, true);
  readyEdge(1);
  EXPECT_EQ(m.ac_ready1[1], 0) << "reset line 9 holds the chain cleared";
}

TEST_F(AcTest, AnalogChangeReachesTheSynchroniserOnTheSecondSampleEdge) {
  laneWrite(28, 0x680, 0x01);
  m.ac_control_a_select[0] = 1;
  m.ac_analog_in[0] = 1;
  regEdge(0);
  EXPECT_EQ(m.ac_control_a[0], 0x01) << "control A takes the lane's byte";
  EXPECT_EQ(m.ac_out_raw[0], 1);
  sampleEdge(0);
  EXPECT_EQ(m.ac_out_b[0], 0);
  sampleEdge(0);
  EXPECT_EQ(m.ac_out_b[0], 1);
  // The inversion bit flips the raw output at the next register edge.
  m.ac_invert[0] = 1;
  regEdge(0);
  EXPECT_EQ(m.ac_out_raw[0], 0);
}

TEST_F(AcTest, ResetLinesClearTheirOwnRegistersOnly) {
  m.ac_control_a[2] = 0x31;
  m.ac_out_b[2] = m.ac_out_sync1[2] = 1;
  resetLine(9, true);
  regEdge(2);
  EXPECT_EQ(m.ac_control_a[2], 0);
  EXPECT_EQ(m.ac_out_b[2], 1);
  resetLine(9, false);
  m.ac_control_a[2] = 0x31;
  resetLine(10, true);
  rise(&Vsim_top::ac2_front, {0});
  EXPECT_EQ(m.ac_out_b[2], 0);
  EXPECT_EQ(m.ac_out_sync1[2], 0);
  EXPECT_EQ(m.ac_control_a[2], 0x31);
}

TEST_F(AcTest, PreviousStateSamplesOnItsOwnClockAndStaysClearedByTheClearNet) {
  for (unsigned k = 0; k < 3; ++k) m.ac_state[k] = m.ac_sel_out[k] = 1;
  rise(&Vsim_top::ac_state_prev_update, {kSample[1]});
  EXPECT_EQ(m.ac_state_prev[0], 0);
  EXPECT_EQ(m.ac_state_prev[1], 1);
  EXPECT_EQ(m.ac_sel_prev[1], 1);
  EXPECT_EQ(m.ac_state_prev[2], 0);
  rise(&Vsim_top::ac_state_prev_update, {kClear});
  EXPECT_EQ(m.ac_state_prev[1] | m.ac_sel_prev[1], 0);
  rise(&Vsim_top::ac_state_prev_update, {kSample[1]});
  EXPECT_EQ(m.ac_state_prev[1], 0) << "the clear net is still high";
}

// Window logic: instance, window select, a and b outputs of all three
// instances, ready of the instance, interrupt mode -> results.
TEST_F(AcTest, WindowLogic) {
  struct Case {
    unsigned k;
    uint8_t winsel, outA, outB, ready, mode;
    uint8_t window, winOut, state, output, status;  // status: bits 4-7
  };
  const Case cases[] = {
      // Not a window (select 0 or 3): own outputs; state = ready AND out_b.
      {0, 0, 0b001, 0b001, 1, 0, 0, 0, 0, 1, 0x10},
      {0, 3, 0b001, 0b001, 1, 0, 0, 0, 0, 1, 0x10},
      {0, 3, 0b000, 0b001, 0, 0, 0, 0, 0, 0, 0x00},
      // Instance 0 with the next instance: both high / inside / both low.
      {0, 1, 0b011, 0b011, 1, 0, 1, 1, 0, 1, 0x10},
      {0, 1, 0b001, 0b001, 1, 1, 1, 1, 1, 1, 0x50},
      {0, 1, 0b000, 0b000, 1, 2, 1, 1, 2, 1, 0x90},
      {0, 1, 0b001, 0b001, 1, 3, 1, 0, 1, 0, 0x40},
      // Instance 2 with select 1 pairs with instance 0; instance 0 with 2 with instance 2.
      {2, 1, 0b101, 0b101, 1, 0, 1, 1, 0, 1, 0x10},
      {2, 1, 0b100, 0b100, 1, 0, 1, 0, 1, 0, 0x40},
      {0, 2, 0b101, 0b101, 1, 0, 1, 1, 0, 1, 0x10},
      {0, 2, 0b011, 0b011, 1, 0, 1, 0, 1, 0, 0x40},
      // Window without ready: state 3 and compare state 0.
      {1, 2, 0b011, 0b011, 0, 0, 1, 1, 3, 1, 0xC0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "instance " << c.k << " select " << int(c.winsel) << " mode " << int(c.mode));
    for (unsigned i = 0; i < 3; ++i) {
      m.ac_out_a[i] = (c.outA >> i) & 1u;
      m.ac_out_b[i] = (c.outB >> i) & 1u;
      m.ac_control_a[i] = 0;
      m.ac_ready[i] = 0;
    }
    m.ac_global_enable = 1;
    m.ac_control_a[c.k] = static_cast<uint8_t>(1u | (c.mode << 4));
    m.ac_config[c.k] = c.winsel;
    m.ac_ready[c.k] = c.ready;
    m.ac_status[c.k] = 0x2F;  // bits 0-3 are kept, bit 5 is cleared
    run(&Vsim_top::ac_outputs);
    EXPECT_EQ(m.ac_window[c.k], c.window);
    EXPECT_EQ(m.ac_win_out[c.k], c.winOut);
    EXPECT_EQ(m.ac_window_state[c.k], c.state);
    EXPECT_EQ(m.ac_output[c.k], c.output);
    EXPECT_EQ(m.ac_status[c.k], 0x0F | c.status);
  }
}

TEST_F(AcTest, DisabledInstanceReportsNoWindowStateAndNeverPulses) {
  m.ac_global_enable = 1;
  m.ac_config[1] = 1;
  m.ac_out_b[1] = 1;
  m.ac_ready[1] = m.ac_ready3[1] = 1;
  m.ac_state[1] = 1;
  m.ac_status[1] = 0xFF;
  run(&Vsim_top::ac_outputs);
  EXPECT_EQ(m.ac_status[1], 0x1F) << "compare state kept in bit 4, bits 5-7 cleared";
  EXPECT_EQ(m.ac_edge_pulse[1], 0);
  m.ac_control_a[1] = 1;
  m.ac_global_enable = 0;
  run(&Vsim_top::ac_outputs);
  EXPECT_EQ(m.ac_enabled[1], 0);
  EXPECT_EQ(m.ac_window[1], 0);
  EXPECT_EQ(m.ac_status[1] & 0xE0, 0);
}

TEST_F(AcTest, EdgePulseByInterruptMode) {
  struct Case {
    uint8_t mode, state, prev, pulse;
  };
  const Case cases[] = {
      {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}, {1, 0, 1, 0},
      {2, 0, 1, 1}, {2, 1, 0, 0}, {3, 1, 0, 1}, {3, 0, 1, 0},
  };
  m.ac_global_enable = 1;
  for (const Case& c : cases) {
    m.ac_control_a[2] = static_cast<uint8_t>(1u | (c.mode << 4));
    m.ac_ready3[2] = 1;
    m.ac_state[2] = c.state;
    m.ac_state_prev[2] = c.prev;
    run(&Vsim_top::ac_outputs);
    EXPECT_EQ(m.ac_edge_pulse[2], c.pulse) << "mode " << int(c.mode) << " " << int(c.prev) << "->" << int(c.state);
  }
  m.ac_ready3[2] = 0;
  run(&Vsim_top::ac_outputs);
  EXPECT_EQ(m.ac_edge_pulse[2], 0) << "no pulse before the chain is ready";
}

TEST_F(AcTest, InterruptLinesFollowFlagAndEnable) {
  m.irq_request = 0x3FFFFFFFu & ~(7u << 16);
  m.ac_status[0] = 1;
  m.ac_int_enable[0] = 1;
  m.ac_status[1] = 1;
  m.ac_int_enable[1] = 0;
  m.ac_status[2] = 0;
  m.ac_int_enable[2] = 1;
  run(&Vsim_top::ac_outputs);
  EXPECT_EQ((m.irq_request >> 16) & 7u, 1u);
  EXPECT_EQ(m.irq_request | (7u << 16), 0x3FFFFFFFu) << "other request bits are kept";
}

}  // namespace
