// NVM controller: check accumulator, macro power-down, clock requests and
// the option window at IO 0x00B0.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/ka/units/io_lanes.h"
#include "test_nvm3_support.h"

namespace {

using ka_test::NvmBench;

class NvmControl : public NvmBench {
 protected:
  // Places an access on peripheral-bus slot 38 (IO 0x00B0-0x00BF).
  void windowAccess(uint16_t address, uint8_t data, bool write, bool debugMaster) {
    ioWrite(38, address, data, debugMaster ? 1u : 0u);
    if (!write) {
      // Turn the write into a read: clear the strobe, set the read bit.
      const uint32_t lane = ka::io::lane(m(), 38);
      const uint32_t read = (lane & ~(1u << 8)) | (1u << 9);
      std::memset(m().io_bus_lanes, 0, sizeof(m().io_bus_lanes));
      const unsigned off = 38 * 30;
      const uint64_t wide = uint64_t{read} << (off & 31);
      m().io_bus_lanes[off >> 5] |= static_cast<uint32_t>(wide);
      m().io_bus_lanes[(off >> 5) + 1] |= static_cast<uint32_t>(wide >> 32);
    }
  }
  uint8_t windowAnswer() {
    ka::nvm::windowAnswer(m());
    const unsigned off = 38 * 9;
    const uint64_t pair = m().io_slot_response[off >> 5] | (uint64_t{m().io_slot_response[(off >> 5) + 1]} << 32);
    return static_cast<uint8_t>((pair >> ((off & 31) + 1)) & 0xFF);
  }
};

TEST_F(NvmControl, CheckAccumulatorFoldsFlaggedWordsInPrivilegedMode) {
  m().boot_phase_latched = 1;
  m().fetch_flagged = 1;
  m().instr_load = 1;
  m().instr_word = 0x1234;
  tick();  // registers the fold request
  m().instr_load = 0;
  tick();
  EXPECT_EQ(m().nvm_check_word, 0x1234);
  m().word2_load = 1;
  m().instr_word2 = 0x0F0F;
  tick();
  m().word2_load = 0;
  tick();
  EXPECT_EQ(m().nvm_check_word, 0x1234 ^ 0x0F0F);
  m().fetch_flagged = 0;
  m().instr_load = 1;
  tick();
  tick();
  EXPECT_EQ(m().nvm_check_word, 0x1234 ^ 0x0F0F) << "unflagged words are not folded";
  m().sysstat_b7 = 1;
  tick();
  EXPECT_EQ(m().nvm_check_word, 0);
  m().sysstat_b7 = 0;
  m().nvm_check_word = 0x55;
  m().boot_phase_latched = 0;
  tick();
  EXPECT_EQ(m().nvm_check_word, 0) << "outside privileged mode the accumulator is empty";
}

TEST_F(NvmControl, PowerDownHoldsBusyUntilTheWakeUpCount) {
  m().pd_request = 1;
  tick();
  EXPECT_EQ(m().nvm_flash_busy, 1);
  EXPECT_EQ(m().nvm_eeprom_busy, 1);
  for (int n = 0; n < 10; ++n) tick();
  EXPECT_EQ(m().nvm_state, 21);
  EXPECT_EQ(m().nvm_clock_request & 1u, 0u) << "powered down with no clock need";
  m().pd_request = 0;
  unsigned ticks = 0;
  while (m().nvm_flash_busy && ticks < 50) {
    tick();
    ++ticks;
  }
  EXPECT_EQ(m().nvm_state, 1);
  EXPECT_GE(ticks, 5u);
  EXPECT_EQ(m().nvm_clock_request, 1u) << "idle: bit 8 only";
}

TEST_F(NvmControl, ClockRequestFollowsACommandAndDropsAfterIt) {
  cpuWrite(0x1402, 0x00);
  cpuWrite(0x1000, 0x03);
  for (int n = 0; n < 6; ++n) tick();
  EXPECT_EQ(m().nvm_clock_request, 3u);
  unsigned ticks = 0;
  while (!m().nvm_clk_req && ticks < 20) {
    tick();
    ++ticks;
  }
  EXPECT_EQ(m().nvm_clk_req, 1);
  ASSERT_TRUE(runUntilIdle(200000));
  EXPECT_EQ(m().nvm_clk_req, 0);
  EXPECT_EQ(m().nvm_timer_toggle, 0) << "the request falls only after the timer clock returned to 0";
  EXPECT_EQ(m().nvm_clock_request, 1u);
}

TEST_F(NvmControl, OptionWindowAtIo00B0) {
  tick();
  tick();
  windowAccess(0x0B1, 0, false, false);
  EXPECT_EQ(windowAnswer(), 0x31) << "ready flags after the reset";
  windowAccess(0x0B0, 0, false, false);
  EXPECT_EQ(windowAnswer(), 0x20) << "reset value";
  struct Case {
    const char* name;
    uint8_t privileged, debug, debugMaster, expect;
  };
  const Case cases[] = {{"unprivileged CPU", 0, 0, 0, 0x20},
                        {"privileged CPU", 1, 0, 0, 0x11},
                        {"debug master without debug access", 1, 0, 1, 0x20},
                        {"debug access", 0, 1, 1, 0x11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m().nvm_opt_b0 = 0;
    m().nvm_opt_b54 = 2;
    m().boot_phase_latched = c.privileged;
    m().dbg_access = c.debug;
    windowAccess(0x0B0, 0xFF & 0x11, true, c.debugMaster);
    tick();
    windowAccess(0x0B0, 0, false, false);
    EXPECT_EQ(windowAnswer(), c.expect);
  }
  windowAccess(0x0B5, 0, false, false);
  EXPECT_EQ(windowAnswer(), 0);
}

}  // namespace
