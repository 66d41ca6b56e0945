// Interrupt priority and acceptance. Fifteen vectors; the source of vector n
// sets bit n-1 of irq_pending, the lowest bit wins, vector n starts at
// program word n. An interrupt is not taken in the cycle that writes the
// first protection key, nor inside the protected window except in the cycle
// whose IO write closes it.
//
// Sources: 1 external interrupt, 2-3 pin change A/B, 4-7 timer capture,
// overflow, compare A, compare B, 8 comparator, 9 watchdog, 10 voltage
// monitor, 11 ADC, 12-13 serial start and receive complete, 14 serial data
// empty, 15 serial transmit complete.
#include "families/wa/constants.h"
#include "families/wa/units/units.h"

namespace wa {

void irqPriority(Vsim_top& m) {
  uint16_t pending = peripheralRequests(m);
  if (m.watchdog_irq_flag && m.watchdog_irq_enable) pending |= 1u << 8;
  if (m.vlm_status && (m.vlm_control & 0x40u)) pending |= 1u << 9;
  m.irq_pending = pending & 0x7FFFu;
  m.irq_vector = m.irq_pending ? static_cast<uint8_t>(__builtin_ctz(m.irq_pending) + 1) : 0;
  const bool anyIoWrite = m.slave_write & 1u;
  const bool blocked = (m.ccp_state != 0 && !anyIoWrite) ||
                       (m.ccp_state == 0 && ioWrite(m, 0x3C) && m.cpu_wdata == kCcpKeyClass1);
  m.irq_ack_allowed = (m.irq_pending && m.irq_request && !blocked) ? 1 : 0;
  m.wake_event = m.irq_pending ? 1 : 0;
}

}  // namespace wa
