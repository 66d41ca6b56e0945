// TA clocks seen from firmware: the system prescaler's rates, the main clock
// stop that follows a prescaler change, the CLKCR request pipeline; and the
// brown-out detector's modes.
#include <string>

#include "tests/ta/ta_fixture.h"

namespace {

using namespace ta_test;

// Unlocks CCP with `key` and writes `value` to `reg`, then counts in r20.
std::string protectedWrite(unsigned key, unsigned reg, unsigned value) {
  return ".org 0\n"
         "        ldi   r16, " + std::to_string(key) + "\n"
         "        ldi   r17, " + std::to_string(value) + "\n"
         "        st    [0x71], r16\n"
         "        st    [" + std::to_string(reg) + "], r17\n"
         "after:  inc   r20\n"
         "        inc   r20\n"
         "        inc   r20\n"
         "stop:   bra   stop\n";
}

unsigned long cyclesOver(ta::Model_verilator& m, unsigned hostPeriods) {
  const unsigned long before = reg(m, 260);
  m.cycle(hostPeriods);
  return reg(m, 260) - before;
}

// CLKPR values and the main clock's divisor: 0 undivided, 1..7 by 2..128,
// 8 by 256 (the tap of 0 with the divider in use), 9..15 like 1..7. The
// run to `stop` also shows that a host step runs one whole instruction on a
// divided clock.
TEST(TaClock, PrescalerRates) {
  const struct {
    unsigned clkps, divisor;
  } cases[] = {{0, 1}, {1, 2}, {3, 8}, {7, 128}, {8, 256}, {9, 2}, {15, 128}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clkps);
    auto m = makeDevice();
    const auto sym = load(*m, protectedWrite(0xC3, 0x73, c.clkps));
    m->reset(RESET_POWER_ON);
    ASSERT_TRUE(runTo(*m, sym.at("stop"), 50)) << m->getPC();
    EXPECT_EQ(data(*m, 0x73), c.clkps);
    const unsigned long n = cyclesOver(*m, c.divisor * 20);
    EXPECT_NEAR(static_cast<double>(n), 20.0, 1.0);
  }
}

// A protected CLKPR write stops the main clock for one period, even when it
// writes the value already there; an unprotected write changes nothing. The
// two programs take the same instructions, so over the same host time the
// protected one's cycle counter is exactly one behind.
TEST(TaClock, PrescalerWriteStopsTheClockForOnePeriod) {
  auto locked = makeDevice();
  auto unlocked = makeDevice();
  load(*locked, protectedWrite(0x00, 0x73, 0));
  load(*unlocked, protectedWrite(0xC3, 0x73, 0));
  locked->reset(RESET_POWER_ON);
  unlocked->reset(RESET_POWER_ON);
  locked->cycle(40);
  unlocked->cycle(40);
  EXPECT_EQ(reg(*locked, 20), 3u);
  EXPECT_EQ(reg(*unlocked, 20), 3u);
  EXPECT_EQ(reg(*locked, 260) - reg(*unlocked, 260), 1u);
}

// Host main-clock periods until `done` holds (at most `limit`).
template <class Done>
unsigned periodsUntil(ta::Model_verilator& m, Done done, unsigned limit = 5000) {
  unsigned n = 0;
  while (!done() && n < limit) {
    m.cycle(1);
    ++n;
  }
  return n;
}

// A CLKCR switch, break before make. The select reaches the clock switch
// two CPU clock edges after the write; the main source then stops two of its
// edges later, so four more instructions run on it. The clock stands while
// the /62 source counts its 4 start-up edges (it started counting at the
// write), and the /62 source drives it from two of its own edges later:
// one instruction per 62 host periods. CLKCR's ready bit tells whether the
// selected source runs. Back to the main source, which stayed ready: four
// instructions on the /62 clock, then the main clock after two edges of each
// source.
TEST(TaClock, SourceSwitchBreaksBeforeItMakes) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        ldi   r16, 0xC3
        ldi   r17, 0x04
        st    [0x71], r16
        st    [0x72], r17     ; CLKCR: the /62 source
after:  inc   r20
        inc   r20
        inc   r20
        inc   r20
        inc   r20
        inc   r20
        inc   r20
        inc   r20
        ldi   r17, 0x02
        st    [0x71], r16
        st    [0x72], r17     ; CLKCR: the main source
        inc   r21
        inc   r21
        inc   r21
        inc   r21
        inc   r21
        inc   r21
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  ASSERT_TRUE(runTo(*m, sym.at("after"), 50));
  m->cycle(30);
  EXPECT_EQ(reg(*m, 20), 4u);
  EXPECT_EQ(data(*m, 0x72) & 0x8F, 0x04);  // selected, not ready
  m->cycle(200);  // less than 4 periods of the /62 clock since the write
  EXPECT_EQ(reg(*m, 20), 4u);
  periodsUntil(*m, [&] { return reg(*m, 20) == 5; });
  EXPECT_EQ(data(*m, 0x72) & 0x8F, 0x84);
  const unsigned slow = periodsUntil(*m, [&] { return reg(*m, 20) == 8; });
  EXPECT_NEAR(slow / 3.0, 62.0, 1.0);
  // The switch back (five cycles) and four more instructions on the /62
  // clock, then the main clock.
  EXPECT_NEAR(periodsUntil(*m, [&] { return reg(*m, 21) == 4; }) / 62.0, 9.0, 1.0);
  periodsUntil(*m, [&] { return reg(*m, 21) == 5; });
  EXPECT_EQ(data(*m, 0x72) & 0x8F, 0x82);
  EXPECT_EQ(periodsUntil(*m, [&] { return reg(*m, 21) == 6; }), 1u);
}

// The brown-out detector by extended fuse (host view; default 0xFE: off).
// Continuous (bits 2:1 = 10): the host's brief brown-out request resets the
// chip. Sampled (bits 2:1 = 01): the level is looked at once per 32 periods
// of the /62 clock, so the brief request is missed, while a held one resets
// the chip within one sampling period and keeps it in reset while it lasts.
TEST(TaBrownOut, ContinuousAndSampledModes) {
  struct Case {
    unsigned fuse;
    bool briefResets, heldResets;
  };
  const Case cases[] = {{0xFE, false, false}, {0xFC, true, true}, {0xFA, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuse);
    auto m = makeDevice();
    m->pokeFuses(2, c.fuse);
    const std::string said = resetWhileRunning(*m, RESET_BROWN_OUT);
    EXPECT_EQ(said.empty(), c.briefResets) << said;
    EXPECT_EQ((data(*m, 0x54) >> 2) & 1u, c.briefResets ? 1u : 0u);
    EXPECT_EQ(m->model()->resettingOut, 0);

    m->reset(RESET_POWER_ON);
    m->model()->resetRequest = 4;  // a brown-out that lasts
    bool inReset = false;
    for (int i = 0; i < 2 * 32 * 62 && !inReset; ++i) {
      m->cycle(1);
      inReset = m->model()->resettingOut != 0;
    }
    EXPECT_EQ(inReset, c.heldResets);
    if (!c.heldResets) continue;
    m->cycle(200000);  // longer than a whole start-up
    EXPECT_EQ(m->model()->resettingOut, 1);
    m->model()->resetRequest = 0;
    m->cycle(200000);
    EXPECT_EQ(m->model()->resettingOut, 0);
    EXPECT_EQ(data(*m, 0x54) & 0x04, 0x04);
  }
}

// Each sleep mode wakes on the watchdog interrupt; the handler runs, then
// the instruction after SLEEP. In idle and mode 1 the main clock keeps
// running; in power-down (2) and mode 3 the clock source stops, so the cycle
// counter stands still until the wake-up restarts it.
TEST(TaSleep, WatchdogWakesEverySleepModeAndDeepModesStopTheClock) {
  const struct {
    unsigned mode;
    bool clockRuns;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    std::map<std::string, long> sym;
    auto m = asleepIn(c.mode, sym);
    m->cycle(20);  // the source stops a few edges after SLEEP
    const unsigned long n = cyclesOver(*m, 200);
    EXPECT_EQ(n > 0, c.clockRuns) << n;
    EXPECT_EQ(reg(*m, 18), 0u);
    ASSERT_TRUE(runTo(*m, sym.at("stop"), 100000));
    EXPECT_EQ(reg(*m, 18), 1u);
    EXPECT_EQ(reg(*m, 20), 1u);
    EXPECT_FALSE(m->model()->asleep);
    EXPECT_GT(cyclesOver(*m, 10), 0u);
  }
}

// Host ticks from the watchdog timeout that wakes a deep sleep until the
// core has left its sleep states, for a low fuse (clock source), an
// extended fuse (brown-out mode) and a sleep mode.
double deepWakeTicks(unsigned lowFuse, unsigned extFuse, unsigned mode) {
  std::map<std::string, long> sym;
  auto m = asleepIn(mode, sym, lowFuse, extFuse);
  for (int i = 0; i < 200000 && !m->model()->wdif; ++i) m->cycle(1);
  EXPECT_TRUE(m->model()->wdif);
  const double t0 = ta::Model_verilator::m_timestamp;
  for (int i = 0; i < 200000 && m->model()->asleep; ++i) m->cycle(1);
  EXPECT_FALSE(m->model()->asleep);
  return (ta::Model_verilator::m_timestamp - t0) / 5.0;
}

// What a deep sleep switched off decides how long waking takes. The main
// source stays ready through power-down; the /62 source is switched off in
// power-down (not in mode 3) and counts its 4 start-up edges again; the
// continuous brown-out detector's fast-wake decode drops the clock request
// in both deep modes, so waking first counts 4 falling /62 edges and the
// source then counts its start-up edges. One /62 period is 124 host ticks.
TEST(TaSleep, DeepSleepWakeLatencyFollowsWhatTheSleepSwitchedOff) {
  constexpr unsigned kMain = 0xF2, kSlow62 = 0xF4;  // low fuse: main input, /62 input
  constexpr unsigned kOff = 0xFE, kContinuous = 0xFC;  // extended fuse: brown-out off, continuous
  const double mainPd = deepWakeTicks(kMain, kOff, 2);
  const double mainM3 = deepWakeTicks(kMain, kOff, 3);
  const double fastPd = deepWakeTicks(kMain, kContinuous, 2);
  const double fastM3 = deepWakeTicks(kMain, kContinuous, 3);
  const double s62Pd = deepWakeTicks(kSlow62, kOff, 2);
  const double s62M3 = deepWakeTicks(kSlow62, kOff, 3);
  EXPECT_LT(mainPd, 124.0);
  EXPECT_EQ(mainPd, mainM3);
  for (double fast : {fastPd, fastM3}) {
    EXPECT_GE(fast - mainPd, 3 * 124.0);
    EXPECT_LE(fast - mainPd, 5 * 124.0);
  }
  EXPECT_GE(s62Pd - s62M3, 3 * 124.0);
  EXPECT_LE(s62Pd - s62M3, 5 * 124.0);
}

}  // namespace
