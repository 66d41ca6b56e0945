// NVM controller: page buffer loads, page commands on the flash and the
// EEPROM, and the bit-clearing nature of a write without erase.
#include <gtest/gtest.h>

#include <cstdint>

#include "test_nvm3_support.h"

namespace {

using ka_test::NvmBench;

class NvmFlash : public NvmBench {};

TEST_F(NvmFlash, ResetLeavesTheControllerIdleAndTheBufferAsItWas) {
  EXPECT_EQ(m().nvm_state, 1);
  EXPECT_EQ(m().nvm_flash_busy, 0);
  EXPECT_EQ(m().nvm_eeprom_busy, 0);
  tick();  // the ready flag follows the busy bit one clock later
  EXPECT_EQ(m().nvm_int_flag, 1) << "ready once the EEPROM side is idle";
  EXPECT_EQ(m().nvm_array_enable, 1);
  EXPECT_EQ(m().nvm_seq_flag_a, 1);
  EXPECT_EQ(m().nvm_seq_flag_b, 1);
}

// Byte writes from the CPU fill their own lane only; the other lane keeps
// what an earlier write loaded. A debugger word write stores both lanes.
TEST_F(NvmFlash, PageBufferLoadsByByteLane) {
  cpuWrite(0x8200, 0x12);
  EXPECT_EQ(m().page_buffer[0], 0xFF12);
  cpuWrite(0x8201, 0x34);
  EXPECT_EQ(m().page_buffer[0], 0x3412) << "the odd byte must not wipe the even one";
  cpuWrite(0x8203, 0x56);
  cpuWrite(0x8202, 0x78);
  EXPECT_EQ(m().page_buffer[1], 0x5678);
  EXPECT_EQ(m().nvm_addr, 0x8202) << "every page-buffer write loads the address register";
  m().dbg_access = 1;
  debugWordWrite(0x8204, 0xBEEF);
  EXPECT_EQ(m().page_buffer[2], 0xBEEF);
  EXPECT_EQ(m().page_buffer[3], 0xFFFF);
}

struct PageCase {
  const char* name;
  uint8_t command;
  uint16_t before;         // every word of the target row before the command
  uint16_t loaded;         // word 1 of the row, loaded into the page buffer
  uint16_t expectLoaded;   // word 1 afterwards
  uint16_t expectOther;    // the unloaded words of the row afterwards
};

class NvmPageCommand : public NvmBench, public ::testing::WithParamInterface<PageCase> {};

TEST_P(NvmPageCommand, ProgramsTheAddressedRowOnly) {
  const PageCase& c = GetParam();
  constexpr unsigned kRow = 4 * 64;  // byte address 0x8200 = word 0x100, row 4
  for (unsigned k = 0; k < 64; ++k) m().flash_array[kRow + k] = c.before;
  m().flash_array[kRow + 64] = 0x1234;  // first word of the next row
  m().flash_array[kRow - 1] = 0x4321;   // last word of the previous row
  cpuWrite(0x8202, static_cast<uint8_t>(c.loaded));
  cpuWrite(0x8203, static_cast<uint8_t>(c.loaded >> 8));
  ASSERT_TRUE(command(c.command)) << "state " << int(m().nvm_state);
  EXPECT_EQ(m().nvm_write_error, 0);
  EXPECT_EQ(m().flash_array[kRow + 1], c.expectLoaded);
  EXPECT_EQ(m().flash_array[kRow + 0], c.expectOther);
  EXPECT_EQ(m().flash_array[kRow + 63], c.expectOther);
  EXPECT_EQ(m().flash_array[kRow + 64], 0x1234);
  EXPECT_EQ(m().flash_array[kRow - 1], 0x4321);
  EXPECT_EQ(m().page_buffer[1], 0xFFFF) << "every page command ends with a cleared buffer";
  // The flash reads back through the bus slave.
  EXPECT_EQ(cpuRead(0x8202), c.expectLoaded);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NvmPageCommand,
    ::testing::Values(
        // A write without erase only clears bits: old AND loaded; unloaded words keep their contents.
        PageCase{"write_ands_with_old", 0x01, 0xF0F0, 0x0FFF, 0x00F0, 0xF0F0},
        PageCase{"write_never_sets_bits", 0x01, 0x0000, 0xFFFF, 0x0000, 0x0000},
        PageCase{"erase", 0x02, 0x1234, 0x0000, 0xFFFF, 0xFFFF},
        PageCase{"erase_and_write", 0x03, 0x0F0F, 0xA5C3, 0xA5C3, 0xFFFF}),
    [](const ::testing::TestParamInfo<PageCase>& i) { return std::string(i.param.name); });

TEST_F(NvmFlash, EepromByteWriteTouchesOnlyLoadedBytes) {
  for (unsigned k = 0; k < 256; ++k) m().eeprom_array[k] = static_cast<uint8_t>(k);
  cpuWrite(0x14C5, 0xA7);  // row 3
  ASSERT_TRUE(command(0x03));
  EXPECT_EQ(m().eeprom_array[0xC5], 0xA7);
  for (unsigned k : {0x00u, 0x05u, 0xC4u, 0xC6u, 0xFFu}) EXPECT_EQ(m().eeprom_array[k], k) << k;
  // A write without erase clears bits only.
  cpuWrite(0x14C5, 0x3C);
  ASSERT_TRUE(command(0x01));
  EXPECT_EQ(m().eeprom_array[0xC5], 0xA7 & 0x3C);
  EXPECT_EQ(cpuRead(0x14C5), (0xA7 & 0x3C) * 0x0101);
  // Erase of a loaded byte.
  cpuWrite(0x1403, 0x00);
  ASSERT_TRUE(command(0x02));
  EXPECT_EQ(m().eeprom_array[3], 0xFF);
  EXPECT_EQ(m().eeprom_array[4], 4);
}

// Flash programming is refused when the target page is in the boot section,
// or in the application section while the CPU runs there.
TEST_F(NvmFlash, ProtectedPagesSetTheWriteError) {
  struct Case {
    const char* name;
    uint8_t bootEnd;
    uint8_t outsideBoot;
    uint16_t address;
  };
  const Case cases[] = {
      {"whole flash is boot section", 0, 0, 0x8200},
      {"page inside the boot section", 2, 0, 0x8100},
      {"application page written from the application", 2, 1, 0x8400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m().section_boot_end = c.bootEnd;
    m().exec_above_boot = c.outsideBoot;
    const unsigned word = (c.address & 0x7FFFu) >> 1;
    m().flash_array[word] = 0xFFFF;
    cpuWrite(c.address, 0x00);
    cpuWrite(c.address + 1, 0x00);
    ASSERT_TRUE(command(0x03));
    EXPECT_EQ(m().nvm_write_error, 1);
    EXPECT_EQ(m().flash_array[word], 0xFFFF);
    // A later permitted command clears the error.
    m().section_boot_end = 2;
    m().exec_above_boot = 0;
    cpuWrite(0x8600, 0x00);
    ASSERT_TRUE(command(0x03));
    EXPECT_EQ(m().nvm_write_error, 0);
  }
}

// The fetch path reads the flash through the 16-bit port whenever the bus
// slave does not need it, and waits while a flash command runs.
TEST_F(NvmFlash, FetchAnswerAndItsWait) {
  m().flash_array[0x0123] = 0xC0DE;
  m().fetch_request = (uint64_t{1} << 9) | (uint64_t{0x0246} << 26);  // byte address of word 0x123
  tick();
  tick();
  EXPECT_EQ(m().nvm_fetch_response >> 2, 0xC0DEu);
  EXPECT_EQ(m().nvm_fetch_response & 2u, 0u);
  cpuWrite(0x8600, 0x00);
  cpuWrite(0x1000, 0x02);
  for (int n = 0; n < 3; ++n) tick();
  EXPECT_EQ(m().nvm_fetch_response & 2u, 2u) << "the fetch waits while the flash is busy";
  ASSERT_TRUE(runUntilIdle(200000));
  EXPECT_EQ(m().nvm_fetch_response & 2u, 0u);
}

TEST_F(NvmFlash, EmptyPageBufferFailsAPageCommand) {
  m().nvm_addr = 0x8400;
  m().nvm_addr_config = m().nvm_addr_fuse = m().nvm_addr_userrow = 0;
  ASSERT_TRUE(command(0x02));
  EXPECT_EQ(m().nvm_write_error, 1);
}

// Addresses beyond the configured sizes are masked or refused, never used
// to index past an array.
TEST_F(NvmFlash, OutOfRangeAddressesAreMaskedOrRefused) {
  m().size_mask_flash = m().flash_addr_mask = 0x1FFF;  // 8 KB
  m().size_mask_eeprom = m().eeprom_addr_mask = 0x3F;  // 64 bytes
  cpuWrite(0xA002, 0x00);
  EXPECT_EQ(m().page_buffer[1], 0xFFFF) << "a write beyond the flash stores nothing";
  m().flash_array[0x1001] = 0x0000;
  EXPECT_EQ(cpuRead(0xA002), 0) << "a read beyond the flash answers 0";
  m().eeprom_array[0x45] = 0x11;
  EXPECT_EQ(cpuRead(0x1445), 0);
  cpuWrite(0x1445, 0x00);
  EXPECT_EQ(m().page_buffer[5], 0xFFFF);
  // Wide index fields are masked at the array ports.
  m().nvm_flash_write = 1;
  m().nvm_signature_write = 0;
  m().nvm_seq_write_op = 0;
  m().nvm_flash_address = 0xFFFF;
  m().nvm_write_word = 0x0BAD;
  m().nvm_byte_write = 1;
  m().nvm_byte_write_row = 0xF8;  // only the EEPROM when masked to 3 bits
  m().nvm_byte_write_enable = 1;
  m().nvm_byte_write_data = 0x5A;
  m().nvm_eeprom_address = 0xFF;
  Vsim_top::nvm_array_ports(syms());
  EXPECT_EQ(m().flash_array[0x3FFF], 0x0BAD);
  EXPECT_EQ(m().eeprom_array[0xFF], 0x5A);
}

TEST_F(NvmFlash, RowAddressTransformsFollowThePageSize) {
  using ka::nvm::eepromRowAddress;
  using ka::nvm::flashRowAddress;
  // 32- and 64-byte flash pages: page p occupies the start of row p.
  EXPECT_EQ(flashRowAddress(0x8025, 0x0F, 0x8000), 0x8085);
  EXPECT_EQ(flashRowAddress(0x8045, 0x1F, 0x8000), 0x8085);
  EXPECT_EQ(flashRowAddress(0x8045, 0x1F, 0), 0x0085);
  EXPECT_EQ(flashRowAddress(0x8085, 0x3F, 0x8000), 0x8085);
  EXPECT_EQ(flashRowAddress(0x8085, 0x3F, 0), 0x0085);
  // 16-byte EEPROM pages: page p at the start of row p.
  EXPECT_EQ(eepromRowAddress(0x1413, 0x0F), 0x1443);
  EXPECT_EQ(eepromRowAddress(0x1423, 0x1F), 0x1443);
  EXPECT_EQ(eepromRowAddress(0x14C3, 0x3F), 0x14C3);
}

}  // namespace
