// Evaluation of the PA model: the convergence loops, one pass and the change
// detection, all driven by the tables of schedule.h and change.h through the
// shared loop (families/common/eval_loop.h).
#include "families/common/eval_loop.h"
#include "families/pa/loop.h"

KIVO_EVAL_LOOP_MEMBERS(pa::Loop)
