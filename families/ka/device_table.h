// The KA device table and the factory values that configuration writes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ka {

// One row of the device table; the table ends with a row whose name is null.
struct DeviceInfo {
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

extern const DeviceInfo deviceTable[];

// The row whose name equals `name` regardless of letter case, or null.
const DeviceInfo* findDevice(const char* name);

// A (fuse-space address, value) pair written by the device configuration.
struct FactoryValue {
  uint32_t address;
  uint32_t value;
};
constexpr std::size_t kFactoryValueCount = 19;

// The factory values of a row, in the order they are written.
std::size_t factoryValues(const DeviceInfo& row, FactoryValue (&out)[kFactoryValueCount]);

}  // namespace ka
