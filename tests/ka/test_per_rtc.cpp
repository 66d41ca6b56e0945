// Real-time counter domain crossing: samples, strobes, prescaler, periodic
// run flag, synchronizers, the debug bit and the interrupt requests.
#include "tests/ka/per_fixture.h"

namespace {

using ka_test::PerTest;

constexpr unsigned kMain = 1, kRegClock = 88, kLine1 = 168, kRtcClock = 221, kPrescReset = 222,
                   kPeriodicClock = 223, kSyncClock = 147;

class RtcTest : public PerTest {};

TEST_F(RtcTest, NothingCrossesWithoutAStrobe) {
  m.rtc_count = 0x1234;
  m.rtc_count_reg = 0xBEEF;
  m.rtc_compare_reg = 0x00F0;
  m.rtc_period_reg = 0x8001;
  m.rtc_calib_reg = 0x5A;
  m.rtc_ctrl_reg = 0x79;  // enable, prescaler 15
  m.rtc_ctrl_aux = 1;
  m.rtc_periodic_ctrl_reg = 0x29;  // enable, period 5
  for (uint8_t strobe : {0, 1}) {
    SCOPED_TRACE(int(strobe));
    m.rtc_count_strobe = m.rtc_countreg_strobe = m.rtc_compare_strobe = m.rtc_period_strobe = strobe;
    m.rtc_calib_tgl[0] = m.rtc_ctrl_tgl[0] = m.rtc_periodic_ctrl_tgl[0] = strobe;
    rise(&Vsim_top::rtc_strobes_update, {kRtcClock});
    rise(&Vsim_top::rtc_periodic_update, {kPeriodicClock});
    rise(&Vsim_top::rtc_count_sample_update, {kMain});
    rise(&Vsim_top::rtc_reg_samples_update, {kMain});
    rise(&Vsim_top::rtc_periodic_ctrl_sample_update, {kMain});
    // The receiving side inverts the sample again.
    const uint16_t mask16 = strobe ? 0xFFFF : 0;
    EXPECT_EQ(uint16_t(~m.rtc_count_sample), 0x1234 & mask16);
    EXPECT_EQ(uint16_t(~m.rtc_countreg_sample), 0xBEEF & mask16);
    EXPECT_EQ(uint16_t(~m.rtc_compare_sample), 0x00F0 & mask16);
    EXPECT_EQ(uint16_t(~m.rtc_period_sample), 0x8001 & mask16);
    EXPECT_EQ(uint8_t(~m.rtc_calib_sample), 0x5A & mask16);
    EXPECT_EQ(m.rtc_ctrl_sample, strobe ? 0x00 : 0x3F);
    EXPECT_EQ(m.rtc_periodic_ctrl_sample, strobe ? 0x0A : 0x1F);
    level(kMain, 0);
  }
}

TEST_F(RtcTest, PeriodicRunHoldsWithoutAControlStrobe) {
  m.rtc_periodic_run = 1;
  m.rtc_ctrl_sample = 0x00;           // enable part 0: the counter is enabled
  m.rtc_periodic_ctrl_sample = 0x00;  // likewise
  rise(&Vsim_top::rtc_periodic_update, {kPeriodicClock});
  EXPECT_EQ(m.rtc_periodic_run, 1) << "no strobe: hold";
  m.rtc_ctrl_strobe = 1;
  level(kPeriodicClock, 0);
  rise(&Vsim_top::rtc_periodic_update, {kPeriodicClock});
  EXPECT_EQ(m.rtc_periodic_run, 1) << "NOT (0 AND 0)";
  m.rtc_ctrl_sample = 0x10;
  m.rtc_periodic_ctrl_sample = 0x10;
  level(kPeriodicClock, 0);
  rise(&Vsim_top::rtc_periodic_update, {kPeriodicClock});
  EXPECT_EQ(m.rtc_periodic_run, 0);
  // The periodic-control strobe is read before it is recomputed.
  m.rtc_ctrl_strobe = 0;
  m.rtc_periodic_ctrl_tgl[0] = 1;
  m.rtc_periodic_run = 1;
  level(kPeriodicClock, 0);
  rise(&Vsim_top::rtc_periodic_update, {kPeriodicClock});
  EXPECT_EQ(m.rtc_periodic_run, 1);
  EXPECT_EQ(m.rtc_periodic_ctrl_strobe, 1);
  resetLine(1, true);
  rise(&Vsim_top::rtc_periodic_update, {kLine1});
  EXPECT_EQ(m.rtc_periodic_run, 0);
}

TEST_F(RtcTest, PrescalerEnableAndCount) {
  struct Case {
    uint8_t sel, a, b, enable;
  };
  const Case cases[] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 0}, {0, 1, 0, 0},
                        {1, 0, 0, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    m.rtc_periodic_sel = c.sel;
    m.rtc_periodic_in_a = c.a;
    m.rtc_periodic_in_b = c.b;
    rise(&Vsim_top::rtc_periodic_update, {kPeriodicClock});
    level(kPeriodicClock, 0);
    EXPECT_EQ(m.rtc_presc_enable, c.enable) << int(c.sel) << int(c.a) << int(c.b);
  }
  m.rtc_periodic_run = 1;
  m.rtc_presc_enable = 1;
  m.rtc_presc_count = 32766;
  for (uint16_t expected : {32767, 0, 1}) {
    rise(&Vsim_top::rtc_presc_update, {kPeriodicClock});
    level(kPeriodicClock, 0);
    EXPECT_EQ(m.rtc_presc_count, expected);
  }
  m.rtc_periodic_run = 0;
  rise(&Vsim_top::rtc_presc_update, {kPeriodicClock});
  EXPECT_EQ(m.rtc_presc_count, 1) << "holds while not running";
  rise(&Vsim_top::rtc_presc_update, {kPrescReset});
  EXPECT_EQ(m.rtc_presc_count, 0);
  m.rtc_presc_gate_in = 1;
  rise(&Vsim_top::rtc_presc_gate_update, {kRtcClock});
  EXPECT_EQ(m.rtc_presc_gate, 0) << "the prescaler reset is still high";
  level(kPrescReset, 0);
  level(kRtcClock, 0);
  rise(&Vsim_top::rtc_presc_gate_update, {kRtcClock});
  EXPECT_EQ(m.rtc_presc_gate, 1);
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

TEST_F(RtcTest, InterruptRequests) {
  struct Case {
    uint8_t flags, intCtrl, pitFlag, pitEnable, pendingAbc, irqEnable, bits56;
  };
  const Case cases[] = {
      {0x1, 0x1, 0, 0, 0, 0, 0x1}, {0x2, 0x2, 0, 0, 0, 0, 0x1}, {0x3, 0x0, 0, 0, 0, 0, 0x0},
      {0, 0, 1, 1, 0, 0, 0x2},     {0, 0, 1, 0, 0, 0, 0x0},     {0, 0, 0, 0, 0x1, 0x1, 0x1},
      {0, 0, 0, 0, 0x2, 0x2, 0x1}, {0, 0, 0, 0, 0x4, 0x4, 0x2}, {0, 0, 0, 0, 0x7, 0x0, 0x0},
  };
  for (const Case& c : cases) {
    m.irq_request = 0x3FFFFFFFu;
    m.rtc_flags = c.flags;
    m.rtc_int_ctrl = c.intCtrl;
    m.rtc_pit_flags = c.pitFlag;
    m.rtc_pit_int_ctrl = c.pitEnable;
    m.rtc_tgl_a = c.pendingAbc & 1u;
    m.rtc_tgl_b = (c.pendingAbc >> 1) & 1u;
    m.rtc_tgl_c = (c.pendingAbc >> 2) & 1u;
    m.rtc_irq_enable = c.irqEnable;
    run(&Vsim_top::rtc_irq_update);
    EXPECT_EQ((m.irq_request >> 5) & 3u, c.bits56) << "case " << (&c - cases);
    EXPECT_EQ(m.irq_request | (3u << 5), 0x3FFFFFFFu);
  }
}

TEST_F(RtcTest, BusyWhileAToggleAwaitsItsAcknowledge) {
  m.rtc_tgl_a_next = 1;
  m.rtc_tgl_c_next = 1;
  m.rtc_ack_c = 1;
  rise(&Vsim_top::rtc_busy_update, {kMain});
  EXPECT_EQ(m.rtc_busy_a, 1);
  EXPECT_EQ(m.rtc_busy_b, 0);
  EXPECT_EQ(m.rtc_busy_c, 0);
}

}  // namespace
