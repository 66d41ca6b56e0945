// CPU IO registers, the peripheral access slots and the domain reset
// requests; the CPU-side clock nets.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). The CPU
// register block and the slots are the core's (units/cpu_core.cpp,
// units/data_bus.cpp).
#include "families/ra/units/sys_binding.h"

// The prescaler's divide-by-two stage clock.
void Vsim_top::_combo__TOP__315(Vsim_top__Syms* syms) { ra::clocks::prescalerHalfClock(*syms->top_model); }
// The set inputs of the domain reset synchronisers (the CPU domain's also
// when the boot program ends) and the IO 0x42 write strobe.
void Vsim_top::_combo__TOP__462(Vsim_top__Syms* syms) { ra::sys::Reset::domainRequests(*syms->top_model); }
