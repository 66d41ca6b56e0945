// An SA device whose CPU runs firmware from flash (the shared device
// harness, tests/common/device_cpu_harness.h), with its SRAM at hand.
#pragma once

#include <cstdint>

#include "families/sa/constants.h"
#include "families/sa/state.h"
#include "families/sa/units/cpu_logic.h"
#include "tests/common/device_cpu_harness.h"

namespace sa_test {

class SaCpuHarness : public qix_test::DeviceCpuHarness<Vsim_top, sa::kFlashBytes / 2> {
 public:
  explicit SaCpuHarness(const char* device = "Kivo-SA1") : DeviceCpuHarness(device) {}

  // The SRAM byte at a data address of the device's SRAM.
  uint8_t sram(uint16_t address) { return m().sram[address & m().sram_addr_mask]; }
};

}  // namespace sa_test
