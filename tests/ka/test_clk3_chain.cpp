// The clock chain end to end: clock inputs through the source switch and the
// prescaler to main_clock, the clock requests, the gated copies and the
// model status.
#include <gtest/gtest.h>

#include "framework/model_device.h"
#include "tests/ka/test_clk3_support.h"

namespace {

using namespace clk3_test;

constexpr uint32_t kCpuWrite = kStrobe | kSelect | kProtected;  // protection window open
constexpr uint32_t kBootWrite = kStrobe | kSelect | kPlain;     // from the boot code

TEST_F(ClockChainTest, AfterPowerUpMainClockIsTheMainOscillatorBySixteen) {
  powerUp();
  EXPECT_EQ(m().clkctrl_busy, 0);
  EXPECT_EQ(m().clkctrl_current, 1);
  const std::vector<int> p = periods(0, 100);
  ASSERT_GE(p.size(), 5u);
  for (int d : p) EXPECT_EQ(d, 16);
  // Clock input 1 alone does not move the main clock.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(cycle(1), 0);
}

TEST_F(ClockChainTest, PrescalerSettingsGiveTheirDivision) {
  struct Case {
    uint8_t data;  // IO 0x61: bit 0 enable, bits 4-1 code
    int division;
  };
  const Case cases[] = {
      {0x01, 2},  {0x03, 4},  {0x05, 8},  {0x07, 16}, {0x09, 32}, {0x0B, 64}, {0x0D, 64},
      {0x0F, 64}, {0x11, 6},  {0x13, 10}, {0x15, 12}, {0x17, 24}, {0x19, 48}, {0x1B, 64},
      {0x1F, 64}, {0x00, 1},  {0x1E, 1},
  };
  powerUp();
  for (const Case& c : cases) {
    writeIo(7, 0x61, c.data, kCpuWrite);
    EXPECT_EQ(m().mclk_prescale_enable, c.data & 1u) << int{c.data};
    EXPECT_EQ(m().mclk_prescale_div, (c.data >> 1) & 15u) << int{c.data};
    cycles(0, 200);  // the change arrives and the running period ends
    EXPECT_EQ(m().clkctrl_prescaler_idle, 1) << int{c.data};
    const std::vector<int> p = periods(0, 8 * c.division);
    ASSERT_GE(p.size(), 4u) << int{c.data};
    for (int d : p) EXPECT_EQ(d, c.division) << "IO 0x61 = " << int{c.data};
  }
}

TEST_F(ClockChainTest, BypassedMainClockFollowsTheSourceLevel) {
  powerUp();
  writeIo(7, 0x61, 0x00, kCpuWrite);
  cycles(0, 200);
  for (int i = 0; i < 8; ++i) {
    toggle(0);
    EXPECT_EQ(m().main_clock, m().clock_inputs & 1u);
  }
}

TEST_F(ClockChainTest, PrescalerWriteIsRefusedWhileLockedOrWhileASettingTravels) {
  powerUp();
  // Locked: a write without the debug master's override leaves IO 0x61.
  writeIo(7, 0x62, 0x01, kCpuWrite);
  ASSERT_EQ(m().clkctrl_lock, 1);
  writeIo(7, 0x61, 0x01, kCpuWrite);
  EXPECT_EQ(m().mclk_prescale_div, 3);
  writeIo(7, 0x61, 0x01, kStrobe | kSelect | kOverride);
  EXPECT_EQ(m().mclk_prescale_div, 0);
  EXPECT_EQ(m().mclk_prescale_enable, 1);
  // While the setting travels (source clock stopped) IO 0x63 bit 1 reads 1
  // and a further write is refused.
  ioWrite(7, 0x63, 0, kStrobe | kSelect);
  settle();
  EXPECT_EQ((m().clkctrl_read_word >> 1) & 2u, 2u) << "IO 0x63 bit 1";
  m().clkctrl_prescaler_idle = 0;
  ioWrite(7, 0x61, 0x09, kStrobe | kSelect | kOverride);
  settle();
  EXPECT_EQ(m().clkctrl_prescaler_write, 0);
}

TEST_F(ClockChainTest, SwitchToTheSlowOscillatorEndToEnd) {
  powerUp();
  // Source 1 (clock input 2) reports ready after its start-up.
  cycles(2, 6);
  cycles(0, 64);
  ASSERT_EQ(m().clkctrl_source_ready & 2u, 2u);
  writeIo(7, 0x60, 0x01, kCpuWrite);
  EXPECT_EQ(m().clkctrl_source_select, 1);
  EXPECT_EQ(readIo(0x63) & 1u, 1u) << "IO 0x63 bit 0: switching";
  // A second select while the switch runs is refused.
  writeIo(7, 0x60, 0x00, kCpuWrite);
  EXPECT_EQ(m().clkctrl_source_select, 1);
  // Run both sources until the switch completes.
  for (int i = 0; i < 200 && m().clkctrl_busy; ++i) {
    cycle(0);
    cycle(2);
  }
  EXPECT_EQ(readIo(0x63) & 1u, 0u);
  EXPECT_EQ(m().clkctrl_current, 2);
  EXPECT_EQ(m().clkctrl_gate_enable, 2) << "only the new source is gated on";
  // Now the main clock follows clock input 2 by 16 and ignores input 0.
  cycles(2, 40);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(cycle(0), 0);
  const std::vector<int> p = periods(2, 100);
  ASSERT_GE(p.size(), 4u);
  for (int d : p) EXPECT_EQ(d, 16);
}

TEST_F(ClockChainTest, CrystalStartUpThenSwitchToIt) {
  powerUp();
  writeIo(11, 0x7C, 0x01, kCpuWrite);  // enable, start-up select 0 (bit 10 of the counter)
  ASSERT_EQ(m().osc2_enable, 1);
  cycles(0, 8);
  EXPECT_EQ(m().clock_request_mask & 8u, 8u) << "the crystal is requested";
  cycles(3, 1023);
  EXPECT_EQ(m().osc2_startup_done, 0) << "1023 falling edges";
  cycles(3, 1);
  EXPECT_EQ(m().osc2_startup_done, 1) << "1024 falling edges";
  EXPECT_EQ(m().osc2_startup_count, 1024u) << "the counter stops once done";
  cycles(3, 4);
  cycles(0, 48);  // two main-clock edges bring the ready flag over
  ASSERT_EQ(m().clkctrl_source_ready & 4u, 4u);
  writeIo(7, 0x60, 0x02, kCpuWrite);
  for (int i = 0; i < 200 && m().clkctrl_busy; ++i) {
    cycle(0);
    cycle(3);
  }
  EXPECT_EQ(m().clkctrl_current, 4);
  const std::vector<int> p = periods(3, 100);
  ASSERT_GE(p.size(), 4u);
  for (int d : p) EXPECT_EQ(d, 16);
}

TEST_F(ClockChainTest, SelectingASourceThatIsNotReadyKeepsTheOldOne) {
  powerUp();
  writeIo(7, 0x60, 0x02, kCpuWrite);  // the crystal, never enabled
  for (int i = 0; i < 50; ++i) {
    cycle(0);
    cycle(3);
  }
  EXPECT_EQ(m().clkctrl_busy, 1);
  EXPECT_EQ(m().clkctrl_current, 1);
  const std::vector<int> p = periods(0, 80);
  ASSERT_GE(p.size(), 3u);
  for (int d : p) EXPECT_EQ(d, 16);
}

TEST_F(ClockChainTest, ClockRequestMask) {
  struct Case {
    const char* what;
    void (*setup)(Vsim_top&);
    uint8_t mask;
  };
  const Case cases[] = {
      {"after power-up: main and slow oscillators", [](Vsim_top&) {}, 0x05},
      {"slow oscillator disabled", [](Vsim_top& v) { v.osc1_ctrl_b0 = 1; }, 0x01},
      {"crystal enabled", [](Vsim_top& v) { v.osc2_enable = 1; }, 0x0D},
      {"fast oscillator in standby", [](Vsim_top& v) { v.osc_a_standby = 1; }, 0x07},
      {"interface wants its clock", [](Vsim_top& v) { v.prog_clock_run = 1; }, 0x07},
      {"a withdrawn request is held by its synchroniser", [](Vsim_top& v) { v.oscsync_in3[1] = 1; }, 0x0D},
      {"host brown-out request: every clock", [](Vsim_top& v) { v.reset_request = 2; }, 0x00},
      {"slow domain in reset: every clock", [](Vsim_top& v) { v.reset_lines |= 1u << 11; }, 0x00},
  };
  powerUp();
  for (const Case& c : cases) {
    const uint8_t osc1 = m().osc1_ctrl_b0, osc2 = m().osc2_enable, standby = m().osc_a_standby,
                  ifrun = m().prog_clock_run, sync3 = m().oscsync_in3[1], request = m().reset_request;
    const uint16_t lines = m().reset_lines;
    c.setup(m());
    ka::clkctrl::requests(m());
    EXPECT_EQ(m().clock_request_mask, c.mask) << c.what;
    m().osc1_ctrl_b0 = osc1, m().osc2_enable = osc2, m().osc_a_standby = standby;
    m().prog_clock_run = ifrun, m().oscsync_in3[1] = sync3, m().reset_request = request;
    m().reset_lines = lines;
  }
}

TEST_F(ClockChainTest, GatedCopiesOfTheMainClock) {
  powerUp();
  struct Case {
    const char* what;
    uint8_t sleepDepth;
    uint16_t resetLines;
    bool cpuRuns, busRuns;
  };
  const Case cases[] = {
      {"running", 0, 0, true, true},
      {"core stopped by sleep", 1, 0, false, false},
      {"stopped, core domain in reset", 1, 1u << 7, true, false},
      {"stopped, peripheral reset", 1, 1u << 9, false, true},
  };
  for (const Case& c : cases) {
    m().sleep_depth = c.sleepDepth;
    m().reset_lines = c.resetLines;
    cycles(0, 40);  // the enables are taken in the next low phase
    int mainRises = 0, cpuRises = 0, busRises = 0;
    for (int i = 0; i < 64; ++i) {
      const uint8_t cpu = m().clock_net[167], bus = m().clock_net[163];
      mainRises += cycle(0);
      cpuRises += !cpu && m().clock_net[167];
      busRises += !bus && m().clock_net[163];
      EXPECT_EQ(m().clock_tree & 1u, m().main_clock) << c.what;
    }
    EXPECT_EQ(mainRises, 4) << c.what << ": main_clock keeps running";
    EXPECT_EQ(cpuRises, c.cpuRuns ? 4 : 0) << c.what;
    EXPECT_EQ(busRises, c.busRuns ? 4 : 0) << c.what;
  }
}

TEST_F(ClockChainTest, InterruptControllerClockRunsOnlyForItsWritesAndTheReset) {
  powerUp();
  struct Case {
    const char* what;
    uint32_t qualifiers;  // on the interrupt controller's slot (15)
    bool line9;
    bool runs;
  };
  const Case cases[] = {
      {"idle", 0, false, false},
      {"a read", kSelect, false, false},
      {"a write", kSelect | kStrobe | kPlain, false, true},
      {"peripheral reset", 0, true, true},
  };
  for (const Case& c : cases) {
    if (c.qualifiers) ioWrite(15, 0x110, 0x01, c.qualifiers);
    else clearLanes();
    resetLine(9, c.line9);
    int rises = 0;
    for (int i = 0; i < 64; ++i) {
      const uint8_t before = m().clock_net[76];
      cycle(0);
      rises += !before && m().clock_net[76];
    }
    EXPECT_EQ(rises, c.runs ? 4 : 0) << c.what;
    clearLanes();
    resetLine(9, false);
  }
}

TEST_F(ClockChainTest, NvmRegisterClockRunsOnItsRequests) {
  powerUp();
  struct Case {
    const char* what;
    uint8_t request;  // bit 0: clock-request bit 8
    uint8_t own;
    bool runs;
  };
  const Case cases[] = {
      {"no request", 0, 0, false},
      {"clock-request bit 8", 1, 0, true},
      {"clock-request bit 11 alone", 2, 0, false},
      {"the controller's own request", 0, 1, true},
  };
  for (const Case& c : cases) {
    m().nvm_clock_request = c.request;
    m().nvm_clk_req = c.own;
    cycles(0, 32);
    int rises = 0;
    for (int i = 0; i < 64; ++i) {
      const uint8_t before = m().clock_net[177];
      cycle(0);
      rises += !before && m().clock_net[177];
    }
    EXPECT_EQ(rises, c.runs ? 4 : 0) << c.what;
  }
}

TEST_F(ClockChainTest, GatingEnablesAreTakenOnlyWhileMainClockIsLow) {
  powerUp();
  while (!(m().main_clock & 1u)) toggle(0);
  ASSERT_EQ(m().clock_net[167], 1);
  // The core stops while main_clock is high: the running pulse is not cut.
  m().sleep_depth = 1;
  ka::clkdist::cpuClockEnable(m());
  ka::clkdist::sources(m());
  ka::clkdist::tree(m());
  EXPECT_EQ(m().clock_net[167], 1);
  EXPECT_EQ(m().clock_net[163], 1);
  // In the low phase the enables are taken, so the next pulse is gated off.
  m().main_clock = 0;
  ka::clkdist::cpuClockEnable(m());
  ka::clkdist::sources(m());
  EXPECT_EQ(m().clk_cpu_enable, 0);
  EXPECT_EQ(m().dbus_clk_enable, 0);
  m().main_clock = 1;
  ka::clkdist::tree(m());
  EXPECT_EQ(m().clock_net[167], 0);
  EXPECT_EQ(m().clock_net[163], 0);
}

TEST_F(ClockChainTest, ModelStatusCopiesTheResetLines) {
  for (uint16_t lines : {uint16_t{0}, uint16_t{0x80}, uint16_t{0x3FFF}, uint16_t{0x0480}}) {
    m().reset_lines = lines;
    ka::clkdist::sources(m());
    EXPECT_EQ(m().model_status, lines);
    EXPECT_EQ(m().dpiGetModelState(0) & 1u, (lines >> 7) & 1u) << lines;
  }
}

TEST_F(ClockChainTest, SlowClockTreeBitsAndDividerClear) {
  powerUp();
  // The slow divider counts once its clear (the synchronised system reset)
  // is released, so clock-tree bits 2 and 7 run at input 2 / 32.
  int rises = 0;
  for (int i = 0; i < 32 * 8; ++i) {
    const bool before = (m().clock_tree >> 2) & 1u;
    cycle(2);
    rises += !before && ((m().clock_tree >> 2) & 1u);
    EXPECT_EQ((m().clock_tree >> 2) & 1u, (m().clock_tree >> 7) & 1u);
  }
  EXPECT_EQ(rises, 8);
  // The brown-out sampling clock is divider bit 3, or bit 6 with IO 0x80 bit 4.
  const uint8_t ulp = m().clkdiv_a_count;
  ka::clkdist::tree(m());
  EXPECT_EQ((m().clock_tree >> 1) & 1u, (ulp >> 3) & 1u);
  m().bod_sample_freq = 1;
  ka::clkdist::tree(m());
  EXPECT_EQ((m().clock_tree >> 1) & 1u, (ulp >> 6) & 1u);
}

TEST_F(ClockChainTest, StartFlagAfterPowerOnUntilTheBootCodeWritesTheDetector) {
  powerUp();
  EXPECT_EQ(readSlot(12, 0x84) & 0x80u, 0x80u);
  writeIo(12, 0x80, 0x04, kCpuWrite);  // not from the boot code: kept
  EXPECT_EQ(readSlot(12, 0x84) & 0x80u, 0x80u);
  EXPECT_EQ(readSlot(12, 0x80), 0x04) << "sleep mode written, active mode still 1";
  writeIo(12, 0x80, 0x04, kBootWrite);
  EXPECT_EQ(readSlot(12, 0x84) & 0x80u, 0u);
  EXPECT_EQ(readSlot(12, 0x80), 0x04) << "active mode 1 from the boot code";
}

// dpiTick drives the inputs as the host does; each tick that changed an
// input is followed by the passes.
TEST_F(ClockChainTest, DpiTickRunsOnlyTheRequestedClocks) {
  Vsim_top::_initial__TOP__1(syms());
  Model_device::m_timeStamp = 10.0;
  powerUp();
  ASSERT_EQ(m().clock_request_mask, 0x05);
  ASSERT_EQ(m().osc_freq_select, 0xA0) << "20 MHz after reset";
  int inputRises[5] = {}, mainRises = 0;
  for (int i = 0; i < 64 * 40; ++i) {
    Model_device::m_timeStamp += m().dpiGetTimeStep();
    const uint8_t before = m().clock_inputs;
    const bool mainBefore = m().main_clock & 1u;
    uint32_t changed = 0;
    m().dpiTick(&changed);
    if (changed) settle();
    for (int k = 0; k < 5; ++k) inputRises[k] += !((before >> k) & 1u) && ((m().clock_inputs >> k) & 1u);
    mainRises += !mainBefore && (m().main_clock & 1u);
  }
  EXPECT_EQ(inputRises[0], 640) << "osc_main toggles every second tick";
  EXPECT_EQ(inputRises[1], 0) << "the fast oscillator is not requested";
  EXPECT_EQ(inputRises[4], 0) << "the external clock is not requested";
  EXPECT_NEAR(mainRises, 640 / 16, 1);
}

}  // namespace
