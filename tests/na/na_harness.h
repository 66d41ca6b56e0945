// An NA device that runs firmware from flash (tests/common/firmware_device.h),
// with the SRAM as the CPU sees it.
#pragma once

#include <cstdint>

#include "families/na/state.h"
#include "tests/common/firmware_device.h"

namespace na_test {

class NaHarness : public qix_test::FirmwareDevice<Vsim_top> {
 public:
  explicit NaHarness(const char* device = "Kivo-NA1") : FirmwareDevice(device) {}
  // The SRAM cell a data address selects.
  uint8_t sram(uint16_t address) { return m().sram[address & m().sram_addr_mask]; }
};

}  // namespace na_test
