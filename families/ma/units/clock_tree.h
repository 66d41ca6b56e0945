// The MA clock tree: the clock bus and the trigger nets of the clock inputs
// and the main clock, formed first in every pass.
#pragma once

#include "families/ma/state.h"

namespace ma {
namespace clocktree {

// Trigger nets of the five clock inputs (bits 0-4 of clock_inputs).
constexpr unsigned kSlotClockInput[5] = {22, 29, 26, 32, 21};
// The main clock: the CPU block's net and its copy.
constexpr unsigned kSlotMainClock = 126;
constexpr unsigned kSlotMainClockCopy = 88;

// domain_clocks from the clock inputs and the clock controller's main clock,
// the nets above, and model_status (the reset-line vector) for the debugger.
void evaluate(Vsim_top& m);

}  // namespace clocktree
}  // namespace ma
