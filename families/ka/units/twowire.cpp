// Two-wire serial unit: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/per_support.h"

namespace {

// One-hot states of the slave machine.
constexpr uint8_t kIdle = 1, kAddress = 2, kAddressAck = 4, kData = 8, kDataAck = 16, kWait = 32;

// Pin selection: the alternative pins when the port multiplexer asks for
// them and the unit allows it.
void twiPins(Vsim_top& m) {
  m.twi_pin_alt = ((m.portmux_b >> 4) & 1u) & (m.twi_pin_alt_enable & 1u);
  m.twi_scl_in = (m.twi_pin_alt ? m.twi_scl_pin_b : m.twi_scl_pin_a) & 1u;
  m.twi_sda_in = (m.twi_pin_alt ? m.twi_sda_pin_b : m.twi_sda_pin_a) & 1u;
}

// The received address (shift register bits 0-6) addresses this slave: its
// own address, any address (control A bit 2), the second address or the
// masked address, or the general call with the data line low.
uint8_t twiAddressMatch(const Vsim_top& m) {
  const uint8_t a = m.twi_slave_shift & 0x7Fu;
  const uint8_t own = (m.tw_client_addr >> 1) & 0x7Fu;
  const uint8_t mask = (m.tw_client_addr_mask >> 1) & 0x7Fu;
  const bool second = m.tw_client_addr_mask & 1u;
  if (a == own || (m.tw_client_ctrl_a & 0x04u)) return 1;
  if (second && a == mask) return 1;
  if (!second && ((a ^ own) & ~mask & 0x7Fu) == 0) return 1;
  const uint8_t general = static_cast<uint8_t>((m.twi_slave_shift << 1) | (m.twi_sda_in & 1u));
  return (general == 0 && (m.tw_client_addr & 1u)) ? 1 : 0;
}

uint8_t twiNoAck(const Vsim_top& m) {
  const uint8_t st = m.twi_slave_state;
  const bool dir = m.tw_client_status & 0x02u;
  const bool ack = m.twi_ack_action & 1u;
  const bool acknowledge = ((st & kData) && dir && !(m.twi_slave_shift & 0x80u)) ||
                           ((st & kDataAck) && ack && !dir) || ((st & kAddressAck) && ack);
  return (!acknowledge || (m.twi_nack_flag & 1u)) ? 1 : 0;
}

struct TwiNext {
  uint8_t state, count, sdaLatch, nackFlag, addrStrobe, byteStrobe, match, noAck;
};

// Next state of the slave machine and its strobes, from the current values.
TwiNext twiNext(const Vsim_top& m) {
  TwiNext n{0, static_cast<uint8_t>(m.twi_bit_count & 7u), static_cast<uint8_t>(m.twi_sda_latch & 1u),
            static_cast<uint8_t>(m.twi_nack_flag & 1u), 0, 0, twiAddressMatch(m), twiNoAck(m)};
  const uint8_t st = m.twi_slave_state;
  const uint8_t c = m.twi_bit_count & 7u;
  const bool dir = m.tw_client_status & 0x02u;
  const bool sda = m.twi_sda_in & 1u;
  const bool hold = m.twi_slave_hold & 1u;
  const uint8_t down = static_cast<uint8_t>((c - 1u) & 7u);
  if (m.twi_start_seen & 1u) {
    n.state = kAddress;
    n.count = 7;
    n.nackFlag = 0;
  } else if (st & kIdle) {
    n.state = kIdle;
  } else if (st & kAddress) {
    if (c != 0) {
      n.state = kAddress;
      n.count = down;
    } else if (n.match) {
      n.state = kAddressAck;
      n.addrStrobe = 1;
    } else {
      n.state = kIdle;
      n.count = 7;
    }
  } else if (st & kAddressAck) {
    if (!hold && !n.noAck) {
      n.state = kData;
      n.byteStrobe = dir;
    } else {
      n.state = kIdle;
    }
    n.count = 7;
    if (n.noAck && !sda) n.nackFlag = 1;
  } else if (st & kData) {
    if (c != 0) {
      n.state = kData;
      n.count = down;
    } else {
      n.state = kDataAck;
      n.byteStrobe = !dir;
    }
    if (n.noAck && dir && !sda) n.nackFlag = 1;
  } else if (st & kDataAck) {
    if (sda && dir) {
      n.state = kWait;
      n.byteStrobe = 1;
    } else if (!hold) {
      n.state = kData;
      n.byteStrobe = dir;
    } else {
      n.state = kIdle;
    }
    n.count = 7;
    if (dir)
      n.sdaLatch = sda;
    else if (n.noAck && !sda)
      n.nackFlag = 1;
  } else {
    n.state = kIdle;  // state 32 or no state
  }
  return n;
}

// The slave's registers on the falling edge of the slave clock; each takes the
// value computed from the values before the edge, or its asynchronous value
// while its net is high.
void twiSlaveRegisters(Vsim_top& m) {
  twiPins(m);
  const TwiNext n = twiNext(m);
  const bool rst = m.rst_twi_slave & 1u;
  const uint8_t start = m.twi_start_seen & 1u;
  const uint8_t hit = start ? 0
                      : (n.match && (m.twi_slave_state & kAddress) && (m.twi_bit_count & 7u) == 0) ? 1
                                                                                                   : (m.twi_addr_hit & 1u);
  m.twi_slave_state = (m.twi_slave_idle_set & 1u) ? kIdle : n.state;
  m.twi_bit_count = rst ? 7 : n.count;
  m.twi_sda_latch = rst ? 0 : n.sdaLatch;
  m.twi_nack_flag = rst ? 0 : n.nackFlag;
  m.twi_addr_hit = rst ? 0 : hit;
  m.twi_start_reg = (m.rst_twi_start_reg & 1u) ? 0 : start;
  m.twi_addr_event = (m.rst_twi_addr_event & 1u) ? 0 : n.addrStrobe;
  m.twi_slave_hold = m.twi_hold_set & 1u;
  m.twi_delay_start = (m.rst_twi_delay & 1u) ? 0 : 1;
  m.twi_delay_chain = static_cast<uint16_t>((m.twi_delay_chain & 0x3FEu) | m.twi_delay_start);
}

}  // namespace

// Two-wire unit registers with pin reset.
void Vsim_top::_sequent__TOP__57(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit registers (IO 0x0816-0x081E).
void Vsim_top::_sequent__TOP__58(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit registers with pin reset.
void Vsim_top::_sequent__TOP__179(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit (IO 0x081D).
void Vsim_top::_sequent__TOP__252(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit registers with pin reset.
void Vsim_top::_sequent__TOP__278(Vsim_top__Syms* vlSymsp) {}

// Two-wire unit registers of several clocks.
void Vsim_top::_multiclk__TOP__288(Vsim_top__Syms* vlSymsp) {}

// Pin selection of the two lines and the debug-bit route.
void Vsim_top::twi_pin_select(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  twiPins(m);
  const uint8_t bit = m.cfg_io_b0 & 1u;
  const uint8_t route = (m.portmux_a >> 7) & 1u;
  m.dbg_route_1 = bit & route;
  m.dbg_route_0 = bit & (route ^ 1u);
}

// Start detector: the clock line sampled when the data line falls.
void Vsim_top::twi_start_detect(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  twiPins(m);
  m.twi_start_seen = (m.rst_twi_start & 1u) ? 0 : m.twi_scl_in;
}

// Stop detector: the clock line sampled when the data line rises.
void Vsim_top::twi_stop_detect(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  twiPins(m);
  m.twi_stop_seen = (m.rst_twi_stop & 1u) ? 0 : m.twi_scl_in;
}

// Bus-free, address match, no-acknowledge and the slave machine's next
// values and strobes.
void Vsim_top::twi_slave_logic(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  twiPins(m);
  m.twi_bus_free = ((m.twi_slave_active & 1u) ^ 1u) | (m.twi_stop_seen & 1u);
  const TwiNext n = twiNext(m);
  m.twi_addr_match = n.match;
  m.twi_no_ack = n.noAck;
  m.twi_slave_state_next = n.state;
  m.twi_bit_count_next = n.count;
  m.twi_sda_latch_next = n.sdaLatch;
  m.twi_nack_flag_next = n.nackFlag;
  m.twi_addr_strobe = n.addrStrobe;
  m.twi_byte_strobe = n.byteStrobe;
}

// Slave state, bit count, flags, start copy, address event, hold and delay
// start on the falling edge of the slave clock.
void Vsim_top::twi_slave_registers(Vsim_top__Syms* vlSymsp) { twiSlaveRegisters(*vlSymsp->top_model); }

// Receive/transmit shift register on the falling edge of the shift clock:
// loads the data register after a byte event, otherwise shifts the data line
// in, most significant bit first; holds while the slave is disabled.
void Vsim_top::twi_shift_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.rst_twi_slave & 1u) {
    m.twi_slave_shift = 0;
    return;
  }
  if (!(m.tw_client_ctrl_a & 1u)) return;
  twiPins(m);
  m.twi_slave_shift = (m.twi_byte_event & 1u) ? m.tw_client_data
                                              : static_cast<uint8_t>((m.twi_slave_shift << 1) | m.twi_sda_in);
}

// Interrupt request of the address event (bit 23); bit 24 is cleared at the
// same edges and nothing else in the model sets it.
void Vsim_top::twi_irq_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  ka::per::setIrqBit(m, 23, ((m.tw_client_ctrl_a >> 6) & 1u) && (m.twi_addr_event & 1u));
  ka::per::setIrqBit(m, 24, false);
}

// Byte event: the slave machine's byte strobe, registered on the falling
// slave clock.
void Vsim_top::twi_byte_event_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.rst_twi_byte_event & 1u) {
    m.twi_byte_event = 0;
    return;
  }
  twiPins(m);
  m.twi_byte_event = twiNext(m).byteStrobe;
}
