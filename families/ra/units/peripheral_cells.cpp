// Register cells of the peripherals that the pass evaluates in place: ripple
// counters, release synchronisers, converter, comparator, serial, two-wire,
// timer, watchdog, pin and capture cells.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard). Built so
// far: the stages of the slow divider (row 61); the other steps are empty
// functions until their units' logic joins the model, so a pass runs them
// without changing the state.
#include "families/ra/state.h"
#include "families/ra/units/trigger.h"

void Vsim_top::pcell_r004(Vsim_top__Syms*) {}
void Vsim_top::pcell_r006(Vsim_top__Syms*) {}
void Vsim_top::pcell_r010(Vsim_top__Syms*) {}
void Vsim_top::pcell_r014(Vsim_top__Syms*) {}
void Vsim_top::pcell_r019(Vsim_top__Syms*) {}
void Vsim_top::pcell_r021(Vsim_top__Syms*) {}
void Vsim_top::pcell_r028(Vsim_top__Syms*) {}
void Vsim_top::pcell_r038(Vsim_top__Syms*) {}
void Vsim_top::pcell_r042(Vsim_top__Syms*) {}
void Vsim_top::pcell_r044(Vsim_top__Syms*) {}
void Vsim_top::pcell_r046(Vsim_top__Syms*) {}
void Vsim_top::pcell_r048(Vsim_top__Syms*) {}
void Vsim_top::pcell_r051(Vsim_top__Syms*) {}
void Vsim_top::pcell_r055(Vsim_top__Syms*) {}
void Vsim_top::pcell_r057(Vsim_top__Syms*) {}
void Vsim_top::pcell_r059(Vsim_top__Syms*) {}
void Vsim_top::pcell_r065(Vsim_top__Syms*) {}
void Vsim_top::pcell_r069(Vsim_top__Syms*) {}
void Vsim_top::pcell_r071(Vsim_top__Syms*) {}
void Vsim_top::pcell_r073(Vsim_top__Syms*) {}
void Vsim_top::pcell_r076(Vsim_top__Syms*) {}
void Vsim_top::pcell_r078(Vsim_top__Syms*) {}
void Vsim_top::pcell_r080(Vsim_top__Syms*) {}
void Vsim_top::pcell_r083(Vsim_top__Syms*) {}
void Vsim_top::pcell_r085(Vsim_top__Syms*) {}
void Vsim_top::pcell_r087(Vsim_top__Syms*) {}
void Vsim_top::pcell_r089(Vsim_top__Syms*) {}
void Vsim_top::pcell_r094(Vsim_top__Syms*) {}
void Vsim_top::pcell_r096(Vsim_top__Syms*) {}
void Vsim_top::pcell_r101(Vsim_top__Syms*) {}
void Vsim_top::pcell_r114(Vsim_top__Syms*) {}
void Vsim_top::pcell_r116(Vsim_top__Syms*) {}
void Vsim_top::pcell_r122(Vsim_top__Syms*) {}
void Vsim_top::pcell_r124(Vsim_top__Syms*) {}
void Vsim_top::pcell_r126(Vsim_top__Syms*) {}
void Vsim_top::pcell_r132(Vsim_top__Syms*) {}
void Vsim_top::pcell_r134(Vsim_top__Syms*) {}
void Vsim_top::pcell_r136_edges(Vsim_top__Syms*) {}
void Vsim_top::pcell_r136(Vsim_top__Syms*) {}

// Row 61: the stages of the slow divider, a ripple counter of oscillator 3.
// Stage k takes its next value (its own inverse) on the rising edge of its
// stage clock, stage 0 only while the first bit of the hold is 0; the clear
// holds every stage at 0. The comparator, timer, two-wire and clock-switch
// cells of this row join with their units.
void Vsim_top::pcell_r061(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  using ra::Net;
  const bool clearEdge = ra::rose(m, Net::slow_divider_clear);
  const bool clear = ra::tested(m, Net::slow_divider_clear);
  for (unsigned k = 0; k < 17; ++k) {
    if (!clearEdge && !ra::rose(m, static_cast<Net>(ra::slot(Net::periph_clk_en_net0) + k))) continue;
    const uint32_t bit = uint32_t{1} << k;
    if (clear)
      m.slow_divider &= ~bit;
    else if (k > 0 || !(m.slow_divider_hold & 1u))
      m.slow_divider = (m.slow_divider & ~bit) | (m.slow_divider_next & bit);
  }
}
