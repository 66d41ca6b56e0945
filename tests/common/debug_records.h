// Breakpoint records as a debugger fills them, and a callback that logs
// every hit and lets the run go on, for tests that debug firmware through
// the host interface.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/host_api.h"

namespace qix_test {

inline Breakpoint record(int type, uint64_t address, uint64_t size = 1, int segment = SEG_PROGRAM,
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

// Logs every hit into the std::vector<Hit> of the record's user data.
inline int logHit(Core*, Breakpoint* b, ...) {
  static_cast<std::vector<Hit>*>(b->userData)->push_back({b->hitAddress, b->hitAccess});
  return 0;
}

// The hits as accesses: an access seen in several cycles is one access.
inline std::vector<Hit> accessesOf(const std::vector<Hit>& log) {
  std::vector<Hit> accesses;
  for (const Hit& hit : log)
    if (accesses.empty() || accesses.back().address != hit.address || accesses.back().access != hit.access)
      accesses.push_back(hit);
  return accesses;
}

}  // namespace qix_test
