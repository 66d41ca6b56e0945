// The SA device table: Kivo-SA1, -SA2, -SA3 (16 KB flash, 1 KB SRAM) and
// Kivo-SB1, -SB2, -SB3 (8 KB flash, 512 B SRAM), one generated model for the
// six, which differ only in the identity and configuration values the device
// configuration writes (families/common/qix_device.h).
#pragma once

#include "families/common/qix_device.h"

namespace sa {

extern const qix::DeviceRow deviceTable[];

// The values the SA devices share in their configuration.
extern const qix::DeviceFamily deviceFamily;

}  // namespace sa
