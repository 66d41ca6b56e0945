// Main clock prescaler: division per selector, the toggle handshake that
// carries a new setting into the source-clock domain, and IO 0x61.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ka/test_clk_support.h"

namespace {

using namespace clk_test;

// A model whose main clock comes from the prescaler, over passes of the
// schedule. Stand-ins form the clock nets around the prescaler as the clock
// logic does and play the register-write side of IO 0x61: an accepted write
// flips the request toggle, and presc_ack comes back through two main-clock
// registers.
class PrescSim {
 public:
  PrescSim()
      : model_(new Vsim_top("TOP")),
        p_(*model_, {"presc_register", "presc_div_sample_update", "presc_source_step1", "presc_tick_registers",
                     "presc_source_step2", "main_clock_divider_update", "clkctrl_prescaler_handshake"}) {
    p_.standIn("_combo__TOP__286", [this](Vsim_top& t) {
      t.clock_net[162] = source();
      t.clock_net[187] = source() && !line11_;
    });
    p_.standIn("_combo__TOP__353", [](Vsim_top& t) { t.clock_net[220] = t.clock_net[187] && t.prescaler_tick_enable; });
    p_.standIn("_combo__TOP__401", [](Vsim_top& t) {
      t.main_clock = (t.clock_net[187] && t.main_clock_bypass) || t.main_clock_divider;
    });
    p_.standIn("_sequent__TOP__2", [this](Vsim_top& t) {
      t.presc_ack_main = ackMain1_;
      ackMain1_ = t.presc_ack;
      t.clkctrl_prescaler_write = 0;
      if (writePending_ && t.clkctrl_prescaler_idle) {
        t.clkctrl_prescaler_write = 1;
        t.clkctrl_prescaler_next ^= 1u;
        writePending_ = false;
      }
    });
  }

  Vsim_top& m() { return *model_; }
  bool source() const { return tick_ & 1u; }

  void setLine11(bool high) {
    line11_ = high;
    m().reset_lines = static_cast<uint16_t>(high ? (m().reset_lines | 0x800u) : (m().reset_lines & ~0x800u));
    m().clock_net[24] = high;
  }
  // Reset line 11 for a few source cycles, then released.
  void reset() {
    setLine11(true);
    ticks(8);
    setLine11(false);
  }
  // Requests a write of IO 0x61, taken at the next main-clock edge on which the
  // register accepts writes.
  void write(uint8_t value) {
    writePending_ = true;
    const uint32_t word = kStrobe | kSelect | kProtected | (uint32_t{value} << 10) | (0x61u << 18);
    std::memset(m().io_bus_lanes, 0, sizeof(m().io_bus_lanes));
    for (unsigned b = 0; b < 30; ++b) {
      const unsigned n = 30 * 7 + b;
      if ((word >> b) & 1u) m().io_bus_lanes[n >> 5] |= 1u << (n & 31);
    }
  }
  bool writePending() const { return writePending_; }

  // Half source periods; records the tick of every rising main-clock edge.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      ++tick_;
      const bool before = m().main_clock;
      p_.settle();
      if (!before && m().main_clock) rises_.push_back(tick_);
    }
  }
  // Main-clock periods in source cycles, the last `n` of them.
  std::vector<int> periods(std::size_t n) const {
    std::vector<int> out;
    for (std::size_t k = rises_.size() > n ? rises_.size() - n : 1; k < rises_.size(); ++k)
      out.push_back(static_cast<int>(rises_[k] - rises_[k - 1]) / 2);
    return out;
  }
  std::size_t riseCount() const { return rises_.size(); }

 private:
  std::unique_ptr<Vsim_top> model_;
  Passes p_;
  unsigned tick_ = 0;
  bool line11_ = false;
  bool writePending_ = false;
  uint8_t ackMain1_ = 0;
  std::vector<unsigned> rises_;
};

TEST(ClkPresc, AfterResetTheMainClockIsTheSourceDividedBy16) {
  PrescSim s;
  s.reset();
  EXPECT_EQ(s.m().mclk_prescale_enable, 1);
  EXPECT_EQ(s.m().mclk_prescale_div, 3);
  s.ticks(2 * 16 * 5);
  EXPECT_EQ(s.periods(3), (std::vector<int>{16, 16, 16}));
  EXPECT_EQ(s.m().presc_div, 3);
  EXPECT_EQ(s.m().presc_running, 1);
}

TEST(ClkPresc, DivisionPerSelector) {
  const int kDivision[16] = {2, 4, 8, 16, 32, 64, 64, 64, 6, 10, 12, 24, 48, 64, 64, 64};
  for (uint8_t d = 0; d < 16; ++d) {
    PrescSim s;
    s.reset();
    s.ticks(2 * 16 * 2);
    s.write(static_cast<uint8_t>((d << 1) | 1u));
    s.ticks(2 * (16 + 64 * 4));
    EXPECT_EQ(s.m().mclk_prescale_div, d);
    const int n = kDivision[d];
    EXPECT_EQ(s.periods(3), (std::vector<int>{n, n, n})) << "selector " << int(d);
  }
}

TEST(ClkPresc, DisabledPrescalerPassesTheSourceThrough) {
  PrescSim s;
  s.reset();
  s.ticks(2 * 16 * 2);
  s.write(0x00);
  s.ticks(2 * 16 * 3);
  EXPECT_EQ(s.m().main_clock_bypass, 1);
  EXPECT_EQ(s.m().main_clock_divider, 0) << "the divider stops low";
  EXPECT_EQ(s.periods(4), (std::vector<int>{1, 1, 1, 1}));
}

// A new setting travels by the handshake and is taken at the end of the
// output period in progress: the periods go from the old length straight to
// the new one, with no short period between, and the register accepts the
// next write only after the acknowledge came back.
TEST(ClkPresc, HandshakeTakesTheNewSettingAtTheEndOfAPeriod) {
  for (int phase = 0; phase < 16; phase += 3) {
    PrescSim s;
    s.reset();
    s.ticks(2 * 16 * 2 + 2 * phase);
    const std::size_t before = s.riseCount();
    s.write(0x01);  // selector 0: divide by 2
    while (s.writePending()) s.ticks(1);
    EXPECT_EQ(s.m().clkctrl_prescaler_idle, 0) << "a change is travelling";
    int waited = 0;
    while (!s.m().clkctrl_prescaler_idle && waited < 200) {
      s.ticks(1);
      ++waited;
    }
    EXPECT_EQ(s.m().clkctrl_prescaler_idle, 1) << "the acknowledge returns";
    s.ticks(2 * 16 * 3);
    const std::vector<int> all = s.periods(s.riseCount() - before + 2);
    std::size_t k = 0;
    while (k < all.size() && all[k] == 16) ++k;
    ASSERT_GT(k, 0u) << "phase " << phase;
    for (; k < all.size(); ++k) EXPECT_EQ(all[k], 2) << "phase " << phase << " period " << k;
  }
}

class ClkPrescRegister : public ClkModelTest {};

TEST_F(ClkPrescRegister, WritesAndResets) {
  struct Case {
    const char* what;
    bool strobe, line9, line11;
    uint8_t data;
    uint8_t enable, div;
  };
  const Case cases[] = {
      {"accepted write", true, false, false, 0x1B, 1, 13},
      {"no strobe: the write is not taken", false, false, false, 0x1B, 0, 5},
      {"reset line 9", true, true, false, 0x1B, 1, 3},
      {"reset line 11", true, false, true, 0x1B, 1, 3},
  };
  for (const Case& c : cases) {
    m().mclk_prescale_enable = 0;
    m().mclk_prescale_div = 5;
    m().clkctrl_prescaler_write = c.strobe;
    resetLine(9, c.line9);
    resetLine(11, c.line11);
    ioWrite(7, 0x61, c.data, kStrobe | kSelect | kProtected);
    runOn(&Vsim_top::presc_register, {1});
    EXPECT_EQ(m().mclk_prescale_enable, c.enable) << c.what;
    EXPECT_EQ(m().mclk_prescale_div, c.div) << c.what;
  }
}

// The selector fields are wider containers than their four bits: a pending
// sample of 0 must give selector 15, and stray upper bits never index
// outside the counter tables.
TEST_F(ClkPrescRegister, SelectorsStayInsideTheCounterTables) {
  m().presc_pending = 1;
  m().presc_div_sample = 0x00;
  m().presc_div = 0xF3;
  m().presc_count_next = 0xE5;
  runOn(&Vsim_top::presc_source_step2, {162});
  EXPECT_EQ(m().presc_new_div, 15);
  EXPECT_EQ(m().presc_count, 5);
  EXPECT_EQ(m().presc_start, 31) << "start value of selector 15";
  EXPECT_EQ(m().presc_reload, 7) << "reload value of selector 3";
  m().presc_count = 0;
  m().presc_load = 0;
  m().presc_running = 1;
  m().presc_reload = 0xFF;
  runOn(&Vsim_top::presc_source_step1, {162});
  EXPECT_EQ(m().presc_count_next, 31);
}

}  // namespace
