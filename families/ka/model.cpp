// The KA model object: construction, symbol table and scope, export
// registration, the construction-time reset and the debug-bridge wrappers.
#include "families/common/eval_quiet.h"
#include "families/ka/quiet.h"
#include "families/ka/state.h"

// A wrapper whose body may write the state (or reads through the memory map)
// clears eval_settled, so the next evaluation is a whole one.
#define KIVO_DPI_TOUCH() (eval_settled = false)
// The quiet evaluation path takes its per-model tables once, at construction.
#define KIVO_MODEL_CONSTRUCTED(model) kivo::eval::QuietPath<ka::Quiet>::prepare(model, (model).eval_quiet)
#include "families/common/model_shell.inc"
