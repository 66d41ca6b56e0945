// The clock-input stage: the clock nets, the gated clocks, the module clocks
// and the ripple dividers' stage clocks formed from the clock inputs (the
// first step of every pass), and the wiring it carries between other blocks.
//
// In normal mode each divider stage above stage 0 is clocked by the inverted
// output of the stage before it; in test clock mode by the divider's source
// clock, and a few nets take the test clock (domain_clocks bit 9) instead.
// The stage keeps no state but the three feedback nets that become bits 2, 3
// and 7 of the gated clock vector on its next run.
#include "families/na/units/clock_input.h"

#include "families/na/state.h"
#include "families/na/units/sys.h"

namespace {

using namespace na;

inline uint8_t bit(uint32_t v, unsigned k) { return static_cast<uint8_t>((v >> k) & 1u); }

// Stage clocks of a divider of `stages` stages: stage 0 from `first`, stage
// k from NOT q bit k-1 (normal) or the source (test mode).
inline uint32_t stageClocks(uint32_t q, unsigned stages, uint8_t first, uint8_t source, bool test) {
  uint32_t clk = first;
  for (unsigned k = 1; k < stages; ++k) clk |= static_cast<uint32_t>(test ? source : (bit(q, k - 1) ^ 1u)) << k;
  return clk;
}

// The stage clocks of a divider into their trigger slots.
inline void divider(uint8_t* net, const slot::Divider& s, uint32_t clk, unsigned stages) {
  net[s.stage0] = bit(clk, 0);
  net[s.stage1] = bit(clk, 1);
  for (unsigned k = 2; k < stages; ++k) net[s.from2 + k - 2] = bit(clk, k);
}

// Output bit j of a bus split is bit 0 of field j, bit 5 + j its bit 1.
inline uint16_t busSplit(const uint8_t (&field)[5]) {
  uint16_t v = 0;
  for (unsigned j = 0; j < 5; ++j) v |= static_cast<uint16_t>((bit(field[j], 0) << j) | (bit(field[j], 1) << (5 + j)));
  return v;
}

}  // namespace

void Vsim_top::_combo__TOP__3(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  // The reset controller's copies from before the pass and the gate of its
  // register clock, which this stage forms as a module clock.
  na::rstctrl::passStart(m);
  uint8_t* const net = m.clock_net;
  const bool test = m.test_clock_mode != 0;
  const uint8_t ci = m.clock_inputs;

  // 1. The status copy and the wiring.
  m.model_status = m.reset_lines;
  m.request_latch0_echo = m.request_latch0;
  m.request_latch1_echo = m.request_latch1;
  m.handshake_equal = m.handshake_a == m.handshake_b ? 1 : 0;
  m.status_pair = static_cast<uint8_t>(m.event_line1 | (m.event_line3 << 1));
  m.event_line0_net = m.event_line0;
  net[slot::kEventLine0] = m.event_line0;
  m.bus_split_a = busSplit(m.bus_field_a);
  m.bus_split_b = busSplit(m.bus_field_b);
  m.merge_vector_a = static_cast<uint16_t>((m.merge_vector_a & ~2u) | (m.merge_bit_a << 1));
  m.merge_vector_b = (m.merge_vector_b & ~1u) | m.merge_bit_b;
  net[slot::kPairClock0] = bit(m.pair_clock, 0);
  net[slot::kPairClock1] = bit(m.pair_clock, 1);
  net[slot::kPairReset0] = bit(m.pair_reset, 0);
  net[slot::kPairReset1] = bit(m.pair_reset, 1);
  m.waveform_clock_select_eff = test ? 0 : m.waveform_clock_select;
  m.run_allowed = (test || m.run_block) ? 0 : 1;

  // 2. Raw nets.
  for (unsigned k = 0; k < 5; ++k) {
    m.clk_in[k] = bit(ci, k);
    net[slot::kClkIn[k]] = m.clk_in[k];
  }
  m.clk_in3_src = m.clkctrl_regs[0x1C] & 0x04 ? m.ext_clk_pin : bit(ci, 3);
  net[slot::kClkIn3Src] = m.clk_in3_src;

  // 3. Gated inputs and the live ones.
  uint8_t gated = 0;
  for (unsigned k = 0; k < 5; ++k) {
    m.gated_in[k] = static_cast<uint8_t>((k == 3 ? m.clk_in3_src : m.clk_in[k]) & m.input_clock_enable[k]);
    gated |= static_cast<uint8_t>(m.gated_in[k] << k);
  }
  m.gated_inputs = gated;
  m.gated_fast_pair = static_cast<uint8_t>(m.gated_in[1] | (m.gated_in[4] << 1));
  net[slot::kGatedIn0Rise] = net[slot::kGatedIn0Fall] = m.gated_in[0];
  net[slot::kGatedIn1] = m.gated_in[1];
  net[slot::kGatedIn2Rise] = net[slot::kGatedIn2Fall] = m.gated_in[2];
  net[slot::kGatedIn3] = m.gated_in[3];
  net[slot::kGatedIn4] = m.gated_in[4];
  static constexpr uint8_t kLiveInput[4] = {0, 2, 3, 4};
  for (unsigned k = 0; k < 4; ++k) {
    m.gated_in_live[k] = static_cast<uint8_t>(m.gated_in[kLiveInput[k]] & (m.source_clock_block ^ 1u));
    net[slot::kGatedInLive[k]] = m.gated_in_live[k];
  }

  // 4. Divider on clock input 3: stage 0 always from the raw input.
  m.ripple_div_in3_clk = stageClocks(m.ripple_div_in3_q, 17, bit(ci, 3) ^ 1u, bit(ci, 3), test);
  divider(net, slot::kDivIn3, m.ripple_div_in3_clk, 17);

  // 5. The gated clock vector, with the feedback nets of the previous run.
  const uint16_t gc = static_cast<uint16_t>(
      (m.main_clock_net & 1u) | (m.gated_clock_src1 << 1) | (m.gated_clock_fb2 << 2) | (m.gated_clock_fb3 << 3) |
      (m.gated_clock_src4 << 4) | (m.gated_clock_src5 << 5) | (m.gated_clock_src6 << 6) | (m.gated_clock_fb7 << 7) |
      (m.gated_in[2] << 8) | (m.domain_clocks & 0x200u));
  m.domain_clocks = gc;
  m.gated_clocks_port = gc;
  for (unsigned k = 0; k < 10; ++k) {
    if (slot::kGatedClock[k] != 0) net[slot::kGatedClock[k]] = bit(gc, k);
    if (slot::kGatedClockSecond[k] != 0) net[slot::kGatedClockSecond[k]] = bit(gc, k);
  }
  const uint8_t cpu = bit(gc, 0);
  for (unsigned k = 0; k < kModuleClocks; ++k) {
    m.module_clock[k] = static_cast<uint8_t>(cpu & m.module_clock_en[k]);
    net[slot::kModuleClock[k]] = m.module_clock[k];
  }
  m.aux_clk_pos = test ? cpu : m.aux_clk_pin;
  m.aux_clk_neg = test ? cpu : static_cast<uint8_t>(m.aux_clk_pin ^ 1u);
  net[slot::kAuxClkPos] = m.aux_clk_pos;
  net[slot::kAuxClkNeg] = m.aux_clk_neg;

  // 6. Divider on gated input 2.
  m.ripple_div_in2_clk =
      static_cast<uint8_t>(stageClocks(m.ripple_div_in2_q, 7, m.gated_in[2] ^ 1u, m.gated_in[2], test));
  divider(net, slot::kDivIn2, m.ripple_div_in2_clk, 7);

  // 7. Feedback nets, taken up by the next run.
  const uint8_t test_clock = bit(gc, 9);
  m.gated_clock_fb3 = test ? test_clock : m.gated_in[1];
  m.gated_clock_fb2 = m.gated_clock_fb7 = test ? test_clock : bit(m.ripple_div_in2_q, 4);

  // 8. Dividers on gated input 1 and gated clocks 5 and 2 (stage 0 of the
  // last not inverted); the clock groups.
  m.ripple_div_in1_clk =
      static_cast<uint8_t>(stageClocks(m.ripple_div_in1_q, 3, m.gated_in[1] ^ 1u, m.gated_in[1], test));
  divider(net, slot::kDivIn1, m.ripple_div_in1_clk, 3);
  m.fast_tap = test ? static_cast<uint8_t>(test_clock * 7u) : static_cast<uint8_t>(m.ripple_div_in1_q & 7u);
  m.clock_group = static_cast<uint8_t>(m.gated_in[1] | (m.fast_tap << 1) | (m.gated_in[4] << 4));
  m.clock_group_run = m.group_clock_block ? 0 : m.clock_group;
  for (unsigned k = 0; k < 5; ++k) {
    net[slot::kClockGroup + k] = bit(m.clock_group, k);
    net[slot::kClockGroupRun + k] = bit(m.clock_group_run, k);
  }
  const uint8_t gc5 = bit(gc, 5), gc2 = bit(gc, 2);
  m.ripple_div_gc5_clk = static_cast<uint8_t>(stageClocks(m.ripple_div_gc5_q, 3, gc5 ^ 1u, gc5, test));
  divider(net, slot::kDivGc5, m.ripple_div_gc5_clk, 3);
  m.ripple_div_gc2_clk = static_cast<uint16_t>(stageClocks(m.ripple_div_gc2_q, 14, gc2, gc2, test));
  divider(net, slot::kDivGc2, m.ripple_div_gc2_clk, 14);
}
