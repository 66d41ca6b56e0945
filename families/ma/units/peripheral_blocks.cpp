// The called blocks of the peripheral units.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ma/schedule.h gives each one its place and its guard). The
// combinational blocks carry pieces of the clock tree and the system units
// as well; blocks whose units are not built yet are empty functions, so a
// pass runs them without changing the state.
#include "families/ma/units/clkctrl_logic.h"
#include "families/ma/units/clock_tree.h"
#include "families/ma/units/nvmctrl_logic.h"
#include "families/ma/units/rstctrl_logic.h"
#include "families/ma/units/sysctrl_logic.h"

void Vsim_top::_sequent__TOP__84(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__85(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__86(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__87(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__88(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__89(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__90(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__91(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__101(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__104(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__105(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__106(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__108(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__109(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__145(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__148(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__151(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__153(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__156(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__159(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__160(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__162(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__165(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__167(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__168(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__170(Vsim_top__Syms*) {}
// The main-clock switch's output, the oscillator reset cells as nets, the
// system-reset request and the reset flags' strobes, the sleep controller's
// clock and its request decode, the voltage monitor's status set input and
// the NVM controller's array clock.
void Vsim_top::_combo__TOP__202(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::clocktree::switchOutput(m);
  ma::nvm::arrayClock(m);
  ma::rstctrl::flagStrobes(m);
  ma::sleep::clockNet(m);
  ma::sleep::requestDecode(m);
  ma::supply::startFlagSet(m);
}
void Vsim_top::_sequent__TOP__231(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__232(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__233(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__234(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__235(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__241(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__265(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__266(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__269(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__270(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__271(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__273(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__306(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__308(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__310(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__320(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__324(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__333(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__334(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__336(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__337(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__340(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__342(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__345(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__349(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__365(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__366(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__376(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__386(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__398(Vsim_top__Syms*) {}
// Reset line 11 as a net and the sleep controller's status vectors.
void Vsim_top::_combo__TOP__400(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::clocktree::line11Net(m);
  ma::sleep::statusDecode(m);
}
void Vsim_top::_multiclk__TOP__402(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__421(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__424(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__431(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__436(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__437(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__454(Vsim_top__Syms*) {}
// The reset controller's source latches, flags and the reset-line vector,
// then the oscillators' run requests, which read the new reset lines.
void Vsim_top::_combo__TOP__455(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::rstctrl::resetWord(m);
  ma::clkctrl::requests(m);
}
void Vsim_top::_multiclk__TOP__470(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__471(Vsim_top__Syms*) {}
// The domain reset requests and the IO 0x42 write strobe.
void Vsim_top::_combo__TOP__490(Vsim_top__Syms* vlSymsp) { ma::rstctrl::domainRequests(*vlSymsp->top_model); }
void Vsim_top::_multiclk__TOP__497(Vsim_top__Syms*) {}
// The system reset as a net, and the memory geometry and pin enables the
// system configuration's registers give.
void Vsim_top::_combo__TOP__543(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ma::rstctrl::asyncReset(m);
  ma::syscfg::applyGeometry(m);
}
void Vsim_top::_combo__TOP__586(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__593(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__602(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__609(Vsim_top__Syms*) {}
