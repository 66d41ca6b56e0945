// The SA device table. Configuration-row byte 0 gives the memory sizes the
// configuration load and the boot program's flash check use; byte 4 bit 3
// gives the SB devices one-word interrupt vectors; bytes 2 and 3 are the same
// on all six.
#include "families/sa/device_table.h"

#include "families/sa/constants.h"

namespace sa {

const qix::DeviceRow deviceTable[] = {
    {"Kivo-SA1", 16384, 256, 1024, kSignatureByte1_SA, 0x51, 0xFF, kConfig2, kConfig3, 0xF5},
    {"Kivo-SA2", 16384, 256, 1024, kSignatureByte1_SA, 0x52, 0xFF, kConfig2, kConfig3, 0xE5},
    {"Kivo-SA3", 16384, 256, 1024, kSignatureByte1_SA, 0x53, 0xFF, kConfig2, kConfig3, 0xD5},
    {"Kivo-SB1", 8192, 128, 512, kSignatureByte1_SB, 0x51, kConfig0_SB, kConfig2, kConfig3, 0xFD},
    {"Kivo-SB2", 8192, 128, 512, kSignatureByte1_SB, 0x52, kConfig0_SB, kConfig2, kConfig3, 0xED},
    {"Kivo-SB3", 8192, 128, 512, kSignatureByte1_SB, 0x53, kConfig0_SB, kConfig2, kConfig3, 0xDD},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const qix::DeviceFamily deviceFamily = {deviceTable, kFuse1, kLockUnlocked, kFactoryMarker};

}  // namespace sa
