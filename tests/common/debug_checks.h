// Helpers of tests that debug a device through the host interface the way a
// debugger does: breakpoint and watchpoint records, a callback that logs every
// hit and lets the run go on, and the check of a watchpoint's hits over a run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "framework/host_api.h"

namespace qix_test {

inline Breakpoint breakpointRecord(int type, uint64_t address, uint64_t size = 1, int segment = SEG_PROGRAM,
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

struct WatchHit {
  uint64_t address;
  int access;
  bool operator==(const WatchHit& o) const { return address == o.address && access == o.access; }
};

// Logs every hit into the std::vector<WatchHit> of the record's user data.
inline int logWatchHit(Core*, Breakpoint* b, ...) {
  static_cast<std::vector<WatchHit>*>(b->userData)->push_back({b->hitAddress, b->hitAccess});
  return 0;
}

// The accesses of a hit log: an access seen in several cycles is one access.
inline std::vector<WatchHit> distinctAccesses(const std::vector<WatchHit>& log) {
  std::vector<WatchHit> accesses;
  for (const WatchHit& hit : log)
    if (accesses.empty() || !(accesses.back() == hit)) accesses.push_back(hit);
  return accesses;
}

// A watchpoint of `kinds` on (segment, address) and the accesses it must
// report over the run, in order.
struct WatchCase {
  const char* what;
  int segment;
  uint64_t address;
  int kinds;
  std::vector<WatchHit> hits;
};

// Sets the case's watchpoint, runs the core to `stopPc` and compares the
// accesses it reported (an access seen in several cycles counts once).
inline void expectWatchHits(Core& core, const WatchCase& c, unsigned long stopPc) {
  std::vector<WatchHit> log;
  Breakpoint w = breakpointRecord(c.kinds, c.address, 1, c.segment, logWatchHit, &log);
  ASSERT_GT(core.addBreakpoint(&w), 0);
  core.run(stopPc);
  const std::vector<WatchHit> accesses = distinctAccesses(log);
  ASSERT_EQ(accesses.size(), c.hits.size());
  for (std::size_t i = 0; i < accesses.size(); ++i) {
    EXPECT_EQ(accesses[i].address, c.hits[i].address) << i;
    EXPECT_EQ(accesses[i].access, c.hits[i].access) << i;
  }
}

// A test name from the case's description.
inline std::string watchCaseName(const ::testing::TestParamInfo<WatchCase>& info) {
  std::string name = info.param.what;
  for (char& ch : name)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) ch = '_';
  return name;
}

// One data access per instruction, to the SRAM at `sram`, the IO register at
// `io`, the CPU register block, the EEPROM window and the register file,
// then a break instruction (`brk`) and `end`.
inline std::string debugAccessesProgram(unsigned sram, unsigned io) {
  char text[512];
  std::snprintf(text, sizeof text, R"(
start:  ldi r16, 0x5a
        ldi r17, 0x33
sram_w: st [0x%04X], r16
sram_r: ld r18, [0x%04X]
io_w:   st [0x%04X], r16
io_r:   ld r18, [0x%04X]
cpu_w:  st [0x003d], r16
ee_r:   ld r18, [0x1410]
ee_w:   st [0x1412], r16
io_lo:  ld r18, [0x0010]
reg_w:  inc r20
brk:    break
end:    bra end
)",
                sram, sram, io, io);
  return text;
}

// A program breakpoint at `at` (the load `ld r18, ...` after a store of 0x5A)
// stops the run with the PC on it, the instructions before it run.
template <class H, class Pc>
void expectProgramBreakpointStopsBefore(Core& core, H& h, unsigned long at, Pc pc) {
  Breakpoint b = breakpointRecord(BP_PROGRAM, at);
  const int id = core.addBreakpoint(&b);
  ASSERT_GT(id, 0);
  Breakpoint* halt = core.run(0xFFFFFFFFul);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->id, id);
  EXPECT_EQ(pc(), at);
  EXPECT_EQ(h.reg(18), 0x5A) << "the load before it ran";
}

// A free run stops at the break instruction, after `inc r20` before it.
template <class H>
void expectBreakInstructionStops(Core& core, H& h) {
  Breakpoint* halt = core.run(0xFFFFFFFFul);
  ASSERT_NE(halt, nullptr);
  EXPECT_EQ(halt->type, BP_BREAK_INSTR);
  EXPECT_EQ(h.reg(20), 1) << "the instruction before the break ran";
}

// A fixture for a device harness `H` (load(), symbol(), device()) running
// `program`: the core as a debugger holds it, a label's byte address, and
// the PC as the host reads it (register id 256).
template <class H>
class DebugFixture : public ::testing::Test {
 protected:
  explicit DebugFixture(std::string program) : program_(std::move(program)) {}
  void SetUp() override { h.load(program_); }
  Core& core() { return *h.device().getCore(0); }
  unsigned long at(const char* name) {
    const long v = h.symbol(name);
    EXPECT_GE(v, 0) << name;
    return static_cast<unsigned long>(v);
  }
  unsigned long pc() {
    unsigned long v = 0;
    EXPECT_GT(core().peekReg(256, &v), 0);
    return v;
  }
  H h;

 private:
  std::string program_;
};

}  // namespace qix_test
