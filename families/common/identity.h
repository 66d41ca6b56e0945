// Identity values that every family of the Kivo devices shares, and the
// guarded values that the device tables, the shared boot program
// (qix_boot.s, which holds the same numbers) and the NVM controllers of the
// families of the KA design must agree on.
#pragma once

#include <cstdint>

namespace qix {

// The maker code: signature byte 0 of every device, and bits 23:16 of the
// device id the host reads as property 1.
constexpr uint8_t kMakerCode = 0x5C;

// The lock byte's value that the boot program and the NVM logic treat as
// unlocked (fuse_row[10], data address 0x128A).
constexpr uint8_t kLockUnlocked = 0xC5;

// The factory marker in configuration-row bytes 6 (low) and 7 (high),
// written by the device configuration and checked by the boot program.
constexpr uint16_t kFactoryMarker = 0x3CA5;

// The configuration marker value: the byte whose write to IO 0x0F15 records
// that the configuration marker was found. The boot program writes it on the
// calibration path and the marker's high byte otherwise, so the two differ.
constexpr uint8_t kConfigMarker = 0x96;
static_assert(kConfigMarker != (kFactoryMarker >> 8), "the two boot paths must leave different marks");

// The NVM lock level that unlocks the programming interface's privileged
// operations; the boot program writes it (as the low nibble of 0x5A) to
// IO 0x100A once the lock byte reads unlocked.
constexpr uint8_t kUnlockedLevel = 0x0A;

}  // namespace qix
