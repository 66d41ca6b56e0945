// System registers: clock control, the reset controller with its
// configuration bus, the calibration and configuration registers and the
// voltage-level monitor.
//
// IO map:
//   0x20  configuration register B (loaded by the configuration bus; CPU read/write)
//   0x21  configuration register A (likewise)
//   0x34  voltage-level monitor: bits 2:0 level, bit 6 interrupt enable, bit 7 status (read only)
//   0x35  power reduction: bit 0 timer, bit 1 ADC, bit 2 serial unit clock stopped
//   0x36  clock prescaler (bits 3:0)
//   0x37  clock select (bits 1:0; 0 main, 1 slow oscillator; written only while the
//         first protection class is unlocked; values 2 and 3 ask for the external
//         clock, which is not modelled, and are ignored)
//   0x38  two stored bits (cleared while a power-on reset is in progress)
//   0x39  oscillator calibration (loaded by the configuration bus; CPU read/write)
//
// Clocks: 0x35-0x38 on clock_tree bit 0, cleared by the clock-control reset
// (model_status bit 2); the reset controller and the reset-flag clear
// requests on clock_tree bit 2; the voltage monitor on clock_tree bit 7.
//
// Reset controller: after the system-domain reset (reset_sync_sys) falls it
// counts states 1 to 15, one per clock_tree bit 2 edge, waiting in 14 while
// the NVM controller is busy; states 1 to 13 drive the configuration bus,
// which loads the calibration value, the configuration registers and
// config_bits (the inverted low nibble of the fuse word). reset_active falls
// at the first edge whose state before the edge is 15.
#include "families/wa/units/units.h"

namespace wa {

void clockControl(Vsim_top& m) {
  if (status(m, 0)) {
    m.io38_register = 0;
    m.config_bits |= 1u;
  }
  if (status(m, 2)) {
    m.power_reduction = 0;
    m.clock_prescaler = 0;
    m.clock_select = 0;
    m.config_bits &= 1u;
    return;
  }
  const uint8_t d = m.cpu_wdata, op = m.io_bit_op;
  if (ioWrite(m, 0x35)) m.power_reduction = applyBitOp(m.power_reduction, d, op) & 7u;
  if (ioWrite(m, 0x36)) m.clock_prescaler = applyBitOp(m.clock_prescaler, d, op) & 0xFu;
  if (ioWrite(m, 0x37) && (m.ccp_state & 1u)) {
    const uint8_t v = applyBitOp(m.clock_select, d, op) & 3u;
    if (v < 2) m.clock_select = v;
  }
  if (ioWrite(m, 0x38) && !status(m, 0)) m.io38_register = applyBitOp(m.io38_register, d, op) & 3u;
}

void systemDomain(Vsim_top& m) {
  const bool sysReset = (m.reset_sync_sys >> 1) & 1u;
  const uint8_t state = m.rstctrl_state;

  // The reset-active register and the system-domain synchroniser.
  m.reset_active = (state != 15 || sysReset) ? 1 : 0;
  if (!((m.reset_sync_osc >> 1) & 1u)) m.reset_sync_sys = static_cast<uint8_t>((m.reset_sync_sys & 1u) << 1);

  // The flags see the clear requests they held until this edge (a request
  // poked by the debugger counts in the pass it is replaced in), then the
  // requests take the inverse of the written bits 0, 1 and 3.
  const uint8_t set = static_cast<uint8_t>(m.por_flag | ((m.ext_bod_idle ^ 1u) << 1) | (m.reset_sources & 8u));
  m.reset_flags &= static_cast<uint8_t>(~(m.reset_flag_clear & 0x0Bu & ~set));
  if (sysReset) {
    m.reset_flag_clear &= 4u;
  } else if (ioWrite(m, 0x3B)) {
    m.reset_flag_clear = static_cast<uint8_t>((m.reset_flag_clear & 4u) | (~m.cpu_wdata & 0x0Bu));
  } else {
    m.reset_flag_clear &= 4u;
  }

  if (sysReset) {
    m.rstctrl_state = 0;
    m.cbus_write = 0;
    m.cbus_address = 0;
    m.cbus_target = 0;
    return;
  }

  // Configuration bus: the write of the current state loads its register.
  if (state >= 1 && state <= 13) {
    const unsigned address = state >= 3 ? state - 2u : 0u;
    switch (address) {
      case 0: m.calibration = m.nvm_section_a[0] & 0xFFu; break;
      case 1: m.config_register_a = m.nvm_section_a[1] & 0xFFu; break;
      case 2: m.config_register_b = m.nvm_section_a[2] & 0xFFu; break;
      case 4:
        m.config_bits = static_cast<uint8_t>(~m.fuse_section[0] & 0xFu);
        if (status(m, 0)) m.config_bits |= 1u;
        break;
      default: break;  // words 3, 8, 9 are read for nothing; word 10 loads nvm_mode, held at 0
    }
  } else if (m.cpu_reset == 0) {
    const uint8_t d = m.cpu_wdata, op = m.io_bit_op;
    if (ioWrite(m, 0x39)) m.calibration = applyBitOp(m.calibration, d, op);
    if (ioWrite(m, 0x21)) m.config_register_a = applyBitOp(m.config_register_a, d, op);
    if (ioWrite(m, 0x20)) m.config_register_b = applyBitOp(m.config_register_b, d, op);
  }

  uint8_t next = state;
  if (state < 14) next = static_cast<uint8_t>(state + 1u);
  else if (state == 14) next = m.nvm_busy ? 14 : 15;
  m.rstctrl_state = next;
  m.cbus_write = (next >= 1 && next <= 13) ? 1 : 0;
  m.cbus_address = (next >= 3 && next <= 13) ? static_cast<uint8_t>(next - 2u) : 0;
  const unsigned a = m.cbus_address;
  m.cbus_target = !m.cbus_write ? 0 : a <= 3 ? 1 : a == 4 ? 2 : (a == 8 || a == 9) ? 4 : a == 10 ? 8 : 0;
}

void monitorDomain(Vsim_top& m) {
  if (status(m, 3)) {
    m.vlm_control = 0;
    m.vlm_status = 0;
    m.vlm_sync = 0;
    return;
  }
  if (ioWrite(m, 0x34)) m.vlm_control = applyBitOp(m.vlm_control, m.cpu_wdata, m.io_bit_op) & 0x47u;
  m.vlm_sync = static_cast<uint8_t>(((m.vlm_sync << 1) | (m.low_voltage_input & 1u)) & 3u);
  m.vlm_status = ((m.vlm_control & 7u) != 0 && (m.vlm_sync & 2u)) ? 1 : 0;
}

}  // namespace wa
