// Device identity values, shared by the model (signature row, the
// identification word) and the host layer (device table, signature
// accessor): the maker-code byte and one signature word per device
// selector, its first byte in bits 7:0 (index 3 is never selected).
#pragma once

#include <cstdint>

namespace ta {

constexpr uint8_t kMakerCode = 0x5C;
constexpr uint16_t kSignature[4] = {0x4154, 0x4254, 0x4354, 0xFFFF};

}  // namespace ta
