// How a model evaluates: with its fast paths, always in whole passes (the
// reference the fast paths must match), or with every fast-path result
// compared against a whole evaluation from the same state (see eval_quiet.h).
#pragma once

#include <cstdint>

namespace kivo {
namespace eval {

enum class EvalMode : uint8_t { Normal, Full, Check };

// The mode a new model starts in: KIVO_EVAL=full or KIVO_EVAL=check in the
// environment, else Normal.
EvalMode defaultEvalMode();

}  // namespace eval
}  // namespace kivo
