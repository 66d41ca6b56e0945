// The RA device table, its factory values and its boot ROM (the shared boot
// program assembled with RA's values), the image also run on the CPU stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "families/ma/boot_image.h"
#include "families/ra/boot_image.h"
#include "families/ra/constants.h"
#include "families/ra/device_table.h"
#include "framework/model_device.h"
#include "tests/common/device_names.h"
#include "tests/common/boot_stand.h"
#include "tools/asm/asm.h"

namespace {

TEST(RaDeviceTable, NamesMatchWholeAndWithoutRegardToCase) {
  qix_test::expectNameLookups(ra::deviceTable, {
      {"Kivo-RA2", 0}, {"kivo-ra3", 1}, {"KIVO-RC4", 4}, {"kIvO-rD4", 9}, {"Kivo-RB2", 5},
      {"Kivo-RA1", -1}, {"Kivo-RD4 ", -1}, {"Kivo-R", -1}, {"Kivo-MA1", -1}, {"", -1},
      {nullptr, -1},
  });
  EXPECT_STREQ(ra::deviceFamily.table->name, "Kivo-RA2");  // taken when no name is given
}

// Every row: its memory sizes (the host's properties 5, 7, 8, 9 follow from
// them) and the 19 factory values with the row's configuration bytes.
TEST(RaDeviceTable, RowsGiveSizesAndFactoryValues) {
  struct Case {
    const char* name;
    uint32_t flash, sram, sramStart, eeprom;
    uint32_t config0, config2, config3, config4;
  };
  const Case cases[] = {
      {"Kivo-RA2", 4096, 256, 0x3F00, 128, 0xFF, 0xFF, 0xFF, 0xFD},
      {"Kivo-RA3", 4096, 256, 0x3F00, 128, 0xFF, 0xFF, 0xFF, 0xED},
      {"Kivo-RA4", 4096, 256, 0x3F00, 128, 0xFF, 0xFF, 0xFF, 0xCD},
      {"Kivo-RC3", 2048, 128, 0x3F80, 64, 0xEA, 0xFF, 0xFF, 0xED},
      {"Kivo-RC4", 2048, 128, 0x3F80, 64, 0xEA, 0xFF, 0xFF, 0xCD},
      {"Kivo-RB2", 4096, 256, 0x3F00, 128, 0xFF, 0xAE, 0x32, 0x3D},
      {"Kivo-RB3", 4096, 256, 0x3F00, 128, 0xFF, 0xAE, 0x32, 0x2D},
      {"Kivo-RB4", 4096, 256, 0x3F00, 128, 0xFF, 0xAE, 0x32, 0x0D},
      {"Kivo-RD3", 2048, 128, 0x3F80, 64, 0xEA, 0xAE, 0x32, 0x2D},
      {"Kivo-RD4", 2048, 128, 0x3F80, 64, 0xEA, 0xAE, 0x32, 0x0D},
  };
  std::set<uint32_t> ids;
  std::size_t k = 0;
  for (const Case& c : cases) {
    const qix::DeviceRow& row = ra::deviceTable[k++];
    ASSERT_STREQ(row.name, c.name);
    EXPECT_EQ(row.flashSize, c.flash) << c.name;
    EXPECT_EQ(row.sramSize, c.sram) << c.name;
    EXPECT_EQ(0x4000 - row.sramSize, c.sramStart) << c.name;
    EXPECT_EQ(row.eepromSize, c.eeprom) << c.name;
    qix::FactoryValue v[qix::kFactoryValueCount];
    qix::factoryValues(ra::deviceFamily, row, v);
    const qix::FactoryValue expected[qix::kFactoryValueCount] = {
        {0x1100, qix::kMakerCode}, {0x1101, row.signature1}, {0x1102, row.signature2},
        {0x1280, 0x00}, {0x1281, 0x00}, {0x1282, 0x03}, {0x1284, 0x00}, {0x1285, 0xF5},
        {0x1286, 0x00}, {0x1287, 0x00}, {0x1288, 0x00}, {0x128A, qix::kLockUnlocked},
        {0x1200, c.config0}, {0x1201, 0xFF}, {0x1202, c.config2}, {0x1203, c.config3},
        {0x1204, c.config4}, {0x1206, qix::kFactoryMarker & 0xFFu}, {0x1207, qix::kFactoryMarker >> 8u},
    };
    for (std::size_t i = 0; i < qix::kFactoryValueCount; ++i) {
      EXPECT_EQ(v[i].address, expected[i].address) << c.name << " pair " << i;
      EXPECT_EQ(v[i].value, expected[i].value) << c.name << " pair " << i;
    }
    ids.insert(uint32_t(qix::kMakerCode) << 16 | (row.signature1 & 0xFF) << 8 | (row.signature2 & 0xFF));
  }
  EXPECT_EQ(ra::deviceTable[k].name, nullptr) << "ten rows and the end mark";
  EXPECT_EQ(ids.size(), 10u) << "no two devices share their signature bytes";
}

// The RA boot program is MA's (same order of the oscillator writes, same
// user-row length) with RA's flash-check ends and RA's SRAM: the same words
// but for a few loads, so it executes the same flagged words in the same
// places; only the erase check value, which covers the SRAM clearing count,
// differs.
TEST(RaBootImage, DiffersFromMasOnlyInTheFamilyConstants) {
  using kivo::asmlib::disassembleOne;
  const auto& ra = ra::boot::kImage;
  const auto& ma = ma::boot::kImage;
  ASSERT_EQ(ra.size(), ma.size());
  std::multiset<std::string> raOnly, maOnly;
  for (std::size_t k = 0; k < ra.size(); ++k) {
    if (ra[k] == ma[k]) continue;
    raOnly.insert(disassembleOne(ra[k], nullptr, 2 * k).text);
    maOnly.insert(disassembleOne(ma[k], nullptr, 2 * k).text);
  }
  // Flash-check ends; the SRAM's high address byte (user-row source, clear
  // start); the clearing count, 128 rounds of two bytes.
  EXPECT_EQ(raOnly, (std::multiset<std::string>{"ldi r21, 0x84", "ldi r21, 0x88", "ldi r21, 0x90",
                                                "ldi r27, 0x3f", "ldi r27, 0x3f", "ldi r24, 0x80",
                                                "ldi r25, 0x00"}));
  EXPECT_EQ(maOnly, (std::multiset<std::string>{"ldi r21, 0x90", "ldi r21, 0xa0", "ldi r21, 0xc0",
                                                "ldi r27, 0x38", "ldi r27, 0x38", "ldi r24, 0x00",
                                                "ldi r25, 0x04"}));
  EXPECT_EQ(ra::boot::kFlags, ma::boot::kFlags);
  for (std::size_t key = 0; key < 8; ++key) {
    const bool erase = key & 1;
    EXPECT_EQ(ra::boot::kCheckValues[key] == ma::boot::kCheckValues[key], !erase) << "key " << key;
  }
  EXPECT_EQ(ra::boot::kEntryWordAddress * 2u, ra::kBootPc);
  EXPECT_EQ(ra::kResetParams.bootPc, 0x800u) << "where the reset sequence expects the boot program";
  EXPECT_EQ(ma::boot::kEntryWordAddress, 0x0C00);
}

// The flagged words: 139 in nine runs of the lengths the boot program's
// steps give them; the erase steps' runs at words 248-292 and the three
// continuation words 257, 266, 275.
TEST(RaBootImage, FlaggedRunsHaveTheStepsLengths) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // first, last
  const auto& f = ra::boot::kFlags;
  for (std::size_t k = 0; k < f.size(); ++k) {
    if (!f[k]) continue;
    if (!runs.empty() && runs.back().second + 1 == k) runs.back().second = k;
    else runs.push_back({k, k});
  }
  std::multiset<std::size_t> lengths;
  for (const auto& r : runs) lengths.insert(r.second - r.first + 1);
  EXPECT_EQ(lengths, (std::multiset<std::size_t>{31, 48, 12, 8, 8, 8, 8, 9, 7}));
  const std::vector<std::pair<std::size_t, std::size_t>> erase = {
      {248, 255}, {257, 264}, {266, 273}, {275, 282}, {284, 292}};
  for (const auto& e : erase)
    EXPECT_NE(std::find(runs.begin(), runs.end(), e), runs.end()) << e.first << "-" << e.second;
  EXPECT_EQ(ra::boot::kAssembled[ra::boot::kJumpTargetsAt], 257);
}

void loadRows(qix_test::BootRun& b, const qix::DeviceRow& row);

// The boot program run on the CPU stand from its entry word, with a device's
// rows in the data space. Each path ends in a one-instruction loop; the
// normal one after writing 7 to the reset controller (the second reset).
TEST(RaBootImage, RunsEachPathToItsEnd) {
  struct Case {
    const char* what;
    bool marker;       // factory marker present
    uint8_t lockByte;  // lock byte
    uint8_t f00;       // requests of the programming interface
    uint8_t end042, endF00, endF15, end100A, end0061;
  };
  const uint8_t lock = qix::kLockUnlocked;
  const uint8_t markHi = qix::kFactoryMarker >> 8;
  const Case cases[] = {
      {"factory values", true, lock, 0x00, 0x07, 0x00, qix::kConfigMarker, 0x5A, 0x11},
      {"no marker", false, lock, 0x00, 0x07, 0x00, markHi, 0x5A, 0x07},
      {"locked", true, 0x00, 0x00, 0x07, 0x00, qix::kConfigMarker, 0x00, 0x11},
      {"bit-3 request", true, lock, 0x08, 0x02, 0x80, qix::kConfigMarker, 0x5A, 0x07},
      {"erase refused", true, lock, 0x01, 0x02, 0x20, qix::kConfigMarker, 0x00, 0x11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qix_test::BootRun b(ra::boot::kImage, ra::boot::kEntryWordAddress);
    loadRows(b, ra::deviceTable[3]);  // Kivo-RC3
    if (!c.marker) b.at(0x1207) = 0;
    b.at(0x128A) = c.lockByte;
    b.at(0x0F00) = c.f00;
    b.run();
    ASSERT_TRUE(b.settled);
    EXPECT_EQ(b.at(0x0042), c.end042);
    EXPECT_EQ(b.at(0x0F00), c.endF00);
    EXPECT_EQ(b.at(0x0F15), c.endF15);
    EXPECT_EQ(b.at(0x100A), c.end100A);
    EXPECT_EQ(b.at(0x0061), c.end0061);
    if (c.marker) {
      // Calibration: the configuration row and fuses copied, the oscillator
      // pair chosen by fuse 2 (control byte ORed with its bit 7).
      for (uint16_t k = 0; k < 5; ++k) EXPECT_EQ(b.at(0x0F10 + k), b.at(0x1200 + k)) << k;
      EXPECT_EQ(b.at(0x0F05), 0xF5);
      EXPECT_EQ(b.at(0x0071), 0x6C);
      EXPECT_EQ(b.at(0x0072), 0x0D);
      EXPECT_LT(b.firstWrite(0x0072), b.firstWrite(0x0071)) << "control byte first";
    } else {
      EXPECT_EQ(b.at(0x0F12), 0) << "no calibration copies without the marker";
    }
  }
}

// The RA rows in a stand's data space, as the device configuration leaves
// them, with oscillator calibration pair 3 (fuse 2 = 3) in the signature row.
void loadRows(qix_test::BootRun& b, const qix::DeviceRow& row) {
  b.loadFactoryRows(ra::deviceFamily, row);
  b.at(0x111C) = 0x6C;
  b.at(0x111D) = 0x0D;
}

// A chip erase of a 2 KB or 4 KB device checks the flash from 0x8000 up to
// the end its configuration bytes give: a byte that does not read erased
// right below that end stops it with the failure status.
TEST(RaBootImage, EraseCheckReachesTheEndTheSizeCodeGives) {
  struct Case {
    uint8_t config0, config1;
    uint16_t end;
  };
  const Case cases[] = {{0xEA, 0xFF, 0x8800}, {0xFF, 0xFF, 0x9000}, {0xFC, 0xFC, 0x8400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    qix_test::BootRun b(ra::boot::kImage, ra::boot::kEntryWordAddress);
    for (uint16_t& w : b.m.flash) w = 0xFFFF;
    b.m.flash[(c.end - 1 - 0x8000) >> 1] = 0x00FF;  // the last byte checked reads 0
    b.at(0x1200) = c.config0;
    b.at(0x1201) = c.config1;
    b.at(0x0F14) = 0x04;
    b.at(0x0F00) = 0x01;
    b.run(100000);
    ASSERT_TRUE(b.settled);
    EXPECT_EQ(b.at(0x0F00), 0x20);
    EXPECT_EQ(b.m.pair(26), c.end) << "X stands after the byte that failed";
    EXPECT_EQ(b.writesTo(0x100C), std::vector<uint8_t>{3}) << "the first erase operation (locked device)";
  }
}

// A whole chip erase of a locked device: three erase passes with their
// checks, the 256 bytes of SRAM cleared (nothing below 0x3F00), the unlocked
// lock byte written through the NVM controller; the lock check then unlocks
// and the program ends with the second reset.
TEST(RaBootImage, ChipEraseClearsTheSramAndUnlocks) {
  qix_test::BootRun b(ra::boot::kImage, ra::boot::kEntryWordAddress);
  b.emulateNvm();
  loadRows(b, ra::deviceTable[0]);
  b.at(0x128A) = 0x00;  // locked
  b.at(0x0F00) = 0x01;
  for (uint16_t a = 0x3E00; a < 0x4000; ++a) b.at(a) = 0xA5;
  for (uint16_t& w : b.m.flash) w = 0x1234;
  b.run(200000);
  ASSERT_TRUE(b.settled);
  EXPECT_EQ(b.writesTo(0x100C), (std::vector<uint8_t>{3, 0x43, 3}));
  EXPECT_EQ(b.at(0x3EFF), 0xA5);
  for (uint16_t a = 0x3F00; a < 0x4000; ++a) ASSERT_EQ(b.at(a), 0) << std::hex << a;
  EXPECT_EQ(b.at(0x128A), qix::kLockUnlocked);
  EXPECT_EQ(b.at(0x100A), 0x5A);
  EXPECT_EQ(b.at(0x0042), 0x07);
}

// A user-row write copies the 32 bytes at the start of the SRAM once the
// programming interface has given its go-ahead (IO 0x0F00 bit 2), and
// reports it done with 0 in IO 0x0F00.
TEST(RaBootImage, UserRowWriteCopiesTheSramStart) {
  qix_test::BootRun b(ra::boot::kImage, ra::boot::kEntryWordAddress);
  loadRows(b, ra::deviceTable[0]);
  b.requestUserRow(0x3F00);
  b.run();
  ASSERT_TRUE(b.settled);
  EXPECT_TRUE(b.userRowCopied(32));
  EXPECT_EQ(b.writesTo(0x1000), (std::vector<uint8_t>{0x11, 0x04, 0x03}));
  EXPECT_EQ(b.at(0x0F00), 0);
}

}  // namespace
