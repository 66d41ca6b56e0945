// The peripheral units' share of the bus and the interrupt word: the CPU's
// reads of their IO registers and their request bits. Their registers are
// held in port_registers, where the debug bridge reads and writes them; the
// units' clocked logic is not part of this model yet, so their registers
// keep what was written and request no interrupt.
#include "families/wa/units/units.h"

namespace wa {

uint8_t peripheralIoRead(const Vsim_top& m, unsigned address) {
  switch (address) {
    case 0x00: return static_cast<uint8_t>(m.pin_input);
    case 0x04: return static_cast<uint8_t>((m.pin_input >> 8) & 0xFu);
    case 0x19: case 0x1A: return m.adc_bridge_byte;
    default: return m.port_registers[address & 0x3Fu];
  }
}

uint16_t peripheralRequests(const Vsim_top&) { return 0; }

}  // namespace wa
