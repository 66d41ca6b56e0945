// Register rules of the clock-controller, oscillator and supply-monitor
// statements of the shared blocks, and the oscillator start-up blocks.
#include <gtest/gtest.h>

#include "families/ka/units/clk_logic.h"
#include "tests/ka/test_clk_support.h"

namespace {

using namespace clk_test;

constexpr uint32_t kW = kStrobe | kSelect;
constexpr uint32_t kCpu = kW | kProtected;  // protection window open
constexpr uint32_t kBoot = kW | kPlain;     // from the boot code
constexpr uint32_t kDebug = kW | kOverride; // the debug master

class Clk3Regs : public ClkModelTest {
 protected:
  // The read byte that slot `slot` answers.
  uint8_t answer(unsigned slot) {
    const unsigned first = slot * 9u;
    uint64_t v = m().io_slot_response[first >> 5];
    if ((first >> 5) + 1 < 12) v |= uint64_t{m().io_slot_response[(first >> 5) + 1]} << 32;
    const uint16_t a = (v >> (first & 31u)) & 0x1FFu;
    EXPECT_EQ(a & 1u, 0u) << "no wait";
    return static_cast<uint8_t>(a >> 1);
  }
};

TEST_F(Clk3Regs, DetectorRegisterWrites) {
  struct Case {
    const char* what;
    uint32_t address;
    uint8_t data;
    uint32_t qualifiers;
    bool line9;
    uint8_t sleep, mode, freq, disable, testBits, testField;
  };
  // Values before each write: sleep mode 1, active mode 1, the rest 0.
  const Case cases[] = {
      {"CPU write of 0x80 sets the sleep mode only", 0x80, 0x1E, kCpu, false, 2, 1, 0, 0, 0, 0},
      {"boot write of 0x80 sets active mode and sampling", 0x80, 0x1E, kBoot, false, 1, 3, 1, 0, 0, 0},
      {"debug-master write of 0x80 is refused", 0x80, 0x1E, kDebug, false, 1, 1, 0, 0, 0, 0},
      {"boot write of 0x84", 0x84, 0x37, kBoot, false, 1, 1, 0, 1, 3, 3},
      {"CPU write of 0x84 is refused", 0x84, 0x37, kCpu, false, 1, 1, 0, 0, 0, 0},
      {"peripheral reset blocks writes", 0x84, 0x37, kBoot | kProtected, true, 1, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    resetLine(10, true);
    ka::supply::detectorRegisters(m());
    ka::supply::detectorRegisters(m());
    m().mon_mode80 = m().mon_mode80_next;
    resetLine(10, false);
    resetLine(9, c.line9);
    ioWrite(12, c.address, c.data, c.qualifiers);
    ka::supply::detectorRegisters(m());
    EXPECT_EQ(m().bod_sleep_mode, c.sleep) << c.what;
    EXPECT_EQ(m().mon_mode80_next, c.mode) << c.what;
    EXPECT_EQ(m().bod_sample_freq, c.freq) << c.what;
    EXPECT_EQ(m().bod_reset_disable, c.disable) << c.what;
    EXPECT_EQ(m().bod_test_bits, c.testBits) << c.what;
    EXPECT_EQ(m().bod_test_field, c.testField) << c.what;
    resetLine(9, false);
  }
}

TEST_F(Clk3Regs, BrownOutRequestShowsTwoEdgesLater) {
  resetLine(10, true);
  ka::supply::detectorRegisters(m());
  resetLine(10, false);
  m().bod_reset_disable = 1;
  m().reset_request = 2;
  clearLanes();
  ka::supply::detectorRegisters(m());
  EXPECT_EQ(m().bod_status, 0) << "one edge";
  ka::supply::detectorRegisters(m());
  EXPECT_EQ(m().bod_status, 3) << "request seen and detector ready";
  m().reset_request = 0;
  ka::supply::detectorRegisters(m());
  ka::supply::detectorRegisters(m());
  EXPECT_EQ(m().bod_status, 2);
  EXPECT_EQ(m().vlm_status, 0) << "the monitor's comparator is not driven";
}

TEST_F(Clk3Regs, MonitorAndReferenceRegisterWrites) {
  struct Case {
    const char* what;
    unsigned lane;
    uint32_t address;
    uint8_t data;
    uint32_t qualifiers;
    uint8_t Vsim_top::*field;
    uint8_t before, after;
  };
  const Case cases[] = {
      {"0x88 level", 12, 0x88, 0xFF, kW, &Vsim_top::vlm_level, 0, 3},
      {"0x89 interrupt enable", 12, 0x89, 0x07, kW, &Vsim_top::vlm_int_enable, 0, 1},
      {"0x89 condition", 12, 0x89, 0x07, kW, &Vsim_top::vlm_config, 0, 3},
      {"0x8A: writing 1 clears the flag", 12, 0x8A, 0x01, kCpu, &Vsim_top::vlm_flag, 1, 0},
      {"0x8A: writing 0 leaves it", 12, 0x8A, 0x00, kCpu, &Vsim_top::vlm_flag, 1, 1},
      {"0x8A: the debug master stores 0", 12, 0x8A, 0x00, kDebug, &Vsim_top::vlm_flag, 1, 0},
      {"0x8A: the debug master stores 1", 12, 0x8A, 0x01, kDebug, &Vsim_top::vlm_flag, 0, 1},
      {"0x90 with the protection window", 13, 0x90, 0x01, kCpu, &Vsim_top::mon_ctrl90, 0, 1},
      {"0x90 without it", 13, 0x90, 0x01, kBoot, &Vsim_top::mon_ctrl90, 0, 0},
      {"0xA0 low field to source A", 14, 0xA0, 0x53, kW, &Vsim_top::vref_set_a, 0, 3},
      {"0xA0 high field to source D", 14, 0xA0, 0x53, kW, &Vsim_top::vref_set_d, 0, 5},
      {"0xA0 does not write the visible select", 14, 0xA0, 0x53, kW, &Vsim_top::vref_sel_a, 2, 2},
      {"0xA1 enables", 14, 0xA1, 0xFF, kW, &Vsim_top::vref_enable, 0, 0x3F},
      {"0xA2 to source B", 14, 0xA2, 0x64, kW, &Vsim_top::vref_set_b, 0, 4},
      {"0xA2 to source E", 14, 0xA2, 0x64, kW, &Vsim_top::vref_set_e, 0, 6},
      {"0xA3 to source C", 14, 0xA3, 0xFF, kW, &Vsim_top::vref_set_c, 0, 7},
  };
  for (const Case& c : cases) {
    m().*c.field = c.before;
    ioWrite(c.lane, c.address, c.data, c.qualifiers);
    ka::supply::monitorRegisters(m());
    EXPECT_EQ(m().*c.field, c.after) << c.what;
    // The peripheral reset clears the registers written here.
    resetLine(9, true);
    ka::supply::monitorRegisters(m());
    if (c.field != &Vsim_top::vref_sel_a) {
      EXPECT_EQ(m().*c.field, 0) << c.what;
    }
    resetLine(9, false);
  }
}

TEST_F(Clk3Regs, MonitorInterruptLine) {
  struct Case {
    uint8_t flag, enable;
    uint32_t line;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 1, 0}, Case{1, 1, 2}}) {
    m().irq_request = 0x5u;  // other units' lines are kept
    m().vlm_flag = c.flag;
    m().vlm_int_enable = c.enable;
    clearLanes();
    ka::supply::monitorRegisters(m());
    EXPECT_EQ(m().irq_request, 0x5u | c.line) << int{c.flag} << int{c.enable};
  }
}

TEST_F(Clk3Regs, StartFlagFollowsPowerOnAndBrownOut) {
  struct Case {
    const char* what;
    uint16_t lines;
    uint8_t request, mode;
    uint8_t set;
  };
  const Case cases[] = {
      {"power-on reset", 1u << 13 | 1u << 10, 1, 0, 1},
      {"brown-out reset, detector active", 1u << 10, 2, 1, 1},
      {"brown-out reset, detector off", 1u << 10, 2, 0, 0},
      {"external reset", 1u << 10, 4, 1, 0},
      {"running", 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    m().reset_lines = c.lines;
    m().reset_request = c.request;
    m().mon_mode80 = c.mode;
    ka::supply::startFlagSet(m());
    EXPECT_EQ(m().clock_net[25], c.set) << c.what;
  }
}

TEST_F(Clk3Regs, ReadBack) {
  m().bod_sleep_mode = 2, m().mon_mode80 = 1, m().bod_sample_freq = 1;
  m().mon_ctrl81 = 5, m().mon_ctrl82 = 4, m().bod_status = 3;
  m().bod_reset_disable = 1, m().bod_test_bits = 2, m().bod_test_field = 3, m().mon_status84 = 1;
  m().vlm_level = 2, m().vlm_int_enable = 1, m().vlm_config = 2, m().vlm_flag = 1, m().vlm_status = 1;
  m().mon_ctrl90 = 1, m().mon_ctrl91 = 62, m().mon_ctrl92 = 16;
  m().vref_sel_a = 2, m().vref_sel_d = 3, m().vref_enable = 0x21, m().vref_sel_b = 4, m().vref_sel_e = 5,
  m().vref_sel_c = 6;
  m().osc0_standby = 1, m().osc_freq_select = 0xA0, m().osc0_temp_calib = 9, m().osc0_calib_lock = 1;
  m().osc0_ctrl_b0 = 1, m().osc0_ctrl_b12 = 2, m().osc_a_standby = 1, m().osc_calib_a = 2, m().osc_calib_a_b7 = 1;
  m().osc1_calib = 24, m().osc1_ctrl_b1 = 1, m().osc2_enable = 1, m().osc2_select = 1, m().osc2_startup = 3;
  m().osc2_ctrl2_b7 = 1, m().osc2_ctrl2_b2 = 1;
  m().clkctrl_source_select = 1, m().clkctrl_clock_out = 1, m().mclk_prescale_enable = 1, m().mclk_prescale_div = 3;
  m().clkctrl_busy = 1, m().clkctrl_prescaler_idle = 0, m().clkctrl_source_ready = 5, m().clkctrl_reg64 = 1;
  struct Case {
    unsigned lane;
    uint32_t address;
    uint8_t expected;
  };
  const Case cases[] = {
      {12, 0x80, 0x16}, {12, 0x81, 5},    {12, 0x82, 4},    {12, 0x83, 3},    {12, 0x84, 0xB5},
      {12, 0x85, 0},    {12, 0x88, 2},    {12, 0x89, 5},    {12, 0x8A, 1},    {12, 0x8B, 1},
      {13, 0x90, 1},    {13, 0x91, 62},   {13, 0x92, 16},   {14, 0xA0, 0x32}, {14, 0xA1, 0x21},
      {14, 0xA2, 0x54}, {14, 0xA3, 6},    {8, 0x70, 2},     {8, 0x71, 0xA0},  {8, 0x72, 0x89},
      {8, 0x73, 5},     {9, 0x74, 2},     {9, 0x75, 0x82},  {9, 0x77, 0},     {10, 0x79, 24},
      {10, 0x7A, 2},    {11, 0x7C, 0x35}, {11, 0x7D, 0x84}, {7, 0x60, 0x81},  {7, 0x61, 0x07},
      {7, 0x63, 0x53},  {7, 0x64, 1},     {7, 0x67, 0},
  };
  for (const Case& c : cases) {
    ioWrite(c.lane, c.address, 0, kSelect);  // a read: select without the write strobe
    ka::supply::readBack(m());
    ka::clkctrl::oscReadBack(m());
    ka::clkctrl::prescalerWriteAndRead(m());
    EXPECT_EQ(answer(c.lane), c.expected) << std::hex << "IO 0x" << c.address;
  }
  EXPECT_EQ(m().clkctrl_read_word >> 1, 0) << "IO 0x67 via the clock controller's read word";
}

TEST_F(Clk3Regs, OscillatorRegistersOfTheMainClockBlock) {
  struct Case {
    const char* what;
    unsigned lane;
    uint32_t address;
    uint8_t data;
    uint32_t qualifiers;
    bool locked;  // clk_lock set while osc_main drives the main clock
    bool calibLock;
    uint8_t Vsim_top::*field;
    uint8_t after;
  };
  const Case cases[] = {
      {"0x71 by the CPU", 8, 0x71, 0x45, kCpu, false, false, &Vsim_top::osc_freq_select, 0x45},
      {"0x71 by the CPU under the lock", 8, 0x71, 0x45, kCpu, true, false, &Vsim_top::osc_freq_select, 0xA0},
      {"0x71 by the debug master under the lock", 8, 0x71, 0x45, kDebug, true, false, &Vsim_top::osc_freq_select, 0x45},
      {"0x71 by the boot code", 8, 0x71, 0x45, kBoot, true, false, &Vsim_top::osc_freq_select, 0x45},
      {"0x71 refused under the calibration lock", 8, 0x71, 0x45, kDebug, false, true, &Vsim_top::osc_freq_select, 0xA0},
      {"0x72 temperature calibration", 8, 0x72, 0xFF, kCpu, false, false, &Vsim_top::osc0_temp_calib, 0x0F},
      {"0x70 standby by the CPU", 8, 0x70, 0x02, kCpu, false, false, &Vsim_top::osc0_standby, 1},
      {"0x70 not by the boot code alone", 8, 0x70, 0x02, kBoot, false, false, &Vsim_top::osc0_standby, 0},
      {"0x74 standby by the boot code", 9, 0x74, 0x02, kBoot, false, false, &Vsim_top::osc_a_standby, 1},
      {"0x74 not by the CPU", 9, 0x74, 0x02, kCpu, false, false, &Vsim_top::osc_a_standby, 0},
      {"0x78 standby by the CPU", 10, 0x78, 0x02, kCpu, false, false, &Vsim_top::osc1_standby, 1},
  };
  for (const Case& c : cases) {
    resetLine(10, true);
    ka::clkctrl::registers(m());
    resetLine(10, false);
    ASSERT_EQ(m().osc_freq_select, 0xA0) << "reset value: 20 MHz";
    m().clkctrl_lock = c.locked;
    m().clkctrl_in_use = 1;
    m().osc0_calib_lock = c.calibLock;
    ioWrite(c.lane, c.address, c.data, c.qualifiers);
    ka::clkctrl::registers(m());
    EXPECT_EQ(m().*c.field, c.after) << c.what;
  }
  // The peripheral reset blocks the writes.
  resetLine(9, true);
  ioWrite(8, 0x71, 0x45, kCpu);
  ka::clkctrl::registers(m());
  EXPECT_EQ(m().osc_freq_select, 0xA0);
}

TEST_F(Clk3Regs, ClockControllerStrobes) {
  struct Case {
    const char* what;
    uint32_t address;
    uint32_t qualifiers;
    bool lock, idle;
    bool lockWrite, prescWrite;
  };
  const Case cases[] = {
      {"0x62 by the CPU", 0x62, kCpu, false, true, true, false},
      {"0x62 by the CPU under the lock", 0x62, kCpu, true, true, false, false},
      {"0x62 by the debug master under the lock", 0x62, kDebug, true, true, true, false},
      {"0x62 plain write", 0x62, kBoot, false, true, false, false},
      {"0x61 by the CPU", 0x61, kCpu, false, true, false, true},
      {"0x61 while a setting travels", 0x61, kDebug, false, false, false, false},
      {"0x61 under the lock", 0x61, kCpu, true, true, false, false},
      {"0x61 debug master under the lock", 0x61, kDebug, true, true, false, true},
  };
  for (const Case& c : cases) {
    m().clkctrl_lock = c.lock;
    m().clkctrl_prescaler_idle = c.idle;
    ioWrite(7, c.address, 0x01, c.qualifiers);
    ka::clkctrl::lockWrite(m());
    ka::clkctrl::prescalerWriteAndRead(m());
    EXPECT_EQ(m().clkctrl_lock_write, c.lockWrite) << c.what;
    EXPECT_EQ(m().clkctrl_prescaler_write, c.prescWrite) << c.what;
  }
}

TEST_F(Clk3Regs, PrescalerWriteFlipsTheRequestToggleOnce) {
  resetLine(10, true);
  ka::clkctrl::registers(m());
  resetLine(10, false);
  m().clkctrl_prescaler_write = 1;
  ka::clkctrl::registers(m());
  EXPECT_EQ(m().clkctrl_prescaler_next, 1);
  // The acknowledge comes back through two registers.
  m().clkctrl_prescaler_write = 0;
  m().presc_ack = 1;
  ka::clkctrl::registers(m());
  EXPECT_EQ(m().presc_ack_main, 0);
  ka::clkctrl::registers(m());
  EXPECT_EQ(m().presc_ack_main, 1);
  EXPECT_EQ(m().clkctrl_prescaler_next, 1);
}

TEST_F(Clk3Regs, FastOscillatorStartUp) {
  auto edge = [&] { Vsim_top::_sequent__TOP__75(syms()); };
  m().clock_net[63] = 1;
  edge();
  EXPECT_EQ(m().fast_startup, 255);
  m().clock_net[63] = 0;
  int n = 0;
  while (!m().fast_ready && n < 1000) edge(), ++n;
  EXPECT_EQ(n, 257) << "two edges to bring the enable in, then 255";
  // Disabling: ready drops once the disable has passed the two stages.
  m().osc_ctrl_a_b0 = 1;
  edge();
  EXPECT_EQ(m().fast_ready, 1);
  edge();
  edge();
  EXPECT_EQ(m().fast_ready, 0);
  EXPECT_EQ(m().fast_startup, 255);
  // The domain reset acts at once.
  m().osc_ctrl_a_b0 = 0;
  for (int i = 0; i < 300; ++i) edge();
  ASSERT_EQ(m().fast_ready, 1);
  m().clock_net[63] = 1;
  edge();
  EXPECT_EQ(m().fast_ready, 0);
}

TEST_F(Clk3Regs, SlowOscillatorStartUp) {
  auto edge = [&] { Vsim_top::_sequent__TOP__83(syms()); };
  int n = 0;
  while (!m().ulp_ready && n < 10) edge(), ++n;
  EXPECT_EQ(n, 4) << "two enable stages, one start-up edge, then ready";
  m().osc1_ctrl_b0 = 1;  // disable
  edge();
  edge();
  edge();
  EXPECT_EQ(m().ulp_ready, 0);
  m().osc1_ctrl_b0 = 0;
  for (int i = 0; i < 5; ++i) edge();
  ASSERT_EQ(m().ulp_ready, 1);
  m().clock_net[69] = 1;
  edge();
  EXPECT_EQ(m().ulp_ready, 0);
}

TEST_F(Clk3Regs, CrystalDividerNextValue) {
  for (uint32_t count : {0u, 1u, 0x1FFFFu, 0x0A5A5u}) {
    m().osc2_startup_count = count;
    Vsim_top::_sequent__TOP__265(syms());
    EXPECT_EQ(m().xtal_divider_next, ~count & 0x1FFFFu);
  }
}

}  // namespace
