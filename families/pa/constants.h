// Values that the PA device table, the boot program and the NVM controller's
// checks must agree on, and the sizes of the PA memories. The guarded values
// (lock byte, markers, lock level) are the ones every family of the KA design
// shares; the signature bytes are PA's own.
#pragma once

#include <cstdint>

#include "families/common/identity.h"

namespace pa {

// Device identity: the maker code (signature byte 0) and the signature byte 1
// shared by every PA device; each device has its own signature byte 2.
constexpr uint8_t kMakerCode = qix::kMakerCode;
constexpr uint8_t kSignatureByte1 = 0x9A;

constexpr uint8_t kLockUnlocked = qix::kLockUnlocked;
constexpr uint16_t kFactoryMarker = qix::kFactoryMarker;

// Factory values of fuse bytes 1, 2 and 5 (fuse 5: bits 3-2 = 1, the reset
// pin not given to the reset; bits 7-6 = 3, no flash check by the boot
// program).
constexpr uint8_t kFuse1 = 0x00;
constexpr uint8_t kFuse2 = 0x02;
constexpr uint8_t kFuse5 = 0xC4;

// Sizes of the PA memories.
constexpr uint32_t kFlashBytes = 16384;
constexpr uint32_t kEepromBytes = 256;
constexpr uint32_t kSramBytes = 2048;
constexpr uint32_t kSramBase = 0x4000 - kSramBytes;  // 0x3800
constexpr uint32_t kRowBytes = 32;

// The processor runs boot word 0 at this byte address after a reset with
// IO 0x0042 bit 0 set: (flash word mask >> 1) AND 0xC00, doubled.
constexpr uint32_t kBootPc = 0x1800;

// The reset sequence's budget of cycles (all its waits together).
constexpr uint32_t kResetCycleLimit = 100000;

}  // namespace pa

namespace pa {

// IO bus: 36 slots of 31-bit access words, laid out as the latched data
// write (address in bits 19-30, data in bits 11-18, write bit 9, read bit
// 10): the KA design's layout one bit higher. The converters' slots follow
// MA's order.
constexpr unsigned kSlotCount = 36;
constexpr unsigned kSlotBits = 31;
constexpr unsigned kSlotAdc0 = 26;  // IO 0x0600-0x063F, with the touch acquisition
constexpr unsigned kSlotAdc1 = 27;  // IO 0x0640-0x065F

// The chip revision IO 0x0F01 reads.
constexpr uint8_t kChipRevision = 0x02;

}  // namespace pa
