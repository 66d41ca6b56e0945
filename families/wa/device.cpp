// The WA family's device table and configuration, its reset sequence and
// the creation of its generated model.
#include "families/wa/constants.h"
#include "families/wa/state.h"
#include "framework/family_hooks.h"
#include "framework/model_device.h"
#include "framework/qix8.h"

namespace {

struct DeviceInfo {
  const char* name;
  int32_t selector;  // chooses the device's signature word in the model
  uint32_t flashSize;
  uint32_t sramSize;
  uint32_t eepromSize;  // not used
};

const DeviceInfo deviceTable[] = {
    {"Kivo-WA1", 0, 1024, 32, 0},
    {"Kivo-WA2", 1, 1024, 32, 0},
    {nullptr, 0, 0, 0, 0},
};

}  // namespace

model_verilated* dev_createModel() {
  Vsim_top* model = new Vsim_top("TOP");
  Verilated::dpiScope(&model->symbol_table->sim_top_scope);
  return model;
}

void Model_device::dev_config(const char* name) {
  const DeviceInfo* row = chooseDevice(deviceTable, name);
  if (!row) return;
  makerCode = wa::kMakerCode;
  const uint32_t selector = static_cast<uint32_t>(row->selector);
  const uint32_t zero = 0;
  model->dpiSetDevSel(&selector, &zero);

  storeProperty(5, row->flashSize);
  storeProperty(6, 0);
  storeProperty(7, row->sramSize);
  storeProperty(8, 0x40);
  storeProperty(13, 0);
  storeProperty(14, 1);
  storeProperty(15, 7);
  storeProperty(16, 1);

  Qix8* core = new Qix8(this, 0);
  cores.push_back(core);
  core->storeProperty(1024, 1);
  core->storeProperty(1028, 16);
  core->storeProperty(1029, 16);
  core->storeProperty(1030, 0);
  core->storeProperty(1026, 64);
  core->storeProperty(1027, 0);
}

bool Model_device::dev_reset(ResetType kind) { return waResetSequence(kind); }
