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

using Loop = kivo::eval::EvalLoop<MaLoop>;

}  // namespace

void Vsim_top::eval() { Loop::eval(*this); }

void Vsim_top::_eval_initial_loop(Vsim_top__Syms* syms) { Loop::initialLoop(syms); }

void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }

void Vsim_top::_eval(Vsim_top__Syms* syms) { Loop::pass(syms); }

uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) { return Loop::changeRequest(syms); }
