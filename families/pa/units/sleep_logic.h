// The sleep controller's pieces that other blocks run
// (families/pa/units/sleepctrl.cpp binds the shared controller).
#pragma once

#include "families/pa/state.h"

namespace pa {
namespace sleep {

// The controller's clock net: every main-clock edge, asleep or awake.
void clockNet(Vsim_top& m);
// The read answer of IO 0x0050-0x0051.
void readAnswer(Vsim_top& m);

}  // namespace sleep
}  // namespace pa
