// The evaluation mode a new model starts in (see eval_quiet.h).
#include <cstdlib>
#include <cstring>

#include "families/common/eval_mode.h"

namespace kivo {
namespace eval {

EvalMode defaultEvalMode() {
  const char* v = std::getenv("KIVO_EVAL");
  if (v && std::strcmp(v, "full") == 0) return EvalMode::Full;
  if (v && std::strcmp(v, "check") == 0) return EvalMode::Check;
  return EvalMode::Normal;
}

}  // namespace eval
}  // namespace kivo
