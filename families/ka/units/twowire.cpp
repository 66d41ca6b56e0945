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

// The slave's registers: each changes at the falling edge of the slave clock
// to the value computed from the values before the edge, and is held at its
// asynchronous value while its net is high (also when the net's rising edge
// alone called the step); with neither it holds.
void twiSlaveRegisters(Vsim_top& m) {
  twiPins(m);
  const bool clk = ka::per::fell(m, ka::per::slot::kTwiSlaveClock);
  const TwiNext n = twiNext(m);
  const uint8_t start = m.twi_start_seen & 1u;
  const uint8_t state = m.twi_slave_state;
  if (m.twi_slave_idle_set & 1u)
    m.twi_slave_state = kIdle;
  else if (clk)
    m.twi_slave_state = n.state;
  if (m.rst_twi_slave & 1u) {
    m.twi_bit_count = 7;
    m.twi_sda_latch = 0;
    m.twi_nack_flag = 0;
    m.twi_addr_hit = 0;
  } else if (clk) {
    const bool hit = n.match && (state & kAddress) && (m.twi_bit_count & 7u) == 0;
    m.twi_addr_hit = start ? 0 : hit ? 1 : (m.twi_addr_hit & 1u);
    m.twi_bit_count = n.count;
    m.twi_sda_latch = n.sdaLatch;
    m.twi_nack_flag = n.nackFlag;
  }
  if (m.rst_twi_start_reg & 1u)
    m.twi_start_reg = 0;
  else if (clk)
    m.twi_start_reg = start;
  if (m.rst_twi_addr_event & 1u)
    m.twi_addr_event = 0;
  else if (clk)
    m.twi_addr_event = n.addrStrobe;
  if (m.twi_hold_set & 1u)
    m.twi_slave_hold = 1;
  else if (clk)
    m.twi_slave_hold = 0;
  if (m.rst_twi_delay & 1u)
    m.twi_delay_start = 0;
  else if (clk)
    m.twi_delay_start = 1;
  m.twi_delay_chain = static_cast<uint16_t>((m.twi_delay_chain & 0x3FEu) | (m.twi_delay_start & 1u));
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

// Start detector: the clock line sampled when the data line falls; 0 while
// its reset is high.
void Vsim_top::twi_start_detect(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  twiPins(m);
  if (m.rst_twi_start & 1u)
    m.twi_start_seen = 0;
  else if (ka::per::fell(m, ka::per::slot::kTwiSdaClock))
    m.twi_start_seen = m.twi_scl_in;
}

// Stop detector: the clock line sampled when the data line rises; 0 while
// its reset is high.
void Vsim_top::twi_stop_detect(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  twiPins(m);
  if (m.rst_twi_stop & 1u)
    m.twi_stop_seen = 0;
  else if (ka::per::rose(m, ka::per::slot::kTwiSdaClock))
    m.twi_stop_seen = m.twi_scl_in;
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
// start on the falling edge of the slave clock and the rising edges of their
// asynchronous nets.
void Vsim_top::twi_slave_registers(Vsim_top__Syms* vlSymsp) { twiSlaveRegisters(*vlSymsp->top_model); }

// Receive/transmit shift register on the falling edge of the shift clock:
// loads the data register after a byte event, otherwise shifts the data line
// in, most significant bit first; holds while the slave is disabled. Cleared
// while the slave reset is high, from its rising edge on.
void Vsim_top::twi_shift_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.rst_twi_slave & 1u) {
    m.twi_slave_shift = 0;
    return;
  }
  if (!ka::per::fell(m, ka::per::slot::kTwiShiftClock) || !(m.tw_client_ctrl_a & 1u)) return;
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
// slave clock; cleared from the rising edge of its reset.
void Vsim_top::twi_byte_event_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.rst_twi_byte_event & 1u) {
    m.twi_byte_event = 0;
    return;
  }
  if (!ka::per::fell(m, ka::per::slot::kTwiSlaveClock)) return;
  twiPins(m);
  m.twi_byte_event = twiNext(m).byteStrobe;
}

namespace ka {
namespace twi {

// The unit's asynchronous nets as the trigger slots see them. They are
// tested one pass late, so the pass publishes them once all the logic that
// forms them has run. Two resets that share a slot publish their OR.
void asyncNets(Vsim_top& m) {
  m.clock_net[slot::kTwiStartReset] = m.rst_twi_start & 1u;
  m.clock_net[slot::kTwiStopReset] = m.rst_twi_stop & 1u;
  m.clock_net[slot::kTwiIdleSet] = m.twi_slave_idle_set & 1u;
  m.clock_net[slot::kTwiSlaveReset] = m.rst_twi_slave & 1u;
  m.clock_net[slot::kTwiAddrEventReset] = (m.rst_twi_start_reg | m.rst_twi_addr_event) & 1u;
  m.clock_net[slot::kTwiHoldSet] = m.twi_hold_set & 1u;
  m.clock_net[slot::kTwiDelayReset] = m.rst_twi_delay & 1u;
  m.clock_net[slot::kTwiByteEventReset] = m.rst_twi_byte_event & 1u;
}

}  // namespace twi
}  // namespace ka
