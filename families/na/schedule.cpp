// Evaluation of the NA model: the convergence loops, one pass and the change
// detection, all driven by the tables of schedule.h and change.h through the
// shared loop (loop.h).
#include "families/na/loop.h"

KIVO_EVAL_LOOP_MEMBERS(na::Loop)
