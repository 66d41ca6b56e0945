// Values that the MA device table, the boot program and the NVM controller's
// checks must agree on. The guarded values (lock byte, markers, lock level)
// are the ones every family of the KA design shares; the signature bytes are
// MA's own.
#pragma once

#include <cstdint>

#include "families/common/identity.h"

namespace ma {

// Device identity: the maker code (signature byte 0) and the signature byte 1
// shared by every MA device; each device has its own signature byte 2.
constexpr uint8_t kMakerCode = qix::kMakerCode;
constexpr uint8_t kSignatureByte1 = 0x93;

constexpr uint8_t kLockUnlocked = qix::kLockUnlocked;
constexpr uint16_t kFactoryMarker = qix::kFactoryMarker;

// Factory value of fuse byte 1 (KA's devices leave 0x0F there).
constexpr uint8_t kFuse1 = 0x00;

// Sizes of the MA memories.
constexpr uint32_t kFlashBytes = 16384;
constexpr uint32_t kEepromBytes = 256;
constexpr uint32_t kSramBytes = 2048;

}  // namespace ma

namespace ma {

// Peripheral-bus slots: 40 units, the two converters' slots.
constexpr unsigned kSlotCount = 40;
constexpr unsigned kSlotAdc0 = 26;  // IO 0x0600-0x063F, with the touch acquisition
constexpr unsigned kSlotAdc1 = 27;  // IO 0x0640-0x065F

}  // namespace ma
