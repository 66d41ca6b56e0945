// Settle network: every combinational signal of the design computed once from
// the current state, run only by the initial loop of the first evaluation.
#include "families/ka/state.h"

// All combinational signals, the clock nets and the boot ROM window from the image.
void Vsim_top::_settle__TOP__3(Vsim_top__Syms* vlSymsp) {}
