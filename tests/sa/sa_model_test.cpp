// The SA model as the framework and a host reach it: devices created by
// name, the debug bridge's memory map over the model's state (regions and
// their edges, the IO registers against the map's address list, the
// repaired answers), the fuse port, clock inputs, CPU state, the watch check
// and two models in one process, on a created model (tests/sa/sa_reset_test.cpp
// and the firmware tests run the device).
#include "families/sa/boot_image.h"
#include "families/sa/constants.h"
#include "families/sa/memory_map.h"
#include "families/sa/slots.h"
#include "families/sa/state.h"
// After the family's state header: the checks use its Vsim_top.
#include "tests/common/table_model_checks.h"

namespace {

using table_test::Access;
// SA's main clock is its trigger net; bit 6 of model_status is the reset
// activity.
class SaModel : public table_test::ModelTest {
 protected:
  void setMainClock(uint8_t level) override { m().clock_net[sa::slot::kMainClock] = level; }
  unsigned resetActiveBit() const override { return 6; }
};

TEST(SaDevice, CreationByNameWithPropertiesAndFactoryValues) {
  table_test::expectCreations(
      "Kivo-SA1",
      {
          {"Kivo-SA1", "Kivo-SA1", 0, 16384, 1024, 256, 0x93, 0x51, 0xFF, 0xF5},
          {"kivo-sa2", "Kivo-SA2", 0, 16384, 1024, 256, 0x93, 0x52, 0xFF, 0xE5},
          {"KIVO-SA3", "Kivo-SA3", 0, 16384, 1024, 256, 0x93, 0x53, 0xFF, 0xD5},
          {"Kivo-sb1", "Kivo-SB1", 0, 8192, 512, 128, 0x92, 0x51, 0xAA, 0xFD},
          {"kivo-SB2", "Kivo-SB2", 0, 8192, 512, 128, 0x92, 0x52, 0xAA, 0xED},
          {"KIVO-SB3", "Kivo-SB3", 0, 8192, 512, 128, 0x92, 0x53, 0xAA, 0xDD},
          {"", "Kivo-SA1", 0, 16384, 1024, 256, 0x93, 0x51, 0xFF, 0xF5},
          {"Kivo-SA", "Kivo-SA", -101, 0, 0, 0, 0, 0, 0, 0},
          {"Kivo-SA1x", "Kivo-SA1x", -101, 0, 0, 0, 0, 0, 0, 0},
          {"Kivo-NA1", "Kivo-NA1", -101, 0, 0, 0, 0, 0, 0, 0},
      },
      /*writesConfig3=*/true);
}

TEST(SaDevice, TwoDevicesThroughThePluginStayApart) {
  qix_test::expectPluginDevicesApart(KIVO_SA_PLUGIN, "Kivo-SC1", "Kivo-SA2", "kivo-sb3", 0x3F00, 0x52, 0x53);
}

TEST_F(SaModel, FirstEvaluationLeavesThePowerUpContents) {
  expectPowerUp("kivoQIX P:0D:0-3M2 (00.59B03.0)", 0x00);
  EXPECT_EQ(peek(1, 0x1800, 2), (Access{2, sa::boot::kImage[0]})) << "the boot ROM window from program word 0";
  EXPECT_EQ(peek(1, 0x1800 + 2 * 355, 2), (Access{2, sa::boot::kImage[355]}));
}

// (segment, address, count) -> (count, data) over every region, its ends
// and the gaps between; at most four bytes; nothing at 0 bytes, IO included.
TEST_F(SaModel, RegionsServeUpToTheirEndsAndNothingOutside) {
  m().flash_array[0] = 0x1234;
  m().flash_array[1] = 0x5678;
  m().flash_array[2] = 0x9ABC;
  m().flash_array[0x1FFF] = 0xBEEF;
  m().signature_row[0] = 0x00A1;
  m().fuse_row[5] = 0x15;
  m().user_row[31] = 0x2F;
  m().config_row[0] = 0x30;
  for (int i = 0; i < 8; ++i) m().eeprom_array[i] = static_cast<uint8_t>(0x80 + i);
  m().eeprom_array[0xFE] = 0xFE;
  m().eeprom_array[0xFF] = 0xEF;
  m().sram[0] = 0x05;
  m().sram[0x200] = 0x06;
  m().sram[0x3FF] = 0x04;
  m().gpio_reg[0] = 0x1C;
  expectPeeks({
      {0, 0x0001, 4, {4, 0xBC567812}}, {0, 0x3FFE, 4, {2, 0xBEEF}},    {0, 0x4000, 1, {0, 0}},
      {1, 0x8001, 4, {4, 0xBC567812}}, {1, 0xBFFF, 2, {1, 0xBE}},      {1, 0xC000, 1, {0, 0}},
      {1, 0x1100, 2, {2, 0x00A1}},     {1, 0x1140, 1, {0, 0}},         {1, 0x1200, 1, {0, 0}},
      {1, 0x1285, 1, {1, 0x15}},       {1, 0x12A0, 1, {0, 0}},         {1, 0x131F, 4, {1, 0x2F}},
      {1, 0x1320, 1, {0, 0}},          {1, 0x1400, 6, {4, 0x83828180}}, {1, 0x14FE, 4, {2, 0xEFFE}},
      {1, 0x1500, 1, {0, 0}},          {1, 0x2000, 1, {0, 0}},         {1, 0x3BFF, 1, {0, 0}},
      {1, 0x3C00, 1, {1, 0x05}},       {1, 0x3E00, 1, {1, 0x06}},      {1, 0x3FFF, 4, {1, 0x04}},
      {1, 0x4000, 1, {0, 0}},          {2, 0xFE, 4, {2, 0xEFFE}},      {2, 0x100, 1, {0, 0}},
      {5, 0x05, 1, {1, 0x15}},         {5, 0x20, 1, {0, 0}},           {5, 0x80, 1, {1, 0x30}},
      {5, 0xA0, 1, {0, 0}},            {3, 0x10, 1, {0, 0}},           {6, 0x00, 1, {0, 0}},
      {4, 0x1010, 1, {0, 0}},          {4, 0x1100, 1, {0, 0}},         {1, 0x01C, 0, {0, 0}},
      {1, 0x01C, 4, {1, 0x1C}},        {4, 0xF10, 1, {0, 0}},          {4, 0xF15, 1, {0, 0}},
  });
}

// Writes store the bytes they serve and keep the other lane of a cell; at
// most four (bytes past the fourth are not written as 0); the boot-ROM
// window refuses a write that the next CPU clock edge would undo.
TEST_F(SaModel, WritesStoreTheServedBytesOnly) {
  m().eeprom_array[4] = 0x44;
  m().eeprom_array[5] = 0x55;
  m().flash_array[0x1FFF] = 0x3FFD;
  expectPokes({
      {1, 0x1400, 6, 0x03020100, 4}, {1, 0x1800, 1, 0x5A, 0}, {1, 0x1803, 1, 0x5A, 0},
      {1, 0x1101, 1, 0x34, 1},       {1, 0xBFFF, 2, 0x5C5C, 1}, {2, 0xFF, 1, 0x12, 1},
      {1, 0x1200, 1, 0x99, 0},       {5, 0x9F, 1, 0x99, 1},     {1, 0x3C00, 0, 0x99, 0},
  });
  EXPECT_EQ(m().eeprom_array[3], 0x03);
  EXPECT_EQ(m().eeprom_array[4], 0x44) << "no byte past the fourth is written";
  EXPECT_EQ(m().eeprom_array[5], 0x55);
  EXPECT_EQ(m().rom_window[0], uint32_t(sa::boot::kImage[0]) | (uint32_t(sa::boot::kImage[1]) << 16));
  EXPECT_EQ(m().signature_row[0] >> 8, 0x34);
  EXPECT_EQ(m().flash_array[0x1FFF], 0x5CFD);
  EXPECT_EQ(m().eeprom_array[0xFF], 0x12);
  EXPECT_EQ(m().config_row[31], 0x99);
  EXPECT_EQ(m().sram[0], 0x00);
}

// Only the device's own SRAM, from its start to 0x3FFF, reaches SRAM: on an
// SB device (512 bytes from 0x3E00) the addresses below serve nothing, and
// 0x3E00 is cell 0 as the CPU's port sees it.
TEST_F(SaModel, OnlyTheDevicesOwnSramIsServed) {
  m().sram_base = 0x3E00;
  m().sram_addr_mask = 0x1FF;
  EXPECT_EQ(peek(1, 0x3C00), (Access{0, 0}));
  EXPECT_EQ(poke(1, 0x3DFF, 0x77), 0u);
  EXPECT_EQ(poke(1, 0x3E00, 0x42), 1u);
  EXPECT_EQ(m().sram[0], 0x42);
  EXPECT_EQ(peek(1, 0x3DFE, 4), (Access{0, 0}));
  EXPECT_EQ(peek(1, 0x3FFF), (Access{1, 0}));
  for (uint8_t b : m().sram) EXPECT_NE(b, 0x77);
}

TEST_F(SaModel, IoSpaceServesTheMapsRegistersAndNothingElse) {
  std::size_t n = 0, served = 0;
  const qix::map::IoSpan* spans = sa::ioSpans(&n);
  for (std::size_t i = 0; i < n; ++i) served += std::size_t(spans[i].last - spans[i].first) + 1;
  walkIo(sa::memoryMap(), 0x1100, &sa::findIo, served);
}

TEST_F(SaModel, RegistersWithRulesOfTheirOwn) {
  expectSharedRegisterRules();
  // 0x611 is written together with 0x60D and reads the written byte while
  // the bus line the start-up sets selects it, 0x60D's byte otherwise.
  EXPECT_EQ(m().adc_read_select, 1);
  EXPECT_EQ(poke(4, 0x611, 0x77), 1u);
  EXPECT_EQ(m().adc_regs[0x0D], 0x77);
  m().adc_regs[0x0D] = 0x11;
  EXPECT_EQ(peek(4, 0x611), (Access{1, 0x77}));
  m().adc_read_select = 0;
  EXPECT_EQ(peek(4, 0x611), (Access{1, 0x11}));
  // 0xA41: a write clears the mode field's bits 2:1.
  m().capt_regs[0x01] = 0x06;
  EXPECT_EQ(poke(4, 0xA41, 0xFF), 1u);
  EXPECT_EQ(peek(4, 0xA41), (Access{1, 0x71}));
  EXPECT_EQ(m().capt_regs[0x01], 0x71);
  EXPECT_EQ(poke(4, 0x0B1, 0x3C), 1u);
  EXPECT_EQ(m().unit_b0_regs[1], 0x3C);
}

TEST_F(SaModel, ALatchedCpuWriteStandsInForItsRegister) { expectLatchedWriteStandsIn(); }
TEST_F(SaModel, OnlyCoreZeroIsServed) { expectOnlyCoreZero(0x3C00); }
TEST_F(SaModel, FusePortWindowsAndSignature) { expectFusePort(); }
TEST_F(SaModel, TickSchedulesTheClockInputs) { expectTickSchedule(); }
TEST_F(SaModel, WatchChecks) { expectWatchChecks(sa::kEepromDataBase); }
TEST_F(SaModel, CpuStateAccess) { expectCpuState(); }
TEST(SaTwoModels, EachModelsCallsActOnItsOwnState) { qix_test::expectTwoModelsApart<Vsim_top>(0x3C00); }

}  // namespace
