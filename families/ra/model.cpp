// The RA model object: construction, symbol table and scope, export
// registration, the construction-time reset, the evaluation and the
// debug-bridge wrappers.
#include "families/ra/state.h"

// The evaluation runs the initial block and the settle pass once; the
// schedule of the design's logic is still to come.
#include "families/common/model_start_only.inc"

#include "families/common/model_shell.inc"
