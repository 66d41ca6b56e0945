// The shared configurable-logic, event-routing and CRC-scan units on a small
// fixture view: the sequencer against the KA model's tables, the register
// write rules, truth tables, filters, the edge detector and the latch modes;
// the event decodes; the CRC-16 step.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/common/units/ccl.h"
#include "families/common/units/crc_scan.h"
#include "families/common/units/event_system.h"
#include "families/ka/state.h"
#include "families/ka/tables.h"

namespace {

namespace ccl = kivo::units::ccl;
namespace ev = kivo::units::events;

// ---- the sequencer tables --------------------------------------------------------

TEST(CclSequencer, FunctionsGiveTheModelsTables) {
  Vsim_top m{"TOP"};
  for (unsigned i = 0; i < 256; ++i) {
    const bool run = i & 1u, out0 = (i >> 5) & 1u, out1 = (i >> 6) & 1u, flop = (i >> 7) & 1u;
    const unsigned mode = (i >> 1) & 15u;
    const bool next = ccl::seqNext(flop, out0, out1, mode, run);
    const bool table = ka::lookup(
        __Vtable24_sim_top__DOT__ISYNT__DOT__i_ccl__DOT__g_seq__BRA__0__KET____DOT__g_seq_if__DOT__u_ccl_seq__DOT__cclseq_dout, i);
    // Where the change table forbids a change the flop holds.
    EXPECT_EQ(next, m.table_change_flags[i] ? table : flop) << "index " << i;
  }
  for (unsigned i = 0; i < 128; ++i) {
    const bool out = ccl::seqOutput(i & 15u, (i >> 6) & 1u, (i >> 5) & 1u, (i >> 4) & 1u);
    EXPECT_EQ(out, ka::lookup(
                       __Vtable23_sim_top__DOT__ISYNT__DOT__i_ccl__DOT__g_seq__BRA__0__KET____DOT__g_seq_if__DOT__u_ccl_seq__DOT__ccl_sequential_out0_pre,
                       i) != 0)
        << "index " << i;
  }
}

// ---- a fixture view ----------------------------------------------------------------

struct CclFake {
  static constexpr unsigned kLuts = 2;
  uint8_t en = 0, standby = 0, mode = 0;
  uint32_t words[2] = {0, 0};
  uint8_t shiftR[2] = {0, 0}, prevR[2] = {0, 0}, sync[2] = {0, 0}, rawR[2] = {0, 0}, filt[2] = {0, 0};
  uint8_t flop = 0, dl = 0, rs = 0, seq = 0, outs = 0, clocks = 0, out = 0;
  uint8_t pins = 0;  // select 5: bit k of LUT 0, bit 3 + k of LUT 1
  uint32_t slot = 0;
  bool rst = false, clk = false, test = false;
  uint8_t depth = 0;

  uint8_t& enable() { return en; }
  uint8_t& runStandby() { return standby; }
  uint8_t& seqMode() { return mode; }
  uint32_t& lutWord(unsigned n) { return words[n & 1u]; }
  uint8_t& shift(unsigned n) { return shiftR[n & 1u]; }
  uint8_t& prev(unsigned n) { return prevR[n & 1u]; }
  uint8_t& enableSync(unsigned n) { return sync[n & 1u]; }
  uint8_t& raw(unsigned n) { return rawR[n & 1u]; }
  uint8_t& filtered(unsigned n) { return filt[n & 1u]; }
  uint8_t& seqFlop() { return flop; }
  uint8_t& seqDLatch() { return dl; }
  uint8_t& seqRsLatch() { return rs; }
  uint8_t& seqOut() { return seq; }
  uint8_t& lutOut() { return outs; }
  uint8_t& lutClock() { return clocks; }
  uint8_t& cclOut() { return out; }
  bool input(unsigned n, unsigned k, unsigned sel) const { return sel == 5 && ((pins >> (3 * n + k)) & 1u); }
  bool unitClock() const { return clk; }
  bool testMode() const { return test; }
  uint32_t slotWord() const { return slot; }
  bool reset() const { return rst; }
  uint8_t sleepDepth() const { return depth; }

  void write(unsigned offset, uint8_t d) {
    slot = (1u << 7) | (1u << 8) | (uint32_t{d} << 10) | (uint32_t{0x1C0u + offset} << 18);
    ccl::registerClock(*this);
    slot = 0;
  }
};

// LUT word: control, input selects 0-2, truth table.
constexpr uint32_t lut(uint8_t ctl, unsigned s0, unsigned s1, unsigned s2, uint8_t truth) {
  return ctl | s0 << 8 | s1 << 12 | s2 << 16 | uint32_t{truth} << 24;
}

TEST(CclRegisters, WriteRules) {
  struct Case {
    const char* name;
    uint8_t enable;        // unit enable before the write
    uint32_t word0;        // LUT 0 word before
    unsigned offset;
    uint8_t data;
    uint32_t expectWord0;
    uint8_t expectMode;
  };
  const Case cases[] = {
      {"control while all disabled: bits 2-1 dropped", 0, 0, 5, 0xFF, 0xF9, 0},
      {"control while the LUT runs: only the enable", 0, 0x01, 5, 0x00, 0x00, 0},
      {"control while the LUT is off, unit on: only the enable", 1, 0x00, 5, 0xF9, 0x01, 0},
      {"truth table while the unit runs: kept", 1, 0, 8, 0xFF, 0, 0},
      {"truth table while all disabled", 0, 0, 8, 0xA5, 0xA5000000u, 0},
      {"input select 2 keeps four bits", 0, 0, 7, 0xFF, 0x000F0000u, 0},
      {"sequencer mode while all disabled", 0, 0, 1, 0xF3, 0, 3},
      {"sequencer mode while LUT 0 runs: kept", 0, 0x01, 1, 0x03, 0x01, 0},
      {"sequencer mode while the unit runs: kept", 1, 0, 1, 0x03, 0, 0},
  };
  for (const Case& c : cases) {
    CclFake f;
    f.en = c.enable, f.words[0] = c.word0;
    f.write(c.offset, c.data);
    EXPECT_EQ(f.words[0], c.expectWord0) << c.name;
    EXPECT_EQ(f.mode, c.expectMode) << c.name;
  }
  // Run in standby only while the unit is disabled; the enable any time.
  CclFake f;
  f.write(0, 0x41);
  EXPECT_EQ(f.en, 1);
  EXPECT_EQ(f.standby, 1);
  f.write(0, 0x00);
  EXPECT_EQ(f.standby, 1) << "written while enabled";
  EXPECT_EQ(f.en, 0);
  f.rst = true;
  f.words[1] = 0x1234;
  ccl::registerClock(f);
  EXPECT_EQ(f.words[1], 0u);
  EXPECT_EQ(f.standby, 0);
}

TEST(CclNetwork, TruthTablesOverEveryInputIndex) {
  for (unsigned truth : {0x00u, 0xFFu, 0xCCu, 0x96u, 0x80u, 0x01u}) {
    for (unsigned pins = 0; pins < 8; ++pins) {
      CclFake f;
      f.en = 1;
      f.words[0] = lut(0x09, 5, 5, 5, static_cast<uint8_t>(truth));
      f.pins = static_cast<uint8_t>(pins);
      ccl::network(f);
      EXPECT_EQ(f.out & 1u, (truth >> pins) & 1u) << "truth " << truth << " index " << pins;
    }
  }
}

TEST(CclNetwork, SelectsFilterAndUnitEnable) {
  CclFake f;
  f.en = 1;
  f.pins = 7;
  // Select 0 masks an input; select 15 reads 0.
  f.words[0] = lut(0x01, 0, 15, 5, 0x10);  // only index 4 (input 2) gives 1
  ccl::network(f);
  EXPECT_EQ(f.out & 1u, 1);
  // Filter 3 forces 0 whatever the table.
  f.words[0] = lut(0x31, 5, 5, 5, 0xFF);
  ccl::network(f);
  EXPECT_EQ(f.out & 1u, 0);
  // The unit disabled: no output although the LUT evaluates.
  f.en = 0;
  f.words[0] = lut(0x01, 5, 5, 5, 0xFF);
  ccl::network(f);
  EXPECT_EQ(f.outs & 1u, 1);
  EXPECT_EQ(f.out, 0);
  // Clock select: input 2 is the LUT's clock and leaves the index.
  f.en = 1;
  f.words[0] = lut(0x41, 5, 5, 5, 0xF0);
  ccl::network(f);
  EXPECT_EQ(f.out & 1u, 0) << "entries 4-7 are never used";
  EXPECT_EQ(f.clocks & 1u, 1) << "input 2 is the clock";
}

TEST(CclNetwork, SynchroniserFilterAndEdgeDetector) {
  // Filter 2: a value reaches the output once the two stages behind the
  // synchroniser agree, four LUT clocks after it appears.
  CclFake f;
  f.en = 1;
  f.words[0] = lut(0x21, 5, 0, 0, 0xAA);  // output = input 0
  f.sync[0] = 1;
  auto clockEdge = [&](bool in) {
    f.pins = in ? 1 : 0;
    ccl::network(f);
    ccl::lutClockEdge(f, 0);
    ccl::network(f);
    return f.out & 1u;
  };
  EXPECT_EQ(clockEdge(true), 0);
  EXPECT_EQ(clockEdge(true), 0);
  EXPECT_EQ(clockEdge(true), 0);
  EXPECT_EQ(clockEdge(true), 1);
  // A one-sample glitch does not pass.
  EXPECT_EQ(clockEdge(false), 1);
  EXPECT_EQ(clockEdge(true), 1);
  EXPECT_EQ(clockEdge(true), 1);
  EXPECT_EQ(clockEdge(true), 1);

  // Edge detector without filter: one clock of 1 per rising input.
  CclFake e;
  e.en = 1;
  e.words[0] = lut(0x81, 5, 0, 0, 0xAA);
  e.sync[0] = 1;
  e.pins = 1;
  ccl::network(e);
  EXPECT_EQ(e.out & 1u, 1);
  ccl::lutClockEdge(e, 0);
  ccl::network(e);
  EXPECT_EQ(e.out & 1u, 0) << "the pulse lasts one LUT clock";
  // A LUT that is restarting clears its stage.
  e.sync[0] = 0;
  ccl::lutClockEdge(e, 0);
  EXPECT_EQ(e.prevR[0], 0);
}

TEST(CclSequencer, LatchModesAndFlipFlops) {
  struct Case {
    unsigned mode;
    uint8_t pins;  // bit 0 LUT 0's input (out0), bit 3 LUT 1's (out1)
    uint8_t flop, dl, rs;
    uint8_t expectOut;
    bool test = false;  // the chip's test mode
  };
  const Case cases[] = {
      {4, 0x09, 0, 0, 0, 1},  // RS latch, set and reset together: set wins
      {4, 0x08, 0, 0, 1, 0},  // RS latch reset
      {4, 0x00, 0, 0, 1, 1},  // RS latch holds
      {3, 0x09, 0, 0, 0, 1},  // D latch open follows LUT 0
      {3, 0x00, 0, 1, 0, 1},  // D latch closed holds
      {1, 0x00, 1, 0, 0, 1},  // D flip-flop shows its state
      {0, 0x01, 1, 1, 1, 1},  // mode 0: LUT 0 directly
      {5, 0x01, 1, 1, 1, 0},  // modes 5-15: 0
      // Test mode: the LUTs take their filter (empty here, so both outputs
      // 0) and the D latch is transparent; with set LUT outputs LUT 1's
      // output stands in for the RS latch.
      {3, 0x01, 0, 1, 0, 0, true},
      {4, 0x00, 0, 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    CclFake f;
    f.en = 1, f.mode = static_cast<uint8_t>(c.mode);
    f.words[0] = lut(0x01, 5, 0, 0, 0xAA);
    f.words[1] = lut(0x01, 5, 0, 0, 0xAA);
    f.pins = c.pins, f.flop = c.flop, f.dl = c.dl, f.rs = c.rs, f.test = c.test;
    ccl::network(f);
    EXPECT_EQ(f.out & 1u, c.expectOut) << "mode " << c.mode << " pins " << int(c.pins) << " test " << c.test;
  }
  // Test mode with the filters full: LUT 1's output is the RS latch's
  // substitute (0 here although the latch holds 1), the D latch follows LUT 0.
  for (const unsigned mode : {3u, 4u}) {
    CclFake f;
    f.en = 1, f.mode = static_cast<uint8_t>(mode), f.test = true;
    f.words[0] = lut(0x01, 5, 0, 0, 0xAA);
    f.words[1] = lut(0x01, 5, 0, 0, 0xAA);
    f.shiftR[0] = 0x08, f.shiftR[1] = 0, f.rs = 1, f.dl = 0;
    ccl::network(f);
    EXPECT_EQ(f.outs, 1) << "the filtered outputs";
    EXPECT_EQ(f.out & 1u, mode == 3 ? 1 : 0) << "mode " << mode;
  }
  // The JK flip-flop over a sequence of clock edges.
  CclFake f;
  f.en = 1, f.mode = 2;
  f.words[0] = lut(0x01, 5, 0, 0, 0xAA);
  f.words[1] = lut(0x01, 5, 0, 0, 0xAA);
  const struct {
    uint8_t pins, expect;
  } jk[] = {{0x01, 1}, {0x00, 1}, {0x08, 0}, {0x09, 1}, {0x09, 0}};
  for (const auto& s : jk) {
    f.pins = s.pins;
    ccl::network(f);
    ccl::seqClockEdge(f);
    ccl::network(f);
    EXPECT_EQ(f.out & 1u, s.expect) << "pins " << int(s.pins);
  }
}

// ---- event decodes ----------------------------------------------------------------

TEST(EventDecodes, ChannelsAndUsers) {
  // Generator 3 on a 20-generator channel; selects 0 and above the last match nothing.
  EXPECT_TRUE(ev::channelValue(0x4u, 20, 3, false));
  EXPECT_FALSE(ev::channelValue(0x4u, 20, 0, false));
  EXPECT_FALSE(ev::channelValue(0xFFFFFFFFu, 17, 18, false));
  EXPECT_TRUE(ev::channelValue(0xFFFFFFFFu, 17, 17, false));
  // The strobe inverts the channel, also without a generator.
  EXPECT_TRUE(ev::channelValue(0, 20, 0, true));
  EXPECT_FALSE(ev::channelValue(0x4u, 20, 3, true));
  // Without the full configuration only sync 0 and async 0-1 are offered.
  EXPECT_EQ(ev::userChannels(0xF, 3, true), 0x3F);
  EXPECT_EQ(ev::userChannels(0xF, 3, false), 0x0D);
  for (uint8_t sel = 0; sel < 8; ++sel)
    EXPECT_EQ(ev::userEvent(0x3F, sel), sel >= 1 && sel <= 6) << "select " << int(sel);
}

// ---- the CRC-16 step ------------------------------------------------------------------

TEST(CrcStep, KnownValues) {
  using kivo::units::crcscan::crc16Step;
  EXPECT_EQ(crc16Step(0x0000, 0x00), 0x0000);
  EXPECT_EQ(crc16Step(0xFFFF, 0x00), 0xE1F0);
  uint16_t crc = 0xFFFF;
  for (char c : {'1', '2', '3', '4', '5', '6', '7', '8', '9'}) crc = crc16Step(crc, static_cast<uint8_t>(c));
  EXPECT_EQ(crc, 0x29B1);
  // The message followed by its big-endian CRC checks to 0.
  crc = crc16Step(crc16Step(crc, 0x29), 0xB1);
  EXPECT_EQ(crc, 0);
}

}  // namespace
