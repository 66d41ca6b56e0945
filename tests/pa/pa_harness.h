// A PA device running firmware from flash, on the shared firmware harness.
#pragma once

#include <cstdint>

#include "families/pa/constants.h"
#include "families/pa/state.h"
#include "tests/common/firmware_harness.h"

namespace pa_test {

struct PaMemories {
  static uint16_t& flashWord(Vsim_top& m, unsigned word) { return m.flash_array[word & (pa::kFlashBytes / 2 - 1u)]; }
  static uint8_t sramByte(const Vsim_top& m, uint16_t address) {
    const unsigned off = address & (pa::kSramBytes - 1u);
    return static_cast<uint8_t>(m.sram_words[off >> 1] >> (8u * (off & 1u)));
  }
};

class PaHarness : public qix_test::FirmwareHarness<Vsim_top, PaMemories> {
 public:
  explicit PaHarness(const char* device = "Kivo-PA1") : FirmwareHarness(device) {}
};

}  // namespace pa_test
