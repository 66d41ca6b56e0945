// The NA debug memory map as data: its regions through the shared bridge
// engine over a stand-in state, and its IO table against the served and
// unserved addresses of the map.
#include <gtest/gtest.h>

#include <cstdint>

#include "families/na/memory_map.h"
#include "tests/common/map_stand.h"

namespace {

using State = qix_test::MapState<4096, 128, 512>;
using qix_test::PeekCase;

struct NaMap : ::testing::Test {
  NaMap() {
    s.fill();
    s.sramRegionStart = na::kSramDataBase;
  }
  State s;
  qix_test::MapEngine<State, na::kRegionCount> engine{na::regions};
};

// (segment, address, count) -> (count served, data) over every region, its
// ends and the gaps between; a read of more than four bytes serves four.
TEST_F(NaMap, ReadsServeEachRegionUpToItsEnd) {
  const PeekCase cases[] = {
      {0, 0x0000, 1, 1, 0x00},       {0, 0x0001, 4, 4, 0x06100310}, {0, 0x1FFF, 4, 1, 0x3F},
      {0, 0x2000, 1, 0, 0},          {1, 0x8001, 1, 1, 0x10},       {1, 0x9FFF, 2, 1, 0x3F},
      {1, 0xA000, 1, 0, 0},          {1, 0x1100, 2, 2, 0xA001},     {1, 0x1102, 1, 1, 0x11},
      {1, 0x113F, 4, 1, 0xA1},       {1, 0x1140, 1, 0, 0},          {1, 0x1200, 1, 0, 0},
      {1, 0x1280, 2, 2, 0x1110},     {1, 0x129F, 1, 1, 0x2F},       {1, 0x12A0, 1, 0, 0},
      {1, 0x131F, 1, 1, 0x5F},       {1, 0x1320, 1, 0, 0},          {1, 0x147E, 4, 2, 0xFFFE},
      {1, 0x1480, 1, 0, 0},          {1, 0x1400, 6, 4, 0x83828180}, {1, 0x1400, 0, 0, 0},
      {1, 0x1800, 1, 1, 0x00},       {1, 0x1801, 1, 1, 0x07},       {1, 0x1FFF, 2, 1, 0xF9},
      {1, 0x2000, 1, 0, 0},          {1, 0x3DFF, 1, 0, 0},          {1, 0x3E00, 2, 2, 0x0605},
      {1, 0x3FFF, 4, 1, 0x04},       {1, 0x4000, 1, 0, 0},          {1, 0x7FFF, 1, 0, 0},
      {2, 0x7E, 4, 2, 0xFFFE},       {2, 0x80, 1, 0, 0},            {5, 0x05, 1, 1, 0x15},
      {5, 0x20, 1, 0, 0},            {5, 0x80, 1, 1, 0x70},         {5, 0x9F, 4, 1, 0x8F},
      {5, 0xA0, 1, 0, 0},            {3, 0x10, 1, 0, 0},            {6, 0x00, 1, 0, 0},
      {4, 0x1080, 1, 0, 0},          {4, 0x1100, 1, 0, 0},          {-1, 0x0000, 1, 0, 0},
  };
  qix_test::expectPeeks(engine.map, s, cases);
}

// A smaller SRAM (Kivo-NC3's 256 bytes) repeats through 0x3E00-0x3FFF: the
// debug view takes the CPU's cell, address AND the mask.
TEST_F(NaMap, SmallerSramRepeatsThroughTheWindow) {
  s.sramIndexMask = na::sramSize(0xEE).indexMask;
  const PeekCase cases[] = {{1, 0x3F00, 1, 1, 0x05}, {1, 0x3E00, 1, 1, 0x05}, {1, 0x3EFF, 1, 1, 0x04}};
  qix_test::expectPeeks(engine.map, s, cases);
  uint32_t data = 0;
  EXPECT_EQ(engine.map.poke(s, 0x3FFF, 1, 1, 0x77), 1u);
  EXPECT_EQ(s.sram[0xFF], 0x77);
  EXPECT_EQ(engine.map.peek(s, 0x3EFF, 1, 1, data), 1u);
  EXPECT_EQ(data, 0x77u);
}

// Writes store the bytes they serve, one lane of a word at a time, at most
// four; the boot-ROM window refuses a write (the next CPU clock edge would
// rebuild it); the configuration row is reached only through segment 5.
TEST_F(NaMap, WritesStoreTheServedBytesOnly) {
  struct Case {
    int segment;
    uint32_t address, count, data, served;
  };
  const Case cases[] = {
      {0, 0x0001, 1, 0xAB, 1}, {1, 0x9FFF, 2, 0x5C5C, 1}, {2, 0x7F, 1, 0x12, 1}, {1, 0x1101, 1, 0x34, 1},
      {1, 0x1200, 1, 0x99, 0}, {5, 0x80, 1, 0x99, 1},     {1, 0x1800, 1, 0x5A, 0}, {1, 0x1404, 6, 0x44332211, 4},
      {3, 0x00, 1, 0x55, 0},   {1, 0x4000, 1, 0x55, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine.map.poke(s, c.address, c.count, c.segment, c.data), c.served)
        << "segment " << c.segment << " address 0x" << std::hex << c.address;
  EXPECT_EQ(s.flash[0], 0xAB00);
  EXPECT_EQ(s.flash[0xFFF], 0x5C00 | (0x3FFD & 0xFF));
  EXPECT_EQ(s.eeprom[0x7F], 0x12);
  EXPECT_EQ(s.signature[0], 0x3401);
  EXPECT_EQ(s.config[0], 0x99);
  EXPECT_EQ(s.rom[0], 0x00) << "the boot-ROM window is not written";
  EXPECT_EQ(s.eeprom[4], 0x11);
  EXPECT_EQ(s.eeprom[7], 0x44);
  EXPECT_EQ(s.eeprom[8], 0x80 ^ 8) << "bytes past the fourth are not written";
  EXPECT_EQ(s.eeprom[9], 0x80 ^ 9);
}

// The IO table serves 361 addresses (355 of them take a write) and no
// others; the listed holes, read-only and empty registers are what the map
// says.
TEST(NaIoTable, ServesTheMapsRegistersAndNothingElse) {
  std::size_t served = 0, writable = 0;
  for (uint32_t a = 0; a < 0x1100; ++a) {
    const qix::map::IoSpan* s = na::findIo(a);
    if (!s) continue;
    ++served;
    writable += s->access != qix::map::IoAccess::ReadOnly;
  }
  EXPECT_EQ(served, 361u);
  EXPECT_EQ(writable, 355u);

  const uint32_t holes[] = {0x00C, 0x01B, 0x020, 0x033, 0x035, 0x03C, 0x043, 0x04F, 0x065, 0x06F, 0x077, 0x07B,
                            0x07E, 0x07F, 0x154, 0x607, 0x60E, 0x60F, 0x61D, 0x61F, 0x80A, 0xA08, 0xA0D, 0xAB0,
                            0xEFF, 0xF15, 0x1005, 0x1010, 0x107F, 0x10FF};
  for (uint32_t a : holes) EXPECT_EQ(na::findIo(a), nullptr) << std::hex << a;

  using qix::map::IoAccess;
  qix_test::expectIoSpans(na::findIo, {
      {0x040, IoAccess::ReadOnly, 0x3F, 0x00}, {0x063, IoAccess::ReadOnly, 0xF3, 0x00},
      {0x141, IoAccess::ReadOnly, 0x0F, 0x00}, {0x151, IoAccess::ReadOnly, 0x01, 0x00},
      {0xF01, IoAccess::ReadOnly, 0xFF, 0x00}, {0xF19, IoAccess::ReadOnly, 0x01, 0x00},
      {0x146, IoAccess::Inert, 0x00, 0x00},    {0x456, IoAccess::Inert, 0x00, 0x00},
      {0x457, IoAccess::Inert, 0x00, 0x00},    {0x101, IoAccess::Own, 0x81, 0x80},
      {0x81A, IoAccess::Own, 0x06, 0x07},      {0x401, IoAccess::Own, 0xFF, 0xFF},
      {0x446, IoAccess::Own, 0x3F, 0x3F},      {0x455, IoAccess::Own, 0x8F, 0x8F},
      {0x403, IoAccess::Plain, 0xFF, 0xFF},    {0x034, IoAccess::Plain, 0x07, 0x07},
      {0x008, IoAccess::Plain, 0x3F, 0x3F},    {0x1000, IoAccess::Plain, 0x1F, 0x1F},
      {0x100F, IoAccess::Plain, 0x1F, 0x1F},   {0xAAF, IoAccess::Plain, 0x0F, 0x0F},
  });
}

}  // namespace
