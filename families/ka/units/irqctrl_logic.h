// The interrupt controller's statements inside blocks that several units
// share.
#pragma once

#include "families/common/units/irq_ctrl.h"
#include "families/ka/state.h"

namespace ka {
namespace irqctrl {

// Classes of the selected request (compact vector numbers).
using qix::irqctrl::kClassLevel0;
using qix::irqctrl::kClassLevel1;
using qix::irqctrl::kClassNmi;

// On each rising main-clock edge (_sequent__TOP__7): the executing flags of
// IO 0x0111, the level-0 priority pointer IO 0x0112 and the selection of
// the request being taken (int_taken_vector, int_taken_level).
void statusRegisters(Vsim_top& m);
// The acceptance decision and the vector address (_combo__TOP__585, before
// the core finishes its cycle).
void accept(Vsim_top& m);
// The read answer of IO 0x0110-0x0113 (_combo__TOP__431).
void readAnswer(Vsim_top& m);

}  // namespace irqctrl
}  // namespace ka
