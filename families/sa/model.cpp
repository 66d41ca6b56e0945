// The SA model object: construction, symbol table and scope, export
// registration, the construction-time reset and the debug-bridge wrappers
// (the evaluation is in schedule.cpp).
#include "families/sa/state.h"

#include "families/common/model_shell.inc"
