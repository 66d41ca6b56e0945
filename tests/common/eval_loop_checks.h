// Checks of a family's evaluation loop on the shared loop
// (families/common/eval_loop.h) that every family with a schedule shares.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "families/common/eval_loop.h"

namespace qix_test {

// The family's loop with a change detection that always reports a change.
template <class FamilyLoop>
struct NeverSettles : FamilyLoop {
  template <bool AfterPass, class Model>
  static uint64_t detect(Model&) {
    return 1;
  }
};

// Both loops stop the process when they never settle: the evaluation with
// "<source>:<converge line>: Verilated model didn't converge", the first
// evaluation's start-up loop with the DC line and message.
template <class Model, class FamilyLoop>
void expectLoopsThatNeverSettleEndTheProcess() {
  const std::string source = FamilyLoop::kSource;
  const struct {
    bool first;
    std::string message;
  } cases[] = {
      {false, source + ":" + std::to_string(FamilyLoop::kConvergeLine) + ": " + FamilyLoop::kConvergeMessage},
      {true, source + ":" + std::to_string(FamilyLoop::kDcConvergeLine) + ": " + FamilyLoop::kDcConvergeMessage}};
  for (const auto& c : cases) {
    EXPECT_DEATH(
        {
          std::fflush(stdout);
          dup2(2, 1);  // the runtime's fatal error reports on standard output
          Model m("TOP");
          if (!c.first) m.symbol_table->eval_initialised = true;
          kivo::eval::EvalLoop<NeverSettles<FamilyLoop>>::eval(m);
        },
        c.message);
  }
}

}  // namespace qix_test
