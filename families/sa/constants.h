// Values that the SA device table, the boot program and the NVM controller's
// checks must agree on. The guarded values (lock byte, markers, lock level)
// are the ones every family of the KA design shares; the signature bytes are
// SA's own.
#pragma once

#include <cstdint>

#include "families/common/identity.h"

namespace sa {

// Device identity: the maker code (signature byte 0); signature byte 1 tells
// the size group (SA: 16 KB, SB: 8 KB), byte 2 the position 1-3 in the group.
constexpr uint8_t kMakerCode = qix::kMakerCode;
constexpr uint8_t kSignatureByte1_SA = 0x93;
constexpr uint8_t kSignatureByte1_SB = 0x92;

constexpr uint8_t kLockUnlocked = qix::kLockUnlocked;
constexpr uint16_t kFactoryMarker = qix::kFactoryMarker;

// Factory values of fuse byte 1 and of configuration-row bytes 2 and 3.
constexpr uint8_t kFuse1 = 0x00;
constexpr uint8_t kConfig2 = 0xEC;
constexpr uint8_t kConfig3 = 0xD4;

// Configuration-row byte 0 of the SB devices: flash and EEPROM size codes 2
// (8 KB, 128 B), SRAM size code 2 (512 B).
constexpr uint8_t kConfig0_SB = 0xAA;

// The model's memories: one generated model for the six devices, with the
// SA devices' sizes; the SB devices use SRAM cells 0-511 (data address AND
// the SRAM index mask) from 0x3E00.
constexpr uint32_t kFlashBytes = 16384;
constexpr uint32_t kEepromBytes = 256;
constexpr uint32_t kSramBytes = 1024;
constexpr uint32_t kSramBase = 0x4000 - kSramBytes;

// Slots of the peripheral bus (one 30-bit word each in io_bus_lanes).
constexpr unsigned kSlotCount = 33;

// Rows of the fuse port: 32 cells each.
constexpr uint32_t kRowCells = 32;

// IO 0x0F01, the system configuration's revision byte.
constexpr uint8_t kRevision = 0x00;

}  // namespace sa
