// The PA model's evaluation loop as the shared loop (families/common/
// eval_loop.h) takes it: the schedule, the change detection and the
// convergence failures' file, lines and messages.
#pragma once

#include <cstdint>

#include "families/common/eval_engine.h"
#include "families/pa/change.h"
#include "families/pa/schedule.h"
#include "families/pa/state.h"

namespace pa {

struct Loop {
  using Schedule = pa::Schedule;
  // File and hierarchy argument of the convergence failures, their lines and messages.
  static constexpr const char* kSource = "Vsim_top.cpp";
  static constexpr int kConvergeLine = 84;
  static constexpr int kDcConvergeLine = 97;
  static constexpr const char* kConvergeMessage = "Verilated model didn't converge";
  static constexpr const char* kDcConvergeMessage = "Verilated model didn't DC converge";

  template <bool AfterPass>
  static uint64_t detect(Vsim_top& m) {
    constexpr const auto& bytes = AfterPass ? kWatchBytesAfterPass : kWatchBytes;
    return kivo::eval::ChangeDetector<Vsim_top>::run<bytes>(m);
  }
};

}  // namespace pa
