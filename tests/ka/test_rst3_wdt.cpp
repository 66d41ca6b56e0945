// The watchdog: registers and lock, the configuration and restart
// handshakes, the compares, the window decode, and a timeout that resets
// the chip and records reset flag 3.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "families/ka/units/rstctrl_logic.h"
#include "families/ka/units/wdt_logic.h"
#include "tests/ka/test_nvm_support.h"

namespace {

using namespace ka_test;
namespace wdt = ka::wdt;

constexpr uint32_t kDebugMaster = 1u << 0;
constexpr uint32_t kProtected = 1u << 1;

class Rst3Wdt : public KaUnitTest {
 protected:
  void write(unsigned offset, uint8_t data, uint32_t qualifiers) {
    ioWrite(wdt::kSlave, 0x100 + offset, data, qualifiers);
    mainEdge();
    std::memset(m().io_bus_lanes, 0, sizeof(m().io_bus_lanes));
  }
  // A main-clock edge: handshake next values (from the values before the
  // edge), the register block, then the toggles' commit.
  void mainEdge() {
    wdt::mainHandshake(m());
    wdt::registers(m());
    Vsim_top::wdt_request_toggles(syms());
    rise(&Vsim_top::wdt_transfer_update, ka::slot::kMainClock);  // the control sample
  }
  // A watchdog-clock edge: the domain side, the transfer of the control
  // value, then the nets of the system blocks.
  void wdtEdge() {
    wdt::domain(m());
    rise(&Vsim_top::wdt_transfer_update, ka::slot::kWdtClock);
    Vsim_top::_combo__TOP__431(syms());
    Vsim_top::_combo__TOP__451(syms());
  }
};

// A watchdog-restart instruction crosses into the watchdog domain and
// clears the count for one edge; a restart issued while the previous one is
// still crossing is lost.
TEST_F(Rst3Wdt, RestartHandshake) {
  m().wdt_idle_a = m().wdt_idle_b = 1;
  m().wdt_ctrl = 0x01;
  m().instr_strobes = 1;  // bit 0: the watchdog-restart instruction
  mainEdge();
  m().instr_strobes = 0;
  mainEdge();
  EXPECT_EQ(m().wdt_req_a, 1);
  EXPECT_EQ(m().wdt_idle_a, 0);
  m().instr_strobes = 1;  // a second restart while the first is crossing
  mainEdge();
  m().instr_strobes = 0;
  EXPECT_EQ(m().wdt_req_a, 1) << "lost";
  int restarts = 0;
  for (int i = 0; i < 6; ++i) {
    wdtEdge();
    restarts += m().wdt_restart;
    if (m().wdt_restart) {
      EXPECT_EQ(m().wdt_count_clear, 1);
    }
    mainEdge();
    mainEdge();
  }
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(m().wdt_idle_a, 1);
}

// The reset and clock nets of the system block.
TEST_F(Rst3Wdt, SystemBlockNets) {
  struct Case {
    uint16_t lines;
    uint8_t line11Slot, watchdogResetSlot, rtcResetSlot;
  };
  const Case cases[] = {{0x0000, 0, 0, 0}, {0x0800, 1, 0, 0}, {0x0001, 0, 1, 0}, {0x0002, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    m().reset_lines = c.lines;
    Vsim_top::_combo__TOP__431(syms());
    Vsim_top::_combo__TOP__451(syms());
    EXPECT_EQ(m().clock_net[24], c.line11Slot);
    EXPECT_EQ(m().clock_net[165], c.watchdogResetSlot);
    EXPECT_EQ(m().clock_net[168], c.rtcResetSlot);
    EXPECT_EQ(m().clock_net[222], c.rtcResetSlot) << "the counter's prescaler restarts with its domain";
    EXPECT_EQ(m().wdt_count_clear, 1) << "period code 0 holds the counter clear";
  }
  // In test mode the counter clear is released and the prescaler reset off.
  m().test_mode = 1;
  m().reset_lines = 0x0003;
  Vsim_top::_combo__TOP__431(syms());
  Vsim_top::_combo__TOP__451(syms());
  EXPECT_EQ(m().wdt_count_clear, 0);
  EXPECT_EQ(m().clock_net[222], 0);
  EXPECT_EQ(m().reset_line0_nt, 0);
  EXPECT_EQ(m().reset_line0, 1);
}

TEST_F(Rst3Wdt, CompareValues) {
  const int expected[16] = {-1, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 8191, 8191, 8191, 8191};
  for (unsigned code = 0; code < 16; ++code) EXPECT_EQ(wdt::compareValue(code), expected[code]) << code;
  EXPECT_EQ(wdt::compareValue(0x11), 7) << "only the low four bits select";
}

// Writes of IO 0x0100 and 0x0101 by the CPU and the debug master.
TEST_F(Rst3Wdt, RegistersAndLock) {
  m().wdt_idle_a = m().wdt_idle_b = 1;
  write(0, 0x0B, 0);
  EXPECT_EQ(m().wdt_ctrl_reg, 0) << "a write without the protected attribute is dropped";
  write(0, 0x0B, kProtected);
  EXPECT_EQ(m().wdt_ctrl_reg, 0x0B);
  EXPECT_EQ(m().wdt_wr_pending, 1);
  write(1, 0x80, kProtected);
  EXPECT_EQ(m().wdt_lock, 1);
  write(0, 0x03, kProtected);
  EXPECT_EQ(m().wdt_ctrl_reg, 0x0B) << "locked";
  write(1, 0x00, kProtected);
  EXPECT_EQ(m().wdt_lock, 1) << "the CPU cannot clear the lock";
  write(0, 0x03, kDebugMaster);
  EXPECT_EQ(m().wdt_ctrl_reg, 0x03) << "the debug master writes through the lock";
  write(1, 0x00, kDebugMaster);
  EXPECT_EQ(m().wdt_lock, 0);
  // The boot code's configuration locks the watchdog.
  m().boot_phase_latched = 1;
  m().wdt_idle_b = 1;
  write(0, 0x05, kProtected);
  EXPECT_EQ(m().wdt_lock, 1);
  setLine(9, true);
  mainEdge();
  EXPECT_EQ(m().wdt_ctrl_reg, 0);
  EXPECT_EQ(m().wdt_lock, 0);
}

// A configuration write crosses into the watchdog domain; IO 0x0101 bit 0
// (NOT wdt_idle_b) reads busy until the acknowledge has come back.
TEST_F(Rst3Wdt, ConfigurationHandshake) {
  m().wdt_idle_a = m().wdt_idle_b = 1;
  write(0, 0x01, kProtected);
  mainEdge();  // the toggle flips at the edge after the accepted write
  EXPECT_EQ(m().wdt_idle_b, 0);
  // The watchdog clock is much slower than the main clock.
  int wdtEdges = 0;
  while (!m().wdt_idle_b && wdtEdges < 8) {
    EXPECT_EQ(m().wdt_ctrl, 0) << "not in force before it has crossed";
    wdtEdge();
    mainEdge();
    mainEdge();
    ++wdtEdges;
  }
  EXPECT_EQ(wdtEdges, 3) << "two synchroniser stages and the capture";
  EXPECT_EQ(m().wdt_ctrl, 0x01) << "the value in force in the watchdog domain";
}

// The window state machine's decode.
TEST_F(Rst3Wdt, WindowDecode) {
  struct Case {
    const char* name;
    uint8_t state, restart, early, arrive, newWindow;
    uint16_t count;
    uint8_t action, hit, late;
  };
  // Period code 1 (compare 7), window code 2 (compare 15).
  const Case cases[] = {
      {"normal, counting", 0, 0, 0, 0, 2, 3, 0, 0, 0},
      {"normal, period reached", 0, 0, 0, 0, 2, 7, 0, 0, 1},
      {"normal, restart at the period", 0, 1, 0, 0, 2, 7, 0, 0, 0},
      {"normal, window configured", 0, 0, 0, 1, 2, 3, 1, 0, 0},
      {"closed, counting", 1, 0, 0, 0, 2, 3, 1, 0, 0},
      {"closed, window reached", 1, 0, 0, 0, 2, 15, 2, 1, 0},
      {"closed, early restart", 1, 1, 0, 0, 2, 3, 0, 0, 1},
      {"closed, early restart tolerated", 1, 1, 1, 0, 2, 3, 1, 1, 0},
      {"closed, window removed", 1, 0, 0, 1, 0, 3, 0, 0, 0},
      {"open, restart", 2, 1, 0, 0, 2, 3, 1, 0, 0},
      {"open, period reached", 2, 0, 0, 0, 2, 7, 0, 0, 1},
      {"open, counting", 2, 0, 0, 0, 2, 3, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m().wdt_ctrl = 0x21;
    m().wdt_ctrl_reg = static_cast<uint8_t>((c.newWindow << 4) | 1u);
    m().wdt_state = c.state;
    m().wdt_restart = c.restart;
    m().wdt_early_ok = c.early;
    m().wdt_transfer = c.arrive;
    m().wdt_count = c.count;
    Vsim_top::_combo__TOP__431(syms());
    Vsim_top::_combo__TOP__451(syms());
    EXPECT_EQ(m().wdt_action, c.action);
    EXPECT_EQ(m().wdt_hit_a, c.hit);
    EXPECT_EQ(m().wdt_timeout, c.late);
  }
}

// Period code 0 holds the counter clear and never times out; a restart or a
// transfer clears the count.
TEST_F(Rst3Wdt, CounterClear) {
  struct Case {
    const char* name;
    uint8_t ctrl, restart, transfer;
    bool clear;
  };
  const Case cases[] = {{"off", 0x00, 0, 0, true},
                        {"running", 0x01, 0, 0, false},
                        {"restart", 0x01, 1, 0, true},
                        {"transfer", 0x01, 0, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m().wdt_ctrl = c.ctrl;
    m().wdt_restart = c.restart;
    m().wdt_transfer = c.transfer;
    m().wdt_count = 7;
    Vsim_top::_combo__TOP__431(syms());
    EXPECT_EQ(m().wdt_count_clear != 0, c.clear);
    EXPECT_EQ(m().wdt_period_hit, c.ctrl ? 1 : 0);
  }
}

// A timeout resets the chip and records reset flag 3.
TEST_F(Rst3Wdt, TimeoutResetsAndSetsFlag) {
  m().wdt_ctrl_reg = 0x01;
  m().wdt_ctrl = 0x01;
  m().wdt_count = 7;
  Vsim_top::_combo__TOP__431(syms());
  Vsim_top::_combo__TOP__451(syms());
  ASSERT_EQ(m().wdt_timeout, 1);
  rise(&Vsim_top::wdt_sync_update, ka::slot::kWdtClock);
  rise(&Vsim_top::wdt_reset_source_update, ka::slot::kWdtClock);
  EXPECT_EQ(m().reset_source_vector & 0x08, 0x08);
  ka::rstctrl::resetWord(m());
  EXPECT_EQ(m().slow_reset_req, 1);
  EXPECT_EQ(m().clock_net[126], 1) << "the request of the slow-domain synchroniser";
  EXPECT_EQ(m().reset_flags & 0x08, 0x08);
  // With period code 0 the source stays quiet whatever the domain reports.
  m().wdt_ctrl_reg = 0;
  rise(&Vsim_top::wdt_reset_source_update, ka::slot::kWdtClock);
  EXPECT_EQ(m().reset_source_vector & 0x08, 0);
}

}  // namespace
