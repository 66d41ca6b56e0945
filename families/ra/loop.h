// The RA model's evaluation loop on the shared loop
// (families/common/eval_loop.h): its schedule, its change detection and the
// file, lines and messages of its convergence failures.
#pragma once

#include <cstdint>

#include "families/common/eval_loop.h"
#include "families/ra/change.h"
#include "families/ra/schedule.h"
#include "families/ra/state.h"

namespace ra {

struct Loop {
  using Schedule = ra::Schedule;
  static constexpr const char* kSource = "Vsim_top";
  static constexpr int kConvergeLine = 85;
  static constexpr int kDcConvergeLine = 98;
  static constexpr const char* kConvergeMessage = "Verilated model didn't converge";
  static constexpr const char* kDcConvergeMessage = "Verilated model didn't DC converge";

  template <bool AfterPass>
  static uint64_t detect(Vsim_top& m) {
    constexpr const auto& bytes = AfterPass ? kWatchBytesAfterPass : kWatchBytes;
    return kivo::eval::ChangeDetector<Vsim_top>::run<bytes>(m);
  }
};

}  // namespace ra
