// The PA device table. The three devices share every configuration-row byte
// (0xFF, and 0 in byte 4) and differ only in signature byte 2.
#include "families/pa/device_table.h"

#include "families/pa/constants.h"

namespace pa {

const qix::DeviceRow deviceTable[] = {
    {"Kivo-PA1", kFlashBytes, kEepromBytes, kSramBytes, kSignatureByte1, 0x51, 0xFF, 0xFF, 0xFF, 0x00},
    {"Kivo-PA2", kFlashBytes, kEepromBytes, kSramBytes, kSignatureByte1, 0x52, 0xFF, 0xFF, 0xFF, 0x00},
    {"Kivo-PA3", kFlashBytes, kEepromBytes, kSramBytes, kSignatureByte1, 0x53, 0xFF, 0xFF, 0xFF, 0x00},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Configuration-row byte 3 written; property 1039 entered.
const qix::DeviceFamily deviceFamily = {deviceTable, kFuse1, kLockUnlocked, kFactoryMarker,
                                        kFuse2,      kFuse5, true,          true};

}  // namespace pa
