// The NA device table: Kivo-NA1, -NA2, -NA3 (8 KB flash, 512 B SRAM) and
// Kivo-NC3 (4 KB flash, 256 B SRAM), one generated model for the four, which
// differ only in the identity and configuration values the device
// configuration writes (families/common/qix_device.h).
#pragma once

#include "families/common/qix_device.h"

namespace na {

extern const qix::DeviceRow deviceTable[];

// The values the NA devices share in their configuration: NA leaves
// configuration-row byte 3 erased and writes 0x02 to fuse byte 2.
extern const qix::DeviceFamily deviceFamily;

}  // namespace na
