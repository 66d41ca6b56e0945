// SRAM bank ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
//
// Two banks of 1 KB: bank 0 holds data 0x3800-0x3BFF, bank 1 0x3C00-0x3FFF.
// The CPU's SRAM access (sram_request, formed by the core only for addresses
// of the SRAM window) enables one bank; the bank's clock is the main clock
// gated by the enable registered at the previous edge, and the bank's port
// writes and then reads the addressed byte at that clock's rising edge.
#include "families/ka/units/cpu_logic.h"

namespace ka {
namespace sram {

void enables(Vsim_top& m) {
  const uint64_t a = m.sram_request;
  m.sram_address = static_cast<uint16_t>((a >> 17) & cpu::kSramMask);
  const unsigned k = (m.sram_address >> 10) & 1u;
  const bool access = ((a >> 7) & 1u) || ((a >> 8) & 1u);
  m.sram_enable = static_cast<uint8_t>(access ? 1u << k : 0u);
  m.sram_write_enable = static_cast<uint8_t>(((a >> 7) & 1u) ? 1u << k : 0u);
}

void registers(Vsim_top& m) {
  const bool rst = cpu::resetLine(m, cpu::kResetPeripheral);
  m.sram_gate = m.sram_enable & 3u;
  m.sram_byte_sel = ((m.sram_address >> 10) & 1u) && !rst;
  // A read that reached a bank at this edge answers in the coming cycle;
  // any other access reads 0.
  m.sram_read_valid = ((m.sram_request >> 8) & 1u) && (m.sram_enable & 3u) != 0;
  m.sram_wait_q = (m.sram_wait & 1u) && !rst;
}

void bankClocks(Vsim_top& m) {
  m.clock_net[143] = (m.main_clock & 1u) && (m.sram_gate & 1u);
  m.clock_net[144] = (m.main_clock & 1u) && (m.sram_gate & 2u);
}

void port(Vsim_top& m, unsigned k) {
  k &= 1u;
  if ((m.sram_enable >> k) & 1u) {
    const unsigned at = m.sram_address & 0x3FFu;
    if ((m.sram_write_enable >> k) & 1u)
      m.sram_bank[k][at] = static_cast<uint8_t>(m.sram_request >> 9);
    m.sram_read_latch[k] = m.sram_bank[k][at];
  }
  const unsigned shift = 8u * k;
  m.sram_read_data = static_cast<uint16_t>((m.sram_read_data & ~(0xFFu << shift)) |
                                           (m.sram_read_latch[k] << shift));
}

void wait(Vsim_top& m) {
  const uint64_t a = m.sram_request;
  const bool ungrantedRead = ((a >> 8) & 1u) && !((a >> 7) & 1u) && !m.dbus_port_rgrant[0];
  m.sram_wait = ungrantedRead && !(m.sram_wait_q & 1u);
  m.sram_port_response =
      static_cast<uint16_t>((m.sram_port_response & ~2u) | ((m.sram_wait & 1u) << 1));
}

void portResponseByte(Vsim_top& m) {
  const uint8_t byte = (m.sram_read_valid & 1u)
                           ? static_cast<uint8_t>(m.sram_read_data >> (8u * (m.sram_byte_sel & 1u)))
                           : 0;
  m.sram_port_response = static_cast<uint16_t>((m.sram_port_response & 3u) | (byte << 2));
}

}  // namespace sram
}  // namespace ka

// SRAM bank 0 port.
void Vsim_top::sram_port0(Vsim_top__Syms* vlSymsp) { ka::sram::port(*vlSymsp->top_model, 0); }

// SRAM bank 1 port.
void Vsim_top::sram_port1(Vsim_top__Syms* vlSymsp) { ka::sram::port(*vlSymsp->top_model, 1); }
