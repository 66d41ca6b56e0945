// The NA clock-input stage: the raw, gated and live clock nets, the gated
// clock vector with its feedback nets, the module clocks, the dividers'
// stage clocks in normal and test clock mode, and the wiring it carries.
#include <gtest/gtest.h>

#include <memory>

#include "families/na/loop.h"
#include "families/na/units/clock_input.h"

namespace {

namespace slot = na::slot;

class NaClockInput : public ::testing::Test {
 protected:
  NaClockInput() { m().eval(); }
  std::unique_ptr<Vsim_top> model_ = std::make_unique<Vsim_top>("TOP");
  Vsim_top& m() { return *model_; }
  void stage() { Vsim_top::_combo__TOP__3(m().symbol_table); }
  uint8_t net(uint16_t s) { return m().clock_net[s]; }
};

// Raw nets follow the inputs whatever the enables; a gated input needs its
// enable, a live one also no source block; clock input 3's source select
// takes the undriven external pin.
TEST_F(NaClockInput, RawGatedAndLiveNets) {
  struct Case {
    uint8_t inputs, enables, sourceBlock, externalSelect;
    uint8_t gated, live;  // gated_inputs; live nets of inputs 0, 2, 3, 4 as bits 0-3
  };
  const Case cases[] = {
      {0x1F, 0x00, 0, 0, 0x00, 0x0},                                 // no enable: only the raw nets move
      {0x1F, 0x1F, 0, 0, 0x1F, 0xF}, {0x15, 0x1F, 0, 0, 0x15, 0xB},  // inputs 0, 2, 4
      {0x1F, 0x1F, 1, 0, 0x1F, 0x0},                                 // the source block holds the live nets low
      {0x1F, 0x1F, 0, 1, 0x17, 0xB},                                 // input 3 from the external pin, which stays 0
      {0x0A, 0x02, 0, 0, 0x02, 0x0},
  };
  for (const Case& c : cases) {
    m().clock_inputs = c.inputs;
    for (unsigned k = 0; k < 5; ++k) m().input_clock_enable[k] = (c.enables >> k) & 1u;
    m().source_clock_block = c.sourceBlock;
    m().clkctrl_regs[0x1C] = c.externalSelect ? 0x04 : 0x00;
    stage();
    const uint8_t in = c.inputs;
    SCOPED_TRACE(testing::Message() << "inputs 0x" << std::hex << int(in) << " enables 0x" << int(c.enables));
    for (unsigned k = 0; k < 5; ++k) EXPECT_EQ(net(slot::kClkIn[k]), (in >> k) & 1u) << "raw " << k;
    EXPECT_EQ(net(slot::kClkIn3Src), c.externalSelect ? 0u : (in >> 3) & 1u);
    EXPECT_EQ(m().gated_inputs, c.gated);
    EXPECT_EQ(net(slot::kGatedIn0Rise), c.gated & 1u);
    EXPECT_EQ(net(slot::kGatedIn0Fall), c.gated & 1u);
    EXPECT_EQ(net(slot::kGatedIn1), (c.gated >> 1) & 1u);
    EXPECT_EQ(net(slot::kGatedIn2Rise), (c.gated >> 2) & 1u);
    EXPECT_EQ(net(slot::kGatedIn3), (c.gated >> 3) & 1u);
    EXPECT_EQ(net(slot::kGatedIn4), (c.gated >> 4) & 1u);
    EXPECT_EQ(m().gated_fast_pair, ((c.gated >> 1) & 1u) | (((c.gated >> 4) & 1u) << 1));
    for (unsigned k = 0; k < 4; ++k) EXPECT_EQ(net(slot::kGatedInLive[k]), (c.live >> k) & 1u) << "live " << k;
    EXPECT_EQ((m().domain_clocks >> 8) & 1u, (c.gated >> 2) & 1u) << "bit 8 is gated input 2";
    // The divider on clock input 3 runs from the raw input whatever the select.
    EXPECT_EQ(net(slot::kDivIn3.stage0), ((in >> 3) & 1u) ^ 1u);
  }
}

// The CPU clock and every module clock: a module clock is the CPU clock AND
// its enable; both nets of a doubly held bit carry it.
TEST_F(NaClockInput, GatedClockVectorAndModuleClocks) {
  m().main_clock_net = 1;
  m().gated_clock_src5 = 1;
  for (unsigned k = 0; k < na::kModuleClocks; ++k) m().module_clock_en[k] = k % 3 == 0;
  // The inline-logic clock's enable is the reset controller's register-clock
  // gate, open while a write of IO 0x42 is in hand.
  m().rstctrl_ctrl_write = 1;
  stage();
  EXPECT_EQ(m().domain_clocks, 0x21);
  EXPECT_EQ(m().gated_clocks_port, 0x21);
  EXPECT_EQ(net(slot::kCpuClock), 1);
  EXPECT_EQ(net(88), 1) << "the CPU clock's second net";
  EXPECT_EQ(net(82), 1);
  EXPECT_EQ(net(112), 1);
  for (unsigned k = 0; k < na::kModuleClocks; ++k)
    EXPECT_EQ(net(slot::kModuleClock[k]), k % 3 == 0 ? 1 : 0) << "module clock " << k;
  m().main_clock_net = 0;
  stage();
  for (unsigned k = 0; k < na::kModuleClocks; ++k) EXPECT_EQ(net(slot::kModuleClock[k]), 0) << "module clock " << k;
}

// Divider stage clocks: stage k from NOT q bit k-1 in normal mode, from the
// divider's source in test clock mode; the divider on gated clock 2 takes
// its stage 0 uninverted. Test clock mode also moves the feedback nets, the
// clock-group taps and the auxiliary nets to the test clock.
TEST_F(NaClockInput, DividersInNormalAndTestClockMode) {
  m().ripple_div_in3_q = 0x0AAAA;
  m().ripple_div_in2_q = 0x15;
  m().ripple_div_gc2_q = 0x0F0F;
  m().clock_inputs = 0x08;
  stage();
  for (unsigned k = 1; k < 17; ++k)
    EXPECT_EQ(net(k == 1 ? slot::kDivIn3.stage1 : slot::kDivIn3.from2 + k - 2), ((0x0AAAAu >> (k - 1)) & 1u) ^ 1u)
        << "in3 stage " << k;
  for (unsigned k = 1; k < 7; ++k)
    EXPECT_EQ(net(k == 1 ? slot::kDivIn2.stage1 : slot::kDivIn2.from2 + k - 2), ((0x15u >> (k - 1)) & 1u) ^ 1u)
        << "in2 stage " << k;
  EXPECT_EQ(net(slot::kDivGc2.stage0), 0) << "gated clock 2 is 0";
  EXPECT_EQ(m().gated_clock_fb2, 1) << "in2 bit 4";
  EXPECT_EQ(m().aux_clk_pos, 0);
  EXPECT_EQ(m().aux_clk_neg, 1);

  m().test_clock_mode = 1;
  m().domain_clocks = 0x200;  // the test clock
  m().main_clock_net = 1;
  stage();
  for (unsigned k = 1; k < 17; ++k)
    EXPECT_EQ(net(k == 1 ? slot::kDivIn3.stage1 : slot::kDivIn3.from2 + k - 2), 1) << "in3 stage " << k;
  EXPECT_EQ(m().domain_clocks & 0x200, 0x200) << "bit 9 is kept";
  EXPECT_EQ(m().gated_clock_fb2, 1);
  EXPECT_EQ(m().gated_clock_fb3, 1);
  EXPECT_EQ(m().gated_clock_fb7, 1);
  EXPECT_EQ(m().fast_tap, 7);
  EXPECT_EQ(m().aux_clk_pos, 1);
  EXPECT_EQ(m().aux_clk_neg, 1);
  EXPECT_EQ(m().run_allowed, 0);
}

// NA's loop, counting its passes.
struct CountingLoop : na::Loop {
  static inline int passes = 0;
  template <bool AfterPass>
  static uint64_t detect(Vsim_top& m) {
    ++passes;
    return na::Loop::detect<AfterPass>(m);
  }
};

// A change of gated input 1 reaches bit 3 of the gated clocks on the next
// run of the stage; the change detection watches the feedback net, so one
// evaluation settles it.
TEST_F(NaClockInput, FeedbackNetsSettleWithinOneEvaluation) {
  m().input_clock_enable[1] = 1;
  m().clock_inputs = 0x02;
  stage();
  EXPECT_EQ(m().gated_clock_fb3, 1);
  EXPECT_EQ(m().domain_clocks & 0x08, 0) << "not in the same run";
  stage();
  EXPECT_EQ(m().domain_clocks & 0x08, 0x08);

  m().clock_inputs = 0x00;
  m().eval();
  EXPECT_EQ(m().domain_clocks & 0x08, 0) << "settled by the evaluation";
  EXPECT_EQ(net(110), 0);
  m().clock_inputs = 0x02;
  m().eval();
  EXPECT_EQ(m().domain_clocks & 0x08, 0x08);
  EXPECT_EQ(net(84), 1);
  EXPECT_EQ(Vsim_top::_change_request(m().symbol_table), 0u);

  // Counted: a settled model takes one pass; a change of gated input 1 takes
  // three (the feedback net moves, then the gated clocks, then nothing).
  using Loop = kivo::eval::EvalLoop<CountingLoop>;
  CountingLoop::passes = 0;
  Loop::eval(m());
  EXPECT_EQ(CountingLoop::passes, 1);
  m().clock_inputs = 0x00;
  CountingLoop::passes = 0;
  Loop::eval(m());
  EXPECT_EQ(CountingLoop::passes, 3);
  EXPECT_EQ(m().domain_clocks & 0x08, 0);
}

// The status copy and the wiring between other blocks.
TEST_F(NaClockInput, StatusCopyAndWiring) {
  m().reset_lines = 0x2A80;
  m().request_latch0 = 1;
  m().handshake_a = 1;
  m().handshake_b = 1;
  m().event_line1 = 1;
  m().event_line0 = 1;
  const uint8_t fa[5] = {1, 2, 3, 0, 2};
  for (unsigned j = 0; j < 5; ++j) m().bus_field_a[j] = fa[j];
  m().merge_bit_a = 1;
  m().merge_vector_b = 0xFFFFE;
  m().merge_bit_b = 1;
  m().pair_clock = 2;
  m().pair_reset = 1;
  m().waveform_clock_select = 3;
  stage();
  EXPECT_EQ(m().model_status, 0x2A80);
  EXPECT_EQ(m().request_latch0_echo, 1);
  EXPECT_EQ(m().request_latch1_echo, 0);
  EXPECT_EQ(m().handshake_equal, 1);
  EXPECT_EQ(m().status_pair, 1);
  EXPECT_EQ(net(slot::kEventLine0), 1);
  // bit j: bit 0 of field j; bit 5 + j: bit 1 of field j.
  EXPECT_EQ(m().bus_split_a, 0b10110'00101);
  EXPECT_EQ(m().merge_vector_a, 2);
  EXPECT_EQ(m().merge_vector_b, 0xFFFFFu);
  EXPECT_EQ(net(slot::kPairClock0), 0);
  EXPECT_EQ(net(slot::kPairClock1), 1);
  EXPECT_EQ(net(slot::kPairReset0), 1);
  EXPECT_EQ(net(slot::kPairReset1), 0);
  EXPECT_EQ(m().waveform_clock_select_eff, 3);
  EXPECT_EQ(m().run_allowed, 1);
}

}  // namespace
