// The NVM controller's pieces that the MA model's called blocks and inline
// steps run (families/ma/units/nvmctrl.cpp binds the shared controller,
// families/common/units/nvm_ctrl.h, to MA's slots and sizes).
#pragma once

#include "families/ma/state.h"

namespace ma {
namespace nvm {

// Clocked pieces: the register block with the key check and the mode
// register (register clock, resets 10 and 12), the command sequencer's and
// bus slave's registers (register clock), the register clock's
// synchronisers, the wait counter and the timing divider of the array
// sequencer's delay.
void registerBlock(Vsim_top& m);
void registers(Vsim_top& m);
void clockFlops(Vsim_top& m);
void waitCounter(Vsim_top& m);
void timingDivider(Vsim_top& m);
// Combinational pieces: the port request decode with the sequencer's reset
// (slot 200), the address transforms, the command logic, the bus slave, the
// answer waits, the IO 0xB0-0xBF answer, the clock requests and the array
// clock (slot 199).
void laneDecode(Vsim_top& m);
void addressTransforms(Vsim_top& m);
void commandLogic(Vsim_top& m);
void busSlave(Vsim_top& m);
void responseWaits(Vsim_top& m);
void windowAnswer(Vsim_top& m);
void clockRequests(Vsim_top& m);
void arrayClock(Vsim_top& m);

}  // namespace nvm
}  // namespace ma
