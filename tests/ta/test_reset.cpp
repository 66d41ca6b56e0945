// Reset of the TA devices through the host layer: the state after reset, the
// duration of the start-up, resets that never end or never start, and the
// queues a reset empties.
#include "tests/ta/ta_fixture.h"

namespace {

using namespace ta_test;

TEST(TaReset, PowerOnResetPerDevice) {
  const struct {
    const char* name;
    unsigned long sp;
  } cases[] = {{"Kivo-TA1", 0x2FF}, {"Kivo-TB1", 0x1FF}, {"Kivo-TC1", 0x17F}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = makeDevice(c.name);
    m->pokeReg(259, 0xFF);
    m->pokeReg(258, 0x123);
    const double before = ta::Model_verilator::m_timestamp;
    m->reset(RESET_POWER_ON);
    const double ticks = (ta::Model_verilator::m_timestamp - before) / 5.0;
    EXPECT_GT(ticks, 63000);
    EXPECT_LT(ticks, 65000);
    EXPECT_EQ(reg(*m, 256), 0u);
    EXPECT_EQ(reg(*m, 258), c.sp);
    EXPECT_EQ(reg(*m, 259), 0u);
    EXPECT_EQ(m->model()->resettingOut, 0);
    EXPECT_EQ(reg(*m, 260), 1u);  // the post-reset step's one cycle
  }
}

// The low fuse's clock source: the reset runs on the main input, and the
// fuse's source takes over once the core reset request has ended (after
// counting its start-up edges: 4 for the /62 input, 1024 for the slow input
// with low fuse bit 4 programmed, 256 for the second fast input); the
// firmware then runs at that source's rate, in host main-clock periods per
// cycle, and CLKCR shows the fuse's select with its ready bit. The start-up
// states after the switch run on the new source, most of them divided by 8.
TEST(TaReset, StartUpOnTheFusesClockSource) {
  const struct {
    unsigned lowFuse;
    double minTicks, maxTicks, periodsPerCycle;
  } cases[] = {
      {0xF2, 63000, 65000, 1},             // main input
      {0xF4, 63000 + 4 * 124, 90000, 62},  // /62 input
      {0xE6, 63000 + 1024 * 500, 700000, 250},  // slow input
      {0xE8, 63000, 70000, 1},             // second fast input (the host drives it like the main one)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lowFuse);
    auto m = makeDevice();
    load(*m, ".org 0\nloop: inc r16\n bra loop\n");
    m->pokeFuses(0, c.lowFuse);
    const double before = ta::Model_verilator::m_timestamp;
    m->reset(RESET_POWER_ON);
    const double ticks = (ta::Model_verilator::m_timestamp - before) / 5.0;
    EXPECT_GT(ticks, c.minTicks);
    EXPECT_LT(ticks, c.maxTicks);
    EXPECT_EQ(m->model()->resettingOut, 0);
    EXPECT_EQ(data(*m, 0x72) & 0x8F, 0x80 | (c.lowFuse & 0x0F));
    const unsigned long start = reg(*m, 260);
    m->cycle(static_cast<unsigned>(c.periodsPerCycle * 30));
    EXPECT_NEAR(static_cast<double>(reg(*m, 260) - start), 30.0, 1.0);
  }
}

TEST(TaReset, BreakpointAtTheResetVectorIsReportedOnce) {
  auto m = makeDevice();
  Breakpoint bp{};
  bp.type = BP_PROGRAM;
  bp.segment = SEG_PROGRAM;
  bp.size = 1;
  ASSERT_GT(m->addBreakpoint(&bp), 0);
  Breakpoint* hit = m->reset(RESET_POWER_ON);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->hitCount, 1);
  EXPECT_EQ(hit->address, 0u);
}

// A low fuse that selects the external clock, which nothing drives: the
// device never leaves reset. The reset reports it and returns, and a step
// gives up after its bound instead of hanging.
TEST(TaReset, NeverEndingResetIsReportedAndBounded) {
  auto m = makeDevice();
  m->resetTickLimit = 150000;
  m->stepCycleLimit = 1000;
  m->pokeFuses(0, 0xF0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(m->reset(RESET_POWER_ON), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "type 0 reset failed after 150013 cycles\n");
  EXPECT_EQ(m->model()->resettingOut, 1);
  EXPECT_EQ(m->step(1), nullptr);
  EXPECT_EQ(m->run(0x1234), nullptr);
  // Restoring the fuse lets the next reset succeed.
  m->pokeFuses(0, 0xF2);
  m->reset(RESET_POWER_ON);
  EXPECT_EQ(m->model()->resettingOut, 0);
  EXPECT_EQ(m->getPC(), 0u);
}

// A brown-out request with the detector disabled by the fuses never raises
// the reset: reported, nothing else happens.
TEST(TaReset, BrownOutResetNotRaisedWithDefaultFuses) {
  auto m = makeDevice();
  load(*m, ".org 0\nloop: inc r16\n bra loop\n");
  m->reset(RESET_POWER_ON);
  m->step(3);
  testing::internal::CaptureStdout();
  EXPECT_EQ(m->reset(RESET_BROWN_OUT), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "type 2 reset not raised after 13 cycles\n");
  EXPECT_EQ(m->model()->resettingOut, 0);
  // External reset is raised and ends like the power-on reset; its flag shows.
  EXPECT_EQ(m->reset(RESET_EXTERNAL), nullptr);
  EXPECT_EQ(data(*m, 0x54) & 0x03, 0x03);
}

// The external reset and the high fuse: the reset-disable fuse (bit 7) and
// the debug-link fuse (bit 6, while no lock bit is programmed) take the pin
// away from the reset.
TEST(TaReset, ExternalResetByHighFuseAndLockBits) {
  const struct {
    unsigned highFuse, lock;
    bool raised;
  } cases[] = {{0xDF, 0xFF, true}, {0x5F, 0xFF, false}, {0x9F, 0xFF, false}, {0x9F, 0xFE, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.highFuse * 0x100 + c.lock);
    auto m = makeDevice();
    m->pokeFuses(1, c.highFuse);
    const unsigned char lock = static_cast<unsigned char>(c.lock);
    ASSERT_EQ(m->writeMemory(0, 1, &lock, SEG_LOCKBITS), 1);
    const std::string said = resetWhileRunning(*m, RESET_EXTERNAL);
    EXPECT_EQ(said.empty(), c.raised) << said;
    EXPECT_EQ(data(*m, 0x54) & 0x02, c.raised ? 0x02 : 0x00);
    EXPECT_EQ(m->model()->resettingOut, 0);
  }
}

// An external reset request held longer than a start-up: the start-up runs
// while the request lasts and holds the sequencer in its last start-up
// state; the release resets once more, and the device starts from the
// beginning with the external reset flag set.
TEST(TaReset, ExternalResetHeldThroughTheStartUp) {
  auto m = makeDevice();
  load(*m, ".org 0\nloop: inc r16\n bra loop\n");
  m->reset(RESET_POWER_ON);
  m->step(3);
  m->model()->resetRequest = 2;
  m->cycle(50000);  // longer than a start-up (about 32,000 periods)
  EXPECT_EQ(m->model()->resettingOut, 1);
  EXPECT_EQ(m->model()->run_state, 15);
  m->model()->resetRequest = 0;
  m->cycle(5);
  EXPECT_EQ(m->model()->run_state, 0);
  EXPECT_EQ(m->model()->resettingOut, 1);
  m->cycle(30000);  // a whole start-up again before the core runs
  EXPECT_EQ(m->model()->resettingOut, 1);
  m->cycle(3000);
  EXPECT_EQ(m->model()->resettingOut, 0);
  EXPECT_EQ(data(*m, 0x54) & 0x03, 0x03);
}

int haltOnWrite(Core*, Breakpoint*, ...) { return 2; }

// A halt queued before the reset is dropped: the post-reset step runs the
// core out of reset instead of returning the stale halt.
TEST(TaReset, StaleHaltIsDroppedByReset) {
  auto m = makeDevice();
  load(*m, ".org 0\n ldi r16, 1\n st [0x120], r16\nstop: bra stop\n");
  m->reset(RESET_POWER_ON);
  Breakpoint w{};
  w.type = BP_WRITE;
  w.segment = SEG_DATA;
  w.address = w.address2 = 0x120;
  w.size = 1;
  w.callback = &haltOnWrite;
  ASSERT_GT(m->addBreakpoint(&w), 0);
  Breakpoint* halt = nullptr;
  for (int i = 0; i < 10 && !halt; ++i) halt = m->cycle(1);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(m->reset(RESET_POWER_ON), nullptr);
  EXPECT_EQ(m->model()->resettingOut, 0);
  EXPECT_EQ(m->getPC(), 0u);
  EXPECT_EQ(m->step(0), nullptr);
}

}  // namespace
