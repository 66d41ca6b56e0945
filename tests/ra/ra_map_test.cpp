// The RA debug memory map over a stand-in with the RA memories: which
// (segment, address, length) reaches which bytes, window ends, the SRAM
// repeated on smaller devices, the latched CPU write; the IO register table.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "families/ra/memory_map.h"
#include "tests/common/map_stand.h"

namespace {

struct RaState {
  uint16_t flash[2048];
  uint8_t sram[256];
  uint8_t sram_mask = 0xFF;
  uint8_t eeprom[128];
  uint16_t signature_row[32];
  uint8_t config_row[32], fuse_row[32], user_row[32];
  uint32_t rom_window[512];
  uint32_t pending_data_write = 0;
  uint8_t pending_write_enable = 0;
  uint8_t status_register = 0;

  RaState() {
    for (int i = 0; i < 2048; ++i) flash[i] = static_cast<uint16_t>(0x1000 + 3 * i);
    for (int i = 0; i < 256; ++i) sram[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 128; ++i) eeprom[i] = static_cast<uint8_t>(i ^ 0x55);
    qix_test::fillRows(*this);
  }
};

const auto& engine = qix_test::engineFor<RaState, ra::kIoEnd, ra::Map<RaState>>;

TEST(RaMemoryMap, ReadsServeTheWindowsAndClipAtTheirEnds) {
  RaState m;
  const uint32_t w7ff = m.flash[0x7FF], w0 = m.flash[0], w1 = m.flash[1];
  qix_test::expectPeeks(engine(), m, {
      {0, 0x0FFE, 4, 2, w7ff},                                     // program memory end
      {0, 0x1000, 1, 0, 0},
      {0, 0x0000, 8, 4, w0 | w1 << 16},                            // at most four bytes
      {1, 0x8001, 3, 3, (w0 >> 8) | w1 << 8},                      // flash window
      {1, 0x8FFF, 2, 1, uint32_t(m.flash[0x7FF] >> 8)},
      {1, 0x9000, 1, 0, 0},
      {1, 0x113F, 1, 1, uint32_t(m.signature_row[31] >> 8)},      // signature cells
      {1, 0x1140, 1, 0, 0},
      {1, 0x1200, 1, 0, 0},                                        // no configuration window
      {5, 0x0080, 1, 1, m.config_row[0]},
      {5, 0x009F, 2, 1, m.config_row[31]},
      {5, 0x0000, 1, 1, m.fuse_row[0]},
      {5, 0x0020, 1, 0, 0},
      {5, 0x00A0, 1, 0, 0},
      {1, 0x129F, 2, 1, m.fuse_row[31]},
      {1, 0x12A0, 1, 0, 0},
      {1, 0x131F, 2, 1, m.user_row[31]},
      {1, 0x1400, 2, 2, uint32_t(m.eeprom[0] | m.eeprom[1] << 8)},
      {1, 0x147F, 4, 1, m.eeprom[127]},
      {1, 0x1480, 1, 0, 0},
      {2, 0x007F, 4, 1, m.eeprom[127]},
      {2, 0x0080, 1, 0, 0},
      {1, 0x1FFE, 4, 2, (m.rom_window[511] >> 16) & 0xFFFF},      // ROM window end
      {1, 0x3EFF, 1, 0, 0},
      {1, 0x3FFE, 4, 2, 0xFFFE},
      {4, 0x1100, 1, 0, 0},                                        // IO segment: IO only
      {3, 0x0000, 1, 0, 0},
      {6, 0x0000, 1, 0, 0},
      {7, 0x0000, 1, 0, 0},
      {-1, 0x0000, 1, 0, 0},
  });
}

// A device with 128 bytes of SRAM shows them twice in the window.
TEST(RaMemoryMap, SmallerSramRepeatsInTheWindow) {
  RaState m;
  m.sram_mask = 0x7F;
  uint32_t low = 0, high = 0;
  ASSERT_EQ(engine().peek(m, 0x3F05, 1, 1, low), 1u);
  ASSERT_EQ(engine().peek(m, 0x3F85, 1, 1, high), 1u);
  EXPECT_EQ(low, high);
  ASSERT_EQ(engine().poke(m, 0x3FC0, 1, 1, 0x5A), 1u);
  EXPECT_EQ(m.sram[0x40], 0x5A);
  EXPECT_EQ(m.sram[0xC0], 0xC0) << "the upper half is not reached";
}

TEST(RaMemoryMap, WritesStoreWhatReadsShow) {
  struct Case {
    int segment;
    uint32_t address, length, data;
    uint32_t served;
  };
  const Case cases[] = {
      {0, 0x0001, 1, 0xAB, 1},           {1, 0x8FFC, 8, 0x44332211, 4},
      {1, 0x1105, 1, 0x77, 1},           {1, 0x1281, 2, 0x2211, 2},
      {1, 0x131E, 4, 0x44332211, 2},     {1, 0x147E, 2, 0x2211, 2},
      {2, 0x0010, 3, 0x332211, 3},       {1, 0x1801, 2, 0x2211, 2},
      {1, 0x3F10, 4, 0x44332211, 4},     {5, 0x0081, 1, 0x99, 1},
      {5, 0x0003, 1, 0x98, 1},
  };
  for (const Case& c : cases) {
    RaState m;
    EXPECT_EQ(engine().poke(m, c.address, c.length, c.segment, c.data), c.served)
        << "segment " << c.segment << " address " << std::hex << c.address;
    uint32_t back = 0;
    EXPECT_EQ(engine().peek(m, c.address, c.length, c.segment, back), c.served);
    const uint32_t mask = c.served >= 4 ? 0xFFFFFFFFu : (1u << (8 * c.served)) - 1;
    EXPECT_EQ(back, c.data & mask) << "segment " << c.segment << " address " << std::hex << c.address;
  }
  RaState m;
  const uint16_t before = m.flash[0];
  engine().poke(m, 0x0001, 1, 0, 0xAB);
  EXPECT_EQ(m.flash[0], (before & 0x00FF) | 0xAB00) << "the other byte of the word stays";
  for (int segment : {3, 6, 1}) {
    const uint32_t address = segment == 1 ? 0x1200 : 0;
    EXPECT_EQ(engine().poke(m, address, 1, segment, 0), 0u) << segment;
  }
}

// A CPU write latched by the data bus shows in place of its target, for reads
// and writes, only while the write is valid and enabled.
TEST(RaMemoryMap, LatchedWriteShowsInPlaceOfItsTarget) {
  RaState m;
  m.status_register = 0x02;
  auto latch = [&m](uint32_t address, uint8_t data, bool enabled) {
    m.pending_data_write = address << 18 | uint32_t(data) << 10 | 1u << 8;
    m.pending_write_enable = enabled;
  };
  uint32_t data = 0;
  latch(0x500, 0xAB, true);
  EXPECT_EQ(engine().peek(m, 0x500, 1, 1, data), 1u) << "seen although no register is there";
  EXPECT_EQ(data, 0xABu);
  latch(0x500, 0xAB, false);
  EXPECT_EQ(engine().peek(m, 0x500, 1, 1, data), 0u);
  latch(0x03F, 0x80, true);
  EXPECT_EQ(engine().peek(m, 0x03F, 1, 4, data), 1u);
  EXPECT_EQ(data, 0x80u) << "before the status register takes it";
  EXPECT_EQ(engine().poke(m, 0x03F, 1, 1, 0x81), 1u);
  EXPECT_EQ(m.pending_data_write, (0x03Fu << 18 | 0x81u << 10 | 1u << 8));
  EXPECT_EQ(m.status_register, 0x02) << "the register itself is not written";
  EXPECT_EQ(engine().peek(m, 0x03E, 1, 1, data), 0u) << "another address: no register in this stand";
}

// The IO register table: the readable addresses and what a debug write does.
TEST(RaIoRegisters, TableServesTheReadableAddresses) {
  std::size_t readable = 0;
  uint32_t previous = 0;
  for (std::size_t i = 0; i < ra::kIoSpanCount; ++i) {
    const ra::IoSpan& s = ra::kIoSpans[i];
    ASSERT_LE(s.first, s.last);
    ASSERT_LT(s.last, ra::kIoEnd);
    if (i > 0) {
      ASSERT_GT(s.first, previous) << "spans in order, without overlap";
    }
    previous = s.last;
    readable += s.last - s.first + 1u;
    if (s.write == ra::IoWrite::None || s.write == ra::IoWrite::Ignore) {
      EXPECT_EQ(s.mask, 0) << s.first;
    }
  }
  EXPECT_EQ(readable, 337u);

  using W = ra::IoWrite;
  struct Case {
    uint32_t address;
    bool served;
    W write;
    uint8_t mask;
  };
  const Case cases[] = {
      {0x000, true, W::Store, 0xFF}, {0x00B, true, W::Store, 0x0F}, {0x00C, false, W::None, 0},
      {0x040, true, W::None, 0},     {0x042, true, W::Store, 0x07}, {0x063, true, W::None, 0},
      {0x101, true, W::Store, 0x80}, {0x141, true, W::None, 0},     {0x146, true, W::Ignore, 0},
      {0x151, true, W::None, 0},     {0x154, false, W::None, 0},    {0x401, true, W::Or, 0xFF},
      {0x402, true, W::AndNot, 0xFF}, {0x421, true, W::Or, 0x3F},   {0x446, true, W::AndNot, 0x0F},
      {0x417, true, W::Store, 0x8F}, {0x436, true, W::Ignore, 0},   {0x437, true, W::Ignore, 0},
      {0x438, false, W::None, 0},    {0x453, true, W::Store, 0x8F}, {0x454, true, W::Ignore, 0},
      {0x457, true, W::Ignore, 0},   {0x458, false, W::None, 0},    {0x500, false, W::None, 0},
      {0x611, true, W::Store, 0x03}, {0x801, true, W::Store, 0xC7}, {0x824, true, W::Store, 0xFF},
      {0xA0A, true, W::Store, 0x73}, {0xA89, true, W::Store, 0xD5}, {0xAAF, true, W::Store, 0x0F},
      {0xF01, true, W::None, 0},     {0xF19, true, W::None, 0},     {0x1005, false, W::None, 0},
      {0x100F, true, W::Store, 0x1F}, {0x10FF, false, W::None, 0},
  };
  for (const Case& c : cases) {
    const ra::IoSpan* s = ra::ioSpan(c.address);
    ASSERT_EQ(s != nullptr, c.served) << std::hex << c.address;
    if (!s) continue;
    EXPECT_EQ(s->write, c.write) << std::hex << c.address;
    EXPECT_EQ(s->mask, c.mask) << std::hex << c.address;
  }
  // The 16-bit and 12-bit registers are written a byte at a time: both
  // halves of every pair take writes.
  for (uint32_t low : {0x03Du, 0x120u, 0x148u, 0x14Au, 0x14Cu, 0xA20u, 0xA26u, 0xA28u, 0xA2Au, 0xA2Cu,
                       0xA36u, 0xA38u, 0xA3Au, 0xA3Cu, 0xA4Au, 0xA4Cu, 0x1006u, 0x1008u, 0xAA2u, 0xAA4u,
                       0xAA8u, 0xAAAu, 0xAACu, 0xAAEu}) {
    for (uint32_t a : {low, low + 1}) {
      const ra::IoSpan* s = ra::ioSpan(a);
      ASSERT_NE(s, nullptr) << std::hex << a;
      EXPECT_EQ(s->write, ra::IoWrite::Store) << std::hex << a;
    }
  }
}

}  // namespace
