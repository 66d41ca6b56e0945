// The PA boot ROM image (415 words), its flag table and the NVM controller's
// check values, derived at compile time from the shared boot program
// assembled with PA's values (families/common/qix_boot.s,
// families/pa/CMakeLists.txt).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pa {
namespace boot {

inline constexpr uint16_t kAssembled[] = {
#include "pa_boot.inc"
};

#include "families/common/qix_boot_image.inc"

}  // namespace boot
}  // namespace pa
