// Oscillator control registers (IO 0x70-0x7D) and the oscillator-domain cells.
#include <gtest/gtest.h>

#include "tests/ka/test_clk_support.h"

namespace {

using namespace clk_test;

class ClkOsc : public ClkModelTest {
 protected:
  void writeCtrl(uint32_t address, uint8_t data, uint32_t qualifiers) {
    ioWrite(8 + ((address - 0x70) >> 2), address, data, kStrobe | kSelect | qualifiers);
    runOn(&Vsim_top::osc_ctrl_regs, {1});
  }
  void writeCalib(uint32_t address, uint8_t data, uint32_t qualifiers) {
    ioWrite(8 + ((address - 0x70) >> 2), address, data, kStrobe | kSelect | qualifiers);
    runOn(&Vsim_top::osc_calib_regs, {1});
  }
};

TEST_F(ClkOsc, CrystalSelectionHoldsWhileEnabled) {
  writeCtrl(0x7C, 0x35, kProtected);  // enable, select, start-up 3
  EXPECT_EQ(m().osc2_enable, 1);
  EXPECT_EQ(m().osc2_select, 1);
  EXPECT_EQ(m().osc2_startup, 3);
  EXPECT_EQ(m().osc2_pin_mode, 1);
  writeCtrl(0x7C, 0x03, kProtected);
  EXPECT_EQ(m().osc2_ctrl_b1, 1);
  EXPECT_EQ(m().osc2_select, 1) << "held while enabled";
  EXPECT_EQ(m().osc2_startup, 3) << "held while enabled";
  writeCtrl(0x7C, 0x00, kProtected);
  EXPECT_EQ(m().osc2_enable, 0);
  EXPECT_EQ(m().osc2_pin_mode, 0);
  writeCtrl(0x7C, 0x11, kProtected);
  EXPECT_EQ(m().osc2_select, 0);
  EXPECT_EQ(m().osc2_startup, 1);
  EXPECT_EQ(m().osc2_pin_mode, 2);
}

TEST_F(ClkOsc, LockedOscillatorRegisters) {
  struct Case {
    const char* what;
    uint32_t address, qualifiers;
    bool lock;
    uint8_t inUse;
    bool taken;
  };
  const Case cases[] = {
      {"0x79 protected, unlocked", 0x79, kProtected, false, 0x02, true},
      {"0x79 protected, locked, source 1 not in use", 0x79, kProtected, true, 0x01, true},
      {"0x79 protected, locked, source 1 in use", 0x79, kProtected, true, 0x02, false},
      {"0x79 override, locked, source 1 in use", 0x79, kOverride, true, 0x02, true},
      {"0x79 plain", 0x79, kPlain, false, 0x00, false},
      {"0x7C protected, locked, source 2 not in use", 0x7C, kProtected, true, 0x02, true},
      {"0x7C protected, locked, source 2 in use", 0x7C, kProtected, true, 0x04, false},
      {"0x7C override, locked, source 2 in use", 0x7C, kOverride, true, 0x04, true},
      {"0x7C plain", 0x7C, kPlain, false, 0x00, false},
  };
  for (const Case& c : cases) {
    m().osc1_calib = 0;
    m().osc2_ctrl_b1 = 0;
    m().clkctrl_lock = c.lock;
    m().clkctrl_in_use = c.inUse;
    if (c.address == 0x79) {
      writeCalib(0x79, 0x2A, c.qualifiers);
      EXPECT_EQ(m().osc1_calib, c.taken ? 0x2A : 0) << c.what;
    } else {
      writeCtrl(0x7C, 0x02, c.qualifiers);
      EXPECT_EQ(m().osc2_ctrl_b1, c.taken ? 1 : 0) << c.what;
    }
  }
}

TEST_F(ClkOsc, PlainRegistersAndResets) {
  writeCtrl(0x73, 0x07, kPlain);
  writeCtrl(0x76, 0x03, kPlain);
  writeCtrl(0x7A, 0x03, kPlain);
  writeCtrl(0x7D, 0x87, kPlain);
  writeCalib(0x75, 0x8F, kPlain);
  EXPECT_EQ(m().osc0_ctrl_b0, 1);
  EXPECT_EQ(m().osc0_ctrl_b12, 3);
  EXPECT_EQ(m().osc_ctrl_a_b0 & m().osc_ctrl_a_b1, 1);
  EXPECT_EQ(m().osc1_ctrl_b0 & m().osc1_ctrl_b1, 1);
  EXPECT_EQ(m().osc2_ctrl2_b0 & m().osc2_ctrl2_b1 & m().osc2_ctrl2_b2 & m().osc2_ctrl2_b7, 1);
  EXPECT_EQ(m().osc_calib_a, 0x0F);
  EXPECT_EQ(m().osc_calib_a_b7, 1);

  // Line 9 clears IO 0x7A and blocks 0x73 and 0x75, leaving the others.
  resetLine(9, true);
  writeCtrl(0x73, 0x00, kPlain);
  writeCalib(0x75, 0x00, kPlain);
  EXPECT_EQ(m().osc1_ctrl_b0 | m().osc1_ctrl_b1, 0);
  EXPECT_EQ(m().osc0_ctrl_b0, 1);
  EXPECT_EQ(m().osc_calib_a, 0x0F);
  resetLine(9, false);

  // Line 12 resets only the calibrations; line 10 the rest.
  resetLine(12, true);
  runOn(&Vsim_top::osc_calib_regs, {27});
  EXPECT_EQ(m().osc_calib_a, 2);
  EXPECT_EQ(m().osc_calib_a_b7, 0);
  EXPECT_EQ(m().osc1_calib, 24);
  EXPECT_EQ(m().osc0_ctrl_b0, 1);
  resetLine(12, false);
  m().osc2_enable = 1;
  resetLine(10, true);
  runOn(&Vsim_top::osc_ctrl_regs, {0});
  EXPECT_EQ(m().osc0_ctrl_b0 | m().osc0_ctrl_b12 | m().osc_ctrl_a_b0 | m().osc2_enable | m().osc2_ctrl2_b7, 0);
  EXPECT_EQ(m().osc2_pin_mode, 0);
  EXPECT_EQ(m().osc1_calib, 24);
}

TEST_F(ClkOsc, CrystalRunAndReady) {
  m().osc2_enable = 1;
  runOn(&Vsim_top::osc2_run_update, {1});
  EXPECT_EQ(m().osc2_run, 1);
  m().oscrst_in3_clr[1] = 1;  // run block
  runOn(&Vsim_top::osc2_run_update, {70});
  EXPECT_EQ(m().osc2_run, 0);
  m().oscrst_in3_clr[1] = 0;
  runOn(&Vsim_top::osc2_run_update, {70});

  struct Case {
    uint8_t b0, b2, select, done;
    uint8_t ready;
  };
  const Case cases[] = {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}, {0, 1, 0, 0, 1}, {0, 0, 1, 0, 1}, {1, 1, 1, 1, 0}};
  for (const Case& c : cases) {
    m().osc2_ctrl2_b0 = c.b0;
    m().osc2_ctrl2_b2 = c.b2;
    m().osc2_select = c.select;
    m().osc2_startup_done = c.done;
    m().clock_net[86] = 1;
    runOn(&Vsim_top::osc2_ready_update, {86});
    m().clock_net[86] = 0;
    runOn(&Vsim_top::osc2_ready_update, {85});
    runOn(&Vsim_top::osc2_ready_update, {85});
    EXPECT_EQ(m().osc2_ready_sync[1], c.ready) << int(c.b0) << int(c.b2) << int(c.select) << int(c.done);
  }
}

// ---- cells ------------------------------------------------------------------------

TEST_F(ClkOsc, Line12SetsEverySetCellAtOnceAndClearsTheSynchronisers) {
  using Fn = void (*)(Vsim_top__Syms*);
  const Fn cells[] = {&Vsim_top::osc_in0_cells, &Vsim_top::osc_in1_cells, &Vsim_top::osc_in2_cells,
                      &Vsim_top::osc_in3_cells, &Vsim_top::osc_g2_cell};
  uint8_t(*stages[])[2] = {&m().oscrst_in0_set, &m().oscrst_in1_set, &m().oscrst_in2_set, &m().oscrst_in3_set,
                           &m().oscrst_g2_set};
  const unsigned clocks[] = {64, 60, 67, 70, 85};
  resetLine(12, true);
  for (Fn f : cells) runOn(f, {61});
  for (auto* s : stages) EXPECT_EQ((*s)[1], 1);
  // Each releases on the second rising edge of its own clock.
  resetLine(12, false);
  for (int k = 0; k < 5; ++k) {
    runOn(cells[k], {clocks[k]});
    EXPECT_EQ((*stages[k])[1], 1) << k;
    runOn(cells[k], {clocks[k]});
    EXPECT_EQ((*stages[k])[1], 0) << k;
  }
  // The domain resets clear the data synchronisers.
  m().oscsync_in0[0] = m().oscsync_in0[1] = 1;
  m().clock_net[66] = 1;
  runOn(&Vsim_top::osc_in0_sync, {66});
  EXPECT_EQ(m().oscsync_in0[1], 0);
}

TEST_F(ClkOsc, CellsOfOneDomainRunOnTheirOwnEdges) {
  // A rising edge of the run-off net alone clears the clear-type cell and
  // leaves the set-type cell of the same domain alone.
  m().oscrst_in0_set[0] = 1;
  m().oscrst_in0_set[1] = 1;
  m().oscrst_in0_clr[0] = m().oscrst_in0_clr[1] = 1;
  m().clock_net[65] = 1;
  runOn(&Vsim_top::osc_in0_cells, {65});
  EXPECT_EQ(m().oscrst_in0_set[0], 1);
  EXPECT_EQ(m().oscrst_in0_set[1], 1);
  EXPECT_EQ(m().oscrst_in0_clr[1], 0);
  // A clock edge moves both; the clear-type cell shifts in ones once released.
  m().clock_net[65] = 0;
  runOn(&Vsim_top::osc_in0_cells, {64});
  EXPECT_EQ(m().oscrst_in0_set[0], 0);
  EXPECT_EQ(m().oscrst_in0_clr[0], 1);
  EXPECT_EQ(m().oscrst_in0_clr_copy, 1);
  runOn(&Vsim_top::osc_in0_cells, {64});
  EXPECT_EQ(m().oscrst_in0_set[1], 0);
  EXPECT_EQ(m().oscrst_in0_clr[1], 1);
  // Clock input 3's three cells each follow their own request or reset.
  m().clock_net[72] = 1;
  runOn(&Vsim_top::osc_in3_cells, {72});
  EXPECT_EQ(m().oscrst_in3_set2[1], 1);
  EXPECT_EQ(m().oscrst_in3_set[1], 0);
  EXPECT_EQ(m().oscrst_in3_clr[1], 0);
}

TEST_F(ClkOsc, DataSynchronisersPassOnTheSecondActiveEdge) {
  struct Case {
    void (*fn)(Vsim_top__Syms*);
    uint8_t (Vsim_top::*stages)[2];
    unsigned clock;
    bool falling;
    uint8_t runBit;  // bit of osc_run_request, or 4 for osc_in4_control bit 4
  };
  const Case cases[] = {
      {&Vsim_top::osc_in0_sync, &Vsim_top::oscsync_in0, 64, true, 0},
      {&Vsim_top::osc_in1_sync, &Vsim_top::oscsync_in1, 60, true, 1},
      {&Vsim_top::osc_in2_sync, &Vsim_top::oscsync_in2, 67, true, 2},
      {&Vsim_top::osc_in3_sync, &Vsim_top::oscsync_in3, 70, true, 3},
      {&Vsim_top::osc_in4_sync, &Vsim_top::oscsync_in4, 59, false, 4},
  };
  for (const Case& c : cases) {
    m().osc_run_request = c.runBit < 4 ? static_cast<uint8_t>(1u << c.runBit) : 0;
    m().osc_in4_control = c.runBit == 4 ? 0x10 : 0x0F;
    uint8_t* s = m().*c.stages;
    for (int n = 1; n <= 2; ++n) {
      edge(c.clock, !c.falling);
      c.fn(syms());
      endPass();
      EXPECT_EQ(s[1], n == 2 ? 1 : 0) << int(c.runBit) << " edge " << n;
    }
  }
}

TEST_F(ClkOsc, StartupCounterOfClockInput0) {
  m().clock_net[66] = 1;
  runOn(&Vsim_top::osc0_startup_update, {66});
  EXPECT_EQ(m().osc0_startup_done, 0);
  m().clock_net[66] = 0;
  // Arm condition true (no force-on, clear-type cell output 0).
  int edges = 0;
  while (!m().osc0_startup_done && edges < 10) {
    runOn(&Vsim_top::osc0_startup_update, {64});
    ++edges;
  }
  EXPECT_EQ(edges, 4);
  m().osc0_ctrl_b0 = 1;
  edges = 0;
  while (m().osc0_startup_done && edges < 10) {
    runOn(&Vsim_top::osc0_startup_update, {64});
    ++edges;
  }
  EXPECT_EQ(edges, 3);
}

}  // namespace
