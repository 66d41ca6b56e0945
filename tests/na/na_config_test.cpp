// The NA device table, its factory values and its boot ROM image (the shared
// boot program assembled with NA's values).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "families/na/boot_image.h"
#include "families/na/constants.h"
#include "families/na/device_table.h"
#include "families/na/memory_map.h"
#include "framework/model_device.h"
#include "tests/common/device_names.h"
#include "tools/asm/asm.h"

namespace {

TEST(NaDeviceTable, NamesMatchWholeAndWithoutRegardToCase) {
  qix_test::expectNameLookups(na::deviceTable, {
      {"Kivo-NA1", 0}, {"kivo-na2", 1}, {"KIVO-NA3", 2}, {"kivo-nc3", 3}, {"Kivo-NC1", -1},
      {"Kivo-NA", -1}, {"Kivo-NA1 ", -1}, {"Kivo-SA1", -1}, {"", -1}, {nullptr, -1},
  });
  EXPECT_STREQ(na::deviceFamily.table->name, "Kivo-NA1");  // taken when no name is given
}

// Each row's sizes and the 18 factory values: configuration-row byte 3 is not
// written, fuse byte 2 is 0x02 and configuration-row byte 2 0x05 on every
// device. The SRAM that configuration-row byte 0 selects is the row's, at the
// start the device publishes (0x4000 minus its size).
TEST(NaDeviceTable, FactoryValuesFillEachRowsIdentityAndConfiguration) {
  struct Case {
    const char* name;
    uint32_t flash, sram, sramStart, signature1, signature2, config0, config4;
  };
  const Case cases[] = {
      {"Kivo-NA1", 8192, 512, 0x3E00, 0x92, 0x41, 0xFF, 0x39},
      {"Kivo-NA2", 8192, 512, 0x3E00, 0x92, 0x42, 0xFF, 0x29},
      {"Kivo-NA3", 8192, 512, 0x3E00, 0x92, 0x43, 0xFF, 0x19},
      {"Kivo-NC3", 4096, 256, 0x3F00, 0x91, 0x43, 0xEE, 0x39},
  };
  std::set<std::pair<uint32_t, uint32_t>> signatures;
  for (const Case& c : cases) {
    const qix::DeviceRow* row = Model_device::findDeviceRow(na::deviceTable, c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->flashSize, c.flash) << c.name;
    EXPECT_EQ(row->eepromSize, 128u) << c.name;
    EXPECT_EQ(row->sramSize, c.sram) << c.name;
    EXPECT_EQ(0x4000 - row->sramSize, c.sramStart) << c.name;
    const na::SramSize sram = na::sramSize(static_cast<uint8_t>(row->config0));
    EXPECT_EQ(sram.start, c.sramStart) << c.name;
    EXPECT_EQ(sram.indexMask + 1, c.sram) << c.name;

    qix::FactoryValue v[qix::kFactoryValueCount];
    ASSERT_EQ(qix::factoryValues(na::deviceFamily, *row, v), 18u) << c.name;
    const qix::FactoryValue expected[18] = {
        {0x1100, qix::kMakerCode}, {0x1101, c.signature1}, {0x1102, c.signature2},
        {0x1280, 0x00}, {0x1281, 0x00}, {0x1282, 0x02}, {0x1284, 0x00}, {0x1285, 0xF5},
        {0x1286, 0x00}, {0x1287, 0x00}, {0x1288, 0x00}, {0x128A, qix::kLockUnlocked},
        {0x1200, c.config0}, {0x1201, 0xFF}, {0x1202, 0x05}, {0x1204, c.config4},
        {0x1206, qix::kFactoryMarker & 0xFFu}, {0x1207, qix::kFactoryMarker >> 8u},
    };
    for (std::size_t i = 0; i < 18; ++i) {
      EXPECT_EQ(v[i].address, expected[i].address) << c.name << " pair " << i;
      EXPECT_EQ(v[i].value, expected[i].value) << c.name << " pair " << i;
    }
    signatures.insert({c.signature1, c.signature2});
  }
  EXPECT_EQ(signatures.size(), 4u) << "each device has its own signature pair";
}

// The image against the fixed words: the first four words, the two halt
// loops, the last word's branch back, the step entries (by the instruction
// each begins with), the indirect-jump targets and the flags around the
// calibration step.
TEST(NaBootImage, StepsStartAtTheirWords) {
  using kivo::asmlib::disassembleOne;
  const auto& image = na::boot::kImage;
  ASSERT_EQ(image.size(), 349u);
  struct Word {
    std::size_t at;
    uint16_t value;
  };
  const Word fixed[] = {{0, 0xE0C0}, {1, 0xE0DF}, {2, 0x8108}, {3, 0x7100},
                        {226, 0xCFFF}, {292, 0xCFFF}, {348, 0xCFC7}};
  for (const Word& w : fixed) EXPECT_EQ(image[w.at], w.value) << "word " << w.at;

  struct Step {
    std::size_t at;
    const char* first;  // the step's first instruction
  };
  const Step steps[] = {
      {22, "st [y+21], r10"},     // calibration: the path mark to IO 0xF15
      {145, "ld r16, [y]"},     // requests
      {177, "ldi r16, 0x07"},     // lock check: 7 to IO 0x61 ...
      {180, "ld r16, [0x128a]"},  // ... then the lock byte
      {200, "ldi r16, 0x3c"},     // fuses: is the missing-marker mark set?
      {223, "ldi r16, 0x07"},     // end of boot: 7 to IO 0x42
      {227, "ldi r16, 0x04"},     // chip erase
      {293, "ld r16, [0x1200]"},  // blank check: the size codes
      {322, "ldi r16, 0x40"},     // user-row write
      {346, "ldi r16, 0x80"},     // third request
  };
  for (const Step& s : steps) {
    EXPECT_EQ(disassembleOne(image[s.at], s.at + 1 < image.size() ? &image[s.at + 1] : nullptr, 0x1800 + 2 * s.at)
                  .text.substr(0, std::string(s.first).size()),
              s.first)
        << "word " << s.at;
  }
  EXPECT_EQ(disassembleOne(image[224], &image[225], 0x1800 + 2 * 224).text, "st [0x0042], r16");

  const uint16_t* targets = &na::boot::kAssembled[na::boot::kJumpTargetsAt];
  EXPECT_EQ(targets[0], 250);
  EXPECT_EQ(targets[1], 259);
  EXPECT_EQ(targets[2], 268);

  const auto& flags = na::boot::kFlags;
  EXPECT_EQ(flags[22], 0);
  EXPECT_EQ(flags[23], 1);
  int runs = 0;
  for (std::size_t k = 0; k < flags.size(); ++k) runs += flags[k] && (k == 0 || !flags[k - 1]);
  EXPECT_EQ(runs, 9);
  for (std::size_t k = 0; k < 23; ++k) EXPECT_EQ(flags[k], 0) << k;
  for (std::size_t k = 293; k < flags.size(); ++k) {
    if (k >= 310 && k < 317) continue;  // the blank check's loop
    EXPECT_EQ(flags[k], 0) << k;
  }
}

}  // namespace
