// Watchdog: control register, ripple divider and timeout.
//
// IO 0x31 (CPU view): bit 7 interrupt flag, bit 6 interrupt enable, bit 5
// prescaler bit 3, bit 3 enable (as synchronised into the watchdog clock),
// bits 2:0 prescaler bits 2:0. The debug bridge shows the prescaler in
// bits 3:0 and ORs the enable into bit 3.
//
// The divider counts rising edges of the watchdog clock (the slow
// oscillator) while running; the prescaler picks the tap: values 0-7 stages
// 12-19 (a timeout after 2^11 to 2^18 clocks), even values above 7 stage 20,
// odd ones stage 21. The divider is cleared while its reset holds: after a
// timeout, during the watchdog-reset instruction, while both the enable and
// the interrupt enable are 0, when a timeout reaches the flag, and while the
// system is in reset.
//
// A timeout with the interrupt enabled sets the flag (vector 9); a timeout
// while the flag is still set clears the interrupt enable, so the next one
// resets the chip (reset.cpp). Clearing the enable takes the protection
// window (ccp_state not 0); configuration bit 1 or reset flag 3 force it on.
// Control bits written by the CPU are committed on the CPU clock; the flag
// and the hardware's clearing of the interrupt enable on clock_tree bit 7.
#include "families/wa/units/units.h"

namespace wa {
namespace {

inline unsigned tapStage(uint8_t prescaler) {
  prescaler &= 0xFu;
  if (prescaler < 8) return 12u + prescaler;
  return (prescaler & 1u) ? 21u : 20u;
}

}  // namespace

void watchdogDivider(Vsim_top& m) {
  if (!m.watchdog_divider_reset) {
    if (!m.watchdog_enable) m.watchdog_enable = 1;
    else m.watchdog_divider = (m.watchdog_divider + 1u) & 0x1FFFFFu;
  }
  const uint8_t tap = (m.watchdog_divider >> (tapStage(m.watchdog_prescaler) - 1u)) & 1u;
  // The watchdog is enabled for a timeout in either mode: reset (bit 3) or
  // interrupt (bit 6).
  const uint8_t timeout = (tap && (m.watchdog_on_sync || m.watchdog_irq_enable)) ? 1 : 0;
  if (timeout && !m.watchdog_timeout) m.watchdog_toggle ^= 1u;
  m.watchdog_timeout = status(m, 0) ? 0 : timeout;
  m.watchdog_on_sync = m.watchdog_on;
}

void watchdogFlag(Vsim_top& m) {
  if (status(m, 3)) {
    m.watchdog_irq_flag = 0;
    m.watchdog_toggle_sync = static_cast<uint8_t>(m.watchdog_toggle ? 0x7u : 0u);
    m.watchdog_event = 0;
    return;
  }
  const uint8_t stages = static_cast<uint8_t>(((m.watchdog_toggle_sync << 1) | m.watchdog_toggle) & 3u);
  const uint8_t synced = (stages >> 1) & 1u;
  const uint8_t last = (m.watchdog_toggle_sync >> 2) & 1u;
  m.watchdog_event = synced != last ? 1 : 0;
  m.watchdog_toggle_sync = static_cast<uint8_t>(stages | (synced << 2));

  const bool writeClear = ioWrite(m, 0x31) && (m.cpu_wdata & 0x80u) && m.io_bit_op != 1;
  const bool acked = m.irq_ack && (m.instruction_register & 0xFu) == 9;
  // A timeout while the flag is still pending takes the interrupt enable
  // away, so the next timeout resets the chip.
  if (m.watchdog_event && m.watchdog_irq_flag && m.watchdog_irq_enable && !ioWrite(m, 0x31))
    m.watchdog_irq_enable = 0;
  if (!m.watchdog_irq_enable) m.watchdog_irq_flag = 0;
  else if (m.watchdog_event) m.watchdog_irq_flag = 1;
  else if (writeClear || acked) m.watchdog_irq_flag = 0;
}

void watchdogNets(Vsim_top& m) {
  const bool restart = (m.seq_flags >> 7) & 1u;
  m.watchdog_divider_reset = (m.watchdog_timeout || restart || (!m.watchdog_on && !m.watchdog_irq_enable) ||
                              m.watchdog_event || status(m, 3))
                                 ? 1
                                 : 0;
  if (m.watchdog_divider_reset) m.watchdog_enable = 0;
  if (!m.watchdog_enable) m.watchdog_divider = 0;
}

// The control register's next values, committed at the CPU clock edge
// (called from the CPU's clocked block with the values before the edge).
void watchdogControl(Vsim_top& m) {
  if (status(m, 3)) {
    m.watchdog_irq_enable = 0;
    m.watchdog_on = 0;
    m.watchdog_prescaler = 0;
    return;
  }
  const bool locked = (m.config_bits >> 1) & 1u;
  if (ioWrite(m, 0x31)) {
    const uint8_t old = static_cast<uint8_t>((m.watchdog_irq_flag << 7) | (m.watchdog_irq_enable << 6) |
                                             (((m.watchdog_prescaler >> 3) & 1u) << 5) | (m.watchdog_on << 3) |
                                             (m.watchdog_prescaler & 7u));
    const uint8_t v = applyBitOp(old, m.cpu_wdata, m.io_bit_op);
    if (!locked) m.watchdog_irq_enable = (v >> 6) & 1u;
    const uint8_t on = (v >> 3) & 1u;
    if (on || m.ccp_state != 0) m.watchdog_on = on;
    if (!locked || m.ccp_state != 0) m.watchdog_prescaler = static_cast<uint8_t>((v & 7u) | (((v >> 5) & 1u) << 3));
  }
  if (locked || (m.reset_flags & 8u)) m.watchdog_on = 1;
}

}  // namespace wa
