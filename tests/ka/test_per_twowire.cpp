// Two-wire slave: address match, slave state machine, registers on the slave
// clock, shift register, detectors, pin selection and interrupt lines.
#include "tests/ka/per_fixture.h"

namespace {

using ka_test::PerTest;

constexpr unsigned kSlaveClock = 142, kShiftClock = 10, kSdaClock = 238;

class TwiTest : public PerTest {
 protected:
  // The data line as the slave sees it (default pins).
  void sda(uint8_t v) { m.twi_sda_pin_a = v; }
  void scl(uint8_t v) { m.twi_scl_pin_a = v; }
  void slaveFall() {
    level(kSlaveClock, 1);
    fall(&Vsim_top::twi_slave_registers, {kSlaveClock});
  }
  void shiftFall() {
    level(kShiftClock, 1);
    fall(&Vsim_top::twi_shift_update, {kShiftClock});
  }
};

TEST_F(TwiTest, AddressMatch) {
  struct Case {
    uint8_t addr, mask, ctrl, shift, sda, match;
  };
  const Case cases[] = {
      {0xA4, 0x00, 0x00, 0x52, 1, 1},  // own address
      {0xA4, 0x00, 0x00, 0x53, 1, 0},
      {0xA4, 0x00, 0x04, 0x13, 1, 1},  // control A bit 2: every address
      {0xA4, 0x02, 0x00, 0x52, 1, 1},  // mask mode: bit 0 masked
      {0xA4, 0x02, 0x00, 0x53, 1, 1},
      {0xA4, 0x02, 0x00, 0x50, 1, 0},
      {0xA4, 0x22, 0x00, 0x43, 1, 1},  // bits 0 and 4 masked
      {0xA4, 0x61, 0x00, 0x30, 1, 1},  // second address 0x30
      {0xA4, 0x61, 0x00, 0x31, 1, 0},  // second-address mode does not mask
      {0xA5, 0x00, 0x00, 0x00, 0, 1},  // general call, enabled, data line low
      {0xA5, 0x00, 0x00, 0x00, 1, 0},  // general call needs the data line low
      {0xA4, 0x00, 0x00, 0x00, 0, 0},  // general call not enabled
      {0xA5, 0x00, 0x00, 0x40, 0, 0},  // the compare covers bits 0-6 and the data line
      {0xA5, 0x00, 0x00, 0x80, 0, 1},  // bit 7 is shifted out of the general-call compare
  };
  for (const Case& c : cases) {
    m.tw_client_addr = c.addr;
    m.tw_client_addr_mask = c.mask;
    m.tw_client_ctrl_a = c.ctrl;
    m.twi_slave_shift = c.shift;
    sda(c.sda);
    run(&Vsim_top::twi_slave_logic);
    EXPECT_EQ(m.twi_addr_match, c.match) << std::hex << "addr " << int(c.addr) << " mask " << int(c.mask)
                                          << " shift " << int(c.shift) << " sda " << int(c.sda);
  }
}

// Next state of the slave machine from the current state and inputs.
TEST_F(TwiTest, SlaveStateMachine) {
  struct Case {
    const char* what;
    uint8_t state, count, start, match, hold, dir, sda, ack, nack;
    uint8_t next, nextCount, addrStrobe, byteStrobe, nextNack;
  };
  const Case cases[] = {
      {"start restarts from any state", 16, 3, 1, 0, 0, 0, 0, 0, 1, 2, 7, 0, 0, 0},
      {"idle stays idle", 1, 5, 0, 1, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0},
      {"address bits count down", 2, 3, 0, 1, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0},
      {"address complete, match", 2, 0, 0, 1, 0, 0, 0, 0, 0, 4, 0, 1, 0, 0},
      {"address complete, no match", 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 7, 0, 0, 0},
      {"address acked, write", 4, 0, 0, 0, 0, 0, 1, 1, 0, 8, 7, 0, 0, 0},
      {"address acked, read", 4, 0, 0, 0, 0, 1, 1, 1, 0, 8, 7, 0, 1, 0},
      {"address not acked", 4, 0, 0, 0, 0, 0, 0, 0, 0, 1, 7, 0, 0, 1},
      {"address held", 4, 0, 0, 0, 1, 0, 1, 1, 0, 1, 7, 0, 0, 0},
      {"data bits count down", 8, 5, 0, 0, 0, 0, 1, 0, 0, 8, 4, 0, 0, 0},
      {"data byte received", 8, 0, 0, 0, 0, 0, 1, 0, 0, 16, 0, 0, 1, 0},
      {"data byte sent", 8, 0, 0, 0, 0, 1, 1, 0, 0, 16, 0, 0, 0, 0},
      {"master nack after read", 16, 0, 0, 0, 0, 1, 1, 0, 0, 32, 7, 0, 1, 0},
      {"next byte", 16, 0, 0, 0, 0, 0, 0, 1, 0, 8, 7, 0, 0, 0},
      {"next byte held", 16, 0, 0, 0, 1, 0, 0, 1, 0, 1, 7, 0, 0, 0},
      {"wait returns to idle", 32, 2, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0},
      {"no state returns to idle", 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m.twi_slave_state = c.state;
    m.twi_bit_count = c.count;
    m.twi_start_seen = c.start;
    m.tw_client_ctrl_a = c.match ? 0x04 : 0x00;  // bit 2: every address matches
    m.tw_client_addr = 0xFE;                     // no other way to match
    m.tw_client_addr_mask = 0;
    m.twi_slave_shift = 0x01;
    m.twi_slave_hold = c.hold;
    m.tw_client_status = static_cast<uint8_t>(c.dir << 1);
    m.twi_ack_action = c.ack;
    m.twi_nack_flag = c.nack;
    sda(c.sda);
    run(&Vsim_top::twi_slave_logic);
    EXPECT_EQ(m.twi_slave_state_next, c.next);
    EXPECT_EQ(m.twi_bit_count_next, c.nextCount);
    EXPECT_EQ(m.twi_addr_strobe, c.addrStrobe);
    EXPECT_EQ(m.twi_byte_strobe, c.byteStrobe);
    EXPECT_EQ(m.twi_nack_flag_next, c.nextNack);
  }
}

TEST_F(TwiTest, RegistersOnTheSlaveClock) {
  // The address byte completes and matches: address acknowledge, hit, event.
  m.tw_client_addr = 0xA4;
  m.twi_slave_shift = 0x52;
  m.twi_slave_state = 2;
  m.twi_bit_count = 0;
  sda(1);
  slaveFall();
  EXPECT_EQ(m.twi_slave_state, 4);
  EXPECT_EQ(m.twi_addr_hit, 1);
  EXPECT_EQ(m.twi_addr_event, 1);
  EXPECT_EQ(m.twi_delay_start, 1);
  EXPECT_EQ(m.twi_delay_chain & 1u, 1u);
  // A start condition restarts the address phase and clears the hit.
  m.twi_start_seen = 1;
  m.twi_nack_flag = 1;
  slaveFall();
  EXPECT_EQ(m.twi_slave_state, 2);
  EXPECT_EQ(m.twi_bit_count, 7);
  EXPECT_EQ(m.twi_nack_flag, 0);
  EXPECT_EQ(m.twi_addr_hit, 0);
  EXPECT_EQ(m.twi_start_reg, 1);
  EXPECT_EQ(m.twi_addr_event, 0);
  // Asynchronous nets win over the clocked values.
  m.twi_slave_idle_set = 1;
  m.rst_twi_slave = 1;
  m.rst_twi_start_reg = 1;
  m.rst_twi_delay = 1;
  m.twi_sda_latch = 1;
  slaveFall();
  EXPECT_EQ(m.twi_slave_state, 1);
  EXPECT_EQ(m.twi_bit_count, 7);
  EXPECT_EQ(m.twi_sda_latch, 0);
  EXPECT_EQ(m.twi_start_reg, 0);
  EXPECT_EQ(m.twi_delay_start, 0);
  EXPECT_EQ(m.twi_delay_chain & 1u, 0u);
}

TEST_F(TwiTest, HoldFollowsItsSetNetAtTheFallingClock) {
  m.twi_hold_set = 1;
  slaveFall();
  slaveFall();
  EXPECT_EQ(m.twi_slave_hold, 1);
  m.twi_hold_set = 0;
  EXPECT_EQ(m.twi_slave_hold, 1) << "nothing changes without a clock edge";
  slaveFall();
  EXPECT_EQ(m.twi_slave_hold, 0);
}

// The shift register moves with the slave clock's falls, and a fall of the
// load term (the clock line low) loads the data register after a byte
// event; the byte event that a fall registers is the one the shift sees
// only from the next fall on.
TEST_F(TwiTest, ShiftRegisterShiftsMostSignificantBitFirst) {
  m.tw_client_ctrl_a = 0x01;
  for (uint8_t bit : {1, 0, 1, 0, 0, 1, 0, 1}) {
    sda(bit);
    slaveFall();
  }
  EXPECT_EQ(m.twi_slave_shift, 0xA5);
  // A byte event loads the data register instead.
  m.tw_client_data = 0x3C;
  m.twi_byte_event = 1;
  slaveFall();
  EXPECT_EQ(m.twi_slave_shift, 0x3C);
  // The load term's fall loads too, but only with the clock line low.
  m.tw_client_data = 0x96;
  m.twi_byte_event = 1;
  scl(1);
  shiftFall();
  EXPECT_EQ(m.twi_slave_shift, 0x3C) << "clock line high: the slave clock's own edges shift";
  scl(0);
  shiftFall();
  EXPECT_EQ(m.twi_slave_shift, 0x96);
  // Disabled: holds; reset: clears.
  m.tw_client_ctrl_a = 0;
  m.twi_byte_event = 0;
  sda(1);
  slaveFall();
  EXPECT_EQ(m.twi_slave_shift, 0x96);
  m.rst_twi_slave = 1;
  shiftFall();
  EXPECT_EQ(m.twi_slave_shift, 0);
}

TEST_F(TwiTest, DetectorsSampleTheClockLineOnDataEdges) {
  scl(1);
  level(kSdaClock, 1);
  fall(&Vsim_top::twi_start_detect, {kSdaClock});
  EXPECT_EQ(m.twi_start_seen, 1) << "data fell while the clock was high: start";
  rise(&Vsim_top::twi_stop_detect, {kSdaClock});
  EXPECT_EQ(m.twi_stop_seen, 1) << "data rose while the clock was high: stop";
  m.twi_slave_active = 1;
  run(&Vsim_top::twi_slave_logic);
  EXPECT_EQ(m.twi_bus_free, 1);
  m.rst_twi_start = 1;
  rise(&Vsim_top::twi_start_detect, {ka::slot::kTwiStartReset});
  EXPECT_EQ(m.twi_start_seen, 0) << "cleared at the reset's rise";
  m.twi_stop_seen = 1;
  rise(&Vsim_top::twi_start_detect, {kSdaClock});
  EXPECT_EQ(m.twi_stop_seen, 1) << "a rising data edge does not clock the start detector";
  m.rst_twi_stop = 1;
  rise(&Vsim_top::twi_stop_detect, {ka::slot::kTwiStopReset});
  EXPECT_EQ(m.twi_stop_seen, 0);
  scl(0);
  m.rst_twi_stop = 0;
  rise(&Vsim_top::twi_stop_detect, {kSdaClock});
  EXPECT_EQ(m.twi_stop_seen, 0);
  run(&Vsim_top::twi_slave_logic);
  EXPECT_EQ(m.twi_bus_free, 0);
}

TEST_F(TwiTest, PinSelectionAndDebugRoute) {
  struct Case {
    uint8_t pmuxB, altEnable, pmuxA, dbgBit;
    uint8_t scl, sda, route0, route1;
  };
  // Pins: clock a = 1, clock b = 0, data a = 0, data b = 1.
  const Case cases[] = {
      {0x00, 1, 0x00, 1, 1, 0, 1, 0},
      {0x10, 0, 0x80, 1, 1, 0, 0, 1},
      {0x10, 1, 0x80, 0, 0, 1, 0, 0},
  };
  m.twi_scl_pin_a = 1;
  m.twi_scl_pin_b = 0;
  m.twi_sda_pin_a = 0;
  m.twi_sda_pin_b = 1;
  for (const Case& c : cases) {
    m.portmux_b = c.pmuxB;
    m.twi_pin_alt_enable = c.altEnable;
    m.portmux_a = c.pmuxA;
    m.cfg_io_b0 = c.dbgBit;
    run(&Vsim_top::twi_pin_select);
    EXPECT_EQ(m.twi_scl_in, c.scl);
    EXPECT_EQ(m.twi_sda_in, c.sda);
    EXPECT_EQ(m.dbg_route_0, c.route0);
    EXPECT_EQ(m.dbg_route_1, c.route1);
  }
}

TEST_F(TwiTest, InterruptBitsAndByteEvent) {
  // Bit 23: a client flag with its enable; bit 24: a host flag with its.
  struct Case {
    uint8_t clientCtrl, clientStatus, hostCtrl, hostStatus, bit23, bit24;
  };
  const Case cases[] = {
      {0x40, 0x40, 0x00, 0x00, 1, 0}, {0x80, 0x40, 0x00, 0x00, 0, 0}, {0x80, 0x80, 0x00, 0x00, 1, 0},
      {0x40, 0x80, 0x00, 0x00, 0, 0}, {0xC0, 0x3F, 0xC0, 0x3F, 0, 0}, {0x00, 0x00, 0x40, 0x40, 0, 1},
      {0x00, 0x00, 0x80, 0x80, 0, 1}, {0x00, 0x00, 0x80, 0x40, 0, 0},
  };
  for (const Case& c : cases) {
    m.irq_request = 0;
    m.tw_client_ctrl_a = c.clientCtrl;
    m.tw_client_status = c.clientStatus;
    m.tw_host_ctrl_a = c.hostCtrl;
    m.tw_host_status = c.hostStatus;
    run(&Vsim_top::twi_irq_update);
    EXPECT_EQ((m.irq_request >> 23) & 1u, c.bit23) << std::hex << int(c.clientCtrl) << " " << int(c.clientStatus);
    EXPECT_EQ((m.irq_request >> 24) & 1u, c.bit24) << std::hex << int(c.hostCtrl) << " " << int(c.hostStatus);
  }
  // The byte event takes the byte strobe of the state before the edge.
  m.tw_client_ctrl_a = 0x01;
  m.tw_client_status = 0;  // receiving: the strobe is set at the end of the byte
  m.twi_slave_state = 8;
  m.twi_bit_count = 0;
  slaveFall();
  EXPECT_EQ(m.twi_slave_state, 16);
  EXPECT_EQ(m.twi_byte_event, 1);
  m.rst_twi_byte_event = 1;
  rise(&Vsim_top::twi_byte_event_update, {ka::slot::kTwiByteEventReset});
  EXPECT_EQ(m.twi_byte_event, 0) << "the reset's rising edge clears it without a clock edge";
}

// Each asynchronous net acts when it rises, without a clock edge, on its own
// registers only; while it stays high every clock edge repeats its value.
TEST_F(TwiTest, AsynchronousNetsActOnTheirRisingEdge) {
  struct Case {
    const char* net;
    uint8_t Vsim_top::*field;
    unsigned slot;
  };
  const Case cases[] = {
      {"rst_twi_slave", &Vsim_top::rst_twi_slave, ka::slot::kTwiSlaveReset},
      {"twi_slave_idle_set", &Vsim_top::twi_slave_idle_set, ka::slot::kTwiIdleSet},
      {"rst_twi_start_reg", &Vsim_top::rst_twi_start_reg, ka::slot::kTwiAddrEventReset},
      {"twi_hold_set", &Vsim_top::twi_hold_set, ka::slot::kTwiHoldSet},
      {"rst_twi_delay", &Vsim_top::rst_twi_delay, ka::slot::kTwiDelayReset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.net);
    m.twi_slave_state = 8;
    m.twi_bit_count = 3;
    m.twi_sda_latch = 1;
    m.twi_start_reg = 1;
    m.twi_slave_hold = 0;
    m.twi_delay_start = 1;
    m.twi_start_seen = 0;
    m.tw_client_ctrl_a = 0x01;
    m.twi_slave_shift = 0x5A;
    m.*c.field = 1;
    rise(&Vsim_top::twi_slave_registers, {c.slot});
    rise(&Vsim_top::twi_shift_update, {c.slot});
    const bool slave = c.field == &Vsim_top::rst_twi_slave;
    EXPECT_EQ(m.twi_slave_state, c.field == &Vsim_top::twi_slave_idle_set ? 1 : 8);
    EXPECT_EQ(m.twi_bit_count, slave ? 7 : 3);
    EXPECT_EQ(m.twi_sda_latch, slave ? 0 : 1);
    EXPECT_EQ(m.twi_slave_shift, slave ? 0 : 0x5A);
    EXPECT_EQ(m.twi_start_reg, c.field == &Vsim_top::rst_twi_start_reg ? 0 : 1);
    EXPECT_EQ(m.twi_slave_hold, c.field == &Vsim_top::twi_hold_set ? 1 : 0);
    EXPECT_EQ(m.twi_delay_start, c.field == &Vsim_top::rst_twi_delay ? 0 : 1);
    // Still high at a clock edge: the asynchronous value again.
    m.twi_start_seen = 1;
    slaveFall();
    EXPECT_EQ(m.twi_slave_state, c.field == &Vsim_top::twi_slave_idle_set ? 1 : 2);
    EXPECT_EQ(m.twi_start_reg, c.field == &Vsim_top::rst_twi_start_reg ? 0 : 1);
    EXPECT_EQ(m.twi_slave_hold, c.field == &Vsim_top::twi_hold_set ? 1 : 0);
    m.*c.field = 0;
  }
}

// Through whole passes: the pass publishes a net at its end, the slot sees
// the rise one pass later and the registers take their reset values then.
// Disabling the client raises the slave reset.
TEST(TwiPasses, SlaveResetReachesTheRegistersOnePassLater) {
  Vsim_top m{"TOP"};
  m.tw_client_ctrl_a = 0x01;
  m.eval();
  EXPECT_EQ(m.rst_twi_slave, 0);
  m.twi_bit_count = 3;
  m.twi_slave_shift = 0x5A;
  m.tw_client_ctrl_a = 0x00;
  Vsim_top::_eval(m.symbol_table);
  EXPECT_EQ(m.rst_twi_slave, 1);
  EXPECT_EQ(m.twi_bit_count, 3) << "published at the end of this pass";
  EXPECT_EQ(m.clock_net[ka::slot::kTwiSlaveReset], 1);
  Vsim_top::_eval(m.symbol_table);
  EXPECT_EQ(m.twi_bit_count, 7);
  EXPECT_EQ(m.twi_slave_shift, 0);
  EXPECT_NE(Vsim_top::_change_request(m.symbol_table), 0u) << "the delayed net is watched";
}

// A start condition and an address byte clocked in bit by bit: on each falling
// clock edge the slave machine counts from the values before the edge and
// the shift register takes the data line.
TEST_F(TwiTest, AddressByteFromStartToAcknowledge) {
  struct Case {
    uint8_t address;
    uint8_t state, hit;
  };
  const Case cases[] = {{0x52, 4, 1}, {0x33, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.address));
    m.tw_client_addr = 0xA4;
    m.tw_client_ctrl_a = 0x41;  // slave enabled, address interrupt enabled
    m.twi_slave_state = 1;
    m.twi_addr_hit = 0;
    m.twi_start_seen = 1;
    sda(0);
    slaveFall();
    m.twi_start_seen = 0;
    EXPECT_EQ(m.twi_slave_state, 2);
    const uint8_t byte = static_cast<uint8_t>((c.address << 1) | 1);  // read
    for (int bit = 7; bit >= 0; --bit) {
      sda((byte >> bit) & 1u);
      slaveFall();
    }
    EXPECT_EQ(m.twi_slave_state, c.state);
    EXPECT_EQ(m.twi_addr_hit, c.hit);
    EXPECT_EQ(m.twi_addr_event, c.hit);
    EXPECT_EQ(m.twi_slave_shift, byte);
  }
}

}  // namespace
