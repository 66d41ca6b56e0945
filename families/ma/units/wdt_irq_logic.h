// The watchdog's and the interrupt controller's pieces that the MA model's
// called blocks and shared steps run (families/ma/units/wdt_irq.cpp binds
// the shared units, families/common/units/watchdog.h and irq_ctrl.h, to
// MA's slots and ports).
#pragma once

#include "families/ma/state.h"

namespace ma {
namespace wdt {

// IO 0x100/0x101 on the main clock (the register block); the main-clock
// sides of the two handshakes (reset 10); the request toggles and idle
// flags (step 177, main clock or reset 10); the 14-stage counter (the
// counter's commit step, 273); the period compare with the counter clear
// and the window state's decode (combinational); the IO 0x100-0x101 read
// answer.
void registers(Vsim_top& m);
void mainHandshake(Vsim_top& m);
void requestToggles(Vsim_top& m);
void counterUpdate(Vsim_top& m);
void compares(Vsim_top& m);
void windowDecode(Vsim_top& m);
void readAnswer(Vsim_top& m);

}  // namespace wdt

namespace irqctrl {

// IO 0x110 and 0x113 on the controller's register clock (_sequent__TOP__144)
// and the IO 0x110-0x113 read answer; the executing flags (IO 0x111), the
// round-robin pointer (IO 0x112) and the taken vector and level on the
// core's edge, before it (they read the core's entry from before the edge);
// the request vector's priority choice and the acceptance, with the core's
// pieces after its next status register value and before it finishes the
// cycle.
void controlRegisters(Vsim_top& m);
void readAnswer(Vsim_top& m);
void statusRegisters(Vsim_top& m);
void accept(Vsim_top& m);

}  // namespace irqctrl
}  // namespace ma
