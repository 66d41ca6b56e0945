// The interrupt controller's pieces that the core's blocks run
// (families/pa/units/irq_wdt.cpp binds the shared controller).
#pragma once

#include "families/pa/state.h"

namespace pa {
namespace irq {

// On the main clock's rising edge, before the core's: the executing flags of
// IO 0x0111, the level-0 pointer and the request an acceptance takes.
void statusRegisters(Vsim_top& m);
// The read answer of IO 0x0110-0x0113.
void readAnswer(Vsim_top& m);
// The priority choice and the acceptance with its vector, after the core's
// waits and before it finishes its cycle.
void accept(Vsim_top& m);

}  // namespace irq
}  // namespace pa
