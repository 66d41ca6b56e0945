// The NVM controller's register block: key check, write qualifiers, strobe
// register, lock bits and the wait timer; and the array ports.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "families/ka/boot_image.h"
#include "families/ka/schedule.h"
#include "families/ka/units/crcscan.h"
#include "test_nvm_support.h"

namespace {

using ka::slot::kClkNvm;
using ka::slot::kNvmArrayClock;
using ka::slot::kResetLine10;
using ka::slot::kResetLine12;

// Lane-word bits.
constexpr uint64_t kSource = 1u << 0;
constexpr uint64_t kAttr1 = 1u << 1;
constexpr uint64_t kAttr3 = 1u << 3;
constexpr uint64_t kWriteKind = 1u << 7;

class NvmCtrl : public ka_test::KaUnitTest {
 protected:
  NvmCtrl() {
    reset();
    m().cpu_extended_access = 1;
  }
  // A power-on style reset of the register block: line 10 rises and falls.
  void reset() {
    setLine(10, true);
    rise(&Vsim_top::nvm_register_block, kResetLine10);
    setLine(10, false);
  }
  // Lane 3 of the data bus carries a write of `data` to `address`.
  void busWrite(uint16_t address, uint8_t data, uint64_t extra = 0) {
    std::memset(m().lane_vector, 0, sizeof(m().lane_vector));
    const uint64_t byteField = (address & 1u) ? uint64_t{data} << 18 : uint64_t{data} << 10;
    const uint64_t word = extra | kWriteKind | byteField | (uint64_t{address} << 26);
    const unsigned off = 42 * 3;
    for (unsigned b = 0; b < 42; ++b)
      if ((word >> b) & 1u) m().lane_vector[(off + b) >> 5] |= 1u << ((off + b) & 31);
    m().nvm_selected = (address & 0xFF80u) == 0x1000u;
  }
  void idleBus() {
    std::memset(m().lane_vector, 0, sizeof(m().lane_vector));
    m().nvm_selected = 0;
  }
  void clk() { rise(&Vsim_top::nvm_register_block, kClkNvm); }
  void decode() {
    Vsim_top::nvm_mode_qualifiers(syms());
    Vsim_top::nvm_lane_decode(syms());
  }
};

TEST_F(NvmCtrl, ResetValuesAndModeDecode) {
  decode();
  EXPECT_EQ(m().nvm_mode, 5);
  EXPECT_EQ(m().nvm_mode_shadow, 10);
  EXPECT_EQ(m().nvm_mode_error, 0);
  EXPECT_EQ(m().nvm_mode_b, 1);
  EXPECT_EQ(m().nvm_mode_a, 0);
  EXPECT_EQ(m().nvm_aux_latch, 1);
}

TEST_F(NvmCtrl, KeyIndexSelectsTheCheckValue) {
  for (unsigned index = 0; index < 8; ++index) {
    m().sysstat_b4 = (index >> 2) & 1u;
    m().nvm_key_config_bit = (index >> 1) & 1u;
    m().sysstat_b0 = index & 1u;
    m().nvm_check_word = ka::boot::kCheckValues[index];
    clk();
    EXPECT_EQ(m().nvm_key_index, index);
    EXPECT_EQ(m().nvm_key_expected, ka::boot::kCheckValues[index]);
    EXPECT_EQ(m().nvm_key_match, 1) << index;
    m().nvm_check_word ^= 0x0100;
    clk();
    EXPECT_EQ(m().nvm_key_match, 0) << index;
  }
}

TEST_F(NvmCtrl, LockLevelWriteNeedsTheKeyAndTheCpuSide) {
  struct Case {
    const char* what;
    bool cpuExtended;
    bool source;
    bool keyMatches;
    bool unlockedBefore;
    uint8_t expectedMode;
  };
  const Case cases[] = {
      {"no key", true, false, false, false, 5},
      {"key matches", true, false, true, false, 10},
      {"key latched earlier", true, false, false, true, 10},
      {"interface-side write", true, true, true, false, 5},
      {"no extended access", false, false, true, false, 5},
  };
  for (const Case& c : cases) {
    reset();
    m().cpu_extended_access = c.cpuExtended;
    m().nvm_key_unlocked = c.unlockedBefore;
    m().nvm_check_word = ka::boot::kCheckValues[0] ^ (c.keyMatches ? 0 : 1);
    m().sysstat_b0 = m().sysstat_b4 = m().nvm_key_config_bit = 0;
    busWrite(0x100A, 0x5A, c.source ? kSource : 0);
    clk();
    decode();
    EXPECT_EQ(m().nvm_mode, c.expectedMode) << c.what;
    EXPECT_EQ(m().nvm_mode_shadow, (~c.expectedMode) & 15) << c.what;
    EXPECT_EQ(m().nvm_mode_error, 0) << c.what;
  }
}

TEST_F(NvmCtrl, KeyLatch) {
  struct Case {
    const char* what;
    bool line9, cpuExtended, match, statusBit7, before, after;
  };
  const Case cases[] = {
      {"line 9 empties it", true, true, true, false, true, false},
      {"a match sets it", false, true, true, false, false, true},
      {"no extended access clears it", false, false, false, false, true, false},
      {"IO 0x0F00 bit 7 clears it", false, true, false, true, true, false},
      {"otherwise it holds", false, true, false, false, true, true},
  };
  for (const Case& c : cases) {
    setLine(9, c.line9);
    m().cpu_extended_access = c.cpuExtended;
    m().sysstat_b7 = c.statusBit7;
    m().sysstat_b0 = m().sysstat_b4 = m().nvm_key_config_bit = 0;
    m().nvm_check_word = ka::boot::kCheckValues[0] ^ (c.match ? 0 : 1);
    m().nvm_key_unlocked = c.before;
    clk();
    EXPECT_EQ(m().nvm_key_unlocked, c.after) << c.what;
  }
  // No reset of its own: a reset-line-10 pass without a register-clock edge keeps it.
  m().nvm_key_unlocked = 1;
  setLine(10, true);
  rise(&Vsim_top::nvm_register_block, kResetLine10);
  EXPECT_EQ(m().nvm_key_unlocked, 1);
}

TEST_F(NvmCtrl, ExtendedRegisterWriteQualifiers) {
  struct Case {
    const char* what;
    bool source, cpuExtended, progAccess, written;
  };
  const Case cases[] = {
      {"CPU side with extended access", false, true, false, true},
      {"CPU side without extended access", false, false, true, false},
      {"interface side with access", true, false, true, true},
      {"interface side without access", true, true, false, false},
  };
  for (const Case& c : cases) {
    reset();
    m().cpu_extended_access = c.cpuExtended;
    m().prog_access = c.progAccess;
    busWrite(0x100C, 0xA5, c.source ? kSource : 0);
    clk();
    EXPECT_EQ(m().nvm_ext_c, c.written ? 0xA5 : 0) << c.what;
  }
}

TEST_F(NvmCtrl, ModeFlagRegisterQualifier) {
  m().cpu_extended_access = 0;
  m().prog_access = 0;
  busWrite(0x100B, 1);
  clk();
  EXPECT_EQ(m().nvm_reg_b, 0);
  m().prog_access = 1;
  clk();
  EXPECT_EQ(m().nvm_reg_b, 1) << "the interface's access enable alone suffices";
}

TEST_F(NvmCtrl, StrobeBitsClearThemselves) {
  busWrite(0x100D, 0x81);
  clk();
  EXPECT_EQ(m().nvm_strobe, 0x81);
  busWrite(0x100C, 0x00);  // extended writes elsewhere keep the strobes
  clk();
  clk();
  EXPECT_EQ(m().nvm_strobe, 0x81);
  idleBus();
  clk();
  EXPECT_EQ(m().nvm_strobe, 0x00) << "all eight bits at the first edge without an extended write";
  busWrite(0x100D, 0x01);
  clk();
  idleBus();
  clk();
  EXPECT_EQ(m().nvm_strobe, 0x01) << "bit 0 alone stays";
}

TEST_F(NvmCtrl, LockBitsAreSetOnly) {
  busWrite(0x1001, 0x03, kAttr1);
  clk();
  EXPECT_EQ(m().nvm_lock0, 1);
  EXPECT_EQ(m().nvm_lock1, 0) << "bit 1 needs attribute bit 3 as well";
  busWrite(0x1001, 0x02, kAttr1 | kAttr3);
  clk();
  EXPECT_EQ(m().nvm_lock1, 1);
  busWrite(0x1001, 0x00, kAttr1 | kAttr3);
  clk();
  EXPECT_EQ(m().nvm_lock0, 1);
  EXPECT_EQ(m().nvm_lock1, 1);
  reset();
  EXPECT_EQ(m().nvm_lock0, 0);
  EXPECT_EQ(m().nvm_lock1, 0);
}

TEST_F(NvmCtrl, Register0x100EBit6HasItsOwnReset) {
  busWrite(0x100E, 0xFF);
  clk();
  EXPECT_EQ(m().nvm_ext_e, 0xFF);
  reset();
  EXPECT_EQ(m().nvm_ext_e, 0x40) << "line 10 leaves bit 6";
  setLine(12, true);
  rise(&Vsim_top::nvm_register_block, kResetLine12);
  EXPECT_EQ(m().nvm_ext_e, 0x00);
}

TEST_F(NvmCtrl, OverrideBitNeedsTheInterfaceSide) {
  m().prog_access = 1;
  busWrite(0x100F, 0x1F);
  clk();
  EXPECT_EQ(m().nvm_ext_f, 0x0F);
  EXPECT_EQ(m().nvm_override, 0);
  busWrite(0x100F, 0x12, kSource);
  clk();
  EXPECT_EQ(m().nvm_ext_f, 0x02);
  EXPECT_EQ(m().nvm_override, 1);
  // With the override, bit 1 of 0x100F resets the page buffer without a chip reset.
  idleBus();
  decode();
  EXPECT_EQ(m().nvm_seq_reset, 1);
  EXPECT_EQ(m().clock_net[ka::slot::kNvmSeqReset], 1);
}

TEST_F(NvmCtrl, CommandLatchAndStatusSynchronizers) {
  m().nvm_cmd_set = 1;
  m().nvm_cmd_clear = 1;
  m().nvm_status_src_a = 1;
  clk();
  EXPECT_EQ(m().nvm_cmd_latch, 1) << "set wins";
  EXPECT_EQ(m().nvm_status_a, 0);
  clk();
  EXPECT_EQ(m().nvm_status_a, 1) << "two register-clock edges later";
  decode();
  EXPECT_EQ(m().nvm_seq_idle_a, 0) << "IO 0x1002 bit 7 shows it only to the interface side";
  m().prog_access = 1;
  decode();
  EXPECT_EQ(m().nvm_seq_idle_a, 1);
  m().nvm_cmd_set = 0;
  clk();
  EXPECT_EQ(m().nvm_cmd_latch, 0);
}

TEST_F(NvmCtrl, InterruptLine) {
  m().irq_request = 1u << 3;
  m().nvm_int_enable = 1;
  m().nvm_int_flag = 1;
  decode();
  EXPECT_EQ(m().irq_request, (1u << 29) | (1u << 3));
  m().nvm_int_flag = 0;
  decode();
  EXPECT_EQ(m().irq_request, 1u << 3);
}

TEST_F(NvmCtrl, WaitCounter) {
  m().nvm_wait_counter = 2000;
  for (int k = 0; k < 1999; ++k) rise(&Vsim_top::nvm_wait_counter_update, ka::slot::kClkNvmTimer);
  EXPECT_EQ(m().nvm_wait_counter, 1);
  rise(&Vsim_top::nvm_wait_counter_update, ka::slot::kClkNvmTimer);
  EXPECT_EQ(m().nvm_wait_counter, 0);
  rise(&Vsim_top::nvm_wait_counter_update, ka::slot::kClkNvmTimer);
  EXPECT_EQ(m().nvm_wait_counter, 0) << "stays at 0";
  m().nvm_wait_counter = 4000;
  m().nvm_wait_hold = 1;
  rise(&Vsim_top::nvm_wait_counter_update, ka::slot::kClkNvmTimer);
  EXPECT_EQ(m().nvm_wait_counter, 0) << "the hold ends the wait at once";
}

TEST_F(NvmCtrl, ProgramCounterSection) {
  m().cpu_extended_access = 0;
  m().section_boot_end = 0;
  m().cpu_pc = 0x3F80;
  decode();
  EXPECT_EQ(m().pc_above_boot, 0) << "no boundary: never above";
  m().section_boot_end = 4;  // pages of 256 bytes: word 0x200 on
  m().section_app_end = 8;
  m().cpu_pc = 0x0200;
  decode();
  EXPECT_EQ(m().pc_above_boot, 1);
  EXPECT_EQ(m().pc_above_app, 0);
  m().cpu_pc = 0x0400;
  decode();
  EXPECT_EQ(m().pc_above_app, 1);
  m().cpu_extended_access = 1;
  decode();
  EXPECT_EQ(m().pc_above_boot, 0);
  EXPECT_EQ(m().pc_above_app, 0);
}

// ---- array ports ------------------------------------------------------------

class NvmPorts : public ka_test::KaUnitTest {
 protected:
  void portEdge() { rise(&Vsim_top::nvm_array_ports, kNvmArrayClock); }
};

TEST_F(NvmPorts, WordPort) {
  m().nvm_flash_address = 0x1234;
  m().nvm_signature_address = 5;
  m().nvm_write_word = 0xBEEF;
  m().nvm_flash_write = 1;
  portEdge();
  EXPECT_EQ(m().flash_array[0x1234], 0xBEEF);
  EXPECT_EQ(m().nvm_read_word, 0xBEEF) << "the written word reads back at the same edge";

  m().nvm_signature_write = 1;
  m().nvm_write_word = 0x1111;
  portEdge();
  EXPECT_EQ(m().signature_row[5], 0x1111);
  EXPECT_EQ(m().flash_array[0x1234], 0xBEEF) << "a signature write leaves the flash";

  m().nvm_flash_write = 0;
  m().nvm_flash_read = 1;
  m().nvm_signature_read = 1;
  m().nvm_read_word = 0;
  portEdge();
  EXPECT_EQ(m().nvm_read_word, 0x1111);
  m().nvm_signature_read = 0;
  portEdge();
  EXPECT_EQ(m().nvm_read_word, 0xBEEF);
}

TEST_F(NvmPorts, AddressesWiderThanTheArraysStayInside) {
  m().nvm_flash_address = 0xFFFF;  // a 16-bit container holding more than 14 bits
  m().nvm_signature_address = 0xFF;
  m().nvm_config_address = m().nvm_fuse_address = m().nvm_user_address = 0xFF;
  m().nvm_write_word = 0x4242;
  m().nvm_flash_write = 1;
  portEdge();
  EXPECT_EQ(m().flash_array[0x3FFF], 0x4242);
  m().nvm_signature_write = 1;
  portEdge();
  EXPECT_EQ(m().signature_row[63], 0x4242);
  m().nvm_byte_write = 1;
  m().nvm_byte_write_enable = 1;
  m().nvm_byte_write_row = 0xFF;  // only the three row bits count
  m().nvm_byte_write_data = 0x77;
  portEdge();
  EXPECT_EQ(m().config_row[63], 0x77);
  EXPECT_EQ(m().fuse_row[63], 0x77);
  EXPECT_EQ(m().user_row[63], 0x77);
}

TEST_F(NvmPorts, BytePortRowSelect) {
  struct Case {
    const char* what;
    uint8_t row;
    bool writeEnable;
    bool eeprom, config, fuse, user;
    uint8_t readBack;
  };
  const Case cases[] = {
      {"row 0 is the EEPROM", 0, true, true, false, false, false, 0x5A},
      {"row 5: configuration and user rows", 5, true, false, true, false, true, 0x5A},
      {"row 2: fuses", 2, true, false, false, true, false, 0x5A},
      {"write enable clear only reads", 0, false, false, false, false, false, 0x33},
  };
  for (const Case& c : cases) {
    std::memset(m().eeprom_array, 0x33, sizeof(m().eeprom_array));
    std::memset(m().config_row, 0x33, 64);
    std::memset(m().fuse_row, 0x33, 64);
    std::memset(m().user_row, 0x33, 64);
    m().nvm_eeprom_address = 0x80;
    m().nvm_config_address = m().nvm_fuse_address = m().nvm_user_address = 9;
    m().nvm_byte_write = 1;
    m().nvm_byte_write_row = c.row;
    m().nvm_byte_read_row = 7;  // the sequencer's row select has priority
    m().nvm_byte_write_enable = c.writeEnable;
    m().nvm_byte_write_data = 0x5A;
    m().nvm_read_byte = 0;
    portEdge();
    EXPECT_EQ(m().eeprom_array[0x80], c.eeprom ? 0x5A : 0x33) << c.what;
    EXPECT_EQ(m().config_row[9], c.config ? 0x5A : 0x33) << c.what;
    EXPECT_EQ(m().fuse_row[9], c.fuse ? 0x5A : 0x33) << c.what;
    EXPECT_EQ(m().user_row[9], c.user ? 0x5A : 0x33) << c.what;
    EXPECT_EQ(m().nvm_read_byte, c.readBack) << c.what;
  }
}

TEST_F(NvmPorts, ReadRegisterAndItsClear) {
  m().nvm_flash_data = 3;  // bits 0-1 belong to the bus interface
  m().nvm_read_word = 0xABCD;
  rise(&Vsim_top::nvm_flash_read_register, ka::slot::kClkNvm);
  EXPECT_EQ(m().nvm_flash_data, (0xABCDu << 2) | 3u);
  m().nvm_flash_data_clear = 1;
  rise(&Vsim_top::nvm_flash_read_register, ka::slot::kClkNvm);
  EXPECT_EQ(m().nvm_flash_data, 3u);
}

TEST_F(NvmPorts, PresetOfTheSequencerScratch) {
  m().nvm_seq_state = 6;
  m().nvm_seq_flag_a = 1;
  m().nvm_seq_scratch_a = m().nvm_seq_scratch_b = 1;
  rise(&Vsim_top::nvm_port_preset, ka::slot::kNvmSeqReset);
  EXPECT_EQ(m().nvm_seq_state_next, 6);
  EXPECT_EQ(m().nvm_seq_flag_a_next, 1);
  EXPECT_EQ(m().nvm_seq_flag_b_next, 0);
  EXPECT_EQ(m().nvm_seq_scratch_a, 0);
  EXPECT_EQ(m().nvm_seq_scratch_b, 0);
}

// ---- memory-scan range --------------------------------------------------------

TEST_F(NvmPorts, ScanRangeCoversTheWholeFlash) {
  struct Case {
    const char* what;
    unsigned source;
    uint16_t flashSize;
    uint8_t appEnd, bootEnd;
    uint16_t start, end;
    uint32_t lastInside;
  };
  const Case cases[] = {
      {"32 KB flash, whole flash: end wraps to 0", 0, 32768, 0, 0, 0x8000, 0x0000, 0xFFFF},
      {"16 KB flash", 0, 16384, 0, 0, 0x8000, 0xC000, 0xBFFF},
      {"application section", 1, 32768, 0x10, 0, 0x8000, 0x9000, 0x8FFF},
      {"application boundary 0: whole flash", 1, 32768, 0, 0, 0x8000, 0x0000, 0xFFFF},
      {"boot section", 2, 8192, 0, 0x02, 0x8000, 0x8200, 0x81FF},
      {"signature row", 3, 32768, 0, 0, 0x1100, 0x1180, 0x117F},
  };
  for (const Case& c : cases) {
    m().crc_control = static_cast<uint16_t>(c.source << 8);
    m().flash_size_bytes = c.flashSize;
    m().section_app_end = c.appEnd;
    m().section_boot_end = c.bootEnd;
    rise(&Vsim_top::crc_range_update, ka::slot::kMainClock);
    EXPECT_EQ(m().crc_range_start, c.start) << c.what;
    EXPECT_EQ(m().crc_range_end, c.end) << c.what;
    EXPECT_TRUE(ka::crcscan::covers(m(), c.start)) << c.what;
    EXPECT_TRUE(ka::crcscan::covers(m(), c.lastInside)) << c.what;
    EXPECT_FALSE(ka::crcscan::covers(m(), c.lastInside + 1)) << c.what;
    EXPECT_FALSE(ka::crcscan::covers(m(), c.start - 1u)) << c.what;
  }
}

}  // namespace

// ---- places in the pass -------------------------------------------------------

namespace {

int stepIndex(const char* name) {
  for (std::size_t i = 0; i < ka::Schedule::kSteps.size(); ++i)
    if (std::strcmp(name, ka::Schedule::kSteps[i].name) == 0) return static_cast<int>(i);
  return -1;
}

TEST(NvmSchedule, UnitsRunBetweenTheirBlocks) {
  struct Case {
    const char* unit;
    const char* after;
    const char* before;
  };
  const Case cases[] = {
      {"slpctrl_register", "_sequent__TOP__15", "_sequent__TOP__39"},
      {"mon_ctrl_update", "_sequent__TOP__114", "_combo__TOP__159"},
      {"wdt_transfer_update", "_sequent__TOP__300", "_sequent__TOP__303"},
      {"wdt_counter_update", "_sequent__TOP__407", "_sequent__TOP__417"},
      {"nvm_register_block", "_sequent__TOP__310", "_sequent__TOP__313"},
      {"prog_startup_chain", "_sequent__TOP__313", "_combo__TOP__353"},
      {"nvm_wait_counter_update", "_sequent__TOP__359", "_sequent__TOP__362"},
      {"ifclk_sync_update", "_sequent__TOP__362", "_sequent__TOP__390"},
      {"ifclk_gate_update", "_sequent__TOP__362", "_sequent__TOP__390"},
      {"dbg_clock_flops", "_sequent__TOP__362", "_sequent__TOP__390"},
      {"dbg_cmd6_arg_update", "_sequent__TOP__362", "_sequent__TOP__390"},
      {"dbg_edge_outputs", "_sequent__TOP__393", "_sequent__TOP__396"},
      {"dbg_sysside_update", "_sequent__TOP__393", "_sequent__TOP__396"},
      {"nvm_mode_latch_update", "_combo__TOP__467", "_combo__TOP__499"},
      {"dbg_access_update", "_combo__TOP__467", "_combo__TOP__499"},
      {"dbg_access_outputs", "_combo__TOP__467", "_combo__TOP__499"},
      {"crc_range_update", "_combo__TOP__467", "_combo__TOP__499"},
      {"dbg_select_terms", "_combo__TOP__467", "_combo__TOP__499"},
      {"irq_lines_update", "_combo__TOP__577", "_combo__TOP__585"},
  };
  for (const Case& c : cases) {
    const int unit = stepIndex(c.unit), after = stepIndex(c.after), before = stepIndex(c.before);
    ASSERT_GE(unit, 0) << c.unit;
    EXPECT_GT(unit, after) << c.unit;
    EXPECT_LT(unit, before) << c.unit;
  }
  // The clock switch's stages are computed before the block that commits them.
  EXPECT_LT(stepIndex("ifclk_sync_update"), stepIndex("_sequent__TOP__407"));
  // The interface's command argument reads the mode latch before it changes.
  EXPECT_LT(stepIndex("dbg_cmd6_arg_update"), stepIndex("nvm_mode_latch_update"));
}

}  // namespace
