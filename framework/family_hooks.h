// Hooks that each deliverable built on the device framework defines exactly
// once. Besides this free function, a deliverable defines the members
// Model_device::dev_config and Model_device::dev_reset (model_device.h).
#pragma once

class model_verilated;

// Creates the family's generated model and makes its scope the runtime's
// current scope. Called once per device, before the device is configured.
model_verilated* dev_createModel();
