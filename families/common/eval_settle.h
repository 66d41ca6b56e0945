// The settle pass of a generated model: one ordered walk over the model's
// combinational logic, run only by the initial loop of its first evaluation.
//
// A family writes its pass as a table of named steps (the same functions its
// schedule calls, in the pass's own order, plus the settle-only steps that
// give the design's constants their values) and runs it with runSettlePass.
// checkSettleCoverage compares that table with the family's schedule at
// compile time, by step name (the addresses of two functions cannot be
// compared at compile time in every build; KIVO_SETTLE_STEP takes the name
// from the function itself, so the two cannot disagree):
//   - every combinational step of the schedule appears in the pass;
//   - every inline step the family names as a net (logic the evaluation
//     carries out itself that computes nets from the current state) appears
//     in the pass, and every name in that list is an inline step of the
//     schedule;
//   - no clocked step and no other inline step (a register update) appears
//     in it: the pass must never move a register.
// Combinational tails of clocked blocks are functions of their own, outside
// the schedule's step list; the pass calls them like any other step.
#pragma once

#include <cstddef>

#include "families/common/eval_engine.h"

namespace kivo {
namespace eval {

// One step of a settle pass: a function of the model's symbol table and the
// name it has in the schedule (or, for a settle-only step, its own name).
template <class Syms>
struct SettleStep {
  void (*fn)(Syms*);
  const char* name;
};

// A step from a member function of the model class `C`, named after it.
#define KIVO_SETTLE_STEP(C, f) \
  { &C::f, #f }

// Runs the steps in table order. No allocation, no lookup.
template <class Syms, std::size_t N>
inline void runSettlePass(const SettleStep<Syms> (&steps)[N], Syms* syms) {
  for (const auto& step : steps) step.fn(syms);
}

enum class SettleCoverage : int {
  Sound = 0,
  CombinationalStepMissing,  // a combinational step of the schedule is not in the pass
  NetStepMissing,            // an inline step named as a net is not in the pass
  NetNameUnknown,            // a name in the net list is not an inline step of the schedule
  ClockedStepInPass,         // the pass would run a clocked block
  RegisterStepInPass,        // the pass would run an inline register update
};

template <class Schedule, std::size_t NPass, std::size_t NNets>
constexpr SettleCoverage checkSettleCoverage(const SettleStep<typename Schedule::Syms> (&pass)[NPass],
                                             const char* const (&inlineNets)[NNets]) {
  auto isNet = [&](const char* name) {
    for (const char* n : inlineNets)
      if (sameName(n, name)) return true;
    return false;
  };
  for (const char* n : inlineNets) {
    bool found = false;
    for (const auto& st : Schedule::kSteps)
      if (st.kind == StepKind::Inline && sameName(st.name, n)) found = true;
    if (!found) return SettleCoverage::NetNameUnknown;
  }
  for (const auto& st : Schedule::kSteps) {
    bool inPass = false;
    for (const auto& p : pass)
      if (sameName(p.name, st.name)) inPass = true;
    switch (st.kind) {
      case StepKind::Combinational:
        if (!inPass) return SettleCoverage::CombinationalStepMissing;
        break;
      case StepKind::Clocked:
        if (inPass) return SettleCoverage::ClockedStepInPass;
        break;
      case StepKind::Inline:
        if (isNet(st.name) && !inPass) return SettleCoverage::NetStepMissing;
        if (!isNet(st.name) && inPass) return SettleCoverage::RegisterStepInPass;
        break;
    }
  }
  return SettleCoverage::Sound;
}

}  // namespace eval
}  // namespace kivo
