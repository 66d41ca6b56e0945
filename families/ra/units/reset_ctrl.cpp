// Reset controller: the per-domain reset synchronisers, the reset-source
// and flag registers (IO 0x40-0x42), the power-on net and the assembly of
// the per-domain resets (reset_lines, which model_status copies).
//
// The controller is the shared one of the KA design
// (families/common/units/reset_ctrl.h) on RA's nets and port
// (units/sys_binding.h). RA clocks two of its cells differently: the
// prescaler domain's synchroniser (set by the slow-domain request, which has
// no net of its own) and the clock controller's reset brought onto
// oscillator 0 both run on that oscillator's output alone, the latter a
// set-type cell of the controller's reset.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard); a step
// of several cells runs each cell on its own edges.
#include "families/common/units/sync_cells.h"
#include "families/ra/units/sys_binding.h"
#include "families/ra/units/trigger.h"

namespace {

using ra::Net;
using Reset = ra::sys::Reset;


// A set-type synchroniser on its clock: set while its request is high (the
// set is asynchronous), else a 0 shifts in on the clock's rising edge.
void syncCell(uint8_t (&stage)[2], bool request, bool clockRose) {
  if (request || clockRose) qix::cells::setCell(stage, request);
}

}  // namespace

// The synchronisers: the prescaler domain's (line 11) and the clock
// controller's reset on oscillator 0, the system reset (line 10) and the
// domain resets 0-8 on the main clock.
void Vsim_top::rst_r004(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  const bool osc0 = ra::rose(m, Net::osc_out0);
  if (osc0 || (m.slow_reset_req & 1u)) Reset::clkctrlSync(m);
  syncCell(m.rstsync_request_echo, m.clock_net[ra::slot(Net::rst_clkctrl)] & 1u, osc0);
  m.clock_net[ra::slot(Net::rst_clkctrl_sync)] = m.rstsync_request_echo[1] & 1u;
  const bool main = ra::rose(m, Net::clk_main);
  syncCell(m.rstsync_periph, m.clock_net[ra::slot(Net::rst_presc)] & 1u, main);
  for (unsigned i = 0; i < 7; ++i)
    syncCell(m.rstsync_line[i], m.clock_net[ra::slot(Net::domain_req0) + i] & 1u, main);
  syncCell(m.rstsync_line7, m.clock_net[ra::slot(Net::domain_req7)] & 1u, main);
  syncCell(m.rstsync_line8, m.clock_net[ra::slot(Net::domain_req8)] & 1u, main);
}

// IO 0x41 on the main clock; the IO 0x40 masks, IO 0x42 on the register
// clock.
void Vsim_top::rst_r010(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::clk_main) || ra::rose(m, Net::rst_clkctrl_sync)) Reset::swReset(m);
  const bool regClock = ra::rose(m, Net::gclk_rstctrl);
  if (regClock || ra::rose(m, Net::rst_sys)) {
    Reset::flagMasks(m);
    Reset::bootStart(m);
  }
  if (regClock || ra::rose(m, Net::rst_cfg)) Reset::controlBits(m);
}

// Line 9, one main-clock edge behind the system reset, and the delayed IO
// 0x40 strobe.
void Vsim_top::rst_r042(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  if (ra::rose(m, Net::clk_main) || ra::rose(m, Net::rst_sys)) Reset::mainClockRegisters(m);
}

void Vsim_top::rst_r085(Vsim_top__Syms*) {}
void Vsim_top::rst_r126(Vsim_top__Syms*) {}

// The reset sources and the reset word.
void Vsim_top::_combo__TOP__427(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  Reset::powerOnSource(m);
  Reset::resetWord(m);
}

// The power-on net (NOT por_active), the NVM controller's asynchronous clear.
void Vsim_top::rst_r130(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.clock_net[ra::slot(Net::por_n)] = !(m.por_active & 1u);
}
