// NVM controller: command acceptance and refusal, status and the NVM-ready
// interrupt, privileged row-byte writes, full erase and boot-section read
// blocking.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/ka/constants.h"
#include "families/ka/tables.h"
#include "test_nvm3_support.h"

namespace {

using ka_test::NvmBench;

class NvmCommands : public NvmBench {
 protected:
  // Makes the check accumulator hold the value the key check expects.
  void matchKey() {
    const unsigned index = ((m().sysstat_b4 & 1u) << 2) | ((m().nvm_key_config_bit & 1u) << 1) | (m().sysstat_b0 & 1u);
    m().nvm_check_word = ::__Vtable7_sim_top__DOT__ISYNT__DOT__i_nvmctrl_chip__DOT__xor_check_val[index];
  }
  void setAddressAndData(uint16_t address, uint8_t data) {
    cpuWrite(0x1008, static_cast<uint8_t>(address));
    cpuWrite(0x1009, static_cast<uint8_t>(address >> 8));
    cpuWrite(0x1006, data);
  }
};

TEST_F(NvmCommands, StatusBusyAndReadyInterrupt) {
  cpuWrite(0x1003, 1);  // ready interrupt enable
  tick();
  EXPECT_TRUE(readyIrq()) << "an idle controller requests the interrupt at once";
  cpuWrite(0x1410, 0x42);
  cpuWrite(0x1000, 0x03);
  for (int n = 0; n < 4; ++n) tick();
  EXPECT_EQ(m().nvm_flash_busy, 1);
  EXPECT_EQ(m().nvm_eeprom_busy, 1);
  EXPECT_EQ(cpuRead(0x1002) & 3u, 3u) << "the status register is readable while busy";
  EXPECT_EQ(m().nvm_int_flag, 1) << "the flag holds while busy until firmware clears it";
  cpuWrite(0x1004, 1);
  tick();
  EXPECT_EQ(m().nvm_int_flag, 0);
  EXPECT_FALSE(readyIrq());
  // A command written while one is running is ignored.
  cpuWrite(0x1000, 0x04);
  EXPECT_EQ(m().nvm_cmd, 0x03);
  ASSERT_TRUE(runUntilIdle(200000));
  tick();
  EXPECT_EQ(m().eeprom_array[0x10], 0x42);
  EXPECT_EQ(m().nvm_int_flag, 1);
  EXPECT_TRUE(readyIrq());
  // A CPU write of 1 clears the flag only while the EEPROM is busy.
  cpuWrite(0x1004, 1);
  tick();
  EXPECT_EQ(m().nvm_int_flag, 1);
  cpuWrite(0x1003, 0);
  tick();
  EXPECT_FALSE(readyIrq());
}

struct Refusal {
  const char* name;
  uint8_t written;
  uint64_t extra;   // attribute bits of the write
  uint8_t stored;   // what the command register then holds
  uint8_t debug;    // debug access on
};

class NvmRefusedCommand : public NvmBench, public ::testing::WithParamInterface<Refusal> {};

// Commands that must not run: the register may change, but no busy bit,
// no error and no array change follow.
TEST_P(NvmRefusedCommand, StartsNothing) {
  const Refusal& c = GetParam();
  for (unsigned k = 0; k < 256; ++k) m().eeprom_array[k] = 0x5A;
  m().dbg_access = c.debug;
  cpuWrite(0x1420, 0x00);  // a loaded page buffer, so a started command would program it
  cpuWrite(0x1000, c.written, c.extra);
  EXPECT_EQ(m().nvm_cmd, c.stored);
  for (int n = 0; n < 20; ++n) {
    tick();
    EXPECT_EQ(m().nvm_flash_busy, 0);
    EXPECT_EQ(m().nvm_eeprom_busy, 0);
  }
  EXPECT_EQ(m().nvm_cmd_pending, 0);
  EXPECT_EQ(m().nvm_write_error, 0);
  EXPECT_EQ(m().eeprom_array[0x20], 0x5A);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NvmRefusedCommand,
    ::testing::Values(Refusal{"without_protection_attribute", 0x03, 0, 0x03, 0},
                      Refusal{"bit4_from_unprivileged_code", 0x10, NvmBench::kAttr4, 0x00, 0},
                      Refusal{"row_byte_unprivileged", 0x07, NvmBench::kAttr4, 0x07, 0},
                      Refusal{"row_readout_from_the_debugger", 0x11, NvmBench::kTag, 0x11, 1},
                      Refusal{"undefined_code", 0x0B, NvmBench::kAttr4, 0x0B, 0}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST_F(NvmCommands, RowByteCommandNeedsPrivilegeAndTheKeyForFuses) {
  m().boot_phase_latched = 1;
  m().cpu_extended_access = 1;
  // The user row takes the byte from privileged code.
  setAddressAndData(0x1305, 0x3C);
  ASSERT_TRUE(command(0x07));
  EXPECT_EQ(m().nvm_write_error, 0);
  EXPECT_EQ(m().user_row[5], 0x3C);
  EXPECT_EQ(m().user_row[4], 0xFF);
  // The lock byte needs a check match.
  m().fuse_row[10] = 0x00;
  setAddressAndData(0x128A, ka::kLockUnlocked);
  ASSERT_TRUE(command(0x07));
  EXPECT_EQ(m().nvm_write_error, 1);
  EXPECT_EQ(m().fuse_row[10], 0x00);
  matchKey();
  setAddressAndData(0x128A, ka::kLockUnlocked);
  ASSERT_TRUE(command(0x07));
  EXPECT_EQ(m().nvm_write_error, 0);
  EXPECT_EQ(m().fuse_row[10], ka::kLockUnlocked) << "the row is erased before the byte is written";
}

TEST_F(NvmCommands, FullEraseOfFlashAndEeprom) {
  m().boot_phase_latched = 1;
  for (uint8_t keep : {0, 1}) {
    SCOPED_TRACE(int(keep));
    m().cfg_eeprom_keep = keep;
    m().flash_array[0] = m().flash_array[0x3FFF] = 0x0000;
    m().eeprom_array[0] = m().eeprom_array[0xFF] = 0x00;
    ASSERT_TRUE(command(0x05, NvmBench::kAttr4, 400000));
    EXPECT_EQ(m().flash_array[0], 0xFFFF);
    EXPECT_EQ(m().flash_array[0x3FFF], 0xFFFF);
    EXPECT_EQ(m().eeprom_array[0], keep ? 0x00 : 0xFF);
    EXPECT_EQ(m().eeprom_array[0xFF], keep ? 0x00 : 0xFF);
  }
}

// The boot program's chip erase: raw whole-array operations prepared in
// IO 0x100C, an erase (flash and EEPROM) and a write of zeros.
TEST_F(NvmCommands, RawWholeArrayOperationsOfTheChipErase) {
  m().boot_phase_latched = 1;
  m().flash_array[0x1234] = 0x0F0F;
  m().eeprom_array[0x80] = 0x0F;
  // An operation that selects nothing ends at once with the error flag.
  ASSERT_TRUE(command(0x10, NvmBench::kAttr4, 200));
  EXPECT_EQ(m().nvm_write_error, 1);
  m().cpu_extended_access = 1;  // the raw-operation register takes privileged writes
  cpuWrite(0x100C, 0x43);  // write, flash and 8-bit port
  ASSERT_TRUE(command(0x10, NvmBench::kAttr4, 400000));
  EXPECT_EQ(m().flash_array[0], 0x0000);
  EXPECT_EQ(m().flash_array[0x3FFF], 0x0000);
  EXPECT_EQ(m().eeprom_array[0xFF], 0x00);
  cpuWrite(0x100C, 0x03);  // erase, flash and 8-bit port
  ASSERT_TRUE(command(0x10, NvmBench::kAttr4, 400000));
  EXPECT_EQ(m().flash_array[0x1234], 0xFFFF);
  EXPECT_EQ(m().eeprom_array[0x80], 0xFF);
  EXPECT_EQ(cpuRead(0x8000), 0xFFFF);
}

TEST_F(NvmCommands, BootReadLockBlocksCpuReadsAfterLeavingTheBootSection) {
  m().flash_array[0x08] = 0x1357;  // byte address 0x0010, boot section
  m().flash_array[0x200] = 0x2468; // byte address 0x0400, application
  m().nvm_lock1 = 1;
  EXPECT_EQ(cpuRead(0x8010), 0x1357) << "still running in the boot section";
  m().exec_above_boot = 1;
  tick();
  EXPECT_EQ(cpuRead(0x8010), 0);
  EXPECT_EQ(cpuRead(0x8400), 0x2468);
  access(0, request(0x8010, kTag | kRead));
  EXPECT_EQ(m().nvm_data, 0x1357) << "the debug master reads through the lock";
}

TEST_F(NvmCommands, SignatureRowReadsByLane) {
  m().signature_row[2] = 0xA1B2;
  // The request stays on the port until the slave answers.
  auto answer = [&](uint16_t address) {
    place(request(address, kRead), 0);
    for (int n = 0; n < 8 && m().nvm_slave_state != 5; ++n) tick();
    const uint32_t data = m().nvm_port_response >> 2;
    idle();
    runUntilIdle(8);
    return data;
  };
  EXPECT_EQ(answer(0x1104), 0xA1B2u);
  EXPECT_EQ(answer(0x1105), 0xA1A1u);
  m().eeprom_array[0x33] = 0x77;
  EXPECT_EQ(answer(0x1433), 0x7777u) << "a byte answer fills both lanes";
}

}  // namespace
