// Breakpoint and watchpoint records as a debugger builds them, and the
// check of a watchpoint's hits over a run, for the firmware tests of the
// families that debug through the host interface.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/host_api.h"

namespace qix_test {

inline Breakpoint breakRecord(int type, uint64_t address, int segment = SEG_PROGRAM, BreakCallback callback = nullptr,
                              void* user = nullptr) {
  Breakpoint b;
  std::memset(&b, 0, sizeof b);
  b.type = type;
  b.address = b.address2 = address;
  b.size = 1;
  b.segment = segment;
  b.callback = callback;
  b.userData = user;
  return b;
}

struct WatchHit {
  uint64_t address;
  int access;
};

// A watchpoint of `kinds` on (segment, address) and the accesses it must
// report over the run, in order.
struct WatchCase {
  const char* what;
  int segment;
  uint64_t address;
  int kinds;
  std::vector<WatchHit> hits;
};

// Logs every hit and lets the run go on.
inline int logWatchHit(Core*, Breakpoint* b, ...) {
  static_cast<std::vector<WatchHit>*>(b->userData)->push_back({b->hitAddress, b->hitAccess});
  return 0;
}

// Sets the case's watchpoint, runs the core to `stopPc` and compares the
// accesses it reported (an access seen in several cycles counts once).
inline void expectWatchHits(Core& core, const WatchCase& c, unsigned long stopPc) {
  std::vector<WatchHit> log;
  Breakpoint w = breakRecord(c.kinds, c.address, c.segment, logWatchHit, &log);
  ASSERT_GT(core.addBreakpoint(&w), 0);
  core.run(stopPc);
  std::vector<WatchHit> accesses;
  for (const WatchHit& hit : log)
    if (accesses.empty() || accesses.back().address != hit.address || accesses.back().access != hit.access)
      accesses.push_back(hit);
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

}  // namespace qix_test
