// The NVM controller's pieces that PA's steps and the core's blocks run
// (families/pa/units/nvmctrl.cpp binds the shared controller,
// families/common/units/nvm_ctrl.h, to PA's slots and sizes).
#pragma once

#include "families/pa/state.h"

namespace pa {
namespace nvm {

// On the main clock's rising edge, before the core's edge: the register
// clock's synchronisers, the register block with its key check and mode
// register, the command sequencer's and bus slave's registers, and the
// mode qualifiers with the ready interrupt's request line.
void mainClockEdge(Vsim_top& m);
// Combinational pieces: the port request decode with the sequencer's reset
// (at the start of a pass); the address transforms, the command logic, the
// bus slave, the answer waits and the IO 0x00B0-0x00BF answer (with the
// data bus); the array, timer and timing clocks and the clock requests.
void laneDecode(Vsim_top& m);
void busSide(Vsim_top& m);
void fetchSide(Vsim_top& m);
void clocks(Vsim_top& m);

}  // namespace nvm
}  // namespace pa
