// Evaluation of the SA model: one pass of the schedule and the change
// detection, driven by the tables of schedule.h and change.h.
#include "families/common/eval_engine.h"
#include "families/sa/change.h"
#include "families/sa/schedule.h"
#include "families/sa/state.h"

namespace {

using Engine = kivo::eval::Engine<sa::Schedule>;

static_assert(kivo::eval::checkSchedule<sa::Schedule>() == kivo::eval::ScheduleError::None,
              "every listener of a direct slot runs after its producer, and the delayed slots are exactly those "
              "some listener sees before their producer runs");

}  // namespace

void Vsim_top::_eval(Vsim_top__Syms* syms) { Engine::pass(*syms->top_model, syms); }

uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) {
  return kivo::eval::ChangeDetector<Vsim_top>::run<sa::kWatchBytes>(*syms->top_model);
}
