// Reset sources, reset flags (IO 0x3B) and the model status.
//
// IO 0x3B: bit 0 power-on, bit 1 external or brown-out, bit 2 always 0,
// bit 3 watchdog reset. A CPU write of 0 to bit 0, 1 or 3 clears that flag
// one system clock later (unless its source is still present); a 1 leaves it.
//
// The request input (1 << kind, kinds 0 power-on, 1 external, 2 brown-out)
// and the watchdog timeout become the reset sources; an external request
// counts only while config_bits bit 0 is clear (pin 2 is the reset input).
// A reset sets the reset latch at once and with it, through the asynchronous
// sets of the synchroniser chain, reset_sync_osc, reset_sync_sys,
// reset_active and reset_active_slow. After the request goes, the latches
// clear once the main oscillator has started (clock_ready bit 0) while
// reset_active is set; reset_sync_osc falls two main-oscillator edges later,
// reset_sync_sys two system-clock edges after that, and reset_active when
// the reset controller has run its sequence (sysctrl.cpp).
//
// Model status: bit 0 por_flag, 1 reset_sync_osc, 2 reset_sync_sys,
// 3 reset_active (the units' reset), 4 reset_input_level, 5 reset_input_sync,
// 6 never set, 7 reset_active_slow.
#include "families/wa/units/units.h"

namespace wa {

void oscillatorDomain(Vsim_top& m) {
  if (!m.reset_latch) m.reset_sync_osc = static_cast<uint8_t>((m.reset_sync_osc & 1u) << 1);
  if (!m.por_flag) m.reset_any_sync = static_cast<uint8_t>(((m.reset_any_sync << 1) | m.reset_any) & 3u);
}

void startupCount(Vsim_top& m) {
  if (!(m.clock_request_sync & 2u)) {
    m.startup_count = 0;
    return;
  }
  if (m.clock_ready & 1u) return;
  m.startup_count = static_cast<uint8_t>((m.startup_count + 1u) & 7u);
  if (m.startup_count & 4u) m.clock_ready |= 1u;
}

void slowDomain(Vsim_top& m) {
  if (!m.reset_active) m.reset_active_slow = static_cast<uint8_t>((m.reset_active_slow & 1u) << 1);
}

void resetChain(Vsim_top& m) {
  m.reset_nets = m.reset_request & 7u;
  uint8_t src = m.reset_nets;
  if (m.watchdog_timeout && m.watchdog_on_sync && !m.watchdog_irq_enable) src |= 8u;
  m.reset_sources = src;
  const bool external = ((src >> 1) & 1u) && !(m.config_bits & 1u);
  m.ext_bod_idle = (external || ((src >> 2) & 1u)) ? 0 : 1;
  const uint8_t extBod = m.ext_bod_idle ^ 1u;
  m.reset_any = ((src & 1u) || extBod || (src & 8u)) ? 1 : 0;
  m.reset_input_level = ((src & 1u) || m.ext_bod_idle) ? 1 : 0;

  m.reset_clear = ((m.clock_ready & 1u) && m.reset_active) ? 1 : 0;
  if (src & 1u) m.por_flag = 1;
  else if (m.reset_clear) m.por_flag = 0;
  if (m.reset_any) m.reset_latch = 1;
  else if (m.reset_clear) m.reset_latch = 0;

  // Asynchronous sets of the synchroniser chain.
  if (m.reset_latch) m.reset_sync_osc = 3;
  if (m.reset_sync_osc & 2u) m.reset_sync_sys = 3;
  if (m.reset_sync_sys & 2u) {
    m.reset_active = 1;
    m.rstctrl_state = 0;
  }
  if (m.reset_active) m.reset_active_slow = 3;
  if (m.reset_input_level) m.reset_input_sync = 3;
  if (m.por_flag) m.reset_any_sync = 3;

  // Reset flags: set wins, then clear, else hold.
  const uint8_t set = static_cast<uint8_t>(m.por_flag | (extBod << 1) | (src & 8u));
  uint8_t flags = m.reset_flags;
  if (set & 1u) flags |= 1u;
  else if (m.reset_flag_clear & 1u) flags &= ~1u;
  for (unsigned bit : {1u, 3u}) {
    if ((set >> bit) & 1u) flags |= static_cast<uint8_t>(1u << bit);
    else if (m.por_flag || ((m.reset_flag_clear >> bit) & 1u)) flags &= static_cast<uint8_t>(~(1u << bit));
  }
  m.reset_flags = flags & 0x0Bu;

  // A power-on request clears the pin-input register when it rises.
  const uint8_t por = m.reset_request & 1u;
  if (por && !m.reset_request_last) m.pin_input = 0;
  m.reset_request_last = por;

  m.model_status = static_cast<uint8_t>(m.por_flag | (m.reset_sync_osc & 2u) | ((m.reset_sync_sys & 2u) << 1) |
                                        (m.reset_active << 3) | (m.reset_input_level << 4) |
                                        ((m.reset_input_sync & 2u) << 4) | ((m.reset_active_slow & 2u) << 6));
  m.reset_active_net = m.reset_active;
  m.cpu_reset = m.reset_active;
  m.clock_net[kSlotReset] = m.reset_active_net;
}

}  // namespace wa
