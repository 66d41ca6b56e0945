// The peripherals' clocked and combinational blocks: timers, serial units,
// converter, comparator, event routing, real-time counter registers and
// the clock-vector logic.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Built so
// far: the slow divider's next value (_sequent__TOP__226); the other steps are
// empty functions until their units' logic joins the model, so a pass runs
// them without changing the state.
#include "families/ra/state.h"

void Vsim_top::_sequent__TOP__14(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__38(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__42(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__43(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__45(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__46(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__47(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__49(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__52(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__74(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__76(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__77(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__78(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__79(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__80(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__83(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__84(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__86(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__88(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__89(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__90(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__135(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__139(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__146(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__149(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__150(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__153(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__161(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__165(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__168(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__207(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__213(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__214(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__215(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__222(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__234(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__235(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__237(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__239(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__248(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__251(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__263(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__323(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__351(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__354(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__359(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__368(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__386(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__394(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__410(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__525(Vsim_top__Syms*) {}

// The slow divider's next value: every stage toggles on its stage clock.
void Vsim_top::_sequent__TOP__226(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.slow_divider_next = ~m.slow_divider & 0x1FFFFu;
}
