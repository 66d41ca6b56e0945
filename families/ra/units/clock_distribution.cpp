// Clock and reset distribution: the raw clocks, the oscillator outputs, the
// gated clocks of the register blocks and the divider stage clocks.
//
// The steps of the evaluation pass that belong to this unit (families/ra/
// schedule.h gives each one its place and its guard). Built so far: the five
// clock inputs and the stage clocks of the slow divider; the oscillator
// outputs, the gated clocks and the other dividers' clocks join with the
// units that enable them.
#include "families/ra/nets.h"
#include "families/ra/state.h"
#include "families/ra/units/trigger.h"

namespace {

using ra::Net;

static_assert(ra::slot(Net::clk_in4) == ra::slot(Net::clk_in0) + 4, "the clock inputs lie in order");
static_assert(ra::slot(Net::periph_clk_en_net16) == ra::slot(Net::periph_clk_en_net0) + 16,
              "the slow divider's stage clocks lie in order");

}  // namespace

void Vsim_top::_combo__TOP__4(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  // clk_in0..clk_in4: the clock inputs, bit k for oscillator k.
  for (unsigned k = 0; k < 5; ++k) m.clock_net[ra::slot(Net::clk_in0) + k] = (m.clock_inputs >> k) & 1u;
  // The slow divider's stage clocks: stage 0 on the falling edge of
  // oscillator 3, stage k+1 on the falling edge of stage k; while the NVM
  // controller holds the chip every later stage sees oscillator 3 itself.
  const bool in3 = (m.clock_inputs >> 3) & 1u;
  uint8_t* const stage = m.clock_net + ra::slot(Net::periph_clk_en_net0);
  stage[0] = !in3;
  const bool hold = m.nvm_hold & 1u;
  for (unsigned k = 0; k < 16; ++k) stage[k + 1] = hold ? in3 : !((m.slow_divider >> k) & 1u);
}
