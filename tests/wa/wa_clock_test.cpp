// WA clocks and reset: the reset release through the synchroniser chain and
// the reset controller, the system clock prescaler, and the clocks each
// sleep mode stops.
#include <gtest/gtest.h>

#include "framework/model_verilated.h"
#include "tests/wa/wa_fixture.h"

namespace wa_test {
namespace {

// Counts rising edges of clock_tree bit `bit` over `ticks` clock ticks.
unsigned risingEdges(WaDevice& d, unsigned bit, unsigned ticks) {
  model_verilated& api = *d.device().model;
  unsigned edges = 0;
  unsigned last = (d.m().clock_tree >> bit) & 1u;
  for (unsigned k = 0; k < ticks; ++k) {
    Model_device::m_timeStamp += api.dpiGetTimeStep();
    uint32_t changed = 0;
    api.dpiTick(&changed);
    if (changed) api.eval();
    const unsigned now = (d.m().clock_tree >> bit) & 1u;
    if (now && !last) ++edges;
    last = now;
  }
  return edges;
}

TEST(WaClocks, ResetReleaseWaitsForTheSynchronisersAndTheSequence) {
  WaDevice d;
  model_verilated& api = *d.device().model;
  const uint32_t kind = 1;
  api.dpiStartReset(&kind, 0);
  api.eval();
  EXPECT_EQ(d.m().model_status & 0x8Eu, 0x8Eu) << "osc, sys, active and slow set at once";
  EXPECT_EQ(d.m().model_status & 1u, 0u) << "no power-on flag for an external reset";
  d.cycle(5);
  api.dpiStopReset(0);
  // Main-oscillator edges until each stage falls.
  unsigned system = 0;
  unsigned ticks = 0;
  while ((d.m().model_status & 8u) && ticks < 1000) {
    const unsigned before = (d.m().clock_tree >> 2) & 1u;
    Model_device::m_timeStamp += api.dpiGetTimeStep();
    uint32_t changed = 0;
    api.dpiTick(&changed);
    api.eval();
    if (!before && ((d.m().clock_tree >> 2) & 1u)) ++system;
    ++ticks;
  }
  EXPECT_GE(system, 2u + 2u + 16u) << "two oscillator, two system and sixteen sequence edges";
  EXPECT_LE(system, 2u + 2u + 16u + 2u);
  EXPECT_EQ(d.m().rstctrl_state, 15);
  EXPECT_EQ(d.m().model_status & 0x07u, 0u);
}

TEST(WaClocks, PrescalerDividesTheCpuClock) {
  // IO 0x36 value 0 divides by 1, 1 by 2, 3 by 8.
  struct Case {
    uint8_t value;
    unsigned divide;
  } cases[] = {{0, 1}, {1, 2}, {3, 8}, {9, 2}};
  for (const Case& c : cases) {
    WaDevice d;
    d.pokeIo(0x36, c.value);
    risingEdges(d, 10, 64);  // let the new division settle
    const unsigned edges = risingEdges(d, 10, 256);
    EXPECT_EQ(edges, 128u / c.divide) << int(c.value);
  }
}

TEST(WaClocks, PowerReductionStopsItsUnitsClocks) {
  WaDevice d;
  d.pokeIo(0x35, 0x07);
  risingEdges(d, 10, 4);
  EXPECT_EQ(risingEdges(d, 9, 64), 0u) << "timer";
  EXPECT_EQ(risingEdges(d, 6, 64), 0u) << "ADC";
  EXPECT_EQ(risingEdges(d, 12, 64), 0u) << "serial unit";
  EXPECT_EQ(risingEdges(d, 10, 64), 32u) << "the CPU runs on";
  EXPECT_EQ(d.m().module_clock_stop, 0x1FFFu);
}

TEST(WaClocks, SleepModesStopTheirClocks) {
  // Mode 0 stops the CPU clock only; mode 1 also the port, timer and serial
  // clocks; the sleep controller's and the ADC's clocks run in both.
  struct Case {
    uint8_t mode;
    bool ports;
  } cases[] = {{0, true}, {1, false}};
  for (const Case& c : cases) {
    WaDevice d;
    d.load("ldi r16, " + std::to_string(1 + 2 * c.mode) + "\n out 0x3A, r16\n sleep\nstop: bra stop\n");
    d.reset();
    d.cycle(8);
    ASSERT_EQ(d.m().sleeping, 1) << int(c.mode);
    EXPECT_EQ(risingEdges(d, 10, 64), 0u) << "CPU, mode " << int(c.mode);
    EXPECT_EQ(risingEdges(d, 8, 64) > 0, c.ports) << "ports, mode " << int(c.mode);
    EXPECT_EQ(risingEdges(d, 9, 64) > 0, c.ports) << "timer, mode " << int(c.mode);
    EXPECT_GT(risingEdges(d, 1, 64), 0u) << "sleep controller, mode " << int(c.mode);
    EXPECT_GT(risingEdges(d, 6, 64), 0u) << "ADC, mode " << int(c.mode);
  }
  // Modes 6 and 7, or the enable clear, do not sleep.
  for (const char* setup : {"ldi r16, 0x0D\n", "ldi r16, 0x0F\n", "ldi r16, 0x02\n"}) {
    WaDevice d;
    d.load(std::string(setup) + " out 0x3A, r16\n sleep\n ldi r17, 1\nstop: bra stop\n");
    d.reset();
    d.cycle(8);
    EXPECT_EQ(d.m().sleeping, 0) << setup;
    EXPECT_EQ(d.reg(17), 1) << setup;
  }
}

}  // namespace
}  // namespace wa_test
