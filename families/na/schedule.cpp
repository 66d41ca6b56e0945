// Evaluation of the NA model: the convergence loops, one pass and the change
// detection, all driven by the tables of schedule.h and change.h through the
// shared loop (loop.h).
#include "families/na/loop.h"

namespace {
using Loop = kivo::eval::EvalLoop<na::Loop>;
}  // namespace

void Vsim_top::eval() { Loop::eval(*this); }

void Vsim_top::_eval_initial_loop(Vsim_top__Syms* syms) { Loop::initialLoop(syms); }

void Vsim_top::_eval_initial(Vsim_top__Syms* syms) { _initial__TOP__1(syms); }

void Vsim_top::_eval(Vsim_top__Syms* syms) { Loop::pass(syms); }

uint64_t Vsim_top::_change_request(Vsim_top__Syms* syms) { return Loop::changeRequest(syms); }
