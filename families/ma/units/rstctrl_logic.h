// The reset controller's pieces that the MA model's called blocks run, and
// its register steps (families/ma/units/rstsync.cpp binds the shared
// controller, families/common/units/reset_ctrl.h, to MA's slots). Each block
// calls its piece at the place named here.
#pragma once

#include "families/ma/state.h"

namespace ma {
namespace rstctrl {

// Start of every pass (the clock tree, _combo__TOP__3): the previous-pass
// copies of the two source latches, the brown-out source and the register
// clock of IO 0x40/0x42 (slot 156).
void passStart(Vsim_top& m);
// The power-on source, reset_source_vector bit 0 (the main-clock block).
void powerOnSource(Vsim_top& m);
// Reset 12 as the net of slot 20 (_combo__TOP__374).
void line12Net(Vsim_top& m);
// The system-reset synchroniser's request (slot 129), the IO 0x40 write
// strobe and the clear mask of flags 1-5 (_combo__TOP__202).
void flagStrobes(Vsim_top& m);
// The domain requests 0-8 (slots 75-90) and the IO 0x42 write strobe
// (_combo__TOP__490).
void domainRequests(Vsim_top& m);
// Source latches, recorded causes, reset flags, the slow-domain request
// (slot 67), the assembly of reset_lines with reset 13 (slot 135), and the
// system reset's clear of the software-reset request (_combo__TOP__455).
// The clock tree copies reset_lines into model_status.
void resetWord(Vsim_top& m);
// Reset 10 as the net of slot 13 (_combo__TOP__543).
void asyncReset(Vsim_top& m);
// On a rising main clock or a rising reset 10 (_sequent__TOP__119): reset
// line 9, one main clock behind line 10, and the delayed IO 0x40 strobe.
void mainClockRegisters(Vsim_top& m);

// Register steps (families/ma/units/sysctrl.cpp): the software-reset strobe
// of IO 0x41, the set and clear masks of the IO 0x40 flags, IO 0x42 bits
// 1-2 and IO 0x42 bit 0 (the boot-ROM start).
void softwareReset(Vsim_top& m);
void flagMasks(Vsim_top& m);
void controlBits(Vsim_top& m);
void bootStart(Vsim_top& m);
// The read answer of IO 0x0040-0x0042.
void readAnswer(Vsim_top& m);

}  // namespace rstctrl
}  // namespace ma
