// The RA model object: construction, symbol table and scope, export
// registration, the construction-time reset, the evaluation and the
// debug-bridge wrappers.
#include "families/ra/state.h"

// ---------------------------------------------------------------------------
// Evaluation. The first evaluation runs the initial block and the settle
// pass. The clocked and combinational logic of the design is not part of
// this model yet: later evaluations change nothing, so the main clock never
// moves and resets are not raised.

void Vsim_top::eval() {
  Vsim_top__Syms* const syms = symbol_table;
  if (syms->eval_initialised) return;
  syms->eval_initialised = true;
  _eval_initial(syms);
  _eval_settle(syms);
  initial_loop_done = 1;
}

void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }

#include "families/common/model_shell.inc"
