// An NA device that runs firmware from flash (tests/common/device_harness.h),
// with the SRAM as the CPU sees it.
#pragma once

#include <cstdint>

#include "families/na/state.h"
#include "tests/common/device_harness.h"

namespace na_test {

class NaHarness : public qix_test::DeviceHarness<Vsim_top, 0x0FFF> {
 public:
  explicit NaHarness(const char* device = "Kivo-NA1") : DeviceHarness(device) {}
  // The SRAM cell a data address selects.
  uint8_t sram(uint16_t address) { return m().sram[address & m().sram_addr_mask]; }
  void setPair(unsigned low, uint16_t v) {
    setReg(low, static_cast<uint8_t>(v));
    setReg(low + 1, static_cast<uint8_t>(v >> 8));
  }
};

}  // namespace na_test
