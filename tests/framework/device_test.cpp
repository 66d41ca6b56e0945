// The device object: creation and configuration, properties, the clock loop,
// halts, instruction steps and the reset sequence, against the fake model.
#include <vector>

#include "fw_test_util.h"

namespace {

constexpr uint64_t kUnchanged = 0xDEADBEEFull;
constexpr uint32_t kT1DeviceId = 0x5A9511;  // maker code, signature bytes of Kivo-T1

// ------------------------------------------------------- creation and names

TEST(DeviceCreation, SelectsTheRowByNameWithoutRegardToCase) {
  auto device = makeDevice("kivo-t2");
  EXPECT_EQ(device->status, 0);
  EXPECT_STREQ(device->deviceName, "Kivo-T2");
  ASSERT_EQ(device->cores.size(), 2u);
  EXPECT_EQ(device->getCore(1), device->cores[1]);
  EXPECT_EQ(device->getCore(2), nullptr);
  EXPECT_EQ(fakeOf(*device).counters().lastDevSel, 1u);
}

TEST(DeviceCreation, MissingNameTakesTheFirstRowWithAWarning) {
  for (const char* name : {static_cast<const char*>(nullptr), ""}) {
    std::unique_ptr<Model_device> device;
    const Captured c = capture([&] { device = makeDevice(name); });
    EXPECT_EQ(c.out, "Warning: No device specifed, assuming Kivo-T1\n");
    EXPECT_EQ(device->status, 0);
    EXPECT_STREQ(device->deviceName, "Kivo-T1");
  }
}

TEST(DeviceCreation, UnknownNameFailsButStillCreatesAndResetsTheModel) {
  for (const char* name : {"Kivo-T", "Kivo-T1 ", "VessaQ9"}) {
    auto device = makeDevice(name);
    EXPECT_EQ(device->status, -101) << name;
    EXPECT_EQ(device->deviceName, name);
    EXPECT_TRUE(device->cores.empty());
    EXPECT_TRUE(device->properties.empty());
    EXPECT_EQ(device->getCore(0), nullptr);
    EXPECT_EQ(fakeOf(*device).counters().startResetCalls, 1u);
    EXPECT_EQ(fakeOf(*device).counters().fusePokes, 0u);
  }
}

TEST(DeviceCreation, AddsTenToTheTimeBeforeTheFirstEvaluation) {
  const double before = Model_device::m_timeStamp;
  auto first = makeDevice();
  EXPECT_EQ(fakeOf(*first).counters().firstEvalTime, before + 10.0);
  const double between = Model_device::m_timeStamp;
  auto second = makeDevice();
  EXPECT_EQ(fakeOf(*second).counters().firstEvalTime, between + 10.0);
}

TEST(DeviceCreation, ConfigurationWritesFactoryValuesAndPowerOnResetSetsTheId) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  EXPECT_EQ(fake.fuseByte(0x1100), 0x5A);
  EXPECT_EQ(fake.fuseByte(0x1285), 0xF5);
  EXPECT_EQ(device->deviceId, kT1DeviceId);
  // The maker code comes from the family even where the model's byte differs.
  fake.setFuseByte(0x1100, 0);
  device->reset(RESET_EXTERNAL);
  EXPECT_EQ(device->deviceId, kT1DeviceId);
}

// ----------------------------------------------------------------- properties

struct PropertyCase {
  int id;
  int size;
  uint64_t value;  // kUnchanged: nothing written
};

class DevicePropertyTest : public testing::TestWithParam<PropertyCase> {};

TEST_P(DevicePropertyTest, AnswersStoredThenBuiltInIds) {
  auto device = makeDevice();
  const PropertyCase& p = GetParam();
  unsigned long value = kUnchanged;
  EXPECT_EQ(device->getIntProperty(p.id, &value, "ignored"), p.size);
  EXPECT_EQ(value, p.value);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, DevicePropertyTest,
    testing::Values(PropertyCase{1, 4, kT1DeviceId}, PropertyCase{2, 0, kUnchanged},
                    PropertyCase{3, 0, kUnchanged}, PropertyCase{4, 0, kUnchanged},
                    PropertyCase{5, 4, 0x8000}, PropertyCase{6, 4, 0}, PropertyCase{7, 4, 2048},
                    PropertyCase{8, 4, 0x3800}, PropertyCase{9, 4, 256}, PropertyCase{10, 4, 0},
                    PropertyCase{11, -1, kUnchanged}, PropertyCase{12, 1, 4},
                    PropertyCase{13, 4, 0x1280}, PropertyCase{14, 4, 9},
                    PropertyCase{15, 4, 0x128A}, PropertyCase{16, 4, 1},
                    PropertyCase{17, 4, 1}, PropertyCase{18, -1, kUnchanged},
                    PropertyCase{0, -1, kUnchanged}, PropertyCase{1038, -1, kUnchanged}));

class CorePropertyTest : public testing::TestWithParam<PropertyCase> {};

TEST_P(CorePropertyTest, AnswersCoreMapThenDeviceThenFixedIds) {
  auto device = makeDevice("Kivo-T2");
  const PropertyCase& p = GetParam();
  unsigned long value = kUnchanged;
  EXPECT_EQ(coreOf(*device, 1).getIntProperty(p.id, &value, nullptr), p.size);
  EXPECT_EQ(value, p.value);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, CorePropertyTest,
    testing::Values(PropertyCase{1024, 4, 4}, PropertyCase{1026, 4, 4096},
                    PropertyCase{1028, 4, 32}, PropertyCase{1030, 4, 0},
                    PropertyCase{5, 4, 0x4000}, PropertyCase{17, 4, 2},
                    PropertyCase{2, -1, kUnchanged},  // the device's 0 is no answer here
                    PropertyCase{1025, -1, kUnchanged}, PropertyCase{1038, 4, 1},
                    PropertyCase{19, -1, kUnchanged}, PropertyCase{1031, -1, kUnchanged}));

TEST(Properties, StoredEntriesWinOverBuiltInIds) {
  auto device = makeDevice();
  device->storeProperty(12, 7, 2);
  unsigned long value = 0;
  EXPECT_EQ(device->getIntProperty(12, &value, nullptr), 2);
  EXPECT_EQ(value, 7u);
}

TEST(Properties, QixCoreFixedAnswersApplyWithoutStoredEntries) {
  auto device = makeDevice();
  Qix8& core = coreOf(*device);
  core.coreProperties.clear();
  const std::pair<int, unsigned long> fixed[] = {{1024, 0}, {1028, 32}, {1029, 0}, {1030, 1}};
  for (const auto& f : fixed) {
    unsigned long value = kUnchanged;
    EXPECT_EQ(core.getIntProperty(f.first, &value, nullptr), 4) << f.first;
    EXPECT_EQ(value, f.second) << f.first;
  }
}

TEST(Properties, StringPropertiesCopyBoundedWithoutTerminator) {
  auto device = makeDevice();
  char buffer[9];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(device->getStringProperty(0, 4, buffer, nullptr), 4);
  EXPECT_EQ(std::string(buffer, 5), "Kivox");
  EXPECT_EQ(device->getStringProperty(0, 8, buffer, nullptr), 8);
  EXPECT_STREQ(buffer, "Kivo-T1");
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(device->getStringProperty(5, 8, buffer, nullptr), 4);
  EXPECT_EQ(std::string(buffer, 9), std::string(8, '\0') + "x");
  EXPECT_EQ(device->getStringProperty(3, 8, buffer, nullptr), -1);
  EXPECT_EQ(coreOf(*device).getStringProperty(1024, 8, buffer, nullptr), 4);
  EXPECT_EQ(coreOf(*device).getStringProperty(5, 8, buffer, nullptr), -1);
}

TEST(Properties, SettersAndUnsupportedOperationsRefuse) {
  auto device = makeDevice();
  Qix8& core = coreOf(*device);
  char text[] = "x";
  EXPECT_EQ(device->setIntProperty(5, 1, nullptr), -1);
  EXPECT_EQ(device->setStringProperty(0, text, nullptr), -1);
  EXPECT_EQ(device->saveSim(nullptr), -1);
  EXPECT_EQ(device->loadSim(nullptr), -1);
  EXPECT_EQ(device->test(0, nullptr, nullptr), -1);
  EXPECT_EQ(device->debug("anything", nullptr), 0);
  EXPECT_EQ(core.setIntProperty(19, 1, nullptr), -1);
  EXPECT_EQ(core.setIntProperty(1024, 1, nullptr), -1);
  EXPECT_EQ(core.setStringProperty(0, text, nullptr), -1);
  EXPECT_EQ(core.test(0, nullptr, nullptr), -1);
  const Captured c = capture([&] { EXPECT_EQ(core.getMemoryMap(), nullptr); });
  EXPECT_EQ(c.err, "getMemoryMap should be implemented in children core class\n");
}

TEST(Properties, NullOutputPointersAreRefused) {
  auto device = makeDevice();
  EXPECT_EQ(device->getIntProperty(5, nullptr, nullptr), -1);
  EXPECT_EQ(device->getStringProperty(0, 8, nullptr, nullptr), -1);
  EXPECT_EQ(coreOf(*device).getIntProperty(1024, nullptr, nullptr), -1);
  EXPECT_EQ(coreOf(*device).getStringProperty(1024, 8, nullptr, nullptr), -1);
}

// ------------------------------------------------------- ticks, evals, time

struct ClockCase {
  const char* label;
  double halfPeriod;
  double timeStep;
  bool sleeping;
  uint64_t ticksPerCycle;
  uint64_t evalsPerCycle;
  uint64_t edgesPerCycle;
};

class CycleAccountingTest : public testing::TestWithParam<ClockCase> {};

TEST_P(CycleAccountingTest, TicksEvaluationsAndTimePerCycle) {
  const ClockCase& k = GetParam();
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  fake.settings().halfPeriod = k.halfPeriod;
  fake.settings().timeStep = k.timeStep;
  device->cycle(1);  // settles the clock's phase to the new period
  fake.settings().sleeping = k.sleeping;
  const FakeCounters before = fake.counters();
  const double time = Model_device::m_timeStamp;

  EXPECT_EQ(device->cycle(5), nullptr);

  const FakeCounters& after = fake.counters();
  EXPECT_EQ(after.ticks - before.ticks, 5 * k.ticksPerCycle);
  EXPECT_EQ(after.evals - before.evals, 5 * k.evalsPerCycle);
  EXPECT_EQ(after.risingEdges - before.risingEdges, 5 * k.edgesPerCycle);
  EXPECT_DOUBLE_EQ(Model_device::m_timeStamp - time, 5 * k.ticksPerCycle * k.timeStep);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, CycleAccountingTest,
    testing::Values(ClockCase{"TickPerHalf", 1.0, 1.0, false, 2, 2, 1},
                    ClockCase{"ThreeTicksPerHalf", 3.0, 1.0, false, 6, 2, 1},
                    ClockCase{"FourTicksPerHalf", 2.0, 0.5, false, 8, 2, 1},
                    ClockCase{"Sleeping", 1.0, 1.0, true, 2, 2, 1}),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.label; });

TEST(CycleAccounting, ZeroCyclesDoNothing) {
  auto device = makeDevice();
  const uint64_t ticks = fakeOf(*device).counters().ticks;
  EXPECT_EQ(device->cycle(0), nullptr);
  EXPECT_EQ(fakeOf(*device).counters().ticks, ticks);
}

TEST(CycleAccounting, ResetOrSleepEndsEachHalfAfterOneTick) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  fake.settings().halfPeriod = 3.0;
  fake.settings().sleeping = true;
  const uint64_t ticks = fake.counters().ticks;
  device->cycle(1);
  EXPECT_EQ(fake.counters().ticks - ticks, 2u);
}

TEST(CycleAccounting, StalledMainClockEndsTheCallInsteadOfHanging) {
  for (bool frozenOnly : {false, true}) {
    auto device = makeDevice();
    FakeModel& fake = fakeOf(*device);
    device->maxHalfTicks = 100;
    (frozenOnly ? fake.settings().mainClockFrozen : fake.settings().clockStopped) = true;
    const uint64_t ticks = fake.counters().ticks;
    const Captured c = capture([&] { EXPECT_EQ(device->cycle(1000), nullptr); });
    EXPECT_EQ(c.out, "cycle: main clock did not change within 100 ticks\n");
    EXPECT_TRUE(device->clockStalled);
    EXPECT_EQ(fake.counters().ticks - ticks, 100u);
  }
}

// ------------------------------------------------------------ cycle callbacks

std::vector<std::string>* g_log = nullptr;
void logCallback(Model*, void* user) { g_log->push_back(static_cast<const char*>(user)); }

TEST(CycleCallbacks, IdsCountUpAndRemovalRules) {
  auto device = makeDevice();
  EXPECT_EQ(device->addCycleCallback(logCallback, nullptr), 1);
  EXPECT_EQ(device->addCycleCallback(logCallback, nullptr), 2);
  EXPECT_EQ(device->addCycleCallback(logCallback, nullptr), 3);
  EXPECT_EQ(device->removeCycleCallback(2), 1);
  EXPECT_EQ(device->addCycleCallback(logCallback, nullptr), 4);
  EXPECT_EQ(device->removeCycleCallback(2), -1);
  EXPECT_EQ(device->removeCycleCallback(-5), -1);
  EXPECT_EQ(device->removeCycleCallback(0), 3);
  EXPECT_EQ(device->removeCycleCallback(0), 0);
  EXPECT_EQ(device->addCycleCallback(nullptr, nullptr), -1);
}

int logTraceHit(Core*, Breakpoint*, ...) {
  g_log->push_back("trace");
  return 0;
}

TEST(CycleCallbacks, RunInIdOrderOncePerCycleAfterTraceChecks) {
  std::vector<std::string> log;
  g_log = &log;
  auto device = makeDevice();
  char one[] = "1", two[] = "2", three[] = "3";
  device->addCycleCallback(logCallback, one);
  device->addCycleCallback(logCallback, two);
  device->addCycleCallback(logCallback, three);
  device->removeCycleCallback(2);
  Breakpoint trace = makeRecord(BP_TRACE, 0x200, 1, SEG_DATA, logTraceHit);
  ASSERT_GT(coreOf(*device).addBreakpoint(&trace), 0);
  fakeOf(*device).setMemoryByte(SEG_DATA, 0x200, 9);
  device->cycle(2);
  EXPECT_EQ(log, (std::vector<std::string>{"trace", "1", "3", "1", "3"}));
}

struct Reentrant {
  Model_device* device;
  std::vector<std::string>* log;
};
void removesThird(Model* m, void* user) {
  static_cast<std::vector<std::string>*>(user)->push_back("A");
  m->removeCycleCallback(3);
}
void addsAnother(Model* m, void* user) {
  static_cast<std::vector<std::string>*>(user)->push_back("B");
  if (static_cast<std::vector<std::string>*>(user)->size() < 3) m->addCycleCallback(logCallback, const_cast<char*>("new"));
}

TEST(CycleCallbacks, CallbacksMayChangeTheRegistryWhileBeingCalled) {
  std::vector<std::string> log;
  g_log = &log;
  auto device = makeDevice();
  device->addCycleCallback(removesThird, &log);
  device->addCycleCallback(addsAnother, &log);
  device->addCycleCallback(logCallback, const_cast<char*>("removed"));
  device->cycle(1);
  // The removed one is not called; the one added during the walk waits for
  // the next cycle.
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
  device->cycle(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A", "B", "new"}));
}

// ----------------------------------------------------------- pending halts

int returnsUserInt(Core*, Breakpoint* b, ...) { return *static_cast<int*>(b->userData); }

// A program at 0x400 whose third instruction writes data address 0x100.
void loadWriterProgram(Model_device& device) {
  FakeModel& fake = fakeOf(device);
  FakeEffect write;
  write.kind = kFakeEffectWrite;
  write.segment = SEG_DATA;
  write.address = 0x100;
  write.value = 0x42;
  fake.setInstruction(0x404, 0x0001, 1, write);
  coreOf(device).pokeReg(Qix8::kRegPc, 0x400);
}

TEST(PendingHalts, HaltEndsCycleAndStaysUntilTheNextStep) {
  auto device = makeDevice();
  loadWriterProgram(*device);
  FakeModel& fake = fakeOf(*device);
  int halt = 2;
  Breakpoint watch = makeRecord(BP_WRITE, 0x100, 1, SEG_DATA, returnsUserInt, &halt);
  ASSERT_GT(coreOf(*device).addBreakpoint(&watch), 0);

  uint64_t edges = fake.counters().risingEdges;
  Breakpoint* first = device->cycle(10);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, watch.id);
  EXPECT_EQ(first->hitAddress, 0x100u);
  EXPECT_EQ(first->hitAccess, 2);
  EXPECT_EQ(fake.counters().risingEdges - edges, 4u);  // written in cycle 3, seen in cycle 4

  edges = fake.counters().risingEdges;
  EXPECT_EQ(device->cycle(10), first);
  EXPECT_EQ(fake.counters().risingEdges - edges, 1u);

  // An instruction step replaces the halt: with nothing queued it runs.
  edges = fake.counters().risingEdges;
  EXPECT_EQ(device->step(0), nullptr);
  EXPECT_EQ(device->haltBreakpoint, nullptr);
  EXPECT_GT(fake.counters().risingEdges, edges);
}

TEST(PendingHalts, QueuedHitsAreHandedOutOldestFirstWithoutCycling) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  Breakpoint a = makeRecord(BP_WRITE, 0x100, 1, SEG_DATA);
  Breakpoint b = makeRecord(BP_WRITE, 0x100, 4, SEG_DATA);
  ASSERT_GT(coreOf(*device).addBreakpoint(&a), 0);
  ASSERT_GT(coreOf(*device).addBreakpoint(&b), 0);
  fake.recordAccess(SEG_DATA, 0x100, 2);
  EXPECT_EQ(device->cycle(1), nullptr);  // watch hits without callback only queue
  ASSERT_EQ(device->hitQueue.size(), 2u);

  const uint64_t ticks = fake.counters().ticks;
  Breakpoint* first = device->step(0);
  Breakpoint* second = device->step(0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->id, a.id);
  EXPECT_EQ(second->id, b.id);
  EXPECT_EQ(fake.counters().ticks, ticks);
  EXPECT_EQ(device->step(0), nullptr);
  EXPECT_GT(fake.counters().ticks, ticks);
}

TEST(PendingHalts, RemovePendingBreakDropsOnlyTheFirstEntry) {
  auto device = makeDevice();
  Breakpoint record = makeRecord(BP_PROGRAM, 0);
  device->hitQueue = {&record, &record};
  EXPECT_EQ(device->removePendingBreak(&record), 1);
  EXPECT_EQ(device->hitQueue.size(), 1u);
  EXPECT_EQ(device->removePendingBreak(&record), 1);
  EXPECT_EQ(device->removePendingBreak(&record), -1);
  device->hitQueue.clear();
}

TEST(PendingHalts, RemovedBreakpointIsNeverReturnedAfterwards) {
  auto device = makeDevice();
  Qix8& core = coreOf(*device);
  core.pokeReg(Qix8::kRegPc, 0x400);
  Breakpoint first = makeRecord(BP_PROGRAM, 0x402);
  Breakpoint second = makeRecord(BP_PROGRAM, 0x402, 2);
  ASSERT_GT(core.addBreakpoint(&first), 0);
  ASSERT_GT(core.addBreakpoint(&second), 0);
  Breakpoint* halt = device->step(0);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, first.id);
  ASSERT_EQ(device->hitQueue.size(), 1u);

  // The current halt and the queued hit both go with their records.
  EXPECT_EQ(core.removeBreakpoint(first.id), 1);
  EXPECT_EQ(device->cycle(1), nullptr);
  EXPECT_EQ(core.removeBreakpoint(0), 1);
  EXPECT_TRUE(device->hitQueue.empty());
  EXPECT_EQ(device->step(0), nullptr);
}

// ------------------------------------------------------------- step and run

TEST(Step, EndsWhenTheSteppedCoreFinishesItsInstruction) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  fake.setInstruction(0x400, 0x0001, 3, FakeEffect());
  coreOf(*device).pokeReg(Qix8::kRegPc, 0x400);
  const uint64_t edges = fake.counters().risingEdges;
  EXPECT_EQ(device->step(0), nullptr);
  EXPECT_EQ(fake.counters().risingEdges - edges, 3u);
  EXPECT_EQ(fake.dpiGetPC(0), 0x402u);
}

TEST(Step, GivesUpAfterFiftyCycles) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  fake.setInstruction(0x400, 0x0001, 100, FakeEffect());
  coreOf(*device).pokeReg(Qix8::kRegPc, 0x400);
  const uint64_t edges = fake.counters().risingEdges;
  EXPECT_EQ(device->step(0), nullptr);
  EXPECT_EQ(fake.counters().risingEdges - edges, 50u);
}

int g_stepCalls = 0;
void countStep(Core*, void*) { ++g_stepCalls; }

TEST(Step, SleepingCoreGetsItsStepCallbacksEveryCycle) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  coreOf(*device).addStepCallback(countStep, nullptr);
  fake.settings().sleeping = true;
  g_stepCalls = 0;
  const uint64_t ticks = fake.counters().ticks;
  EXPECT_EQ(device->step(0), nullptr);
  EXPECT_EQ(g_stepCalls, 50);
  EXPECT_EQ(fake.counters().ticks - ticks, 100u);
}

TEST(Step, BreakInstructionYieldsAnOwnedRecordAndQueuesTheNextBreakpoint) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  Qix8& core = coreOf(*device);
  fake.setInstruction(0x400, Qix8::kBreakInstruction, 1, FakeEffect());
  core.pokeReg(Qix8::kRegPc, 0x400);
  Breakpoint next = makeRecord(BP_PROGRAM, 0x402);
  ASSERT_GT(core.addBreakpoint(&next), 0);

  Breakpoint* halt = device->step(0);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  EXPECT_EQ(halt->id, 0);
  EXPECT_EQ(halt->address, 0x400u);
  EXPECT_EQ(halt->address2, 0x400u);
  EXPECT_EQ(halt->hitAddress, 0x400u);
  EXPECT_EQ(halt->hitPc, 0x400u);
  EXPECT_EQ(halt->size, 1u);
  EXPECT_EQ(halt->segment, SEG_PROGRAM);
  EXPECT_EQ(halt->hitCount, 1);
  EXPECT_EQ(halt->callback, nullptr);
  ASSERT_EQ(device->hitQueue.size(), 1u);
  EXPECT_EQ(device->hitQueue.front()->id, next.id);
  EXPECT_EQ(device->cycle(3), halt);

  // The next step hands out the queued breakpoint and releases the record
  // (the sanitizer build checks that it is freed exactly once).
  Breakpoint* queued = device->step(0);
  ASSERT_NE(queued, nullptr);
  EXPECT_EQ(queued->id, next.id);
}

TEST(Step, CoreStepCountsInstructionsAndStopsAtAHalt) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  Qix8& core = coreOf(*device);
  core.pokeReg(Qix8::kRegPc, 0x400);
  uint64_t done = fake.counters().instructions;
  EXPECT_EQ(core.step(0), nullptr);
  EXPECT_EQ(fake.counters().instructions - done, 1u);

  Breakpoint at = makeRecord(BP_PROGRAM, 0x406);
  ASSERT_GT(core.addBreakpoint(&at), 0);
  done = fake.counters().instructions;
  Breakpoint* halt = core.step(3);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, at.id);
  EXPECT_EQ(fake.counters().instructions - done, 2u);
}

TEST(Run, GoesAroundUntilThePcComesBack) {
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  Qix8& core = coreOf(*device);
  FakeEffect jump;
  jump.kind = kFakeEffectJump;
  jump.address = 0x400;
  fake.setInstruction(0x404, 0x0002, 1, jump);
  core.pokeReg(Qix8::kRegPc, 0x400);
  const uint64_t done = fake.counters().instructions;
  EXPECT_EQ(core.run(0x400), nullptr);
  EXPECT_EQ(fake.counters().instructions - done, 3u);
  EXPECT_FALSE(core.running);
}

void stopsRun(Core* core, void*) {
  ++g_stepCalls;
  core->stop();
}

TEST(Run, StepCallbackCallingStopEndsTheRunAfterTheCurrentStep) {
  auto device = makeDevice();
  Qix8& core = coreOf(*device);
  core.addStepCallback(stopsRun, nullptr);
  g_stepCalls = 0;
  EXPECT_EQ(core.run(0xFFFFFF), nullptr);
  EXPECT_EQ(g_stepCalls, 1);
}

TEST(Run, StalledClockEndsTheRun) {
  auto device = makeDevice();
  device->maxHalfTicks = 50;
  fakeOf(*device).settings().clockStopped = true;
  const Captured c = capture([&] { EXPECT_EQ(coreOf(*device).run(0xFFFFFF), nullptr); });
  EXPECT_EQ(c.out, "cycle: main clock did not change within 50 ticks\n");
}

// ----------------------------------------------------------- step callbacks

TEST(StepCallbacks, IdsArePerCore) {
  auto device = makeDevice("Kivo-T2");
  Qix8& a = coreOf(*device, 0);
  Qix8& b = coreOf(*device, 1);
  EXPECT_EQ(a.addStepCallback(countStep, nullptr), 1);
  EXPECT_EQ(b.addStepCallback(countStep, nullptr), 1);
  EXPECT_EQ(a.addStepCallback(countStep, nullptr), 2);
  EXPECT_EQ(a.addStepCallback(countStep, nullptr), 3);
  EXPECT_EQ(a.removeStepCallback(1), 1);
  EXPECT_EQ(b.stepCallbacks.size(), 1u);
  EXPECT_EQ(a.removeStepCallback(1), -1);
  EXPECT_EQ(a.removeStepCallback(-1), -1);
  EXPECT_EQ(a.removeStepCallback(0), 2);
  EXPECT_EQ(a.removeStepCallback(0), 0);
  EXPECT_EQ(a.addStepCallback(nullptr, nullptr), -1);
}

void removesOtherStepCallback(Core* core, void* user) {
  ++g_stepCalls;
  core->removeStepCallback(*static_cast<int*>(user));
}

TEST(StepCallbacks, CallbackMayRemoveAnotherWhileBeingCalled) {
  auto device = makeDevice();
  Qix8& core = coreOf(*device);
  int victim = 2;
  core.addStepCallback(removesOtherStepCallback, &victim);
  core.addStepCallback(countStep, nullptr);
  g_stepCalls = 0;
  device->step(0);
  EXPECT_EQ(g_stepCalls, 1);
}

// ------------------------------------------------------------ reset sequence

struct ResetCase {
  const char* label;
  FakeSettings settings;
  int kind;
  const char* message;
  bool idSet;
};

FakeSettings with(void (*change)(FakeSettings&)) {
  FakeSettings s;
  change(s);
  return s;
}

class ResetSequenceTest : public testing::TestWithParam<ResetCase> {};

TEST_P(ResetSequenceTest, OutcomeAndMessage) {
  const ResetCase& r = GetParam();
  auto device = makeDevice();
  FakeModel& fake = fakeOf(*device);
  fake.settings() = r.settings;
  device->deviceId = 0;
  Breakpoint* result = reinterpret_cast<Breakpoint*>(1);
  const Captured c = capture([&] { result = device->reset(static_cast<ResetType>(r.kind)); });
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(c.out, r.message);
  EXPECT_EQ(device->deviceId, r.idSet ? kT1DeviceId : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ResetSequenceTest,
    testing::Values(
        ResetCase{"Completes", FakeSettings(), 0, "", true},
        ResetCase{"BrownOut", FakeSettings(), 2, "", true},
        ResetCase{"NeverReleased",
                  with([](FakeSettings& s) { s.resetMode = kFakeResetNeverReleased; }), 0,
                  "type 0 reset failed after 10001 cycles\n", false},
        ResetCase{"NeverRaised",
                  with([](FakeSettings& s) { s.resetMode = kFakeResetNeverRaised; }), 1,
                  "type 1 reset not raised after 10001 cycles\n", false},
        ResetCase{"SecondResetNotRaised", with([](FakeSettings& s) { s.resetPc = 0x1800; }), 0,
                  "second reset not raised after 10001 cycles, pc = 0x1800\n", false},
        ResetCase{"SecondResetNotReleased",
                  with([](FakeSettings& s) {
                    s.resetPc = 0x1800;
                    s.secondResetAfter = 5;
                    s.secondResetHold = 0;
                  }),
                  0, "second reset not released after 10001 cycles, pc = 0x1800\n", false},
        ResetCase{"SecondResetCompletes",
                  with([](FakeSettings& s) {
                    s.resetPc = 0x1800;
                    s.secondResetAfter = 5;
                    s.appPc = 0x100;
                  }),
                  0, "", true},
        ResetCase{"ClockDead", with([](FakeSettings& s) { s.clockStopped = true; }), 0,
                  "type 0 reset failed: clock did not change within 1024 ticks\n", false},
        ResetCase{"UnknownKind", FakeSettings(), 3,
                  "type 3 reset refused: unknown reset type\n", false},
        ResetCase{"NegativeKind", FakeSettings(), -1,
                  "type -1 reset refused: unknown reset type\n", false}),
    [](const testing::TestParamInfo<ResetCase>& info) { return info.param.label; });

TEST(ResetSequence, BootCodeSecondResetLeavesThePcAtTheApplication) {
  FakeSettings s;
  s.resetPc = 0x1800;
  s.secondResetAfter = 5;
  s.appPc = 0x100;
  auto device = makeDevice("Kivo-T1", s);
  EXPECT_EQ(device->deviceId, kT1DeviceId);
  EXPECT_EQ(fakeOf(*device).dpiGetPC(0), 0x102u);  // one more cycle after the reset
}

TEST(ResetSequence, FailedPowerOnResetInTheConstructorKeepsIdZero) {
  FakeSettings s;
  s.resetMode = kFakeResetNeverReleased;
  std::unique_ptr<Model_device> device;
  const Captured c = capture([&] { device = makeDevice("Kivo-T1", s); });
  EXPECT_EQ(c.out, "type 0 reset failed after 10001 cycles\n");
  EXPECT_EQ(device->deviceId, 0u);
  unsigned long id = kUnchanged;
  EXPECT_EQ(device->getIntProperty(1, &id, nullptr), 4);
  EXPECT_EQ(id, 0u);
}

TEST(ResetSequence, UnknownKindDoesNotReachTheModel) {
  auto device = makeDevice();
  const uint32_t calls = fakeOf(*device).counters().startResetCalls;
  capture([&] { device->reset(static_cast<ResetType>(7)); });
  EXPECT_EQ(fakeOf(*device).counters().startResetCalls, calls);
}

TEST(ResetSequence, WatchHitDuringResetIsReturnedByTheNextCycle) {
  auto device = makeDevice();
  int halt = 2;
  Breakpoint watch = makeRecord(BP_WRITE, 0x100, 1, SEG_DATA, returnsUserInt, &halt);
  ASSERT_GT(coreOf(*device).addBreakpoint(&watch), 0);
  // The access is made during the reset's cycles, seen by the next one.
  struct Local {
    static void access(Model*, void* fake) {
      static_cast<FakeModel*>(fake)->recordAccess(SEG_DATA, 0x100, 2);
    }
  };
  const int id = device->addCycleCallback(Local::access, &fakeOf(*device));
  device->reset(RESET_POWER_ON);
  device->removeCycleCallback(id);
  EXPECT_EQ(device->haltBreakpoint, &coreOf(*device).watchpoints.begin()->second);
  Breakpoint* pending = device->cycle(1);
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->id, watch.id);
}

TEST(ResetSequence, CoreResetResetsTheDeviceWithItsKind) {
  auto device = makeDevice();
  Breakpoint* result = reinterpret_cast<Breakpoint*>(1);
  const Captured c = capture([&] { result = coreOf(*device).reset(RESET_EXTERNAL); });
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(c.out, "Core::reset() not yet implemented, doing Model::reset()\n");
  EXPECT_EQ(fakeOf(*device).counters().lastResetKind, 1);
}

TEST(ResetSequence, WaSequenceMessagesAndBudget) {
  struct WaCase {
    FakeSettings settings;
    const char* message;
    bool ok;
  };
  const WaCase cases[] = {
      {with([](FakeSettings& s) { s.resetHoldCycles = 0; }), "reset success with 1 cycles\n", true},
      {FakeSettings(), "reset success with 3 cycles\n", true},
      {with([](FakeSettings& s) { s.resetMode = kFakeResetNeverReleased; }),
       "reset failed with 100000 cycles\n", false},
      {with([](FakeSettings& s) { s.resetMode = kFakeResetNeverRaised; }),
       "reset not raised after 100000 cycles\n", false},
  };
  for (const WaCase& w : cases) {
    auto device = makeDevice();
    fakeOf(*device).settings() = w.settings;
    device->deviceId = 0;
    bool ok = false;
    const Captured c = capture([&] { ok = device->waResetSequence(RESET_POWER_ON); });
    EXPECT_EQ(ok, w.ok);
    EXPECT_EQ(c.out, w.message);
    // The signature word as the model reports it: no maker code is added.
    EXPECT_EQ(device->deviceId, w.ok ? kT1DeviceId : 0u);
  }
}

}  // namespace
