// Values that the KA device table, the boot program and the NVM controller's
// checks must agree on.
#pragma once

#include <cstdint>

#include "families/common/identity.h"

namespace ka {

// Device identity: the maker code (signature byte 0) and the signature byte 1
// shared by every KA device; each device has its own signature byte 2.
constexpr uint8_t kMakerCode = qix::kMakerCode;
constexpr uint8_t kSignatureByte1 = 0x94;

// The guarded values shared with the other families of the KA design.
constexpr uint8_t kLockUnlocked = qix::kLockUnlocked;
constexpr uint16_t kFactoryMarker = qix::kFactoryMarker;
constexpr uint8_t kFactoryMarkerLow = kFactoryMarker & 0xFF;
constexpr uint8_t kFactoryMarkerHigh = kFactoryMarker >> 8;
constexpr uint8_t kConfigMarker = qix::kConfigMarker;
constexpr uint8_t kUnlockedLevel = qix::kUnlockedLevel;

}  // namespace ka
