// Breakpoints and watches of a UA device.
#include <cstring>

#include "tests/ua/ua_fixture.h"

namespace ua_test {
namespace {

using UaBreakpoints = UaDevice;

Breakpoint record(int type, uint64_t address, int segment = SEG_PROGRAM, uint64_t size = 1) {
  Breakpoint b{};
  b.type = type;
  b.address = address;
  b.address2 = address;
  b.segment = segment;
  b.size = size;
  return b;
}

int ignoreCalls = 0;
int ignoreHit(Core*, Breakpoint*, ...) { return ++ignoreCalls, 0; }
int stopCalls = 0;
int stopHit(Core*, Breakpoint*, ...) { return ++stopCalls, 2; }

struct Removal {
  Model_carbon* model;
  int id;
  int calls;
} removal;
int removeSelf(Core*, Breakpoint* b, ...) {
  ++removal.calls;
  removal.model->removeBreakpoint(b->id);
  return 2;
}

// A counting loop that stores to SRAM 0x120 and GPIOR0 (data 0x3E) forever.
constexpr const char* kLoop = R"(
        .org    0
        ldi     r16, 0
loop:   inc     r16
        st      [0x120], r16
        out     0x1E, r16       ; GPIOR0
        bra     loop
)";

TEST_F(UaBreakpoints, ProgramBreakpointsStopRunAndAreKeptPerAddress) {
  load(kLoop);
  Breakpoint b = record(BP_PROGRAM, 4);
  const int id = m->addBreakpoint(&b);
  EXPECT_GT(id, 0);
  EXPECT_EQ(m->addBreakpoint(&b), -1) << "the same breakpoint twice";
  Breakpoint* halt = m->run(0xFFFFFFFF);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->address, 4u);
  EXPECT_EQ(pc(), 4u);
  // One with a different callback replaces it; the old id is gone.
  ignoreCalls = 0;
  Breakpoint c = b;
  c.callback = ignoreHit;
  const int id2 = m->addBreakpoint(&c);
  EXPECT_GT(id2, id);
  EXPECT_EQ(m->removeBreakpoint(id), -1);
  m->step(4);  // passes address 4 once; the callback ignores the hit
  EXPECT_EQ(ignoreCalls, 1);
  EXPECT_EQ(m->removeBreakpoint(id2), 1);
  EXPECT_EQ(m->removeBreakpoint(-3), -3);
}

TEST_F(UaBreakpoints, RemovalDropsQueuedHits) {
  load(kLoop);
  Breakpoint w = record(BP_WRITE, 0x120, SEG_DATA);
  const int wid = m->addBreakpoint(&w);
  ASSERT_GT(wid, 0);
  // A watch without a callback never stops cycle; its hit waits for a step.
  EXPECT_EQ(m->cycle(20), nullptr);
  EXPECT_EQ(m->removeBreakpoint(wid), 1);
  EXPECT_EQ(m->step(1), nullptr) << "no hit of a removed watch";
}

TEST_F(UaBreakpoints, ReplacingABreakpointDropsItsQueuedHit) {
  load(kLoop);
  // The step that stores to 0x120 ends at 8: it reports the watch and
  // leaves the breakpoint's hit queued.
  Breakpoint w = record(BP_WRITE, 0x120, SEG_DATA);
  ASSERT_GT(m->addBreakpoint(&w), 0);
  Breakpoint b = record(BP_PROGRAM, 8);
  ASSERT_GT(m->addBreakpoint(&b), 0);
  Breakpoint* halt = m->run(0xFFFFFFFF);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_WRITE);
  ASSERT_EQ(m->hitQueue.size(), 1u);
  Breakpoint c = b;
  c.userData = &c;
  ASSERT_GT(m->addBreakpoint(&c), 0);
  EXPECT_TRUE(m->hitQueue.empty());
}

TEST_F(UaBreakpoints, WatchSegmentsAreRebased) {
  Breakpoint io = record(BP_WRITE, 0x25, SEG_DATA);
  EXPECT_GT(m->addBreakpoint(&io), 0);
  EXPECT_EQ(io.segment, SEG_IO);
  EXPECT_EQ(io.address2, 5u);
  Breakpoint high = record(BP_WRITE, 0x80, SEG_DATA);
  EXPECT_GT(m->addBreakpoint(&high), 0);
  EXPECT_EQ(high.segment, SEG_IO);
  EXPECT_EQ(high.address2, 0x80u);
  Breakpoint regs = record(BP_WRITE, 0x10, SEG_DATA);
  EXPECT_GT(m->addBreakpoint(&regs), 0);
  EXPECT_EQ(regs.segment, SEG_REGFILE);
  EXPECT_EQ(regs.address2, 0x10u);
  Breakpoint again = record(BP_WRITE, 0x25, SEG_DATA);
  EXPECT_EQ(m->addBreakpoint(&again), -1);
  // Flash has no bus nets; the register file has no read strobe.
  Breakpoint flash = record(BP_READ, 0, SEG_PROGRAM);
  EXPECT_EQ(m->addBreakpoint(&flash), 0);
  Breakpoint regRead = record(BP_READ, 3, SEG_REGFILE);
  EXPECT_EQ(m->addBreakpoint(&regRead), 0);
  for (int segment : {5, 6, 7}) {
    Breakpoint other = record(BP_WRITE | BP_PROGRAM, 0, segment);
    EXPECT_EQ(m->addBreakpoint(&other), 0) << segment;
  }
  Breakpoint none = record(0, 0);
  EXPECT_EQ(m->addBreakpoint(&none), -1);
  EXPECT_EQ(m->addBreakpoint(nullptr), -1);

  Breakpoint** list = m->getBreakpoints(BP_PROGRAM);
  EXPECT_EQ(list[0], nullptr);
  list = m->getBreakpoints(BP_WRITE);
  int n = 0;
  while (list[n]) ++n;
  EXPECT_EQ(n, 3);
  EXPECT_EQ(m->removeBreakpoint(0), 3);
}

TEST_F(UaBreakpoints, WatchesReportHitsOnTheBuses) {
  load(kLoop);
  stopCalls = 0;
  Breakpoint io = record(BP_WRITE, 0x3E, SEG_DATA);
  io.callback = stopHit;
  ASSERT_GT(m->addBreakpoint(&io), 0);
  Breakpoint* halt = m->cycle(50);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->hitAddress, 0x3Eu);
  EXPECT_EQ(halt->segment, SEG_IO);
  // Every cycle returns the same halt until a step takes it.
  EXPECT_EQ(m->cycle(1), halt);
  EXPECT_EQ(m->step(1), halt);
  EXPECT_EQ(stopCalls, 1);

  Breakpoint ram = record(BP_ACCESS, 0x120, SEG_DATA);
  ASSERT_GT(m->addBreakpoint(&ram), 0);
  m->removeBreakpoint(halt->id);
  halt = m->run(0xFFFFFFFF);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->address, 0x120u);
  EXPECT_EQ(halt->hitAccess, 2);
  EXPECT_EQ(data(0x120), reg(16));
}

TEST_F(UaBreakpoints, CallbacksMayRemoveTheirOwnWatch) {
  load(kLoop);
  Removal& r = removal;
  r = Removal{m.get(), 0, 0};
  Breakpoint w = record(BP_WRITE, 0x120, SEG_DATA);
  w.callback = removeSelf;
  r.id = m->addBreakpoint(&w);
  EXPECT_EQ(m->cycle(40), nullptr) << "a removed watch stops nothing";
  EXPECT_EQ(r.calls, 1);

  // An IO-register watch that removes itself from inside the runtime's
  // change dispatch.
  Breakpoint reg = record(BP_TRACE, 0x3E, SEG_IO);
  reg.callback = removeSelf;
  r.calls = 0;
  r.id = m->addBreakpoint(&reg);
  ASSERT_GT(r.id, 0);
  EXPECT_EQ(m->cycle(40), nullptr);
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(m->removeBreakpoint(r.id), -1);
}

TEST_F(UaBreakpoints, IoRegisterWatches) {
  load(kLoop);
  Breakpoint named = record(BP_TRACE, 0x3E, SEG_IO);
  std::strcpy(named.name, "GPIOR0");
  EXPECT_EQ(m->addBreakpoint(&named), -1);
  Breakpoint nothing = record(BP_TRACE, 0x30, SEG_IO);
  EXPECT_EQ(m->addBreakpoint(&nothing), 0) << "no register at 0x30";
  Breakpoint sram = record(BP_TRACE, 0x120, SEG_DATA);
  EXPECT_EQ(m->addBreakpoint(&sram), -1);
  Breakpoint w = record(BP_TRACE, 0x3E, SEG_DATA);
  const int id = m->addBreakpoint(&w);
  ASSERT_GT(id, 0);
  EXPECT_EQ(w.segment, SEG_IO);
  Breakpoint* halt = m->step(8);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, id);
  EXPECT_EQ(halt->type, BP_TRACE);
  EXPECT_GE(halt->hitCount, 1);
  Breakpoint** list = m->getBreakpoints(BP_TRACE);
  ASSERT_NE(list[0], nullptr);
  EXPECT_EQ(list[0]->id, id);
  EXPECT_EQ(list[1], nullptr);
  EXPECT_EQ(m->removeBreakpoint(id), 1);
}

}  // namespace
}  // namespace ua_test
