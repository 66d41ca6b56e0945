// The NA boot program run on the shared CPU core: 349 words, no copy of
// configuration-row byte 3, no erase gate, the SRAM at 0x3E00 and the flash
// check ending at 0xA000, 0x9000 or 0x8800.
#include <gtest/gtest.h>

#include "families/na/boot_image.h"
#include "families/na/device_table.h"
#include "tests/common/boot_program_checks.h"

namespace {

const qix_test::BootFamily& na() {
  static const qix_test::BootFamily f = {
      {na::boot::kImage.begin(), na::boot::kImage.end()}, na::boot::kEntryWordAddress,
      &na::deviceFamily, 226, 292, 0x3E00, false, false, {0xA000, 0x9000, 0x8800}};
  return f;
}

TEST(NaBootProgram, FactoryDevicesCalibrateConfigureAndRequestTheSecondReset) { qix_test::checkFactoryBoot(na()); }
TEST(NaBootProgram, CrcCheckModeFromFuse5AndAFailureStopsTheBoot) { qix_test::checkCrcModes(na()); }
TEST(NaBootProgram, MissingMarkerSkipsCalibrationAndFuses) { qix_test::checkMissingMarker(na()); }
TEST(NaBootProgram, StartUpDelayFromFuse6) { qix_test::checkStartUpDelay(na()); }
TEST(NaBootProgram, ChipEraseChecksTheFlashTheSizeCodesSelect) { qix_test::checkChipEraseRange(na()); }
TEST(NaBootProgram, ChipEraseValuesFollowLockByteAndFuse5) { qix_test::checkChipEraseValues(na()); }
TEST(NaBootProgram, UserRowWriteAndThirdRequest) { qix_test::checkUserRowAndThirdRequest(na()); }

}  // namespace
