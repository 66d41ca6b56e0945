// Creating KA devices: the device table chosen by name, the properties, the
// core and the factory values in the model's fuse space. The reset and clock
// logic of the model is not built yet, so the power-on reset of creation
// reports its failure; creation itself completes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "families/ka/constants.h"
#include "families/ka/device_table.h"
#include "framework/model_device.h"
#include "framework/model_verilated.h"

namespace {

std::unique_ptr<Model_device> create(const char* name, std::string* out = nullptr) {
  testing::internal::CaptureStdout();
  std::unique_ptr<Model_device> device(new Model_device(name));
  const std::string printed = testing::internal::GetCapturedStdout();
  if (out) *out = printed;
  return device;
}

unsigned long intProperty(Model_device& d, int id) {
  unsigned long v = 0xDEAD;
  EXPECT_EQ(d.getIntProperty(id, &v, nullptr), 4) << id;
  return v;
}

uint32_t fuse(Model_device& d, uint32_t address) { return d.model->dpiPeekFuses(&address); }

TEST(KaConfig, ChoosesTheRowByNameWithoutRegardToCase) {
  std::string printed;
  auto device = create("kivo-kb2", &printed);
  EXPECT_EQ(device->status, 0);
  EXPECT_STREQ(device->deviceName, "Kivo-KB2");
  char name[32] = {};
  device->getStringProperty(0, sizeof(name), name, nullptr);
  EXPECT_STREQ(name, "Kivo-KB2");
  EXPECT_EQ(printed.find("Warning"), std::string::npos);
  ASSERT_EQ(device->cores.size(), 1u);
  EXPECT_NE(device->getCore(0), nullptr);
  EXPECT_EQ(device->makerCode, ka::kMakerCode);

  const struct {
    int id;
    unsigned long value;
  } properties[] = {{5, 32768}, {6, 0}, {7, 2048}, {8, 0x3800}, {9, 256}, {10, 0},
                    {13, 0},    {14, 9}, {15, 10},  {16, 1},     {17, 1}};
  for (const auto& p : properties) EXPECT_EQ(intProperty(*device, p.id), p.value) << p.id;

  const ka::DeviceInfo* row = ka::findDevice("Kivo-KB2");
  const struct {
    uint32_t address, value;
  } cells[] = {{0x1100, ka::kMakerCode}, {0x1101, ka::kSignatureByte1}, {0x1102, row->signature2},
               {0x1280, 0x00},           {0x1281, 0x0F},                {0x1282, 0x03},
               {0x1283, 0xFF},           {0x1285, 0xF5},                {0x1289, 0xFF},
               {0x128A, ka::kLockUnlocked}, {0x1200, 0xFF},             {0x1201, 0xFF},
               {0x1202, 0xAE},           {0x1203, 0x32},                {0x1204, 0x25},
               {0x1205, 0xFF},           {0x1206, ka::kFactoryMarkerLow}, {0x1207, ka::kFactoryMarkerHigh}};
  for (const auto& c : cells) EXPECT_EQ(fuse(*device, c.address), c.value) << std::hex << c.address;
  const uint32_t zero = 0;
  EXPECT_EQ(device->model->dpiGetSignature(&zero),
            (uint32_t(ka::kMakerCode) << 16) | (ka::kSignatureByte1 << 8) | row->signature2);
}

TEST(KaConfig, EveryRowKeepsFuse5AndConfigurationByte1) {
  for (const ka::DeviceInfo* row = ka::deviceTable; row->name; ++row) {
    auto device = create(row->name);
    EXPECT_STREQ(device->deviceName, row->name);
    EXPECT_EQ(fuse(*device, 0x1285), 0xF5u) << row->name;
    EXPECT_EQ(fuse(*device, 0x1201), 0xFFu) << row->name;
    EXPECT_EQ(fuse(*device, 0x1204), row->config4) << row->name;
  }
}

TEST(KaConfig, EmptyNameTakesTheFirstRowWithAWarning) {
  for (const char* name : {"", static_cast<const char*>(nullptr)}) {
    std::string printed;
    auto device = create(name, &printed);
    EXPECT_EQ(device->status, 0);
    EXPECT_STREQ(device->deviceName, "Kivo-KA1");
    EXPECT_EQ(printed.rfind("Warning: No device specifed, assuming Kivo-KA1\n", 0), 0u) << printed;
    EXPECT_EQ(fuse(*device, 0x1204), 0xB5u);
  }
}

TEST(KaConfig, UnknownNameLeavesNoCore) {
  for (const char* name : {"Kivo-KA", "Kivo-KA1 ", "Kivo-XY9"}) {
    auto device = create(name);
    EXPECT_EQ(device->status, -101) << name;
    EXPECT_STREQ(device->deviceName, name);
    EXPECT_TRUE(device->cores.empty());
    ASSERT_NE(device->model, nullptr);  // the model exists all the same
    EXPECT_EQ(fuse(*device, 0x1100), 0xFFFFu);  // no factory value written
  }
}

}  // namespace
