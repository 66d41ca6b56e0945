// Values that the RA device table, the boot program and the NVM controller's
// checks must agree on, and the sizes of the one RA model that serves all
// ten devices. The guarded values (lock byte, markers, lock level) are the
// ones every family of the KA design shares; the signature bytes are RA's own.
#pragma once

#include <cstdint>

#include "families/common/identity.h"

namespace ra {

// Device identity: the maker code (signature byte 0); signature byte 1 tells
// the two memory sizes apart, byte 2 the devices of one size.
constexpr uint8_t kMakerCode = qix::kMakerCode;
constexpr uint8_t kSignatureByte1Large = 0x92;  // 4 KB of flash
constexpr uint8_t kSignatureByte1Small = 0x91;  // 2 KB of flash

constexpr uint8_t kLockUnlocked = qix::kLockUnlocked;
constexpr uint16_t kFactoryMarker = qix::kFactoryMarker;

// Factory value of fuse byte 1 (KA's devices leave 0x0F there).
constexpr uint8_t kFuse1 = 0x00;

// Memory sizes of the two device sizes, as the device table and the host's
// properties give them.
constexpr uint32_t kFlashBytesLarge = 4096, kFlashBytesSmall = 2048;
constexpr uint32_t kEepromBytesLarge = 128, kEepromBytesSmall = 64;
constexpr uint32_t kSramBytesLarge = 256, kSramBytesSmall = 128;

// The model's own memories, sized for the largest device; the configuration
// load narrows what a smaller device reaches.
constexpr uint32_t kFlashWords = 2048;    // every flash index is masked to 0x7FF
constexpr uint32_t kFlashIndexMask = kFlashWords - 1;
constexpr uint32_t kPageWords = 32;       // NVM page buffer
constexpr uint32_t kRowBytes = 32;        // signature cells, fuse, configuration and user rows
constexpr uint32_t kEepromBytes = 128;
constexpr uint32_t kSramBytes = 256;
constexpr uint32_t kSramBase = 0x3F00;    // SRAM at 0x3F00-0x3FFF; the stack starts at its top

// The processor runs boot word 0 at this byte address after a power-on reset.
constexpr uint32_t kBootPc = 0x800;

}  // namespace ra

namespace ra {

// Peripheral-bus slots: 34 units.
constexpr unsigned kSlotCount = 34;

}  // namespace ra
