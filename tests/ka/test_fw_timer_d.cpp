// Timer D (IO 0x0A80) under firmware on a booted KA device: the fault
// control loaded by the boot program, the enable and command round trips,
// the waveform modes, the overflow interrupt, software captures, and the
// register rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "families/common/units/timer_d.h"
#include "families/ka/tables.h"
#include "framework/model_verilated.h"
#include "tests/ka/ka_cpu_harness.h"
#include "tests/ka/per_fixture.h"

namespace ka_test {
namespace {

uint8_t peekIo(KaCpuHarness& h, uint32_t address) {
  uint32_t length = 1, segment = SEG_DATA, data = 0;
  h.m().dpiPeekMemory(&address, &length, &segment, &data, 0);
  return static_cast<uint8_t>(data);
}

TEST(KaTimerDBoot, FuseFourReachesTheFaultControlAndIdleStatusIsReady) {
  KaCpuHarness h;
  uint32_t fuse = 0x1284, value = 0x5A;
  h.m().dpiPokeFuses(&fuse, &value);
  h.load(R"(
        .org 0
loop:   bra loop
)");
  h.cycle();
  EXPECT_EQ(peekIo(h, 0x0A92), 0x5A);
  EXPECT_EQ(peekIo(h, 0x0A8E), 0x03);
}

// A program that sets compares 2, 5, 8, 11, the waveform mode MODE, the
// overflow interrupt (vector 15, byte 0x003C, counted at 0x3800) and then
// enables the timer on the main clock at /1 (0x0A80 = 0x61).
constexpr const char* kWaves = R"(
        .org 0
        jmp start
        .org 0x3C
        jmp ovf
start:  ldi r16, 0
        st  [0x3800], r16
        ldi r16, 2
        st  [0x0AA8], r16
        ldi r16, 5
        st  [0x0AAA], r16
        ldi r16, 8
        st  [0x0AAC], r16
        ldi r16, 11
        st  [0x0AAE], r16
        ldi r16, MODE
        st  [0x0A81], r16
        ldi r16, 1
        st  [0x0A8C], r16
        fset 7
        ldi r16, 0x61
        st  [0x0A80], r16
        ldi r16, 2
        st  [0x0A81], r16       ; refused: the timer is enabled
loop:   bra loop
ovf:    push r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        ldi r16, 1
        st  [0x0A8D], r16
        pop r16
        reti
)";

// One period of each waveform mode from a fixed point: the counter and the
// phase (bit 0 output A, bit 1 output B, bit 2 the second ramp) after each
// cycle. Mode 0 is one ramp with A high from compare 0 to compare 1 and B
// from compare 2 to compare 3; mode 1 two ramps (0..compare 1 with A, then
// 0..compare 3 with B); mode 2 four ramps ending at each compare; mode 3
// counts down from compare 3 + 1 to 0 and up again, A high around the
// bottom (compare 0), B around the top (compare 2).
struct WaveCase {
  unsigned mode;
  unsigned startCount, startPhase;
  std::vector<unsigned> counts;
  std::string phases;
};

std::vector<unsigned> range(unsigned from, unsigned to) {  // inclusive, either direction
  std::vector<unsigned> v;
  if (from <= to)
    for (unsigned c = from; c <= to; ++c) v.push_back(c);
  else
    for (unsigned c = from + 1; c-- > to;) v.push_back(c);
  return v;
}
std::vector<unsigned> join(std::initializer_list<std::vector<unsigned>> parts) {
  std::vector<unsigned> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

class KaTimerDWaves : public ::testing::TestWithParam<WaveCase> {};

TEST_P(KaTimerDWaves, OnePeriodOfCounterPhaseAndOutputs) {
  const WaveCase& c = GetParam();
  KaCpuHarness h;
  std::string src = kWaves;
  src.replace(src.find("MODE"), 4, std::to_string(c.mode));
  h.load(src);
  // The enable round trip: 0x0A8E bit 0 drops after the enable write and
  // returns once the counting side has answered.
  ASSERT_TRUE(runUntil(h, 200, [&] { return (peekIo(h, 0x0A8E) & 1u) == 0; }));
  int away = 0;
  while ((peekIo(h, 0x0A8E) & 1u) == 0 && away < 50) h.cycle(), ++away;
  EXPECT_GE(away, 2);
  EXPECT_LE(away, 8);
  ASSERT_TRUE(runUntil(h, 200, [&] { return h.m().psc_counter == c.startCount && h.m().psc_phase == c.startPhase; }));
  const Vsim_top& m = h.m();
  for (std::size_t i = 0; i < c.counts.size(); ++i) {
    const unsigned phase = static_cast<unsigned>(c.phases[i] - '0');
    EXPECT_EQ(m.psc_counter, c.counts[i]) << "step " << i;
    EXPECT_EQ(m.psc_phase, phase) << "step " << i;
    // Outputs A and B follow the phase; C and D follow A (0x0A82 bits 6, 7 clear).
    const unsigned a = phase & 1u, b = (phase >> 1) & 1u;
    EXPECT_EQ(m.timer_d_wave_out, a | b << 1 | a << 2 | a << 3) << "step " << i;
    h.cycle();
  }
  EXPECT_EQ(m.psc_counter, c.startCount) << "one period";
  EXPECT_EQ(m.psc_phase, c.startPhase);
  EXPECT_EQ(m.psc_wave_mode, c.mode) << "the configuration write while enabled was refused";
  // The overflow flag reaches the handler through vector 15 (at most once
  // per period; with a period this short a flag that comes while the
  // handler's clearing write lands is cleared with it).
  for (int i = 0; i < 4 * static_cast<int>(c.counts.size()); ++i) h.cycle();
  EXPECT_GE(h.sram(0x3800), 2);
  EXPECT_LE(h.sram(0x3800), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, KaTimerDWaves,
    ::testing::Values(WaveCase{0, 0, 0, range(0, 11), "000111444666"},
                      WaveCase{1, 0, 0, join({range(0, 5), range(0, 11)}), "000111" "444444444666"},
                      WaveCase{2, 0, 0, join({range(0, 2), range(0, 5), range(0, 8), range(0, 11)}),
                               "000" "111111" "444444444" "666666666666"},
                      WaveCase{3, 12, 2, join({range(12, 1), range(0, 11)}), "222220000001" "555444444666"}),
    [](const ::testing::TestParamInfo<WaveCase>& i) { return "mode" + std::to_string(i.param.mode); });

// The outputs at the pins: with the output enables in IO 0x0A92 bits 7..4
// (from fuse 4, which the boot program copies there), timer D takes over PA4
// (A), PA5 (B), PC0 (C) and PC1 (D): each enabled pin is driven with its
// output's level and the input registers (IO 0x0002, 0x000A) show it; a pin
// whose output is not enabled keeps its own (undriven, 0) level.
class KaTimerDPins : public ::testing::TestWithParam<unsigned> {};

TEST_P(KaTimerDPins, EnabledOutputsDriveTheirPins) {
  const unsigned enables = GetParam();
  KaCpuHarness h;
  uint32_t fuse = 0x1284, value = enables << 4;
  h.m().dpiPokeFuses(&fuse, &value);
  std::string src = kWaves;
  src.replace(src.find("MODE"), 4, "0");
  h.load(src);
  // From the start of a period of the running timer.
  ASSERT_TRUE(runUntil(h, 400, [&] { return h.m().psc_counter == 5; }));
  ASSERT_TRUE(runUntil(h, 400, [&] { return h.m().psc_counter == 0 && h.m().psc_phase == 0; }));
  EXPECT_EQ(peekIo(h, 0x0A92) >> 4, enables);
  unsigned seenHigh = 0;
  for (int i = 0; i < 24; ++i) {
    const unsigned wave = h.m().timer_d_wave_out & 15u;
    const unsigned pa = peekIo(h, 0x0002), pc = peekIo(h, 0x000A);
    const unsigned pins = ((pa >> 4) & 1u) | ((pa >> 5) & 1u) << 1 | (pc & 1u) << 2 | ((pc >> 1) & 1u) << 3;
    EXPECT_EQ(pins, wave & enables) << "cycle " << i;
    seenHigh |= pins;
    h.cycle();
  }
  EXPECT_EQ(seenHigh, enables) << "every enabled pin went high in a period";
}

INSTANTIATE_TEST_SUITE_P(Enables, KaTimerDPins, ::testing::Values(0x0u, 0x5u, 0xFu),
                         [](const ::testing::TestParamInfo<unsigned>& i) { return "enables" + std::to_string(i.param); });

// A software capture (0x0A84 bit 3) while the counter runs: the value stays
// readable through the low byte until the high byte is read.
constexpr const char* kCapture = R"(
        .org 0
start:  ldi r16, 200
        st  [0x0AAE], r16
        ldi r16, 0x61
        st  [0x0A80], r16
        ldi r17, 30
d1:     dec r17
        bfc 1, d1
        ldi r16, 0x08
        st  [0x0A84], r16
        ldi r17, 10
d2:     dec r17
        bfc 1, d2
        ld  r16, [0x0AA2]
        st  [0x3801], r16
        ld  r16, [0x0AA2]
        st  [0x3802], r16
        ld  r16, [0x0AA3]
        st  [0x3803], r16
        ldi r17, 10
d3:     dec r17
        bfc 1, d3
        ld  r16, [0x0AA2]
        st  [0x3804], r16
        ldi r16, 1
        st  [0x3805], r16
loop:   bra loop
)";

TEST(KaTimerDCapture, SoftwareCaptureHoldsUntilTheHighByteIsRead) {
  KaCpuHarness h;
  h.load(kCapture);
  ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3805) == 1; }));
  const uint16_t value = h.m().psc_capture_a_value;
  EXPECT_GT(value, 0);
  EXPECT_LT(value, 200);
  EXPECT_EQ(h.sram(0x3801), value & 0xFF);
  EXPECT_EQ(h.sram(0x3802), value & 0xFF) << "a low-byte read leaves the capture pending";
  EXPECT_EQ(h.sram(0x3803), value >> 8);
  EXPECT_EQ(h.sram(0x3804), 0) << "the high-byte read released it";
  EXPECT_EQ(peekIo(h, 0x0A84), 0) << "command bits act once";
}

// ---- unit fixture: the register rules --------------------------------------------

namespace td = kivo::units::timer_d;

td::Access access(unsigned offset, uint8_t d, bool write, bool prot = false, bool debug = false) {
  return td::Access{(write ? 0x180u : 0x280u) | (prot ? 2u : 0u) | (debug ? 1u : 0u) | uint32_t{d} << 10 |
                    uint32_t{0xA80u + offset} << 18};
}

struct RuleCase {
  const char* name;
  unsigned offset;
  uint8_t data;
  bool enabled, enableReady, commandReady, prot, peripheralReset;
  unsigned readOffset;
  uint8_t before, after;  // the read-back byte before (preset by a debug store) and after
};

class TimerDRules : public PerTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TimerDRules, WriteLandsOnlyWhenItsConditionHolds) {
  const RuleCase& c = GetParam();
  m.psc_enable = 0, m.psc_enable_ready = 1, m.psc_command_ready = 1;
  // Preset through the same writes while everything is open.
  if (c.readOffset == 0x12)
    td::faultControl(m, access(0x12, c.before, true, true), false, false);
  else
    td::registerClock(m, access(c.readOffset, c.before, true), false);
  ASSERT_EQ(td::readByte(m, c.readOffset, false), c.before);
  m.psc_enable = c.enabled, m.psc_enable_ready = c.enableReady, m.psc_command_ready = c.commandReady;
  const td::Access a = access(c.offset, c.data, true, c.prot);
  td::registerClock(m, a, c.peripheralReset);
  td::faultControl(m, a, c.peripheralReset, false);
  EXPECT_EQ(td::readByte(m, c.readOffset, false), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TimerDRules,
    ::testing::Values(
        RuleCase{"cfg_while_off", 0x01, 2, false, true, true, false, false, 0x01, 1, 2},
        RuleCase{"cfg_while_enabled", 0x01, 2, true, true, true, false, false, 0x01, 1, 1},
        RuleCase{"cfg_while_enable_in_flight", 0x01, 2, false, false, true, false, false, 0x01, 1, 1},
        RuleCase{"interrupt_enables_any_time", 0x0C, 0xFF, true, false, false, false, false, 0x0C, 0, 0x0D},
        RuleCase{"cmd_register_while_ready", 0x15, 0x5A, true, true, true, false, false, 0x15, 0, 0x5A},
        RuleCase{"cmd_register_during_command", 0x15, 0x5A, true, true, false, false, false, 0x15, 0, 0},
        RuleCase{"compare_low_byte", 0x28, 0x34, true, true, true, false, false, 0x28, 0x12, 0x34},
        RuleCase{"compare_high_nibble_only", 0x29, 0xF7, true, true, true, false, false, 0x29, 0x01, 0x07},
        RuleCase{"compare_during_command", 0x2E, 0x34, true, true, false, false, false, 0x2E, 0x12, 0x12},
        RuleCase{"fault_control_protected", 0x12, 0xA5, false, true, true, true, false, 0x12, 0x5A, 0xA5},
        RuleCase{"fault_control_unprotected", 0x12, 0xA5, false, true, true, false, false, 0x12, 0x5A, 0x5A},
        RuleCase{"fault_control_while_enabled", 0x12, 0xA5, true, true, true, true, false, 0x12, 0x5A, 0x5A},
        RuleCase{"fault_control_keeps_through_peripheral_reset", 0x00, 0, false, true, true, false, true, 0x12, 0x5A,
                 0x5A},
        RuleCase{"peripheral_reset_clears_cfg", 0x00, 0, false, true, true, false, true, 0x01, 3, 0}),
    [](const ::testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.name); });

TEST_F(PerTest, TimerDCompareMirrorAndAutoUpdate) {
  m.psc_enable_ready = 1, m.psc_command_ready = 1;
  td::registerClock(m, access(0x02, 0x0A, true), false);  // auto update, mirror
  td::registerClock(m, access(0x2A, 0x77, true), false);
  EXPECT_EQ(m.psc_compare[1], 0x77);
  EXPECT_EQ(m.psc_compare[3], 0x77) << "compare 1 mirrored to compare 3";
  m.psc_enable = 1;
  td::commandRegister(m, access(0x2B, 0x01, true), false);
  EXPECT_EQ(m.psc_cmd & 1u, 1u) << "the high byte of compare 1 with mirror asks for a sync at the end of the cycle";
  EXPECT_TRUE(td::requests(m, access(0x2B, 0x01, true)).commandRequest);
  EXPECT_EQ(td::readByte(m, 0x04, false), 0) << "the CPU reads the command register as 0";
}

TEST_F(PerTest, TimerDFlagsClearByWritingOneAndClearingWins) {
  m.psc_enable_ready = 1, m.psc_command_ready = 1;
  m.psc_int_flags = 0x0D;
  td::syncClock(m, access(0x0D, 0x05, true), false, false);
  EXPECT_EQ(m.psc_int_flags, 0x08);
  td::syncClock(m, access(0x0D, 0x04, true, false, true), false, false);
  EXPECT_EQ(m.psc_int_flags, 0x04) << "the debug master stores";
  // An overflow event arriving in the same edge as the write of one: the
  // flag stays clear.
  m.psc_int_flags = 0;
  m.psc_cpu_sync2 = td::bit(td::kOverflow);
  td::syncClock(m, access(0x0D, 0x01, true), false, false);
  EXPECT_EQ(m.psc_int_flags, 0);
  EXPECT_EQ(m.psc_cpu_tgl & td::bit(td::kOverflow), td::bit(td::kOverflow)) << "the event is acknowledged";
  // Without the write it sets the flag.
  m.psc_cpu_sync1 = 0;
  m.psc_cpu_sync2 = 0;
  td::syncClock(m, access(0x00, 0, false), false, false);
  EXPECT_EQ(m.psc_int_flags, 1);
}

// ---- unit fixture: the counting side ------------------------------------------------

class TimerDCount : public PerTest {
 protected:
  TimerDCount() {
    m.psc_running = 1;
    m.psc_enable = 1;
  }
  void step(td::Controls c = up(), bool halt = false) {
    td::countNets(m);
    td::inputNets(m);
    td::CountIn in;
    in.ctl = c;
    in.debugHalt = halt;
    td::countClock(m, in);
    td::countNets(m);
    td::inputNets(m);
  }
  static td::Controls up() {
    td::Controls c;
    c.up = true;
    return c;
  }
};

TEST_F(TimerDCount, FilterTablesAreTheChipsAndNeedFourTicks) {
  for (unsigned i = 0; i < 32; ++i) {
    EXPECT_EQ(td::kFilterNext[i],
              __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__filter_state_nxt[i]);
    EXPECT_EQ(td::filterClear(i),
              __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__clr_filter_cnt[i] != 0);
    EXPECT_EQ(td::filterInc(i),
              __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__inc_filter_cnt[i] != 0);
  }
  // Without the filter the edge comes with the synchronised rise; with it,
  // a level held long enough gives one edge four ticks later, a short pulse
  // none.
  int rawAt = -1;
  for (const unsigned filter : {0u, 1u}) {
    for (const unsigned width : {2u, 8u}) {
      m.psc_filter_enable = static_cast<uint8_t>(filter);
      m.psc_filt_state[0] = m.psc_filt_count[0] = 0;
      m.psc_in_sync = m.psc_in_sync1 = m.psc_in_prev = 0;
      unsigned edges = 0;
      int at = -1;
      for (unsigned k = 0; k < width + 8; ++k) {
        m.psc_in_raw = k < width ? 1 : 0;
        step();
        if (m.psc_in_edge & 1u) ++edges, at = static_cast<int>(k);
      }
      EXPECT_EQ(edges, (!filter || width >= 4) ? 1u : 0u) << "filter " << filter << ", high for " << width;
      if (!filter && width == 8) rawAt = at;
      if (filter && width == 8) {
        EXPECT_EQ(at, rawAt + 4);
      }
    }
  }
}

// The input-mode decoder: the terms of one input and what it asks for.
struct DecodeCase {
  const char* name;
  unsigned input, mode;
  uint8_t level, edge, phase, latches, cfg2;
  uint8_t restart, jump, faultA, faultB, cross, stall, direct;
};

class TimerDDecode : public PerTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(TimerDDecode, Outputs) {
  const DecodeCase& c = GetParam();
  (c.input ? m.psc_input_mode_b : m.psc_input_mode_a) = static_cast<uint8_t>(c.mode);
  m.psc_in_level = static_cast<uint8_t>(c.level << c.input);
  m.psc_in_edge = static_cast<uint8_t>(c.edge << c.input);
  m.psc_phase = c.phase;
  m.psc_in_latch = static_cast<uint8_t>(c.latches << (3 * c.input));
  m.psc_input_cfg2 = static_cast<uint8_t>(c.cfg2 << c.input);
  td::LatchTerms lt[2];
  td::inputDecode(m, false, lt);
  EXPECT_EQ(m.psc_in_restart, c.restart);
  EXPECT_EQ(m.psc_in_jump, c.jump);
  EXPECT_EQ(m.psc_fault_req_a, c.faultA);
  EXPECT_EQ(m.psc_fault_req_b, c.faultB);
  EXPECT_EQ(m.psc_fault_cross, c.cross);
  EXPECT_EQ(m.psc_in_stall, c.stall);
  EXPECT_EQ(m.psc_in_direct, c.direct);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TimerDDecode,
    ::testing::Values(
        DecodeCase{"mode0_only_latch3_faults", 0, 0, 1, 1, 0, 4, 0, 0, 0, 1, 0, 0, 0, 3},
        DecodeCase{"mode1_a_first_ramp", 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 3},
        DecodeCase{"mode1_a_second_ramp", 0, 1, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 3},
        DecodeCase{"mode1_b_second_ramp", 1, 1, 1, 0, 4, 0, 0, 2, 0, 2, 2, 0, 0, 3},
        DecodeCase{"mode2_a_blocked_by_latch1", 0, 2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3},
        DecodeCase{"mode4_b_level", 1, 4, 1, 0, 0, 0, 0, 0, 0, 2, 2, 2, 0, 3},
        DecodeCase{"mode6_a_edge_second_ramp", 0, 6, 1, 1, 4, 0, 0, 1, 0, 1, 1, 1, 0, 3},
        DecodeCase{"mode7_b_edge", 1, 7, 1, 1, 0, 0, 0, 8, 0, 2, 2, 2, 2, 3},
        DecodeCase{"mode8_a_registered_path", 0, 8, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 2},
        DecodeCase{"mode9_b_edge_with_output_b", 1, 9, 0, 1, 2, 0, 0, 0, 0, 0, 2, 0, 0, 3},
        DecodeCase{"mode10_a_latch3_holds", 0, 10, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 3},
        DecodeCase{"mode12_defaults", 1, 12, 1, 1, 7, 4, 1, 0, 0, 0, 2, 0, 0, 3}),
    [](const ::testing::TestParamInfo<DecodeCase>& i) { return std::string(i.param.name); });

// A command crosses to the counting side and back: the counting side sees
// the request after two of its edges and takes it at the third (a capture
// here), and the register side sees the answer after two of its edges.
TEST_F(TimerDCount, CommandRoundTrip) {
  m.psc_enable_ready = 1, m.psc_command_ready = 1;
  m.psc_counter = 40;
  const td::Access w = access(0x04, 0x08, true);
  ASSERT_TRUE(td::requests(m, w).commandRequest);
  td::commandRegister(m, w, false);
  td::syncClock(m, w, false, false);
  EXPECT_EQ(m.psc_command_ready, 0);
  EXPECT_EQ(m.psc_cmd, 0x08);
  int edges = 0;
  std::string counts;
  while (!m.psc_command_ready && edges < 20) {
    const td::Access none = access(0x00, 0, false);
    step();
    td::commandRegister(m, none, false);
    td::syncClock(m, none, false, false);
    ++edges;
  }
  EXPECT_EQ(edges, 4);
  EXPECT_EQ(m.psc_capture_a_value, 42) << "taken at the third counting edge";
  EXPECT_EQ(m.psc_cmd, 0x08) << "held while the channel was busy";
  td::commandRegister(m, access(0x00, 0, false), false);
  EXPECT_EQ(m.psc_cmd, 0) << "cleared at the first main edge with the channel idle";
  td::captureRegisters(m);
  EXPECT_EQ(m.psc_capture_a, 42) << "the capture arrives with the command's answer";
}

TEST_F(TimerDCount, CaptureWhilePendingKeepsTheFirstValue) {
  m.psc_counter = 5;
  m.psc_in_capture = 1;
  td::CountIn in;
  in.ctl = up();
  td::countClock(m, in);
  EXPECT_EQ(m.psc_capture_a_value, 5);
  m.psc_counter = 9;
  td::countClock(m, in);
  EXPECT_EQ(m.psc_capture_a_value, 5) << "the channel is still in flight";
}

TEST_F(TimerDCount, DebuggerHaltFreezesTheCounterUnlessRunWhileHalted) {
  m.psc_counter = 7;
  step(up(), true);
  EXPECT_EQ(m.psc_counter, 7);
  m.psc_copy_debug_run = 1;
  step(up(), true);
  EXPECT_EQ(m.psc_counter, 8);
}

TEST_F(TimerDCount, DitherEightCarriesEverySecondCycle) {
  m.psc_copy_dither_value = 8;
  td::Controls end = up();
  end.cycleEnd = true;
  std::string carries;
  for (int k = 0; k < 6; ++k) {
    step(end);
    carries += ((m.psc_dither_acc >> 4) & 1u) ? '1' : '0';
  }
  EXPECT_EQ(carries, "010101");
}

TEST_F(TimerDCount, DelayPrescaleThreeTicksEveryEightClocks) {
  m.psc_copy_delay_select = 1;
  m.psc_copy_delay_prescale = 3;
  m.psc_copy_delay_value = 0xFF;
  m.psc_delay_event = 1;
  step();
  m.psc_delay_event = 0;
  ASSERT_EQ(m.psc_delay_active, 1);
  unsigned ticks = 0;
  for (int k = 0; k < 32; ++k) {
    m.psc_delay_event = 0;
    step();
    ticks += m.psc_delay_tick & 1u;
  }
  EXPECT_EQ(ticks, 4u);
  EXPECT_EQ(m.psc_delay_count, 4);
}

TEST_F(TimerDCount, CountPrescalerTicksEveryFourClocks) {
  m.psc_count_prescale = 1;
  std::string counts;
  for (int k = 0; k < 8; ++k) {
    step();
    counts += static_cast<char>('0' + m.psc_counter);
  }
  EXPECT_EQ(counts, "00001111") << "the prescaler runs 1, 2, 3, 4 and ticks at 4";
  m.psc_count_prescale = 3;
  for (int k = 0; k < 40; ++k) step();
  EXPECT_EQ(m.psc_counter, 1) << "prescale 3 never ticks";
}

}  // namespace
}  // namespace ka_test

namespace ka_test {
namespace {

// The fault control at IO 0x0A92 is protected: firmware writes it within the
// IO-register protection window (key 0xC3 to IO 0x0034), and a plain write
// is ignored.
TEST(KaTimerDProtected, FaultControlTakesAWriteAfterTheKeyOnly) {
  for (bool key : {true, false}) {
    KaCpuHarness h;
    h.load(key ? R"(
        .org 0
        ldi r16, 0xC3
        ldi r17, 0xA5
        st  [0x0034], r16
        st  [0x0A92], r17
        ldi r16, 1
        st  [0x3800], r16
loop:   bra loop
)"
               : R"(
        .org 0
        ldi r17, 0xA5
        st  [0x0A92], r17
        ldi r16, 1
        st  [0x3800], r16
loop:   bra loop
)");
    ASSERT_TRUE(runUntil(h, 500, [&] { return h.sram(0x3800) == 1; }));
    for (int i = 0; i < 10; ++i) h.cycle();
    EXPECT_EQ(peekIo(h, 0x0A92), key ? 0xA5 : 0x00) << (key ? "after the key" : "without the key");
  }
}

// Input A driven by PA1 through event channel 0 (user 6), with the counter
// stopped in phase 0 (no counter tick) and the counting clock divided by 8.
// In a level-fault mode (4 and 10) a high input puts output A (PA4) on its
// fault value 1 at once; the decoder's own request would come only after
// the counting side's synchroniser (two edges of the slow counting clock).
// Mode 5 faults only while an output is active, so the input leaves the
// output alone in phase 0. PA1 low again ends the fault in mode 4; mode 10
// holds it in latch 3 until the level is low with output A inactive, which
// needs a counting edge.
constexpr const char* kDirectFault = R"(
        .org 0
        ldi r16, 0x02
        st  [0x0000], r16      ; PA1 output
        ldi r16, 11
        st  [0x0182], r16      ; channel 0: PA1
        ldi r16, 3
        st  [0x0198], r16      ; user 6 (input A): channel 0
        ldi r16, MODE
        st  [0x0A90], r16
        ldi r16, 0x01
        st  [0x0A88], r16      ; input A enabled
        ldi r16, 0x7F
        st  [0x0A80], r16      ; main clock, /8, no counter tick, enabled
        ldi r17, 60
d1:     dec r17
        bfc 1, d1
        ldi r16, 1
        st  [0x3800], r16
        ldi r16, 0x02
        st  [0x0001], r16      ; PA1 high
        ldi r17, 40
d2:     dec r17
        bfc 1, d2
        ldi r16, 2
        st  [0x3800], r16
        ldi r16, 0
        st  [0x0001], r16      ; PA1 low
loop:   bra loop
)";

TEST(KaTimerDFaults, LevelModesFaultTheOutputAtOnce) {
  struct Case {
    unsigned mode;
    bool faults;
  };
  for (const Case c : {Case{4, true}, Case{10, true}, Case{5, false}}) {
    KaCpuHarness h;
    uint32_t fuse = 0x1284, value = 0x31;  // outputs A and B on their pins, fault value of A = 1
    h.m().dpiPokeFuses(&fuse, &value);
    std::string src = kDirectFault;
    src.replace(src.find("MODE"), 4, std::to_string(c.mode));
    h.load(src);
    ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3800) == 1; })) << c.mode;
    ASSERT_TRUE(h.m().psc_running & 1u) << c.mode;
    EXPECT_EQ((peekIo(h, 0x0002) >> 4) & 1u, 0u) << "output A low in phase 0, mode " << c.mode;
    // From the write of PA1 high: output A follows within a few cycles.
    ASSERT_TRUE(runUntil(h, 200, [&] { return (peekIo(h, 0x0002) >> 1) & 1u; })) << "PA1 high, mode " << c.mode;
    int cycles = 0;
    while (!((peekIo(h, 0x0002) >> 4) & 1u) && cycles < 60) h.cycle(), ++cycles;
    if (c.faults)
      EXPECT_LE(cycles, 3) << "mode " << c.mode;
    else
      EXPECT_EQ(cycles, 60) << "mode " << c.mode;
    EXPECT_EQ((peekIo(h, 0x0002) >> 5) & 1u, 0u) << "output B's fault value is 0, mode " << c.mode;
    ASSERT_TRUE(runUntil(h, 2000, [&] { return h.sram(0x3800) == 2; })) << c.mode;
    for (int i = 0; i < 40; ++i) h.cycle();
    EXPECT_EQ((peekIo(h, 0x0002) >> 4) & 1u, 0u) << "fault over, mode " << c.mode;
  }
}

// ---- unit fixture: event inputs, faults and outputs ----------------------------------

// The output stage with waveform A = 1, B = 0 and fault values 0b1010: which
// side is in fault from the decoder's requests, an input's direct level
// fault (modes 4 and 10 only), the cross term and the forced fault, and
// where outputs C and D take their side from.
struct OutputCase {
  const char* name;
  unsigned modeA, modeB;
  uint8_t inputs, reqA, reqB, cross, cdSelect;
  bool force;
  uint8_t out;  // bits 0-3: outputs A-D
};

class TimerDOutputs : public PerTest, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(TimerDOutputs, FaultSidesAndLevels) {
  const OutputCase& c = GetParam();
  m.psc_input_mode_a = static_cast<uint8_t>(c.modeA), m.psc_input_mode_b = static_cast<uint8_t>(c.modeB);
  m.psc_in_raw = c.inputs;
  m.psc_fault_req_a = c.reqA, m.psc_fault_req_b = c.reqB, m.psc_fault_cross = c.cross;
  m.psc_out_c_select = c.cdSelect & 1u, m.psc_out_d_select = (c.cdSelect >> 1) & 1u;
  m.psc_wave_a = 1, m.psc_wave_b = 0;
  m.psc_fault_values = 0xA;
  td::outputStage(m, c.force);
  EXPECT_EQ(m.timer_d_wave_out, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerDOutputs,
    ::testing::Values(OutputCase{"no_fault", 0, 0, 3, 0, 0, 0, 0, false, 0xD},
                      OutputCase{"mode0_input_never_faults", 0, 0, 1, 0, 0, 0, 0, false, 0xD},
                      OutputCase{"mode4_a_level_faults_both_sides", 4, 0, 1, 0, 0, 1, 0, false, 0xA},
                      OutputCase{"mode4_a_low_no_fault", 4, 0, 2, 0, 0, 1, 0, false, 0xD},
                      OutputCase{"mode4_a_without_cross_own_side_only", 4, 0, 1, 0, 0, 0, 0, false, 0x8},
                      OutputCase{"mode10_b_level_own_side", 0, 10, 2, 0, 0, 0, 0, false, 0xF},
                      OutputCase{"mode10_b_output_c_from_side_b", 0, 10, 2, 0, 0, 0, 1, false, 0xB},
                      OutputCase{"mode5_level_faults_only_through_the_decoder", 5, 0, 1, 0, 0, 1, 0, false, 0xD},
                      OutputCase{"decoder_request_side_b_to_c_and_d", 0, 0, 0, 0, 2, 0, 3, false, 0xB},
                      OutputCase{"cross_from_input_b_to_side_a", 0, 4, 2, 0, 0, 2, 0, false, 0xA},
                      OutputCase{"forced_fault", 0, 0, 0, 0, 0, 0, 0, true, 0xA}),
    [](const ::testing::TestParamInfo<OutputCase>& i) { return std::string(i.param.name); });

// The event inputs: level select, gate and enables, the capture latches (set
// wins over clear) and the path each input takes to the counting side.
TEST_F(PerTest, TimerDEventInputsLatchesAndPaths) {
  m.psc_event_enable[0] = m.psc_event_enable[1] = 1;
  m.psc_in_direct = 3;
  td::EventIn in;
  in.gate = true;
  in.events = 1;
  td::eventInputs(m, in);
  EXPECT_EQ(m.timer_d_event_enabled, 1);
  EXPECT_EQ(m.psc_in_raw, 1) << "direct path";
  m.psc_event_edge[0] = m.psc_event_edge[1] = 1;  // both inverted
  td::eventInputs(m, in);
  EXPECT_EQ(m.timer_d_event_enabled, 2) << "A inverted to 0, B inverted to 1";
  m.psc_event_edge[0] = m.psc_event_edge[1] = 0;
  in.gate = false;
  td::eventInputs(m, in);
  EXPECT_EQ(m.timer_d_event_enabled, 0) << "gate closed";
  // Capture latches: set, hold, set wins over clear, cleared.
  in.gate = true;
  m.timer_d_capture_a = m.timer_d_capture_b = 0;
  in.events = 1, in.clear = 3;
  td::eventInputs(m, in);
  EXPECT_EQ(m.timer_d_capture_a, 1) << "set wins";
  EXPECT_EQ(m.timer_d_capture_b, 0);
  in.events = 0, in.clear = 0;
  m.psc_in_direct = 2;  // input A on the registered path
  td::eventInputs(m, in);
  EXPECT_EQ(m.timer_d_capture_a, 1) << "holds";
  EXPECT_EQ(m.psc_in_raw, 1) << "A from its latch, B directly";
  in.clear = 1;
  td::eventInputs(m, in);
  EXPECT_EQ(m.timer_d_capture_a, 0);
  EXPECT_EQ(m.psc_in_raw, 0);
  // Test mode: the direct path takes the test level, the latches still the
  // functional events.
  m.psc_in_direct = 3;
  in.clear = 0, in.events = 2, in.testMode = true, in.testLevel = false;
  td::eventInputs(m, in);
  EXPECT_EQ(m.psc_in_raw, 0);
  EXPECT_EQ(m.timer_d_capture_b, 1);
  in.testLevel = true;
  td::eventInputs(m, in);
  EXPECT_EQ(m.psc_in_raw, 3);
  // The block keeps input A out, the force makes both active.
  in.testMode = false, in.events = 1, in.blockA = true;
  m.timer_d_capture_a = m.timer_d_capture_b = 0;
  td::eventInputs(m, in);
  EXPECT_EQ(m.timer_d_event_enabled, 0);
  in.force = true;
  td::eventInputs(m, in);
  EXPECT_EQ(m.timer_d_event_enabled, 3);
}

}  // namespace
}  // namespace ka_test
