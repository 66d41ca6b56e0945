// Interrupt controller: register writes of IO 0x110 and 0x113, the executing
// flags and the level-0 priority pointer, the pending vector and the
// priority scan, and the acceptance with its vector address; the shared
// controller of the KA design (families/common/units/irq_ctrl.h) on RA's
// nets and port. Every RA device uses one-word vectors.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard); a step
// of several cells runs each cell on its own edges.
#include "families/ra/units/sys_binding.h"

using ra::Net;
using Irq = ra::sys::Irq;

// IO 0x110 and 0x113 on the controller's gated clock.
void Vsim_top::_sequent__TOP__73(Vsim_top__Syms* syms) { Irq::controlRegisters(*syms->top_model); }
void Vsim_top::irq_r055(Vsim_top__Syms*) {}
// IO 0x111 and 0x112 and the selection of the request being taken, on the
// main clock.
void Vsim_top::irq_r114(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::clk_main) || ra::rose(m, Net::rst_sys)) Irq::statusRegisters(m);
}
void Vsim_top::irq_r120(Vsim_top__Syms*) {}
void Vsim_top::irq_r126(Vsim_top__Syms*) {}
void Vsim_top::irq_r128(Vsim_top__Syms*) {}

namespace ra {
namespace sys {

// The pending vector, the priority scan and the requests to the CPU (every
// pass, before the core's cycle); the acceptance between the core's execute
// and finish.
void irqLines(Vsim_top& m) { Irq::lines(m); }
void irqAccept(Vsim_top& m) { Irq::accept(m); }

// The register clock: the main clock while IO 0x110-0x113 is written, while
// the system-management blocks are in reset or while the NVM controller
// holds the chip; its enable latch follows while the main clock is low.
void irqClock(Vsim_top& m) {
  const bool write = kivo::units::slot::writes(port(m, kPortIrqctrl));
  const bool enable = write || ((m.reset_lines >> 9) & 1u) || (m.nvm_hold & 1u);
  m.clock_net[slot(Net::gclk_intctrl)] = kivo::units::clockGate(m.gclk_intctrl_en, mainClock(m), enable);
}

}  // namespace sys
}  // namespace ra
