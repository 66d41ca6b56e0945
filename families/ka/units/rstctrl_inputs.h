// Inputs of the reset, sleep, interrupt and watchdog logic that other units
// produce: the shared readers of families/common/units/sys_inputs.h, which
// read a field once the KA state carries it and an ordinary run's value
// until then.
#pragma once

#include "families/common/units/sys_inputs.h"
#include "families/ka/state.h"

namespace ka {
namespace sysin = ::qix::sysin;
}  // namespace ka
