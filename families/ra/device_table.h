// The RA device table: Kivo-RA2 to Kivo-RD4, ten devices of one generated
// model. They differ in their identity and configuration values, which the
// device configuration writes (families/common/qix_device.h); the model takes
// its memory sizes from those values when it leaves reset.
#pragma once

#include "families/common/qix_device.h"
#include "families/ra/constants.h"

namespace ra {

extern const qix::DeviceRow deviceTable[];

// The values the RA devices share in their configuration.
extern const qix::DeviceFamily deviceFamily;

// The reset sequence: the boot program runs from byte 0x800 and raises the
// second reset; all waits of one reset share 10,000 cycles; one cycle more
// after success.
constexpr ResetParams kResetParams = {kBootPc, 10000, 1};

}  // namespace ra
