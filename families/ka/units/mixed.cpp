// Blocks whose statements belong to several hardware units (the CPU and data
// bus, clocks, resets, ports and the peripherals). Each runs where the
// schedule (families/ka/schedule.h) places it; a block's body calls the
// pieces of the units it carries, in the order the design gives them.
// Units that are not built yet have their place marked by a comment.
#include "families/ka/units/cpu_pieces.h"

using namespace ka;

// Clock nets derived from the clock inputs and the reset request.
void Vsim_top::_combo__TOP__4(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  // Clock distribution (clock tree, clk_cpu, dbus_clk, model_status): not built yet.
  dbus::packWaits(m);
  // SRAM port: the wait bit of its response is written in sram::wait().
  // NVM controller, system configuration, reset controller, port
  // synchronisers and port multiplexer statements: not built yet.
}

// Main CPU clock net.
void Vsim_top::_combo__TOP__401(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  cpu::runFlags(m);
  cpu::issue(m);
  // Clock distribution (the main clock net): not built yet.
}

// Port and virtual-port registers, IO 0x008B.
void Vsim_top::_sequent__TOP__2(Vsim_top__Syms* vlSymsp) {
  // Clock controller, voltage monitor, system configuration, reset
  // controller, watchdog and port registers: not built yet.
  (void)vlSymsp;
}

// Reset controller (IO 0x0040).
void Vsim_top::_combo__TOP__467(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  sram::enables(m);
  // Clock controller, NVM controller and data path, reset controller,
  // programming/debug interface, watchdog, timers and event system
  // statements: not built yet.
}

// System-control combinational outputs.
void Vsim_top::_combo__TOP__553(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  cpu::execute(m);
  iobus::directSlots(m);
  // NVM controller, reset controller, programming/debug interface, ports
  // and comparator statements: not built yet.
}

// Bulk main-clock register updates of ports, serial peripheral interface, real-time counter and
// others.
void Vsim_top::_sequent__TOP__7(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  cpu::counters(m);
  fetch::bootPhase(m);
  sram::registers(m);
  // The debug bridge may show a posted peripheral-bus write in place of its
  // register.
  m.pending_write_enable = 1;
  // Voltage monitor, interrupt controller, system configuration, watchdog,
  // core control, ports, timers, serial units and real-time counter
  // registers: not built yet.
}

// Peripheral clock nets and combinational outputs.
void Vsim_top::_combo__TOP__159(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  sram::bankClocks(m);
  // Reset controller, core control, sleep controller, ports (virtual ports'
  // and general-purpose registers' read data for the direct IO path),
  // timers, serial units, converters, comparators, event system and
  // configurable logic statements: not built yet.
}

// Peripherals' bit latches.
void Vsim_top::_combo__TOP__588(Vsim_top__Syms* vlSymsp) {
  // Pin levels and the port multiplexer's latches: not built yet.
  (void)vlSymsp;
}
