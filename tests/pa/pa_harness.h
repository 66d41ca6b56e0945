// A PA device that runs firmware from flash (tests/common/firmware_device.h),
// with the SRAM as the CPU sees it.
#pragma once

#include <cstdint>

#include "families/pa/constants.h"
#include "families/pa/state.h"
#include "tests/common/firmware_device.h"

namespace pa_test {

class PaHarness : public qix_test::FirmwareDevice<Vsim_top> {
 public:
  explicit PaHarness(const char* device = "Kivo-PA1") : FirmwareDevice(device) {}
  // The SRAM byte a data address selects (two bytes to a word, low first).
  uint8_t sram(uint16_t address) {
    const unsigned off = address & (pa::kSramBytes - 1u);
    return static_cast<uint8_t>(m().sram_words[off >> 1] >> (8u * (off & 1u)));
  }
};

}  // namespace pa_test
