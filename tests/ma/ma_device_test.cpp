// MA devices created through the device framework: choosing the device by
// name, its properties and the older breakpoint and property operations.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "families/common/identity.h"
#include "families/ma/state.h"
#include "framework/host_api.h"
#include "framework/model_device.h"
#include "framework/qix8.h"

namespace {

// Creates a device and captures what its creation prints.
std::unique_ptr<Model_device> create(const char* name, std::string* printed = nullptr) {
  testing::internal::CaptureStdout();
  std::unique_ptr<Model_device> device(new Model_device(name));
  const std::string out = testing::internal::GetCapturedStdout();
  if (printed) *printed = out;
  return device;
}

TEST(MaDevice, CreationByName) {
  const std::string warning = "Warning: No device specifed, assuming Kivo-MA1\n";
  struct Case {
    const char* asked;
    const char* name;  // the device name afterwards
    int status;
    bool warns;
    uint32_t signature2;  // 0: no factory values written
  };
  const Case cases[] = {
      {"Kivo-MA1", "Kivo-MA1", 0, false, 0x31},
      {"kivo-ma2", "Kivo-MA2", 0, false, 0x32},
      {"KIVO-MA3", "Kivo-MA3", 0, false, 0x33},
      {"", "Kivo-MA1", 0, true, 0x31},
      {nullptr, "Kivo-MA1", 0, true, 0x31},
      {"Kivo-MA4", "Kivo-MA4", -101, false, 0},
      {"Kivo-MA2 ", "Kivo-MA2 ", -101, false, 0},
  };
  for (const Case& c : cases) {
    std::string printed;
    auto device = create(c.asked, &printed);
    const char* label = c.asked ? c.asked : "(null)";
    EXPECT_EQ(device->status, c.status) << label;
    EXPECT_STREQ(device->deviceName, c.name) << label;
    EXPECT_EQ(printed.find(warning) != std::string::npos, c.warns) << label;
    EXPECT_EQ(printed.find(warning) != printed.rfind(warning), false) << label << ": warned once";
    auto* model = static_cast<Vsim_top*>(device->model);
    if (c.signature2) {
      ASSERT_EQ(device->cores.size(), 1u) << label;
      EXPECT_EQ(model->signature_row[0], qix::kMakerCode) << label;
      EXPECT_EQ(model->signature_row[2], c.signature2) << label;
      EXPECT_EQ(model->fuse_row[10], qix::kLockUnlocked) << label;
    } else {
      // No row: no core, no properties, nothing written to the fuse port.
      EXPECT_TRUE(device->cores.empty()) << label;
      EXPECT_TRUE(device->properties.empty()) << label;
      EXPECT_EQ(model->signature_row[0], 0xFFFF) << label;
      EXPECT_EQ(model->fuse_row[10], 0xFF) << label;
      EXPECT_EQ(model->config_row[0], 0xFF) << label;
    }
  }
}

TEST(MaDevice, Properties) {
  auto device = create("Kivo-MA2");
  struct Case {
    int id;
    int size;
    unsigned long value;
  };
  const Case deviceCases[] = {
      {5, 4, 16384}, {6, 4, 0}, {7, 4, 2048}, {8, 4, 0x3800}, {9, 4, 256}, {10, 4, 0},
      {13, 4, 0},    {14, 4, 9}, {15, 4, 10}, {16, 4, 1},
      {19, -1, 0},  // the older property operation has no signal read
  };
  for (const Case& c : deviceCases) {
    unsigned long value = 0;
    EXPECT_EQ(device->getIntProperty(c.id, &value, nullptr), c.size) << c.id;
    if (c.size > 0) {
      EXPECT_EQ(value, c.value) << c.id;
    }
  }
  Core* core = device->getCore(0);
  ASSERT_NE(core, nullptr);
  const Case coreCases[] = {
      {1024, 4, 4}, {1026, 4, 4096}, {1027, 4, 0}, {1028, 4, 32}, {1029, 4, 0}, {1030, 4, 0},
      {19, -1, 0},
  };
  for (const Case& c : coreCases) {
    unsigned long value = 0;
    EXPECT_EQ(core->getIntProperty(c.id, &value, "register_file"), c.size) << c.id;
    if (c.size > 0) {
      EXPECT_EQ(value, c.value) << c.id;
    }
  }
}

TEST(MaDevice, NamedTracepointsAreRefused) {
  auto device = create("Kivo-MA1");
  Core* core = device->getCore(0);
  Breakpoint bp{};
  bp.type = 8;
  bp.segment = 1;
  bp.address = 0x3800;
  bp.size = 1;
  std::strcpy(bp.name, "register_file");
  EXPECT_EQ(core->addBreakpoint(&bp), -1);
}

// ---- through the plug-in, as a host loads it

class MaPlugin {
 public:
  MaPlugin() {
    handle_ = dlopen(KIVO_MA_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) return;
    ctor = reinterpret_cast<model_ctor_fn>(dlsym(handle_, "model_ctor"));
    dtor = reinterpret_cast<model_dtor_fn>(dlsym(handle_, "model_dtor"));
  }
  ~MaPlugin() {
    if (handle_) dlclose(handle_);
  }
  void* handle_ = nullptr;
  model_ctor_fn ctor = nullptr;
  model_dtor_fn dtor = nullptr;
};

TEST(MaPluginTest, UnknownNameIsRefusedAndTwoDevicesKeepTheirOwnState) {
  MaPlugin p;
  ASSERT_NE(p.ctor, nullptr);
  testing::internal::CaptureStdout();
  ErrorRecord error;
  std::memset(&error, 0, sizeof error);
  EXPECT_EQ(p.ctor("Kivo-MA4", &error), nullptr);
  EXPECT_EQ(error.code, -101);
  Model* first = p.ctor("Kivo-MA1", nullptr);
  Model* second = p.ctor("kivo-ma3", nullptr);
  testing::internal::GetCapturedStdout();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  const unsigned char a = 0x11, b = 0x22;
  EXPECT_EQ(first->getCore(0)->writeMemory(0x3800, 1, &a, SEG_DATA), 1);
  EXPECT_EQ(second->getCore(0)->writeMemory(0x3800, 1, &b, SEG_DATA), 1);
  unsigned char got = 0;
  first->getCore(0)->readMemory(0x3800, 1, &got, SEG_DATA);
  EXPECT_EQ(got, 0x11) << "the first device reads its own SRAM";
  // Each device has its own factory values: signature byte 2 at data 0x1104.
  first->getCore(0)->readMemory(0x1104, 1, &got, SEG_DATA);
  EXPECT_EQ(got, 0x31);
  second->getCore(0)->readMemory(0x1104, 1, &got, SEG_DATA);
  EXPECT_EQ(got, 0x33);
  // Destroying the newer device leaves the older one working.
  p.dtor(second);
  got = 0;
  EXPECT_EQ(first->getCore(0)->readMemory(0x3800, 1, &got, SEG_DATA), 1);
  EXPECT_EQ(got, 0x11);
  p.dtor(first);
}

}  // namespace
