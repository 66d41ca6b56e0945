// The PA device table, its factory values and its boot ROM (the shared boot
// program assembled with PA's values: the 415-word layout), the image run on
// the CPU stand path by path.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "families/pa/boot_image.h"
#include "families/pa/constants.h"
#include "families/pa/device_table.h"
#include "framework/model_device.h"
#include "tests/common/device_names.h"
#include "tests/common/boot_stand.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(PaDeviceTable, NamesMatchWholeAndWithoutRegardToCase) {
  qix_test::expectNameLookups(pa::deviceTable, {
      {"Kivo-PA1", 0}, {"kivo-pa2", 1}, {"KIVO-PA3", 2}, {"Kivo-PA4", -1},
      {" Kivo-PA1", -1}, {"Kivo-PA", -1}, {"Kivo-MA1", -1}, {"", -1}, {nullptr, -1},
  });
  EXPECT_STREQ(pa::deviceFamily.table->name, "Kivo-PA1");  // taken when no name is given
  EXPECT_TRUE(pa::deviceFamily.systemInfoProperty) << "property 1039 is entered";
}

TEST(PaDeviceTable, FactoryValuesFillEachRowsIdentityAndConfiguration) {
  std::set<uint32_t> ids;
  for (int k = 0; k < 3; ++k) {
    const qix::DeviceRow& row = pa::deviceTable[k];
    EXPECT_EQ(row.flashSize, 16384u);
    EXPECT_EQ(row.eepromSize, 256u);
    EXPECT_EQ(row.sramSize, 2048u);
    EXPECT_EQ(0x4000 - row.sramSize, 0x3800u) << "property 8, the SRAM start";
    qix::FactoryValue v[qix::kFactoryValueCount];
    qix::factoryValues(pa::deviceFamily, row, v);
    const qix::FactoryValue expected[qix::kFactoryValueCount] = {
        {0x1100, qix::kMakerCode}, {0x1101, pa::kSignatureByte1}, {0x1102, row.signature2},
        {0x1280, 0x00}, {0x1281, 0x00}, {0x1282, 0x02}, {0x1284, 0x00}, {0x1285, 0xC4},
        {0x1286, 0x00}, {0x1287, 0x00}, {0x1288, 0x00}, {0x128A, qix::kLockUnlocked},
        {0x1200, 0xFF}, {0x1201, 0xFF}, {0x1202, 0xFF}, {0x1203, 0xFF}, {0x1204, 0x00},
        {0x1206, qix::kFactoryMarker & 0xFFu}, {0x1207, qix::kFactoryMarker >> 8u},
    };
    for (std::size_t i = 0; i < qix::kFactoryValueCount; ++i) {
      EXPECT_EQ(v[i].address, expected[i].address) << row.name << " pair " << i;
      EXPECT_EQ(v[i].value, expected[i].value) << row.name << " pair " << i;
    }
    ids.insert(uint32_t(qix::kMakerCode) << 16 | row.signature1 << 8 | row.signature2);
  }
  EXPECT_EQ(pa::deviceTable[3].name, nullptr);
  EXPECT_EQ(ids.size(), 3u) << "each device has its own signature";
}

// Property 1039 takes the system-information block's bytes up to the first
// zero, at most 32 (the PA model's block is all zeros: an empty text).
TEST(PaDeviceTable, SystemInfoTextEndsAtTheFirstZeroByte) {
  auto words = [](const std::string& bytes) {
    std::array<uint32_t, 8> w{};
    for (std::size_t i = 0; i < bytes.size() && i < 32; ++i)
      w[i / 4] |= uint32_t(uint8_t(bytes[i])) << (8 * (i % 4));
    return w;
  };
  struct Case {
    std::string block;
    std::string text;
  };
  const std::string full(32, 'x');
  const Case cases[] = {
      {"", ""},
      {"kivoQIX", "kivoQIX"},
      {std::string("ab\0cd", 5), "ab"},
      {full, full},
  };
  for (const Case& c : cases) {
    const std::array<uint32_t, 8> w = words(c.block);
    uint32_t raw[8];
    for (int i = 0; i < 8; ++i) raw[i] = w[i];
    EXPECT_EQ(qix::systemInfoText(raw), c.text);
  }
}

TEST(PaBootImage, HasTheLaterLayout) {
  EXPECT_EQ(pa::boot::kWords, 415u);
  EXPECT_EQ(pa::boot::kEntryWordAddress * 2u, pa::kBootPc);
  EXPECT_EQ(pa::kResetParams.bootPc, 0x1800u) << "where the reset sequence expects the boot program";
  const std::vector<uint16_t> targets(&pa::boot::kAssembled[pa::boot::kJumpTargetsAt],
                                      &pa::boot::kAssembled[pa::boot::kJumpTargetsAt + 3]);
  EXPECT_EQ(targets, (std::vector<uint16_t>{315, 324, 333}));
  EXPECT_LE(pa::boot::kAssembled[pa::boot::kCodeWordsAt], 415u);
}

// A PA device's rows in a stand's data space, as the device configuration
// leaves them, with the converter's calibration bytes in the signature row.
void loadRows(qix_test::BootRun& b) {
  b.loadFactoryRows(pa::deviceFamily, pa::deviceTable[0]);
  for (uint16_t k = 0; k < 5; ++k) b.at(0x1128 + k) = static_cast<uint8_t>(0xC0 + k);
}

// With the factory values the program runs every step of the normal path and
// ends with the second reset; without the marker it skips the calibration,
// the clock-source step, the start-up delay and the fuse copies.
TEST(PaBootImage, NormalPathsEndWithTheSecondReset) {
  for (bool marker : {true, false}) {
    SCOPED_TRACE(marker ? "factory values" : "no marker");
    qix_test::BootRun b(pa::boot::kImage, pa::boot::kEntryWordAddress);
    loadRows(b);
    if (!marker) b.at(0x1206) = 0;
    b.run();
    ASSERT_TRUE(b.settled);
    EXPECT_EQ(b.writesTo(0x0042), (marker ? Bytes{0x02, 0x07} : Bytes{0x07}));
    EXPECT_EQ(b.at(0x100A), 0x5A) << "unlocked";
    EXPECT_EQ(b.at(0x100A) & 0x0F, qix::kUnlockedLevel);
    if (marker) {
      EXPECT_EQ(b.at(0x0F15), qix::kConfigMarker);
      // Fuse 5 reaches IO 0x0F05 before the calibration copies.
      EXPECT_EQ(b.writesTo(0x0F05), Bytes{0xC4});
      EXPECT_LT(b.firstWrite(0x0F05), b.firstWrite(0x0091));
      EXPECT_EQ(b.firstWrite(0x0A92), -1) << "fuse 4 is not copied";
      EXPECT_EQ((Bytes{b.at(0x0624), b.at(0x0625), b.at(0x0626), b.at(0x0627), b.at(0x0629)}),
                (Bytes{0xC0, 0xC1, 0xC2, 0xC3, 0xC4}));
      EXPECT_EQ(b.firstWrite(0x0628), -1);
      EXPECT_EQ(b.writesTo(0x0F0A), Bytes{9}) << "IO 0x0F09 reads 0";
      EXPECT_LT(b.firstWrite(0x0F0A), b.firstWrite(0x0061)) << "clock source before the clock write";
      EXPECT_EQ(b.writesTo(0x0061), (Bytes{0x11, 0x07, 0x11}));
      EXPECT_EQ(b.writesTo(0x0080), Bytes{0x00}) << "fuse 1 copied";
      EXPECT_EQ(b.firstWrite(0x0140), -1) << "no start-up delay with fuse 6 = 0";
    } else {
      EXPECT_EQ(b.at(0x0F15), qix::kFactoryMarker >> 8);
      EXPECT_EQ(b.at(0x100E), 0x40);
      EXPECT_EQ(b.firstWrite(0x0F0A), -1);
      EXPECT_EQ(b.firstWrite(0x0F05), -1);
      EXPECT_EQ(b.writesTo(0x0061), Bytes{0x07});
    }
  }
}

// The clock-source step: IO 0x0F0A from the status bits of IO 0x0F09, fuse 5
// and the pin at IO 0x0002 bit 0.
TEST(PaBootImage, ClockSourceFollowsStatusFuseAndPin) {
  struct Case {
    uint8_t f09, fuse5, port;
    uint8_t f0a;
  };
  const Case cases[] = {
      {0x05, 0xC4, 0, 13},  // bit 2, bit 0 already set
      {0x04, 0xC4, 0, 13},  // bit 2, bit 0 never: 10500 polls, then 13
      {0x00, 0xC4, 0, 9},   {0x02, 0xC0, 0, 3},  {0x02, 0xC4, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.f09) * 1000 + c.fuse5);
    qix_test::BootRun b(pa::boot::kImage, pa::boot::kEntryWordAddress);
    loadRows(b);
    b.at(0x1285) = c.fuse5;
    b.at(0x0F09) = c.f09;
    b.at(0x0002) = c.port;
    b.run(200000);
    ASSERT_TRUE(b.settled);
    EXPECT_EQ(b.writesTo(0x0F0A), Bytes{c.f0a});
    EXPECT_EQ(b.writesTo(0x0042).back(), 0x07);
  }
}

// The start-up delay: (16 << n) - 3 in IO 0x014A-0x014B, the counter started
// with 1 and put back afterwards.
TEST(PaBootImage, StartUpDelayCountsByFuse6) {
  struct Case {
    uint8_t n;
    uint16_t count;
  };
  const Case cases[] = {{1, 29}, {3, 125}, {7, 2045}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    qix_test::BootRun b(pa::boot::kImage, pa::boot::kEntryWordAddress);
    loadRows(b);
    b.at(0x1286) = c.n;
    b.at(0x0143) = 0x01;  // the counter has reached its period
    b.run();
    ASSERT_TRUE(b.settled);
    EXPECT_EQ(b.writesTo(0x014A), (Bytes{uint8_t(c.count), 0xFF}));
    EXPECT_EQ(b.writesTo(0x014B), (Bytes{uint8_t(c.count >> 8), 0xFF}));
    EXPECT_EQ(b.writesTo(0x0140), (Bytes{0x01, 0x00}));
    EXPECT_EQ(b.writesTo(0x0147), Bytes{0x00});
    EXPECT_EQ(b.writesTo(0x0143), Bytes{0xFF});
    EXPECT_EQ(b.writesTo(0x0042), (Bytes{0x02, 0x07}));
  }
}

// The flash check by the scan unit, by fuse 5 bits 7-6: its mode byte, and a
// failed check ends in power-down sleep with no second reset.
TEST(PaBootImage, FailedFlashCheckSleepsWithoutASecondReset) {
  struct Case {
    uint8_t fuse5, mode;
    bool passes;
  };
  const Case cases[] = {{0x04, 0x20, false}, {0x44, 0x22, false}, {0x84, 0x21, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.fuse5));
    qix_test::BootRun b(pa::boot::kImage, pa::boot::kEntryWordAddress);
    loadRows(b);
    b.at(0x1285) = c.fuse5;
    b.at(0x0122) = c.passes ? 0x02 : 0x00;
    b.run();
    ASSERT_TRUE(b.settled);
    EXPECT_EQ(b.writesTo(0x0121), Bytes{c.mode});
    EXPECT_EQ(b.writesTo(0x0120), Bytes{0x01});
    if (c.passes) {
      EXPECT_EQ(b.writesTo(0x0042).back(), 0x07);
      EXPECT_EQ(b.firstWrite(0x0050), -1);
    } else {
      EXPECT_EQ(b.writesTo(0x0042), Bytes{0x02});
      EXPECT_EQ(b.writesTo(0x0050), Bytes{0x05});
      EXPECT_EQ(b.firstWrite(0x100A), -1) << "never unlocked after a failed check";
    }
  }
}

// A chip erase: three passes, each checked through the check unit; then the
// whole SRAM cleared, the lock byte written unlocked, the device unlocked and
// the second reset requested. A check unit that does not report a pass
// stops the erase with the failure status.
TEST(PaBootImage, ChipEraseChecksEachPassThroughTheCheckUnit) {
  for (bool unitPasses : {true, false}) {
    SCOPED_TRACE(unitPasses ? "passes" : "check fails");
    qix_test::BootRun b(pa::boot::kImage, pa::boot::kEntryWordAddress);
    b.emulateNvm();
    if (!unitPasses)
      b.also = [&b](uint16_t a, uint8_t v) {
        if (a == 0x00C0) b.at(0x00C3) = 0x05;
      };
    loadRows(b);
    b.at(0x1204) = 0x04;  // configuration byte 4 bit 2 allows the erase (factory: 0)
    b.at(0x128A) = 0x00;  // locked
    b.at(0x0F00) = 0x01;
    for (uint16_t a = 0x3700; a < 0x4000; ++a) b.at(a) = 0xA5;
    for (uint16_t& w : b.m.flash) w = 0x1234;
    b.run(200000);
    ASSERT_TRUE(b.settled);
    if (unitPasses) {
      EXPECT_EQ(b.writesTo(0x100C), (Bytes{3, 0x43, 3}));
      EXPECT_EQ(b.writesTo(0x00C1), (Bytes{9, 9, 9}));
      EXPECT_EQ(b.writesTo(0x00C2), (Bytes{3, 0, 3}));
      EXPECT_EQ(b.writesTo(0x00C0), (Bytes{1, 1, 1}));
      EXPECT_EQ(b.at(0x37FF), 0xA5);
      for (uint16_t a = 0x3800; a < 0x4000; ++a) ASSERT_EQ(b.at(a), 0) << std::hex << a;
      EXPECT_EQ(b.at(0x128A), qix::kLockUnlocked);
      EXPECT_EQ(b.at(0x100A), 0x5A);
      EXPECT_EQ(b.writesTo(0x0042).back(), 0x07);
    } else {
      EXPECT_EQ(b.writesTo(0x100C), Bytes{3});
      EXPECT_EQ(b.at(0x0F00), 0x20);
      EXPECT_EQ(b.at(0x3800), 0xA5) << "nothing cleared";
    }
  }
}

// The other requests: the user-row write (32 bytes from the SRAM start, then
// 0 in IO 0x0F00) and the bit-3 request on an unlocked device.
TEST(PaBootImage, RequestsEndInTheirOwnLoops) {
  {
    qix_test::BootRun b(pa::boot::kImage, pa::boot::kEntryWordAddress);
    loadRows(b);
    b.requestUserRow(0x3800);
    b.run();
    ASSERT_TRUE(b.settled);
    EXPECT_TRUE(b.userRowCopied(32));
    EXPECT_EQ(b.at(0x0F00), 0);
    EXPECT_EQ(b.writesTo(0x0042), Bytes{0x02});
  }
  {
    qix_test::BootRun b(pa::boot::kImage, pa::boot::kEntryWordAddress);
    loadRows(b);
    b.at(0x0F00) = 0x08;
    b.run();
    ASSERT_TRUE(b.settled);
    EXPECT_EQ(b.at(0x0F00), 0x80);
    EXPECT_EQ(b.at(0x100A), 0x5A);
    EXPECT_EQ(b.writesTo(0x0042), Bytes{0x02});
  }
}

}  // namespace
