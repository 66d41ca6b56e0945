// Reset controller: the per-domain reset synchronisers, the reset-source
// and flag registers (IO 0x40-0x42), the power-on net and the assembly of
// the per-domain resets (reset_lines, which model_status copies).
//
// The controller is the shared one of the KA design
// (families/common/units/reset_ctrl.h) on RA's nets and port
// (units/sys_binding.h), except for the cells RA clocks differently: the
// prescaler domain's synchroniser and the clock controller's reset brought
// onto oscillator 0 run on that oscillator's output alone, and the reset
// word keeps the slow-domain request as a level (it has no net of its own).
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/ra/schedule.h gives each one its place and its guard); a step
// of several cells runs each cell on its own edges.
#include "families/common/units/sync_cells.h"
#include "families/common/units/sys_inputs.h"
#include "families/ra/units/sys_binding.h"
#include "families/ra/units/trigger.h"

namespace {

using ra::Net;
using Reset = ra::sys::Reset;
namespace rst = qix::rstctrl;

inline unsigned bit(uint32_t v, unsigned n) { return (v >> n) & 1u; }
inline unsigned line(const Vsim_top& m, unsigned n) { return bit(m.reset_lines, n); }

// A set-type synchroniser on its clock: set while its request is high (the
// set is asynchronous), else a 0 shifts in on the clock's rising edge.
void syncCell(uint8_t (&stage)[2], bool request, bool clockRose) {
  if (request || clockRose) qix::cells::setCell(stage, request);
}

// Source latches, recorded causes, reset flags, the slow-domain request and
// the assembly of reset_lines (every pass).
void resetWord(Vsim_top& m) {
  uint32_t src = m.reset_source_vector & 0x0Fu;
  if (src & 1u)
    m.por_active = 1;
  else if (m.por_active_prev & 1u)
    m.por_active = 0;
  if (src & 2u)
    m.bod_active = 1;
  else if (m.bod_active_prev & 1u)
    m.bod_active = 0;
  const unsigned por = m.por_active & 1u;
  const unsigned porOrBod = por | (m.bod_active & 1u);

  // The configuration reset the other blocks see lags the word by one pass.
  m.clock_net[ra::slot(Net::rst_cfg)] = static_cast<uint8_t>(line(m, rst::kLinePor));
  uint32_t lines = 0;
  for (unsigned i = 0; i < 7; ++i) lines |= (m.rstsync_line[i][1] & 1u) << i;
  lines |= (m.rstsync_line7[1] & 1u) << 7;
  lines |= (m.rstsync_line8[1] & 1u) << 8;
  lines |= m.reset_lines & (1u << rst::kLinePeriph);
  lines |= (m.rstsync_periph[1] & 1u) << rst::kLineSystem;
  lines |= (m.rstsync_clkctrl[1] & 1u) << rst::kLineSlow;
  lines |= porOrBod << rst::kLinePorBod;
  lines |= por << rst::kLinePor;
  // While the NVM controller holds the chip every line but 9 follows the
  // external reset request.
  if (m.nvm_hold & 1u) lines = (m.reset_lines & (1u << rst::kLinePeriph)) | (bit(m.reset_request, 2) ? 0x3DFFu : 0u);
  m.reset_lines = static_cast<uint16_t>(lines & 0x3FFFu);
  m.por_reset = static_cast<uint8_t>(bit(lines, rst::kLinePor));
  m.rst_mode_n = static_cast<uint8_t>(!m.por_reset);

  // The external pin counts once software allowed it (IO 0x42 bit 1) and
  // the configuration gives the pin to the reset, outside a power-on or
  // brown-out reset.
  const unsigned external = bit(m.reset_request, 2) && (m.rstctrl_ctrl_b1 & 1u) && (m.extrst_enable & 1u) &&
                            !(m.gdx_pin_enable & 1u) && !bit(lines, rst::kLinePorBod);
  src = (src & ~4u) | (external << 2);
  m.reset_source_vector = static_cast<uint8_t>(src);
  // The system reset clears the software-reset request at once.
  if (bit(lines, rst::kLineSystem)) m.rstctrl_swreset_pulse = 0;

  m.reset_src_recorded =
      static_cast<uint8_t>(((bit(src, 1) & (m.rstctrl_ctrl_b2 & 1u)) << 1) | (src & 0x0Cu) | (bit(src, 4) << 5));
  m.reset_cause = static_cast<uint8_t>(por | m.reset_src_recorded | ((m.rstctrl_swreset_pulse & 1u) << 4));
  m.reset_flag_set = static_cast<uint8_t>((m.reset_cause | m.rstctrl_flag_set) & 0x3Fu);
  uint8_t flags = 0;
  for (unsigned k = 0; k < 6; ++k) {
    const unsigned clear = k == 0 ? (m.rstctrl_flag_clear & 1u) : bit(m.reset_flag_clr, k);
    if (bit(m.reset_flag_set, k))
      m.reset_flag[k] = 1;
    else if (clear)
      m.reset_flag[k] = 0;
    flags = static_cast<uint8_t>(flags | ((m.reset_flag[k] & 1u) << k));
  }
  m.reset_flags = flags;
  m.slow_reset_req = static_cast<uint8_t>(porOrBod | (m.rstctrl_swreset_pulse & 1u) | ((src & 0x3Cu) != 0));
}

}  // namespace

// The synchronisers: the prescaler domain's (line 11) and the clock
// controller's reset on oscillator 0, the system reset (line 10) and the
// domain resets 0-8 on the main clock.
void Vsim_top::rst_r004(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  const bool osc0 = ra::rose(m, Net::osc_out0);
  const bool hold = m.nvm_hold & 1u;
  syncCell(m.rstsync_clkctrl, hold ? bit(m.reset_request, 2) : (m.slow_reset_req & 1u), osc0);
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
  resetWord(m);
}

// The power-on net (NOT por_active), the NVM controller's asynchronous clear.
void Vsim_top::rst_r130(Vsim_top__Syms* syms) {
  Vsim_top& m = *syms->top_model;
  m.clock_net[ra::slot(Net::por_n)] = !(m.por_active & 1u);
}
