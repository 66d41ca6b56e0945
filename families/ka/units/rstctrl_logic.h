// The reset controller's statements inside blocks that several units share.
// Each piece is called by its block at the place the block's comment names;
// the register updates of IO 0x0040-0x0042 and the synchronisers are the
// inline units of rstctrl.cpp.
#pragma once

#include "families/common/units/reset_ctrl.h"
#include "families/ka/state.h"

namespace ka {
namespace rstctrl {

// Reset-line bits of reset_lines.
using qix::rstctrl::kLineCpu;
using qix::rstctrl::kLinePeriph;
using qix::rstctrl::kLinePor;
using qix::rstctrl::kLinePorBod;
using qix::rstctrl::kLineSlow;
using qix::rstctrl::kLineSystem;

// Start of every pass (_combo__TOP__4): the previous-pass copies of the two
// source latches, the brown-out source and the register clock of IO
// 0x40/0x42 (slot 37). The model-status copy of reset_lines is the clock
// distribution's (clkdist::sources).
void passStart(Vsim_top& m);
// The power-on source, reset_src bit 0 (_combo__TOP__353).
void powerOnSource(Vsim_top& m);
// Reset line 12 as the net of slot 27 (_combo__TOP__401).
void line12Net(Vsim_top& m);
// Request of the system-reset synchroniser (slot 8), the IO 0x40 write
// strobe and the clear mask of flags 1-5 (_combo__TOP__159).
void flagStrobes(Vsim_top& m);
// The domain requests of reset lines 0-8 (slots 146-158, 4, 5) and the
// IO 0x42 write strobe (_combo__TOP__499).
void domainRequests(Vsim_top& m);
// Source latches, recorded causes, reset flags, the slow-domain request
// (slot 126), the assembly of reset_lines (slot 26) and the system reset's
// asynchronous clear of the software-reset request (_combo__TOP__467).
void resetWord(Vsim_top& m);
// reset_async, reset line 10 as the net of slot 0 (_combo__TOP__553).
void asyncReset(Vsim_top& m);
// On a rising main-clock edge or a rising reset_async (_sequent__TOP__2):
// reset line 9 and the delayed IO 0x40 write strobe.
void mainClockRegisters(Vsim_top& m);
// The read answer of IO 0x0040-0x0043 (slot 5).
void readAnswer(Vsim_top& m);

}  // namespace rstctrl
}  // namespace ka
