// The NA family's device configuration, its reset parameters and the
// creation of its generated model.
#include "families/na/device_table.h"
#include "families/na/state.h"
#include "framework/family_hooks.h"
#include "framework/model_device.h"

namespace {
const qix::DeviceFamily& family() { return na::deviceFamily; }
}  // namespace

#include "families/common/device_hooks.inc"
