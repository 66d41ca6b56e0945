// The KA family's device table and configuration, its reset parameters and
// the creation of its generated model.
#include <strings.h>

#include <cstdint>
#include <cstdio>

#include "families/ka/constants.h"
#include "families/ka/device_table.h"
#include "families/ka/state.h"
#include "framework/family_hooks.h"
#include "framework/model_device.h"
#include "framework/qix8.h"

namespace ka {

const DeviceInfo deviceTable[] = {
    {"Kivo-KA1", 32768, 256, 2048, kSignatureByte1, 0x21, 0xFF, 0xFF, 0xFF, 0xB5},
    {"Kivo-KA2", 32768, 256, 2048, kSignatureByte1, 0x22, 0xFF, 0xFF, 0xFF, 0xA5},
    {"Kivo-KA3", 32768, 256, 2048, kSignatureByte1, 0x23, 0xFF, 0xFF, 0xFF, 0x95},
    {"Kivo-KB1", 32768, 256, 2048, kSignatureByte1, 0x24, 0xFF, 0xAE, 0x32, 0x35},
    {"Kivo-KB2", 32768, 256, 2048, kSignatureByte1, 0x25, 0xFF, 0xAE, 0x32, 0x25},
    {"Kivo-KB3", 32768, 256, 2048, kSignatureByte1, 0x26, 0xFF, 0xAE, 0x32, 0x15},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const DeviceInfo* findDevice(const char* name) {
  return Model_device::findDeviceRow(deviceTable, name);
}

std::size_t factoryValues(const DeviceInfo& row, FactoryValue (&out)[kFactoryValueCount]) {
  const FactoryValue values[kFactoryValueCount] = {
      {0x1100, kMakerCode},
      {0x1101, row.signature1},
      {0x1102, row.signature2},
      {0x1280, 0x00},  // fuse 0
      {0x1281, 0x0F},  // fuse 1
      {0x1282, 0x03},  // fuse 2
      {0x1284, 0x00},  // fuse 4
      {0x1285, 0xF5},  // fuse 5
      {0x1286, 0x00},  // fuse 6
      {0x1287, 0x00},  // fuse 7
      {0x1288, 0x00},  // fuse 8
      {0x128A, kLockUnlocked},
      {0x1200, row.config0},
      {0x1201, 0xFF},
      {0x1202, row.config2},
      {0x1203, row.config3},
      {0x1204, row.config4},
      {0x1206, kFactoryMarkerLow},
      {0x1207, kFactoryMarkerHigh},
  };
  for (std::size_t i = 0; i < kFactoryValueCount; ++i) out[i] = values[i];
  return kFactoryValueCount;
}

}  // namespace ka

model_verilated* dev_createModel() {
  Vsim_top* model = new Vsim_top("TOP");
  Verilated::dpiScope(&model->symbol_table->sim_top_scope);
  return model;
}

void Model_device::dev_config(const char* name) {
  const ka::DeviceInfo* row = chooseDevice(ka::deviceTable, name);
  if (!row) return;
  makerCode = ka::kMakerCode;

  storeProperty(5, row->flashSize);
  storeProperty(6, 0);
  storeProperty(7, row->sramSize);
  storeProperty(8, 0x4000 - row->sramSize);
  storeProperty(9, row->eepromSize);
  storeProperty(10, 0);
  storeProperty(13, 0);
  storeProperty(14, 9);
  storeProperty(15, 10);
  storeProperty(16, 1);

  Qix8* core = new Qix8(this, 0);
  cores.push_back(core);
  core->storeProperty(1024, 4);
  core->storeProperty(1028, 32);
  core->storeProperty(1029, 0);
  core->storeProperty(1030, 0);
  core->storeProperty(1026, 4096);
  core->storeProperty(1027, 0);

  ka::FactoryValue values[ka::kFactoryValueCount];
  ka::factoryValues(*row, values);
  for (const ka::FactoryValue& v : values) model->dpiPokeFuses(&v.address, &v.value);
}

bool Model_device::dev_reset(ResetType kind) { return resetSequence(kind, {0x1800, 10000, 1}); }
