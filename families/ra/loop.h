// The RA model's evaluation loop on the shared loop
// (families/common/eval_loop.h): its schedule, its change detection and the
// file and lines of its convergence failures.
#pragma once

#include "families/common/eval_loop.h"
#include "families/ra/change.h"
#include "families/ra/schedule.h"
#include "families/ra/state.h"

namespace ra {

struct Loop : kivo::eval::WatchedLoop<ra::Schedule, 85, 98, kWatchBytes, kWatchBytesAfterPass> {
  static constexpr const char* kSource = "Vsim_top";
};

}  // namespace ra
