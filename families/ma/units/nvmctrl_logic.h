// The NVM controller's pieces that the MA model's called blocks and inline
// steps run (families/ma/units/nvmctrl.cpp binds the shared controller,
// families/common/units/nvm_ctrl.h, to MA's slots and sizes).
#pragma once

#include "families/ma/state.h"

namespace ma {
namespace nvm {

// The main-clock edge (with the core's, before it: the controller's
// registers see the core and the memory ports as they were before the
// edge): the register clock's synchronisers, the
// register block with the key check and the mode register (resets 10 and
// 12), the command sequencer's and bus slave's registers (reset line 9).
void mainClockEdge(Vsim_top& m);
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
void timerClock(Vsim_top& m);  // the operation timer's clock net and the timing divider's reset

}  // namespace nvm
}  // namespace ma
