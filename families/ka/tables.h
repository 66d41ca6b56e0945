// The constant lookup tables of the KA model's combinational logic: the
// tables the families of the KA design share (families/common/qix_tables.h)
// and the NVM controller's check values derived from KA's boot image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/qix_tables.h"
#include "families/ka/boot_image.h"

namespace ka {

using qix::kTableCount;
using qix::lookup;

}  // namespace ka

// clang-format off

// check words of the NVM controller's key check: the values the boot program
// accumulates on its way to each guarded write, derived from the boot image
inline constexpr uint16_t __Vtable7_sim_top__DOT__ISYNT__DOT__i_nvmctrl_chip__DOT__xor_check_val[8] = {
    ka::boot::kCheckValues[0], ka::boot::kCheckValues[1], ka::boot::kCheckValues[2], ka::boot::kCheckValues[3],
    ka::boot::kCheckValues[4], ka::boot::kCheckValues[5], ka::boot::kCheckValues[6], ka::boot::kCheckValues[7]};

// clang-format on
