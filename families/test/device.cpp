// The test family: a small device table over the fake model, configured the
// way the real families configure theirs.
#include <strings.h>

#include <cstdio>

#include "families/test/fake_model.h"
#include "families/test/test_preset.h"
#include "framework/family_hooks.h"
#include "framework/model_device.h"
#include "framework/qix8.h"

namespace {

struct DeviceInfo {
  const char* name;
  uint32_t flashSize;
  uint32_t eepromSize;
  uint32_t sramSize;
  uint32_t signature1;
  uint32_t signature2;
  int cores;
};

const DeviceInfo deviceTable[] = {
    {"Kivo-T1", 0x8000, 256, 2048, 0x95, 0x11, 1},
    {"Kivo-T2", 0x4000, 128, 1024, 0x95, 0x12, 2},
    {nullptr, 0, 0, 0, 0, 0, 0},
};

constexpr uint32_t kMakerCode = 0x5A;
constexpr uint32_t kFuseBase = 0x1280;
constexpr uint32_t kLockBase = 0x128A;

}  // namespace

model_verilated* dev_createModel() { return new FakeModel(fakePreset()); }

void Model_device::dev_config(const char* name) {
  const DeviceInfo* row = chooseDevice(deviceTable, name);
  if (!row) return;
  makerCode = kMakerCode;
  const uint32_t selector = static_cast<uint32_t>(row - deviceTable);
  const uint32_t zero = 0;
  model->dpiSetDevSel(&selector, &zero);

  storeProperty(5, row->flashSize);
  storeProperty(6, 0);
  storeProperty(7, row->sramSize);
  storeProperty(8, 0x4000 - row->sramSize);
  storeProperty(9, row->eepromSize);
  storeProperty(10, 0);
  storeProperty(13, kFuseBase);
  storeProperty(14, 9);
  storeProperty(15, kLockBase);
  storeProperty(16, 1);

  for (int index = 0; index < row->cores; ++index) {
    Qix8* core = new Qix8(this, index);
    cores.push_back(core);
    core->storeProperty(1024, 4);
    core->storeProperty(1028, 32);
    core->storeProperty(1029, 0);
    core->storeProperty(1030, 0);
    core->storeProperty(1026, 4096);
    core->storeProperty(1027, 0);
  }

  const uint32_t factoryValues[][2] = {
      {0x1100, kMakerCode}, {0x1101, row->signature1}, {0x1102, row->signature2},
      {kFuseBase + 0, 0x00}, {kFuseBase + 1, 0x0F},     {kFuseBase + 5, 0xF5},
      {kLockBase, 0xFF},
  };
  for (const auto& value : factoryValues) model->dpiPokeFuses(&value[0], &value[1]);
}

bool Model_device::dev_reset(ResetType kind) {
#ifdef KIVO_FW_WA
  return waResetSequence(kind);
#else
  return resetSequence(kind, {0x1800, 10000, 1});
#endif
}
