// The evaluation engine on a tiny model: five slots, four steps.
//
//   slot 0  direct,  net computed by step 0 (combinational)
//   slot 1  delayed, net computed by step 3 (combinational), listened to by step 1
//   slot 2  direct,  net computed by step 0, tested for falling edges by step 2
//   slot 3  direct,  net computed by step 0, listened to by step 1 with slot 1
//   slot 4  delayed, net computed by step 3, listened to by step 2
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "families/common/eval_engine.h"

namespace {

using namespace kivo::eval;

struct TinyModel;
struct TinySyms {
  TinyModel* model;
};

struct TinyModel {
  uint8_t clock_net[5] = {};
  uint8_t clock_net_delayed[2] = {};
  uint8_t clock_trigger_copy[5] = {1, 1, 1, 1, 1};

  // What the combinational steps drive the nets to.
  uint8_t in[5] = {};
  int calls[4] = {};
  int order[16] = {};
  int orderLen = 0;

  void record(int step) {
    ++calls[step];
    if (orderLen < 16) order[orderLen++] = step;
  }
  static void comboFront(TinySyms* s) {
    TinyModel& m = *s->model;
    m.record(0);
    m.clock_net[0] = m.in[0];
    m.clock_net[2] = m.in[2];
    m.clock_net[3] = m.in[3];
  }
  static void clockedA(TinySyms* s) { s->model->record(1); }
  static void clockedB(TinySyms* s) { s->model->record(2); }
  static void comboBack(TinySyms* s) {
    TinyModel& m = *s->model;
    m.record(3);
    m.clock_net[1] = m.in[1];
    m.clock_net[4] = m.in[4];
  }
};

struct TinySchedule {
  using Model = TinyModel;
  using Syms = TinySyms;
  static constexpr std::size_t kSlots = 5;
  static constexpr std::size_t kDelayed = 2;
  using S = Step<Model, Syms, kSlots>;
  static constexpr std::array<SlotInfo, kSlots> kSlotInfo = {{
      {false, "comboFront"}, {true, "comboBack"}, {false, "comboFront"}, {false, "comboFront"}, {true, "comboBack"},
  }};
  static constexpr std::array<S, 4> kSteps = {{
      {&TinyModel::comboFront, "comboFront", StepKind::Combinational, everyPass<kSlots>()},
      {&TinyModel::clockedA, "clockedA", StepKind::Clocked, onEdges<kSlots>({rise(0), rise(1), rise(3)})},
      {&TinyModel::clockedB, "clockedB", StepKind::Clocked, onEdges<kSlots>({fall(2), rise(4)})},
      {&TinyModel::comboBack, "comboBack", StepKind::Combinational, everyPass<kSlots>()},
  }};
};

using TinyEngine = Engine<TinySchedule>;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settle the first pass's falling edges (all copies start at 1) so each
    // case starts from a quiet model with every net at 0.
    TinyEngine::pass(m, &syms);
    resetCounts();
  }
  void resetCounts() {
    std::memset(m.calls, 0, sizeof m.calls);
    m.orderLen = 0;
  }
  TinyModel m;
  TinySyms syms{&m};
};

TEST(EngineFirstPass, FallingEdgeBlockRunsInFirstPassBecauseCopiesStartAtOne) {
  TinyModel m;
  TinySyms syms{&m};
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[2], 1) << "slot 2 is 0 against a copy of 1: a falling edge";
  EXPECT_EQ(m.calls[1], 0) << "no rising edge can be present in the first pass";
  // A second pass sees no edge at all.
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[2], 1);
  EXPECT_EQ(m.calls[0], 2);
  EXPECT_EQ(m.calls[3], 2);
}

TEST_F(EngineTest, QuietPassRunsOnlyCombinationalStepsInOrder) {
  TinyEngine::pass(m, &syms);
  ASSERT_EQ(m.orderLen, 2);
  EXPECT_EQ(m.order[0], 0);
  EXPECT_EQ(m.order[1], 3);
}

TEST_F(EngineTest, BlockGuardedBySeveralEdgesRunsOncePerPass) {
  // Slots 0 and 3 rise in the same pass (both direct, computed by step 0).
  m.in[0] = 1;
  m.in[3] = 1;
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[1], 1);
  // Slot 1 (delayed) rose in that pass too: its edge arrives one pass later,
  // alone, and runs the block once more.
  resetCounts();
  m.in[1] = 1;
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[1], 0) << "a delayed slot's edge is not seen in the pass that raised its net";
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[1], 1);
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[1], 1) << "an edge is seen in exactly one pass";
}

TEST_F(EngineTest, DirectSlotEdgeIsSeenInThePassThatRaisedItsNet) {
  m.in[0] = 1;
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[1], 1);
  ASSERT_EQ(m.orderLen, 3);
  EXPECT_EQ(m.order[1], 1) << "the clocked step runs at its place, between the two combinational ones";
}

TEST_F(EngineTest, FallingSlotRunsOnlyOnTheFall) {
  m.in[2] = 1;
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[2], 0) << "a rise of a falling-edge slot calls nothing";
  m.in[2] = 0;
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[2], 1);
}

TEST_F(EngineTest, CopiesAreUpdatedAfterEveryPassEvenWhenNoBlockRan) {
  m.in[1] = 1;  // delayed slot 1 (delayed index 0)
  m.in[4] = 1;  // delayed slot 4 (delayed index 1)
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.calls[1] + m.calls[2], 0);
  // Trigger copies took the tested values: the delayed copies as tested (0);
  // then the delayed copies took the nets.
  EXPECT_EQ(m.clock_trigger_copy[1], 0);
  EXPECT_EQ(m.clock_trigger_copy[4], 0);
  EXPECT_EQ(m.clock_net_delayed[0], 1);
  EXPECT_EQ(m.clock_net_delayed[1], 1);
  TinyEngine::pass(m, &syms);
  EXPECT_EQ(m.clock_trigger_copy[1], 1);
  EXPECT_EQ(m.clock_trigger_copy[4], 1);
  EXPECT_EQ(m.calls[1], 1);
  EXPECT_EQ(m.calls[2], 1);
}

// ---- table checks ----------------------------------------------------------

struct ListenerTooEarly : TinySchedule {
  // Slot 1 declared direct although step 1 tests it before step 3 computes it.
  static constexpr std::array<SlotInfo, kSlots> kSlotInfo = {{
      {false, "comboFront"}, {false, "comboBack"}, {false, "comboFront"}, {false, "comboFront"}, {true, "comboBack"},
  }};
  static constexpr std::size_t kDelayed = 1;
};
struct NeedlesslyDelayed : TinySchedule {
  // Slot 0 declared delayed although every listener runs after its producer.
  static constexpr std::array<SlotInfo, kSlots> kSlotInfo = {{
      {true, "comboFront"}, {true, "comboBack"}, {false, "comboFront"}, {false, "comboFront"}, {true, "comboBack"},
  }};
  static constexpr std::size_t kDelayed = 3;
};
struct WrongDelayedCount : TinySchedule {
  static constexpr std::size_t kDelayed = 3;
};
struct ClockedWithoutEdges : TinySchedule {
  static constexpr std::array<S, 4> kSteps = {{
      TinySchedule::kSteps[0],
      {&TinyModel::clockedA, "clockedA", StepKind::Clocked, everyPass<kSlots>()},
      TinySchedule::kSteps[2],
      TinySchedule::kSteps[3],
  }};
};

TEST(ScheduleCheck, RejectsTablesThatBreakTheSlotRule) {
  static_assert(checkSchedule<TinySchedule>() == ScheduleError::None, "");
  EXPECT_EQ(checkSchedule<ListenerTooEarly>(), ScheduleError::ListenerBeforeDirectProducer);
  EXPECT_EQ(checkSchedule<NeedlesslyDelayed>(), ScheduleError::DelayedSlotNeedlesslyDelayed);
  EXPECT_EQ(checkSchedule<WrongDelayedCount>(), ScheduleError::DelayedCountMismatch);
  EXPECT_EQ(checkSchedule<ClockedWithoutEdges>(), ScheduleError::ClockedStepWithoutEdges);
}

// ---- convergence loop --------------------------------------------------------

struct LoopProbe {
  unsigned passes = 0;
  unsigned changingPasses = 0;  // passes 1..changingPasses report a change
  uint64_t operator()() {
    ++passes;
    return passes <= changingPasses ? 1 : 0;
  }
};

TEST(RunUntilStable, StopsAtTheFirstPassWithoutChange) {
  struct Case {
    unsigned changing;
    unsigned expectedPasses;
  };
  const Case cases[] = {{0, 1}, {1, 2}, {99, 100}};
  for (const Case& c : cases) {
    LoopProbe probe;
    probe.changingPasses = c.changing;
    runUntilStable([&] { return probe(); }, "Vsim_top.cpp", 95, "Verilated model didn't converge");
    EXPECT_EQ(probe.passes, c.expectedPasses) << "changes reported in passes 1.." << c.changing;
  }
}

// Runs fn in a child process with its standard output captured; returns the
// output and the child's wait status.
template <class Fn>
std::string runInChild(Fn fn, int* status) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    fn();
    fflush(stdout);
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  waitpid(pid, status, 0);
  return out;
}

TEST(RunUntilStable, ChangeOnPass100RunsPass101ThenStopsTheProcess) {
  struct Case {
    int line;
    const char* message;
    unsigned changing;
  };
  // Pass 101 reports no change in the second case: the stop happens anyway.
  const Case cases[] = {{95, "Verilated model didn't converge", 1000},
                        {108, "Verilated model didn't DC converge", 100}};
  for (const Case& c : cases) {
    int status = 0;
    const std::string out = runInChild(
        [&] {
          LoopProbe probe;
          probe.changingPasses = c.changing;
          runUntilStable(
              [&] {
                const uint64_t r = probe();
                printf("pass %u\n", probe.passes);
                return r;
              },
              "Vsim_top.cpp", c.line, c.message);
          printf("returned\n");
        },
        &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << out;
    EXPECT_NE(out.find("pass 101\n%Error: Vsim_top.cpp:" + std::to_string(c.line) + ": " + c.message +
                       "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("pass 102"), std::string::npos);
    EXPECT_EQ(out.find("returned"), std::string::npos);
  }
}

// ---- change detection --------------------------------------------------------

struct WatchModel {
  uint8_t net[4] = {};
  uint8_t flag = 0;
  uint16_t word16 = 0;
  uint32_t lanes[3] = {};
  uint64_t wide = 0;
  struct {
    uint8_t u8[3];
    uint16_t u16[1];
    uint32_t u32[3];
    uint64_t u64[1];
  } copy = {};
};

uint8_t* wNet(WatchModel& m) { return m.net; }
uint8_t* wFlag(WatchModel& m) { return &m.flag; }
uint16_t* wWord16(WatchModel& m) { return &m.word16; }
uint32_t* wLanes(WatchModel& m) { return m.lanes; }
uint64_t* wWide(WatchModel& m) { return &m.wide; }

enum : uint16_t { kNet, kFlag, kWord16, kLanes, kWide };
constexpr WatchList<WatchModel, uint8_t, 3> kW8 = {
    {{{wNet, 1, kNet}, {wNet, 3, kNet}, {wFlag, 0, kFlag}}}, [](WatchModel& m) { return m.copy.u8; }};
constexpr WatchList<WatchModel, uint16_t, 1> kW16 = {{{{wWord16, 0, kWord16}}},
                                                      [](WatchModel& m) { return m.copy.u16; }};
constexpr WatchList<WatchModel, uint32_t, 3> kW32 = {
    {{{wLanes, 0, kLanes}, {wLanes, 1, kLanes}, {wLanes, 2, kLanes}}}, [](WatchModel& m) { return m.copy.u32; }};
constexpr WatchList<WatchModel, uint64_t, 1> kW64 = {{{{wWide, 0, kWide}}},
                                                      [](WatchModel& m) { return m.copy.u64; }};

uint64_t detect(WatchModel& m) { return ChangeDetector<WatchModel>::run<kW8, kW16, kW32, kW64>(m); }

TEST(ChangeDetector, EachKindOfUnitReportsOneChangeOnce) {
  struct Case {
    const char* what;
    void (*poke)(WatchModel&);
  };
  const Case cases[] = {
      {"watched net", [](WatchModel& m) { m.net[3] ^= 1; }},
      {"one-byte signal", [](WatchModel& m) { m.flag ^= 0x80; }},
      {"16-bit unit, high bit", [](WatchModel& m) { m.word16 ^= 0x2000; }},
      {"highest word of a wide vector", [](WatchModel& m) { m.lanes[2] ^= 0x8000; }},
      {"64-bit unit, bit 41", [](WatchModel& m) { m.wide ^= uint64_t{1} << 41; }},
  };
  for (const Case& c : cases) {
    WatchModel m;
    EXPECT_EQ(detect(m), 0u) << c.what;
    c.poke(m);
    EXPECT_EQ(detect(m), 1u) << c.what;
    EXPECT_EQ(detect(m), 0u) << c.what << ": reported once";
  }
}

TEST(ChangeDetector, UnwatchedStorageAndChangeBackAreNotReported) {
  WatchModel m;
  m.net[0] = 1;  // slot 0 is not in the list
  m.net[2] = 1;
  EXPECT_EQ(detect(m), 0u);
  m.flag = 5;
  m.flag = 0;
  EXPECT_EQ(detect(m), 0u);
}

TEST(ChangeDetector, CopiesAreTakenEvenAfterAnEarlyDifference) {
  WatchModel m;
  m.net[1] = 1;
  m.wide = 7;
  EXPECT_EQ(detect(m), 1u);
  EXPECT_EQ(m.copy.u8[0], 1);
  EXPECT_EQ(m.copy.u64[0], 7u);
  EXPECT_EQ(detect(m), 0u);
}

}  // namespace
