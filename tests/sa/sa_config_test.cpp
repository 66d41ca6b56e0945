// The SA device table, its factory values and its boot ROM image (the shared
// boot program assembled with SA's values).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "families/sa/boot_image.h"
#include "families/sa/constants.h"
#include "families/sa/device_table.h"
#include "framework/model_device.h"
#include "tests/common/device_names.h"
#include "tools/asm/asm.h"

namespace {

TEST(SaDeviceTable, NamesMatchWholeAndWithoutRegardToCase) {
  qix_test::expectNameLookups(sa::deviceTable, {
      {"Kivo-SA1", 0}, {"kivo-sa2", 1}, {"KIVO-SA3", 2}, {"Kivo-SB1", 3}, {"kivo-sb2", 4},
      {"Kivo-sB3", 5}, {"Kivo-SB", -1}, {"Kivo-SB2x", -1}, {"Kivo-SA4", -1}, {"", -1}, {nullptr, -1},
  });
  EXPECT_STREQ(sa::deviceFamily.table->name, "Kivo-SA1");  // taken when no name is given
}

// Each row's sizes and the 19 factory values. Signature byte 1 tells the
// group, byte 2 the position in it. The SB devices' configuration-row byte 0
// is 0xAA: size codes 2 for flash, EEPROM and SRAM, so the boot program's
// flash check (size codes of bytes 0 and 1 adding up to 5) ends at 0xA000.
TEST(SaDeviceTable, FactoryValuesFillEachRowsIdentityAndConfiguration) {
  struct Case {
    const char* name;
    uint32_t flash, eeprom, sram, sramStart, signature1, signature2, config0, config4;
  };
  const Case cases[] = {
      {"Kivo-SA1", 16384, 256, 1024, 0x3C00, 0x93, 0x51, 0xFF, 0xF5},
      {"Kivo-SA2", 16384, 256, 1024, 0x3C00, 0x93, 0x52, 0xFF, 0xE5},
      {"Kivo-SA3", 16384, 256, 1024, 0x3C00, 0x93, 0x53, 0xFF, 0xD5},
      {"Kivo-SB1", 8192, 128, 512, 0x3E00, 0x92, 0x51, 0xAA, 0xFD},
      {"Kivo-SB2", 8192, 128, 512, 0x3E00, 0x92, 0x52, 0xAA, 0xED},
      {"Kivo-SB3", 8192, 128, 512, 0x3E00, 0x92, 0x53, 0xAA, 0xDD},
  };
  std::set<std::pair<uint32_t, uint32_t>> signatures;
  for (const Case& c : cases) {
    const qix::DeviceRow* row = Model_device::findDeviceRow(sa::deviceTable, c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->flashSize, c.flash) << c.name;
    EXPECT_EQ(row->eepromSize, c.eeprom) << c.name;
    EXPECT_EQ(row->sramSize, c.sram) << c.name;
    EXPECT_EQ(0x4000 - row->sramSize, c.sramStart) << c.name;
    // Vectors two words apart on SA, one on SB: configuration-row byte 4 bit 3.
    EXPECT_EQ((c.config4 >> 3) & 1u, c.flash == 8192 ? 1u : 0u) << c.name;

    qix::FactoryValue v[qix::kFactoryValueCount];
    ASSERT_EQ(qix::factoryValues(sa::deviceFamily, *row, v), 19u) << c.name;
    const qix::FactoryValue expected[19] = {
        {0x1100, qix::kMakerCode}, {0x1101, c.signature1}, {0x1102, c.signature2},
        {0x1280, 0x00}, {0x1281, 0x00}, {0x1282, 0x03}, {0x1284, 0x00}, {0x1285, 0xF5},
        {0x1286, 0x00}, {0x1287, 0x00}, {0x1288, 0x00}, {0x128A, qix::kLockUnlocked},
        {0x1200, c.config0}, {0x1201, 0xFF}, {0x1202, 0xEC}, {0x1203, 0xD4}, {0x1204, c.config4},
        {0x1206, qix::kFactoryMarker & 0xFFu}, {0x1207, qix::kFactoryMarker >> 8u},
    };
    for (std::size_t i = 0; i < 19; ++i) {
      EXPECT_EQ(v[i].address, expected[i].address) << c.name << " pair " << i;
      EXPECT_EQ(v[i].value, expected[i].value) << c.name << " pair " << i;
    }
    signatures.insert({c.signature1, c.signature2});
  }
  EXPECT_EQ(signatures.size(), 6u) << "each device has its own signature";
}

// The image against the words the steps start at, the halt loops, the
// indirect-jump targets and the flagged words.
TEST(SaBootImage, StepsStartAtTheirWords) {
  using kivo::asmlib::disassembleOne;
  const auto& image = sa::boot::kImage;
  ASSERT_EQ(image.size(), 356u);
  struct Step {
    std::size_t at;
    const char* first;  // the step's first instruction
  };
  const Step steps[] = {
      {0, "ldi r28, 0x00"},       // IO 0x0F00 through Y
      {5, "ld r24, [0x1206]"},    // the factory marker
      {22, "st [y+21], r10"},     // the path mark to IO 0x0F15
      {23, "ldi r21, 0x11"},      // calibration copies
      {54, "ld r16, [0x1281]"},   // fuse 1 bits 3:2
      {62, "ld r16, [z+21]"},     // further calibration and configuration copies
      {110, "ldi r16, 0x96"},     // start-up delay (after setting the path mark)
      {145, "ldi r16, 0x02"},     // 2 to IO 0x0042
      {148, "ld r16, [y]"},     // requests
      {156, "ld r16, [y+18]"},    // CRC check
      {180, "ldi r16, 0x07"},     // 7 to IO 0x0061
      {183, "ld r16, [0x128a]"},  // lock byte
      {203, "ldi r16, 0x3c"},     // fuses
      {226, "ldi r16, 0x07"},     // end: 7 to IO 0x0042
      {229, "bra 0x19ca"},        // halt
      {230, "ldi r16, 0x04"},     // erase
      {248, "st [0x100c], r20"},  // erase stages
      {257, "st [0x100c], r23"},
      {266, "st [0x100c], r20"},
      {275, "ldi r26, 0x00"},     // SRAM clear
      {299, "bra 0x1a56"},        // halt
      {300, "ld r16, [0x1200]"},  // flash check: the size codes
      {317, "ldi r26, 0x00"},     // ... and its loop
      {326, "ldi r16, 0x20"},     // erase failed
      {329, "ldi r16, 0x40"},     // user-row write
      {353, "ldi r16, 0x80"},     // third request
  };
  for (const Step& s : steps) {
    const std::string text =
        disassembleOne(image[s.at], s.at + 1 < image.size() ? &image[s.at + 1] : nullptr, 0x1800 + 2 * s.at).text;
    EXPECT_EQ(text.substr(0, std::string(s.first).size()), s.first) << "word " << s.at << ": " << text;
  }
  const uint16_t* targets = &sa::boot::kAssembled[sa::boot::kJumpTargetsAt];
  EXPECT_EQ(targets[0], 257);
  EXPECT_EQ(targets[1], 266);
  EXPECT_EQ(targets[2], 275);

  // The flagged words are exactly these ranges (inclusive).
  const std::pair<std::size_t, std::size_t> flagged[] = {{23, 53},   {62, 109},  {183, 194}, {248, 255}, {257, 264},
                                                          {266, 273}, {275, 282}, {284, 292}, {317, 323}};
  std::array<uint8_t, 356> expected{};
  for (const auto& r : flagged)
    for (std::size_t k = r.first; k <= r.second; ++k) expected[k] = 1;
  EXPECT_EQ(sa::boot::kFlags, expected);
}

}  // namespace
