// The pieces of the ports, the virtual ports, the port multiplexer and the
// pin network, called by the blocks in the order the schedule fixes.
#pragma once

#include "families/ka/state.h"

namespace ka {
namespace ports {

void registers(Vsim_top& m);    // port and general-purpose registers, packed pin words (main clock)
void control(Vsim_top& m);      // the port control bits (main clock, asynchronous system reset)
void readAnswers(Vsim_top& m);  // read answers of slots 0-3 and 16
void directRead(Vsim_top& m);   // read data of the direct IO path's words 0-3
// The synchroniser clocks of pins [first, last).
void pinClocks(Vsim_top& m, unsigned first, unsigned last);
void senseDecode(Vsim_top& m);  // port_events, before the pins' clock edge
void requests(Vsim_top& m);     // synchroniser and catcher resets, catcher inputs, interrupt requests
void pinBlock(Vsim_top& m);     // directions, output levels, input registers, synchroniser inputs

}  // namespace ports

namespace portmux {

void clockRequest(Vsim_top& m);  // the register clock's request, gate and clock net
void readAnswer(Vsim_top& m);    // read answer of slot 35

}  // namespace portmux

namespace readnet {

// The bus read result, the read ports and the debug interface's status
// read-out.
void busRead(Vsim_top& m);

}  // namespace readnet
}  // namespace ka
