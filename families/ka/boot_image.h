// The KA boot ROM image, its flag table and the NVM controller's check values,
// all derived at compile time from the shared boot program assembled with
// KA's values (families/common/qix_boot.s, families/ka/CMakeLists.txt).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ka {
namespace boot {

inline constexpr uint16_t kAssembled[] = {
#include "boot.inc"
};

#include "families/common/qix_boot_image.inc"

}  // namespace boot
}  // namespace ka
