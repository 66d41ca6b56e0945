// The system configuration's pieces that the core's blocks run
// (families/pa/units/config.cpp).
#pragma once

#include "families/pa/state.h"

namespace pa {
namespace config {

// The read answer of IO 0x0F00-0x0F7F.
void readAnswer(Vsim_top& m);

}  // namespace config
}  // namespace pa
