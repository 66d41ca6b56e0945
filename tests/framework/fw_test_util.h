// Helpers shared by the framework tests: devices of the test family built
// in-process, output capture and plug-ins loaded the way a host loads them.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "families/test/fake_model.h"
#include "families/test/test_preset.h"
#include "framework/host_api.h"
#include "framework/model_core.h"
#include "framework/model_device.h"
#include "framework/qix8.h"

// A device of the test family whose fake starts from `settings`.
inline std::unique_ptr<Model_device> makeDevice(const char* name = "Kivo-T1",
                                                const FakeSettings& settings = FakeSettings()) {
  fakePreset() = settings;
  std::unique_ptr<Model_device> device(new Model_device(name));
  fakePreset() = FakeSettings();
  return device;
}

inline FakeModel& fakeOf(Model_device& device) { return *static_cast<FakeModel*>(device.model); }
inline Qix8& coreOf(Model_device& device, unsigned index = 0) {
  return *static_cast<Qix8*>(device.getCore(index));
}

// A breakpoint record as a host fills it.
inline Breakpoint makeRecord(int type, uint64_t address, uint64_t size = 1,
                             int segment = SEG_PROGRAM, BreakCallback callback = nullptr,
                             void* user = nullptr) {
  Breakpoint b;
  std::memset(&b, 0, sizeof b);
  b.type = type;
  b.address = address;
  b.address2 = address;
  b.size = size;
  b.segment = segment;
  b.callback = callback;
  b.userData = user;
  return b;
}

// Runs fn with standard output and standard error captured; returns them.
struct Captured {
  std::string out;
  std::string err;
};
template <typename Fn>
Captured capture(Fn fn) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  fn();
  Captured c;
  c.out = testing::internal::GetCapturedStdout();
  c.err = testing::internal::GetCapturedStderr();
  return c;
}

// A plug-in of the build, opened once per process as a host opens it.
class Plugin {
 public:
  static Plugin& get(const std::string& family) {
    static std::map<std::string, std::unique_ptr<Plugin>> plugins;
    std::unique_ptr<Plugin>& p = plugins[family];
    if (!p) p.reset(new Plugin(family));
    return *p;
  }

  void* symbol(const char* name) const { return handle ? dlsym(handle, name) : nullptr; }

  void* handle = nullptr;
  model_api_ver_fn apiVer = nullptr;
  model_ctor_fn ctor = nullptr;
  model_dtor_fn dtor = nullptr;
  int (*main)() = nullptr;
  double (*timeStamp)() = nullptr;
  kivo_test_fake_fn fake = nullptr;
  kivo_test_preset_fn preset = nullptr;

 private:
  explicit Plugin(const std::string& family) {
    const std::string path = std::string(KIVO_PLUGIN_DIR) + "/model_kivo_" + family + ".so";
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      ADD_FAILURE() << "cannot load " << path << ": " << dlerror();
      return;
    }
    apiVer = reinterpret_cast<model_api_ver_fn>(symbol("model_api_ver"));
    ctor = reinterpret_cast<model_ctor_fn>(symbol("model_ctor"));
    dtor = reinterpret_cast<model_dtor_fn>(symbol("model_dtor"));
    main = reinterpret_cast<int (*)()>(symbol("main"));
    timeStamp = reinterpret_cast<double (*)()>(symbol("_Z13sc_time_stampv"));
    fake = reinterpret_cast<kivo_test_fake_fn>(symbol("kivo_test_fake"));
    preset = reinterpret_cast<kivo_test_preset_fn>(symbol("kivo_test_preset"));
  }
};
