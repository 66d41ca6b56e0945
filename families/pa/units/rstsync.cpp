// Reset synchronisers of the main clock and of further clock domains.
//
// Each is a set-type cell (families/common/units/sync_cells.h): set at once
// while its input (set net) is high, else a 0 shifts in on its clock's rising
// edge, so its output falls at the second clock edge after the input fell.
// The schedule (families/pa/schedule.h) runs each step on a rise of the
// cell's clock or of its input; the input's level is read from its net.
#include "families/common/units/sync_cells.h"
#include "families/pa/slots.h"
#include "families/pa/state.h"

namespace {

template <unsigned Input>
void resetCell(Vsim_top& m, uint8_t (&cell)[2]) {
  qix::cells::setCell(cell, m.clock_net[Input] & 1u);
}

}  // namespace

// Reset synchronisers 1-3, on the main clock.
void Vsim_top::rstsync_line0(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::rst_input0>(m, m.rstsync_line[0]);
}
void Vsim_top::rstsync_line1(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::rst_input1>(m, m.rstsync_line[1]);
}
void Vsim_top::rstsync_line2(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::rst_input2>(m, m.rstsync_line[2]);
}

// Block 3's second reset synchroniser, on oscillator clock 3.
void Vsim_top::domain_reset_osc3(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::osc3_reset2_set>(m, m.domain_reset_sync[0]);
}
// The sleep domain's reset synchroniser.
void Vsim_top::domain_reset_sleep(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::sleep_domain_set>(m, m.domain_reset_sync[1]);
}
// The CPU bus domain's reset synchroniser.
void Vsim_top::domain_reset_cpu_bus(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::cpu_bus_domain_set>(m, m.domain_reset_sync[2]);
}
// The five peripheral domains' reset synchronisers.
void Vsim_top::domain_reset_periph0(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::periph_domain_set0>(m, m.domain_reset_sync[3]);
}
void Vsim_top::domain_reset_periph1(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::periph_domain_set1>(m, m.domain_reset_sync[4]);
}
void Vsim_top::domain_reset_periph2(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::periph_domain_set2>(m, m.domain_reset_sync[5]);
}
void Vsim_top::domain_reset_periph3(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::periph_domain_set3>(m, m.domain_reset_sync[6]);
}
void Vsim_top::domain_reset_periph4(Vsim_top__Syms* s) {
  Vsim_top& m = *s->top_model;
  resetCell<pa::slot::periph_domain_set4>(m, m.domain_reset_sync[7]);
}
