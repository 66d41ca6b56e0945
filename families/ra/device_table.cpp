// The RA device table. The RA and RC rows (and the RB and RD rows) share
// configuration-row bytes 2 and 3; byte 0 gives the 2 KB devices (RC, RD)
// their smaller size code; byte 4 tells the devices of one series apart.
#include "families/ra/device_table.h"

#include "families/ra/constants.h"

namespace ra {

namespace {
constexpr uint32_t kF4 = kFlashBytesLarge, kE4 = kEepromBytesLarge, kS4 = kSramBytesLarge;
constexpr uint32_t kF2 = kFlashBytesSmall, kE2 = kEepromBytesSmall, kS2 = kSramBytesSmall;
constexpr uint32_t kSig4 = kSignatureByte1Large, kSig2 = kSignatureByte1Small;
}  // namespace

const qix::DeviceRow deviceTable[] = {
    {"Kivo-RA2", kF4, kE4, kS4, kSig4, 0x41, 0xFF, 0xFF, 0xFF, 0xFD},
    {"Kivo-RA3", kF4, kE4, kS4, kSig4, 0x42, 0xFF, 0xFF, 0xFF, 0xED},
    {"Kivo-RA4", kF4, kE4, kS4, kSig4, 0x43, 0xFF, 0xFF, 0xFF, 0xCD},
    {"Kivo-RC3", kF2, kE2, kS2, kSig2, 0x42, 0xEA, 0xFF, 0xFF, 0xED},
    {"Kivo-RC4", kF2, kE2, kS2, kSig2, 0x43, 0xEA, 0xFF, 0xFF, 0xCD},
    {"Kivo-RB2", kF4, kE4, kS4, kSig4, 0x44, 0xFF, 0xAE, 0x32, 0x3D},
    {"Kivo-RB3", kF4, kE4, kS4, kSig4, 0x45, 0xFF, 0xAE, 0x32, 0x2D},
    {"Kivo-RB4", kF4, kE4, kS4, kSig4, 0x46, 0xFF, 0xAE, 0x32, 0x0D},
    {"Kivo-RD3", kF2, kE2, kS2, kSig2, 0x45, 0xEA, 0xAE, 0x32, 0x2D},
    {"Kivo-RD4", kF2, kE2, kS2, kSig2, 0x46, 0xEA, 0xAE, 0x32, 0x0D},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const qix::DeviceFamily deviceFamily = {deviceTable, kFuse1, kLockUnlocked, kFactoryMarker};

}  // namespace ra
