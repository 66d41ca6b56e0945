// Interrupt controller: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the controller is families/common/units/irq_ctrl.h, bound here to KA.
#include <cstdint>

#include "families/common/units/irq_ctrl.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_logic.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/irqctrl_logic.h"

namespace {

struct KaIrqBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLane = 15;  // IO 0x0110-0x0113
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  static void setSlotAnswer(Vsim_top& m, unsigned s, uint16_t answer) { ka::setSlotAnswer(m, s, answer); }
};
using Controller = qix::irqctrl::Controller<KaIrqBinding>;

}  // namespace

// Control registers IO 0x0110 and 0x0113, on the interrupt controller's clock.
void Vsim_top::_sequent__TOP__89(Vsim_top__Syms* vlSymsp) { Controller::controlRegisters(*vlSymsp->top_model); }

namespace ka {
namespace irqctrl {

void statusRegisters(Vsim_top& m) { Controller::statusRegisters(m); }
void accept(Vsim_top& m) { Controller::accept(m); }
void readAnswer(Vsim_top& m) { Controller::readAnswer(m); }

}  // namespace irqctrl
}  // namespace ka

// Interrupt request vector, priority selection and vector offset.
void Vsim_top::irq_lines_update(Vsim_top__Syms* vlSymsp) { Controller::lines(*vlSymsp->top_model); }
