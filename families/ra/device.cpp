// The RA family's device configuration, its reset parameters and the
// creation of its generated model.
#include "families/ra/device_table.h"
#include "families/ra/state.h"
#include "framework/family_hooks.h"
#include "framework/model_device.h"

model_verilated* dev_createModel() {
  Vsim_top* model = new Vsim_top("TOP");
  Verilated::dpiScope(&model->symbol_table->sim_top_scope);
  return model;
}

void Model_device::dev_config(const char* name) { qix::configure(*this, ra::deviceFamily, name); }

// The reset sequence expects the boot program where the sizes in force put
// it, so a brown-out or external reset of a 2 KB device waits for the boot
// program's second reset too.
bool Model_device::dev_reset(ResetType kind) {
  ResetParams params = ra::kResetParams;
  params.bootPc = ra::bootPc(static_cast<int>(kind), static_cast<const Vsim_top*>(model)->flash_byte_mask);
  return resetSequence(kind, params);
}
