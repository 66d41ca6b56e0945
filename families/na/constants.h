// Values that the NA device table, the boot program and the NVM controller's
// checks must agree on. The guarded values (lock byte, markers, lock level)
// are the ones every family of the KA design shares; the signature bytes are
// NA's own.
#pragma once

#include <cstdint>

#include "families/common/identity.h"

namespace na {

// Device identity: the maker code (signature byte 0); signature byte 1 tells
// the flash size, byte 2 the device.
constexpr uint8_t kMakerCode = qix::kMakerCode;
constexpr uint8_t kSignatureByte1_8k = 0x92;
constexpr uint8_t kSignatureByte1_4k = 0x91;

constexpr uint8_t kLockUnlocked = qix::kLockUnlocked;
constexpr uint16_t kFactoryMarker = qix::kFactoryMarker;

// Factory values of fuse bytes 1 and 2 and of configuration-row byte 2.
constexpr uint8_t kFuse1 = 0x00;
constexpr uint8_t kFuse2 = 0x02;
constexpr uint8_t kConfig2 = 0x05;

// The model's memories: one generated model for the four devices, so the
// arrays have the large devices' sizes; Kivo-NC3 uses the upper half of the
// SRAM and of the flash check (its configuration row says so).
constexpr uint32_t kFlashBytes = 8192;
constexpr uint32_t kEepromBytes = 128;
constexpr uint32_t kSramBytes = 512;
constexpr uint32_t kSramBase = 0x4000 - kSramBytes;

// Rows of the fuse port: 32 cells each.
constexpr uint32_t kRowCells = 32;

// IO 0x0F01, the system configuration's revision byte.
constexpr uint8_t kRevision = 0x01;

}  // namespace na
