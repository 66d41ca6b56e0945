// The PA model's evaluation loop on the shared loop
// (families/common/eval_loop.h): its schedule, its change detection and the
// file and lines of its convergence failures.
#pragma once

#include "families/common/eval_loop.h"
#include "families/pa/change.h"
#include "families/pa/schedule.h"
#include "families/pa/state.h"

namespace pa {

struct Loop : kivo::eval::WatchedLoop<pa::Schedule, 84, 97, kWatchBytes, kWatchBytesAfterPass> {
  static constexpr const char* kSource = "Vsim_top.cpp";
};

}  // namespace pa
