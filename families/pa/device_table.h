// The PA device table: Kivo-PA1, -PA2 and -PA3, one generated model for the
// three, which differ only in the identity values the device configuration
// writes (families/common/qix_device.h).
#pragma once

#include "families/common/qix_device.h"
#include "families/pa/constants.h"

namespace pa {

extern const qix::DeviceRow deviceTable[];

// The values the PA devices share in their configuration; the configuration
// also enters property 1039, the (empty) system-information text.
extern const qix::DeviceFamily deviceFamily;

// The reset sequence: the boot program runs from byte 0x1800 and raises the
// second reset; all waits of one reset share 100,000 cycles; two cycles more
// after success.
constexpr ResetParams kResetParams = {kBootPc, kResetCycleLimit, 2};

}  // namespace pa
