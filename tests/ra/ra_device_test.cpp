// RA devices created through the device framework: the ten devices by name,
// their properties, the factory values through the fuse port, the older
// breakpoint operations, the boot program's start by reset kind and size,
// and two devices through the plug-in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/common/identity.h"
#include "families/ra/device_table.h"
#include "families/ra/state.h"
#include "tests/common/device_checks.h"

namespace {

using qix_test::createDevice;

TEST(RaDevice, CreationByName) {
  qix_test::expectCreationByName<Vsim_top>("Kivo-RA2", {
      {"Kivo-RA2", "Kivo-RA2", 0, false, 0x41},
      {"kivo-rd4", "Kivo-RD4", 0, false, 0x46},
      {"KIVO-RC3", "Kivo-RC3", 0, false, 0x42},
      {"", "Kivo-RA2", 0, true, 0x41},
      {nullptr, "Kivo-RA2", 0, true, 0x41},
      {"Kivo-RA1", "Kivo-RA1", -101, false, 0},
      {"Kivo-RA2 ", "Kivo-RA2 ", -101, false, 0},
  });
}

// Every device: the sizes its properties give, and the values every device
// and its core share.
TEST(RaDevice, PropertiesOfEveryDeviceAndItsCore) {
  for (const qix::DeviceRow* row = ra::deviceTable; row->name; ++row) {
    SCOPED_TRACE(row->name);
    auto device = createDevice(row->name);
    const bool large = row->flashSize == 4096;
    qix_test::expectProperties(*device, {
        {5, 4, large ? 4096ul : 2048ul}, {7, 4, large ? 256ul : 128ul},
        {8, 4, large ? 0x3F00ul : 0x3F80ul}, {9, 4, large ? 128ul : 64ul},
        {6, 4, 0}, {10, 4, 0}, {13, 4, 0}, {14, 4, 9}, {15, 4, 10}, {16, 4, 1},
        {19, -1, 0}, {1039, -1, 0},
    });
    Core* core = device->getCore(0);
    ASSERT_NE(core, nullptr);
    qix_test::expectProperties(*core, {
        {1024, 4, 4}, {1026, 4, 4096}, {1027, 4, 0}, {1028, 4, 32}, {1029, 4, 0}, {1030, 4, 0}, {19, -1, 0},
    }, "register_file");
  }
  auto device = createDevice("Kivo-RB3");
  qix_test::expectNamedTracepointRefused(*device, 0x3F00);
}

TEST(RaDevice, FactoryValuesThroughTheFusePort) {
  auto device = createDevice("Kivo-RD3");
  model_verilated& api = *device->model;
  struct Case {
    uint32_t address, value;
  };
  const Case cases[] = {
      {0x1100, qix::kMakerCode}, {0x1101, ra::kSignatureByte1Small}, {0x1102, 0x45},
      {0x1282, 0x03}, {0x1285, 0xF5}, {0x1201, 0xFF}, {0x128A, qix::kLockUnlocked},
      {0x1200, 0xEA}, {0x1202, 0xAE}, {0x1203, 0x32}, {0x1204, 0x2D},
      // Not written: the erased values stay.
      {0x1283, 0xFF}, {0x1289, 0xFF}, {0x1205, 0xFF}, {0x1103, 0xFFFF},
  };
  for (const Case& c : cases) {
    uint32_t a = c.address;
    EXPECT_EQ(api.dpiPeekFuses(&a), c.value) << std::hex << c.address;
  }
  // The signature bytes at data 0x1100, 0x1102, 0x1104, zeros between.
  Core* core = device->getCore(0);
  unsigned char bytes[6] = {};
  for (uint32_t i = 0; i < 6; ++i) core->readMemory(0x1100 + i, 1, &bytes[i], SEG_DATA);
  EXPECT_EQ(bytes[0], qix::kMakerCode);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], ra::kSignatureByte1Small);
  EXPECT_EQ(bytes[4], 0x45);
}

// Where the reset sequence expects the boot program: a power-on reset
// restores the largest size; other resets keep the size in force.
TEST(RaDevice, BootProgramStartByResetKindAndFlashSize) {
  struct Case {
    int kind;
    uint32_t flashByteMask;
    uint32_t pc;
  };
  const Case cases[] = {
      {0, 0xFFF, 0x800}, {0, 0x7FF, 0x800}, {0, 0x3FF, 0x800},
      {1, 0xFFF, 0x800}, {2, 0xFFF, 0x800},
      {1, 0x7FF, 0x000}, {2, 0x7FF, 0x000}, {2, 0x3FF, 0x000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ra::bootPc(c.kind, c.flashByteMask), c.pc) << c.kind << " " << std::hex << c.flashByteMask;
  }
}

TEST(RaPlugin, UnknownNameIsRefusedAndTwoDevicesKeepTheirOwnState) {
  qix_test::expectPluginDevicesApart(KIVO_RA_PLUGIN, "Kivo-RE1", "Kivo-RA2", "kivo-rd4", 0x3F00, 0x41, 0x46);
}

}  // namespace
