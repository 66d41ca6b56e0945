// Instruction sequencing and the CPU-side nets of the clock and reset
// combinational blocks.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard).
#include "families/ra/units/sys_binding.h"

// The prescaler domain's reset as a net (line 11), the system reset's
// request, the IO 0x40 write strobe and the flags' clear mask.
void Vsim_top::_combo__TOP__391(Vsim_top__Syms* syms) { ra::sys::Reset::flagStrobes(*syms->top_model); }
// The system reset (line 10) as a net.
void Vsim_top::_combo__TOP__503(Vsim_top__Syms* syms) { ra::sys::Reset::asyncReset(*syms->top_model); }
