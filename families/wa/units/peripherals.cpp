// The peripheral units' share of the bus and the interrupt word: the CPU's
// reads of their IO registers and their request bits. The ports are their own
// unit (ports.cpp); the timer, ADC and serial unit's registers are held in
// port_registers, where the debug bridge reads and writes them; those units'
// clocked logic is not part of this model yet, so their registers keep what
// the debugger wrote and request no interrupt.
#include "families/wa/units/units.h"

namespace wa {

uint8_t peripheralIoRead(const Vsim_top& m, unsigned address) {
  bool served = false;
  const uint8_t port = portIoRead(m, address, served);
  if (served) return port;
  switch (address) {
    case 0x19: case 0x1A: return m.adc_bridge_byte;
    default: return m.port_registers[address & 0x3Fu];
  }
}

uint16_t peripheralRequests(const Vsim_top& m) { return portRequests(m); }

}  // namespace wa
