// The SA model's evaluation loop as the shared loop (families/common/
// eval_loop.h) takes it: its schedule, the convergence failures' file, lines
// and messages, and its change detection.
#pragma once

#include <cstdint>

#include "families/common/eval_engine.h"
#include "families/sa/change.h"
#include "families/sa/schedule.h"
#include "families/sa/state.h"

namespace sa {

struct LoopSpec {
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
    return kivo::eval::ChangeDetector<Vsim_top>::run<bytes>(m);
  }
};

}  // namespace sa
