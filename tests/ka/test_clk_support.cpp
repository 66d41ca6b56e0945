// The engine's end-of-pass copy update for the clock and reset unit tests,
// instantiated once for the whole test program.
#include "tests/ka/test_clk_support.h"

#include "families/common/eval_engine.h"

namespace clk_test {

void updateCopies(Vsim_top& m) { kivo::eval::Engine<ka::Schedule>::updateCopies(m); }

}  // namespace clk_test
