// The PA family's device configuration, its reset parameters and the
// creation of its generated model.
#include "families/pa/device_table.h"
#include "families/pa/state.h"
#include "framework/family_hooks.h"
#include "framework/model_device.h"

model_verilated* dev_createModel() {
  Vsim_top* model = new Vsim_top("TOP");
  Verilated::dpiScope(&model->symbol_table->sim_top_scope);
  return model;
}

void Model_device::dev_config(const char* name) { qix::configure(*this, pa::deviceFamily, name); }

bool Model_device::dev_reset(ResetType kind) { return resetSequence(kind, pa::kResetParams); }
