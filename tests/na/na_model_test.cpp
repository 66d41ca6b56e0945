// The NA model as the framework and a host reach it: devices created by
// name, the debug bridge's memory map over the model's state (regions and
// their edges, the IO registers against the map's address list, the
// repaired answers), the fuse port, clock inputs, CPU state, the watch check
// and two models in one process. The model's units do not run yet: these
// tests run on a created model, not on firmware.
#include "families/na/boot_image.h"
#include "families/na/constants.h"
#include "families/na/memory_map.h"
#include "families/na/state.h"
// After the family's state header: the checks use its Vsim_top.
#include "tests/common/table_model_checks.h"

namespace {

using table_test::Access;
using NaModel = table_test::ModelTest;

TEST(NaDevice, CreationByNameWithPropertiesAndFactoryValues) {
  table_test::expectCreations(
      "Kivo-NA1",
      {
          {"Kivo-NA1", "Kivo-NA1", 0, 8192, 512, 128, 0x92, 0x41, 0xFF, 0x39},
          {"kivo-na2", "Kivo-NA2", 0, 8192, 512, 128, 0x92, 0x42, 0xFF, 0x29},
          {"KIVO-NA3", "Kivo-NA3", 0, 8192, 512, 128, 0x92, 0x43, 0xFF, 0x19},
          {"kivo-Nc3", "Kivo-NC3", 0, 4096, 256, 128, 0x91, 0x43, 0xEE, 0x39},
          {"", "Kivo-NA1", 0, 8192, 512, 128, 0x92, 0x41, 0xFF, 0x39},
          {nullptr, "Kivo-NA1", 0, 8192, 512, 128, 0x92, 0x41, 0xFF, 0x39},
          {"Kivo-NA4", "Kivo-NA4", -101, 0, 0, 0, 0, 0, 0, 0},
          {"Kivo-NA", "Kivo-NA", -101, 0, 0, 0, 0, 0, 0, 0},
          {"Kivo-SA1", "Kivo-SA1", -101, 0, 0, 0, 0, 0, 0, 0},
      },
      /*writesConfig3=*/false);
}

TEST(NaDevice, TwoDevicesThroughThePluginStayApart) {
  qix_test::expectPluginDevicesApart(KIVO_NA_PLUGIN, "Kivo-NB1", "Kivo-NA1", "kivo-nc3", 0x3F00, 0x41, 0x43);
}

TEST_F(NaModel, FirstEvaluationLeavesThePowerUpContents) {
  expectPowerUp("kivoQIX P:0D:0-3M2 (01.59B16.0)", 0x01);
  EXPECT_EQ(peek(1, 0x1800, 2), (Access{2, na::boot::kImage[0]})) << "the boot ROM window from program word 0";
  EXPECT_EQ(peek(1, 0x1800 + 2 * 348, 2), (Access{2, na::boot::kImage[348]}));
  EXPECT_EQ(peek(1, 0x1800 + 2 * 349, 2), (Access{2, 0})) << "past the 349 words";
}

// (segment, address, count) -> (count, data) over every region, its ends
// and the gaps between; at most four bytes; nothing at 0 bytes.
TEST_F(NaModel, RegionsServeUpToTheirEndsAndNothingOutside) {
  m().flash_array[0] = 0x1234;
  m().flash_array[1] = 0x5678;
  m().flash_array[2] = 0x9ABC;
  m().flash_array[0xFFF] = 0xBEEF;
  m().signature_row[0] = 0x00A1;
  m().signature_row[31] = 0x7F00;
  m().fuse_row[0] = 0x10;
  m().fuse_row[5] = 0x15;
  m().user_row[0] = 0x20;
  m().config_row[0] = 0x30;
  m().config_row[31] = 0x3F;
  for (int i = 0; i < 8; ++i) m().eeprom_array[i] = static_cast<uint8_t>(0x80 + i);
  m().eeprom_array[0x7E] = 0xFE;
  m().eeprom_array[0x7F] = 0xEF;
  m().sram[0] = 0x05;
  m().sram[1] = 0x06;
  m().sram[0x1FF] = 0x04;
  expectPeeks({
      {0, 0x0001, 4, {4, 0xBC567812}}, {0, 0x1FFF, 4, {1, 0xBE}},      {0, 0x2000, 1, {0, 0}},
      {1, 0x8001, 4, {4, 0xBC567812}}, {1, 0x9FFF, 2, {1, 0xBE}},      {1, 0xA000, 1, {0, 0}},
      {1, 0x1100, 2, {2, 0x00A1}},     {1, 0x113F, 4, {1, 0x7F}},      {1, 0x1140, 1, {0, 0}},
      {1, 0x1200, 1, {0, 0}},          {1, 0x1280, 1, {1, 0x10}},      {1, 0x129F, 1, {1, 0xFF}},
      {1, 0x12A0, 1, {0, 0}},          {1, 0x1300, 1, {1, 0x20}},      {1, 0x1320, 1, {0, 0}},
      {1, 0x1400, 6, {4, 0x83828180}}, {1, 0x147E, 4, {2, 0xEFFE}},    {1, 0x1480, 1, {0, 0}},
      {1, 0x1400, 0, {0, 0}},          {1, 0x2000, 1, {0, 0}},         {1, 0x3DFF, 1, {0, 0}},
      {1, 0x3E00, 2, {2, 0x0605}},     {1, 0x3FFF, 4, {1, 0x04}},      {1, 0x4000, 1, {0, 0}},
      {1, 0x7FFF, 1, {0, 0}},          {2, 0x00, 2, {2, 0x8180}},      {2, 0x7E, 4, {2, 0xEFFE}},
      {2, 0x80, 1, {0, 0}},            {5, 0x05, 1, {1, 0x15}},        {5, 0x20, 1, {0, 0}},
      {5, 0x80, 1, {1, 0x30}},         {5, 0x9F, 4, {1, 0x3F}},        {5, 0xA0, 1, {0, 0}},
      {3, 0x10, 1, {0, 0}},            {6, 0x00, 1, {0, 0}},           {7, 0x00, 1, {0, 0}},
      {4, 0x1080, 1, {0, 0}},          {4, 0x1100, 1, {0, 0}},         {1, 0x1005, 1, {0, 0}},
      {1, 0x1010, 1, {0, 0}},          {4, 0x00C, 4, {0, 0}},          {1, 0x0457, 1, {1, 0}},
  });
}

// Writes store the bytes they serve and keep the other lane of a cell; at
// most four; the boot-ROM window and the configuration row's data address
// take none.
TEST_F(NaModel, WritesStoreTheServedBytesOnly) {
  m().flash_array[0] = 0x1234;
  m().flash_array[0xFFF] = 0x3FFD;
  expectPokes({
      {0, 0x0001, 1, 0xAB, 1},       {1, 0x9FFF, 2, 0x5C5C, 1},    {2, 0x7F, 1, 0x12, 1},
      {1, 0x1101, 1, 0x34, 1},       {1, 0x1200, 1, 0x99, 0},      {5, 0x80, 1, 0x99, 1},
      {1, 0x1800, 1, 0x5A, 0},       {1, 0x1404, 6, 0x44332211, 4}, {3, 0x00, 1, 0x55, 0},
      {1, 0x4000, 1, 0x55, 0},       {1, 0x3E10, 0, 0x55, 0},      {5, 0x8A, 1, 0xC5, 1},
  });
  EXPECT_EQ(m().flash_array[0], 0xAB34);
  EXPECT_EQ(m().flash_array[0xFFF], 0x5CFD);
  EXPECT_EQ(m().eeprom_array[0x7F], 0x12);
  EXPECT_EQ(m().signature_row[0] >> 8, 0x34);
  EXPECT_EQ(peekFuse(0x1100) >> 8, 0x34u) << "the same cell through the fuse port";
  EXPECT_EQ(m().config_row[0], 0x99);
  EXPECT_EQ(m().config_row[10], 0xC5);
  EXPECT_EQ(m().rom_window[0] & 0xFF, na::boot::kImage[0] & 0xFFu) << "the boot-ROM window is not written";
  EXPECT_EQ(m().eeprom_array[4], 0x11);
  EXPECT_EQ(m().eeprom_array[7], 0x44);
  EXPECT_EQ(m().eeprom_array[8], 0xFF) << "no byte past the fourth is written";
  EXPECT_EQ(m().sram[0x10], 0x00);
}

// The SRAM cell is the data address AND the SRAM index mask, for the debug
// view as for the CPU: with 256 bytes configured (Kivo-NC3) 0x3E00-0x3EFF
// repeats 0x3F00-0x3FFF.
TEST_F(NaModel, ASmallerSramRepeatsThroughTheWindow) {
  EXPECT_EQ(na::sramSize(0xEE).indexMask, 0xFFu);
  m().sram_addr_mask = na::sramSize(0xEE).indexMask;
  EXPECT_EQ(poke(1, 0x3FFF, 0x77), 1u);
  EXPECT_EQ(m().sram[0xFF], 0x77);
  EXPECT_EQ(peek(1, 0x3EFF), (Access{1, 0x77}));
  EXPECT_EQ(poke(1, 0x3E00, 0x42), 1u);
  EXPECT_EQ(peek(1, 0x3F00), (Access{1, 0x42}));
  m().sram_addr_mask = na::sramSize(0xFF).indexMask;
  EXPECT_EQ(peek(1, 0x3E00), (Access{1, 0x42}));
  EXPECT_EQ(peek(1, 0x3F00), (Access{1, 0x00}));
}

TEST_F(NaModel, IoSpaceServesTheMapsRegistersAndNothingElse) {
  walkIo(na::memoryMap(), 0x1100, &na::findIo, 361);
}

TEST_F(NaModel, RegistersWithRulesOfTheirOwn) {
  expectSharedRegisterRules();
  // The converter: 0x606 shows bits 4:0 of its byte at 0x62A; 0x610 also
  // sets the comparison value's low byte; 0x621 is written together with
  // 0x60D and reads it unless the converter selects its own byte.
  m().adc_regs[0x2A] = 0xA0;
  EXPECT_EQ(poke(4, 0x606, 0xFF), 1u);
  EXPECT_EQ(m().adc_regs[0x2A], 0xBF);
  EXPECT_EQ(peek(4, 0x606), (Access{1, 0x1F}));
  m().adc_compare_value = 0x1234;
  EXPECT_EQ(poke(4, 0x610, 0x5A), 1u);
  EXPECT_EQ(m().adc_compare_value, 0x125A);
  EXPECT_EQ(poke(4, 0x621, 0x77), 1u);
  EXPECT_EQ(m().adc_regs[0x0D], 0x77);
  m().adc_regs[0x0D] = 0x11;
  EXPECT_EQ(peek(4, 0x621), (Access{1, 0x11}));
  m().adc_read_select = 1;
  EXPECT_EQ(peek(4, 0x621), (Access{1, 0x77}));
  // The waveform timer's 0xA88 and 0xA89 are one register.
  EXPECT_EQ(poke(4, 0xA89, 0xFF), 1u);
  EXPECT_EQ(peek(4, 0xA88), (Access{1, 0xD5}));
  EXPECT_EQ(poke(4, 0x456, 0xFF), 1u);
  EXPECT_EQ(peek(4, 0x456), (Access{1, 0x00}));
}

TEST_F(NaModel, ALatchedCpuWriteStandsInForItsRegister) { expectLatchedWriteStandsIn(); }
TEST_F(NaModel, OnlyCoreZeroIsServed) { expectOnlyCoreZero(0x3E00); }
TEST_F(NaModel, FusePortWindowsAndSignature) { expectFusePort(); }
TEST_F(NaModel, TickSchedulesTheClockInputs) { expectTickSchedule(); }
TEST_F(NaModel, WatchChecks) { expectWatchChecks(na::kEepromDataBase); }
TEST_F(NaModel, CpuStateAccess) { expectCpuState(); }

TEST(NaTwoModels, EachModelsCallsActOnItsOwnState) { qix_test::expectTwoModelsApart<Vsim_top>(0x3E00); }

}  // namespace
