// Two-wire serial unit at IO 0x0810-0x081F (slot 18 of the peripheral bus):
// the register file and the host side (families/common/units/twowire_host.h)
// on the unit clock, and the client side below, which the evaluation step
// runs on the lines' own edges. Each function runs where the schedule
// (families/ka/schedule.h) places it.
//
// Lines: clock PB0 and data PB1, or clock PA2 and data PA1 with IO 0x0201
// bit 4. Both are open-drain: the unit pulls a line low by turning its pin
// into an output (the port's output bit, 0 after reset, gives the level)
// and releases it by turning it back into an input.
#include "families/common/units/twowire_client.h"
#include "families/common/units/twowire_host.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/per_support.h"

namespace {

namespace th = kivo::units::twi;
constexpr unsigned kSlotTwi = 18;

struct KaTwiView {
  Vsim_top& m;
  uint8_t& ctrl() const { return m.tw_ctrl; }
  uint8_t& dualCtrl() const { return m.tw_dual_ctrl; }
  uint8_t& debugCtrl() const { return m.tw_debug_ctrl; }
  uint8_t& hostCtrlA() const { return m.tw_host_ctrl_a; }
  uint8_t& hostCtrlB() const { return m.tw_host_ctrl_b; }
  uint8_t& hostStatus() const { return m.tw_host_status; }
  uint8_t& hostBaud() const { return m.tw_host_baud; }
  uint8_t& hostAddr() const { return m.tw_host_addr; }
  uint8_t& hostData() const { return m.tw_host_data; }
  uint8_t& clientCtrlA() const { return m.tw_client_ctrl_a; }
  uint8_t& clientCtrlB() const { return m.tw_client_ctrl_b; }
  uint8_t& clientStatus() const { return m.tw_client_status; }
  uint8_t& clientAddr() const { return m.tw_client_addr; }
  uint8_t& clientData() const { return m.tw_client_data; }
  uint8_t& clientAddrMask() const { return m.tw_client_addr_mask; }
  uint8_t& testCtrl() const { return m.tw_test_ctrl; }
  uint8_t& hostState() const { return m.tw_host_state; }
  uint8_t& sclPhase() const { return m.tw_scl_phase; }
  uint8_t& sclCount() const { return m.tw_scl_count; }
  uint8_t& busState() const { return m.tw_bus_state; }
  uint8_t& bitCount() const { return m.tw_bit_count; }
  uint8_t& timeoutCount() const { return m.tw_timeout_count; }
  uint8_t& stopCount() const { return m.tw_stop_count; }
  uint8_t& holdCount() const { return m.tw_hold_count; }
  uint8_t& startPhase() const { return m.tw_start_phase; }
  uint8_t& sdaOut() const { return m.tw_sda_out; }
  uint8_t& sclOut() const { return m.tw_scl_out; }
  uint8_t& addrPending() const { return m.tw_addr_pending; }
  uint8_t& readPending() const { return m.tw_read_pending; }
  uint8_t& sclIn() const { return m.tw_scl_in; }
  uint8_t& sdaIn() const { return m.tw_sda_in; }
  uint8_t& sclPrev() const { return m.tw_scl_prev; }
  uint8_t& sdaPrev() const { return m.tw_sda_prev; }
  uint8_t& sdaSample() const { return m.tw_sda_sample; }
  uint8_t& command() const { return m.tw_command; }
  uint32_t slotWord() const { return ka::ioSlotWord(m, kSlotTwi); }
  bool peripheralReset() const { return ka::per::resetLine(m, 9); }
  bool frozen() const { return (m.debug_halt & 1u) && !(m.tw_debug_ctrl & 1u); }
  bool altPins() const { return (m.portmux_b >> 4) & 1u; }
  bool sclLine() const { return (m.pin_in >> (altPins() ? 2 : 8)) & 1u; }
  bool sdaLine() const { return (m.pin_in >> (altPins() ? 1 : 9)) & 1u; }
  bool sleeping() const { return (m.sleep_mode_onehot & 6u) != 0; }
  // Client side.
  uint8_t& sync1() const { return m.tw_client_sync1; }
  uint8_t& sync2() const { return m.tw_client_sync2; }
  uint8_t& syncPrev() const { return m.tw_client_sync_prev; }
  uint8_t& clientCmd() const { return m.tw_client_cmd; }
  uint8_t& addrWait() const { return m.tw_client_addr_wait; }
  uint8_t clientShift() const { return m.twi_slave_shift; }
  uint8_t clientInputs() const;
};

// The client levels that reach the unit clock through the synchronisers.
uint8_t KaTwiView::clientInputs() const {
  namespace t = kivo::units::twi;
  return static_cast<uint8_t>(((m.twi_scl_in & 1u) ? t::kInScl : 0) | ((m.twi_sda_in & 1u) ? t::kInSda : 0) |
                              ((m.twi_addr_event & 1u) ? t::kInAddr : 0) | ((m.twi_byte_event & 1u) ? t::kInByte : 0) |
                              ((m.twi_sda_latch & 1u) ? t::kInLevelA : 0) | ((m.twi_nack_flag & 1u) ? t::kInLevelB : 0) |
                              ((m.twi_addr_hit & 1u) ? t::kInQualify : 0) |
                              ((m.tw_host_status & t::kBusErr) ? t::kInBusError : 0));
}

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

// One step of the receive/transmit shift register at a falling edge of its
// clock: loads the data register after a byte event, otherwise shifts the
// data line in, most significant bit first; holds while the slave is
// disabled.
void shiftStep(Vsim_top& m, uint8_t byteEvent) {
  if (!(m.tw_client_ctrl_a & 1u)) return;
  m.twi_slave_shift = byteEvent ? m.tw_client_data : static_cast<uint8_t>((m.twi_slave_shift << 1) | m.twi_sda_in);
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
  // The shift clock falls with the slave clock: the shift register and the
  // byte event move at the same edge, from the values before it.
  const uint8_t byteEvent = m.twi_byte_event & 1u;
  if (clk && !(m.rst_twi_byte_event & 1u)) m.twi_byte_event = n.byteStrobe;
  if (m.rst_twi_slave & 1u)
    m.twi_slave_shift = 0;
  else if (clk)
    shiftStep(m, byteEvent);
}

}  // namespace

// Two-wire client: the synchronising stages of the lines and of the client
// machine's levels (unit clock; cleared by the peripheral reset).
void Vsim_top::_sequent__TOP__57(Vsim_top__Syms* vlSymsp) {
  KaTwiView v{*vlSymsp->top_model};
  th::clientSync(v);
}

// Two-wire unit: every register and the host side (unit clock).
void Vsim_top::_sequent__TOP__58(Vsim_top__Syms* vlSymsp) {
  KaTwiView v{*vlSymsp->top_model};
  th::clock(v);
}

// Two-wire unit registers with pin reset: the delayed copies of the client
// levels are kept with their stages in _sequent__TOP__57, which needs the
// copy from before the edge.
void Vsim_top::_sequent__TOP__179(Vsim_top__Syms* vlSymsp) {}

// Two-wire client: status flags, data register and command (IO 0x081A,
// 0x081B, 0x081D), then the nets they drive.
void Vsim_top::_sequent__TOP__252(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  KaTwiView v{m};
  th::clientClock(v);
  ka::twi::clientTail(m);
}

// Two-wire unit: the host's clock-line generator phases and line edges run
// with the host state machine in _sequent__TOP__58, from the same values.
void Vsim_top::_sequent__TOP__278(Vsim_top__Syms* vlSymsp) {}

// Two-wire client: the nets of its flags and of the slave machine after the
// unit clock or the slave clock moved them.
void Vsim_top::_multiclk__TOP__288(Vsim_top__Syms* vlSymsp) { ka::twi::clientTail(*vlSymsp->top_model); }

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

// Receive/transmit shift register: the shift clock is the slave clock OR a
// load term, which rises after a byte event while the client holds the
// clock line low and falls when the hold ends; its fall (the clock line
// still low) loads the data register that the firmware has just written,
// in time for the first bit. The slave clock's own falls shift in
// twi_slave_registers. Cleared while the slave reset is high, from its
// rising edge on.
void Vsim_top::twi_shift_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.rst_twi_slave & 1u) {
    m.twi_slave_shift = 0;
    return;
  }
  twiPins(m);
  if (!ka::per::fell(m, ka::per::slot::kTwiShiftClock) || (m.twi_scl_in & 1u)) return;
  shiftStep(m, m.twi_byte_event & 1u);
}

// Interrupt requests of the client's flags (bit 23, vector 24) and of the
// host's read and write flags (bit 24, vector 25).
void Vsim_top::twi_irq_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const KaTwiView v{m};
  ka::per::setIrqBit(m, 23, th::clientInterrupt(v));
  ka::per::setIrqBit(m, 24, th::hostInterrupt(v));
}

// Byte event: the slave machine's byte strobe, registered on the falling
// slave clock (with the slave's registers, which run first and need its
// value from before the edge); cleared from the rising edge of its reset.
void Vsim_top::twi_byte_event_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (m.rst_twi_byte_event & 1u) m.twi_byte_event = 0;
}

namespace ka {
namespace twi {

// The unit clock: the main clock through a clock-gate latch that follows
// its request (an access of the slot, the peripheral reset, the host or the
// client enabled, or a line still to be released) while the main clock is low.
void clockNets(Vsim_top& m) {
  const KaTwiView v{m};
  const bool request = (v.slotWord() & th::kSelect) || v.peripheralReset() || (m.tw_host_ctrl_a & 1u) ||
                       (m.tw_client_ctrl_a & 1u) || !(m.tw_scl_out & 1u) || !(m.tw_sda_out & 1u) ||
                       (m.tw_command & 7u) || (m.tw_host_state & 31u);
  m.clock_net[ka::per::slot::kTwiRegClock] = kivo::units::clockGate(m.tw_clock_gate, m.main_clock & 1u, request);
}

void readAnswer(Vsim_top& m) {
  const KaTwiView v{m};
  setIoSlotResponse(m, kSlotTwi, static_cast<uint16_t>(th::readByte(v, th::offsetOf(v.slotWord())) << 1));
}

// The client's nets from its registers: the slave side is active while the
// client is enabled; it acknowledges unless control B asks for a NACK; it
// holds the clock line low while the clock-hold flag is set and pulls the
// data line low where the slave machine acknowledges or sends a 0; the
// shift clock's load term stands while a byte event waits under the hold;
// command 2 (complete the transaction) sets the slave's hold, so that it
// leaves the bus after the acknowledge.
void clientTail(Vsim_top& m) {
  const KaTwiView v{m};
  const bool enabled = th::clientEnabled(v);
  m.twi_slave_active = enabled ? 1 : 0;
  m.twi_ack_action = th::clientAckAction(v);
  const bool hold = m.tw_client_status & th::kCClkHold;
  m.tw_client_scl_drive = enabled && hold ? 1 : 0;
  m.tw_client_sda_drive = enabled && !twiNoAck(m) ? 1 : 0;
  m.twi_load_term = (m.twi_byte_event & 1u) && hold ? 1 : 0;
  m.twi_hold_set = (m.tw_client_cmd & 3u) == 2 ? 1 : 0;
}

// The line pins the client side reads, the slave's clock nets, and the clock
// and reset nets of the peripheral block: outside test mode the clock is the
// unit clock, and the four resets combine the unit's clear and state bits
// with the client enable (IO 0x0819 bit 0) and reset lines 9 and 10; the flag
// latch is updated first, the fourth reset reads it. In test mode the clock
// comes from the test source and every reset from reset request bit 2.
//
// The clear and state bits: the bus is free (no client, or a STOP seen), a
// START seen, the START copied; the client has no idle condition of its
// own. The first reset holds the slave machine idle, the second clears the
// start detector, the third the stop detector (so a STOP frees the bus for
// about one pass), the fourth, released one unit clock after the third, the
// delay start. The slave's own registers reset with the client (disabled,
// or reset line 9 or 10); its address and byte events clear once the unit
// clock has taken them, the byte event not before the clock line is high
// again with the load done.
void blockNets(Vsim_top& m) {
  m.twi_pin_alt_enable = 1;
  m.twi_scl_pin_a = (m.pin_in >> 8) & 1u;
  m.twi_sda_pin_a = (m.pin_in >> 9) & 1u;
  m.twi_scl_pin_b = (m.pin_in >> 2) & 1u;
  m.twi_sda_pin_b = (m.pin_in >> 1) & 1u;
  twiPins(m);
  clientTail(m);
  m.clock_net[ka::per::slot::kTwiShiftClock] = m.twi_load_term & 1u;
  const bool reset9 = ka::per::resetLine(m, 9), reset10 = ka::per::resetLine(m, 10);
  m.twi_bus_free = ((m.twi_slave_active & 1u) ^ 1u) | (m.twi_stop_seen & 1u);
  m.two_wire_clear_a = m.twi_bus_free;
  m.two_wire_clear_b = m.twi_start_seen & 1u;
  m.two_wire_state_a = 0;
  m.two_wire_state_b = m.twi_start_reg & 1u;
  if (m.two_wire_set & 1u)
    m.two_wire_flag = 1;
  else if (reset9 || (m.two_wire_clear_a & 1u) || (m.two_wire_clear_b & 1u))
    m.two_wire_flag = 0;
  const uint8_t clientReset = (reset9 || reset10 || !(m.tw_client_ctrl_a & 1u)) ? 1 : 0;
  if (m.test_mode & 1u) {
    const uint8_t r = (m.reset_request >> 2) & 1u;
    m.two_wire_clock = m.main_clock & 1u;  // the model has no test vector: the main clock stands in
    m.two_wire_reset_a = m.two_wire_reset_b = m.two_wire_reset_c = m.two_wire_reset_d = r;
  } else {
    const uint8_t ca = m.two_wire_clear_a & 1u;
    m.two_wire_clock = m.clock_net[ka::per::slot::kTwiRegClock] & 1u;
    m.two_wire_reset_a = ca | (m.two_wire_state_a & 1u) | ((m.tw_client_ctrl_a & 1u) ^ 1u) | reset10;
    m.two_wire_reset_b = ca | (m.two_wire_state_b & 1u) | reset9;
    m.two_wire_reset_c = ca | (m.two_wire_clear_b & 1u) | reset9;
    m.two_wire_reset_d = m.two_wire_reset_c & ((m.two_wire_flag & 1u) ^ 1u);
  }
  // The flag latch's set: the second reset released while the unit clock is high.
  m.two_wire_set = (m.two_wire_reset_b ^ 1u) & m.two_wire_clock;
  m.twi_slave_idle_set = m.two_wire_reset_a;
  m.rst_twi_start = m.two_wire_reset_b;
  m.rst_twi_stop = m.two_wire_reset_c;
  m.rst_twi_delay = m.two_wire_reset_d;
  m.rst_twi_slave = clientReset;
  m.rst_twi_start_reg = clientReset;
  const uint8_t taken = m.tw_client_sync2;
  m.rst_twi_addr_event = clientReset | ((m.twi_addr_event & 1u) && (taken & th::kInAddr) ? 1 : 0);
  m.rst_twi_byte_event = clientReset | ((m.twi_byte_event & 1u) && (taken & th::kInByte) && (m.twi_scl_in & 1u) &&
                                                !(m.twi_load_term & 1u)
                                            ? 1
                                            : 0);
}

// The slave clock (the selected clock line) for its registers' falling
// edges, formed with the peripheral clock nets.
void slaveClock(Vsim_top& m) {
  twiPins(m);
  m.clock_net[ka::per::slot::kTwiSlaveClock] = m.twi_scl_in & 1u;
}

// The detectors' clock (the selected data line).
void sdaClock(Vsim_top& m) {
  twiPins(m);
  m.clock_net[ka::per::slot::kTwiSdaClock] = m.twi_sda_in & 1u;
}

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
