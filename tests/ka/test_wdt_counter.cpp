// The watchdog's ripple counter, its control-value transfer into the
// watchdog domain, the halt and timeout synchronizers and the reset source.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/ka/units/wdt_logic.h"
#include "test_nvm_support.h"

namespace {

using ka::slot::kWdtClock;
using ka::slot::kWdtCountClear;
using ka::slot::kWdtCountClock1;

class WdtCounter : public ka_test::KaUnitTest {
 protected:
  WdtCounter() {
    m().wdt_ctrl = 0x05;  // a period selected
    formNets();
    settleNets();
  }
  // What the clock logic forms from the committed counter: stage clock k is
  // NOT bit k-1; the clear net as the test sets it.
  void formNets() {
    for (unsigned k = 1; k <= 13; ++k) setSlot(kWdtCountClock1 + k - 1, !((m().wdt_count >> (k - 1)) & 1u));
    setSlot(kWdtCountClear, clear_);
  }
  void settleNets() {
    for (unsigned k = 1; k <= 13; ++k) settle({kWdtCountClock1 + k - 1});
    settle({kWdtCountClear, kWdtClock});
  }
  // One evaluation pass: the counter runs when one of its edges is present.
  void pass(bool watchdogClock) {
    formNets();
    if (watchdogClock) setSlot(kWdtClock, 1);
    bool any = watchdogClock || ka::edges::rose(m(), kWdtCountClear);
    for (unsigned k = 1; k <= 13; ++k) any = any || ka::edges::rose(m(), kWdtCountClock1 + k - 1);
    if (any) Vsim_top::wdt_counter_update(syms());
    settleNets();
    setSlot(kWdtClock, 0);
    settle({kWdtClock});
  }
  // A watchdog clock edge and the passes that let the carry ripple through.
  void tick() {
    pass(true);
    for (int p = 0; p < 16; ++p) pass(false);
  }
  uint8_t clear_ = 0;
};

TEST_F(WdtCounter, CountsOnePerWatchdogClockEdge) {
  for (int k = 0; k < 7; ++k) tick();
  EXPECT_EQ(m().wdt_count, 7) << "the window value 7 after 7 edges";
  tick();
  EXPECT_EQ(m().wdt_count, 8);
  for (int k = 8; k < 1000; ++k) tick();
  EXPECT_EQ(m().wdt_count, 1000);
}

TEST_F(WdtCounter, CarryReachesEveryStageWithinTheEdge) {
  struct Case {
    uint16_t before, after;
  };
  const Case cases[] = {{0x000F, 0x0010}, {0x0FFF, 0x1000}, {0x1FFF, 0x2000}, {0x3FFF, 0x0000}, {0x2AAA, 0x2AAB}};
  for (const Case& c : cases) {
    m().wdt_count = c.before;
    formNets();
    settleNets();
    pass(true);
    EXPECT_EQ(m().wdt_count, c.after) << std::hex << c.before;
    for (int p = 0; p < 16; ++p) pass(false);
    EXPECT_EQ(m().wdt_count, c.after) << "the stage clocks add nothing afterwards";
  }
}

TEST_F(WdtCounter, HeldAtZero) {
  struct Case {
    const char* what;
    uint8_t ctrl;
    uint8_t haltSync2;
    uint8_t clear;
  };
  const Case cases[] = {
      {"period selector 0", 0x00, 0, 0},
      {"halt synchronized", 0x05, 1, 0},
      {"clear net high", 0x05, 0, 1},
  };
  for (const Case& c : cases) {
    m().wdt_count = 0;
    m().wdt_ctrl = c.ctrl;
    m().wdt_halt_sync2 = c.haltSync2;
    clear_ = c.clear;
    formNets();
    settleNets();
    for (int k = 0; k < 5; ++k) tick();
    EXPECT_EQ(m().wdt_count, 0) << c.what;
  }
}

TEST_F(WdtCounter, RisingClearEmptiesTheCounterAtOnce) {
  for (int k = 0; k < 11; ++k) tick();
  ASSERT_EQ(m().wdt_count, 11);
  clear_ = 1;
  pass(false);
  EXPECT_EQ(m().wdt_count, 0);
}

class WdtDomain : public ka_test::KaUnitTest {
 protected:
  void watchdogEdge() {
    rise(&Vsim_top::wdt_transfer_update, kWdtClock);
    rise(&Vsim_top::wdt_sync_update, kWdtClock);
  }
  void mainEdge() { rise(&Vsim_top::wdt_transfer_update, ka::slot::kMainClock); }
};

TEST_F(WdtDomain, ControlValueCrossesOnlyWhileTransferIsSet) {
  m().wdt_ctrl_reg = 0x3B;
  mainEdge();
  watchdogEdge();
  EXPECT_EQ(m().wdt_ctrl, 0) << "no transfer: the value stays out";
  m().wdt_toggle_a = 1;  // the register block starts a transfer
  watchdogEdge();
  EXPECT_EQ(m().wdt_transfer, 1);
  EXPECT_EQ(m().wdt_ctrl, 0) << "transfer was not yet set at this edge";
  mainEdge();
  EXPECT_EQ(m().wdt_ctrl_sample, static_cast<uint8_t>(~0x3B));
  watchdogEdge();
  EXPECT_EQ(m().wdt_ctrl, 0x3B);
  // Reset line 0 clears the domain register.
  setLine(0, true);
  watchdogEdge();
  EXPECT_EQ(m().wdt_ctrl, 0);
}

TEST_F(WdtDomain, HaltSynchronizer) {
  m().cpu_halted = 1;  // the debugger holds the CPU
  watchdogEdge();
  EXPECT_EQ(m().wdt_halt_sync2, 0);
  watchdogEdge();
  EXPECT_EQ(m().wdt_halt_sync2, 1);
  setLine(0, true);
  m().nvm_mode_latch = 1;  // the mode latch keeps reset line 0 away
  watchdogEdge();
  EXPECT_EQ(m().wdt_halt_sync2, 1);
  m().nvm_mode_latch = 0;
  watchdogEdge();
  EXPECT_EQ(m().wdt_halt_sync1, 0);
  EXPECT_EQ(m().wdt_halt_sync2, 0);
}

TEST_F(WdtDomain, TimeoutAndResetSource) {
  m().wdt_timeout = 1;
  m().reset_source_vector = 0x21;
  watchdogEdge();
  ASSERT_EQ(m().wdt_timeout_sync, 1);
  m().wdt_ctrl_reg = 0x70;  // window only, period 0
  rise(&Vsim_top::wdt_reset_source_update, kWdtClock);
  EXPECT_EQ(m().reset_source_vector, 0x21) << "no reset without a period";
  m().wdt_ctrl_reg = 0x72;
  rise(&Vsim_top::wdt_reset_source_update, kWdtClock);
  EXPECT_EQ(m().reset_source_vector, 0x29) << "bit 3 only";
  // The external reset request clears the timeout at once.
  rise(&Vsim_top::wdt_sync_update, ka::slot::kRstreqExternal);
  EXPECT_EQ(m().wdt_timeout_sync, 0);
  rise(&Vsim_top::wdt_reset_source_update, ka::slot::kRstreqExternal);
  EXPECT_EQ(m().reset_source_vector, 0x21);
}

// The timeout's system reset stops the watchdog clock, so the domain reset
// itself must drop the request, or the chip would never leave reset.
TEST_F(WdtDomain, DomainResetDropsTheTimeoutRequest) {
  m().wdt_ctrl_reg = 0x01;
  m().wdt_timeout_sync = 1;
  m().reset_source_vector = 0x09;
  ka::wdt::compares(m());
  EXPECT_EQ(m().reset_source_vector, 0x09) << "held until the domain reset";
  setLine(0, true);
  ka::wdt::compares(m());
  EXPECT_EQ(m().wdt_timeout_sync, 0);
  EXPECT_EQ(m().reset_source_vector, 0x01) << "only the watchdog's bit";
}

TEST_F(WdtDomain, RequestTogglesAndIdleFlags) {
  m().wdt_req_b_next = 1;
  rise(&Vsim_top::wdt_request_toggles, ka::slot::kMainClock);
  EXPECT_EQ(m().wdt_idle_a, 1);
  EXPECT_EQ(m().wdt_idle_b, 0) << "a transfer is in flight: IO 0x0101 bit 0 reads 1";
  m().wdt_ack_b = 1;
  rise(&Vsim_top::wdt_request_toggles, ka::slot::kMainClock);
  EXPECT_EQ(m().wdt_idle_b, 1);
}

}  // namespace
