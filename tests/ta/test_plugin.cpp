// The plug-in as a host loads it: only the entry points and the 253 model
// exports are visible, creation reports errors in the host's record, and
// model_dtor ignores what it did not hand out.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/host_api.h"

namespace {

struct Plugin {
  void* handle = dlopen(TA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
  ~Plugin() {
    if (handle) dlclose(handle);
  }
  template <class F>
  F get(const char* name) {
    return reinterpret_cast<F>(dlsym(handle, name));
  }
};

TEST(TaPlugin, EntryPointsAndExports) {
  Plugin p;
  ASSERT_NE(p.handle, nullptr) << dlerror();
  EXPECT_EQ(p.get<model_api_ver_fn>("model_api_ver")(), 0x70000u);
  for (const char* name : {"_peekFuse", "peekRam", "pokePc", "isInstrFinished", "peekLifetimeCount",
                           "read_IO_24", "write_IO_24", "read_IO_62", "read_IO_ca", "write_IO_ca",
                           "pinmodel", "model_ctor", "model_dtor"})
    EXPECT_NE(p.get<void*>(name), nullptr) << name;
  EXPECT_EQ(p.get<void*>("read_IO_20"), nullptr);
  EXPECT_EQ(p.get<void*>("_ZN2ta15Model_verilator5resetE9ResetType"), nullptr);  // internals stay hidden
}

TEST(TaPlugin, CreationErrorsAndDestruction) {
  Plugin p;
  ASSERT_NE(p.handle, nullptr) << dlerror();
  auto ctor = p.get<model_ctor_fn>("model_ctor");
  auto dtor = p.get<model_dtor_fn>("model_dtor");
  auto pins = p.get<pinmodel_fn>("pinmodel");

  ErrorRecord err{};
  EXPECT_EQ(ctor("Kivo-XX9", &err), nullptr);
  EXPECT_EQ(err.code, -101);
  EXPECT_STREQ(err.text[1], "Kivo-XX9");
  ErrorRecord kept{};
  kept.code = 5;
  EXPECT_EQ(ctor("nope", &kept), nullptr);
  EXPECT_EQ(kept.code, 5);
  EXPECT_STREQ(kept.text[1], "nope");
  EXPECT_EQ(ctor("nope", nullptr), nullptr);

  ErrorRecord untouched{};
  Model* a = ctor("kivo-tb1", &untouched);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(untouched.code, 0);
  EXPECT_EQ(untouched.text[1], nullptr);
  Model* b = ctor("Kivo-TC1", nullptr);
  ASSERT_NE(b, nullptr);
  // Simulated time: 5.0 per host tick since the newest model was created.
  auto timeStamp = p.get<double (*)()>("_Z13sc_time_stampv");
  ASSERT_NE(timeStamp, nullptr);
  EXPECT_GT(timeStamp(), 5.0 * 63000);
  unsigned long v = 0;
  EXPECT_EQ(a->getIntProperty(5, &v, nullptr), 4);
  EXPECT_EQ(v, 4096u);
  EXPECT_EQ(b->getIntProperty(5, &v, nullptr), 4);
  EXPECT_EQ(v, 2048u);
  EXPECT_EQ(pins(a), nullptr);
  EXPECT_EQ(pins(nullptr), nullptr);
  int local = 0;
  dtor(reinterpret_cast<Model*>(&local));  // not a model: ignored
  dtor(nullptr);
  dtor(b);
  dtor(b);  // already gone: ignored
  // The older model still works after the newer one is gone.
  Core* core = a->getCore(0);
  const unsigned char byte = 0x77;
  EXPECT_EQ(core->writeMemory(0x100, 1, &byte, SEG_DATA), 1);
  unsigned char back = 0;
  EXPECT_EQ(core->readMemory(0x100, 1, &back, SEG_DATA), 1);
  EXPECT_EQ(back, 0x77);
  EXPECT_EQ(a->reset(RESET_POWER_ON), nullptr);
  EXPECT_EQ(core->peekReg(258, &v), 2);
  EXPECT_EQ(v, 0x1FFu);
  dtor(a);
}

}  // namespace
