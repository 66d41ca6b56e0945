// The core: breakpoint tables and hit checks, register ids, memory transfers
// and debug signals, against the fake model.
#include <vector>

#include "fw_test_util.h"
#include "framework/mem_facade.h"

namespace {

int returnsUserInt(Core*, Breakpoint* b, ...) { return *static_cast<int*>(b->userData); }

class CoreTest : public testing::Test {
 protected:
  void SetUp() override {
    device = makeDevice();
    core = &coreOf(*device);
    fake = &fakeOf(*device);
    core->pokeReg(Qix8::kRegPc, 0x400);
  }
  int add(Breakpoint record) { return core->addBreakpoint(&record); }
  std::vector<int> listed(int mask) {
    std::vector<int> ids;
    for (Breakpoint** p = core->getBreakpoints(static_cast<BPtype>(mask)); *p; ++p)
      ids.push_back((*p)->id);
    return ids;
  }

  std::unique_ptr<Model_device> device;
  Qix8* core = nullptr;
  FakeModel* fake = nullptr;
};

// ------------------------------------------------------------- hit outcomes

enum Check { kBreak, kWatch, kTrace };
enum Expect { kHalted, kQueued, kIgnored };
constexpr int kNoCallback = -1;

struct OutcomeCase {
  Check check;
  int answer;
  Expect expect;
};

class HitOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(HitOutcomeTest, CallbackAnswerDecidesTheOutcome) {
  const OutcomeCase& k = GetParam();
  auto device = makeDevice();
  Qix8& core = coreOf(*device);
  FakeModel& fake = fakeOf(*device);
  core.pokeReg(Qix8::kRegPc, 0x400);
  int answer = k.answer;
  BreakCallback callback = k.answer == kNoCallback ? nullptr : returnsUserInt;

  Breakpoint record;
  if (k.check == kBreak) record = makeRecord(BP_PROGRAM, 0x402, 1, SEG_PROGRAM, callback, &answer);
  if (k.check == kWatch) record = makeRecord(BP_WRITE, 0x100, 1, SEG_DATA, callback, &answer);
  if (k.check == kTrace) record = makeRecord(BP_TRACE, 0x200, 1, SEG_DATA, callback, &answer);
  ASSERT_GT(core.addBreakpoint(&record), 0);

  Breakpoint* result = nullptr;
  const Captured c = capture([&] {
    if (k.check == kBreak) {
      result = device->step(0);
    } else {
      if (k.check == kWatch) fake.recordAccess(SEG_DATA, 0x100, 2);
      if (k.check == kTrace) fake.setMemoryByte(SEG_DATA, 0x200, 7);
      result = device->cycle(1);
    }
  });
  Breakpoint* stored = core.getBreakpoints(static_cast<BPtype>(15))[0];
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->hitCount, 1);
  EXPECT_EQ(result, k.expect == kHalted ? stored : nullptr);
  EXPECT_EQ(device->hitQueue.size(), k.expect == kQueued ? 1u : 0u);
  EXPECT_EQ(c.out, k.answer == 7 ? "Unsupported return value from break callback function\n" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, HitOutcomeTest,
    testing::Values(OutcomeCase{kBreak, kNoCallback, kHalted}, OutcomeCase{kBreak, 0, kIgnored},
                    OutcomeCase{kBreak, 1, kHalted}, OutcomeCase{kBreak, 2, kHalted},
                    OutcomeCase{kBreak, 7, kIgnored},
                    OutcomeCase{kWatch, kNoCallback, kQueued}, OutcomeCase{kWatch, 0, kIgnored},
                    OutcomeCase{kWatch, 1, kQueued}, OutcomeCase{kWatch, 2, kHalted},
                    OutcomeCase{kWatch, 7, kIgnored},
                    OutcomeCase{kTrace, kNoCallback, kHalted}, OutcomeCase{kTrace, 0, kIgnored},
                    OutcomeCase{kTrace, 1, kQueued}, OutcomeCase{kTrace, 2, kHalted},
                    OutcomeCase{kTrace, 7, kIgnored}));

TEST_F(CoreTest, HitFieldsOfABreakpoint) {
  Breakpoint at = makeRecord(BP_PROGRAM, 0x402);
  ASSERT_GT(core->addBreakpoint(&at), 0);
  Breakpoint* hit = device->step(0);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->hitAddress, 0x402u);
  EXPECT_EQ(hit->hitPc, 0x402u);
  EXPECT_EQ(hit->hitCount, 1);
}

TEST_F(CoreTest, BreakpointWithDifferentCallbackOrUserDataIsStoredAndHitsInOrder) {
  static std::vector<int> order;
  order.clear();
  struct Local {
    static int log(Core*, Breakpoint* b, ...) {
      order.push_back(b->id);
      return 1;
    }
  };
  int user = 0;
  const int plain = add(makeRecord(BP_PROGRAM, 0x402));
  EXPECT_EQ(add(makeRecord(BP_PROGRAM, 0x402)), -1);
  const int withCallback = add(makeRecord(BP_PROGRAM, 0x402, 1, SEG_PROGRAM, Local::log));
  const int withUser = add(makeRecord(BP_PROGRAM, 0x402, 1, SEG_PROGRAM, Local::log, &user));
  EXPECT_EQ(add(makeRecord(BP_PROGRAM, 0x402, 1, SEG_PROGRAM, Local::log, &user)), -1);
  ASSERT_GT(withCallback, plain);
  ASSERT_GT(withUser, withCallback);
  Breakpoint* halt = device->step(0);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, plain);
  EXPECT_EQ(order, (std::vector<int>{withCallback, withUser}));
  EXPECT_EQ(device->hitQueue.size(), 2u);
}

TEST_F(CoreTest, KindBitsDecideTheTable) {
  const int program = add(makeRecord(BP_PROGRAM | BP_TRACE, 0x500));
  EXPECT_EQ(listed(BP_PROGRAM), std::vector<int>{program});
  EXPECT_TRUE(listed(BP_TRACE).empty());
  EXPECT_EQ(add(makeRecord(0, 0x500)), -1);
  EXPECT_EQ(add(makeRecord(BP_BREAK_INSTR, 0x500)), -1);
  // Write and trace bits: a watchpoint of an unsupported kind, never a tracepoint.
  EXPECT_EQ(add(makeRecord(BP_WRITE | BP_TRACE, 0x100, 1, SEG_DATA)), -1);
}

TEST_F(CoreTest, WatchKindsPerSegmentAskTheModelOncePerSegment) {
  EXPECT_GT(add(makeRecord(BP_WRITE, 3, 1, SEG_REGFILE)), 0);
  EXPECT_EQ(add(makeRecord(BP_READ, 3, 1, SEG_REGFILE)), -1);
  EXPECT_GT(add(makeRecord(BP_ACCESS, 4, 1, SEG_REGFILE)), 0);
  EXPECT_EQ(add(makeRecord(BP_WRITE, 0, 1, SEG_FUSES)), -1);
  EXPECT_EQ(add(makeRecord(BP_READ, 0, 1, SEG_LOCKBITS)), -1);
  EXPECT_GT(add(makeRecord(BP_READ, 0x100, 1, SEG_EEPROM)), 0);
  EXPECT_EQ(fake->counters().accessTypeQueries[SEG_REGFILE], 1u);
  EXPECT_EQ(fake->counters().accessTypeQueries[SEG_FUSES], 1u);
  // Segments outside the seven have no cache entry: refused without asking.
  EXPECT_EQ(add(makeRecord(BP_WRITE, 0, 1, 7)), -1);
  EXPECT_EQ(add(makeRecord(BP_WRITE, 0, 1, -1)), -1);
  EXPECT_EQ(fake->counters().accessTypeQueries[7], 0u);
}

TEST_F(CoreTest, TracepointIdRuleAndCopies) {
  Breakpoint trace = makeRecord(BP_TRACE, 0x200, 2, SEG_DATA);
  const int first = core->addBreakpoint(&trace);
  ASSERT_GT(first, 0);
  EXPECT_EQ(trace.id, first);
  EXPECT_EQ(core->addBreakpoint(&trace), -1);
  trace.id = 0;
  EXPECT_EQ(core->addBreakpoint(&trace), first + 1);
  // The stored copy does not follow later changes of the host's record.
  trace.address = 0x300;
  EXPECT_EQ(core->tracepoints[first].address, 0x200u);
}

TEST_F(CoreTest, IdsAreSharedByAllCoresAndDevicesAndNeverReused) {
  auto other = makeDevice("Kivo-T2");
  const int a = add(makeRecord(BP_PROGRAM, 0x10));
  Breakpoint b = makeRecord(BP_PROGRAM, 0x10);
  const int onOtherCore = coreOf(*other, 1).addBreakpoint(&b);
  const int c = add(makeRecord(BP_PROGRAM, 0x12));
  EXPECT_EQ(onOtherCore, a + 1);
  EXPECT_EQ(c, a + 2);
  EXPECT_EQ(core->removeBreakpoint(0), 2);
  EXPECT_EQ(add(makeRecord(BP_PROGRAM, 0x10)), a + 3);
}

TEST_F(CoreTest, RemoveRules) {
  add(makeRecord(BP_PROGRAM, 0x10));
  add(makeRecord(BP_PROGRAM, 0x12));
  add(makeRecord(BP_WRITE, 0x100, 1, SEG_DATA));
  add(makeRecord(BP_TRACE, 0x200, 1, SEG_DATA));
  EXPECT_EQ(core->removeBreakpoint(-3), -3);
  EXPECT_EQ(core->removeBreakpoint(100000), -1);
  EXPECT_EQ(core->removeBreakpoint(0), 4);
  EXPECT_TRUE(listed(15).empty());
  EXPECT_TRUE(core->traceUnits.empty());
  fake->setMemoryByte(SEG_DATA, 0x200, 1);
  EXPECT_EQ(device->cycle(1), nullptr);
  EXPECT_TRUE(device->hitQueue.empty());
}

TEST_F(CoreTest, RemoveByIdFindsEveryTable) {
  const int program = add(makeRecord(BP_PROGRAM, 0x10));
  const int watch = add(makeRecord(BP_WRITE, 0x100, 1, SEG_DATA));
  const int trace = add(makeRecord(BP_TRACE, 0x200, 1, SEG_DATA));
  EXPECT_EQ(core->removeBreakpoint(watch), 1);
  EXPECT_EQ(core->removeBreakpoint(trace), 1);
  EXPECT_EQ(core->removeBreakpoint(program), 1);
  EXPECT_EQ(core->removeBreakpoint(program), -1);
  EXPECT_TRUE(core->traceUnits.empty());
}

TEST_F(CoreTest, ListingFiltersByMask) {
  const int program = add(makeRecord(BP_PROGRAM, 0x10));
  const int write = add(makeRecord(BP_WRITE, 0x100, 1, SEG_DATA));
  const int read = add(makeRecord(BP_READ, 0x100, 1, SEG_DATA));
  const int either = add(makeRecord(BP_ACCESS, 0x101, 1, SEG_DATA));
  const int trace = add(makeRecord(BP_TRACE, 0x200, 1, SEG_DATA));
  EXPECT_EQ(listed(BP_PROGRAM), std::vector<int>{program});
  EXPECT_EQ(listed(BP_WRITE), (std::vector<int>{write, either}));
  EXPECT_EQ(listed(BP_READ), (std::vector<int>{read, either}));
  EXPECT_EQ(listed(BP_TRACE), std::vector<int>{trace});
  EXPECT_EQ(listed(15), (std::vector<int>{program, write, read, either, trace}));
  EXPECT_TRUE(listed(0).empty());
}

TEST_F(CoreTest, MemoryTracepointFiresOncePerChange) {
  fake->setMemoryByte(SEG_DATA, 0x200, 5);
  Breakpoint trace = makeRecord(BP_TRACE, 0x200, 1, SEG_DATA);
  ASSERT_GT(core->addBreakpoint(&trace), 0);
  EXPECT_EQ(device->cycle(3), nullptr);
  fake->setMemoryByte(SEG_DATA, 0x200, 6);
  Breakpoint* hit = device->cycle(3);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->hitAddress, 0x200u);
  EXPECT_EQ(hit->hitCount, 1);
  device->step(0);  // clears the halt
  EXPECT_EQ(device->cycle(3), nullptr);
  EXPECT_EQ(core->tracepoints[trace.id].hitCount, 1);
}

TEST_F(CoreTest, UnreadableOrOversizedTracepointIsRefusedWithItsMessage) {
  fake->setMapped(SEG_DATA, 0x1000, 0x10, false);
  struct Case {
    Breakpoint record;
    const char* message;
  } cases[] = {
      {makeRecord(BP_TRACE, 0x1000, 4, SEG_DATA),
       "Tracepoint at seg=1 addr=0x1000 size=0x4 failed, location unreadable\n"},
      {makeRecord(BP_TRACE, 0x10, 0x7FFFFFFFFFFull, SEG_DATA),
       "Tracepoint at seg=1 addr=0x10 size=0x7ffffffffff failed, location unreadable\n"},
      {makeRecord(BP_TRACE, 0x10, 0, SEG_DATA),
       "Tracepoint at seg=1 addr=0x10 size=0x0 failed, location unreadable\n"},
      {makeRecord(BP_TRACE, 0x10, 1, 9),
       "Tracepoint at seg=9 addr=0x10 size=0x1 failed, location unreadable\n"},
  };
  for (Case& k : cases) {
    int result = 0;
    const Captured c = capture([&] { result = core->addBreakpoint(&k.record); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(c.err, k.message);
  }
  EXPECT_TRUE(core->tracepoints.empty());
}

TEST_F(CoreTest, BadRecordsAreRefused) {
  EXPECT_EQ(core->addBreakpoint(nullptr), -1);
  // Wider than 32 bits: would otherwise match, or wrap into, low memory.
  EXPECT_EQ(add(makeRecord(BP_PROGRAM, 0x100000402ull)), -1);
  EXPECT_EQ(add(makeRecord(BP_WRITE, 0x100000100ull, 1, SEG_DATA)), -1);
  EXPECT_EQ(add(makeRecord(BP_WRITE, 0xFFFFFFFFull, 2, SEG_DATA)), -1);
  EXPECT_EQ(add(makeRecord(BP_WRITE, 0x100, 0x100000000ull, SEG_DATA)), -1);
  // A name field without its terminator.
  Breakpoint named = makeRecord(BP_TRACE, 0, 1, SEG_DATA);
  std::memset(named.name, 'x', sizeof named.name);
  EXPECT_EQ(core->addBreakpoint(&named), -1);
  EXPECT_TRUE(listed(15).empty());
}

TEST_F(CoreTest, NamedTracepointNeedsTheDebugScope) {
  Breakpoint named = makeRecord(BP_TRACE, 0, 1, SEG_DATA);
  std::strcpy(named.name, "cpu.pc");
  EXPECT_EQ(core->addBreakpoint(&named), -1);
  unsigned long value = 0;
  EXPECT_EQ(core->getIntProperty(19, &value, "cpu.pc"), -1);
}

int removesItself(Core* core, Breakpoint* b, ...) {
  core->removeBreakpoint(b->id);
  return 2;
}
int removesAll(Core* core, Breakpoint*, ...) {
  core->removeBreakpoint(0);
  return 2;
}
int addsAnother(Core* core, Breakpoint* b, ...) {
  Breakpoint more = makeRecord(BP_WRITE, b->address, b->size + 1, SEG_DATA);
  core->addBreakpoint(&more);
  return 1;
}

TEST_F(CoreTest, CallbacksMayChangeTheTablesWhileTheyAreChecked) {
  // Watch: the first callback removes everything; the others must not run.
  add(makeRecord(BP_WRITE, 0x100, 1, SEG_DATA, removesAll));
  add(makeRecord(BP_WRITE, 0x100, 2, SEG_DATA, removesItself));
  add(makeRecord(BP_WRITE, 0x100, 3, SEG_DATA));
  fake->recordAccess(SEG_DATA, 0x100, 2);
  EXPECT_EQ(device->cycle(1), nullptr);
  EXPECT_TRUE(device->hitQueue.empty());
  EXPECT_TRUE(listed(15).empty());

  // Break: a callback that removes its own breakpoint is not returned.
  core->pokeReg(Qix8::kRegPc, 0x400);
  add(makeRecord(BP_PROGRAM, 0x402, 1, SEG_PROGRAM, removesItself));
  EXPECT_EQ(device->step(0), nullptr);

  // Trace: removing itself, and adding a watchpoint while being checked.
  add(makeRecord(BP_TRACE, 0x200, 1, SEG_DATA, removesItself));
  add(makeRecord(BP_TRACE, 0x200, 1, SEG_DATA, addsAnother));
  fake->setMemoryByte(SEG_DATA, 0x200, 3);
  EXPECT_EQ(device->cycle(1), nullptr);
  EXPECT_EQ(listed(BP_TRACE).size(), 1u);
  EXPECT_EQ(listed(BP_WRITE).size(), 1u);
  EXPECT_EQ(device->hitQueue.size(), 1u);
}

// ----------------------------------------------------------------- registers

struct RegisterCase {
  int id;
  unsigned long value;
  int size;
};

class RegisterTest : public CoreTest, public testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterTest, WriteThenReadBack) {
  const RegisterCase& r = GetParam();
  EXPECT_EQ(core->pokeReg(r.id, r.value), r.size);
  unsigned long value = 0;
  EXPECT_EQ(core->peekReg(r.id, &value), r.id == Qix8::kRegPc ? 4 : r.size);
  EXPECT_EQ(value, r.value);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, RegisterTest,
    testing::Values(RegisterCase{0, 0x12, 1}, RegisterCase{31, 0xAB, 1},
                    RegisterCase{Qix8::kRegPc, 0x0480, 4}, RegisterCase{Qix8::kRegSp, 0x1234, 2},
                    RegisterCase{Qix8::kRegSreg, 0x5A, 1},
                    RegisterCase{Qix8::kRegCycles, 0x123456789ull, 8},
                    RegisterCase{Qix8::kRegLifetime, 0xABCDEF0123ull, 8}));

TEST_F(CoreTest, UndefinedRegisterIdsAreRefused) {
  for (int id : {-1, 32, 255, 262, 1000}) {
    unsigned long value = 77;
    EXPECT_EQ(core->peekReg(id, &value), -1) << id;
    EXPECT_EQ(value, 77u);
    EXPECT_EQ(core->pokeReg(id, 1), -1) << id;
  }
  EXPECT_EQ(core->peekReg(0, nullptr), -1);
}

TEST_F(CoreTest, PcIsWrittenAsWordAddressThenEvaluated) {
  for (unsigned long pc : {0x0100ul, 0x0101ul}) {
    const uint64_t evals = fake->counters().evals;
    EXPECT_EQ(core->pokeReg(Qix8::kRegPc, pc), 4);
    EXPECT_EQ(fake->counters().lastSetPcWord, 0x80u);
    EXPECT_EQ(fake->counters().evals - evals, 1u);
  }
}

TEST_F(CoreTest, InstructionRegisterIsReadOnly) {
  fake->setInstruction(0x400, 0x1234, 1, FakeEffect());
  unsigned long value = 0;
  EXPECT_EQ(core->peekReg(Qix8::kRegInstr, &value), 4);
  EXPECT_EQ(value, 0x1234u);
  const Captured c = capture([&] { EXPECT_EQ(core->pokeReg(Qix8::kRegInstr, 1), -1); });
  EXPECT_EQ(c.err, "can not write to instruction\n");
}

TEST(QixCore, BreakInstructionWord) {
  auto device = makeDevice();
  EXPECT_TRUE(coreOf(*device).core_isBreakInstr(0x9598));
  EXPECT_FALSE(coreOf(*device).core_isBreakInstr(0x9588));
}

// -------------------------------------------------------------------- memory

TEST_F(CoreTest, TransferStopsAtTheFirstUnmappedByte) {
  fake->setMapped(SEG_DATA, 0x302, 1, false);
  for (int i = 0; i < 4; ++i) fake->setMemoryByte(SEG_DATA, 0x300 + i, 0x10 + i);
  unsigned char data[4] = {0xEE, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(core->readMemory(0x300, 4, data, SEG_DATA), 2);
  EXPECT_EQ(data[0], 0x10);
  EXPECT_EQ(data[1], 0x11);
  EXPECT_EQ(data[2], 0xEE);
  const unsigned char out[4] = {1, 2, 3, 4};
  EXPECT_EQ(core->writeMemory(0x300, 4, out, SEG_DATA), 2);
  EXPECT_EQ(fake->memoryByte(SEG_DATA, 0x301), 2);
  EXPECT_EQ(fake->memoryByte(SEG_DATA, 0x303), 0x13);
}

TEST_F(CoreTest, EmptyOrWrappingOrOutOfRangeTransfersMoveNothing) {
  unsigned char data[8] = {};
  const uint64_t calls = fake->counters().peekMemoryCalls;
  EXPECT_EQ(core->readMemory(0x300, 0, data, SEG_DATA), 0);
  EXPECT_EQ(fake->counters().peekMemoryCalls, calls);
  EXPECT_EQ(core->readMemory(0xFFFFFFFE, 4, data, SEG_DATA), 0);
  EXPECT_EQ(core->readMemory(0x100000000ull, 4, data, SEG_DATA), 0);
  EXPECT_EQ(core->readMemory(0x300, 0x100000001ull, data, SEG_DATA), 0);
  EXPECT_EQ(core->readMemory(0x300, 4, nullptr, SEG_DATA), 0);
  EXPECT_EQ(core->writeMemory(0x300, 4, nullptr, SEG_DATA), 0);
  EXPECT_EQ(core->readMemory(0x300, 4, data, static_cast<Segment>(7)), 0);
  EXPECT_EQ(core->readMemory(0x300, 4, data, static_cast<Segment>(-1)), 0);
  EXPECT_EQ(fake->counters().peekMemoryCalls, calls);
}

struct FuseCase {
  Segment segment;
  unsigned long offset;
  unsigned long length;
  int moved;
  uint32_t firstFuseAddress;
};

class FuseWindowTest : public CoreTest, public testing::WithParamInterface<FuseCase> {};

TEST_P(FuseWindowTest, WindowIsInclusiveAndNeverWraps) {
  const FuseCase& f = GetParam();
  for (uint32_t a = 0; a < FakeModel::kFuseSpace; ++a)
    fake->setFuseByte(a, static_cast<uint8_t>(a * 7));
  std::vector<unsigned char> data(f.length ? f.length : 1, 0);
  EXPECT_EQ(core->readMemory(f.offset, f.length, data.data(), f.segment), f.moved);
  for (int i = 0; i < f.moved; ++i)
    EXPECT_EQ(data[i], static_cast<uint8_t>((f.firstFuseAddress + i) * 7));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FuseWindowTest,
    testing::Values(FuseCase{SEG_FUSES, 0, 16, 10, 0x1280}, FuseCase{SEG_FUSES, 9, 4, 1, 0x1289},
                    FuseCase{SEG_FUSES, 10, 4, 0, 0}, FuseCase{SEG_LOCKBITS, 0, 4, 2, 0x128A},
                    FuseCase{SEG_LOCKBITS, 2, 4, 0, 0},
                    FuseCase{SEG_FUSES, 0xFFFFFFF0ul, 16, 0, 0},
                    FuseCase{SEG_FUSES, 0x100000000ul, 4, 0, 0}));

TEST_F(CoreTest, FuseWritesGoToTheFuseSpace) {
  const unsigned char values[3] = {0xA1, 0xA2, 0xA3};
  EXPECT_EQ(core->writeMemory(8, 3, values, SEG_FUSES), 2);
  EXPECT_EQ(fake->fuseByte(0x1288), 0xA1);
  EXPECT_EQ(fake->fuseByte(0x1289), 0xA2);
  EXPECT_NE(fake->fuseByte(0x128A), 0xA3);
}

TEST_F(CoreTest, MissingWindowPropertiesFallBackToDefaults) {
  for (int id : {13, 14, 15, 16}) device->properties.erase(id);
  unsigned char data[16];
  EXPECT_EQ(core->readMemory(0, 16, data, SEG_FUSES), 8);
  EXPECT_EQ(core->readMemory(0, 16, data, SEG_LOCKBITS), 2);
}

// ------------------------------------------------------ debug signal reading

TEST_F(CoreTest, SignalOfATracepointAnswersAtMostEightBytes) {
  for (int i = 0; i < 16; ++i) fake->setMemoryByte(SEG_DATA, 0x200 + i, 0x11 * (i + 1));
  Breakpoint small = makeRecord(BP_TRACE, 0x200, 2, SEG_DATA);
  ASSERT_GT(core->addBreakpoint(&small), 0);
  unsigned long value = 0;
  EXPECT_EQ(core->getIntProperty(19, &value, "N/A"), 2);
  EXPECT_EQ(value, 0x2211u);

  core->removeBreakpoint(0);
  Breakpoint wide = makeRecord(BP_TRACE, 0x200, 16, SEG_DATA);
  ASSERT_GT(core->addBreakpoint(&wide), 0);
  EXPECT_EQ(core->getIntProperty(19, &value, "N/A"), 8);
  EXPECT_EQ(value, 0x8877665544332211ull);
  EXPECT_EQ(core->readVerilogSig(nullptr, &value), -1);
  EXPECT_EQ(core->getIntProperty(19, &value, nullptr), -1);
}

// A device whose model has the debug scope, as far as the tests go the only
// one of the process while it lives.
class DebugScopeTest : public testing::Test {
 protected:
  void SetUp() override {
    FakeSettings s;
    s.withDebugVars = true;
    device = makeDevice("Kivo-T1", s);
    core = &coreOf(*device);
    fake = &fakeOf(*device);
  }
  std::unique_ptr<Model_device> device;
  Qix8* core = nullptr;
  FakeModel* fake = nullptr;
};

TEST_F(DebugScopeTest, SignalsAreReadFromTheDebugVariables) {
  unsigned long value = 0;
  core->pokeReg(Qix8::kRegPc, 0x400);
  device->cycle(1);
  EXPECT_EQ(core->getIntProperty(19, &value, "cpu.pc"), 2);
  EXPECT_EQ(value, 0x201u);
  unsigned char* wide = fake->debugStorage("fake.wide");
  for (int i = 0; i < 9; ++i) wide[i] = static_cast<unsigned char>(0xA0 + i);
  EXPECT_EQ(core->getIntProperty(19, &value, "fake.wide"), 8);
  EXPECT_EQ(value, 0xA7A6A5A4A3A2A1A0ull);
  EXPECT_EQ(core->getIntProperty(19, &value, "fake.missing"), -1);
}

TEST_F(DebugScopeTest, NamedTracepointFiresWhenTheVariableChanges) {
  Breakpoint named = makeRecord(BP_TRACE, 0, 1, SEG_DATA);
  std::strcpy(named.name, "fake.flag");
  ASSERT_GT(core->addBreakpoint(&named), 0);
  EXPECT_EQ(device->cycle(2), nullptr);
  *fake->debugStorage("fake.flag") = 1;
  Breakpoint* hit = device->cycle(2);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->id, named.id);
  EXPECT_EQ(hit->hitAddress, 0u);
  unsigned long value = 0;
  EXPECT_EQ(core->getIntProperty(19, &value, "fake.flag"), 1);
  EXPECT_EQ(value, 1u);

  std::strcpy(named.name, "fake.missing");
  named.id = 0;
  EXPECT_EQ(core->addBreakpoint(&named), -1);
}

}  // namespace
