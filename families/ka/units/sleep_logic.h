// The sleep controller's statements inside blocks that several units share.
#pragma once

#include "families/common/units/sleep_ctrl.h"
#include "families/ka/state.h"

namespace ka {
namespace sleep {

// States of the sleep controller's state machine.
using qix::sleep::SLP_RESET;
using qix::sleep::SLP_ACTIVE;
using qix::sleep::SLP_MODE0;
using qix::sleep::SLP_MODE1;
using qix::sleep::SLP_MODE2;
using qix::sleep::SLP_WAKE1;
using qix::sleep::SLP_WAKE2;
using qix::sleep::SLP_WAKE3;

// The controller's clock net (slot 98), formed with the other gated main
// clocks at the start of every pass (_combo__TOP__4). The controller must see
// every main-clock edge, asleep or awake, so its enable is always on.
void clockNet(Vsim_top& m);
// Sleep-request decode (_combo__TOP__159): the sleep instruction with the
// mode of IO 0x0050, when sleep is enabled.
void requestDecode(Vsim_top& m);
// Table index, next state and the CPU wait (_combo__TOP__237).
void nextState(Vsim_top& m);
// Decode of the next state into the two status vectors (_combo__TOP__431).
void statusDecode(Vsim_top& m);
// The read answer of IO 0x0050 (_combo__TOP__431).
void readAnswer(Vsim_top& m);

}  // namespace sleep
}  // namespace ka
