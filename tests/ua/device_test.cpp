// Creating UA devices: names and messages, properties, reset gates, the empty
// pin interface, and the plug-in driven through its entry points only.
#include <dlfcn.h>

#include <cmath>
#include <cstring>

#include "families/ua/chip/net_names.h"
#include "families/ua/register_map.h"
#include "tests/ua/ua_fixture.h"

namespace ua_test {
namespace {

TEST(UaCreation, DeviceNames) {
  struct Case {
    const char* given;
    const char* chosen;
    const char* out;
    const char* err;
  } cases[] = {
      {"", "Kivo-UA1V", "Warning: No device specifed, assuming Kivo-UA1V\n", ""},
      {nullptr, "Kivo-UA1V", "Warning: No device specifed, assuming Kivo-UA1V\n", ""},
      {"kivo-u0", "Kivo-U0", "", ""},
      {"KIVO-UA1", "Kivo-UA1", "", ""},
      {"Kivo-ZZ9", "Kivo-UA1V", "", "Error: Device Kivo-ZZ9 not supported by this model, using default: Kivo-UA1V\n"},
  };
  quietEnvironment();
  unsetenv("CARBON_USE_FULLDB");
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ModelPtr m(Model_carbon::create(c.given, carbon_kivoM_create));
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(m, nullptr) << c.chosen;
    EXPECT_EQ(out, c.out) << c.chosen;
    EXPECT_EQ(err, c.err) << c.chosen;
    char name[32] = {};
    EXPECT_EQ(m->getStringProperty(0, sizeof name, name, nullptr), 1);
    EXPECT_STREQ(name, c.chosen);
  }
}

TEST(UaCreation, EnvironmentMessages) {
  unsetenv("CARBON_MEM_DISABLE");
  setenv("CARBON_USE_FULLDB", "1", 1);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ModelPtr m(Model_carbon::create("Kivo-UA1", carbon_kivoM_create));
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  unsetenv("CARBON_USE_FULLDB");
  quietEnvironment();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(err, "Warning: CARBON_MEM_DISABLE env var not set, will leak memory!\n");
  EXPECT_EQ(out, "Notice: Kivo-UA1 model created with FULL db, Norvane internal use only!\n");
}

carbon_model_descr* noModel(int, int) { return nullptr; }
carbon_model_descr* withoutRegisterNet(int, int) {
  return carbon_rt::carbonModelWrap(
      std::unique_ptr<carbon_rt::CompiledModel>(new ua::UaChip(UA_IO_NET_PATH(ocr0a))));
}
carbon_model_descr* withoutPcLoad(int, int) {
  return carbon_rt::carbonModelWrap(std::unique_ptr<carbon_rt::CompiledModel>(new ua::UaChip(ua::net::kPcLoad)));
}

TEST(UaCreation, FailuresAreReportedAndNothingEscapes) {
  quietEnvironment();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Model_carbon::create("Kivo-UA1", noModel), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "FATAL: Kivo-UA1 model creation with I/O DB failed\n");

  testing::internal::CaptureStderr();
  EXPECT_EQ(Model_carbon::create("Kivo-UA1", withoutRegisterNet), nullptr);
  char expected[64];
  std::snprintf(expected, sizeof expected, "Net not found. Hash=0x%x\n", ua::djbHash(UA_IO_NET_PATH(ocr0a)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);

  // A missing binding still constructs; its hash is reported and PC writes
  // do nothing.
  testing::internal::CaptureStderr();
  ModelPtr m(Model_carbon::create("Kivo-UA1", withoutPcLoad));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't find path matching hash \"4151195947\"!\n");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->pcLoadNet, nullptr);
  m->pokeReg(256, 0x40);
  m->step(1);
  unsigned long pc = 0;
  m->peekReg(256, &pc);
  EXPECT_NE(pc, 0x40u);
}

TEST(UaCreation, UnboundCpuClockDoesNotHang) {
  ModelPtr m = makeModel();
  ASSERT_NE(m, nullptr);
  m->cpuClockNet = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_EQ(m->cycle(5), nullptr);
  EXPECT_EQ(m->step(3), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "dev_tick: CPU clock did not change after 1048576 ticks\n");
}

TEST(UaCreation, Properties) {
  ModelPtr m = makeModel();
  ASSERT_NE(m, nullptr);
  struct Case {
    int id;
    int size;
    unsigned long value;
  } cases[] = {
      {1, 4, (0x5Cul << 16) | ua::kSignatureWord}, {4, 4, 1000000}, {5, 4, 8192}, {6, 4, 0}, {7, 4, 512},
      {8, 4, 0x100}, {9, 4, 256}, {10, 4, 0}, {12, 4, 1}, {13, 4, 0}, {14, 4, 3}, {15, 4, 7}, {16, 4, 1},
      {17, 1, 1}, {1024, 4, 0}, {1025, 4, 1000000}, {1026, 4, 0x100}, {1027, 4, 0}, {1028, 4, 32},
      {1029, 4, 0}, {1030, 1, 1}, {1036, 1, 0},
  };
  for (const Case& c : cases) {
    unsigned long v = 0xDEAD;
    EXPECT_EQ(m->getIntProperty(c.id, &v, nullptr), c.size) << c.id;
    EXPECT_EQ(v, c.value) << c.id;
  }
  for (int id : {0, 2, 3, 11, 1031, 1035, 5000}) {
    unsigned long v = 0xDEAD;
    EXPECT_EQ(m->getIntProperty(id, &v, nullptr), -1) << id;
    EXPECT_EQ(v, 0xDEADu);
  }
  EXPECT_EQ(m->setIntProperty(4, 5, nullptr), 1);
  unsigned long v = 0;
  EXPECT_EQ(m->getIntProperty(4, &v, nullptr), 4);
  EXPECT_EQ(v, 5u);
  EXPECT_EQ(m->setIntProperty(5, 5, nullptr), -1);
  char name[4];
  EXPECT_EQ(m->getStringProperty(0, 4, name, nullptr), 1);
  EXPECT_EQ(std::memcmp(name, "Kivo", 4), 0);
  EXPECT_EQ(m->getStringProperty(1, 4, name, nullptr), -1);
  EXPECT_EQ(m->setStringProperty(0, name, nullptr), -1);
  EXPECT_EQ(m->saveSim(nullptr), -1);
  EXPECT_EQ(m->loadSim(nullptr), -1);
  EXPECT_EQ(m->test(0, nullptr, nullptr), -1);
  EXPECT_EQ(m->debug("x", nullptr), 0);
  EXPECT_EQ(m->getMemoryMap(), nullptr);
  EXPECT_EQ(m->getCore(0), static_cast<Core*>(m.get()));
  EXPECT_EQ(m->getCore(1), nullptr);
  EXPECT_EQ(static_cast<Core*>(m.get())->getModel(), static_cast<Model*>(m.get()));
}

TEST(UaCreation, ResetGatesWithTheDefaultFuses) {
  ModelPtr m = makeModel();
  ASSERT_NE(m, nullptr);
  unsigned long pc = 0;
  m->peekReg(256, &pc);
  EXPECT_EQ(pc, 2u) << "one instruction ran after the power-on reset";
  m->step(5);
  m->reset(RESET_EXTERNAL);
  m->peekReg(256, &pc);
  EXPECT_EQ(pc, 2u) << "the external reset ran";
  unsigned char mcusr = 0;
  m->readMemory(0x54, 1, &mcusr, SEG_DATA);
  EXPECT_EQ(mcusr, 0x03);
  m->step(5);
  EXPECT_EQ(m->reset(RESET_BROWN_OUT), nullptr);
  m->peekReg(256, &pc);
  EXPECT_EQ(pc, 12u) << "the brown-out reset was refused";
  // With fuse 2 bits 5:4 = 10 it runs.
  const unsigned char fuse2 = 0xEF;
  m->writeMemory(2, 1, &fuse2, SEG_FUSES);
  m->reset(RESET_BROWN_OUT);
  m->peekReg(256, &pc);
  EXPECT_EQ(pc, 2u);
  unsigned long cycles = 99;
  m->peekReg(260, &cycles);
  EXPECT_LT(cycles, 5u);
}

TEST(UaCreation, CallbacksAndPins) {
  ModelPtr m = makeModel();
  ASSERT_NE(m, nullptr);
  static int cycles, steps;
  cycles = steps = 0;
  auto onCycle = [](Model*, void*) { ++cycles; };
  auto onStep = [](Core*, void*) { ++steps; };
  EXPECT_EQ(m->addCycleCallback(onCycle, nullptr), 1);
  EXPECT_EQ(m->addCycleCallback(onCycle, nullptr), 2);
  EXPECT_EQ(m->removeCycleCallback(1), 1);
  EXPECT_EQ(m->removeCycleCallback(1), 0);
  EXPECT_EQ(m->addStepCallback(onStep, nullptr), 1);
  EXPECT_EQ(m->cycle(0), nullptr);
  m->cycle(3);
  EXPECT_EQ(cycles, 3);
  EXPECT_EQ(m->step(0), nullptr);
  m->step(2);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(m->removeStepCallback(0), 1);

  EXPECT_EQ(m->getNumPins(), 0u);
  EXPECT_EQ(m->getPins(), nullptr);
  EXPECT_EQ(m->getPin("PB0"), nullptr);
  EXPECT_TRUE(std::isnan(m->readPin("PB0")));
  EXPECT_FALSE(m->pinIsOutput("PB0"));
  m->writePin("PB0", 1.0);
  EXPECT_EQ(m->getPinModel(), nullptr);
  auto trace = [](Pin*, void*) {};
  EXPECT_EQ(m->setTraceCallback(trace, nullptr), nullptr);
  EXPECT_EQ(m->setTraceCallback(nullptr, nullptr), static_cast<void (*)(Pin*, void*)>(trace));
  testing::internal::CaptureStdout();
  m->tracePin("PB0");
  m->untracePin("PB0");
  m->untraceAllPins();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "@@TODO: Model_carbon::tracePin() not yet implemented!\n"
            "@@TODO: Model_carbon::untracePin() not yet implemented!\n"
            "@@TODO: Model_carbon::untraceAllPins() not yet implemented!\n");
}

struct Dispatch {
  Model_carbon* model;
  int second;
  int firstCalls = 0, secondCalls = 0;
} dispatch;

TEST(UaCreation, ACallbackMayRemoveAnotherDuringDispatch) {
  ModelPtr m = makeModel();
  ASSERT_NE(m, nullptr);
  dispatch = Dispatch{m.get(), 0};
  m->addCycleCallback([](Model*, void*) {
    ++dispatch.firstCalls;
    dispatch.model->removeCycleCallback(dispatch.second);
  }, nullptr);
  dispatch.second = m->addCycleCallback([](Model*, void*) { ++dispatch.secondCalls; }, nullptr);
  m->cycle(3);
  EXPECT_EQ(dispatch.firstCalls, 3);
  EXPECT_EQ(dispatch.secondCalls, 0);
  m->addStepCallback([](Core* core, void*) {
    ++dispatch.firstCalls;
    core->removeStepCallback(0);
  }, nullptr);
  m->addStepCallback([](Core*, void*) { ++dispatch.secondCalls; }, nullptr);
  m->step(2);
  EXPECT_EQ(dispatch.firstCalls, 4 + 2);  // two more cycles, one step callback
  EXPECT_EQ(dispatch.secondCalls, 0);
}

TEST(UaPlugin, EntryPointsOnly) {
  quietEnvironment();
  void* lib = dlopen(KIVO_UA_PLUGIN, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto ver = reinterpret_cast<model_api_ver_fn>(dlsym(lib, "model_api_ver"));
  auto ctor = reinterpret_cast<Model* (*)(const char*)>(dlsym(lib, "model_ctor"));
  auto dtor = reinterpret_cast<model_dtor_fn>(dlsym(lib, "model_dtor"));
  auto pins = reinterpret_cast<pinmodel_fn>(dlsym(lib, "pinmodel"));
  ASSERT_TRUE(ver && ctor && dtor && pins);
  EXPECT_EQ(ver(), 0x70000u);
  EXPECT_EQ(dlsym(lib, "carbonSchedule"), nullptr) << "the runtime stays inside";
  EXPECT_EQ(dlsym(lib, "carbon_kivoM_create"), nullptr);
  auto counts = static_cast<const uint32_t*>(dlsym(lib, "regDescriptionCount"));
  auto fieldCount = static_cast<const uint32_t*>(dlsym(lib, "bitfieldDescriptionCount"));
  auto sysCount = static_cast<const uint32_t*>(dlsym(lib, "sysRegDescriptionCount"));
  auto regs = static_cast<const RegisterDescription* const*>(dlsym(lib, "regDescriptions"));
  auto sys = static_cast<const RegisterDescription* const*>(dlsym(lib, "sysRegDescriptions"));
  ASSERT_TRUE(counts && fieldCount && sysCount && regs && sys && dlsym(lib, "bitfieldDescriptions"));
  EXPECT_EQ(*counts, 104u);
  EXPECT_EQ(*fieldCount, 215u);
  EXPECT_EQ(*sysCount, 0u);
  EXPECT_STREQ((*regs)[0].name, "OSCTST");
  EXPECT_EQ(*sys, nullptr);

  Model* model = ctor("Kivo-UA1");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(pins(model), nullptr);
  EXPECT_EQ(pins(nullptr), nullptr);
  Core* core = model->getCore(0);
  ASSERT_NE(core, nullptr);
  unsigned char b = 0x42;
  EXPECT_EQ(core->writeMemory(0x100, 1, &b, SEG_DATA), 1);
  b = 0;
  EXPECT_EQ(core->readMemory(0x100, 1, &b, SEG_DATA), 1);
  EXPECT_EQ(b, 0x42);
  int notAModel = 0;
  dtor(reinterpret_cast<Model*>(&notAModel));  // ignored
  dtor(nullptr);
  dtor(model);
  dtor(model);  // no longer alive: ignored
  dlclose(lib);
}

}  // namespace
}  // namespace ua_test
