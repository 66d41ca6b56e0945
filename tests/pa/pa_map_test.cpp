// The PA debug memory map over a stand-in with the PA memories: which
// (segment, address, length) reaches which bytes, window ends, the
// configuration row in the data space, the SRAM as 16-bit cells, and the
// latched CPU write that takes debug writes only.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "families/pa/memory_map.h"
#include "tests/common/map_stand.h"

namespace {

struct PaState {
  uint16_t flash_array[8192];
  uint16_t sram_words[1024];
  uint8_t eeprom_array[256];
  uint16_t signature_row[32];
  uint8_t config_row[32], fuse_row[32], user_row[32];
  uint32_t rom_window[512];
  uint8_t rom_window_ready = 1;
  uint32_t pending_data_write = 0;
  uint8_t pending_write_enable = 0;
  uint8_t status_register = 0;

  PaState() {
    for (int i = 0; i < 8192; ++i) flash_array[i] = static_cast<uint16_t>(0x2000 + 5 * i);
    for (int i = 0; i < 1024; ++i) sram_words[i] = static_cast<uint16_t>(0x0101 * (i & 0x7F) + 0x8000);
    for (int i = 0; i < 256; ++i) eeprom_array[i] = static_cast<uint8_t>(~i);
    qix_test::fillRows(*this);
  }
};

const auto& engine = qix_test::engineFor<PaState, pa::kIoEnd, pa::Map<PaState>>;

TEST(PaMemoryMap, ReadsServeTheWindowsAndClipAtTheirEnds) {
  PaState m;
  const uint32_t wLast = m.flash_array[0x1FFF], w0 = m.flash_array[0], w1 = m.flash_array[1];
  qix_test::expectPeeks(engine(), m, {
      {0, 0x0001, 1, 1, w0 >> 8},
      {0, 0x3FFE, 4, 2, wLast},
      {0, 0x4000, 1, 0, 0},
      {1, 0x8001, 3, 3, (w0 >> 8) | w1 << 8},
      {1, 0xBFFF, 2, 1, wLast >> 8},
      {1, 0xC000, 1, 0, 0},
      {1, 0x1101, 1, 1, uint32_t(m.signature_row[0] >> 8)},
      {1, 0x1140, 1, 0, 0},
      {1, 0x1200, 2, 2, uint32_t(m.config_row[0] | m.config_row[1] << 8)},  // in the data space
      {1, 0x121F, 2, 1, m.config_row[31]},
      {1, 0x1220, 1, 0, 0},
      {5, 0x0080, 1, 1, m.config_row[0]},
      {5, 0x0000, 1, 1, m.fuse_row[0]},
      {1, 0x1280, 1, 1, m.fuse_row[0]},
      {1, 0x131F, 2, 1, m.user_row[31]},
      {1, 0x14FE, 4, 2, uint32_t(m.eeprom_array[254] | m.eeprom_array[255] << 8)},
      {1, 0x1500, 1, 0, 0},
      {2, 0x00FE, 4, 2, uint32_t(m.eeprom_array[254] | m.eeprom_array[255] << 8)},
      {2, 0x0100, 1, 0, 0},
      {1, 0x1FFE, 4, 2, (m.rom_window[511] >> 16) & 0xFFFF},
      {1, 0x37FF, 1, 0, 0},
      {1, 0x3800, 2, 2, m.sram_words[0]},
      {1, 0x3BFE, 4, 4, m.sram_words[0x1FF] | uint32_t(m.sram_words[0x200]) << 16},  // one SRAM
      {1, 0x3FFF, 4, 1, uint32_t(m.sram_words[0x3FF] >> 8)},
      {4, 0x1100, 1, 0, 0},
      {3, 0x0000, 1, 0, 0},
      {6, 0x0000, 1, 0, 0},
  });
}

TEST(PaMemoryMap, WritesReachTheCellsAndRows) {
  PaState m;
  const uint16_t cell = m.sram_words[2];
  ASSERT_EQ(engine().poke(m, 0x3805, 1, 1, 0xAB), 1u);
  EXPECT_EQ(m.sram_words[2], (cell & 0x00FF) | 0xAB00) << "the high byte of SRAM cell 2 only";
  ASSERT_EQ(engine().poke(m, 0x1203, 1, 1, 0x5A), 1u);
  EXPECT_EQ(m.config_row[3], 0x5A);
  ASSERT_EQ(engine().poke(m, 0x0010, 6, 2, 0x44332211), 4u) << "at most four bytes";
  EXPECT_EQ(m.eeprom_array[0x13], 0x44);
  EXPECT_EQ(m.eeprom_array[0x14], uint8_t(~0x14)) << "the fifth byte is not written";
  ASSERT_EQ(engine().poke(m, 0x1802, 2, 1, 0xBEEF), 2u);
  EXPECT_EQ(m.rom_window[0] >> 16, 0xBEEFu);
  EXPECT_EQ(m.rom_window_ready, 0) << "the window is restored from the image";
}

// The latched CPU write takes a debug write in place of its target; a debug
// read sees the register itself.
TEST(PaMemoryMap, LatchedWriteTakesDebugWritesOnly) {
  PaState m;
  m.status_register = 0x02;
  m.pending_data_write = 0x03Fu << 19 | 0x80u << 11 | 1u << 9;
  m.pending_write_enable = 1;
  uint32_t data = 0;
  EXPECT_EQ(engine().peek(m, 0x03F, 1, 1, data), 1u);
  EXPECT_EQ(data, 0x02u) << "the register, not the latched byte";
  EXPECT_EQ(engine().poke(m, 0x03F, 1, 4, 0x81), 1u);
  EXPECT_EQ(m.pending_data_write, (0x03Fu << 19 | 0x81u << 11 | 1u << 9));
  EXPECT_EQ(m.status_register, 0x02);
  m.pending_write_enable = 0;
  EXPECT_EQ(engine().poke(m, 0x03F, 1, 4, 0x83), 1u);
  EXPECT_EQ(m.status_register, 0x83) << "not enabled: the register takes it";
}

}  // namespace
