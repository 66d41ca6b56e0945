// The NA device table. Configuration-row byte 0 gives the flash and SRAM
// sizes (Kivo-NC3: 4 KB, 256 B), byte 4 tells the devices apart; byte 2 is
// the same on all four and byte 3 is not written.
#include "families/na/device_table.h"

#include "families/na/constants.h"

namespace na {

const qix::DeviceRow deviceTable[] = {
    {"Kivo-NA1", 8192, kEepromBytes, 512, kSignatureByte1_8k, 0x41, 0xFF, kConfig2, 0, 0x39},
    {"Kivo-NA2", 8192, kEepromBytes, 512, kSignatureByte1_8k, 0x42, 0xFF, kConfig2, 0, 0x29},
    {"Kivo-NA3", 8192, kEepromBytes, 512, kSignatureByte1_8k, 0x43, 0xFF, kConfig2, 0, 0x19},
    {"Kivo-NC3", 4096, kEepromBytes, 256, kSignatureByte1_4k, 0x43, 0xEE, kConfig2, 0, 0x39},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Fuse 5 keeps the shared factory value; configuration-row byte 3 is left erased.
const qix::DeviceFamily deviceFamily = {deviceTable, kFuse1,           kLockUnlocked, kFactoryMarker,
                                        kFuse2,      qix::kFuse5Factory, false};

}  // namespace na
