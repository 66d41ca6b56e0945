// Test support for devices created through the device framework: creation
// with what it prints, property tables of the device and its core, and a
// plug-in loaded as a host loads it.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "families/common/identity.h"
#include "framework/host_api.h"
#include "framework/model_device.h"

namespace qix_test {

// Creates a device and captures what its creation prints.
inline std::unique_ptr<Model_device> createDevice(const char* name, std::string* printed = nullptr) {
  testing::internal::CaptureStdout();
  std::unique_ptr<Model_device> device(new Model_device(name));
  const std::string out = testing::internal::GetCapturedStdout();
  if (printed) *printed = out;
  return device;
}

// Creating a device by name: the name it gets, its status, whether the
// missing-name warning is printed (once), and the signature byte 2 its
// factory values write (0: no row, so no core, no properties and nothing
// written to the model's rows).
struct CreationCase {
  const char* asked;
  const char* name;
  int status;
  bool warns;
  uint32_t signature2;
};

template <class M>
void expectCreationByName(const char* defaultName, const std::vector<CreationCase>& cases) {
  const std::string warning = std::string("Warning: No device specifed, assuming ") + defaultName + "\n";
  for (const CreationCase& c : cases) {
    std::string printed;
    auto device = createDevice(c.asked, &printed);
    const char* label = c.asked ? c.asked : "(null)";
    EXPECT_EQ(device->status, c.status) << label;
    EXPECT_STREQ(device->deviceName, c.name) << label;
    EXPECT_EQ(printed.find(warning) != std::string::npos, c.warns) << label;
    EXPECT_EQ(printed.find(warning), printed.rfind(warning)) << label << ": warned once";
    const M* model = static_cast<const M*>(device->model);
    if (c.signature2) {
      ASSERT_EQ(device->cores.size(), 1u) << label;
      EXPECT_EQ(model->signature_row[0], qix::kMakerCode) << label;
      EXPECT_EQ(model->signature_row[2], c.signature2) << label;
      EXPECT_EQ(model->fuse_row[10], qix::kLockUnlocked) << label;
    } else {
      EXPECT_TRUE(device->cores.empty()) << label;
      EXPECT_TRUE(device->properties.empty()) << label;
      EXPECT_EQ(model->signature_row[0], 0xFFFF) << label;
      EXPECT_EQ(model->fuse_row[10], 0xFF) << label;
      EXPECT_EQ(model->config_row[0], 0xFF) << label;
    }
  }
}

// One property: its id, the size the property operation answers (-1: no
// such property) and the value.
struct PropertyCase {
  int id;
  int size;
  unsigned long value;
};

template <class Owner>
void expectProperties(Owner& owner, const std::vector<PropertyCase>& cases, const char* name = nullptr) {
  for (const PropertyCase& c : cases) {
    unsigned long value = 0;
    EXPECT_EQ(owner.getIntProperty(c.id, &value, name), c.size) << c.id;
    if (c.size > 0) {
      EXPECT_EQ(value, c.value) << c.id;
    }
  }
}

// A named tracepoint (type 8) is refused on the device's core 0.
inline void expectNamedTracepointRefused(Model_device& device, uint32_t dataAddress) {
  Core* core = device.getCore(0);
  ASSERT_NE(core, nullptr);
  Breakpoint bp{};
  bp.type = 8;
  bp.segment = 1;
  bp.address = dataAddress;
  bp.size = 1;
  std::strcpy(bp.name, "register_file");
  EXPECT_EQ(core->addBreakpoint(&bp), -1);
}

// A plug-in opened with dlopen, with its constructor and destructor.
class Plugin {
 public:
  explicit Plugin(const char* path) {
    handle_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) return;
    ctor = reinterpret_cast<model_ctor_fn>(dlsym(handle_, "model_ctor"));
    dtor = reinterpret_cast<model_dtor_fn>(dlsym(handle_, "model_dtor"));
  }
  ~Plugin() {
    if (handle_) dlclose(handle_);
  }
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  model_ctor_fn ctor = nullptr;
  model_dtor_fn dtor = nullptr;

 private:
  void* handle_ = nullptr;
};

// Through the plug-in: an unknown name is refused with -101; two devices
// keep their own SRAM (at `sram`) and signature byte 2 (data 0x1104, the
// values given), and destroying the newer leaves the older working.
inline void expectPluginDevicesApart(const char* path, const char* unknown, const char* first,
                                     const char* second, uint32_t sram, uint8_t sig2First, uint8_t sig2Second) {
  Plugin p(path);
  ASSERT_NE(p.ctor, nullptr) << dlerror();
  testing::internal::CaptureStdout();
  ErrorRecord error;
  std::memset(&error, 0, sizeof error);
  EXPECT_EQ(p.ctor(unknown, &error), nullptr);
  EXPECT_EQ(error.code, -101);
  Model* a = p.ctor(first, nullptr);
  Model* b = p.ctor(second, nullptr);
  testing::internal::GetCapturedStdout();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);

  const unsigned char x = 0x11, y = 0x22;
  EXPECT_EQ(a->getCore(0)->writeMemory(sram, 1, &x, SEG_DATA), 1);
  EXPECT_EQ(b->getCore(0)->writeMemory(sram, 1, &y, SEG_DATA), 1);
  unsigned char got = 0;
  a->getCore(0)->readMemory(sram, 1, &got, SEG_DATA);
  EXPECT_EQ(got, 0x11) << "the older device reads its own SRAM";
  a->getCore(0)->readMemory(0x1104, 1, &got, SEG_DATA);
  EXPECT_EQ(got, sig2First);
  b->getCore(0)->readMemory(0x1104, 1, &got, SEG_DATA);
  EXPECT_EQ(got, sig2Second);
  p.dtor(b);
  got = 0;
  EXPECT_EQ(a->getCore(0)->readMemory(sram, 1, &got, SEG_DATA), 1);
  EXPECT_EQ(got, 0x11);
  p.dtor(a);
}

}  // namespace qix_test
