// The two loops of Vsim_top::eval: each repeats a pass (a callable that
// returns non-zero while a watched signal still changes) until nothing
// changes; the 101st pass stops the process through the runtime's fatal
// error.
#pragma once

#include "families/common/eval_engine.h"

namespace ta {

constexpr const char* kModelSource = "linux64/release/Vsim_top";

// Every call of eval.
template <class Pass>
void evalLoop(Pass&& pass) {
  kivo::eval::runUntilStable(pass, kModelSource, 107, "Verilated model didn't converge");
}

// The first call of eval: settle pass and evaluation pass together.
template <class Pass>
void settleLoop(Pass&& pass) {
  kivo::eval::runUntilStable(pass, kModelSource, 121, "Verilated model didn't DC converge");
}

}  // namespace ta
