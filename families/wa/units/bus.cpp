// The data-space bus: slave select, strobes, IO read-back and the read
// multiplexer, and the CPU's interrupt gate.
//
// Slaves: 0 IO registers 0x00-0x3F, 1 SRAM 0x40-0x5F, 2-6 the non-volatile
// sections at 0x3F80, 0x3F40, 0x3FC0, 0x3FE0, 0x3F00 (16 bytes each), 7 the
// flash at 0x4000-0x43FF; other addresses select nothing and read 0.
// IO 0x3D-0x3F are read through the datapath's bypass.
#include "families/wa/units/units.h"

namespace wa {

uint8_t slaveOf(uint16_t a) {
  if (a < 0x40u) return 1u << 0;
  if (a < 0x60u) return 1u << 1;
  if (a >= 0x3F80u && a < 0x3F90u) return 1u << 2;
  if (a >= 0x3F40u && a < 0x3F50u) return 1u << 3;
  if (a >= 0x3FC0u && a < 0x3FD0u) return 1u << 4;
  if (a >= 0x3FE0u && a < 0x3FF0u) return 1u << 5;
  if (a >= 0x3F00u && a < 0x3F10u) return 1u << 6;
  if (a >= 0x4000u && a < 0x4400u) return 1u << 7;
  return 0;
}

void busSelect(Vsim_top& m) {
  m.bus_select = slaveOf(m.data_addr);
  m.slave_read = m.cpu_io_read ? m.bus_select : 0;
  m.slave_write = m.cpu_io_write ? m.bus_select : 0;
  m.sreg_write = (m.data_addr == 0x3F && m.cpu_io_write) ? 1 : 0;
  const bool clearsI = (m.bit_index & 7u) == 7 && (m.decode_ctrl & 0x80000u);
  m.irq_request = ((m.status_register & 0x80u) && !clearsI && ((m.cpu_wdata & 0x80u) || !m.sreg_write)) ? 1 : 0;
}

// The CPU's view of the IO register at `address`.
uint8_t cpuIoRead(const Vsim_top& m, unsigned address) {
  switch (address & 0x3Fu) {
    case 0x16: return m.io16_register & 3u;
    case 0x20: return m.config_register_b;
    case 0x21: return m.config_register_a;
    case 0x31:
      return static_cast<uint8_t>((m.watchdog_irq_flag << 7) | (m.watchdog_irq_enable << 6) |
                                  (((m.watchdog_prescaler >> 3) & 1u) << 5) | (m.watchdog_on_sync << 3) |
                                  (m.watchdog_prescaler & 7u));
    case 0x32: return static_cast<uint8_t>(m.nvm_busy << 7);
    case 0x33: return m.nvm_command & 0x3Fu;
    case 0x34: return static_cast<uint8_t>((m.vlm_control & 0x47u) | (m.vlm_status << 7));
    case 0x35: return m.power_reduction & 7u;
    case 0x36: return m.clock_prescaler & 0xFu;
    case 0x37: return m.clock_select & 3u;
    case 0x38: return m.io38_register & 3u;
    case 0x39: return m.calibration;
    case 0x3A: return static_cast<uint8_t>(m.sleep_enable | (m.sleep_mode << 1));
    case 0x3B: return m.reset_flags & 0x0Bu;
    case 0x3C: return m.ccp_state;
    case 0x3D: return static_cast<uint8_t>(m.stack_pointer);
    case 0x3E: return static_cast<uint8_t>(m.stack_pointer >> 8);
    case 0x3F: return m.status_register;
    default: return peripheralIoRead(m, address & 0x3Fu);
  }
}

void ioReadBack(Vsim_top& m) { m.io_read_byte = (m.bus_select & 1u) ? cpuIoRead(m, m.data_addr) : 0; }

void busReadMux(Vsim_top& m) {
  uint8_t data = 0;
  if (m.bus_select & 1u) data |= m.io_read_byte;
  if (m.bus_select & 2u) data |= m.sram_bytes[(m.data_addr - 0x40u) & 31u];
  if (m.bus_select & 0xFCu) data |= m.nvm_read_byte;
  m.io_rdata = data;
  m.io_wait = 0;
  m.io_hold = ((m.bus_select & 0xFCu) && m.nvm_block) ? 1 : 0;
  m.register_read_data = m.sreg_sp_read ? m.sreg_sp_data : m.io_rdata;
}

}  // namespace wa
