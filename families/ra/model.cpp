// The RA model object: construction, symbol table and scope, export
// registration, the construction-time reset and the debug-bridge wrappers.
// The evaluation is schedule.cpp.
#include "families/ra/state.h"

#include "families/common/model_shell.inc"
