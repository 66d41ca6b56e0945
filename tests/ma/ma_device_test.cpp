// MA devices created through the device framework: choosing the device by
// name, its properties and the older breakpoint and property operations.
#include <gtest/gtest.h>

#include "families/ma/state.h"
#include "tests/common/device_checks.h"

namespace {

using qix_test::createDevice;
using qix_test::CreationCase;
using qix_test::PropertyCase;

TEST(MaDevice, CreationByName) {
  qix_test::expectCreationByName<Vsim_top>("Kivo-MA1", {
      {"Kivo-MA1", "Kivo-MA1", 0, false, 0x31},
      {"kivo-ma2", "Kivo-MA2", 0, false, 0x32},
      {"KIVO-MA3", "Kivo-MA3", 0, false, 0x33},
      {"", "Kivo-MA1", 0, true, 0x31},
      {nullptr, "Kivo-MA1", 0, true, 0x31},
      {"Kivo-MA4", "Kivo-MA4", -101, false, 0},
      {"Kivo-MA2 ", "Kivo-MA2 ", -101, false, 0},
  });
}

TEST(MaDevice, Properties) {
  auto device = createDevice("Kivo-MA2");
  qix_test::expectProperties(*device, {
      {5, 4, 16384}, {6, 4, 0}, {7, 4, 2048}, {8, 4, 0x3800}, {9, 4, 256}, {10, 4, 0},
      {13, 4, 0},    {14, 4, 9}, {15, 4, 10}, {16, 4, 1},
      {19, -1, 0},  // the older property operation has no signal read
  });
  Core* core = device->getCore(0);
  ASSERT_NE(core, nullptr);
  qix_test::expectProperties(*core, {
      {1024, 4, 4}, {1026, 4, 4096}, {1027, 4, 0}, {1028, 4, 32}, {1029, 4, 0}, {1030, 4, 0},
      {19, -1, 0},
  }, "register_file");
}

TEST(MaDevice, NamedTracepointsAreRefused) {
  auto device = createDevice("Kivo-MA1");
  qix_test::expectNamedTracepointRefused(*device, 0x3800);
}

// ---- through the plug-in, as a host loads it

TEST(MaPluginTest, UnknownNameIsRefusedAndTwoDevicesKeepTheirOwnState) {
  qix_test::expectPluginDevicesApart(KIVO_MA_PLUGIN, "Kivo-MA4", "Kivo-MA1", "kivo-ma3", 0x3800, 0x31, 0x33);
}

}  // namespace
