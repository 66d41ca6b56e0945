// The test plug-ins loaded with dlopen, exactly as a host loads a plug-in:
// entry points, error records, several devices and plug-ins in one process,
// and the build variants.
#include "fw_test_util.h"

namespace {

// A model created through a plug-in's model_ctor, destroyed with its model_dtor.
class HostModel {
 public:
  HostModel(Plugin& p, const char* name, const FakeSettings* settings = nullptr) : plugin(p) {
    if (settings) plugin.preset(settings);
    model = plugin.ctor(name, nullptr);
    if (settings) plugin.preset(nullptr);
  }
  ~HostModel() { plugin.dtor(model); }
  HostModel(const HostModel&) = delete;
  HostModel& operator=(const HostModel&) = delete;

  Core* core(unsigned index = 0) { return model->getCore(index); }
  FakeControl* fake() { return plugin.fake(model); }

  Plugin& plugin;
  Model* model = nullptr;
};

Breakpoint programBreakpoint(uint64_t address) { return makeRecord(BP_PROGRAM, address); }

// ------------------------------------------------------------- entry points

TEST(EntryPoints, ExportsOnlyTheEntryPoints) {
  Plugin& p = Plugin::get("test");
  ASSERT_NE(p.handle, nullptr);
  EXPECT_EQ(p.apiVer(), kModelApiVersion);
  EXPECT_NE(p.ctor, nullptr);
  EXPECT_NE(p.dtor, nullptr);
  EXPECT_NE(p.main, nullptr);
  EXPECT_NE(p.timeStamp, nullptr);
  EXPECT_NE(p.fake, nullptr);
  for (const char* hidden : {"_ZN12Model_device5cycleEj", "_ZN10Model_core13m_nextBreakIdE",
                             "_ZN12Model_device11m_timeStampE", "pinmodel", "_Z15dev_createModelv"})
    EXPECT_EQ(p.symbol(hidden), nullptr) << hidden;
}

TEST(EntryPoints, NamesSelectDevicesWithoutRegardToCase) {
  Plugin& p = Plugin::get("test");
  for (const char* name : {static_cast<const char*>(nullptr), ""}) {
    Model* model = nullptr;
    const Captured c = capture([&] { model = p.ctor(name, nullptr); });
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(c.out, "Warning: No device specifed, assuming Kivo-T1\n");
    p.dtor(model);
  }
  HostModel lower(p, "kivo-t2");
  ASSERT_NE(lower.model, nullptr);
  char name[16] = {};
  EXPECT_EQ(lower.model->getStringProperty(0, sizeof name, name, nullptr), 16);
  EXPECT_STREQ(name, "Kivo-T2");
  EXPECT_NE(lower.core(1), nullptr);
  EXPECT_EQ(lower.core(2), nullptr);
}

struct ErrorCase {
  const char* label;
  int32_t code;
  const char* text1;
  int32_t expectedCode;
  bool nameWritten;
};

class ErrorRecordTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorRecordTest, UnknownDeviceIsReportedOnlyInEmptyFields) {
  const ErrorCase& e = GetParam();
  Plugin& p = Plugin::get("test");
  ErrorRecord record;
  std::memset(&record, 0x5C, sizeof record);
  record.code = e.code;
  for (const char*& t : record.text) t = "untouched";
  record.text[1] = e.text1;
  ErrorRecord expected;
  std::memcpy(&expected, &record, sizeof record);
  const char* name = "Kivo-T9";
  expected.code = e.expectedCode;
  if (e.nameWritten) expected.text[1] = name;

  EXPECT_EQ(p.ctor(name, &record), nullptr);
  EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
  EXPECT_EQ(record.text[1], e.nameWritten ? name : e.text1);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ErrorRecordTest,
    testing::Values(ErrorCase{"Empty", 0, nullptr, -101, true},
                    ErrorCase{"CodeSet", 5, nullptr, 5, true},
                    ErrorCase{"TextSet", 0, "host text", -101, false},
                    ErrorCase{"BothSet", 7, "host text", 7, false}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.label; });

TEST(EntryPoints, UnknownDeviceWithoutRecordGivesNull) {
  Plugin& p = Plugin::get("test");
  EXPECT_EQ(p.ctor("Kivo-T1 ", nullptr), nullptr);
  EXPECT_EQ(p.ctor("Kivo", nullptr), nullptr);
}

TEST(EntryPoints, DestroyIgnoresAnythingButALiveDeviceOfThisPlugin) {
  Plugin& p = Plugin::get("test");
  Plugin& other = Plugin::get("test_older");
  p.dtor(nullptr);
  Model* model = p.ctor("Kivo-T1", nullptr);
  ASSERT_NE(model, nullptr);
  Model* foreign = other.ctor("Kivo-T1", nullptr);
  ASSERT_NE(foreign, nullptr);
  p.dtor(foreign);  // not this plug-in's device
  EXPECT_NE(other.fake(foreign), nullptr);
  p.dtor(model);
  p.dtor(model);  // already destroyed
  EXPECT_EQ(p.fake(model), nullptr);
  other.dtor(foreign);
}

TEST(EntryPoints, TestMainPrintsTheFlashSizeOfAnUnknownDevice) {
  Plugin& p = Plugin::get("test");
  int result = -1;
  const Captured c = capture([&] { result = p.main(); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(c.out, "flash size: 0\n");
}

// --------------------------------------------- two devices in one plug-in

TEST(TwoDevices, EachDeviceActsOnItsOwnModel) {
  Plugin& p = Plugin::get("test");
  const double before = p.timeStamp();
  HostModel a(p, "Kivo-T1");
  const double afterA = p.timeStamp();
  HostModel b(p, "Kivo-T2");
  ASSERT_NE(a.model, nullptr);
  ASSERT_NE(b.model, nullptr);
  EXPECT_GT(afterA, before);
  EXPECT_EQ(b.fake()->counters().firstEvalTime, afterA + 10.0);  // one clock for the plug-in
  EXPECT_NE(a.fake(), b.fake());

  const unsigned char bytes[2] = {0x12, 0x34};
  EXPECT_EQ(a.core()->writeMemory(0x100, 2, bytes, SEG_DATA), 2);
  unsigned char seen[2] = {0xEE, 0xEE};
  EXPECT_EQ(b.core()->readMemory(0x100, 2, seen, SEG_DATA), 2);
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(a.core()->pokeReg(Qix8::kRegPc, 0x600), 4);
  unsigned long pcA = 0, pcB = 0;
  a.core()->peekReg(Qix8::kRegPc, &pcA);
  b.core()->peekReg(Qix8::kRegPc, &pcB);
  EXPECT_EQ(pcA, 0x600u);
  EXPECT_NE(pcB, 0x600u);

  // Ids come from one counter; a halt of one device is not the other's.
  Breakpoint atA = programBreakpoint(0x602);
  Breakpoint onB = programBreakpoint(0x602);
  const int idA = a.core()->addBreakpoint(&atA);
  EXPECT_EQ(b.core()->addBreakpoint(&onB), idA + 1);
  Breakpoint* halt = a.core()->step(1);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, idA);
  EXPECT_EQ(b.model->cycle(1), nullptr);
  unsigned long idOfB = 0;
  b.model->getIntProperty(1, &idOfB, nullptr);
  EXPECT_EQ(idOfB, 0x5A9512u);
}

TEST(TwoDevices, FailedCreationLeavesTheLiveDeviceIntact) {
  Plugin& p = Plugin::get("test");
  HostModel live(p, "Kivo-T1");
  ASSERT_NE(live.model, nullptr);
  const unsigned char bytes[1] = {0x77};
  live.core()->writeMemory(0x180, 1, bytes, SEG_DATA);
  ErrorRecord record = {};
  EXPECT_EQ(p.ctor("missing", &record), nullptr);
  EXPECT_EQ(record.code, -101);

  unsigned char seen = 0;
  EXPECT_EQ(live.core()->readMemory(0x180, 1, &seen, SEG_DATA), 1);
  EXPECT_EQ(seen, 0x77);
  const uint64_t edges = live.fake()->counters().risingEdges;
  EXPECT_EQ(live.model->cycle(3), nullptr);
  EXPECT_EQ(live.fake()->counters().risingEdges - edges, 3u);
  EXPECT_EQ(live.core()->step(1), nullptr);
}

// ------------------------------------------------- two plug-ins in one process

TEST(TwoPlugins, TimeAndBreakpointIdsAreTheirOwn) {
  Plugin& first = Plugin::get("test");
  Plugin& second = Plugin::get("test_older");
  HostModel a(first, "Kivo-T1");
  HostModel b(second, "Kivo-T1");
  ASSERT_NE(a.model, nullptr);
  ASSERT_NE(b.model, nullptr);

  const double timeOfSecond = second.timeStamp();
  a.model->cycle(10);
  EXPECT_EQ(second.timeStamp(), timeOfSecond);
  const double timeOfFirst = first.timeStamp();
  b.model->cycle(10);
  EXPECT_EQ(first.timeStamp(), timeOfFirst);

  Breakpoint r1 = programBreakpoint(0x10), r2 = programBreakpoint(0x12);
  Breakpoint r3 = programBreakpoint(0x14), r4 = programBreakpoint(0x16);
  const int id1 = a.core()->addBreakpoint(&r1);
  b.core()->addBreakpoint(&r2);
  b.core()->addBreakpoint(&r3);
  EXPECT_EQ(a.core()->addBreakpoint(&r4), id1 + 1);
}

// ------------------------------------------------------------------ variants

TEST(OlderVariant, NoSignalPropertyNoNamedTracepointsNoIdTest) {
  Plugin& p = Plugin::get("test_older");
  FakeSettings settings;
  settings.withDebugVars = true;
  HostModel device(p, "Kivo-T1", &settings);
  ASSERT_NE(device.model, nullptr);
  Core* core = device.core();
  FakeControl* fake = device.fake();

  Breakpoint named = makeRecord(BP_TRACE, 0, 1, SEG_DATA);
  std::strcpy(named.name, "cpu.pc");
  EXPECT_EQ(core->addBreakpoint(&named), -1);

  fake->setMemoryByte(SEG_DATA, 0x200, 5);
  Breakpoint trace = makeRecord(BP_TRACE, 0x200, 2, SEG_DATA);
  const int first = core->addBreakpoint(&trace);
  ASSERT_GT(first, 0);
  EXPECT_EQ(core->addBreakpoint(&trace), first + 1);  // same record, second id
  unsigned long value = 77;
  EXPECT_EQ(core->getIntProperty(19, &value, "N/A"), -1);
  EXPECT_EQ(core->getIntProperty(19, &value, "cpu.pc"), -1);
  EXPECT_EQ(value, 77u);

  // No snapshot is taken when the tracepoint is added: a non-zero location
  // reports a change at the first cycle.
  Breakpoint* hit = device.model->cycle(5);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->id, first);
}

TEST(StandardVariant, SignalPropertyAndNamedTracepoints) {
  Plugin& p = Plugin::get("test");
  FakeSettings settings;
  settings.withDebugVars = true;
  HostModel device(p, "Kivo-T1", &settings);
  ASSERT_NE(device.model, nullptr);
  Breakpoint named = makeRecord(BP_TRACE, 0, 1, SEG_DATA);
  std::strcpy(named.name, "fake.edges");
  ASSERT_GT(device.core()->addBreakpoint(&named), 0);
  Breakpoint* hit = device.model->cycle(5);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->id, named.id);
  unsigned long value = 0;
  EXPECT_EQ(device.core()->getIntProperty(19, &value, "fake.edges"), 8);
  EXPECT_EQ(value, device.fake()->counters().risingEdges);
}

TEST(WaVariant, ResetMessagesAndBudget) {
  Plugin& p = Plugin::get("test_wa");
  struct Case {
    int32_t mode;
    uint32_t hold;
    const char* message;
    bool created;
  } cases[] = {
      {kFakeResetNormal, 0, "reset success with 1 cycles\n", true},
      {kFakeResetNormal, 3, "reset success with 3 cycles\n", true},
      {kFakeResetNeverReleased, 3, "reset failed with 100000 cycles\n", true},
  };
  for (const Case& k : cases) {
    FakeSettings settings;
    settings.resetMode = k.mode;
    settings.resetHoldCycles = k.hold;
    std::unique_ptr<HostModel> device;
    const Captured c = capture([&] { device.reset(new HostModel(p, "kivo-t1", &settings)); });
    EXPECT_EQ(c.out, k.message);
    ASSERT_NE(device->model, nullptr);
    unsigned long id = 1;
    device->model->getIntProperty(1, &id, nullptr);
    EXPECT_EQ(id, k.mode == kFakeResetNormal ? 0x5A9511u : 0u);
  }
}

TEST(WaVariant, StepOfASleepingCoreDoesNotRun) {
  Plugin& p = Plugin::get("test_wa");
  std::unique_ptr<HostModel> device;
  capture([&] { device.reset(new HostModel(p, "Kivo-T1")); });
  ASSERT_NE(device->model, nullptr);
  static int calls = 0;
  struct Local {
    static void count(Core*, void*) { ++calls; }
  };
  Core* core = device->core();
  core->addStepCallback(Local::count, nullptr);
  FakeControl* fake = device->fake();
  fake->settings().sleeping = true;
  calls = 0;
  const uint64_t ticks = fake->counters().ticks;
  unsigned long pc = 0, after = 0;
  core->peekReg(Qix8::kRegPc, &pc);
  EXPECT_EQ(core->step(1000000), nullptr);
  core->peekReg(Qix8::kRegPc, &after);
  EXPECT_EQ(fake->counters().ticks, ticks);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(after, pc);

  // A run lets time go on while the core sleeps, cycle by cycle, until the
  // host stops it (here a cycle callback after ten cycles).
  static int cycles = 0;
  struct Stopper {
    static void stopAfterTen(Model*, void* core) {
      if (++cycles == 10) static_cast<Core*>(core)->stop();
    }
  };
  cycles = 0;
  const int id = device->model->addCycleCallback(Stopper::stopAfterTen, core);
  EXPECT_EQ(core->run(0xFFFFFF), nullptr);
  device->model->removeCycleCallback(id);
  core->peekReg(Qix8::kRegPc, &after);
  EXPECT_EQ(cycles, 10);
  EXPECT_GT(fake->counters().ticks, ticks);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(after, pc);

  // Awake, a step runs and calls the step callbacks of the finished core.
  fake->settings().sleeping = false;
  EXPECT_EQ(core->step(1), nullptr);
  EXPECT_EQ(calls, 1);
}

TEST(StandardVariant, StepOfASleepingCoreRunsFiftyCycles) {
  Plugin& p = Plugin::get("test");
  HostModel device(p, "Kivo-T1");
  FakeControl* fake = device.fake();
  fake->settings().sleeping = true;
  const uint64_t ticks = fake->counters().ticks;
  EXPECT_EQ(device.core()->step(1), nullptr);
  EXPECT_EQ(fake->counters().ticks - ticks, 100u);
}

}  // namespace
