// The MA device table: Kivo-MA1, -MA2 and -MA3, one generated model for the
// three, which differ only in the identity and configuration values the
// device configuration writes (families/common/qix_device.h).
#pragma once

#include "families/common/qix_device.h"

namespace ma {

extern const qix::DeviceRow deviceTable[];

// The values the MA devices share in their configuration.
extern const qix::DeviceFamily deviceFamily;

}  // namespace ma
