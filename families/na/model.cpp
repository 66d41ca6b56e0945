// The NA model object: construction, symbol table and scope, export
// registration, the construction-time reset, the evaluation and the
// debug-bridge wrappers.
#include "families/na/state.h"

#include "families/common/model_eval_first.inc"
#include "families/common/model_shell.inc"
