// Breakpoint and watchpoint records as a debugger hands them to a core, and
// a log of the hits a run reports: the helpers every family's firmware
// debug tests share.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/host_api.h"

namespace qix_test {

// A breakpoint (BP_PROGRAM, BP_BREAK_INSTR) or watchpoint (BP_READ,
// BP_WRITE, BP_ACCESS) over `size` bytes at `address` of `segment`.
inline Breakpoint breakRecord(int type, uint64_t address, uint64_t size = 1, int segment = SEG_PROGRAM,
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

struct Hit {
  uint64_t address;
  int access;
};

// A breakpoint callback that logs every hit into the std::vector<Hit> of
// its record's user data and lets the run go on.
inline int logHit(Core*, Breakpoint* b, ...) {
  static_cast<std::vector<Hit>*>(b->userData)->push_back({b->hitAddress, b->hitAccess});
  return 0;
}

// The accesses of a hit log: an access seen in several cycles is one access.
inline std::vector<Hit> distinctAccesses(const std::vector<Hit>& log) {
  std::vector<Hit> accesses;
  for (const Hit& hit : log)
    if (accesses.empty() || accesses.back().address != hit.address || accesses.back().access != hit.access)
      accesses.push_back(hit);
  return accesses;
}

}  // namespace qix_test
