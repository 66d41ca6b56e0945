// The MA device table. Configuration-row bytes 2 and 3 are the same on the
// three devices (0xFF, 0xDF); byte 4 tells them apart.
#include "families/ma/device_table.h"

#include "families/ma/constants.h"

namespace ma {

const qix::DeviceRow deviceTable[] = {
    {"Kivo-MA1", kFlashBytes, kEepromBytes, kSramBytes, kSignatureByte1, 0x31, 0xFF, 0xFF, 0xDF, 0xF5},
    {"Kivo-MA2", kFlashBytes, kEepromBytes, kSramBytes, kSignatureByte1, 0x32, 0xFF, 0xFF, 0xDF, 0xE5},
    {"Kivo-MA3", kFlashBytes, kEepromBytes, kSramBytes, kSignatureByte1, 0x33, 0xFF, 0xFF, 0xDF, 0xD5},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const qix::DeviceFamily deviceFamily = {deviceTable, kFuse1, kLockUnlocked, kFactoryMarker};

}  // namespace ma
