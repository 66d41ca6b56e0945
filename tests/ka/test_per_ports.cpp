// Pin input synchronizers, asynchronous pin capture, release flops and the
// capture timers' event edges.
#include "tests/ka/per_fixture.h"

namespace {

using ka_test::PerTest;

class PinTest : public PerTest {
 protected:
  // One rising edge of pin 5's clock: the third stage first, as the pass
  // orders them, so it takes the second stage from before the edge.
  void pin5Edge() {
    run(&Vsim_top::pin_sync3_update<5>);
    run(&Vsim_top::pin_sync_update<5>);
  }
};

TEST_F(PinTest, ValueReachesTheStagesAfterTwoAndThreeEdges) {
  m.pin_in = 1u << 5;
  pin5Edge();
  EXPECT_EQ(m.pin_sync1, 1u << 5);
  EXPECT_EQ(m.pin_sync2, 0u);
  pin5Edge();
  EXPECT_EQ(m.pin_sync2, 1u << 5);
  EXPECT_EQ(m.pin_sync3, 0u);
  pin5Edge();
  EXPECT_EQ(m.pin_sync3, 1u << 5);
  EXPECT_EQ(m.pin_sync1 | m.pin_sync2 | m.pin_sync3, 1u << 5) << "other pins do not move";
}

TEST_F(PinTest, ResetsClearTheirOwnStages) {
  m.pin_sync1 = m.pin_sync2 = m.pin_sync3 = 0x3FFFFF;
  m.rst_pin_sync = 1;
  run(&Vsim_top::pin_sync_update<21>);
  EXPECT_EQ(m.pin_sync1, 0x1FFFFFu);
  EXPECT_EQ(m.pin_sync2, 0x1FFFFFu);
  EXPECT_EQ(m.pin_sync3, 0x3FFFFFu) << "the third stage clears only with reset line 10";
  resetLine(10, true);
  run(&Vsim_top::pin_sync3_update<21>);
  EXPECT_EQ(m.pin_sync3, 0x1FFFFFu);
}

TEST_F(PinTest, AsynchronousCaptureReportsToItsPortBit) {
  struct Case {
    int capture;
    unsigned port, bit;
  };
  const Case cases[] = {{0, 0, 2}, {1, 0, 6}, {2, 1, 2}, {3, 1, 6}, {4, 2, 2}};
  const PerTest::Unit units[] = {&Vsim_top::pin_async_update<0>, &Vsim_top::pin_async_update<1>,
                                 &Vsim_top::pin_async_update<2>, &Vsim_top::pin_async_update<3>,
                                 &Vsim_top::pin_async_update<4>};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capture);
    m.port_async_pending[c.port] = 0x81;  // other bits are kept
    m.pin_async_in[c.capture] = 2;        // any non-zero sense condition counts
    run(units[c.capture]);
    EXPECT_EQ(m.port_async_pending[c.port], 0x81);
    run(units[c.capture]);
    EXPECT_EQ(m.port_async_pending[c.port], 0x81 | (1u << c.bit));
    m.rst_pin_async = static_cast<uint8_t>(1u << c.capture);
    run(units[c.capture]);
    EXPECT_EQ(m.port_async_pending[c.port], 0x81);
    EXPECT_EQ((m.pin_async1 >> c.capture) & 1u, 0u);
    m.rst_pin_async = 0;
  }
}

TEST_F(PinTest, ReleaseFlopRisesOnTheFirstEdgeAfterItsReset) {
  m.rst_release = 1u << 3;
  for (int k = 0; k < 3; ++k) run(&Vsim_top::release_update<3>);
  EXPECT_EQ(m.release_q, 0u) << "a reset that never falls keeps the flop at 0";
  m.rst_release = 0;
  run(&Vsim_top::release_update<3>);
  EXPECT_EQ(m.release_q, 1u << 3);
}

TEST_F(PinTest, CaptureEventEdgeUsesFlopBOnlyWithTheEdgeBit) {
  struct Case {
    unsigned timer;
    uint8_t edgeBit;
    uint32_t released;
    uint8_t edge;
  };
  // Timer 0 uses flops 13 (A) and 14 (B), timer 1 flops 15 and 16.
  const Case cases[] = {
      {0, 0, 1u << 13, 1}, {0, 0, 1u << 14, 0}, {0, 1, 1u << 14, 1},
      {1, 0, 1u << 15, 1}, {1, 0, 1u << 16, 0}, {1, 1, 1u << 16, 1}, {1, 1, 1u << 13, 0},
  };
  for (const Case& c : cases) {
    m.capt_event_edge[c.timer] = c.edgeBit;
    m.release_q = c.released;
    run(&Vsim_top::timcapt_event_edge_update);
    EXPECT_EQ(m.timcapt_event_edge[c.timer], c.edge) << "timer " << c.timer << " flops " << c.released;
  }
}

TEST_F(PinTest, Port2PinControlWords) {
  m.port_dir[2] = 0x21;
  for (unsigned k = 0; k < 6; ++k) m.port2_pin_config[k] = 0xFF;
  run(&Vsim_top::port2_pin_ctrl_update);
  const uint8_t expected[6] = {0x7F, 0x3F, 0x1F, 0x0F, 0x1F, 0x0F};
  for (unsigned k = 0; k < 6; ++k) EXPECT_EQ(m.port2_pin_ctrl[k], expected[k]) << k;
}

}  // namespace

// ---- through the passes of the evaluation --------------------------------

namespace {

class PinPasses : public ::testing::Test {
 protected:
  PinPasses() { m.eval(); }
  void pass() { Vsim_top::_eval(m.symbol_table); }
  // One rising edge of a clock net that the port logic would form: the net
  // rises for one pass and falls for the next.
  void clockEdge(unsigned slot) {
    m.clock_net[slot] = 1;
    pass();
    m.clock_net[slot] = 0;
    pass();
  }
  Vsim_top m{"TOP"};
};

// (The pin synchronisers' clocks, inputs and resets are formed by the port
// logic itself; tests/ka/test_fw_ports.cpp follows them through a device.)
TEST_F(PinPasses, ReleaseResetsActOnePassAfterTheyRiseWithoutAClock) {
  // Flops 11 and 12 share one reset slot; their nets are not formed by the
  // model, so the test drives them (the capture timers' flops 13-16 are
  // followed through a device in tests/ka/test_fw_capture.cpp).
  constexpr uint32_t kAll = 0x1FFFFu, kPair = 3u << 11;
  m.release_q = kAll;
  m.rst_release = (m.rst_release & ~kPair) | kPair;
  pass();
  EXPECT_EQ(m.release_q & kPair, kPair) << "published at the end of this pass";
  pass();
  EXPECT_EQ(m.release_q & kPair, 0u);
  m.rst_release &= ~kPair;
  pass();
  pass();
  clockEdge(ka::slot::kReleaseClock[12]);
  EXPECT_EQ(m.release_q & kPair, 1u << 12) << "flop 12 released on its own clock";
  clockEdge(ka::slot::kReleaseClock[11]);
  EXPECT_EQ(m.release_q & kPair, kPair);
}

}  // namespace
