// The NA model's evaluation loop on the shared loop
// (families/common/eval_loop.h): its schedule, its change detection and the
// file, lines and messages of its convergence failures.
#pragma once

#include <cstdint>

#include "families/common/eval_loop.h"
#include "families/na/change.h"
#include "families/na/schedule.h"
#include "families/na/state.h"

namespace na {

struct Loop {
  using Schedule = na::Schedule;
  static constexpr const char* kSource = "Vsim_top";
  static constexpr int kConvergeLine = 91;
  static constexpr int kDcConvergeLine = 104;
  static constexpr const char* kConvergeMessage = "Verilated model didn't converge";
  static constexpr const char* kDcConvergeMessage = "Verilated model didn't DC converge";

  template <bool AfterPass>
  static uint64_t detect(Vsim_top& m) {
    constexpr const auto& bytes = AfterPass ? kWatchBytesAfterPass : kWatchBytes;
    return kivo::eval::ChangeDetector<Vsim_top>::run<bytes>(m);
  }
};

}  // namespace na
