// Identity values that every family of the Kivo devices shares.
#pragma once

#include <cstdint>

namespace qix {

// The maker code: signature byte 0 of every device, and bits 23:16 of the
// device id the host reads as property 1.
constexpr uint8_t kMakerCode = 0x5C;

}  // namespace qix
