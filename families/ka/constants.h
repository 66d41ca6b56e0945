// Values that the KA device table, the boot program and the NVM controller's
// checks must agree on.
#pragma once

#include <cstdint>

#include "families/common/identity.h"

namespace ka {

// Device identity: the maker code (signature byte 0) and the signature byte 1
// shared by every KA device; each device has its own signature byte 2.
constexpr uint8_t kMakerCode = kivo::kMakerCode;
constexpr uint8_t kSignatureByte1 = 0x94;

// The lock byte's value that the boot program and the NVM logic treat as
// unlocked (fuse_row[10], data address 0x128A).
constexpr uint8_t kLockUnlocked = 0xC5;

// The factory marker in configuration-row bytes 6 (low) and 7 (high),
// written by the device configuration and checked by the boot program.
constexpr uint16_t kFactoryMarker = 0x3CA5;
constexpr uint8_t kFactoryMarkerLow = kFactoryMarker & 0xFF;
constexpr uint8_t kFactoryMarkerHigh = kFactoryMarker >> 8;

// The configuration marker value: the byte whose write to IO 0x0F15 records
// that the configuration marker was found. The boot program writes it on the
// calibration path and the marker's high byte otherwise, so the two differ.
constexpr uint8_t kConfigMarker = 0x96;
static_assert(kConfigMarker != kFactoryMarkerHigh, "the two boot paths must leave different marks");

// The NVM lock level that unlocks the programming interface's privileged
// operations; the boot program writes it (as the low nibble of 0x5A) to
// IO 0x100A once the lock byte reads unlocked.
constexpr uint8_t kUnlockedLevel = 0x0A;

}  // namespace ka
