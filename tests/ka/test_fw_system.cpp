// Firmware on a booted KA device exercising the system units: an interrupt
// taken and returned from, the sleep instruction and the wake-up by an
// interrupt, and the watchdog resetting the chip through the reset
// controller and the boot program.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/model_verilated.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

// SRAM cells the programs below use.
constexpr uint16_t kHandlerCount = 0x3800;
constexpr uint16_t kLoopCount = 0x3801;
constexpr uint16_t kSeenInHandler = 0x3802;  // the loop count when the handler ran
constexpr uint16_t kAfterSleep = 0x3803;     // written by the code after the sleep instruction
constexpr uint16_t kResetFlags = 0x3804;     // IO 0x0040 as the program found it at its start
constexpr uint16_t kStarts = 0x3805;         // how often the program started (SRAM survives a reset)

// ---- interrupts -----------------------------------------------------------------

// The NVM controller's ready interrupt (vector 30, word 60 of the table at
// flash address 0) is requested at once by an idle controller; the handler
// counts, notes the loop count and disables its source.
constexpr const char* kReadyInterrupt = R"(
        .org    0
        jmp     start
        .org    120
        jmp     ready
start:  ldi     r16, 0
        st      [0x3800], r16
        st      [0x3801], r16
        ldi     r16, 1
        st      [0x1003], r16   ; ready interrupt enable
        fset    7
loop:   ld      r17, [0x3801]
        inc     r17
        st      [0x3801], r17
        bra     loop
ready:  push    r16
        ld      r16, [0x3800]
        inc     r16
        st      [0x3800], r16
        ld      r16, [0x3801]
        st      [0x3802], r16
        ldi     r16, 0
        st      [0x1003], r16   ; the flag stays set: disable the source
        pop     r16
        reti
)";

TEST(KaFirmwareInterrupt, HandlerRunsOnceAndTheLoopContinues) {
  KaCpuHarness h;
  h.load(kReadyInterrupt);
  const uint16_t sp = h.m().cpu_sp;
  ASSERT_TRUE(runUntil(h, 4000, [&] { return h.sram(kLoopCount) >= 10; })) << "the main loop stopped";
  EXPECT_EQ(h.sram(kHandlerCount), 1) << "the handler ran exactly once";
  EXPECT_LT(h.sram(kSeenInHandler), h.sram(kLoopCount)) << "the loop went on after the handler";
  EXPECT_EQ(h.m().int_status & 0x83u, 0) << "the return from interrupt ended the level-0 handler";
  EXPECT_EQ(h.m().cpu_sp, sp) << "the return address was popped";
}

// Several rounds of the ready interrupt. The handler counts in SRAM and
// disables its source once the count reaches `first` (so with first = 2 the
// request is still pending when the first return from interrupt ends, and is
// taken again at once) and again from `total` on; the main program waits for
// `first` handler runs, enables the source once more and waits for `total`.
// r25 counts the passes through `start`: an entry that jumps to word 0
// instead of the vector's table entry restarts the program there.
struct InterruptRounds {
  const char* name;
  int first;
  int total;
};

class KaFirmwareInterruptRounds : public ::testing::TestWithParam<InterruptRounds> {};

TEST_P(KaFirmwareInterruptRounds, EveryEntryUsesTheVectorsTableEntry) {
  const InterruptRounds& c = GetParam();
  KaCpuHarness h;
  h.load(".equ FIRST, " + std::to_string(c.first) + "\n.equ TOTAL, " + std::to_string(c.total) + R"(
        .org    0
        jmp     start
        .org    120
        jmp     ready
start:  inc     r25             ; passes through start
        ldi     r16, 0
        st      [0x3800], r16
        ldi     r16, 1
        st      [0x1003], r16   ; ready interrupt enable
        fset    7
wait1:  ld      r17, [0x3800]
        cmpi    r17, FIRST
        bfs     0, wait1        ; until count >= FIRST
        ldi     r16, 1
        st      [0x1003], r16   ; enable again
wait2:  ld      r17, [0x3800]
        cmpi    r17, TOTAL
        bfs     0, wait2        ; until count >= TOTAL
        ldi     r22, 0x5A
stop:   bra     stop
ready:  push    r16
        push    r18
        in      r18, 0x3f
        ld      r16, [0x3800]
        inc     r16
        st      [0x3800], r16
        cmpi    r16, FIRST
        bfs     1, off
        cmpi    r16, TOTAL
        bfs     0, done         ; count < TOTAL: leave the source on
off:    ldi     r16, 0
        st      [0x1003], r16   ; the flag stays set: disable the source
done:   out     0x3f, r18
        pop     r18
        pop     r16
        reti
)");
  const uint16_t sp = h.m().cpu_sp;
  ASSERT_TRUE(runUntil(h, 20000, [&] { return h.reg(22) == 0x5A || h.reg(25) > 1; }))
      << "the program did not finish; handler runs: " << int{h.sram(kHandlerCount)};
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_EQ(h.reg(25), 1) << "an interrupt entry restarted the program at word 0";
  EXPECT_EQ(h.reg(22), 0x5A);
  EXPECT_EQ(h.sram(kHandlerCount), c.total);
  EXPECT_EQ(h.m().int_status & 0x83u, 0) << "every handler was ended by its return";
  EXPECT_EQ(h.m().cpu_sp, sp) << "every return address was popped";
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, KaFirmwareInterruptRounds,
    ::testing::Values(InterruptRounds{"EnabledAgainByTheMainProgram", 1, 2},
                      InterruptRounds{"StillPendingAtTheReturn", 2, 3},
                      InterruptRounds{"ThreeRounds", 1, 3}),
    [](const ::testing::TestParamInfo<InterruptRounds>& i) { return std::string(i.param.name); });

// ---- sleep --------------------------------------------------------------------------

// The program's sleep configuration (IO 0x0050) comes from SLEEPCTL.
constexpr const char* kSleepOnly = R"(
        .org    0
        ldi     r16, 0
        st      [0x3803], r16
        ldi     r16, SLEEPCTL
        st      [0x0050], r16
        sleep
        ldi     r16, 1
        st      [0x3803], r16
idle:   bra     idle
)";

struct SleepCase {
  const char* what;
  uint8_t control;  // IO 0x0050
  bool sleeps;
  uint8_t state;    // sleep controller state afterwards
};

class KaFirmwareSleep : public ::testing::TestWithParam<SleepCase> {};

TEST_P(KaFirmwareSleep, SleepInstructionEntersTheModeOrDoesNothing) {
  const SleepCase& c = GetParam();
  KaCpuHarness h;
  h.load(".equ SLEEPCTL, " + std::to_string(c.control) + "\n" + kSleepOnly);
  for (int n = 0; n < 200; ++n) h.cycle();
  EXPECT_EQ(h.m().sleep_state, c.state) << c.what;
  EXPECT_EQ(h.sram(kAfterSleep), c.sleeps ? 0 : 1) << c.what;
  const uint32_t modelState = h.m().dpiGetModelState(0);
  EXPECT_EQ((modelState & kModelStateSleep) != 0, c.sleeps) << c.what;
  EXPECT_EQ(h.m().pd_request & 1u, c.sleeps ? 1u : 0u) << c.what << ": the NVM macro is asked to power down";
}

INSTANTIATE_TEST_SUITE_P(Modes, KaFirmwareSleep,
                         ::testing::Values(SleepCase{"idle", 0x01, true, 2}, SleepCase{"standby", 0x03, true, 3},
                                           SleepCase{"power-down", 0x05, true, 4},
                                           SleepCase{"sleep disabled", 0x04, false, 1},
                                           SleepCase{"mode 3 requests nothing", 0x07, false, 1}));

// An EEPROM write is started, the ready flag cleared while it runs and its
// interrupt enabled; the chip sleeps until the write ends and the ready
// interrupt wakes it. The handler runs before the code after the sleep
// instruction, which copies the handler count.
constexpr const char* kSleepAndWake = R"(
        .org    0
        jmp     start
        .org    120
        jmp     ready
start:  ldi     r16, 0
        st      [0x3800], r16
        st      [0x3803], r16
        ldi     r16, 0x42
        st      [0x1410], r16   ; EEPROM byte 0x10 into the page buffer
        ldi     r16, 0x3C
        out     0x34, r16       ; NVM command window
        ldi     r16, 0x03
        st      [0x1000], r16   ; erase and write the page
        ldi     r16, 1
        st      [0x1004], r16   ; clear the ready flag while the EEPROM is busy
        st      [0x1003], r16   ; ready interrupt enable
        ldi     r16, SLEEPCTL
        st      [0x0050], r16
        fset    7
        sleep
        ldi     r18, 0x5A
        AFTER
        ld      r17, [0x3800]
        inc     r17
        st      [0x3803], r17   ; handler count + 1
idle:   bra     idle
ready:  push    r16
        ld      r16, [0x3800]
        inc     r16
        st      [0x3800], r16
        ldi     r16, 0
        st      [0x1003], r16
        pop     r16
        reti
)";

std::string sleepAndWake(unsigned control, const char* after = "") {
  std::string s = kSleepAndWake;
  s.replace(s.find("AFTER"), 5, after);
  return ".equ SLEEPCTL, " + std::to_string(control) + "\n" + s;
}

class KaFirmwareWake : public ::testing::TestWithParam<unsigned> {};

// Needs the NVM controller to leave its power-down state once the sleep
// controller withdraws pd_request (see the report of this change).
TEST_P(KaFirmwareWake, ReadyInterruptWakesAndItsHandlerRunsFirst) {
  const unsigned mode = GetParam();
  KaCpuHarness h;
  h.load(sleepAndWake(1 + 2 * mode));
  ASSERT_TRUE(runUntil(h, 2000, [&] { return h.m().sleep_state == 2 + mode; })) << "never slept";
  EXPECT_TRUE(h.m().dpiGetModelState(0) & kModelStateSleep);
  EXPECT_EQ(h.m().eeprom_array[0x10], 0xFF) << "asleep before the write ended";
  ASSERT_TRUE(runUntil(h, 300000, [&] { return h.sram(kAfterSleep) != 0; })) << "never woke";
  EXPECT_EQ(h.m().eeprom_array[0x10], 0x42);
  EXPECT_EQ(h.sram(kHandlerCount), 1);
  EXPECT_EQ(h.sram(kAfterSleep), 2) << "the handler ran before the instruction after the sleep";
  EXPECT_EQ(h.reg(18), 0x5A);
  EXPECT_EQ(h.m().sleep_state, 1) << "active again";
  EXPECT_FALSE(h.m().dpiGetModelState(0) & kModelStateSleep);
}

INSTANTIATE_TEST_SUITE_P(Modes, KaFirmwareWake, ::testing::Values(0u, 1u, 2u));

// A two-word instruction right after the sleep instruction keeps its second
// word across the sleep: the CPU clock stops with that word in hand while the
// flash keeps running, and the fetch must not move on to the word after it.
// The load is the first instruction after the sleep; it takes three cycles
// and is not interrupted, so it reads the handler count before the ready
// interrupt's handler runs (0), and the code after it stores 0 + 1.
TEST(KaFirmwareWakeFetch, TwoWordInstructionAfterSleepKeepsItsSecondWord) {
  KaCpuHarness h;
  std::string s = sleepAndWake(1);
  s.replace(s.find("        ldi     r18, 0x5A\n"), 26, "");
  h.load(s);
  ASSERT_TRUE(runUntil(h, 2000, [&] { return h.m().sleep_state == 2; })) << "never slept";
  ASSERT_TRUE(runUntil(h, 300000, [&] { return h.m().sleep_state == 1; })) << "never woke";
  for (int n = 0; n < 300; ++n) h.cycle();
  EXPECT_EQ(h.sram(kHandlerCount), 1) << "the handler ran once";
  EXPECT_EQ(h.sram(kAfterSleep), 1) << "the load read the wrong address";
  EXPECT_EQ(h.reg(17), 1);
}

// ---- watchdog -----------------------------------------------------------------------

// Each start stores IO 0x0040, clears the flags, counts the start, then
// enables the watchdog with period code 1 through the protection window.
// RESTART selects a loop with or without the watchdog restart instruction.
constexpr const char* kWatchdog = R"(
        .org    0
start:  ld      r16, [0x0040]
        st      [0x3804], r16
        ldi     r16, 0x3F
        st      [0x0040], r16
        ld      r17, [0x3805]
        inc     r17
        st      [0x3805], r17
        ldi     r16, 0xC3
        out     0x34, r16       ; IO-register protection window
        ldi     r16, 0x01
        st      [0x0100], r16   ; period code 1: 8 watchdog cycles
loop:   ld      r18, [0x3801]
        inc     r18
        st      [0x3801], r18
        skbc    r19, 0
        wdrst
        bra     loop
)";

std::string watchdogProgram(bool restart) {
  return std::string("        .org 0\n        ldi r19, ") + (restart ? "1" : "0") + "\n        bra start\n" +
         std::string(kWatchdog).replace(std::string(kWatchdog).find(".org    0"), 9, ".org    4");
}

TEST(KaFirmwareWatchdog, TimeoutResetsTheChipThroughTheBootProgram) {
  KaCpuHarness h;
  h.load(watchdogProgram(false));
  ASSERT_TRUE(runUntil(h, 200, [&] { return h.sram(kStarts) == 1; }));
  EXPECT_EQ(h.sram(kResetFlags), 0x01) << "power-on flag at the first start";
  ASSERT_TRUE(runUntil(h, 1000, [&] { return h.m().wdt_ctrl_reg == 0x01; })) << "protected write refused";
  bool resetSeen = false, bootSeen = false;
  ASSERT_TRUE(runUntil(h, 45000, [&] {
    resetSeen = resetSeen || (h.m().dpiGetModelState(0) & kModelStateReset);
    bootSeen = bootSeen || (h.m().boot_phase_latched & 1u);
    return h.sram(kStarts) == 2;
  })) << "no watchdog reset";
  EXPECT_TRUE(resetSeen);
  EXPECT_TRUE(bootSeen) << "the boot program ran again";
  EXPECT_EQ(h.sram(kResetFlags), 0x08) << "the watchdog flag alone";
  EXPECT_EQ(h.m().wdt_ctrl_reg, 0) << "the reset switched the watchdog off";
}

TEST(KaFirmwareWatchdog, RestartInstructionKeepsTheChipRunning) {
  KaCpuHarness h;
  h.load(watchdogProgram(true));
  ASSERT_TRUE(runUntil(h, 1000, [&] { return h.m().wdt_ctrl_reg == 0x01; }));
  // Well past the timeout the unrestarted watchdog gives (about 33,000 cycles
  // with the main clock the boot program sets up from the factory values).
  for (int n = 0; n < 40000; ++n) h.cycle();
  EXPECT_EQ(h.sram(kStarts), 1) << "no reset";
  EXPECT_EQ(h.m().reset_flags, 0);
  EXPECT_EQ(h.m().wdt_ctrl, 0x01) << "the configuration reached the watchdog domain";
  EXPECT_LT(h.m().wdt_count, 7) << "the restarts keep the count below the period";
}

}  // namespace
}  // namespace ka_test
