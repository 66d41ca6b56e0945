// The MA device table, its factory values and its boot ROM (the shared boot
// program assembled with MA's values).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "families/ka/boot_image.h"
#include "families/ma/boot_image.h"
#include "families/ma/constants.h"
#include "families/ma/device_table.h"
#include "framework/model_device.h"
#include "tools/asm/asm.h"

namespace {

TEST(MaDeviceTable, NamesMatchWholeAndWithoutRegardToCase) {
  struct Case {
    const char* asked;
    int row;  // -1: no row
  };
  const Case cases[] = {
      {"Kivo-MA1", 0}, {"kivo-ma2", 1}, {"KIVO-MA3", 2}, {"Kivo-MA4", -1},
      {"Kivo-MA2 ", -1}, {"Kivo-MA", -1}, {"Kivo-KA1", -1}, {nullptr, -1},
  };
  for (const Case& c : cases) {
    const qix::DeviceRow* row = Model_device::findDeviceRow(ma::deviceTable, c.asked);
    if (c.row < 0) {
      EXPECT_EQ(row, nullptr) << (c.asked ? c.asked : "(null)");
    } else {
      ASSERT_EQ(row, &ma::deviceTable[c.row]) << c.asked;
    }
  }
  EXPECT_STREQ(ma::deviceFamily.table->name, "Kivo-MA1");  // taken when no name is given
}

TEST(MaDeviceTable, FactoryValuesFillEachRowsIdentityAndConfiguration) {
  struct Case {
    int row;
    uint32_t signature2, config4;
  };
  const Case cases[] = {{0, 0x31, 0xF5}, {1, 0x32, 0xE5}, {2, 0x33, 0xD5}};
  std::set<uint32_t> signatures;
  for (const Case& c : cases) {
    const qix::DeviceRow& row = ma::deviceTable[c.row];
    EXPECT_EQ(row.flashSize, 16384u);
    EXPECT_EQ(row.eepromSize, 256u);
    EXPECT_EQ(row.sramSize, 2048u);
    qix::FactoryValue v[qix::kFactoryValueCount];
    qix::factoryValues(ma::deviceFamily, row, v);
    const qix::FactoryValue expected[qix::kFactoryValueCount] = {
        {0x1100, qix::kMakerCode}, {0x1101, ma::kSignatureByte1}, {0x1102, c.signature2},
        {0x1280, 0x00}, {0x1281, 0x00}, {0x1282, 0x03}, {0x1284, 0x00}, {0x1285, 0xF5},
        {0x1286, 0x00}, {0x1287, 0x00}, {0x1288, 0x00}, {0x128A, qix::kLockUnlocked},
        {0x1200, 0xFF}, {0x1201, 0xFF}, {0x1202, 0xFF}, {0x1203, 0xDF}, {0x1204, c.config4},
        {0x1206, qix::kFactoryMarker & 0xFFu}, {0x1207, qix::kFactoryMarker >> 8u},
    };
    for (std::size_t i = 0; i < qix::kFactoryValueCount; ++i) {
      EXPECT_EQ(v[i].address, expected[i].address) << row.name << " pair " << i;
      EXPECT_EQ(v[i].value, expected[i].value) << row.name << " pair " << i;
    }
    signatures.insert(uint32_t(qix::kMakerCode) << 16 | ma::kSignatureByte1 << 8 | c.signature2);
  }
  EXPECT_EQ(signatures.size(), 3u) << "each device has its own signature";
}

// The MA boot program is KA's with MA's constants: the ends of the flash
// check, the user-row length and the order of the two oscillator writes. It
// executes the same flagged words, so the NVM controller's check values are
// KA's.
TEST(MaBootImage, DiffersFromKasOnlyInTheFamilyConstants) {
  using kivo::asmlib::disassembleOne;
  const auto& ma = ma::boot::kImage;
  const auto& ka = ka::boot::kImage;
  std::set<std::string> maOnly, kaOnly;
  std::size_t firstDiff = ma.size(), lastDiff = 0;  // of the reordered oscillator writes
  for (std::size_t k = 0; k < ma.size(); ++k) {
    if (ma[k] == ka[k]) continue;
    const std::string m = disassembleOne(ma[k], nullptr, 2 * k).text;
    const std::string a = disassembleOne(ka[k], nullptr, 2 * k).text;
    if (m.rfind("ldi", 0) == 0) {
      maOnly.insert(m);
      kaOnly.insert(a);
    } else {
      firstDiff = std::min(firstDiff, k);
      lastDiff = k;
    }
  }
  EXPECT_EQ(maOnly, (std::set<std::string>{"ldi r21, 0x90", "ldi r21, 0xa0", "ldi r21, 0xc0",
                                           "ldi r17, 0x20"}));
  EXPECT_EQ(kaOnly, (std::set<std::string>{"ldi r21, 0xa0", "ldi r21, 0xc0", "ldi r21, 0x00",
                                           "ldi r17, 0x40"}));
  // Two loads, two stores of two words each, andi and or: eight words.
  EXPECT_LT(lastDiff - firstDiff, 8u);
  EXPECT_EQ(ma::boot::kFlags, ka::boot::kFlags);
  EXPECT_EQ(ma::boot::kCheckValues, ka::boot::kCheckValues);
  // The same multiset of words: the oscillator writes are only reordered.
  std::multiset<uint16_t> maWords(ma.begin(), ma.end()), kaWords(ka.begin(), ka.end());
  for (uint16_t w : {0xE950, 0xEA50, 0xEC50, 0xE210}) maWords.erase(maWords.find(w));
  for (uint16_t w : {0xEA50, 0xEC50, 0xE050, 0xE410}) kaWords.erase(kaWords.find(w));
  EXPECT_EQ(maWords, kaWords);
}

}  // namespace
