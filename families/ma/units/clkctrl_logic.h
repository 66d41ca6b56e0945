// The clock controller's and oscillators' pieces that the MA model's called
// blocks and the ripple-counter steps run (families/ma/units/clkctrl.cpp
// binds the shared units, families/common/units/clock_ctrl.h and
// oscillators.h, to MA's slots).
#pragma once

#include "families/ma/state.h"

namespace ma {
namespace clkctrl {

// Combinational pieces of the clock-control block: the IO 0x70-0x7D shadow
// registers of reset 10, the IO 0x62 lock strobe, the IO 0x61 strobe with
// the IO 0x60-0x67 read answer and the oscillators' run nets (slots 24, 30,
// 27, 35), and the read answers of IO 0x70-0x7F.
void registers(Vsim_top& m);
void lockWrite(Vsim_top& m);
void prescalerWriteAndRead(Vsim_top& m);
void oscReadBack(Vsim_top& m);
// The oscillators' run requests and the clock request mask: an oscillator
// runs while a unit asks for it (every one while the slow domain is in reset).
void requests(Vsim_top& m);
// Start-up of the fast oscillator on clock input 1 (_sequent__TOP__32).
void fastStartup(Vsim_top& m);
// One stage of the ripple counters: the crystal oscillator's 17-stage
// start-up counter and the 7- and 3-stage dividers. A bit outside the
// counter does nothing.
void osc2CountBit(Vsim_top& m, unsigned bit);
void dividerABit(Vsim_top& m, unsigned bit);
void dividerBBit(Vsim_top& m, unsigned bit);

}  // namespace clkctrl
}  // namespace ma
