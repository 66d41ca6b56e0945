// Real-time counter glue: the write channels' handshake, the prescaler's
// reset, the clock requests' synchronizers, the debug bit and the interrupt
// requests.
#include "tests/ka/per_fixture.h"

namespace {

using ka_test::PerTest;

constexpr unsigned kBusClock = 87, kRegClock = 88, kLine1 = 168, kRtcClock = 221, kPrescReset = 222,
                   kSyncClock = 147;

class RtcTest : public PerTest {};

// A write of a synchronised register flips its channel's request; the far
// side sees it two of its edges later, takes the value and acknowledges; the
// channel is busy until the acknowledge has come back through two
// register-clock edges. A second write while busy starts nothing.
TEST_F(RtcTest, ChannelBusyUntilTheAcknowledgeReturns) {
  m.rtc_ready = 0x3F;
  m.rtc_period_reg = 0x0123;
  laneWrite(20, 0x14B, 0x01);
  rise(&Vsim_top::_sequent__TOP__102, {kBusClock});
  run(&Vsim_top::_sequent__TOP__418);
  EXPECT_EQ(m.rtc_req, 0x20);
  EXPECT_EQ(m.rtc_ready, 0x1F) << "the period channel is busy";
  // A second write while busy is not queued.
  level(kBusClock, 0);
  rise(&Vsim_top::_sequent__TOP__102, {kBusClock});
  run(&Vsim_top::_sequent__TOP__418);
  EXPECT_EQ(m.rtc_req, 0x20);
  laneWrite(20, 0x14B, 0x01, /*strobe=*/false);
  // The far side: two synchroniser edges, then the pulse loads the period.
  int edges = 0;
  while (m.rtc_period != 0x0123 && edges < 8) {
    rise(&Vsim_top::_sequent__TOP__396, {kRtcClock});
    run(&Vsim_top::_multiclk__TOP__425);
    level(kRtcClock, 0);
    ++edges;
  }
  EXPECT_EQ(edges, 3) << "two synchroniser stages, then the pulse";
  EXPECT_EQ(m.rtc_ack, 0x20);
  EXPECT_EQ(m.rtc_pulse, 0) << "one pulse per write";
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(m.rtc_ready & 0x20, 0);
    level(kBusClock, 0);
    rise(&Vsim_top::_sequent__TOP__102, {kBusClock});
    run(&Vsim_top::_sequent__TOP__418);
  }
  EXPECT_EQ(m.rtc_ready, 0x3F);
}

// While the debugger holds the CPU and IO 0x0145 bit 0 is 0, the count
// stops two counting-clock edges later; with the bit set it runs on.
TEST_F(RtcTest, CountFreezesWhileHalted) {
  for (uint8_t runWhileHalted : {0, 1}) {
    SCOPED_TRACE(int(runWhileHalted));
    m.rtc_run = 1;
    m.rtc_prescale_sel = 0;
    m.rtc_count = 0;
    m.rtc_period = 0xFFFF;
    m.rtc_freeze = m.rtc_freeze_s1 = 0;
    m.rtc_debug_ctrl = runWhileHalted;
    m.debug_halt = 1;
    run(&Vsim_top::_multiclk__TOP__425);
    for (int i = 0; i < 6; ++i) {
      rise(&Vsim_top::_sequent__TOP__396, {kRtcClock});
      run(&Vsim_top::_multiclk__TOP__425);
      level(kRtcClock, 0);
    }
    EXPECT_EQ(m.rtc_count, runWhileHalted ? 6 : 2);
  }
}

TEST_F(RtcTest, PrescalerResetClearsTheCountAndThePreviousTap) {
  m.rtc_prescaler_count = 0x1234;
  m.rtc_prescale_tap_prev = 1;
  rise(&Vsim_top::rtc_presc_update, {kPrescReset});
  run(&Vsim_top::rtc_presc_gate_update);
  EXPECT_EQ(m.rtc_prescaler_count, 0);
  EXPECT_EQ(m.rtc_prescale_tap_prev, 0);
}

TEST_F(RtcTest, SynchronizersTakeTwoEdgesAndClearOnResetLine1) {
  m.rtc_sync_in = 0x3;
  rise(&Vsim_top::rtc_sync_update, {kSyncClock});
  EXPECT_EQ(m.rtc_sync_a, 0x1);
  level(kSyncClock, 0);
  rise(&Vsim_top::rtc_sync_update, {kSyncClock});
  EXPECT_EQ(m.rtc_sync_a, 0x3);
  EXPECT_EQ(m.rtc_sync_b, 0x3);
  resetLine(1, true);
  rise(&Vsim_top::rtc_sync_update, {kLine1});
  EXPECT_EQ(m.rtc_sync_a | m.rtc_sync_b, 0);
}

TEST_F(RtcTest, PeriodicDebugBitWrite) {
  m.rtc_periodic_dbg_write = 1;
  laneWrite(20, 0x155, 0x01);
  resetLine(9, true);
  rise(&Vsim_top::rtc_periodic_dbg_update, {kRegClock});
  EXPECT_EQ(m.rtc_periodic_dbg, 0) << "a write while reset line 9 is high is lost";
  resetLine(9, false);
  level(kRegClock, 0);
  rise(&Vsim_top::rtc_periodic_dbg_update, {kRegClock});
  EXPECT_EQ(m.rtc_periodic_dbg, 1);
  laneWrite(20, 0x155, 0x00, /*strobe=*/false);
  level(kRegClock, 0);
  rise(&Vsim_top::rtc_periodic_dbg_update, {kRegClock});
  EXPECT_EQ(m.rtc_periodic_dbg, 1) << "no strobe, no write";
}

// Vector 6 from the overflow and compare flags, vector 7 from the periodic
// flag, each with its enable; an enabled event still crossing to the bus
// side (its toggle differs from the acknowledge) asks before its flag is set.
TEST_F(RtcTest, InterruptRequests) {
  struct Case {
    uint8_t flags, intCtrl, pitFlag, pitEnable, evt, evtAck, bits56;
  };
  const Case cases[] = {
      {0x1, 0x1, 0, 0, 0, 0, 0x1}, {0x2, 0x2, 0, 0, 0, 0, 0x1}, {0x3, 0x0, 0, 0, 0, 0, 0x0},
      {0x2, 0x1, 0, 0, 0, 0, 0x0}, {0, 0, 1, 1, 0, 0, 0x2},     {0, 0, 1, 0, 0, 0, 0x0},
      // Events in flight: overflow, compare, periodic; with and without enables.
      {0, 0x1, 0, 0, 0x1, 0x0, 0x1}, {0, 0x2, 0, 0, 0x3, 0x1, 0x1}, {0, 0x1, 0, 0, 0x2, 0x0, 0x0},
      {0, 0, 0, 1, 0x4, 0x0, 0x2},   {0, 0, 0, 0, 0x7, 0x0, 0x0},
      // Acknowledged: only the flag asks.
      {0, 0x3, 0, 1, 0x7, 0x7, 0x0},
  };
  for (const Case& c : cases) {
    m.irq_request = 0x3FFFFFFFu;
    m.rtc_evt = c.evt;
    m.rtc_evt_ack = c.evtAck;
    m.rtc_flags = c.flags;
    m.rtc_int_ctrl = c.intCtrl;
    m.rtc_pit_flags = c.pitFlag;
    m.rtc_pit_int_ctrl = c.pitEnable;
    run(&Vsim_top::rtc_irq_update);
    EXPECT_EQ((m.irq_request >> 5) & 3u, c.bits56) << "case " << (&c - cases);
    EXPECT_EQ(m.irq_request | (3u << 5), 0x3FFFFFFFu);
  }
}

}  // namespace
