// The NA model's evaluation loop on the shared loop
// (families/common/eval_loop.h): its schedule, its change detection and the
// file and lines of its convergence failures.
#pragma once

#include "families/common/eval_loop.h"
#include "families/na/change.h"
#include "families/na/schedule.h"
#include "families/na/state.h"

namespace na {

struct Loop : kivo::eval::WatchedLoop<na::Schedule, 91, 104, kWatchBytes, kWatchBytesAfterPass, kWatchWords16> {
  static constexpr const char* kSource = "Vsim_top";
};

}  // namespace na
