// PA's reset network: the sources, the three main-clock reset synchronisers,
// the reset word and the reset nets, and the reset controller's register
// strobes and read-back (families/pa/units/clocknet.cpp, sysctrl.cpp).
//
// The reset word is the shared reset_lines with the shared roles:
//   bit 7   the CPU domain (synchroniser 2: the system reset, or the end of
//           the boot phase), shown as model_status bit 5 (a reset is active)
//   bit 9   the peripheral reset, the system reset one main-clock edge later
//   bit 10  the system reset (synchroniser 1: any reset source)
//   bit 12  power-on or brown-out (synchroniser 3), the configuration reset
// model_status shows bit 7 in bit 5, bit 9 in bit 7 and bit 10 in bit 8 (the
// places of the CPU reset, periph_reset and system_reset in reset_vector).
#pragma once

#include "families/pa/state.h"

namespace pa {
namespace rst {

// The sources and the synchronisers' inputs as nets, from the reset word of
// the end of the last pass (_combo__TOP__4).
void sourceNets(Vsim_top& m);
// The reset word from the synchronisers, the reset flags and model_status
// (after the synchronisers' steps, _combo__TOP__122; and at the start of a
// pass with the nets).
void resetWord(Vsim_top& m);
// The IO 0x0040 and 0x0042 write strobes and the read answer of IO
// 0x0040-0x0043 (sysctrl.cpp).
void writeStrobes(Vsim_top& m);
void readAnswer(Vsim_top& m);

}  // namespace rst
}  // namespace pa
