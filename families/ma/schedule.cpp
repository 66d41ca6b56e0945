// Evaluation of the MA model: the convergence loops, one pass and the change
// detection, all driven by the tables of schedule.h and change.h.
#include "families/common/eval_engine.h"
#include "families/ma/change.h"
#include "families/ma/schedule.h"
#include "families/ma/state.h"

namespace {

using Engine = kivo::eval::Engine<ma::Schedule>;

static_assert(kivo::eval::checkSchedule<ma::Schedule>() == kivo::eval::ScheduleError::None,
              "every listener of a direct slot runs after its producer, and the delayed slots are exactly those "
              "some listener sees before their producer runs");

// File and hierarchy argument of the convergence failures.
constexpr const char* kModelSource = "Vsim_top";
constexpr int kConvergeLine = 95;
constexpr int kDcConvergeLine = 108;

// The change detection. Right after a pass (AfterPass) the delayed nets are
// read from their delayed copies, which the pass has just made equal to them.
template <bool AfterPass>
uint64_t detectChange(Vsim_top& m) {
  constexpr const auto& bytes = AfterPass ? ma::kWatchBytesAfterPass : ma::kWatchBytes;
  return kivo::eval::ChangeDetector<Vsim_top>::run<bytes>(m);
}

// One pass followed by the change detection; non-zero when another pass is needed.
inline uint64_t passAndDetect(Vsim_top__Syms* syms) {
  Engine::pass(*syms->top_model, syms);
  return detectChange<true>(*syms->top_model);
}

}  // namespace

void Vsim_top::eval() {
  Vsim_top__Syms* const syms = symbol_table;
  if (!syms->eval_initialised) _eval_initial_loop(syms);
  kivo::eval::runUntilStable([syms] { return passAndDetect(syms); }, kModelSource, kConvergeLine,
                             "Verilated model didn't converge");
}

// The first evaluation of a model object: the initial block once, then the
// settle pass and a pass of the schedule until nothing watched changes.
void Vsim_top::_eval_initial_loop(Vsim_top__Syms* syms) {
  syms->eval_initialised = true;
  syms->top_model->initial_loop_done = 1;
  _eval_initial(syms);
  kivo::eval::runUntilStable(
      [syms] {
        _eval_settle(syms);
        return passAndDetect(syms);
      },
      kModelSource, kDcConvergeLine, "Verilated model didn't DC converge");
}

void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }

void Vsim_top::_eval(Vsim_top__Syms* syms) { Engine::pass(*syms->top_model, syms); }

uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) { return detectChange<false>(*syms->top_model); }
