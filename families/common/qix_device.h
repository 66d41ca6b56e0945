// Device table rows, factory values and the configuration sequence shared by
// the families of the Qix design with a 32-cell signature row and a fuse port
// at 0x1100 (signature), 0x1200 (configuration row) and 0x1280 (fuses).
//
// A family gives its table (rows of DeviceRow ending with a null name) and a
// DeviceFamily with the values its devices share; configure() then does what
// every such family's device configuration does: choose the row, store the
// device and core properties, create the core and write the factory values
// through the fuse port.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "families/common/identity.h"
#include "framework/model_device.h"
#include "framework/model_verilated.h"
#include "framework/qix8.h"

namespace qix {

// One row of a device table; the table ends with a row whose name is null.
struct DeviceRow {
  const char* name;
  uint32_t flashSize;   // bytes of program memory
  uint32_t eepromSize;  // bytes of EEPROM
  uint32_t sramSize;    // bytes of SRAM
  uint32_t signature1;  // second signature byte (one byte used)
  uint32_t signature2;  // third signature byte
  uint32_t config0;     // factory value of configuration-row byte 0
  uint32_t config2;     // ... byte 2
  uint32_t config3;     // ... byte 3
  uint32_t config4;     // ... byte 4
};

// The factory value of fuse byte 5 on most families.
constexpr uint8_t kFuse5Factory = 0xF5;

// What the devices of one family share in their configuration.
// Aggregate-initialised in member order: a family that sets a later member
// gives every member before it.
struct DeviceFamily {
  const DeviceRow* table;  // first row: the device taken when no name is given
  uint8_t fuse1;           // factory value of fuse byte 1
  uint8_t lockUnlocked;    // the lock byte's unlocked value
  uint16_t factoryMarker;  // configuration-row bytes 6 (low) and 7 (high)
  uint8_t fuse2 = 0x03;    // factory values of fuse bytes 2 (the oscillator fuse) and 5
  uint8_t fuse5 = kFuse5Factory;
  bool writesConfig3 = true;  // false: configuration-row byte 3 keeps its erased value
  // Whether the configuration also enters device property 1039, the text of
  // the model's system-information block.
  bool systemInfoProperty = false;
};

// A (fuse-port address, value) pair written by the device configuration.
struct FactoryValue {
  uint32_t address;
  uint32_t value;
};
// The most factory values a row has (a family that leaves configuration-row
// byte 3 erased writes one fewer).
constexpr std::size_t kFactoryValueCount = 19;

// The factory values of a row, in the order they are written; returns how
// many. Fuse bytes 3 and 9 and configuration-row byte 5 keep their erased
// value, and byte 3 too where the family says so.
inline std::size_t factoryValues(const DeviceFamily& family, const DeviceRow& row,
                                 FactoryValue (&out)[kFactoryValueCount]) {
  const FactoryValue values[kFactoryValueCount] = {
      {0x1100, kMakerCode},
      {0x1101, row.signature1},
      {0x1102, row.signature2},
      {0x1280, 0x00},  // fuse 0
      {0x1281, family.fuse1},
      {0x1282, family.fuse2},
      {0x1284, 0x00},  // fuse 4
      {0x1285, family.fuse5},
      {0x1286, 0x00},  // fuse 6
      {0x1287, 0x00},  // fuse 7
      {0x1288, 0x00},  // fuse 8
      {0x128A, family.lockUnlocked},
      {0x1200, row.config0},
      {0x1201, 0xFF},
      {0x1202, row.config2},
      {0x1203, row.config3},
      {0x1204, row.config4},
      {0x1206, uint32_t(family.factoryMarker & 0xFFu)},
      {0x1207, uint32_t(family.factoryMarker >> 8)},
  };
  std::size_t n = 0;
  for (const FactoryValue& v : values) {
    if (v.address == 0x1203 && !family.writesConfig3) continue;
    out[n++] = v;
  }
  return n;
}

// The text of a system-information block of 8 words (32 bytes, byte 0 the
// low byte of word 0): its bytes up to the first zero, at most 32.
inline std::string systemInfoText(const uint32_t (&words)[8]) {
  std::string text;
  for (std::size_t i = 0; i < 32; ++i) {
    const char c = static_cast<char>(words[i / 4] >> (8 * (i % 4)));
    if (c == 0) break;
    text.push_back(c);
  }
  return text;
}

// The device configuration: chooses the row for `name` (a name that matches
// none leaves status -101 and touches nothing else), stores the device
// properties (with the system-information text where the family asks for
// it), creates core 0 with its properties and writes the factory values
// through the model's fuse port. Returns the chosen row or null.
inline const DeviceRow* configure(Model_device& device, const DeviceFamily& family,
                                  const char* name) {
  const DeviceRow* row = device.chooseDevice(family.table, name);
  if (!row) return nullptr;
  device.makerCode = kMakerCode;

  device.storeProperty(5, row->flashSize);
  device.storeProperty(6, 0);
  device.storeProperty(7, row->sramSize);
  device.storeProperty(8, 0x4000 - row->sramSize);
  device.storeProperty(9, row->eepromSize);
  device.storeProperty(10, 0);
  device.storeProperty(13, 0);
  device.storeProperty(14, 9);
  device.storeProperty(15, 10);
  device.storeProperty(16, 1);
  if (family.systemInfoProperty) {
    uint32_t words[8] = {};
    device.model->dpiGetSib(words);
    const std::string text = systemInfoText(words);
    device.storeProperty(1039, 0, static_cast<int>(text.size()));
    device.properties[1039].text = text;
  }

  Qix8* core = new Qix8(&device, 0);
  device.cores.push_back(core);
  core->storeProperty(1024, 4);
  core->storeProperty(1028, 32);
  core->storeProperty(1029, 0);
  core->storeProperty(1030, 0);
  core->storeProperty(1026, 4096);
  core->storeProperty(1027, 0);

  FactoryValue values[kFactoryValueCount];
  const std::size_t n = factoryValues(family, *row, values);
  for (std::size_t i = 0; i < n; ++i) device.model->dpiPokeFuses(&values[i].address, &values[i].value);
  return row;
}

}  // namespace qix
