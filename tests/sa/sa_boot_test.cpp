// The SA boot program run on the shared CPU core: 356 words, configuration-
// row byte 3 copied, the erase gate of IO 0xF14 bit 2, the SRAM at 0x3C00
// and the flash check ending at 0xC000, 0xA000 or 0x9000.
#include <gtest/gtest.h>

#include "families/sa/boot_image.h"
#include "families/sa/device_table.h"
#include "tests/common/boot_program_checks.h"

namespace {

const qix_test::BootFamily& sa() {
  static const qix_test::BootFamily f = {
      {sa::boot::kImage.begin(), sa::boot::kImage.end()}, sa::boot::kEntryWordAddress,
      &sa::deviceFamily, 229, 299, 0x3C00, true, true, {0xC000, 0xA000, 0x9000}};
  return f;
}

TEST(SaBootProgram, FactoryDevicesCalibrateConfigureAndRequestTheSecondReset) { qix_test::checkFactoryBoot(sa()); }
TEST(SaBootProgram, CrcCheckModeFromFuse5AndAFailureStopsTheBoot) { qix_test::checkCrcModes(sa()); }
TEST(SaBootProgram, MissingMarkerSkipsCalibrationAndFuses) { qix_test::checkMissingMarker(sa()); }
TEST(SaBootProgram, StartUpDelayFromFuse6) { qix_test::checkStartUpDelay(sa()); }
TEST(SaBootProgram, ChipEraseChecksTheFlashTheSizeCodesSelect) { qix_test::checkChipEraseRange(sa()); }
TEST(SaBootProgram, ChipEraseValuesFollowLockByteAndFuse5) { qix_test::checkChipEraseValues(sa()); }
TEST(SaBootProgram, UserRowWriteAndThirdRequest) { qix_test::checkUserRowAndThirdRequest(sa()); }

// The SB devices' configuration (byte 0 = 0xAA with byte 1 = 0xFF: size
// codes adding up to 5) checks the flash up to 0x9FFF.
TEST(SaBootProgram, SbDevicesCheckTheirEightKilobytes) {
  for (int inside = 0; inside < 2; ++inside) {
    qix_test::BootRun b = qix_test::standFor(sa(), "Kivo-SB1");
    b.at(0x0F00) = 0x01;
    b.stuckAddress = inside ? 0x9FFF : 0xA000;
    EXPECT_EQ(qix_test::runToEnd(b), inside ? 299 : 229);
  }
}

}  // namespace
