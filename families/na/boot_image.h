// The NA boot ROM image, its flag table and the NVM controller's check values,
// derived at compile time from the shared boot program assembled with NA's
// values (families/common/qix_boot.s, families/na/CMakeLists.txt): 349 words
// with every step at its fixed word, no copy of configuration-row byte 3 and
// no erase gate.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace na {
namespace boot {

inline constexpr uint16_t kAssembled[] = {
#include "na_boot.inc"
};

#include "families/common/qix_boot_image.inc"

}  // namespace boot
}  // namespace na
