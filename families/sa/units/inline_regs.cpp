// Registers of the pass that sit between units: flags and copies that one
// unit keeps for another across clock domains.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/sa/state.h"
#include "families/sa/units/sys_slots.h"

void Vsim_top::reg_s033(Vsim_top__Syms*) {}
void Vsim_top::reg_s048(Vsim_top__Syms*) {}
// The clock controller's gate synchronisers of sources 2 and 3.
void Vsim_top::reg_s070(Vsim_top__Syms* syms) { sa::clkctrl::gateSync(*syms->top_model, 2); }
void Vsim_top::reg_s071(Vsim_top__Syms* syms) { sa::clkctrl::gateSync(*syms->top_model, 3); }
void Vsim_top::reg_s092(Vsim_top__Syms*) {}
void Vsim_top::reg_s095(Vsim_top__Syms*) {}
void Vsim_top::reg_s096(Vsim_top__Syms*) {}
void Vsim_top::reg_s104(Vsim_top__Syms*) {}
void Vsim_top::reg_s105(Vsim_top__Syms*) {}
void Vsim_top::reg_s119(Vsim_top__Syms*) {}
// The reset synchronisers of domain lines 0-5 on their domain clocks.
void Vsim_top::reg_s133(Vsim_top__Syms* syms) { sa::rstctrl::domainSync(*syms->top_model, 0); }
void Vsim_top::reg_s134(Vsim_top__Syms* syms) { sa::rstctrl::domainSync(*syms->top_model, 1); }
void Vsim_top::reg_s135(Vsim_top__Syms* syms) { sa::rstctrl::domainSync(*syms->top_model, 2); }
void Vsim_top::reg_s136(Vsim_top__Syms* syms) { sa::rstctrl::domainSync(*syms->top_model, 3); }
void Vsim_top::reg_s137(Vsim_top__Syms* syms) { sa::rstctrl::domainSync(*syms->top_model, 4); }
void Vsim_top::reg_s138(Vsim_top__Syms* syms) { sa::rstctrl::domainSync(*syms->top_model, 5); }
void Vsim_top::reg_s151(Vsim_top__Syms*) {}
void Vsim_top::reg_s159(Vsim_top__Syms*) {}
void Vsim_top::reg_s168(Vsim_top__Syms*) {}
void Vsim_top::reg_s169(Vsim_top__Syms*) {}
void Vsim_top::reg_s187(Vsim_top__Syms*) {}
void Vsim_top::reg_s194(Vsim_top__Syms*) {}
void Vsim_top::reg_s199(Vsim_top__Syms*) {}
void Vsim_top::reg_s210(Vsim_top__Syms*) {}
void Vsim_top::reg_s211(Vsim_top__Syms*) {}
void Vsim_top::reg_s213(Vsim_top__Syms*) {}
void Vsim_top::reg_s214(Vsim_top__Syms*) {}
void Vsim_top::reg_s221(Vsim_top__Syms*) {}
void Vsim_top::reg_s246(Vsim_top__Syms*) {}
void Vsim_top::reg_s250(Vsim_top__Syms*) {}
void Vsim_top::reg_s255(Vsim_top__Syms*) {}
void Vsim_top::reg_s265(Vsim_top__Syms*) {}
void Vsim_top::reg_s267(Vsim_top__Syms*) {}
