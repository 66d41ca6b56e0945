// The MA boot ROM image, its flag table and the NVM controller's check values,
// derived at compile time from the shared boot program assembled with MA's
// values (families/common/qix_boot.s, families/ma/CMakeLists.txt).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ma {
namespace boot {

inline constexpr uint16_t kAssembled[] = {
#include "ma_boot.inc"
};

#include "families/common/qix_boot_image.inc"

}  // namespace boot
}  // namespace ma
