// Helpers of tests that debug a device through the host interface the way a
// debugger does: breakpoint records, and a callback that logs every hit and
// lets the run go on.
#pragma once

#include <cstdint>
#include <cstring>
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

}  // namespace qix_test
