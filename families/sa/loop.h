// The SA model's evaluation loop on the shared loop
// (families/common/eval_loop.h): its schedule, its change detection and the
// file and lines of its convergence failures.
#pragma once

#include "families/common/eval_loop.h"
#include "families/sa/change.h"
#include "families/sa/schedule.h"
#include "families/sa/state.h"

namespace sa {

struct Loop : kivo::eval::WatchedLoop<sa::Schedule, 76, 89, kWatchBytes, kWatchBytesAfterPass, kWatchData8, kWatchData16> {
  static constexpr const char* kSource = "Vsim_top.cpp";
};

}  // namespace sa
