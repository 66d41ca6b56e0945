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

const qix::DeviceFamily deviceFamily = {deviceTable, 0x0F, kLockUnlocked, kFactoryMarker};

std::size_t factoryValues(const DeviceInfo& row, FactoryValue (&out)[kFactoryValueCount]) {
  qix::factoryValues(deviceFamily, row, out);
  return kFactoryValueCount;
}

}  // namespace ka

model_verilated* dev_createModel() {
  Vsim_top* model = new Vsim_top("TOP");
  Verilated::dpiScope(&model->symbol_table->sim_top_scope);
  return model;
}

void Model_device::dev_config(const char* name) { qix::configure(*this, ka::deviceFamily, name); }

bool Model_device::dev_reset(ResetType kind) { return resetSequence(kind, {0x1800, 10000, 1}); }
