// The KA device table and configuration, and the boot ROM image.
#include <strings.h>

#include <string>

#include "families/ka/boot_image.h"
#include "families/ka/constants.h"
#include "families/ka/device_table.h"
#include "ka_fixture.h"

namespace {

using ka_test::KaModelTest;

// ---------------------------------------------------------------------------
// Device table

TEST(KaDeviceTable, NamesMatchWithoutRegardToCase) {
  const struct {
    const char* asked;
    const char* found;  // null: no row
  } cases[] = {
      {"Kivo-KA1", "Kivo-KA1"}, {"kivo-ka2", "Kivo-KA2"}, {"KIVO-KA3", "Kivo-KA3"},
      {"Kivo-kb1", "Kivo-KB1"}, {"kivo-kb2", "Kivo-KB2"}, {"kIvO-Kb3", "Kivo-KB3"},
      {"Kivo-KA", nullptr},     {"Kivo-KA1 ", nullptr},   {"Kivo-KC1", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    const ka::DeviceInfo* row = ka::findDevice(c.asked);
    if (!c.found) {
      EXPECT_EQ(row, nullptr) << c.asked;
    } else {
      ASSERT_NE(row, nullptr) << c.asked;
      EXPECT_STREQ(row->name, c.found);
    }
  }
}

TEST(KaDeviceTable, IdentityRules) {
  // One maker code and one signature byte 1 for the family; signature byte 2
  // differs from row to row.
  int rows = 0;
  for (const ka::DeviceInfo* a = ka::deviceTable; a->name; ++a, ++rows) {
    EXPECT_EQ(a->signature1, ka::kSignatureByte1);
    EXPECT_EQ(a->flashSize, 32768u);
    EXPECT_EQ(a->sramSize, 2048u);
    EXPECT_EQ(a->eepromSize, 256u);
    for (const ka::DeviceInfo* b = a + 1; b->name; ++b) EXPECT_NE(a->signature2, b->signature2);
  }
  EXPECT_EQ(rows, 6);
}

TEST(KaDeviceTable, FactoryValues) {
  const ka::DeviceInfo* row = ka::findDevice("Kivo-KB2");
  ASSERT_NE(row, nullptr);
  ka::FactoryValue v[ka::kFactoryValueCount];
  ka::factoryValues(*row, v);
  const ka::FactoryValue expected[] = {
      {0x1100, ka::kMakerCode}, {0x1101, ka::kSignatureByte1}, {0x1102, row->signature2},
      {0x1280, 0x00}, {0x1281, 0x0F}, {0x1282, 0x03}, {0x1284, 0x00}, {0x1285, 0xF5},
      {0x1286, 0x00}, {0x1287, 0x00}, {0x1288, 0x00}, {0x128A, ka::kLockUnlocked},
      {0x1200, 0xFF}, {0x1201, 0xFF}, {0x1202, 0xAE}, {0x1203, 0x32}, {0x1204, 0x25},
      {0x1206, ka::kFactoryMarker & 0xFF}, {0x1207, ka::kFactoryMarker >> 8},
  };
  for (std::size_t i = 0; i < ka::kFactoryValueCount; ++i) {
    EXPECT_EQ(v[i].address, expected[i].address) << i;
    EXPECT_EQ(v[i].value, expected[i].value) << i;
  }
}

// ---------------------------------------------------------------------------
// Boot ROM image

TEST(KaBootImage, SizeEntryAndFlags) {
  const auto& image = ka::boot::kImage;
  const auto& flags = ka::boot::kFlags;
  EXPECT_EQ(image.size(), 356u);
  EXPECT_EQ(flags.size(), 356u);
  const std::size_t words = ka::boot::kAssembled[ka::boot::kCodeWordsAt];
  EXPECT_LE(words, 356u);
  for (std::size_t k = words; k < 356; ++k) {
    EXPECT_EQ(image[k], 0) << k;
    EXPECT_EQ(flags[k], 0) << k;
  }
  int flagged = 0;
  for (uint8_t f : flags) flagged += f;
  EXPECT_EQ(flagged, 139);
  // Word 0 loads the pointer to IO 0x0F00 (ldi r28, 0x00).
  EXPECT_EQ(image[0], 0xE0C0);
  EXPECT_EQ(flags[0], 0);
}

TEST(KaBootImage, FlaggedLockByteReads) {
  // The lock check's flagged stretch: three times (ld r16, [0x128A]; cmpi; bfc).
  std::size_t first = 0;
  while (first < 356 && !(ka::boot::kFlags[first] && ka::boot::kImage[first] == 0x9100 &&
                          ka::boot::kImage[first + 1] == 0x128A))
    ++first;
  ASSERT_LT(first, 356u);
  for (int i = 0; i < 3; ++i) {
    const std::size_t at = first + 4 * i;
    EXPECT_EQ(ka::boot::kImage[at], 0x9100);
    EXPECT_EQ(ka::boot::kImage[at + 1], 0x128A);
    for (std::size_t k = at; k < at + 4; ++k) EXPECT_EQ(ka::boot::kFlags[k], 1) << k;
  }
  EXPECT_EQ(ka::boot::kFlags[first - 1], 0);
  EXPECT_EQ(ka::boot::kFlags[first + 12], 0);  // the lock-level write is not flagged
}

TEST(KaBootImage, ChipEraseStepsAtTheirWordIndices) {
  // Each of steps 5 and 6 begins at its continuation word with the write of
  // the erase operation to IO 0x100C, and flags 8 words before its jump.
  for (std::size_t step : {257u, 266u, 275u}) {
    if (step != 275) {
      EXPECT_EQ(ka::boot::kImage[step + 1], 0x100C) << step;
      for (std::size_t k = step; k < step + 8; ++k) EXPECT_EQ(ka::boot::kFlags[k], 1) << k;
      EXPECT_EQ(ka::boot::kFlags[step + 8], 0) << step;
    } else {
      EXPECT_EQ(ka::boot::kFlags[step], 1);
    }
  }
}

TEST(KaBootImage, CheckValuesDependOnThePath) {
  const auto& c = ka::boot::kCheckValues;
  // Calibration path and the others differ; requests without calibration
  // repeat the values without it.
  EXPECT_NE(c[0], c[2]);
  EXPECT_NE(c[1], c[3]);
  EXPECT_NE(c[0], c[1]);
  EXPECT_EQ(c[4], c[0]);
  EXPECT_EQ(c[5], c[1]);
  EXPECT_EQ(c[6], c[2]);
  EXPECT_EQ(c[7], c[3]);
}

TEST_F(KaModelTest, InitialBlock) {
  initial();
  // Boot ROM stored last word first, with its flags.
  EXPECT_EQ(m().boot_rom[355], ka::boot::kImage[0]);
  EXPECT_EQ(m().boot_rom[0], ka::boot::kImage[355]);
  EXPECT_EQ(m().boot_rom_flags[355 - 257], 1);
  struct Sample {
    const char* what;
    uint32_t value, expected;
  };
  const Sample samples[] = {
      {"flash first", m().flash_array[0], 0xFFFF},  {"flash last", m().flash_array[16383], 0xFFFF},
      {"eeprom", m().eeprom_array[255], 0xFF},      {"config", m().config_row[63], 0xFF},
      {"fuse", m().fuse_row[10], 0xFF},             {"user", m().user_row[0], 0xFF},
      {"signature", m().signature_row[63], 0xFFFF}, {"page buffer", m().page_buffer[0], 0xFFFF},
      {"sram 0", m().sram_bank[0][0], 0},           {"sram 1", m().sram_bank[1][1023], 0},
      {"nvm word", m().nvm_read_word, 0xFFFF},      {"nvm byte", m().nvm_read_byte, 0xFF},
      {"seq state", m().nvm_seq_state, 1},          {"seq flag a", m().nvm_seq_flag_a, 1},
      {"seq flag b", m().nvm_seq_flag_b, 1},        {"seq timer", m().nvm_seq_timer, 0},
  };
  for (const Sample& s : samples) EXPECT_EQ(s.value, s.expected) << s.what;
  const double periods[] = {41.67, 31.25, 25.0, 20.83};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(m().osc_half_period[k], periods[k]);
    EXPECT_DOUBLE_EQ(m().clock_toggle_time[k], 10.0);
  }
  // Through the map: every flash word 0xFFFF, SRAM 0.
  EXPECT_EQ(peek(0, 0x1234, 2).data, 0xFFFFu);
  EXPECT_EQ(peek(1, 0x3FFF).data, 0u);
}

}  // namespace
