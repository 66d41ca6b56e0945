// The KA device table and the factory values that configuration writes. The
// row layout, the factory values and the configuration sequence are shared
// with the other families (families/common/qix_device.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/qix_device.h"

namespace ka {

using DeviceInfo = qix::DeviceRow;
using qix::FactoryValue;
using qix::kFactoryValueCount;

extern const DeviceInfo deviceTable[];

// The values the KA devices share in their configuration.
extern const qix::DeviceFamily deviceFamily;

// The row whose name equals `name` regardless of letter case, or null.
const DeviceInfo* findDevice(const char* name);

// The factory values of a row, in the order they are written.
std::size_t factoryValues(const DeviceInfo& row, FactoryValue (&out)[kFactoryValueCount]);

}  // namespace ka
