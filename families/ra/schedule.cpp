// Evaluation of the RA model: the convergence loops, one pass and the change
// detection, all driven by the tables of schedule.h and change.h through the
// shared loop (loop.h).
#include "families/ra/loop.h"

namespace {

using Loop = kivo::eval::EvalLoop<ra::Loop>;

// The change detection watches the delayed nets by slot, taking slot k as the
// k-th delayed net: the delayed nets must be the first slots.
constexpr bool delayedNetsComeFirst() {
  for (std::size_t s = 0; s < ra::Schedule::kSlots; ++s)
    if (ra::Schedule::kSlotInfo[s].delayed != (s < ra::kDelayedNets)) return false;
  return true;
}
static_assert(delayedNetsComeFirst(), "the delayed nets are the first slots");

}  // namespace

void Vsim_top::eval() { Loop::eval(*this); }

void Vsim_top::_eval_initial_loop(Vsim_top__Syms* syms) { Loop::initialLoop(syms); }

void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }

void Vsim_top::_eval(Vsim_top__Syms* syms) { Loop::pass(syms); }

uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) { return Loop::changeRequest(syms); }
