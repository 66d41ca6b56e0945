// The called blocks of the peripherals: timers, two-wire interface,
// analog-to-digital converter, comparator, configurable logic, serial unit,
// event routing, real-time counter, memory scan, and the combinational
// network of the port, timer, sleep, converter and reset nets.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/sa/schedule.h gives each one its place and its guard). A step
// whose logic has not joined the model yet is an empty function, so a pass
// runs it without changing the state.
#include "families/sa/state.h"
#include "families/sa/units/sys_slots.h"

// The clock stage, every pass first: the reset controller's register clock
// and copies, the status word, the source clocks.
void Vsim_top::_combo__TOP__4(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  sa::rstctrl::passStart(m);
  sa::clkctrl::sourceNets(m);
}
void Vsim_top::_sequent__TOP__25(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__29(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__30(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__31(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__33(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__36(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__55(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__56(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__57(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__59(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__60(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__62(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__64(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__65(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__66(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__93(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__100(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__101(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__108(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__109(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__113(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__115(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__116(Vsim_top__Syms*) {}
void Vsim_top::_combo__TOP__145(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__147(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__148(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__150(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__167(Vsim_top__Syms*) {}
// The selected source clock and the domain clocks of the reset lines.
void Vsim_top::_combo__TOP__168(Vsim_top__Syms* vlSymsp) { sa::clkctrl::switchOutput(*vlSymsp->top_model); }
void Vsim_top::_sequent__TOP__256(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__286(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__288(Vsim_top__Syms*) {}
void Vsim_top::_sequent__TOP__290(Vsim_top__Syms*) {}
// The commit of the five-channel synchroniser bank (units/ripple.cpp fills
// its working copy earlier in the pass): the bank takes the working copy and
// presents every channel's second stage.
void Vsim_top::_sequent__TOP__298(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.channel_sync = m.channel_sync_work & 0x3FFu;
  uint8_t out = 0;
  for (unsigned k = 0; k < 5; ++k) out |= static_cast<uint8_t>(((m.channel_sync >> (2 * k + 1)) & 1u) << k);
  m.channel_sync_out = out;
}
void Vsim_top::_multiclk__TOP__321(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__323(Vsim_top__Syms*) {}
// The clock controller's reset as a net.
void Vsim_top::_combo__TOP__324(Vsim_top__Syms* vlSymsp) { sa::clkctrl::resetNet(*vlSymsp->top_model); }
void Vsim_top::_multiclk__TOP__326(Vsim_top__Syms*) {}
void Vsim_top::_multiclk__TOP__339(Vsim_top__Syms*) {}
// The reset controller's word: the sources, reset_lines, the flags.
void Vsim_top::_combo__TOP__356(Vsim_top__Syms* vlSymsp) { sa::rstctrl::resetWord(*vlSymsp->top_model); }
