// Memory units and the facade's unit registry.
#include "fw_test_util.h"
#include "framework/mem_facade.h"

namespace {

TEST(VerilogMemUnit, SizeHoldsTheWidthInBytes) {
  unsigned char storage[16] = {};
  const std::pair<unsigned long, unsigned long> widths[] = {{1, 1}, {8, 1}, {12, 2}, {64, 8}, {65, 9}};
  for (const auto& w : widths) {
    VerilogMemUnit unit("v", 0, storage, w.first);
    EXPECT_EQ(unit.getSize(), w.second) << w.first;
    EXPECT_EQ(unit.getBits(), w.first);
  }
}

TEST(VerilogMemUnit, SnapshotFollowsTheStorage) {
  unsigned char storage[3] = {1, 2, 3};
  VerilogMemUnit unit("v", 5, storage, 20);
  EXPECT_EQ(unit.getName(), "v");
  EXPECT_EQ(unit.getAddress(), 5u);
  EXPECT_EQ(unit.isChanged(0, 0), 1);
  EXPECT_EQ(unit.update(0, 0), 3);
  EXPECT_EQ(unit.isChanged(0, 0), 0);
  storage[2] = 9;
  EXPECT_EQ(unit.isChanged(0, 0), 1);
  std::vector<unsigned char> in = {7, 8};
  EXPECT_EQ(unit.write(0, 2, in), 1);
  EXPECT_EQ(storage[0], 7);
  EXPECT_EQ(storage[1], 8);
}

TEST(VerilogMemUnit, NoStorageIsAFailedRead) {
  VerilogMemUnit unit("v", 0, nullptr, 8);
  std::vector<unsigned char> out(1);
  EXPECT_EQ(unit.read(0, 0, out), -1);
  const Captured c = capture([&] { EXPECT_EQ(unit.isChanged(0, 0), -1); });
  EXPECT_EQ(c.err, "Have issues to read the value of VerilogMemUnit\n");
}

TEST(BasicMemUnit, SnapshotOfACoreRange) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  for (int i = 0; i < 3; ++i) fake.setMemoryByte(SEG_EEPROM, 0x10 + i, 0x30 + i);
  BasicMemUnit unit(device->getCore(0), 0x10, 3, SEG_EEPROM);
  EXPECT_EQ(unit.getName(), "N/A");
  EXPECT_EQ(unit.getAddress(), 0x10u);
  EXPECT_EQ(unit.isChanged(0, 0), 1);  // the snapshot starts zeroed
  EXPECT_EQ(unit.isChanged(0, 0), 1);
  EXPECT_EQ(unit.update(0, 0), 3);
  EXPECT_EQ(unit.isChanged(0, 0), 0);
  fake.setMemoryByte(SEG_EEPROM, 0x12, 0);
  EXPECT_EQ(unit.isChanged(0, 0), 1);
  std::vector<unsigned char> out(3);
  EXPECT_EQ(unit.read(0, 0, out), 1);
  EXPECT_EQ(out, (std::vector<unsigned char>{0x30, 0x31, 0}));
  EXPECT_EQ(unit.write(1, 1, std::vector<unsigned char>{0x77}), 1);
  EXPECT_EQ(fake.memoryByte(SEG_EEPROM, 0x11), 0x77);
}

TEST(BasicMemUnit, UnreadableRangeReportsFailure) {
  auto device = makeDevice();
  fakeOf(*device).setMapped(SEG_DATA, 0x800, 4, false);
  BasicMemUnit unit(device->getCore(0), 0x800, 4, SEG_DATA);
  const Captured c = capture([&] {
    EXPECT_EQ(unit.isChanged(0, 0), -1);
    EXPECT_EQ(unit.update(0, 0), -1);
  });
  EXPECT_EQ(c.err,
            "Have issues to read the value of BasicMemUnit\n"
            "Have issues to read the value of BasicMemUnit\n");
}

TEST(BasicMemUnit, OffsetsBeyondTheUnitAreRefused) {
  auto device = makeDevice();
  BasicMemUnit unit(device->getCore(0), 0x10, 2, SEG_DATA);
  std::vector<unsigned char> out(8, 0xEE);
  EXPECT_EQ(unit.read(2, 1, out), -1);
  EXPECT_EQ(unit.read(1, 8, out), 1);  // clipped to the one byte left
  EXPECT_EQ(out[1], 0xEE);
}

TEST(MemFacade, RegistryOwnsItsUnits) {
  auto device = makeDevice();
  Core* core = device->getCore(0);
  MemFacade facade(device->model, false, 0);
  unsigned char storage[1] = {};
  MemUnit* named = new VerilogMemUnit("sig", 0, storage, 8);
  MemUnit* first = new BasicMemUnit(core, 0x10, 1, SEG_DATA);
  MemUnit* second = new BasicMemUnit(core, 0x20, 1, SEG_DATA);
  facade.addMemUnits({{1, named}, {2, first}, {3, second}});
  EXPECT_TRUE(facade.exists(2));
  EXPECT_FALSE(facade.exists(4));
  EXPECT_EQ(facade.getMemUnit(2), first);
  EXPECT_EQ(facade.getMemUnit(9), nullptr);
  EXPECT_EQ(facade.getMemUnit(std::string("N/A")), first);
  EXPECT_EQ(facade.getMemUnit(std::string("sig")), named);
  EXPECT_EQ(facade.getMemUnit(std::string("none")), nullptr);
  // A unit stored twice and a replaced unit are each destroyed exactly once
  // (checked by the sanitizer build).
  facade.addMemUnit(4, second);
  facade.addMemUnit(1, new BasicMemUnit(core, 0x30, 1, SEG_DATA));
}

}  // namespace
