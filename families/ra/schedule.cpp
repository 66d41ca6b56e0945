// One pass of the RA model's schedule and its change detection, both driven
// by the tables of schedule.h and change.h.
#include "families/ra/schedule.h"

#include "families/common/eval_engine.h"
#include "families/ra/change.h"
#include "families/ra/state.h"

namespace {

using Engine = kivo::eval::Engine<ra::Schedule>;

static_assert(kivo::eval::checkSchedule<ra::Schedule>() == kivo::eval::ScheduleError::None,
              "every listener of a direct net runs after the step that computes it, and the delayed nets are "
              "exactly those some listener sees before their producer runs");

// The change detection watches the delayed nets by slot, taking slot k as the
// k-th delayed net: the delayed nets must be the first slots.
constexpr bool delayedNetsComeFirst() {
  for (std::size_t s = 0; s < ra::Schedule::kSlots; ++s)
    if (ra::Schedule::kSlotInfo[s].delayed != (s < ra::kDelayedNets)) return false;
  return true;
}
static_assert(ra::Schedule::kDelayed == ra::kDelayedNets && delayedNetsComeFirst(),
              "the delayed nets are the first slots");

}  // namespace

void Vsim_top::_eval(Vsim_top__Syms* syms) { Engine::pass(*syms->top_model, syms); }

uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) {
  return kivo::eval::ChangeDetector<Vsim_top>::run<ra::kWatchBytes>(*syms->top_model);
}
