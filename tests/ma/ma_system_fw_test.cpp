// Firmware on a booted MA device exercising the system units: the sleep
// instruction in each mode, the wake-up by an interrupt, and the watchdog
// resetting the chip through the reset controller and the boot program.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/model_verilated.h"
#include "tests/common/fw_run.h"
#include "tests/common/qix_fw_programs.h"
#include "tests/ma/ma_cpu_harness.h"

namespace ma_test {
namespace {

using kivo::test::runUntil;

// SRAM cells the programs below use.
constexpr uint16_t kHandlerCount = 0x3800;
constexpr uint16_t kAfterSleep = 0x3803;  // written by the code after the sleep instruction
constexpr uint16_t kResetFlags = 0x3804;  // IO 0x0040 as the program found it at its start
constexpr uint16_t kStarts = 0x3805;      // how often the program started (SRAM survives a reset)

// ---- sleep --------------------------------------------------------------------------

// The sleep instruction enters the mode IO 0x0050 selects, or does nothing
// while sleep is disabled or the mode requests nothing.
TEST(MaFwSleep, SleepInstructionEntersTheModeOrDoesNothing) {
  struct Case {
    const char* what;
    uint8_t control;  // IO 0x0050
    bool sleeps;
    uint8_t state;  // sleep controller state afterwards
  };
  const Case cases[] = {{"idle", 0x01, true, 2},
                        {"standby", 0x03, true, 3},
                        {"power-down", 0x05, true, 4},
                        {"sleep disabled", 0x04, false, 1},
                        {"mode 3 requests nothing", 0x07, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MaCpuHarness h;
    h.load(".equ SLEEPCTL, " + std::to_string(c.control) + "\n" + qix_test::kSleepOnly);
    for (int n = 0; n < 200; ++n) h.cycle();
    EXPECT_EQ(h.m().sleep_state, c.state);
    EXPECT_EQ(h.sram(kAfterSleep), c.sleeps ? 0 : 1);
    EXPECT_EQ((h.api().dpiGetModelState(0) & kModelStateSleep) != 0, c.sleeps);
    EXPECT_EQ(h.m().pd_request & 1u, c.sleeps ? 1u : 0u) << "the NVM macro is asked to power down";
  }
}

// The NVM ready interrupt ends each sleep mode once the EEPROM write it
// slept through is done; its handler runs before the code after the sleep.
TEST(MaFwSleep, ReadyInterruptWakesEachMode) {
  for (unsigned mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    MaCpuHarness h;
    h.load(".equ SLEEPCTL, " + std::to_string(1 + 2 * mode) + "\n" + qix_test::kSleepAndWake);
    ASSERT_TRUE(runUntil(h, 2000, [&] { return h.m().sleep_state == 2 + mode; })) << "never slept";
    EXPECT_EQ(h.m().eeprom_array[0xF0], 0xFF) << "asleep before the write ended";
    ASSERT_TRUE(runUntil(h, 300000, [&] { return h.m().sleep_state == 1; })) << "never woke";
    for (int n = 0; n < 300; ++n) h.cycle();
    EXPECT_EQ(h.m().eeprom_array[0xF0], 0x42);
    EXPECT_EQ(h.sram(kHandlerCount), 1) << "the handler ran once";
    EXPECT_EQ(h.sram(kAfterSleep), 1) << "the load after the sleep ran before the handler, and read its address";
    EXPECT_FALSE(h.api().dpiGetModelState(0) & kModelStateSleep);
  }
}

// ---- clocks --------------------------------------------------------------------------

// An oscillator runs only while a unit asks for it: after the boot the main
// oscillator (the main clock's source), the fast oscillator (the programming
// interface's clock while its domain is held in reset) and the 32 kHz
// oscillator (enabled at reset) run, while the crystal and the external
// clock, which nothing selects, stay still.
TEST(MaFwClocks, OnlyRequestedOscillatorsRun) {
  MaCpuHarness h;
  h.load("idle:   bra     idle\n");
  EXPECT_EQ(h.m().clock_request_mask & 0x1F, 0x07);
  uint8_t changed = 0;
  const uint8_t first = h.m().clock_inputs;
  for (int n = 0; n < 400; ++n) {
    h.cycle();
    changed = static_cast<uint8_t>(changed | (first ^ h.m().clock_inputs));
  }
  EXPECT_EQ(changed & 0x18, 0) << "the crystal and the external clock stay still";
}

// ---- watchdog -----------------------------------------------------------------------

// A watchdog left without restarts resets the chip: the reset runs the boot
// program again, the program finds the watchdog flag alone, and the reset
// has switched the watchdog off. With restarts the chip keeps running.
TEST(MaFwWatchdog, TimeoutResetsTheChipThroughTheBootProgram) {
  MaCpuHarness h;
  h.load(qix_test::watchdogProgram(false));
  ASSERT_TRUE(runUntil(h, 200, [&] { return h.sram(kStarts) == 1; }));
  EXPECT_EQ(h.sram(kResetFlags), 0x01) << "power-on flag at the first start";
  ASSERT_TRUE(runUntil(h, 1000, [&] { return h.m().wdt_ctrl_reg == 0x01; })) << "protected write refused";
  bool resetSeen = false, bootSeen = false;
  ASSERT_TRUE(runUntil(h, 45000, [&] {
    resetSeen = resetSeen || (h.api().dpiGetModelState(0) & kModelStateReset);
    bootSeen = bootSeen || (h.m().boot_phase_latched & 1u);
    return h.sram(kStarts) == 2;
  })) << "no watchdog reset";
  EXPECT_TRUE(resetSeen);
  EXPECT_TRUE(bootSeen) << "the boot program ran again";
  EXPECT_EQ(h.sram(kResetFlags), 0x08) << "the watchdog flag alone";
  EXPECT_EQ(h.m().wdt_ctrl_reg, 0) << "the reset switched the watchdog off";
}

TEST(MaFwWatchdog, RestartInstructionKeepsTheChipRunning) {
  MaCpuHarness h;
  h.load(qix_test::watchdogProgram(true));
  ASSERT_TRUE(runUntil(h, 1000, [&] { return h.m().wdt_ctrl_reg == 0x01; }));
  for (int n = 0; n < 40000; ++n) h.cycle();
  EXPECT_EQ(h.sram(kStarts), 1) << "no reset";
  EXPECT_EQ(h.m().wdt_ctrl, 0x01) << "the configuration reached the watchdog domain";
  EXPECT_LT(h.m().wdt_count, 7) << "the restarts keep the count below the period";
}

}  // namespace
}  // namespace ma_test
