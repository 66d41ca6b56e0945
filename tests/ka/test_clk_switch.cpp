// Main clock controller: registers IO 0x60-0x64 and the glitch-free source switch.
#include <gtest/gtest.h>

#include <bitset>

#include "tests/ka/test_clk_support.h"

namespace {

using namespace clk_test;

class ClkCtrl : public ClkModelTest {
 protected:
  // The controller as reset line 11 leaves it, with source 0 running.
  void settledOnSource0() {
    m().clkctrl_request = m().clkctrl_request_prev = m().clkctrl_current = 1;
    m().clkctrl_gate_main_sync[0] = m().clkctrl_gate_main_sync[1] = 1;
    m().clkctrl_busy = 0;
  }
};

TEST_F(ClkCtrl, ResetLine11) {
  m().clkctrl_source_select = 2;
  m().clkctrl_clock_out = 1;
  m().clkctrl_reg64 = 1;
  m().clkctrl_current = 4;
  m().clkctrl_gate_main_sync[1] = 4;
  m().clkctrl_lock = 1;
  resetLine(11, true);
  runOn(&Vsim_top::clkctrl_main_edge, {24});
  runOn(&Vsim_top::clkctrl_in_use_lock, {24});
  EXPECT_EQ(m().clkctrl_source_select, 0);
  EXPECT_EQ(m().clkctrl_clock_out, 0);
  EXPECT_EQ(m().clkctrl_reg64, 0);
  EXPECT_EQ(m().clkctrl_request, 1);
  EXPECT_EQ(m().clkctrl_request_prev, 1);
  EXPECT_EQ(m().clkctrl_current, 1);
  EXPECT_EQ(m().clkctrl_gate_main_sync[1], 0);
  EXPECT_EQ(m().clkctrl_busy, 1) << "busy until the gate of source 0 is seen";
  EXPECT_EQ(m().clkctrl_lock, 0);
}

TEST_F(ClkCtrl, RegisterWrites) {
  struct Case {
    const char* what;
    uint32_t address;
    uint8_t data;
    uint32_t qualifiers;
    bool lock, busy, line9;
    uint8_t select, clockOut, reg64;
  };
  const uint32_t kW = kStrobe | kSelect;
  const Case cases[] = {
      {"protected write of 0x60", 0x60, 0x82, kW | kProtected, false, false, false, 2, 1, 0},
      {"plain write of 0x60 is refused", 0x60, 0x82, kW | kPlain, false, false, false, 0, 0, 0},
      {"locked: protected refused", 0x60, 0x82, kW | kProtected, true, false, false, 0, 0, 0},
      {"locked: override passes", 0x60, 0x82, kW | kOverride, true, false, false, 2, 1, 0},
      {"busy: refused", 0x60, 0x83, kW | kProtected, false, true, false, 0, 0, 0},
      {"busy: refused also with override", 0x60, 0x83, kW | kOverride, false, true, false, 0, 0, 0},
      {"plain write of 0x64", 0x64, 0x01, kW | kPlain, true, true, false, 0, 0, 1},
      {"protected only: 0x64 needs the write qualifier", 0x64, 0x01, kW | kProtected, false, false, false, 0, 0, 0},
      {"other address", 0x61, 0x82, kW | kProtected | kPlain, false, false, false, 0, 0, 0},
      {"line 9 clears and blocks", 0x60, 0x82, kW | kOverride, false, false, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    settledOnSource0();
    m().clkctrl_source_select = 0;
    m().clkctrl_clock_out = 0;
    m().clkctrl_reg64 = c.line9;  // line 9 must clear it
    m().clkctrl_lock = c.lock;
    m().clkctrl_busy = c.busy;
    resetLine(9, c.line9);
    ioWrite(7, c.address, c.data, c.qualifiers);
    runOn(&Vsim_top::clkctrl_main_edge, {1});
    EXPECT_EQ(m().clkctrl_source_select, c.select) << c.what;
    EXPECT_EQ(m().clkctrl_clock_out, c.clockOut) << c.what;
    EXPECT_EQ(m().clkctrl_reg64, c.reg64) << c.what;
    EXPECT_EQ(m().clkctrl_request, 1u << c.select) << c.what;
  }
}

TEST_F(ClkCtrl, SelectingTheCurrentSourceLeavesBusyClear) {
  settledOnSource0();
  ioWrite(7, 0x60, 0x00, kStrobe | kSelect | kProtected);
  runOn(&Vsim_top::clkctrl_main_edge, {1});
  EXPECT_EQ(m().clkctrl_busy, 0);
  ioWrite(7, 0x60, 0x01, kStrobe | kSelect | kProtected);
  runOn(&Vsim_top::clkctrl_main_edge, {1});
  EXPECT_EQ(m().clkctrl_busy, 1);
}

TEST_F(ClkCtrl, LockRegister) {
  struct Case {
    const char* what;
    bool strobe, line9, line11;
    uint8_t data, before, after;
  };
  const Case cases[] = {
      {"write sets", true, false, false, 0x01, 0, 1},
      {"write clears", true, false, false, 0x00, 1, 0},
      {"no strobe holds", false, false, false, 0x00, 1, 1},
      {"line 9 clears", true, false, false, 0x01, 1, 1},
      {"line 9 clears", false, true, false, 0x01, 1, 0},
      {"line 11 clears", true, false, true, 0x01, 1, 0},
  };
  for (const Case& c : cases) {
    m().clkctrl_lock = c.before;
    m().clkctrl_lock_write = c.strobe;
    resetLine(9, c.line9);
    resetLine(11, c.line11);
    ioWrite(7, 0x62, c.data, kStrobe | kSelect | kProtected);
    runOn(&Vsim_top::clkctrl_in_use_lock, {1});
    EXPECT_EQ(m().clkctrl_lock, c.after) << c.what;
  }
}

TEST_F(ClkCtrl, PrescalerHandshakeAndPinUse) {
  m().clkctrl_prescaler_next = 1;
  m().presc_ack_main = 0;
  runOn(&Vsim_top::clkctrl_prescaler_handshake, {1});
  EXPECT_EQ(m().clkctrl_prescaler_sync, 1);
  EXPECT_EQ(m().clkctrl_prescaler_idle, 0) << "a change is travelling";
  m().presc_ack_main = 1;
  runOn(&Vsim_top::clkctrl_prescaler_handshake, {0});
  EXPECT_EQ(m().clkctrl_prescaler_idle, 1);

  struct Case {
    uint8_t inUse, rtcSel, pscSel, config, pinUse;
  };
  const Case cases[] = {{0x07, 0, 0, 0x0F, 0}, {0x08, 0, 0, 0, 1}, {0, 3, 0, 0, 1},
                        {0, 2, 3, 0, 0},       {0, 0, 2, 0, 1},    {0, 0, 0, 0x10, 1}};
  for (const Case& c : cases) {
    m().clkctrl_in_use = c.inUse;
    m().rtc_clock_sel = c.rtcSel;
    m().psc_clock_select = c.pscSel;
    m().clkctrl_osc_config = c.config;
    runOn(&Vsim_top::clkctrl_pin_use_update, {78});
    EXPECT_EQ(m().clkctrl_pin_use, c.pinUse) << int(c.inUse) << " " << int(c.rtcSel) << " " << int(c.pscSel);
  }
}

// The switch over passes of the schedule, with four free-running sources and
// a main clock of its own: the old source's gate closes before the new one's
// request rises, no two gates are ever open together, and a source that never
// becomes ready leaves the switch pending on the old source.
class ClkSwitch : public ClkModelTest {
 protected:
  ClkSwitch()
      : p(m(), {"clkctrl_main_edge", "clkctrl_gate_sync0", "clkctrl_gate_sync1", "clkctrl_gate_sync2",
                "clkctrl_gate_sync3", "clkctrl_in_use_lock", "clkctrl_request_ready_update",
                "clkctrl_gate_request_update", "clkctrl_gate_rise0", "clkctrl_gate_rise1", "clkctrl_gate_rise2",
                "clkctrl_gate_rise3"}) {
    p.standIn("_combo__TOP__4", [this](Vsim_top& t) {
      const bool line11 = t.reset_lines >> 11 & 1u;
      for (unsigned k = 0; k < 4; ++k) {
        t.clock_net[128 + k] = source(k);
        t.clock_net[133 + k] = source(k) && !line11;
      }
    });
    p.standIn("_combo__TOP__401", [this](Vsim_top& t) { t.main_clock = (tick / 4) & 1u; });
  }

  bool source(unsigned k) const { return (tick / kHalf[k]) & 1u; }

  // One tick of every clock; checks that no two gates are open.
  void step() {
    ++tick;
    p.settle();
    EXPECT_LE(std::bitset<4>(m().clkctrl_gate_enable).count(), 1u) << "tick " << tick;
    EXPECT_LE(std::bitset<4>(m().clkctrl_gate_request).count(), 1u) << "tick " << tick;
    // The gated sources that reach the main clock: at most one at a time.
    unsigned passing = 0;
    for (unsigned k = 0; k < 4; ++k) passing += source(k) && m().clkctrl_gate_enable_rise[k];
    EXPECT_LE(passing, 1u) << "tick " << tick;
  }
  // Runs until the main clock has had `edges` rising edges.
  void mainEdges(int edges) {
    while (edges > 0) {
      const bool before = m().main_clock;
      step();
      if (!before && m().main_clock) --edges;
    }
    step();  // the delayed main-clock edge reaches its units one pass later
  }

  static constexpr unsigned kHalf[4] = {1, 3, 5, 7};
  unsigned tick = 0;
  Passes p;
};

TEST_F(ClkSwitch, BreakBeforeMake) {
  m().clkctrl_source_ready = 0x05;  // sources 0 and 2
  resetLine(11, true);
  mainEdges(2);
  resetLine(11, false);
  mainEdges(12);
  EXPECT_EQ(m().clkctrl_gate_enable, 1);
  EXPECT_EQ(m().clkctrl_busy, 0) << "source 0 runs after reset";

  ioWrite(7, 0x60, 0x02, kStrobe | kSelect | kProtected);
  mainEdges(1);
  clearLanes();
  EXPECT_EQ(m().clkctrl_source_select, 2);
  EXPECT_EQ(m().clkctrl_busy, 1);

  // A second select while the switch runs is ignored.
  ioWrite(7, 0x60, 0x00, kStrobe | kSelect | kOverride);
  mainEdges(1);
  clearLanes();
  EXPECT_EQ(m().clkctrl_source_select, 2);

  bool sawNoGate = false;
  for (int i = 0; i < 400 && m().clkctrl_busy; ++i) {
    step();
    // Source 2 is requested only once source 0's gate has closed.
    if (m().clkctrl_gate_request & 4u) {
      EXPECT_EQ(m().clkctrl_gate_enable & 1u, 0u) << "tick " << tick;
    }
    if (m().clkctrl_gate_enable == 0) sawNoGate = true;
  }
  EXPECT_TRUE(sawNoGate) << "the old gate closes before the new one opens";
  EXPECT_EQ(m().clkctrl_busy, 0);
  EXPECT_EQ(m().clkctrl_current, 4);
  EXPECT_EQ(m().clkctrl_gate_enable, 4);
  EXPECT_EQ(m().clkctrl_gate_main_sync[1], 4);
  EXPECT_EQ(m().clkctrl_in_use, 4);
}

TEST_F(ClkSwitch, SourceThatNeverBecomesReadyKeepsTheOldOne) {
  m().clkctrl_source_ready = 0x01;
  resetLine(11, true);
  mainEdges(2);
  resetLine(11, false);
  mainEdges(12);
  ioWrite(7, 0x60, 0x03, kStrobe | kSelect | kProtected);
  mainEdges(1);
  clearLanes();
  mainEdges(40);
  EXPECT_EQ(m().clkctrl_busy, 1);
  EXPECT_EQ(m().clkctrl_current, 1);
  EXPECT_EQ(m().clkctrl_gate_enable, 1);
  EXPECT_EQ(m().clkctrl_request_ready, 0);
  // Once the source reports ready the switch completes.
  m().clkctrl_source_ready = 0x09;
  for (int i = 0; i < 600 && m().clkctrl_busy; ++i) step();
  EXPECT_EQ(m().clkctrl_busy, 0);
  EXPECT_EQ(m().clkctrl_gate_enable, 8);
}

}  // namespace
