// Small peripheral glue registers: serial hold counter and modes, timer A
// tap, capture-timer synchroniser and edges, converter request chain and state
// decodes, timer D enable, prescaler-domain ripple counter and port
// multiplexer selects.
#include "tests/ka/ka_cpu_harness.h"
#include "tests/ka/per_fixture.h"

namespace {

using ka_test::PerTest;

constexpr unsigned kMain = 1, kSer0Clock = 57;

class GlueTest : public PerTest {
 protected:
  void mainEdgeHold() {
    rise(&Vsim_top::ser0_state_preset, {kMain});
    run(&Vsim_top::ser0_hold_count);
    run(&Vsim_top::ser0_state_commit);
    level(kMain, 0);
  }
};

TEST_F(GlueTest, SerialHoldCounterStopsAt31AndKeepsTheLowBits) {
  m.ser0_enabled = 1;
  m.ser0_hold_count_in = 3;
  m.ser0_state_word = 0x7ABC;
  for (int k = 0; k < 40; ++k) mainEdgeHold();
  EXPECT_EQ(m.ser0_state_word >> 15, 31u);
  EXPECT_EQ(m.ser0_state_word & 0x7FFFu, 0x7ABCu);
  m.ser0_hold_count_in = 1;
  mainEdgeHold();
  EXPECT_EQ(m.ser0_state_word >> 15, 31u) << "one count condition only: hold";
  m.ser0_hold_clear = 2;
  mainEdgeHold();
  EXPECT_EQ(m.ser0_state_word >> 15, 0u);
  m.ser0_hold_clear = 0;
  m.ser0_hold_count_in = 3;
  mainEdgeHold();
  resetLine(9, true);
  mainEdgeHold();
  EXPECT_EQ(m.ser0_state_word >> 15, 0u);
}

TEST_F(GlueTest, SerialModesAndStateDecodes) {
  struct Case {
    uint8_t m, p, a, b;
  };
  const Case cases[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 1}, {1, 1, 1, 0},
                        {2, 1, 0, 0}, {3, 0, 1, 0}, {3, 1, 1, 0}};
  for (const Case& c : cases) {
    m.uart_ctrl_c = static_cast<uint8_t>(c.m << 6);
    m.pmux_sel_a = c.p;
    run(&Vsim_top::ser0_mode);
    EXPECT_EQ(m.ser0_mode_a, c.a) << int(c.m) << int(c.p);
    EXPECT_EQ(m.ser0_mode_b, c.b) << int(c.m) << int(c.p);
  }
  m.ser0_state_word = 5u << 10;
  m.ser0_cond_a = 1;
  m.uart_ctrl_b = 0x04;
  m.ser0_aux_word = 1u << 16;
  rise(&Vsim_top::ser0_state5, {kSer0Clock});
  EXPECT_EQ(m.ser0_state5_a, 1);
  EXPECT_EQ(m.ser0_state5_b, 1);
  m.ser0_cond_b = 1;
  level(kSer0Clock, 0);
  rise(&Vsim_top::ser0_state5, {97});
  EXPECT_EQ(m.ser0_state5_b, 1) << "the second clock net does not update the second decode";
  rise(&Vsim_top::ser0_state5, {kSer0Clock});
  EXPECT_EQ(m.ser0_state5_b, 0);
}

TEST_F(GlueTest, TimerATapByClockSelect) {
  const unsigned tap[8] = {99, 0, 1, 2, 3, 5, 7, 9};
  for (unsigned s = 0; s < 8; ++s) {
    m.timer_run_ctrl = static_cast<uint8_t>(s << 1);
    for (unsigned bit = 0; bit < 16; ++bit) {
      m.tmra_presc_count = static_cast<uint16_t>(1u << bit);
      run(&Vsim_top::timer16_tick);
      EXPECT_EQ(m.tmra_tick, s == 0 ? 1 : (bit == tap[s] ? 1 : 0)) << "select " << s << " bit " << bit;
    }
  }
}

TEST_F(GlueTest, CaptureCountEnableTakesTwoEdges) {
  m.capt_enable[1] = m.capt_event_enable[1] = 1;
  m.async_user_events = 1u << 11;
  rise(&Vsim_top::capt1_count_enable, {92});
  EXPECT_EQ(m.capt_count_enable[1], 1);
  level(92, 0);
  rise(&Vsim_top::capt1_count_enable, {92});
  EXPECT_EQ(m.capt_count_enable[1], 3);
  // Event counting mode takes the event input instead of the tick.
  m.capt_mode[1] = 6;
  m.capt_async[1] = 1;
  level(92, 0);
  rise(&Vsim_top::capt1_count_enable, {92});
  EXPECT_EQ(m.capt_count_enable[1], 2);
  resetLine(10, true);
  rise(&Vsim_top::capt1_count_enable, {0});
  EXPECT_EQ(m.capt_count_enable[1], 0);
}

TEST_F(GlueTest, CaptureEdgesAndInterrupt) {
  m.capt_edge_in[0] = 0x1;
  m.capt_flag[0] = m.capt_int_enable[0] = 1;
  run(&Vsim_top::capt0_edges);
  EXPECT_EQ(m.capt_edge_pair[0], 0x1);
  EXPECT_EQ((m.irq_request >> 12) & 1u, 1u);
  m.capt_event_edge[0] = 1;
  m.capt_int_enable[0] = 0;
  run(&Vsim_top::capt0_edges);
  EXPECT_EQ(m.capt_edge_pair[0], 0x2) << "swapped";
  EXPECT_EQ((m.irq_request >> 12) & 1u, 0u);
}

TEST_F(GlueTest, ConverterRequestPulseLastsOneMainEdge) {
  int pulses = 0;
  // Stage 2 of the request synchroniser is 0, so the chain's stage 1 is 1.
  for (int k = 0; k < 6; ++k) {
    rise(&Vsim_top::adc0_req_chain, {kMain});
    level(kMain, 0);
    pulses += m.adc_req_pulse[0];
    if (k == 1) {
      EXPECT_EQ(m.adc_req_pulse[0], 1) << "the edge after stage 2 rose";
    }
  }
  EXPECT_EQ(pulses, 1);
  // The pulse sets the start flag; a stop condition clears it.
  m.adc_req_pulse[0] = 1;
  rise(&Vsim_top::adc0_start_flag, {53});
  EXPECT_EQ(m.adc_start_flag[0], 1);
  m.adc_abort[0] = 1;
  level(53, 0);
  rise(&Vsim_top::adc0_start_flag, {53});
  EXPECT_EQ(m.adc_start_flag[0], 0);
}

TEST_F(GlueTest, ConverterStateDecodes) {
  for (uint8_t st = 0; st < 16; ++st) {
    m.adc1_state = st;
    run(&Vsim_top::adc1_state_decode);
    EXPECT_EQ(m.adc_state_dec_a[1], (st == 0 || st == 4) ? 1 : 0) << int(st);
    EXPECT_EQ(m.adc_state_dec_b, (st == 1 || st == 5 || st == 8) ? 1 : 0) << int(st);
  }
  // After reset line 10 the first converter's state is 0 and decodes as such.
  m.adc_state = 9;
  m.adc_enable_bit[0] = 1;
  resetLine(10, true);
  fall(&Vsim_top::adc0_state_update, {23});
  run(&Vsim_top::adc0_restart);
  EXPECT_EQ(m.adc_state, 0);
  EXPECT_EQ(m.adc_state_dec_a[0], 1);
  EXPECT_EQ(m.adc_restart[0], 1);
}

TEST_F(GlueTest, TimerDEnableWriteWinsOverTheClear) {
  m.psc_enable_ready = 1;
  m.psc_cmd = 0x80;  // tmrd_ctrl_e
  m.tmrd_control_a_write = 1;
  m.tmrd_ctrl_e_next = 1;
  laneWrite(39, 0xA80, 0x01);
  rise(&Vsim_top::tmrd_enable_update, {kMain});
  EXPECT_EQ(m.psc_enable, 1);
  m.tmrd_control_a_write = 0;
  level(kMain, 0);
  rise(&Vsim_top::tmrd_enable_update, {kMain});
  EXPECT_EQ(m.psc_enable, 0) << "status0 AND ctrl_e clear it";
  m.tmrd_ctrl_e_next = 0;
  level(kMain, 0);
  rise(&Vsim_top::tmrd_enable_update, {kMain});
  EXPECT_EQ(m.psc_cmd & 0x80, 0) << "ctrl_e takes its next value on the main edge";
  m.psc_never_enabled = 0;
  resetLine(10, true);
  rise(&Vsim_top::tmrd_not_started_update, {0});
  EXPECT_EQ(m.psc_never_enabled, 1);
}

TEST_F(GlueTest, TimerDPrescalerRippleCounter) {
  m.tmrd_div_enable = 2;  // stage 2 set
  int bit2Falls = 0;
  for (int edge = 0; edge < 8; ++edge) {
    const uint8_t before = m.tmrd_div_count;
    run(&Vsim_top::tmrd_div_bit0);
    if ((before & 1u) && !(m.tmrd_div_count & 1u)) {
      const uint8_t b1 = m.tmrd_div_count;
      run(&Vsim_top::tmrd_div_bit1);
      if ((b1 & 2u) && !(m.tmrd_div_count & 2u)) {
        run(&Vsim_top::tmrd_div_bit2);
        bit2Falls += (m.tmrd_div_count & 4u) ? 0 : 1;
      }
    }
  }
  EXPECT_EQ(m.tmrd_div_count, 0);
  EXPECT_EQ(bit2Falls, 1);
  m.tmrd_div_enable = 0;
  run(&Vsim_top::tmrd_div_bit0);
  EXPECT_EQ(m.tmrd_div_count, 0) << "bit 0 holds without the enable";
  m.tmrd_div_count = 7;
  resetLine(4, true);
  run(&Vsim_top::tmrd_div_bit1);
  EXPECT_EQ(m.tmrd_div_count, 5);
}

TEST_F(GlueTest, PrescalerDomainStopsInSleep) {
  m.psc_enable = 1;
  rise(&Vsim_top::tmrd_prescaler_domain, {153});
  EXPECT_EQ(m.tmrd_div_enable, 1);
  resetLine(4, true);
  level(153, 0);
  rise(&Vsim_top::tmrd_prescaler_domain, {153});
  EXPECT_EQ(m.tmrd_div_enable, 0);
}

TEST_F(GlueTest, PortMultiplexerSelects) {
  m.pin_out_word = 1u << 9;
  m.pin_dir_word = 1u << 3;
  run(&Vsim_top::pmux_select);
  EXPECT_EQ(m.pmux_sel_a, 1);
  EXPECT_EQ(m.pmux_sel_b, 0);
  m.portmux_b = 0x05;  // alternative serial and SPI pins
  m.spi_ctrl_a = 0x21;
  run(&Vsim_top::pmux_select);
  EXPECT_EQ(m.pmux_sel_a, 0);
  EXPECT_EQ(m.pmux_sel_b, 1);
  EXPECT_EQ(m.pmux_spi_alt, 1);
  EXPECT_EQ(m.pmux_spi_def, 0);
  EXPECT_EQ(m.pmux_spi_pins, 0x2);
  m.portmux_a = 0xFF;
  m.pmux_event_enable = 0x5;
  run(&Vsim_top::pmux_event_select);
  EXPECT_EQ(m.pmux_event_sel, 0x5);
}

TEST_F(GlueTest, EventCatchersReachTheCpuSideAfterTwoMainEdges) {
  rise(&Vsim_top::evcatch_a_update, {33});
  run(&Vsim_top::evcatch_any_update);
  EXPECT_EQ(m.evcatch_any, 1);
  rise(&Vsim_top::evcatch_sync_update, {kMain});
  level(kMain, 0);
  EXPECT_EQ(m.evcatch_sync, 1);
  rise(&Vsim_top::evcatch_sync_update, {kMain});
  level(kMain, 0);
  EXPECT_EQ(m.evcatch_sync, 3) << "stage 2 set";
  rise(&Vsim_top::evcatch_a_update, {34});
  run(&Vsim_top::evcatch_any_update);
  EXPECT_EQ(m.evcatch_a | m.evcatch_any, 0) << "the clear net empties the catcher";
  resetLine(10, true);
  rise(&Vsim_top::evcatch_sync_update, {0});
  EXPECT_EQ(m.evcatch_sync, 0);
}

// On a running device the divider counts the falling edges of its domain
// clock (here the main clock): each cycle adds one, the carries rippling
// through the bits in the passes of the same evaluation.
TEST(TimerDPrescalerDevice, DividerCountsTheDomainClockOnARunningDevice) {
  ka_test::KaCpuHarness h;
  h.m().psc_clock_select = 3;  // the main clock
  h.m().psc_enable = 1;        // the divider runs for an enabled timer
  for (int k = 0; k < 3; ++k) h.cycle();  // the enable synchroniser fills
  ASSERT_EQ(h.m().tmrd_div_enable, 3);
  const unsigned start = h.m().tmrd_div_count;
  for (unsigned i = 1; i <= 16; ++i) {
    h.cycle();
    EXPECT_EQ(h.m().tmrd_div_count, (start + i) & 7u) << "cycle " << i;
  }
  // With the synchroniser prescaler at 2 the enable flop's clock is bit 1.
  h.m().psc_sync_prescale = 2;
  h.cycle();
  EXPECT_EQ(h.m().clock_net[ka::slot::kTmrdEnClock], (h.m().tmrd_div_count >> 1) & 1u);
}

}  // namespace
