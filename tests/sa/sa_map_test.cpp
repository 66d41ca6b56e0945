// The SA debug memory map as data: its regions through the shared bridge
// engine over a stand-in state, and its IO table against the map's complete
// list of holes.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "families/sa/memory_map.h"
#include "tests/common/map_stand.h"

namespace {

using State = qix_test::MapState<8192, 256, 1024>;
using qix_test::PeekCase;

struct SaMap : ::testing::Test {
  SaMap() {
    s.fill();
    s.sramRegionStart = sa::kSramDataBase;
  }
  State s;
  qix_test::MapEngine<State, sa::kRegionCount> engine{sa::regions};
};

// (segment, address, count) -> (count served, data) over every region, its
// ends and the gaps between; a read of more than four bytes serves four.
TEST_F(SaMap, ReadsServeEachRegionUpToItsEnd) {
  const PeekCase cases[] = {
      {0, 0x0001, 4, 4, 0x06100310}, {1, 0x8001, 4, 4, 0x06100310}, {0, 0x3FFE, 4, 2, 0x6FFD},
      {0, 0x4000, 1, 0, 0},          {1, 0xBFFF, 1, 1, 0x6F},       {1, 0xC000, 1, 0, 0},
      {1, 0x1101, 1, 1, 0xA0},       {1, 0x1140, 1, 0, 0},          {1, 0x1200, 1, 0, 0},
      {1, 0x1280, 1, 1, 0x10},       {1, 0x12A0, 1, 0, 0},          {1, 0x1300, 1, 1, 0x40},
      {1, 0x1320, 1, 0, 0},          {1, 0x14FE, 4, 2, 0x7F7E},     {1, 0x1500, 1, 0, 0},
      {1, 0x1400, 6, 4, 0x83828180}, {1, 0x1400, 0, 0, 0},          {1, 0x1803, 1, 1, 0x15},
      {1, 0x2000, 1, 0, 0},          {1, 0x3BFF, 1, 0, 0},          {1, 0x3C00, 2, 2, 0x0605},
      {1, 0x3E00, 1, 1, 0x05},       {1, 0x3FFF, 1, 1, 0x04},       {1, 0x4000, 1, 0, 0},
      {2, 0xFF, 4, 1, 0x7F},         {2, 0x100, 1, 0, 0},           {5, 0x00, 1, 1, 0x10},
      {5, 0x20, 1, 0, 0},            {5, 0x7F, 1, 0, 0},            {5, 0x85, 1, 1, 0x75},
      {5, 0xA0, 1, 0, 0},            {3, 0x18, 1, 0, 0},            {6, 0x00, 1, 0, 0},
      {4, 0x1100, 1, 0, 0},          {1, 0x0001C000, 1, 0, 0},
  };
  qix_test::expectPeeks(engine.map, s, cases);
}

// Writes store the bytes they serve, at most four (the bytes after the
// fourth are not zeroed); the boot-ROM window refuses writes, which the next
// CPU clock edge would undo.
TEST_F(SaMap, WritesStoreTheServedBytesAndTheRomWindowRefuses) {
  struct Case {
    int segment;
    uint32_t address, count, data, served;
  };
  const Case cases[] = {
      {1, 0x1400, 6, 0x44332211, 4}, {1, 0x1101, 1, 0x12, 1}, {1, 0x1803, 1, 0xEE, 0},
      {1, 0x1800, 4, 0xEEEEEEEE, 0}, {0, 0x3FFF, 2, 0x99, 1}, {5, 0x9F, 1, 0x66, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine.map.poke(s, c.address, c.count, c.segment, c.data), c.served)
        << "segment " << c.segment << " address 0x" << std::hex << c.address;
  EXPECT_EQ(s.eeprom[0], 0x11);
  EXPECT_EQ(s.eeprom[3], 0x44);
  EXPECT_EQ(s.eeprom[4], 0x80 ^ 4) << "bytes past the fourth are not written";
  EXPECT_EQ(s.eeprom[5], 0x80 ^ 5);
  EXPECT_EQ(s.signature[0], 0x1201);
  EXPECT_EQ(s.rom[3], 0x15);
  EXPECT_EQ(s.flash[0x1FFF], 0x9900 | ((0x1000 + 3 * 0x1FFF) & 0xFF));
  EXPECT_EQ(s.config[31], 0x66);
}

// Every IO address below 0x1100 is either one of the map's holes or a served
// register; the read-only, empty and own-rule registers are the map's.
TEST(SaIoTable, HolesAndRegistersPartitionTheIoSpace) {
  const std::pair<uint32_t, uint32_t> holes[] = {
      {0x000C, 0x001B}, {0x0020, 0x0033}, {0x0035, 0x003C}, {0x0043, 0x004F}, {0x0051, 0x005F}, {0x0065, 0x006F},
      {0x0077, 0x0077}, {0x007B, 0x007F}, {0x0085, 0x0087}, {0x008C, 0x008F}, {0x0093, 0x009F}, {0x00A2, 0x00AF},
      {0x00B2, 0x00FF}, {0x0102, 0x010F}, {0x0114, 0x011F}, {0x0123, 0x013F}, {0x014E, 0x014F}, {0x0154, 0x0154},
      {0x0156, 0x017F}, {0x0184, 0x0189}, {0x018C, 0x0191}, {0x019F, 0x01A1}, {0x01A4, 0x01BF}, {0x01C2, 0x01C4},
      {0x01CD, 0x01FF}, {0x0204, 0x03FF}, {0x040B, 0x040F}, {0x0418, 0x041F}, {0x042B, 0x042F}, {0x0438, 0x043F},
      {0x044B, 0x044F}, {0x0458, 0x05FF}, {0x0607, 0x0607}, {0x060E, 0x060F}, {0x0618, 0x067F}, {0x0681, 0x0681},
      {0x0683, 0x0685}, {0x0688, 0x069F}, {0x06A3, 0x07FF}, {0x080A, 0x080A}, {0x080F, 0x080F}, {0x0825, 0x09FF},
      {0x0A08, 0x0A08}, {0x0A0D, 0x0A0D}, {0x0A10, 0x0A1F}, {0x0A22, 0x0A25}, {0x0A2E, 0x0A35}, {0x0A3E, 0x0A3F},
      {0x0A42, 0x0A43}, {0x0A4E, 0x0EFF}, {0x0F03, 0x0F04}, {0x0F06, 0x0F06}, {0x0F09, 0x0F0B}, {0x0F0E, 0x0F17},
      {0x0F1A, 0x0FFF}, {0x1005, 0x1005}, {0x1010, 0x10FF},
  };
  auto isHole = [&](uint32_t a) {
    for (const auto& h : holes)
      if (a >= h.first && a <= h.second) return true;
    return false;
  };
  for (uint32_t a = 0; a < 0x1100; ++a) EXPECT_EQ(sa::findIo(a) == nullptr, isHole(a)) << std::hex << a;
  EXPECT_EQ(sa::findIo(0x1100), nullptr);

  using qix::map::IoAccess;
  qix_test::expectIoSpans(sa::findIo, {
      {0x040, IoAccess::ReadOnly, 0x3F, 0x00}, {0x063, IoAccess::ReadOnly, 0xF3, 0x00},
      {0x141, IoAccess::ReadOnly, 0x0F, 0x00}, {0x151, IoAccess::ReadOnly, 0x01, 0x00},
      {0xF01, IoAccess::ReadOnly, 0xFF, 0x00}, {0xF19, IoAccess::ReadOnly, 0x01, 0x00},
      {0x146, IoAccess::Inert, 0x00, 0x00},    {0x457, IoAccess::Inert, 0x00, 0x00},
      {0x101, IoAccess::Own, 0x81, 0x80},      {0x402, IoAccess::Own, 0xFF, 0xFF},
      {0x445, IoAccess::Own, 0x3F, 0x3F},      {0x611, IoAccess::Own, 0xFF, 0xFF},
      {0xA41, IoAccess::Own, 0x71, 0x71},      {0x81A, IoAccess::Own, 0x06, 0x07},
      {0x0B0, IoAccess::Plain, 0x31, 0x31},    {0x100C, IoAccess::Plain, 0xFF, 0xFF},
  });
}

}  // namespace
