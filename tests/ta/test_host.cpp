// The host layer: device creation and properties, registers and memory
// segments, breakpoints, watchpoints and tracepoints, callbacks, and several
// models in one process.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/ta/ta_fixture.h"

namespace {

using namespace ta_test;

unsigned long prop(ta::Model_verilator& m, int id, int expectSize) {
  unsigned long v = 0;
  EXPECT_EQ(m.getIntProperty(id, &v, nullptr), expectSize) << "property " << id;
  return v;
}

TEST(TaHost, DevicesPropertiesAndFuses) {
  const struct {
    const char* name;
    unsigned long flash, sram, eeprom, signature;
    unsigned fuse2;
  } cases[] = {
      {"Kivo-TA1", 8192, 512, 512, 0x5C4154, 0xFE},
      {"kivo-tb1", 4096, 256, 256, 0x5C4254, 0xFE},
      {"Kivo-TC1", 2048, 128, 128, 0x5C4354, 0xFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = makeDevice(c.name);
    EXPECT_EQ(prop(*m, 5, 4), c.flash);
    EXPECT_EQ(prop(*m, 7, 4), c.sram);
    EXPECT_EQ(prop(*m, 9, 4), c.eeprom);
    EXPECT_EQ(prop(*m, 8, 4), 0x100u);
    EXPECT_EQ(prop(*m, 14, 4), 3u);
    EXPECT_EQ(prop(*m, 16, 4), 1u);
    EXPECT_EQ(prop(*m, 17, 1), 1u);
    EXPECT_EQ(prop(*m, 1, 4), c.signature);
    EXPECT_EQ(prop(*m, 1026, 4), 256u);
    EXPECT_EQ(prop(*m, 1028, 4), 32u);
    EXPECT_EQ(prop(*m, 1030, 1), 1u);
    unsigned long v = 0;
    EXPECT_EQ(m->getIntProperty(3, &v, nullptr), -1);
    EXPECT_EQ(v, c.signature);
    EXPECT_EQ(m->getIntProperty(11, &v, nullptr), -1);
    EXPECT_EQ(m->peekFuses(0), 0xF2u);
    EXPECT_EQ(m->peekFuses(1), 0xDFu);
    EXPECT_EQ(m->peekFuses(2), c.fuse2);
    EXPECT_EQ(m->peekLockbits(0), 0xFFu);
    EXPECT_EQ(m->getCore(0), static_cast<Core*>(m.get()));
    EXPECT_EQ(m->getCore(1), nullptr);
    EXPECT_EQ(m->getPinModel(), nullptr);
    // The signature the firmware reads matches the host's.
    const auto sym = load(*m, R"(
        .org 0
        ldi   r16, 0x21
        ldi   r30, 2
        ldi   r31, 0
        out   0x37, r16
        ldp   r17, [z]
        out   0x37, r16
        ldi   r30, 4
        ldp   r18, [z]
        out   0x37, r16
        ldi   r30, 0
        ldp   r19, [z]
stop:   bra   stop
    )");
    m->reset(RESET_POWER_ON);
    ASSERT_TRUE(runTo(*m, sym.at("stop"), 100));
    EXPECT_EQ(reg(*m, 19) << 16 | reg(*m, 18) << 8 | reg(*m, 17), c.signature);
  }
}

TEST(TaHost, DeviceNamesAndStringProperty) {
  testing::internal::CaptureStdout();
  auto a = makeDevice("");
  auto b = makeDevice(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Warning: No device specifed, assuming Kivo-TA1\nWarning: No device specifed, assuming Kivo-TA1\n");
  char buf[64];
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(a->getStringProperty(0, 4, buf, nullptr), 4);
  EXPECT_EQ(std::string(buf, 5), "Kivox");
  EXPECT_EQ(a->getStringProperty(0, sizeof buf, buf, nullptr), 8);
  EXPECT_STREQ(buf, "Kivo-TA1");
  EXPECT_EQ(a->getStringProperty(0, 8, nullptr, nullptr), -1);
  EXPECT_EQ(a->getStringProperty(1, 8, buf, nullptr), -1);
  EXPECT_EQ(b->getStringProperty(0, sizeof buf, buf, nullptr), 8);
  EXPECT_EQ(a->setStringProperty(0, buf, nullptr), -1);
  EXPECT_EQ(a->setIntProperty(4, 8000000, nullptr), 4);
  EXPECT_EQ(prop(*a, 4, 4), 8000000u);
}

TEST(TaHost, RegisterIds) {
  auto m = makeDevice();
  load(*m, ".org 0\n ld r16, [0x1234]\n");
  m->reset(RESET_POWER_ON);
  EXPECT_EQ(reg(*m, 257), 0x91001234u);  // a two-word instruction reads as 32 bits
  for (int id : {32, -1, 262, 255}) {
    testing::internal::CaptureStdout();
    unsigned long v;
    EXPECT_EQ(m->peekReg(id, &v), -1);
    EXPECT_EQ(m->pokeReg(id, 1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Invalid register " + std::to_string(id) + "\nInvalid register " + std::to_string(id) + "\n");
  }
  EXPECT_EQ(m->peekReg(0, nullptr), -1);
  EXPECT_EQ(m->pokeReg(257, 5), 0);
  EXPECT_EQ(m->pokeReg(258, 0x1234), 2);
  EXPECT_EQ(data(*m, 0x5D), 0x34);
  EXPECT_EQ(data(*m, 0x5E), 0x02);  // SPH keeps the stack pointer's bits 9:8
  EXPECT_EQ(m->pokeReg(5, 0xAB), 1);
  EXPECT_EQ(reg(*m, 5), 0xABu);
  EXPECT_EQ(reg(*m, 4), 0u);
}

TEST(TaHost, MemorySegments) {
  auto m = makeDevice("Kivo-TB1");
  std::vector<unsigned char> buf(4096, 0xEE);
  // Data space: register file, then the IO window (0xFF where no register
  // answers), then SRAM.
  m->pokeReg(30, 0x11);
  m->pokeReg(31, 0x22);
  ASSERT_EQ(m->readMemory(0x1E, 4, buf.data(), SEG_DATA), 4);
  EXPECT_EQ(buf[0], 0x11);
  EXPECT_EQ(buf[1], 0x22);
  EXPECT_EQ(buf[2], 0xFF);  // 0x20: no register
  EXPECT_EQ(buf[3], 0xFF);
  EXPECT_EQ(m->readMemory(0x100 + 256 - 2, 8, buf.data(), SEG_DATA), 2);
  EXPECT_EQ(m->readMemory(0, 10, buf.data(), static_cast<Segment>(7)), 0);
  EXPECT_EQ(m->readMemory(0, 10, buf.data(), static_cast<Segment>(-1)), 0);
  EXPECT_EQ(m->readMemory(0, 10, nullptr, SEG_DATA), 0);
  // Lengths beyond every window, and beyond 32 bits, end where the memory ends.
  EXPECT_EQ(m->readMemory(0x20, 1ull << 32, buf.data(), SEG_DATA), 0x1E0);
  EXPECT_EQ(m->readMemory(0, (1ull << 32) + 3, buf.data(), SEG_PROGRAM), 4096);
  EXPECT_EQ(m->readMemory(0x10, ~0ull, buf.data(), SEG_EEPROM), 256 - 0x10);
  EXPECT_EQ(m->readMemory((1ull << 32) + 0x100, 4, buf.data(), SEG_DATA), 0);
  EXPECT_EQ(m->writeMemory(0xFFFFFFFFull, 2, buf.data(), SEG_DATA), 0);
  // Fuses and lock byte.
  const unsigned char f[3] = {0xE2, 0xDE, 0xFE};
  EXPECT_EQ(m->writeMemory(0, 5, f, SEG_FUSES), 3);
  EXPECT_EQ(m->peekFuses(0), 0xE2u);
  EXPECT_EQ(m->readMemory(0, 2, buf.data(), SEG_LOCKBITS), 1);
  EXPECT_EQ(buf[0], 0xFF);
  // Program memory words split into bytes.
  const unsigned char w[2] = {0x0C, 0x94};
  m->writeMemory(0, 2, w, SEG_PROGRAM);
  const unsigned char hi = 0x12;
  m->writeMemory(1, 1, &hi, SEG_PROGRAM);
  ASSERT_EQ(m->readMemory(0, 2, buf.data(), SEG_PROGRAM), 2);
  EXPECT_EQ(buf[0], 0x0C);
  EXPECT_EQ(buf[1], 0x12);
  // SRAM on this device is 256 bytes: data address 0x2FF reaches 0x1FF only
  // through the firmware's mask; the host window ends at 0x1FF.
  EXPECT_EQ(m->readMemory(0x200, 1, buf.data(), SEG_DATA), 0);
}

Breakpoint watch(int type, int segment, uint64_t address, uint64_t size = 1) {
  Breakpoint b{};
  b.type = type;
  b.segment = segment;
  b.address = b.address2 = address;
  b.size = size;
  return b;
}

TEST(TaHost, WatchpointRebasing) {
  auto m = makeDevice();
  const struct {
    int type, segment;
    uint64_t address;
    int wantSegment;
    uint64_t wantAddress2;
    bool added;
  } cases[] = {
      {BP_WRITE, SEG_DATA, 0x10, SEG_REGFILE, 0x10, true},
      {BP_WRITE, SEG_DATA, 0x3F, SEG_IO, 0x1F, true},
      {BP_WRITE, SEG_DATA, 0x80, SEG_IO, 0x80, true},
      {BP_WRITE, SEG_DATA, 0x150, SEG_DATA, 0x150, true},
      {BP_READ, SEG_REGFILE, 0x10, SEG_REGFILE, 0x10, false},
      {BP_READ, SEG_PROGRAM, 0x10, SEG_PROGRAM, 0x10, false},
      {BP_READ, SEG_FUSES, 0x0, SEG_FUSES, 0x0, false},
  };
  for (const auto& c : cases) {
    Breakpoint b = watch(c.type, c.segment, c.address);
    const int id = m->addBreakpoint(&b);
    EXPECT_EQ(id > 0, c.added) << c.address;
    if (!c.added) {
      EXPECT_EQ(id, 0);
    }
    EXPECT_EQ(b.segment, c.wantSegment) << c.address;
    EXPECT_EQ(b.address2, c.wantAddress2) << c.address;
  }
  Breakpoint again = watch(BP_WRITE, SEG_DATA, 0x150);
  EXPECT_EQ(m->addBreakpoint(&again), -1);
  Breakpoint kind0 = watch(0, SEG_DATA, 0x150);
  EXPECT_EQ(m->addBreakpoint(&kind0), -1);
  Breakpoint badSeg = watch(BP_WRITE, 9, 0x150);
  EXPECT_EQ(m->addBreakpoint(&badSeg), -1);
  EXPECT_EQ(m->addBreakpoint(nullptr), -1);
  Breakpoint named = watch(BP_TRACE, SEG_DATA, 0x5F);
  std::strcpy(named.name, "core.sreg");
  EXPECT_EQ(m->addBreakpoint(&named), 0);
  Breakpoint traceSram = watch(BP_TRACE, SEG_DATA, 0x150);
  EXPECT_EQ(m->addBreakpoint(&traceSram), -1);
  Breakpoint traceSreg = watch(BP_TRACE, SEG_DATA, 0x5F);
  EXPECT_GT(m->addBreakpoint(&traceSreg), 0);
  EXPECT_EQ(traceSreg.segment, SEG_IO);
  int n = 0;
  for (Breakpoint** l = m->getBreakpoints(BP_WRITE); *l; ++l) ++n;
  EXPECT_EQ(n, 4);
  EXPECT_EQ(m->removeBreakpoint(-7), -7);
  EXPECT_EQ(m->removeBreakpoint(9999), -1);
  EXPECT_EQ(m->removeBreakpoint(0), 5);
}

// Watchpoints on SRAM, IO, registers and EEPROM hit on the firmware's
// accesses, with the access kind and the host's address.
TEST(TaHost, WatchpointsHitOnFirmwareAccesses) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        ldi   r16, 7
        st    [0x120], r16
        ld    r17, [0x120]
        out   0x13, r16       ; GPIOR0 (data address 0x33)
        ldi   r18, 3
        out   0x1e, r18
        ioset 0x1c, 0         ; EEPROM read
        nop
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  Breakpoint sram = watch(BP_ACCESS, SEG_DATA, 0x120);
  Breakpoint io = watch(BP_WRITE, SEG_DATA, 0x33);
  Breakpoint r18 = watch(BP_WRITE, SEG_DATA, 18);
  Breakpoint ee = watch(BP_READ, SEG_EEPROM, 3);
  for (Breakpoint* b : {&sram, &io, &r18, &ee}) ASSERT_GT(m->addBreakpoint(b), 0);
  std::vector<std::pair<uint64_t, int>> hits;
  for (int i = 0; i < 20; ++i) {
    while (Breakpoint* b = m->step(1)) hits.push_back({b->hitAddress, b->hitAccess});
    if (static_cast<long>(m->getPC()) == sym.at("stop")) break;
  }
  const std::vector<std::pair<uint64_t, int>> want = {{0x120, 2}, {0x120, 4}, {0x33, 0}, {18, 0}, {3, 0}};
  // The EEPROM read strobe stays up for the three cycles of the read, each
  // reported: count consecutive equal hits once.
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  ASSERT_EQ(hits.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(hits[i].first, want[i].first) << i;
    if (want[i].second) {
      EXPECT_EQ(hits[i].second, want[i].second) << i;
    }
  }
}

// Two tracepoints on one register both see a change (the second is queued
// behind the first as the same target, but counts its hit); a tracepoint
// added while the register is already non-zero waits for a change.
TEST(TaHost, TracepointsKeepTheirOwnLastValue) {
  auto m = makeDevice();
  load(*m, R"(
        .org 0
        ldi   r16, 5
        out   0x13, r16
        nop
        nop
        ldi   r16, 6
        out   0x13, r16
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  Breakpoint t1 = watch(BP_TRACE, SEG_DATA, 0x33);
  Breakpoint t2 = watch(BP_TRACE, SEG_DATA, 0x33);
  ASSERT_GT(m->addBreakpoint(&t1), 0);
  ASSERT_GT(m->addBreakpoint(&t2), 0);
  auto counts = [&] {
    std::vector<int> c;
    for (Breakpoint** l = m->getBreakpoints(BP_TRACE); *l; ++l) c.push_back((*l)->hitCount);
    return c;
  };
  m->step(1);
  Breakpoint* hit = m->step(1);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->id, t1.id);
  EXPECT_EQ(counts(), (std::vector<int>{1, 1}));
  Breakpoint t3 = watch(BP_TRACE, SEG_DATA, 0x33);
  ASSERT_GT(m->addBreakpoint(&t3), 0);
  EXPECT_EQ(m->step(1), nullptr);
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 0}));
  for (int i = 0; i < 3; ++i) m->step(1);
  EXPECT_EQ(counts(), (std::vector<int>{2, 2, 1}));
}

struct RemoveSelf {
  ta::Model_verilator* m;
  int id = 0;
  int calls = 0;
};
RemoveSelf* gRemove = nullptr;
int removeSelfCallback(Core*, Breakpoint* bp, ...) {
  ++gRemove->calls;
  gRemove->m->removeBreakpoint(bp->id);
  return 1;  // "queue it": the record is gone, nothing may be queued
}
int addLowerCallback(Core*, Breakpoint*, ...) {
  Breakpoint low = watch(BP_WRITE, SEG_DATA, 0x100);
  gRemove->id = gRemove->m->addBreakpoint(&low);
  return 1;
}

// Removing records from their own callback, or while their hits are
// queued, never hands a freed record to the host.
TEST(TaHost, RemovalFromCallbacksAndQueuedHits) {
  auto m = makeDevice();
  load(*m, R"(
        .org 0
        ldi   r16, 1
        st    [0x140], r16
        st    [0x100], r16
        st    [0x140], r16
        st    [0x150], r16
stop:   bra   stop
  )");
  m->reset(RESET_POWER_ON);
  RemoveSelf ctx{m.get()};
  gRemove = &ctx;
  Breakpoint self = watch(BP_WRITE, SEG_DATA, 0x140);
  self.callback = &removeSelfCallback;
  ASSERT_GT(m->addBreakpoint(&self), 0);
  Breakpoint adder = watch(BP_WRITE, SEG_DATA, 0x140);
  adder.type = BP_ACCESS;
  adder.callback = &addLowerCallback;
  ASSERT_GT(m->addBreakpoint(&adder), 0);
  Breakpoint* first = m->step(2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, adder.id);
  EXPECT_EQ(ctx.calls, 1);
  EXPECT_EQ(m->step(0), nullptr);
  // The watchpoint the callback added (lower than every other) hits on the
  // next store.
  Breakpoint* second = m->step(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->id, ctx.id);
  // A queued hit of a removed record is dropped.
  Breakpoint last = watch(BP_WRITE, SEG_DATA, 0x150);
  ASSERT_GT(m->addBreakpoint(&last), 0);
  m->removeBreakpoint(adder.id);
  Breakpoint* third = m->step(2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->id, last.id);
  EXPECT_EQ(m->removeBreakpoint(last.id), 1);
  EXPECT_EQ(m->step(0), nullptr);
  gRemove = nullptr;
}

TEST(TaHost, BreakInstructionAndRun) {
  auto m = makeDevice();
  const auto sym = load(*m, R"(
        .org 0
        nop
brk:    break
        nop
        ldi   r16, 1
target: inc   r16
        bra   target
  )");
  m->reset(RESET_POWER_ON);
  m->step(1);
  Breakpoint* b = m->step(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->type, BP_BREAK_INSTR);
  EXPECT_EQ(b->address, static_cast<uint64_t>(sym.at("brk")));
  EXPECT_EQ(b->hitAddress, static_cast<uint64_t>(sym.at("brk") + 2));
  EXPECT_EQ(b->hitCount, 1);
  EXPECT_EQ(m->run(sym.at("target")), nullptr);
  EXPECT_EQ(static_cast<long>(m->getPC()), sym.at("target"));
  EXPECT_EQ(reg(*m, 16), 1u);
  EXPECT_EQ(m->run(sym.at("target")), nullptr);  // once round the loop
  EXPECT_EQ(reg(*m, 16), 2u);
}

int gOrder[8];
int gOrderCount = 0;
void cycleCb(Model*, void* user) {
  if (gOrderCount < 8) gOrder[gOrderCount++] = static_cast<int>(reinterpret_cast<intptr_t>(user));
}
void stepStop(Core* core, void*) { core->stop(); }

TEST(TaHost, Callbacks) {
  auto m = makeDevice();
  load(*m, ".org 0\nloop: bra loop\n");
  m->reset(RESET_POWER_ON);
  EXPECT_EQ(m->addCycleCallback(&cycleCb, reinterpret_cast<void*>(1)), 1);
  EXPECT_EQ(m->addCycleCallback(&cycleCb, reinterpret_cast<void*>(2)), 2);
  EXPECT_EQ(m->addStepCallback(&stepStop, nullptr), 1);
  gOrderCount = 0;
  EXPECT_EQ(m->cycle(2), nullptr);
  EXPECT_EQ(gOrderCount, 4);
  EXPECT_EQ(gOrder[0], 1);
  EXPECT_EQ(gOrder[1], 2);
  m->run(0xFFFE);  // the step callback stops the run after one step
  EXPECT_EQ(m->removeCycleCallback(42), 0);
  EXPECT_EQ(m->removeCycleCallback(0), 2);
  EXPECT_EQ(m->removeStepCallback(1), 1);
  EXPECT_EQ(m->cycle(0), nullptr);
  EXPECT_TRUE(std::isnan(m->readPin("PB0")));
  EXPECT_EQ(m->getNumPins(), 0u);
  EXPECT_EQ(m->getPins(), nullptr);
  auto fn = [](Pin*, void*) {};
  EXPECT_EQ(m->setTraceCallback(fn, nullptr), nullptr);
  EXPECT_EQ(m->setTraceCallback(nullptr, nullptr), static_cast<void (*)(Pin*, void*)>(fn));
}

// Each object acts on its own model, whichever was created last; destroying
// the newest leaves the older one working.
TEST(TaHost, TwoModelsInOneProcess) {
  auto older = makeDevice("Kivo-TA1");
  auto newer = makeDevice("Kivo-TC1");
  const unsigned char v = 0x42;
  ASSERT_EQ(older->writeMemory(0x100, 1, &v, SEG_DATA), 1);
  EXPECT_EQ(data(*newer, 0x100), 0);
  EXPECT_EQ(data(*older, 0x100), 0x42);
  EXPECT_EQ(prop(*older, 1, 4), 0x5C4154u);
  EXPECT_EQ(prop(*newer, 1, 4), 0x5C4354u);
  newer.reset();
  older->reset(RESET_POWER_ON);
  EXPECT_EQ(reg(*older, 258), 0x2FFu);
  EXPECT_EQ(data(*older, 0x100), 0x42);
}

}  // namespace
