// The IO-register layer over a fake model: field write modes and access
// modes, register assembly, change listeners, the facade and the status texts.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "families/ua/registers.h"
#include "tests/ua/fake_model.h"

using ua_test::FakeModel;
using ua_test::Handle;

TEST(UaRegisters, DjbHash) {
  EXPECT_EQ(ua::djbHash(""), 5381u);
  EXPECT_EQ(ua::djbHash("a"), 177670u);
  EXPECT_EQ(ua::djbHash("sim_top.pc"), 0x0D08DFC1u);
  EXPECT_EQ(ua::djbHash(std::string("sim_top.pc")), 0x0D08DFC1u);
  // A byte above 0x7F counts as negative.
  EXPECT_EQ(ua::djbHash("\xFF"), 5381u * 33u - 1u);
  constexpr uint32_t atCompileTime = ua::djbHash("sim_top.cp2osc");
  EXPECT_EQ(atCompileTime, 0x04BA58F8u);
}

TEST(UaRegisters, StatusTexts) {
  EXPECT_EQ(ua::carbonStatusDescription(0), "OK.");
  EXPECT_EQ(ua::carbonStatusDescription(1), "Carbon error occurred.");
  EXPECT_EQ(ua::carbonStatusDescription(2), "A $stop system task has interrupted execution.");
  EXPECT_EQ(ua::carbonStatusDescription(3), "A $finish system task has interrupted execution.");
  EXPECT_EQ(ua::carbonStatusDescription(7), "Unknown carbon status ID.");
  EXPECT_NO_THROW(ua::checkCarbonStatus(0));
  try {
    ua::checkCarbonStatus(1);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Carbon error occurred.");
  }
}

TEST(UaRegisters, FieldWrites) {
  struct Case {
    const char* what;
    unsigned width, netLsb;
    ua::AccessMode access;
    ua::WriteMode mode;
    uint32_t before, written, after;
  } cases[] = {
      {"plain", 4, 2, ua::kReadWrite, ua::kPlain, 0xFFFFFFFF, 0x5, 0xFFFFFFD7},
      {"plain masks to the width", 4, 0, ua::kReadWrite, ua::kPlain, 0, 0xF3, 0x3},
      {"inverted", 4, 4, ua::kReadWrite, ua::kInvert, 0, 0x5, 0xA0},
      {"set", 8, 0, ua::kReadWrite, ua::kSet, 0x11, 0x06, 0x17},
      {"clear", 8, 0, ua::kReadWrite, ua::kClear, 0x17, 0x06, 0x11},
      {"toggle", 8, 0, ua::kReadWrite, ua::kToggle, 0x0F, 0x3C, 0x33},
      {"and", 8, 0, ua::kReadWrite, ua::kAnd, 0x0F, 0x3C, 0x0C},
      {"unknown mode acts as plain", 8, 0, ua::kReadWrite, static_cast<ua::WriteMode>(9), 0x0F, 0x3C, 0x3C},
      {"width 32", 32, 0, ua::kReadWrite, ua::kPlain, 0, 0xDEADBEEF, 0xDEADBEEF},
      {"width 32 inverted", 32, 0, ua::kReadWrite, ua::kInvert, 0, 0x0000FFFF, 0xFFFF0000},
      {"read-only ignores writes", 8, 0, ua::kRead, ua::kPlain, 0x12, 0x34, 0x12},
      {"write-only modes still read the net", 8, 0, ua::kWrite, ua::kSet, 0x01, 0x02, 0x03},
  };
  for (const Case& c : cases) {
    Handle h(new FakeModel);
    h.model->wide = c.before;
    NetBitfield f(c.width, 0, c.netLsb, h.net("sim_top.u.wide"), h.descr, c.access, c.mode);
    f.write(c.written);
    EXPECT_EQ(h.model->wide, c.after) << c.what;
  }
}

TEST(UaRegisters, RegisterAssemblesFieldsAndSplitsWrites) {
  Handle h(new FakeModel);
  BasicRegister reg("R", 0x40);
  // bits 7:4 from the 9-bit net's bits 8:5; bit 0 read from `small`, written
  // inverted into `wide`; bits 3:1 write-only into `small` bits 3:1.
  reg.addBitfield(new NetBitfield(4, 4, 5, h.net("sim_top.u.nine"), h.descr, ua::kReadWrite, ua::kPlain));
  reg.addBitfield(new NetBitfield(1, 0, 0, h.net("sim_top.small"), h.descr, ua::kRead, ua::kPlain));
  reg.addBitfield(new NetBitfield(1, 0, 0, h.net("sim_top.u.wide"), h.descr, ua::kWrite, ua::kInvert));
  reg.addBitfield(new NetBitfield(3, 1, 1, h.net("sim_top.small"), h.descr, ua::kWrite, ua::kPlain));
  EXPECT_EQ(reg.mask(), 0xFFu);
  h.model->nine = 0x1E0;
  h.model->small = 0x01;
  EXPECT_EQ(reg.read(), 0xF1u);  // write-only bits read 0
  reg.write(0x5B);
  EXPECT_EQ(h.model->nine, 0x0A0);
  EXPECT_EQ(h.model->small, 0x0B);  // bit 0 read-only, bits 3:1 = 101
  EXPECT_EQ(h.model->wide, 0u);     // bit 0 written inverted
}

TEST(UaRegisters, FailedAccessThrowsWithStatusText) {
  Handle h(new FakeModel);
  NetBitfield noNet(4, 0, 0, nullptr, h.descr, ua::kReadWrite, ua::kPlain);
  try {
    noNet.read();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Net read failed: Carbon error occurred.");
  }
  try {
    noNet.write(1);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Net write failed: Carbon error occurred.");
  }
  NetBitfield pastTop(4, 0, 6, h.net("sim_top.small"), h.descr, ua::kReadWrite, ua::kPlain);
  EXPECT_THROW(pastTop.read(), std::runtime_error);
}

TEST(UaRegisters, MemoryFieldsReadWriteRowsAndRefuseListeners) {
  Handle h(new FakeModel);
  auto* reg = new BasicRegister("M", 0x50);
  IoFacade facade;
  facade.addRegister(0x50, reg);
  reg->addBitfield(new MemoryBitfield(8, 0, 4, 6, carbonFindMemory(h.descr, "sim_top.mem"), h.descr,
                                      ua::kReadWrite, ua::kPlain));
  facade.write(0x50, 0xA5);
  EXPECT_EQ(h.model->rows[2], 0xA50);
  EXPECT_EQ(facade.read(0x50), 0xA5u);
  struct Listener : RegisterChangeListener {
    void registerChanged(Register*) override {}
  } l;
  EXPECT_FALSE(reg->addChangeListener(&l));
  // A row outside the memory throws the status text alone.
  MemoryBitfield badRow(8, 0, 0, 2, carbonFindMemory(h.descr, "sim_top.mem"), h.descr, ua::kReadWrite,
                        ua::kPlain);
  try {
    badRow.read();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Carbon error occurred.");
  }
}

namespace {

struct Counting : RegisterChangeListener {
  int calls = 0;
  void registerChanged(Register*) override { ++calls; }
};

// Removes itself from its register on its first notification, as a host
// callback that removes its own IO-register watch does.
struct SelfRemoving : RegisterChangeListener {
  Register* reg = nullptr;
  int calls = 0;
  void registerChanged(Register* r) override {
    ++calls;
    r->removeChangeListener(this);
  }
};

}  // namespace

TEST(UaRegisters, ListenersAreNotifiedPerChangeAndMayRemoveThemselves) {
  auto* fake = new FakeModel;
  Handle h(fake);
  BasicRegister reg("R", 0x40);
  reg.addBitfield(new NetBitfield(4, 0, 0, h.net("sim_top.small"), h.descr, ua::kReadWrite, ua::kPlain));
  Counting twice, after;
  SelfRemoving self;
  ASSERT_TRUE(reg.addChangeListener(&twice));
  ASSERT_TRUE(reg.addChangeListener(&self));
  ASSERT_TRUE(reg.addChangeListener(&twice));
  ASSERT_TRUE(reg.addChangeListener(&after));
  fake->onSchedule = [fake] { ++fake->small; };
  carbonSchedule(h.descr, 1);
  EXPECT_EQ(twice.calls, 2);
  EXPECT_EQ(self.calls, 1);
  EXPECT_EQ(after.calls, 1);  // the listener behind the removed one is still called once
  carbonSchedule(h.descr, 2);
  EXPECT_EQ(self.calls, 1);
  EXPECT_EQ(twice.calls, 4);
  EXPECT_TRUE(reg.removeChangeListener(&twice));
  EXPECT_FALSE(reg.removeChangeListener(&self));
  carbonSchedule(h.descr, 3);
  EXPECT_EQ(twice.calls, 5);
  // A change of a net bit outside the field notifies too.
  fake->onSchedule = [fake] { fake->small = static_cast<uint8_t>(fake->small + 0x10); };
  carbonSchedule(h.descr, 4);
  EXPECT_EQ(after.calls, 4);
}

TEST(UaRegisters, FacadeLookups) {
  Handle h(new FakeModel);
  IoFacade facade;
  auto* a = new BasicRegister("A", 0x30);
  a->addBitfield(new NetBitfield(8, 0, 0, h.net("sim_top.small"), h.descr, ua::kReadWrite, ua::kPlain));
  facade.addRegisters({{0x30, a}, {0x31, new BasicRegister("B", 0x31)}});
  EXPECT_TRUE(facade.exists(0x30));
  EXPECT_FALSE(facade.exists(0x32));
  EXPECT_EQ(facade.getRegister("B")->address(), 0x31u);
  EXPECT_EQ(facade.getRegister(""), nullptr);
  EXPECT_EQ(facade.getRegister("C"), nullptr);
  EXPECT_EQ(facade.read(0x32), 0u);
  facade.write(0x32, 1);
  EXPECT_EQ(facade.mask(0x30), 0xFFu);
  EXPECT_EQ(facade.mask(0x31), 0u);
  EXPECT_EQ(facade.read(0x31), 0u);  // no fields
  Counting l;
  EXPECT_FALSE(facade.addRegisterChangeListener(0x32, &l));
  EXPECT_TRUE(facade.addRegisterChangeListener(0x30, &l));
  EXPECT_TRUE(facade.removeRegisterChangeListener(0x30, &l));
  // Replacing a mapping frees the register it replaces.
  facade.addRegister(0x31, new BasicRegister("B2", 0x31));
  EXPECT_EQ(facade.getRegister(0x31)->name(), "B2");

  BasicRegister pins("P", 0x20);
  pins.addPin(nullptr, 3);
  EXPECT_EQ(pins.pins().size(), 8u);
  pins.addPin(nullptr, 12);
  EXPECT_EQ(pins.pins().size(), 32u);
}
