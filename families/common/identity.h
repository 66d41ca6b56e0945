// Identity values shared by the families of the Qix design.
#pragma once

#include <cstdint>

namespace kivo {

// The maker code: signature byte 0 of every device, bits 23:16 of a device id.
constexpr uint8_t kMakerCode = 0x5C;

}  // namespace kivo
