// PA devices created through the device framework: choosing the device by
// name, its properties, the factory values through the fuse port, the older
// breakpoint operations and two devices through the plug-in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "families/common/identity.h"
#include "families/pa/state.h"
#include "tests/common/device_checks.h"

namespace {

using qix_test::createDevice;

TEST(PaDevice, CreationByName) {
  qix_test::expectCreationByName<Vsim_top>("Kivo-PA1", {
      {"Kivo-PA1", "Kivo-PA1", 0, false, 0x51},
      {"kivo-pa2", "Kivo-PA2", 0, false, 0x52},
      {"KIVO-PA3", "Kivo-PA3", 0, false, 0x53},
      {"", "Kivo-PA1", 0, true, 0x51},
      {nullptr, "Kivo-PA1", 0, true, 0x51},
      {"Kivo-PA4", "Kivo-PA4", -101, false, 0},
      {"Kivo-MA1", "Kivo-MA1", -101, false, 0},
  });
}

TEST(PaDevice, PropertiesOfTheDeviceAndItsCore) {
  auto device = createDevice("Kivo-PA2");
  qix_test::expectProperties(*device, {
      {5, 4, 16384}, {6, 4, 0}, {7, 4, 2048}, {8, 4, 0x3800}, {9, 4, 256}, {10, 4, 0},
      {13, 4, 0}, {14, 4, 9}, {15, 4, 10}, {16, 4, 1},
      {1039, 0, 0},  // the system-information text, empty
      {19, -1, 0},   // the older property operation has no signal read
  });
  EXPECT_EQ(device->properties[1039].text, "");
  Core* core = device->getCore(0);
  ASSERT_NE(core, nullptr);
  qix_test::expectProperties(*core, {
      {1024, 4, 4}, {1026, 4, 4096}, {1027, 4, 0}, {1028, 4, 32}, {1029, 4, 0}, {1030, 4, 0},
      {1038, 4, 0}, {1025, -1, 0}, {19, -1, 0},
  }, "register_file");
  qix_test::expectNamedTracepointRefused(*device, 0x3800);
}

TEST(PaDevice, FactoryValuesThroughTheFusePort) {
  auto device = createDevice("Kivo-PA3");
  model_verilated& api = *device->model;
  struct Case {
    uint32_t address, value;
  };
  const Case cases[] = {
      {0x1100, qix::kMakerCode}, {0x1101, 0x9A}, {0x1102, 0x53},
      {0x1282, 0x02}, {0x1285, 0xC4}, {0x128A, qix::kLockUnlocked},
      // Not written: the erased values stay.
      {0x1283, 0xFF}, {0x1289, 0xFF}, {0x1205, 0xFF}, {0x1103, 0xFFFF},
      // Configuration bytes 3 and 4, and the markers.
      {0x1203, 0xFF}, {0x1204, 0x00},
      {0x1206, qix::kFactoryMarker & 0xFFu}, {0x1207, qix::kFactoryMarker >> 8u},
  };
  for (const Case& c : cases) {
    uint32_t a = c.address;
    EXPECT_EQ(api.dpiPeekFuses(&a), c.value) << std::hex << c.address;
  }
}

// A reset kind the model has no request for is refused at once (the model
// stays out of reset), and the host gets control back.
TEST(PaDevice, UnknownResetKindIsRefusedAtOnce) {
  auto device = createDevice("Kivo-PA1");
  testing::internal::CaptureStdout();
  device->reset(static_cast<ResetType>(3));
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("type 3 reset refused: unknown reset type"), std::string::npos) << printed;
  EXPECT_EQ(device->model->dpiGetModelState(0) & 1u, 0u);
}

TEST(PaPlugin, UnknownNameIsRefusedAndTwoDevicesKeepTheirOwnState) {
  qix_test::expectPluginDevicesApart(KIVO_PA_PLUGIN, "Kivo-PA9", "Kivo-PA1", "kivo-pa3", 0x3800, 0x51, 0x53);
}

}  // namespace
