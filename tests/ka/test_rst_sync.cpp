// Reset synchronisers and the reset controller's registers and strobes.
#include <gtest/gtest.h>

#include "tests/ka/test_clk_support.h"

namespace {

using namespace clk_test;

class RstSync : public ClkModelTest {};

using UnitFn = void (*)(Vsim_top__Syms*);

struct SyncCase {
  const char* name;
  UnitFn fn;
  unsigned request;  // slot of the request net
  unsigned clock;    // slot of the clock net
  uint8_t (Vsim_top::*stages)[2];
};

const SyncCase kSyncs[] = {
    {"line 11", &Vsim_top::rstsync_clkctrl_update, 126, 127, &Vsim_top::rstsync_clkctrl},
    {"line 10", &Vsim_top::rstsync_periph_update, 8, 1, &Vsim_top::rstsync_periph},
    {"line 7", &Vsim_top::rstsync_line7_update, 4, 1, &Vsim_top::rstsync_line7},
    {"line 8", &Vsim_top::rstsync_line8_update, 5, 1, &Vsim_top::rstsync_line8},
    {"aux", &Vsim_top::rstsync_aux_update, 7, 6, &Vsim_top::rstsync_aux},
};

// Every synchroniser asserts with its request and releases on the second
// clock edge after the request fell; a pulse shorter than a clock period
// still holds the line for two edges.
TEST_F(RstSync, AssertAtOnceReleaseOnSecondClockEdge) {
  auto check = [&](const char* name, UnitFn fn, unsigned request, unsigned clock, uint8_t* stage) {
    SCOPED_TRACE(name);
    m().clock_net[request] = 1;
    runOn(fn, {request});
    EXPECT_EQ(stage[1], 1) << "asserted without a clock edge";
    m().clock_net[request] = 0;
    runOn(fn, {clock});
    EXPECT_EQ(stage[1], 1) << "first clock edge after the request fell";
    runOn(fn, {clock});
    EXPECT_EQ(stage[1], 0) << "second clock edge";
    runOn(fn, {clock});
    EXPECT_EQ(stage[1], 0);
  };
  for (const SyncCase& c : kSyncs) check(c.name, c.fn, c.request, c.clock, (m().*c.stages));
  const UnitFn lines[] = {&Vsim_top::rstsync_line_update0, &Vsim_top::rstsync_line_update1,
                          &Vsim_top::rstsync_line_update2, &Vsim_top::rstsync_line_update3,
                          &Vsim_top::rstsync_line_update4, &Vsim_top::rstsync_line_update5,
                          &Vsim_top::rstsync_line_update6};
  for (unsigned i = 0; i < 7; ++i) {
    const std::string name = "domain line " + std::to_string(i);
    check(name.c_str(), lines[i], 146 + 2 * i, 145 + 2 * i, m().rstsync_line[i]);
  }
}

// The chain of the two main resets over passes of the schedule: line 11
// leaves reset two edges of clock source 0 after its request falls, line 10
// two main-clock edges after line 11; without clock source 0 line 11 holds.
TEST_F(RstSync, MainResetChainReleasesInOrder) {
  Passes p(m(), {"rstsync_clkctrl_update", "rstsync_periph_update"});
  bool source0 = false, mainClock = false;
  // Stand-ins: clock source 0 (slot 127), main clock (slot 1) and the copy
  // of reset line 11 that requests line 10 (slot 8).
  p.standIn("_combo__TOP__4", [&](Vsim_top& t) { t.clock_net[127] = source0; });
  p.standIn("_combo__TOP__159", [](Vsim_top& t) { t.clock_net[8] = t.rstsync_clkctrl[1]; });
  p.standIn("_combo__TOP__401", [&](Vsim_top& t) { t.main_clock = mainClock; });

  m().clock_net[126] = 1;
  p.settle();
  EXPECT_EQ(m().rstsync_clkctrl[1], 1);
  EXPECT_EQ(m().rstsync_periph[1], 1) << "line 10 follows line 11 at once";
  m().clock_net[126] = 0;
  p.settle();

  // Main clock runs, clock source 0 is stopped: nothing is released.
  for (int i = 0; i < 6; ++i) {
    mainClock = !mainClock;
    p.settle();
  }
  EXPECT_EQ(m().rstsync_clkctrl[1], 1) << "line 11 holds while source 0 is stopped";
  EXPECT_EQ(m().rstsync_periph[1], 1);

  // Clock source 0 rising edges: line 11 falls at the second.
  int source0Edges = 0;
  while (m().rstsync_clkctrl[1] && source0Edges < 10) {
    source0 = true;
    p.settle();
    ++source0Edges;
    source0 = false;
    p.settle();
  }
  EXPECT_EQ(source0Edges, 2);
  EXPECT_EQ(m().rstsync_periph[1], 1) << "line 10 still in reset";
  int mainEdges = 0;
  while (m().rstsync_periph[1] && mainEdges < 10) {
    mainClock = true;
    p.settle();
    ++mainEdges;
    mainClock = false;
    p.settle();
  }
  EXPECT_EQ(mainEdges, 2) << "line 10 leaves reset two main-clock edges after line 11";
}

TEST_F(RstSync, RequestEchoFollowsTheRequestAndIsForcedByLine12) {
  resetLine(12, true);
  runOn(&Vsim_top::rstsync_request_echo_update, {27});
  EXPECT_EQ(m().rstsync_request_echo[0], 1);
  EXPECT_EQ(m().rstsync_request_echo[1], 1);
  resetLine(12, false);
  m().clock_net[126] = 0;
  runOn(&Vsim_top::rstsync_request_echo_update, {127});
  EXPECT_EQ(m().rstsync_request_echo[1], 1);
  runOn(&Vsim_top::rstsync_request_echo_update, {127});
  EXPECT_EQ(m().rstsync_request_echo[1], 0);
  m().clock_net[126] = 1;
  runOn(&Vsim_top::rstsync_request_echo_update, {127});
  EXPECT_EQ(m().rstsync_request_echo[1], 0) << "a raised request takes two edges";
  runOn(&Vsim_top::rstsync_request_echo_update, {127});
  EXPECT_EQ(m().rstsync_request_echo[1], 1);
}

// ---- IO 0x40-0x42 -------------------------------------------------------------

class RstCtrl : public ClkModelTest {};

TEST_F(RstCtrl, SoftwareResetOnlyFromAProtectedWrite) {
  struct Case {
    const char* what;
    uint32_t qualifiers;
    uint32_t address;
    uint8_t data;
    bool line10, external;
    uint8_t pulse;
  };
  const Case cases[] = {
      {"protected write of 1", kStrobe | kSelect | kProtected, 0x41, 0x01, false, false, 1},
      {"override only", kStrobe | kSelect | kOverride, 0x41, 0x01, false, false, 0},
      {"plain write", kStrobe | kSelect | kPlain, 0x41, 0x01, false, false, 0},
      {"protected write of 0", kStrobe | kSelect | kProtected, 0x41, 0x00, false, false, 0},
      {"other register", kStrobe | kSelect | kProtected, 0x42, 0x01, false, false, 0},
      {"no strobe", kSelect | kProtected, 0x41, 0x01, false, false, 0},
      {"reset line 10 high", kStrobe | kSelect | kProtected, 0x41, 0x01, true, false, 0},
      {"external reset high", kStrobe | kSelect | kProtected, 0x41, 0x01, false, true, 0},
  };
  for (const Case& c : cases) {
    ioWrite(5, c.address, c.data, c.qualifiers);
    resetLine(10, c.line10);
    m().clock_net[29] = c.external;
    m().rstctrl_swreset_pulse = 0;
    runOn(&Vsim_top::rstctrl_swreset, {1});
    EXPECT_EQ(m().rstctrl_swreset_pulse, c.pulse) << c.what;
    // The pulse lasts one edge.
    clearLanes();
    runOn(&Vsim_top::rstctrl_swreset, {1});
    EXPECT_EQ(m().rstctrl_swreset_pulse, 0) << c.what;
  }
}

TEST_F(RstCtrl, FlagMasks) {
  struct Case {
    const char* what;
    bool strobe, override_, line10;
    uint8_t data;
    uint8_t set, clear;
  };
  const Case cases[] = {
      {"write 0x3F clears all six", true, false, false, 0x3F, 0x00, 0x3F},
      {"write 0 leaves them", true, false, false, 0x00, 0x00, 0x00},
      {"override 0x05 sets 0 and 2, clears the rest", true, true, false, 0x05, 0x05, 0x3A},
      {"bits above the six flags are ignored", true, true, false, 0xC0, 0x00, 0x3F},
      {"no write strobe", false, false, false, 0x3F, 0x00, 0x00},
      {"reset line 10 high", true, true, true, 0x05, 0x00, 0x00},
  };
  for (const Case& c : cases) {
    m().rstctrl_flag_set = 0x11;
    m().rstctrl_flag_clear = 0x22;
    ioWrite(5, 0x40, c.data, kStrobe | kSelect | kPlain | (c.override_ ? kOverride : 0));
    m().rstctrl_flag_write = c.strobe;
    resetLine(10, c.line10);
    runOn(&Vsim_top::rstctrl_flag_masks, {37});
    EXPECT_EQ(m().rstctrl_flag_set, c.set) << c.what;
    EXPECT_EQ(m().rstctrl_flag_clear, c.clear) << c.what;
  }
}

TEST_F(RstCtrl, BootControlRegister) {
  // Reset line 10 sets the boot-ROM start; a write of 1 clears it, 0 leaves it.
  resetLine(10, true);
  runOn(&Vsim_top::rstctrl_boot_start, {0});
  EXPECT_EQ(m().boot_rom_start, 1);
  m().rstctrl_ctrl_write = 1;
  ioWrite(5, 0x42, 0x01, kStrobe | kSelect | kPlain);
  runOn(&Vsim_top::rstctrl_boot_start, {37});
  EXPECT_EQ(m().boot_rom_start, 1) << "still in reset";
  resetLine(10, false);
  ioWrite(5, 0x42, 0x06, kStrobe | kSelect | kPlain);
  runOn(&Vsim_top::rstctrl_boot_start, {37});
  EXPECT_EQ(m().boot_rom_start, 1) << "writing 0 to bit 0 leaves it";
  ioWrite(5, 0x42, 0x07, kStrobe | kSelect | kPlain);
  runOn(&Vsim_top::rstctrl_boot_start, {37});
  EXPECT_EQ(m().boot_rom_start, 0);

  // Bits 1-2: written while line 10 is low, cleared by line 13.
  resetLine(10, true);
  ioWrite(5, 0x42, 0x06, kStrobe | kSelect | kPlain);
  runOn(&Vsim_top::rstctrl_ctrl_bits, {37});
  EXPECT_EQ(m().rstctrl_ctrl_b1 | m().rstctrl_ctrl_b2, 0) << "no write while line 10 is high";
  resetLine(10, false);
  runOn(&Vsim_top::rstctrl_ctrl_bits, {37});
  EXPECT_EQ(m().rstctrl_ctrl_b1, 1);
  EXPECT_EQ(m().rstctrl_ctrl_b2, 1);
  m().rstctrl_ctrl_write = 0;
  ioWrite(5, 0x42, 0x00, kStrobe | kSelect | kPlain);
  runOn(&Vsim_top::rstctrl_ctrl_bits, {37});
  EXPECT_EQ(m().rstctrl_ctrl_b1, 1) << "no write strobe";
  resetLine(13, true);
  runOn(&Vsim_top::rstctrl_ctrl_bits, {26});
  EXPECT_EQ(m().rstctrl_ctrl_b1 | m().rstctrl_ctrl_b2, 0);
}

}  // namespace
