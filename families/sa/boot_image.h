// The SA boot ROM image, its flag table and the NVM controller's check values,
// derived at compile time from the shared boot program assembled with SA's
// values (families/common/qix_boot.s, families/sa/CMakeLists.txt): KA's 356
// words with every step at its fixed word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sa {
namespace boot {

inline constexpr uint16_t kAssembled[] = {
#include "sa_boot.inc"
};

#include "families/common/qix_boot_image.inc"

}  // namespace boot
}  // namespace sa
