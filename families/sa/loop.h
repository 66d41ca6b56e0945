// The SA model's evaluation loop on the shared loop (families/common/
// eval_loop.h): its schedule, its change detection and the file, lines and
// messages of its convergence failures.
#pragma once

#include <cstdint>

#include "families/common/eval_loop.h"
#include "families/sa/change.h"
#include "families/sa/schedule.h"
#include "families/sa/state.h"

namespace sa {

struct Loop {
  using Schedule = sa::Schedule;
  static constexpr const char* kSource = "Vsim_top.cpp";
  static constexpr int kConvergeLine = 76;
  static constexpr int kDcConvergeLine = 89;
  static constexpr const char* kConvergeMessage = "Verilated model didn't converge";
  static constexpr const char* kDcConvergeMessage = "Verilated model didn't DC converge";

  // Right after a pass the delayed nets are read from their delayed copies,
  // which the pass has just made equal to them.
  template <bool AfterPass>
  static uint64_t detect(Vsim_top& m) {
    constexpr const auto& bytes = AfterPass ? kWatchBytesAfterPass : kWatchBytes;
    return kivo::eval::ChangeDetector<Vsim_top>::run<bytes, kWatchData8, kWatchData16>(m);
  }
};

}  // namespace sa
