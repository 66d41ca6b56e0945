// Evaluation of the MA model: the convergence loops, one pass and the change
// detection, all driven by the tables of schedule.h and change.h through the
// shared loop (families/common/eval_loop.h).
#include "families/common/eval_loop.h"
#include "families/ma/change.h"
#include "families/ma/schedule.h"
#include "families/ma/state.h"

namespace {

struct MaLoop {
  using Schedule = ma::Schedule;
  // File and hierarchy argument of the convergence failures, their lines and messages.
  static constexpr const char* kSource = "Vsim_top";
  static constexpr int kConvergeLine = 95;
  static constexpr int kDcConvergeLine = 108;
  static constexpr const char* kConvergeMessage = "Verilated model didn't converge";
  static constexpr const char* kDcConvergeMessage = "Verilated model didn't DC converge";

  template <bool AfterPass>
  static uint64_t detect(Vsim_top& m) {
    constexpr const auto& bytes = AfterPass ? ma::kWatchBytesAfterPass : ma::kWatchBytes;
    return kivo::eval::ChangeDetector<Vsim_top>::run<bytes>(m);
  }
};

}  // namespace

KIVO_EVAL_LOOP_MEMBERS(MaLoop)
