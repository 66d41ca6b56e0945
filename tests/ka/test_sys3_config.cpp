// System configuration: the configuration load, the register write rules,
// the memory geometry decoded from the configuration and the CPU's read view.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "families/ka/constants.h"
#include "families/ka/device_table.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/sys_logic.h"
#include "test_nvm_support.h"

namespace {

using ka::slot::kMainClock;
using ka::slot::kResetLine13;
namespace sc = ka::syscfg;

constexpr uint32_t kP = sc::kAttrPrivileged;
constexpr uint32_t kQ = sc::kAttrQualified;
constexpr uint32_t kU = sc::kAttrUnlocked;

class SysConfig : public ka_test::KaUnitTest {
 protected:
  SysConfig() { powerOn(); }
  void powerOn() {
    setLine(13, true);
    rise(&Vsim_top::_sequent__TOP__466, kResetLine13);
    setLine(13, false);
  }
  void edge() { rise(&Vsim_top::_sequent__TOP__466, kMainClock); }
  // One write of IO 0x0F00 + index, taken at the next main-clock edge.
  void write(unsigned index, uint8_t data, uint32_t attributes) {
    ioWrite(ka::kSlotSyscfg, 0xF00 + index, data, attributes);
    edge();
    std::memset(m().io_bus_lanes, 0, sizeof(m().io_bus_lanes));  // nothing pending afterwards
  }
};

// ---- geometry ---------------------------------------------------------------

struct GeometryCase {
  unsigned flashSize, eepromSize, sramSize, flashPage, eepromPage;
  uint16_t flashMask;
  uint8_t flashPageSel, eepromPageSel, eepromMask;
  uint16_t sramMask, sramStart;
};

TEST(SysConfigGeometry, DecodeOfSizeAndPageSelects) {
  const GeometryCase cases[] = {
      {3, 3, 3, 3, 3, 0x7FFF, 0x3F, 0x3F, 0xFF, 0x7FF, 0x3800},  // power-on: 32 KB, 256 B, 2 KB
      {1, 1, 1, 3, 3, 0x1FFF, 0x3F, 0x3F, 0x3F, 0x1FF, 0x3E00},  // 8 KB, 64 B, 512 B
      {2, 2, 2, 3, 3, 0x3FFF, 0x3F, 0x3F, 0x7F, 0x3FF, 0x3C00},
      {0, 0, 0, 3, 3, 0x1FFF, 0x3F, 0x3F, 0x3F, 0x1FF, 0x3E00},
      {3, 3, 3, 2, 2, 0x3FFF, 0x1F, 0x1F, 0x7F, 0x7FF, 0x3800},  // 64-byte pages bound the flash
      {2, 2, 3, 2, 2, 0x1FFF, 0x1F, 0x1F, 0x3F, 0x7FF, 0x3800},
      {3, 3, 3, 1, 1, 0x1FFF, 0x0F, 0x0F, 0x3F, 0x7FF, 0x3800},
      {3, 3, 3, 0, 0, 0x1FFF, 0x0F, 0x0F, 0x3F, 0x7FF, 0x3800},
  };
  for (const auto& c : cases) {
    const auto g = sc::decodeGeometry(c.flashSize, c.eepromSize, c.sramSize, c.flashPage, c.eepromPage);
    SCOPED_TRACE(testing::Message() << "selects " << c.flashSize << c.eepromSize << c.sramSize << " pages "
                                    << c.flashPage << c.eepromPage);
    EXPECT_EQ(g.flashMask, c.flashMask);
    EXPECT_EQ(g.flashPageSel, c.flashPageSel);
    EXPECT_EQ(g.eepromPageSel, c.eepromPageSel);
    EXPECT_EQ(g.eepromMask, c.eepromMask);
    EXPECT_EQ(g.sramMask, c.sramMask);
    EXPECT_EQ(g.sramStart, c.sramStart);
  }
}

TEST(SysConfigGeometry, RowLayoutMasks) {
  EXPECT_EQ(sc::eepromRowMask(0xFF, 0x3F), 0xFF);
  EXPECT_EQ(sc::eepromRowMask(0x7F, 0x1F), ((0x7F << 1) & 0xC0) | (0x7F & 0x1F));
  EXPECT_EQ(sc::eepromRowMask(0x3F, 0x0F), ((0x3F & 0x30) << 2) | 0x0F);
  EXPECT_EQ(sc::flashRowMask(0x7FFF, 0x3F), 0x7FFF);
  EXPECT_EQ(sc::flashRowMask(0x3FFF, 0x1F), (0x3FFF & 0x803F) | ((0x3FFF << 1) & 0x7F80));
  EXPECT_EQ(sc::flashRowMask(0x1FFF, 0x0F), (0x1FFF & 0x801F) | ((0x1FFF & 0x1FE0) << 2));
}

// Every configuration keeps the CPU's word addresses inside the flash array
// and the SRAM window inside the data space below 0x4000.
TEST_F(SysConfig, EveryConfigurationStaysInsideTheMemories) {
  for (unsigned v = 0; v < 64; ++v)
    for (unsigned page = 0; page < 4; ++page) {
      write(0x10, static_cast<uint8_t>(v), kP);
      write(0x11, static_cast<uint8_t>(page | page << 2), kP);
      ASSERT_LT(m().flash_word_mask, sizeof(m().flash_array) / sizeof(m().flash_array[0]));
      ASSERT_EQ(uint32_t{m().flash_word_mask} * 2 + 1, m().size_mask_flash);
      ASSERT_EQ(m().flash_size_bytes, m().size_mask_flash + 1u);
      ASSERT_EQ(uint32_t{m().sram_start} + m().sram_size_mask + 1, 0x4000u);
      ASSERT_LE(m().size_mask_eeprom, 0xFF);
    }
}

// The boot program copies configuration-row bytes 0 and 1 into IO 0x0F10 and
// 0x0F11; every device must then have the memories of its table row.
TEST_F(SysConfig, FactoryConfigurationGivesTheTableGeometry) {
  for (const ka::DeviceInfo* row = ka::deviceTable; row->name; ++row) {
    ka::FactoryValue values[ka::kFactoryValueCount];
    ka::factoryValues(*row, values);
    powerOn();
    for (const auto& v : values)
      if (v.address == 0x1200 || v.address == 0x1201) write(0x10 + (v.address & 1u), static_cast<uint8_t>(v.value), kP);
    SCOPED_TRACE(row->name);
    EXPECT_EQ(m().flash_size_bytes, row->flashSize);
    EXPECT_EQ(m().size_mask_eeprom + 1u, row->eepromSize);
    EXPECT_EQ(m().sram_size_mask + 1u, row->sramSize);
    EXPECT_EQ(m().sram_start, 0x4000u - row->sramSize);
  }
}

// ---- power-on and resets ------------------------------------------------------

TEST_F(SysConfig, PowerOnLoadsTheMaximalGeometryAndTheResetColumn) {
  EXPECT_EQ(m().flash_size_bytes, 0x8000);
  EXPECT_EQ(m().flash_word_mask, 0x3FFF);
  EXPECT_EQ(m().size_mask_eeprom, 0xFF);
  EXPECT_EQ(m().sram_start, 0x3800);
  EXPECT_EQ(m().cfg_03, 8);
  EXPECT_EQ(m().cfg_05_hi, 3);
  EXPECT_EQ(m().cfg14_b54, 3);
  EXPECT_EQ(m().cfg13_b7, 1);
  EXPECT_EQ(m().cfg14_b3, 0);
  EXPECT_EQ(m().section_boot_end, 0);
  EXPECT_EQ(m().gdx_en_fuse, 0);
  EXPECT_EQ(m().extrst_en_fuse, 0);
}

TEST_F(SysConfig, OnlyPowerOnResetsTheConfiguration) {
  write(0x10, 0x15, kP);
  write(0x08, 0x10, kP);
  write(0x18, 0x5A, 0);
  write(0x00, 0xE0, kP);
  EXPECT_EQ(m().cfg_once, 0x5A);
  setLine(9, true);
  setLine(7, true);
  edge();
  setLine(9, false);
  setLine(7, false);
  EXPECT_EQ(m().flash_size_bytes, 0x2000) << "kept through a peripheral reset";
  EXPECT_EQ(m().section_boot_end, 0x10);
  EXPECT_EQ(m().cfg_once, 0) << "the write-once register and its lock clear";
  EXPECT_EQ(m().sysstat_b7, 0);
  write(0x18, 0x33, 0);
  EXPECT_EQ(m().cfg_once, 0x33) << "writable again after the reset";
  powerOn();
  EXPECT_EQ(m().flash_size_bytes, 0x8000);
  EXPECT_EQ(m().section_boot_end, 0);
}

// ---- write rules ------------------------------------------------------------------

TEST_F(SysConfig, PrivilegedRegistersIgnoreUnprivilegedWrites) {
  struct Case {
    unsigned index;
    uint8_t data;
    uint8_t Vsim_top::*field;
    uint8_t privileged, unprivileged;  // the field after each write from power-on
  };
  const Case cases[] = {
      {0x05, 0x0C, &Vsim_top::cfg_pin_mode, 3, 0},
      {0x05, 0x01, &Vsim_top::cfg_eeprom_keep, 1, 0},
      {0x03, 0x05, &Vsim_top::cfg_03, 5, 8},
      {0x07, 0x20, &Vsim_top::section_app_end, 0x20, 0},
      {0x08, 0x3F, &Vsim_top::section_boot_end, 0x3F, 0},
      {0x10, 0x00, &Vsim_top::flash_size_sel, 0, 3},
      {0x14, 0x00, &Vsim_top::cfg14_b7, 0, 1},
      {0x12, 0x00, &Vsim_top::cfg12_b5, 0, 1},
      {0x00, 0x80, &Vsim_top::sysstat_b7, 1, 0},
      {0x0C, 0x1F, &Vsim_top::cfg_0c_b32, 0, 0},  // q, not p
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "index 0x" << std::hex << c.index);
    powerOn();
    write(c.index, c.data, kU);
    EXPECT_EQ(m().*c.field, c.unprivileged);
    powerOn();
    write(c.index, c.data, kP);
    EXPECT_EQ(m().*c.field, c.privileged);
  }
  powerOn();
  write(0x0C, 0x1F, kQ);
  EXPECT_EQ(m().cfg_0c_b32, 3);
  EXPECT_EQ(m().cfg_0c_b4, 1);
}

TEST_F(SysConfig, BoundaryBeyondTheFlashDisablesIt) {
  struct Case {
    uint8_t sizes, data, stored;
  };
  const Case cases[] = {
      {0x3F, 0x80, 0}, {0x3F, 0x3F, 0x3F}, {0x3F, 0x7F, 0x7F},  // 32 KB
      {0x3E, 0x40, 0}, {0x3E, 0x20, 0x20},                      // 16 KB
      {0x3D, 0x40, 0}, {0x3D, 0x20, 0},    {0x3D, 0x1F, 0x1F},  // 8 KB
  };
  for (const auto& c : cases) {
    powerOn();
    write(0x10, c.sizes, kP);
    write(0x08, c.data, kP);
    EXPECT_EQ(m().section_boot_end, c.stored) << "sizes 0x" << std::hex << +c.sizes << " data 0x" << +c.data;
  }
}

TEST_F(SysConfig, DebuggerMayOnlyLowerSizesAndClearOptions) {
  m().dbg_access = 1;
  write(0x10, 0x15, kP);  // 1, 1, 1
  write(0x10, 0x0E, 0);   // flash 2 (higher: kept), EEPROM 3 (kept), SRAM 0 (lower: taken)
  EXPECT_EQ(m().flash_size_sel, 1);
  EXPECT_EQ(m().eeprom_size_sel, 1);
  EXPECT_EQ(m().sram_size_sel, 0);
  write(0x10, 0x00, 0);
  EXPECT_EQ(m().flash_size_sel, 0);
  write(0x12, 0x00, kP);
  write(0x12, 0xFF, 0);
  EXPECT_EQ(m().cfg12_b7, 0) << "an option bit at 0 stays 0";
  write(0x13, 0x00, 0);
  EXPECT_EQ(m().cfg13_b4, 0) << "an option bit at 1 may be cleared";
  write(0x14, 0x00, 0);
  EXPECT_EQ(m().cfg14_b1, 0);
  EXPECT_EQ(m().cfg14_b7, 1) << "only bit 1 of 0x0F14 for the debugger";
  write(0x03, 0x02, 0);
  EXPECT_EQ(m().cfg_03, 2);
}

TEST_F(SysConfig, WriteOnceRegisterAndItsLock) {
  write(0x18, 0x11, 0);
  write(0x18, 0x22, kP);
  EXPECT_EQ(m().cfg_once, 0x11);
  EXPECT_EQ(sc::readByte(m(), 0x19, false), 1);
  powerOn();
  m().cfg_lock_dbg = 1;
  write(0x18, 0x22, kP);
  EXPECT_EQ(m().cfg_once, 0) << "locked by the interface";
}

TEST_F(SysConfig, IoB0NeedsUButEveryWriteGivesThePulses) {
  ioWrite(ka::kSlotSyscfg, 0xF02, 0x07, 0);
  sc::writePulses(m());
  EXPECT_EQ(m().cfg_02_pulse_b1, 1);
  EXPECT_EQ(m().cfg_02_pulse_b2, 1);
  edge();
  EXPECT_EQ(m().cfg_io_b0, 0);
  ioWrite(ka::kSlotSyscfg, 0xF02, 0x01, kU);
  edge();
  EXPECT_EQ(m().cfg_io_b0, 1);
  ioWrite(ka::kSlotSyscfg, 0xF03, 0x06, kU);
  sc::writePulses(m());
  EXPECT_EQ(m().cfg_02_pulse_b1, 0) << "another index";
  EXPECT_EQ(m().cfg_02_pulse_b2, 0);
}

TEST_F(SysConfig, MarkerAndPinModeTables) {
  write(0x15, ka::kConfigMarker, kP);
  EXPECT_EQ(m().nvm_key_config_bit, 1);
  write(0x15, static_cast<uint8_t>(ka::kConfigMarker ^ 1), kP);
  EXPECT_EQ(m().nvm_key_config_bit, 0);
  const uint8_t gdx[4] = {0, 1, 0, 1}, ext[4] = {0, 0, 1, 1};
  for (unsigned mode = 0; mode < 4; ++mode) {
    write(0x05, static_cast<uint8_t>(mode << 2), kP);
    EXPECT_EQ(m().gdx_en_fuse, gdx[mode]);
    EXPECT_EQ(m().extrst_en_fuse, ext[mode]);
  }
}

// ---- reading --------------------------------------------------------------------

TEST_F(SysConfig, CpuReadView) {
  write(0x14, 0x01, kP);
  write(0x10, 0x3F, kP);
  write(0x08, 0x12, kP);
  write(0x18, 0x44, 0);
  write(0x02, 0x07, kU);
  struct Case {
    unsigned index;
    bool privileged;
    uint8_t value;
  };
  const Case cases[] = {
      {0x14, true, 0x00},  {0x14, false, 0}, {0x10, true, 0}, {0x08, true, 0}, {0x18, true, 0},
      {0x02, false, 0x01}, {0x03, true, 8},  {0x03, false, 0}, {0x05, true, 0xC0}, {0x12, true, 0xFD},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sc::readByte(m(), c.index, c.privileged), c.value) << "index 0x" << std::hex << c.index;
  m().dbg_access = 1;
  EXPECT_EQ(sc::readByte(m(), 0x14, true), 0x04) << "bit 2 shows the debug access";
  ioWrite(ka::kSlotSyscfg, 0xF03, 0, kP);
  sc::readResponse(m());
  EXPECT_EQ(ka::ioSlotResponse(m(), ka::kSlotSyscfg), 8u << 1);
}

TEST_F(SysConfig, StatusBitsComeTwoEdgesAfterTheKeyFlags) {
  m().gdx_key_flags_copy = 1u << 3;
  auto statusEdge = [&] {
    setSlot(kMainClock, 1);
    m().clock_trigger_copy[kMainClock] = 0;
    sc::statusSync(m());
    setSlot(kMainClock, 0);
  };
  statusEdge();
  EXPECT_EQ(m().sysstat_b0, 0);
  statusEdge();
  EXPECT_EQ(m().sysstat_b0, 1);
  EXPECT_EQ(sc::readByte(m(), 0, true), 1);
  setLine(10, true);
  sc::statusSync(m());
  EXPECT_EQ(m().sysstat_b0, 0);
  EXPECT_EQ(m().sysstat_rank1, 0);
}

}  // namespace
