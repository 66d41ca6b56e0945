// The RA boot ROM image, its flag table and the NVM controller's check values,
// derived at compile time from the shared boot program assembled with RA's
// values (families/common/qix_boot.s, families/ra/CMakeLists.txt).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ra {
namespace boot {

inline constexpr uint16_t kAssembled[] = {
#include "ra_boot.inc"
};

#include "families/common/qix_boot_image.inc"

}  // namespace boot
}  // namespace ra
