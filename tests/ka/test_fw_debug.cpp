// Debugging a KA device that runs firmware, the way a debugger does it:
// through the host interface only (Model::cycle, Core::step/run, breakpoint
// records, registers and memory of the core).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr int kPcId = 256, kInstrId = 257, kCyclesId = 260;
constexpr unsigned long kNowhere = 0xFFFFFFFFul;  // a stop address run never reaches

Breakpoint record(int type, uint64_t address, uint64_t size = 1, int segment = SEG_PROGRAM,
                  BreakCallback callback = nullptr, void* user = nullptr) {
  Breakpoint b;
  std::memset(&b, 0, sizeof b);
  b.type = type;
  b.address = b.address2 = address;
  b.size = size;
  b.segment = segment;
  b.callback = callback;
  b.userData = user;
  return b;
}

// Hit callbacks: the user data is an int counter; the answer decides the outcome.
int countAndHalt(Core*, Breakpoint* b, ...) {
  ++*static_cast<int*>(b->userData);
  return 2;
}
int countAndQueue(Core*, Breakpoint* b, ...) {
  ++*static_cast<int*>(b->userData);
  return 1;
}
int countAndIgnore(Core*, Breakpoint* b, ...) {
  ++*static_cast<int*>(b->userData);
  return 0;
}

// Straight-line code with one instruction of every length and timing class.
const char kProgram[] = R"(
start:  ldi r16, 0x11
        ldi r17, 0x22
store:  st [0x3810], r16
load:   ld r18, [0x3810]
calls:  call sub
noskip: skeq r16, r17
skip1:  skeq r16, r16
        inc r22
after:  skeq r16, r16
skipped: ld r19, [0x3820]
target: nop
brk:    break
past:   inc r20
end:    bra end
sub:    inc r21
subret: ret
)";

class FwDebug : public ::testing::Test {
 protected:
  void SetUp() override { h.load(kProgram); }
  Core& core() { return *h.device().getCore(0); }
  Model& device() { return h.device(); }
  unsigned long at(const char* name) {
    const long v = h.symbol(name);
    EXPECT_GE(v, 0) << name;
    return static_cast<unsigned long>(v);
  }
  unsigned long peek(int id) {
    unsigned long v = 0;
    EXPECT_GT(core().peekReg(id, &v), 0) << id;
    return v;
  }
  unsigned long pc() { return peek(kPcId); }
  unsigned long cycles() { return peek(kCyclesId); }
  uint8_t sram(uint16_t address) {
    unsigned char b = 0;
    EXPECT_EQ(core().readMemory(address, 1, &b, SEG_DATA), 1);
    return b;
  }
  int add(Breakpoint& b) { return core().addBreakpoint(&b); }
  // Steps until the PC stands at `address` (the instruction there not yet run).
  void stepTo(unsigned long address) {
    for (int i = 0; i < 100 && pc() != address; ++i) core().step(1);
    ASSERT_EQ(pc(), address);
  }

  KaCpuHarness h;
};

// ---- program breakpoints --------------------------------------------------------

TEST_F(FwDebug, BreakpointStopsRunBeforeTheInstructionAndReportsItsHit) {
  Breakpoint at_sub = record(BP_PROGRAM, at("sub"));
  const int id = add(at_sub);
  ASSERT_GT(id, 0);
  EXPECT_EQ(at_sub.id, id);

  Breakpoint* halt = core().run(kNowhere);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, id);
  EXPECT_EQ(halt->type, BP_PROGRAM);
  EXPECT_EQ(halt->hitAddress, at("sub"));
  EXPECT_EQ(halt->hitPc, at("sub"));
  EXPECT_EQ(halt->hitCount, 1);
  EXPECT_EQ(pc(), at("sub"));
  EXPECT_EQ(peek(21), 0u) << "the instruction at the breakpoint has not run";
  EXPECT_EQ(peek(18), 0x11u) << "everything before it has";
  EXPECT_EQ(core().getBreakpoints(BP_PROGRAM)[0], halt) << "the halt is the stored record";

  // Removed, the breakpoint no longer stops the run: it goes on to the
  // break instruction.
  EXPECT_EQ(core().removeBreakpoint(id), 1);
  EXPECT_EQ(core().removeBreakpoint(id), -1);
  halt = core().run(kNowhere);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  EXPECT_EQ(peek(21), 1u);
}

TEST_F(FwDebug, SeveralBreakpointsStopInProgramOrder) {
  // The second word of a two-word instruction and the skipped instruction
  // are never executed from, so breakpoints there never stop the run.
  const char* const stops[] = {"load", "after", "target", "past"};
  Breakpoint never[] = {record(BP_PROGRAM, at("load") + 2), record(BP_PROGRAM, at("skipped"))};
  for (Breakpoint& b : never) ASSERT_GT(add(b), 0);
  std::vector<int> ids;
  for (const char* name : stops) {
    Breakpoint b = record(BP_PROGRAM, at(name));
    ids.push_back(add(b));
    ASSERT_GT(ids.back(), 0);
  }
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(stops[i]);
    Breakpoint* halt = core().run(kNowhere);
    // The break instruction halts on its own before "past".
    if (halt && halt->type == BP_BREAK_INSTR) halt = core().run(kNowhere);
    ASSERT_NE(halt, nullptr);
    EXPECT_EQ(halt->id, ids[i]);
    EXPECT_EQ(pc(), at(stops[i]));
    EXPECT_EQ(halt->hitAddress, at(stops[i]));
  }
  EXPECT_EQ(peek(19), 0u) << "the skipped load did not run";
  for (Breakpoint** p = core().getBreakpoints(BP_PROGRAM); *p; ++p)
    if ((*p)->id == never[0].id || (*p)->id == never[1].id) {
      EXPECT_EQ((*p)->hitCount, 0);
    }
}

TEST_F(FwDebug, BreakpointOnATwoWordInstructionStopsBeforeItsLoad) {
  Breakpoint b = record(BP_PROGRAM, at("load"));
  ASSERT_GT(add(b), 0);
  ASSERT_NE(core().run(kNowhere), nullptr);
  EXPECT_EQ(pc(), at("load"));
  EXPECT_EQ(peek(18), 0u);
  // One step runs the whole two-word load and nothing else.
  EXPECT_EQ(core().step(1), nullptr);
  EXPECT_EQ(pc(), at("calls"));
  EXPECT_EQ(peek(18), 0x11u);
}

TEST_F(FwDebug, BreakpointWhoseCallbackAnswersZeroCountsButNeverStops) {
  int calls = 0;
  Breakpoint b = record(BP_PROGRAM, at("target"), 1, SEG_PROGRAM, countAndIgnore, &calls);
  ASSERT_GT(add(b), 0);
  // Runs to the break instruction, which lies behind the breakpoint.
  Breakpoint* halt = core().run(kNowhere);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(core().getBreakpoints(BP_PROGRAM)[0]->hitCount, 1);
}

TEST_F(FwDebug, BreakpointAtTheResetAddressStopsEveryRunAfterAReset) {
  Breakpoint b = record(BP_PROGRAM, at("start"));
  ASSERT_GT(add(b), 0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Breakpoint* halt = core().run(kNowhere);
    ASSERT_NE(halt, nullptr);
    EXPECT_EQ(halt->id, b.id);
    EXPECT_EQ(halt->hitCount, round + 1);
    EXPECT_EQ(pc(), at("start"));
    EXPECT_EQ(peek(16), 0u) << "nothing of the program has run";
    halt = core().run(kNowhere);
    ASSERT_NE(halt, nullptr);
    EXPECT_EQ(halt->type, BP_BREAK_INSTR);
    EXPECT_EQ(core().run(at("end")), nullptr);
    EXPECT_EQ(peek(16), 0x11u);
    testing::internal::CaptureStdout();
    device().reset(RESET_POWER_ON);
    testing::internal::GetCapturedStdout();
  }
}

TEST_F(FwDebug, RunStopsAtItsStopAddressWithoutAHalt) {
  EXPECT_EQ(core().run(at("after")), nullptr);
  EXPECT_EQ(pc(), at("after"));
  EXPECT_EQ(peek(21), 1u);
  EXPECT_EQ(peek(22), 0u) << "the skipped increment did not run";
}

// A PC write drops the instruction in hand (here a two-word store) and what
// was fetched for the old PC: the instruction at the new PC runs next.
TEST_F(FwDebug, WritingThePcMovesExecutionThere) {
  stepTo(at("store"));
  EXPECT_EQ(core().pokeReg(kPcId, at("past")), 4);
  EXPECT_EQ(core().run(at("end")), nullptr);
  EXPECT_EQ(pc(), at("end"));
  EXPECT_EQ(peek(20), 1u);
  EXPECT_EQ(peek(21), 0u) << "the code between was skipped";
  EXPECT_EQ(peek(18), 0u);
}

// After a PC write, stepping goes on from the written PC: the instruction
// there runs, whichever instruction (one or two words) was in hand before.
TEST_F(FwDebug, StepsAfterAPcWriteRunTheInstructionsFromThere) {
  for (const char* from : {"store", "calls", "sub", "end"}) {
    SCOPED_TRACE(from);
    h.load(kProgram);
    stepTo(at(from));
    ASSERT_EQ(core().pokeReg(kPcId, at("past")), 4);
    EXPECT_EQ(pc(), at("past"));
    const unsigned long r20 = peek(20);
    for (int i = 0; i < 4 && pc() != at("end"); ++i) core().step(1);
    EXPECT_EQ(pc(), at("end"));
    EXPECT_EQ(peek(20), r20 + 1) << "the instruction at the written PC ran once";
    EXPECT_EQ(core().step(1), nullptr);
    EXPECT_EQ(pc(), at("end")) << "and the branch behind it keeps its target";
  }
}

// ---- the break instruction -------------------------------------------------------

TEST_F(FwDebug, BreakInstructionHaltsWithItsRecordAndRunContinuesPastIt) {
  Breakpoint* halt = core().run(kNowhere);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  EXPECT_EQ(halt->address, at("brk"));
  EXPECT_EQ(halt->address2, at("brk"));
  EXPECT_EQ(halt->hitAddress, at("brk"));
  EXPECT_EQ(halt->hitPc, at("brk"));
  EXPECT_EQ(halt->size, 1u);
  EXPECT_EQ(halt->segment, SEG_PROGRAM);
  EXPECT_EQ(halt->core, 0);
  EXPECT_EQ(halt->hitCount, 1);
  EXPECT_EQ(halt->callback, nullptr);
  EXPECT_EQ(pc(), at("past")) << "the break instruction itself has completed";
  EXPECT_EQ(peek(20), 0u);

  // Continuing runs on from the next instruction; stepping past it works too.
  EXPECT_EQ(core().run(at("end")), nullptr);
  EXPECT_EQ(peek(20), 1u);
}

TEST_F(FwDebug, BreakInstructionQueuesABreakpointOnTheNextInstructionBehindIt) {
  Breakpoint b = record(BP_PROGRAM, at("past"));
  const int id = add(b);
  ASSERT_GT(id, 0);
  Breakpoint* halt = core().run(kNowhere);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  const unsigned long before = cycles();
  // The queued breakpoint comes out of the next step without a cycle.
  halt = core().step(1);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, id);
  EXPECT_EQ(cycles(), before);
  EXPECT_EQ(pc(), at("past"));
  EXPECT_EQ(core().step(1), nullptr);
  EXPECT_EQ(peek(20), 1u);
}

TEST_F(FwDebug, BreakInstructionStepsLikeAnyOtherInstruction) {
  stepTo(at("brk"));
  unsigned long word = 0;
  EXPECT_EQ(core().peekReg(kInstrId, &word), 4);
  EXPECT_EQ(word, 0x9598u);
  const unsigned long before = cycles();
  Breakpoint* halt = core().step(1);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  EXPECT_EQ(cycles() - before, 1u);
  EXPECT_EQ(pc(), at("past"));
  EXPECT_EQ(core().step(1), nullptr);
  EXPECT_EQ(pc(), at("end"));
}

// The core control halts the core for a few cycles after a break (no
// debugger answers the halt); a taken branch in those cycles keeps its target.
TEST_F(FwDebug, ExecutionAfterTheBreakInstructionKeepsItsCourse) {
  Breakpoint* halt = core().run(kNowhere);
  ASSERT_NE(halt, nullptr);
  ASSERT_EQ(halt->type, BP_BREAK_INSTR);
  // The closing loop branches to itself for ever; the subroutine behind it
  // ran once, from the call.
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(core().step(1), nullptr);
    EXPECT_EQ(pc(), at("end")) << "step " << i;
  }
  EXPECT_EQ(peek(20), 1u);
  EXPECT_EQ(peek(21), 1u);
}

// ---- instruction steps -----------------------------------------------------------

struct StepCase {
  const char* from;
  const char* to;      // where the PC stands after one step
  unsigned cycles;     // the instruction's cycles
};

class FwDebugStep : public FwDebug, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FwDebugStep, OneStepRunsOneInstructionAndItsCycles) {
  const StepCase& c = GetParam();
  stepTo(at(c.from));
  const unsigned long before = cycles();
  Breakpoint* halt = core().step(1);
  if (halt) {
    EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  }
  EXPECT_EQ(pc(), at(c.to));
  EXPECT_EQ(cycles() - before, c.cycles);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, FwDebugStep,
    ::testing::Values(StepCase{"store", "load", 2},    // two-word store
                      StepCase{"load", "calls", 3},    // two-word load
                      StepCase{"calls", "sub", 3},     // call
                      StepCase{"sub", "subret", 1},    // one-cycle ALU
                      StepCase{"subret", "noskip", 4}, // return
                      StepCase{"noskip", "skip1", 1},  // skip not taken
                      StepCase{"skip1", "after", 2},   // skip over one word
                      StepCase{"after", "target", 3},  // skip over a two-word instruction
                      StepCase{"target", "brk", 1},    // no operation
                      StepCase{"end", "end", 2}));     // taken branch

TEST_F(FwDebug, StepOfSeveralInstructionsCallsTheStepCallbacksOncePerInstruction) {
  struct Log {
    std::vector<unsigned long> pcs;
  } log;
  auto callback = [](Core* c, void* user) {
    unsigned long v = 0;
    c->peekReg(kPcId, &v);
    static_cast<Log*>(user)->pcs.push_back(v);
  };
  stepTo(at("store"));
  const int id = core().addStepCallback(callback, &log);
  ASSERT_EQ(id, 1);
  EXPECT_EQ(core().step(4), nullptr);
  const std::vector<unsigned long> expected = {at("load"), at("calls"), at("sub"), at("subret")};
  EXPECT_EQ(log.pcs, expected);
  EXPECT_EQ(core().removeStepCallback(id), 1);
  core().step(1);
  EXPECT_EQ(log.pcs.size(), 4u);
}

TEST_F(FwDebug, StepOfSeveralInstructionsEndsAtABreakpoint) {
  stepTo(at("store"));
  Breakpoint b = record(BP_PROGRAM, at("sub"));
  ASSERT_GT(add(b), 0);
  Breakpoint* halt = core().step(10);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, b.id);
  EXPECT_EQ(pc(), at("sub"));
}

// ---- watchpoints ---------------------------------------------------------------

// One data access per instruction, to SRAM, IO registers and the EEPROM
// window. The IO instruction `out` takes the CPU's direct IO path, not the
// data bus, so only a tracepoint sees what it changes.
const char kAccesses[] = R"(
start:  ldi r16, 0x5a
        ldi r17, 0x33
sram_w: st [0x3810], r16
sram_r: ld r18, [0x3810]
next_r: ld r18, [0x3811]
io_w:   st [0x0400], r16
io_r:   ld r18, [0x0400]
cpu_w:  st [0x003d], r16
cpu_r:  ld r18, [0x003d]
out_w:  out 0x3d, r17
ee_r:   ld r18, [0x1410]
ee_n:   ld r18, [0x1411]
ee_w:   st [0x1412], r16
reg_w:  inc r20
end:    bra end
)";

struct Hit {
  uint64_t address;
  int access;
  uint64_t pc;
};

// Logs every hit and lets the run go on.
int logHit(Core*, Breakpoint* b, ...) {
  static_cast<std::vector<Hit>*>(b->userData)->push_back({b->hitAddress, b->hitAccess, b->hitPc});
  return 0;
}

struct WatchCase {
  const char* what;
  int segment;
  uint64_t address, size;
  int kinds;
  // The accesses that hit: the instruction's label, the address and kind reported.
  std::vector<std::pair<const char*, std::pair<uint64_t, int>>> hits;
};

class FwWatch : public FwDebug, public ::testing::WithParamInterface<WatchCase> {
 protected:
  void SetUp() override { h.load(kAccesses); }
  // Byte address of the instruction after the one at `label`.
  unsigned long nextInstruction(const char* label) {
    static const char* const order[] = {"start", "sram_w", "sram_r", "next_r", "io_w", "io_r",
                                        "cpu_w", "cpu_r",  "out_w",  "ee_r",   "ee_n",   "ee_w",  "reg_w", "end"};
    for (std::size_t i = 0; i + 1 < sizeof order / sizeof order[0]; ++i)
      if (std::string(order[i]) == label) return at(order[i + 1]);
    ADD_FAILURE() << label;
    return 0;
  }
};

TEST_P(FwWatch, FiresOnTheWatchedAccessesOnly) {
  const WatchCase& c = GetParam();
  std::vector<Hit> log;
  Breakpoint w = record(c.kinds, c.address, c.size, c.segment, logHit, &log);
  ASSERT_GT(add(w), 0);
  EXPECT_EQ(core().run(at("end")), nullptr);
  // An access held by a wait state stays on the bus, and is seen, for more
  // than one cycle: one access is a run of equal hits.
  std::vector<Hit> accesses;
  for (const Hit& hit : log)
    if (accesses.empty() || accesses.back().address != hit.address ||
        accesses.back().access != hit.access)
      accesses.push_back(hit);
  ASSERT_EQ(accesses.size(), c.hits.size());
  for (std::size_t i = 0; i < accesses.size(); ++i) {
    const char* label = c.hits[i].first;
    SCOPED_TRACE(label);
    EXPECT_EQ(accesses[i].address, c.hits[i].second.first);
    EXPECT_EQ(accesses[i].access, c.hits[i].second.second);
    // The hit's PC is the model's PC while the access is on the bus: the
    // accessing instruction's (either word) or, for an IO access that the
    // bus performs a cycle later, the next one's.
    EXPECT_GE(accesses[i].pc, at(label));
    EXPECT_LE(accesses[i].pc, nextInstruction(label));
  }
}

const WatchCase kWatchCases[] = {
    {"sram write", SEG_DATA, 0x3810, 1, BP_WRITE, {{"sram_w", {0x3810, BP_WRITE}}}},
    {"sram read", SEG_DATA, 0x3810, 1, BP_READ, {{"sram_r", {0x3810, BP_READ}}}},
    {"sram access", SEG_DATA, 0x3810, 1, BP_ACCESS,
     {{"sram_w", {0x3810, BP_WRITE}}, {"sram_r", {0x3810, BP_READ}}}},
    {"sram range", SEG_DATA, 0x380F, 3, BP_READ,
     {{"sram_r", {0x3810, BP_READ}}, {"next_r", {0x3811, BP_READ}}}},
    {"sram neighbour", SEG_DATA, 0x3812, 1, BP_ACCESS, {}},
    {"io write in data space", SEG_DATA, 0x0400, 1, BP_WRITE, {{"io_w", {0x0400, BP_WRITE}}}},
    {"io write", SEG_IO, 0x0400, 1, BP_WRITE, {{"io_w", {0x0400, BP_WRITE}}}},
    {"io read", SEG_IO, 0x0400, 1, BP_READ, {{"io_r", {0x0400, BP_READ}}}},
    {"cpu register", SEG_IO, 0x003D, 1, BP_ACCESS,
     {{"cpu_w", {0x003D, BP_WRITE}}, {"cpu_r", {0x003D, BP_READ}}}},
    {"cpu register in data space", SEG_DATA, 0x003D, 1, BP_ACCESS,
     {{"cpu_w", {0x003D, BP_WRITE}}, {"cpu_r", {0x003D, BP_READ}}}},
    {"io neighbour", SEG_IO, 0x0401, 1, BP_ACCESS, {}},
    {"eeprom read", SEG_EEPROM, 0x10, 1, BP_READ, {{"ee_r", {0x10, BP_READ}}}},
    {"eeprom write", SEG_EEPROM, 0x12, 1, BP_WRITE, {{"ee_w", {0x12, BP_WRITE}}}},
    {"eeprom write only", SEG_EEPROM, 0x10, 1, BP_WRITE, {}},
    {"eeprom neighbour", SEG_EEPROM, 0x13, 1, BP_ACCESS, {}},
    {"eeprom window in data space", SEG_DATA, 0x1410, 3, BP_ACCESS,
     {{"ee_r", {0x1410, BP_READ}}, {"ee_n", {0x1411, BP_READ}}, {"ee_w", {0x1412, BP_WRITE}}}},
    {"register write", SEG_REGFILE, 20, 1, BP_WRITE, {{"reg_w", {20, BP_WRITE}}}},
};
INSTANTIATE_TEST_SUITE_P(Accesses, FwWatch, ::testing::ValuesIn(kWatchCases),
                         [](const ::testing::TestParamInfo<WatchCase>& info) {
                           std::string name = info.param.what;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST_F(FwDebug, WatchKindsAcceptedPerSegment) {
  // Read and write watches on the data space, EEPROM and IO space; write
  // watches only on the register file; none on fuses and lock byte; and a
  // tracepoint on an unmapped location is refused with its message.
  const struct {
    int segment;
    uint64_t address;
    bool write, read;
  } cases[] = {{SEG_DATA, 0x3800, true, true},   {SEG_EEPROM, 0x10, true, true},
               {SEG_IO, 0x0400, true, true},     {SEG_REGFILE, 5, true, false},
               {SEG_FUSES, 0, false, false},     {SEG_LOCKBITS, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    Breakpoint w = record(BP_WRITE, c.address, 1, c.segment);
    Breakpoint r = record(BP_READ, c.address, 1, c.segment);
    Breakpoint a = record(BP_ACCESS, c.address, 1, c.segment);
    EXPECT_EQ(add(w) > 0, c.write);
    EXPECT_EQ(add(r) > 0, c.read);
    EXPECT_EQ(add(a) > 0, c.write) << "an access watch sees what the segment reports";
  }
  Breakpoint t = record(BP_TRACE, 0x2000, 1, SEG_DATA);
  testing::internal::CaptureStderr();
  EXPECT_EQ(add(t), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Tracepoint at seg=1 addr=0x2000 size=0x1 failed, location unreadable\n");
}

class FwWatchRun : public FwDebug {
 protected:
  void SetUp() override { h.load(kAccesses); }
};

TEST_F(FwWatchRun, WatchpointWithoutCallbackQueuesAndTheNextStepHandsItOut) {
  Breakpoint w = record(BP_WRITE, 0x3810, 1, SEG_DATA);
  const int id = add(w);
  ASSERT_GT(id, 0);
  Breakpoint* halt = core().run(kNowhere);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, id);
  EXPECT_EQ(halt->hitAccess, BP_WRITE);
  EXPECT_EQ(halt->hitAddress, 0x3810u);
  EXPECT_EQ(halt->hitCount, 1);
  EXPECT_EQ(sram(0x3810), 0x5A);
}

TEST_F(FwWatchRun, WatchpointWhoseCallbackHaltsEndsTheCycleRun) {
  int calls = 0;
  Breakpoint w = record(BP_READ, 0x0400, 1, SEG_IO, countAndHalt, &calls);
  ASSERT_GT(add(w), 0);
  Breakpoint* halt = device().cycle(1000);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, w.id);
  EXPECT_EQ(calls, 1);
  EXPECT_GE(halt->hitPc, at("io_r"));
  EXPECT_LE(halt->hitPc, at("out_w"));
  // The halt stands: a further cycle call runs one cycle and returns it again.
  EXPECT_EQ(device().cycle(10), halt);
}

// ---- tracepoints ----------------------------------------------------------------

TEST_F(FwWatchRun, TracepointHaltsOnceWhenItsLocationChanges) {
  Breakpoint t = record(BP_TRACE, 0x3810, 1, SEG_DATA);
  const int id = add(t);
  ASSERT_GT(id, 0);
  Breakpoint* halt = device().cycle(1000);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, id);
  EXPECT_EQ(halt->hitAddress, 0x3810u);
  EXPECT_EQ(halt->hitCount, 1);
  EXPECT_EQ(sram(0x3810), 0x5A);
  // The next step replaces the halt; the value does not change again.
  EXPECT_EQ(core().step(1), nullptr);
  EXPECT_EQ(core().run(at("end")), nullptr);
  EXPECT_EQ(core().getBreakpoints(BP_TRACE)[0]->hitCount, 1);
}

TEST_F(FwWatchRun, TracepointWhoseCallbackQueuesIsHandedOutByTheNextStep) {
  int calls = 0;
  Breakpoint t = record(BP_TRACE, 0x3810, 1, SEG_DATA, countAndQueue, &calls);
  ASSERT_GT(add(t), 0);
  Breakpoint* halt = core().run(kNowhere);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, t.id);
  EXPECT_EQ(calls, 1);
  // The store finished its step; the queued hit came out of the next one.
  EXPECT_EQ(pc(), at("sram_r"));
  EXPECT_EQ(core().run(at("end")), nullptr);
  EXPECT_EQ(calls, 1);
}

TEST_F(FwWatchRun, TracepointWithCallbackIsCalledWithoutStopping) {
  std::vector<Hit> log;
  Breakpoint t = record(BP_TRACE, 0x003D, 1, SEG_IO, logHit, &log);
  ASSERT_GT(add(t), 0);
  Breakpoint traced = record(BP_TRACE, 0x3810, 1, SEG_DATA, logHit, &log);
  ASSERT_GT(add(traced), 0);
  EXPECT_EQ(core().run(at("end")), nullptr);
  // One call per change of a value: the SRAM byte once, the stack
  // pointer's low byte by the store and again by the IO instruction.
  const struct {
    uint64_t address;
    const char* from;
    const char* to;
  } expected[] = {{0x3810, "sram_w", "sram_r"}, {0x003D, "cpu_w", "cpu_r"}, {0x003D, "out_w", "ee_r"}};
  ASSERT_EQ(log.size(), 3u);
  for (std::size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].address, expected[i].address) << i;
    EXPECT_GE(log[i].pc, at(expected[i].from)) << i;
    EXPECT_LE(log[i].pc, at(expected[i].to)) << i;
  }
  EXPECT_EQ(peek(258) & 0xFF, 0x33u);
}

// ---- a halt of the core control inside a multi-cycle instruction ---------------

// The core control stops the core a few cycles after a break instruction,
// wherever the program is then. With 0 to 4 one-cycle instructions between
// the break and an instruction of each multi-cycle class, the stop lands in
// each of that instruction's cycles; the program must end exactly as the
// same program without the break does.
struct HaltCase {
  const char* name;
  const char* code;  // runs between the break and the closing loop
};

void PrintTo(const HaltCase& c, std::ostream* os) { *os << c.name; }

class FwDebugHaltInside : public ::testing::TestWithParam<HaltCase> {};

// The registers, the SRAM around the test addresses and the stack after the
// program has reached its closing loop, with or without the break.
std::vector<unsigned long> finalState(const HaltCase& c, bool withBreak, unsigned nops) {
  std::string src = "start: ldi r16, 0x11\n ldi r17, 0x22\n ldi r30, 0x40\n ldi r31, 0\n";
  src += withBreak ? " break\n" : " nop\n";
  for (unsigned i = 0; i < nops; ++i) src += " nop\n";
  src += c.code;
  src += "\ndone: bra done\nsub: inc r21\n ret\n.org 0x80\nzsub: inc r22\n ret\n";
  KaCpuHarness h;
  h.load(src);
  Core& core = *h.device().getCore(0);
  const unsigned long done = static_cast<unsigned long>(h.symbol("done"));
  auto pc = [&core] {
    unsigned long v = 0;
    core.peekReg(256, &v);
    return v;
  };
  // Stepped with a bound, so a program that loses its course fails rather
  // than runs for ever; the closing loop is stepped a few times too.
  int halts = 0;
  for (int i = 0; i < 100 && pc() != done; ++i)
    if (core.step(1)) ++halts;
  EXPECT_EQ(pc(), done);
  EXPECT_EQ(halts, withBreak ? 1 : 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(core.step(1), nullptr);
  EXPECT_EQ(pc(), done);
  std::vector<unsigned long> state;
  for (int id : {256, 258, 259}) {
    unsigned long v = 0;
    core.peekReg(id, &v);
    state.push_back(v);
  }
  for (int r = 0; r < 32; ++r) {
    unsigned long v = 0;
    core.peekReg(r, &v);
    state.push_back(v);
  }
  for (uint16_t a : {0x3810, 0x3811, 0x3820, 0x3FFD, 0x3FFE, 0x3FFF}) {
    unsigned char b = 0;
    core.readMemory(a, 1, &b, SEG_DATA);
    state.push_back(b);
  }
  return state;
}

TEST_P(FwDebugHaltInside, ProgramEndsAsWithoutTheHalt) {
  const HaltCase& c = GetParam();
  for (unsigned nops = 0; nops <= 4; ++nops) {
    SCOPED_TRACE(nops);
    EXPECT_EQ(finalState(c, true, nops), finalState(c, false, nops));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, FwDebugHaltInside,
    ::testing::Values(HaltCase{"StoreDirect", " st [0x3810], r16\n inc r23"},
                      HaltCase{"LoadDirect", " st [0x3810], r17\n ld r18, [0x3810]\n inc r23"},
                      HaltCase{"LoadPointer", " st [0x3811], r16\n ldi r26, 0x11\n ldi r27, 0x38\n ld r18, [x+]\n inc r23"},
                      HaltCase{"PushPop", " push r17\n pop r19\n inc r23"},
                      HaltCase{"CallReturn", " call sub\n inc r23"},
                      HaltCase{"RelativeCall", " bsr sub\n inc r23"},
                      HaltCase{"IndirectCall", " callz\n inc r23"},
                      HaltCase{"AbsoluteJump", " jmp over\n inc r24\nover: inc r23"},
                      HaltCase{"RelativeJump", " bra over\n inc r24\nover: inc r23"},
                      HaltCase{"TakenBranch", " cmp r16, r16\n bfs 1, over\n inc r24\nover: inc r23"},
                      HaltCase{"SkipTwoWords", " skeq r16, r16\n st [0x3820], r16\n inc r23"},
                      HaltCase{"Multiply", " muls r16, r17\n inc r23"},
                      HaltCase{"PairAdd", " ldi r24, 0xFE\n addpi r24, 5\n inc r23"}),
    [](const ::testing::TestParamInfo<HaltCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ka_test
