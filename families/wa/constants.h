// Identity and key values of the WA devices.
#pragma once

#include <cstdint>

#include "families/common/identity.h"

namespace wa {

// Maker code in bits 23:16 of the device id; each device has its own
// signature word (word 1 of the signature section, chosen by the device
// selector).
constexpr uint32_t kMakerCode = qix::kMakerCode;
constexpr uint16_t kSignatureWord[2] = {0x9001, 0x9002};

// Configuration-change protection keys written to IO 0x3C: the first opens
// the clock-select class, the second the self-programming class.
constexpr uint8_t kCcpKeyClass1 = 0xD8;
constexpr uint8_t kCcpKeyClass2 = 0xE7;

}  // namespace wa
