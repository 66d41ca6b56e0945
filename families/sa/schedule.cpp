// Evaluation of the SA model: the convergence loops, one pass and the change
// detection, driven by the tables of schedule.h and change.h through the
// shared loop (loop.h).
#include "families/sa/loop.h"

KIVO_EVAL_LOOP_MEMBERS(sa::Loop)
