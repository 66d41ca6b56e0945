// The serial units written over field views, on small fixtures of their own
// fields: the serial port's baud generator (tick spacing with and without a
// fraction, and the hold while frozen) and the two-wire host's clock-line
// generator (its counter loads at baud 10 and the wait on a held-low line),
// and the two-wire client's flags.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "families/common/units/serial_port.h"
#include "families/common/units/twowire_client.h"
#include "families/common/units/twowire_host.h"

namespace {

namespace ser = kivo::units::serial;
namespace twi = kivo::units::twi;

// The serial port's fields as plain members.
struct SerialFields {
  uint8_t ctrlA_ = 0, ctrlB_ = 0xC0, ctrlC_ = 0x03, status_ = 0x20, debugCtrl_ = 0, eventCtrl_ = 0;
  uint8_t txPulseLen_ = 0, rxPulseLen_ = 0, txDataLo_ = 0, txDataHi_ = 0;
  uint16_t baud_ = 0, rxFifo_[2] = {0x500, 0x500}, rxHead_ = 0x500, rxData_ = 0, rxShift_ = 0, txData_ = 0;
  uint16_t txBuffer_ = 0, txShift_ = 0x3FF, baudCount_ = 1;
  uint8_t rxWr_ = 0, rxRd_ = 0, rxValid_ = 0, rxOvf_ = 0, rxComplete_ = 0, rxParity_ = 0, rxState_ = 0;
  uint8_t rxPhase_ = 0, rxSamples_ = 3, rxPin_ = 1, rxStart_ = 0, txPending_ = 0, txBufferFull_ = 0;
  uint8_t txParity_ = 0, txState_ = 0, txPrescale_ = 0, txWasOn_ = 0, deStart_ = 0, deChange_ = 0;
  uint8_t deStartAlt_ = 0, txRelease_ = 0, baudAcc_ = 0, baudCarry_ = 0, baudEnd_ = 0, baudReload_ = 0;
  uint8_t baudHiWritten_ = 0, baudTick_ = 0, xckLevel_ = 0, xckOut_ = 1, xckSync_ = 0, spiEdges_ = 0;
  uint8_t irTxCount_ = 0, irRxCount_ = 0, irHold_ = 0, irRx_ = 1;
  uint8_t abLoad_ = 0, abSyncEdge_ = 0;
  uint32_t abMeasure_ = 0;
  uint32_t slot_ = 0;
  bool frozen_ = false;
};
struct SerialView {
  SerialFields& f;
  uint8_t& ctrlA() const { return f.ctrlA_; }
  uint8_t& ctrlB() const { return f.ctrlB_; }
  uint8_t& ctrlC() const { return f.ctrlC_; }
  uint8_t& status() const { return f.status_; }
  uint16_t& baud() const { return f.baud_; }
  uint8_t& debugCtrl() const { return f.debugCtrl_; }
  uint16_t& baudCount() const { return f.baudCount_; }
  uint8_t& baudAcc() const { return f.baudAcc_; }
  uint8_t& baudCarry() const { return f.baudCarry_; }
  uint8_t& baudEnd() const { return f.baudEnd_; }
  uint8_t& baudReload() const { return f.baudReload_; }
  uint8_t& baudHiWritten() const { return f.baudHiWritten_; }
  uint8_t& baudTickOut() const { return f.baudTick_; }
  uint8_t& xckLevel() const { return f.xckLevel_; }
  uint8_t& xckOut() const { return f.xckOut_; }
  uint8_t& xckSync() const { return f.xckSync_; }
  uint8_t& spiEdges() const { return f.spiEdges_; }
  uint8_t& irTxCount() const { return f.irTxCount_; }
  uint8_t& irRxCount() const { return f.irRxCount_; }
  uint8_t& irHold() const { return f.irHold_; }
  uint8_t& irRx() const { return f.irRx_; }
  bool irEventIn() const { return false; }
  uint8_t& txState() const { return f.txState_; }
  uint32_t slotWord() const { return f.slot_; }
  bool peripheralReset() const { return false; }
  bool frozen() const { return f.frozen_; }
  uint8_t& abLoad() const { return f.abLoad_; }
  uint8_t& abSyncEdge() const { return f.abSyncEdge_; }
  uint32_t& abMeasure() const { return f.abMeasure_; }
};

// A CPU write of `data` at register `offset`.
uint32_t writeWord(unsigned offset, uint8_t data) {
  return ser::kSelect | ser::kWrite | (uint32_t{data} << 10) | (uint32_t{offset} << 18);
}

// Clock numbers of the first `n` sample ticks after the baud value is
// written (low byte, then high byte).
std::vector<int> ticks(uint16_t baud, int n) {
  SerialFields f;
  SerialView v{f};
  f.slot_ = writeWord(0x8, baud & 0xFF);
  ser::baudClock(v);
  f.slot_ = writeWord(0x9, baud >> 8);
  ser::baudClock(v);
  f.slot_ = 0;
  std::vector<int> at;
  for (int clock = 0; static_cast<int>(at.size()) < n && clock < 10000; ++clock) {
    if (ser::baudTick(v)) at.push_back(clock);
    ser::baudClock(v);
  }
  return at;
}

TEST(SerialBaud, TicksEveryBaudOver64ClocksWithTheFractionSpreadOverPeriods) {
  struct Case {
    uint16_t baud;
    std::vector<int> gaps;  // clocks between consecutive ticks
  };
  const Case cases[] = {
      {0x0100, {4, 4, 4, 4, 4, 4}},  // integer 4
      {0x0120, {5, 4, 5, 4, 5, 4}},  // 4 + 32/64: every second period one clock longer
      {0x0110, {4, 4, 4, 5, 4, 4}},  // 4 + 16/64: every fourth
      {0x0200, {8, 8, 8, 8, 8, 8}},
  };
  for (const Case& c : cases) {
    const std::vector<int> at = ticks(c.baud, static_cast<int>(c.gaps.size()) + 2);
    ASSERT_EQ(at.size(), c.gaps.size() + 2) << c.baud;
    // The first period starts at the write; compare the steady gaps.
    std::vector<int> gaps;
    for (std::size_t k = 2; k < at.size(); ++k) gaps.push_back(at[k] - at[k - 1]);
    int sum = 0, want = 0;
    for (std::size_t k = 0; k < gaps.size(); ++k) sum += gaps[k], want += c.gaps[k];
    EXPECT_EQ(sum, want) << c.baud;
    for (int g : gaps) EXPECT_TRUE(g == c.baud / 64 || g == c.baud / 64 + 1) << c.baud << " gap " << g;
  }
}

TEST(SerialBaud, FrozenGeneratorHoldsItsCount) {
  SerialFields f;
  SerialView v{f};
  f.baud_ = 0x0400;  // integer 16
  for (int i = 0; i < 5; ++i) ser::baudClock(v);
  const uint16_t count = f.baudCount_;
  f.frozen_ = true;
  for (int i = 0; i < 5; ++i) ser::baudClock(v);
  EXPECT_EQ(f.baudCount_, count);
  f.frozen_ = false;
  ser::baudClock(v);
  EXPECT_EQ(f.baudCount_, count - 1);
}

// The two-wire unit's fields as plain members.
struct TwiFields {
  uint8_t ctrl_ = 0, dual_ = 0, debug_ = 0, hostA_ = 0x01, hostB_ = 0, hostStatus_ = 0, baud_ = 10, addr_ = 0;
  uint8_t data_ = 0, clientA_ = 0, clientB_ = 0, clientStatus_ = 0, clientAddr_ = 0, clientData_ = 0, mask_ = 0;
  uint8_t test_ = 0, state_ = 0, phase_ = 0, count_ = 0, bus_ = 0, bits_ = 0, timeout_ = 0, stop_ = 0, hold_ = 0;
  uint8_t startPhase_ = 0, sdaOut_ = 1, sclOut_ = 1, addrPending_ = 0, readPending_ = 0, sclIn_ = 1, sdaIn_ = 1;
  uint8_t sclPrev_ = 1, sdaPrev_ = 1, sdaSample_ = 0, command_ = 0;
  bool scl_ = true, sda_ = true;
};
struct TwiView {
  TwiFields& f;
  uint8_t& ctrl() const { return f.ctrl_; }
  uint8_t& dualCtrl() const { return f.dual_; }
  uint8_t& debugCtrl() const { return f.debug_; }
  uint8_t& hostCtrlA() const { return f.hostA_; }
  uint8_t& hostCtrlB() const { return f.hostB_; }
  uint8_t& hostStatus() const { return f.hostStatus_; }
  uint8_t& hostBaud() const { return f.baud_; }
  uint8_t& hostAddr() const { return f.addr_; }
  uint8_t& hostData() const { return f.data_; }
  uint8_t& clientCtrlA() const { return f.clientA_; }
  uint8_t& clientCtrlB() const { return f.clientB_; }
  uint8_t& clientStatus() const { return f.clientStatus_; }
  uint8_t& clientAddr() const { return f.clientAddr_; }
  uint8_t& clientData() const { return f.clientData_; }
  uint8_t& clientAddrMask() const { return f.mask_; }
  uint8_t& testCtrl() const { return f.test_; }
  uint8_t& hostState() const { return f.state_; }
  uint8_t& sclPhase() const { return f.phase_; }
  uint8_t& sclCount() const { return f.count_; }
  uint8_t& busState() const { return f.bus_; }
  uint8_t& bitCount() const { return f.bits_; }
  uint8_t& timeoutCount() const { return f.timeout_; }
  uint8_t& stopCount() const { return f.stop_; }
  uint8_t& holdCount() const { return f.hold_; }
  uint8_t& startPhase() const { return f.startPhase_; }
  uint8_t& sdaOut() const { return f.sdaOut_; }
  uint8_t& sclOut() const { return f.sclOut_; }
  uint8_t& addrPending() const { return f.addrPending_; }
  uint8_t& readPending() const { return f.readPending_; }
  uint8_t& sclIn() const { return f.sclIn_; }
  uint8_t& sdaIn() const { return f.sdaIn_; }
  uint8_t& sclPrev() const { return f.sclPrev_; }
  uint8_t& sdaPrev() const { return f.sdaPrev_; }
  uint8_t& sdaSample() const { return f.sdaSample_; }
  uint8_t& command() const { return f.command_; }
  uint32_t slotWord() const { return 0; }
  bool peripheralReset() const { return false; }
  bool frozen() const { return false; }
  bool sclLine() const { return f.scl_; }
  bool sdaLine() const { return f.sda_; }
  bool sleeping() const { return false; }
};

// Host in state 3 (sending): phase 0 loads baud + 3, phase 2 loads baud and
// waits while the clock line is held low.
TEST(TwoWireGenerator, CounterLoadsAtBaudTenAndALowLineHoldsTheHighPhase) {
  TwiFields f;
  TwiView v{f};
  f.state_ = 3;
  f.bus_ = twi::kOwner;
  f.sdaSample_ = 1;
  // The line is low while the host pulls it (phases 0 and 1).
  f.scl_ = false;
  f.sclIn_ = f.sclPrev_ = 0;
  f.phase_ = 0;
  twi::clock(v);
  EXPECT_EQ(f.phase_, 1);
  EXPECT_EQ(f.count_, 13);
  EXPECT_EQ(f.sclOut_, 0);
  int n = 0;
  while (f.phase_ == 1 && n < 40) twi::clock(v), ++n;
  EXPECT_EQ(n, 14);  // counts 13 down to 0, then moves on
  EXPECT_EQ(f.phase_, 2);
  // The host releases the line and a client keeps holding it low: the
  // generator waits in phase 2.
  for (int i = 0; i < 20; ++i) {
    twi::clock(v);
    EXPECT_EQ(f.phase_, 2);
    EXPECT_EQ(f.count_, 10);
    EXPECT_EQ(f.sclOut_, 1);
  }
  f.scl_ = true;
  for (int i = 0; i < 3; ++i) twi::clock(v);
  EXPECT_EQ(f.phase_, 3);
}

// The two-wire client's fields as plain members.
struct ClientFields {
  uint8_t status_ = 0, data_ = 0, ctrlA_ = 0x01, ctrlB_ = 0, cmd_ = 0, wait_ = 0, host_ = 0, shift_ = 0;
  uint8_t s1_ = 0, s2_ = 0, prev_ = 0, in_ = 0;
  uint32_t slot_ = 0;
};
struct ClientView {
  ClientFields& f;
  uint32_t slotWord() const { return f.slot_; }
  bool peripheralReset() const { return false; }
  bool frozen() const { return false; }
  uint8_t clientInputs() const { return f.in_; }
  uint8_t& sync1() const { return f.s1_; }
  uint8_t& sync2() const { return f.s2_; }
  uint8_t& syncPrev() const { return f.prev_; }
  uint8_t& clientStatus() const { return f.status_; }
  uint8_t& clientData() const { return f.data_; }
  uint8_t& clientCtrlA() const { return f.ctrlA_; }
  uint8_t& clientCtrlB() const { return f.ctrlB_; }
  uint8_t& clientCmd() const { return f.cmd_; }
  uint8_t& addrWait() const { return f.wait_; }
  uint8_t& hostStatus() const { return f.host_; }
  uint8_t clientShift() const { return f.shift_; }
};

// One unit clock with the synchronised levels going from `before` to `now`
// and an access on the slot (0: none).
uint8_t clientEdge(ClientFields& f, uint8_t before, uint8_t now, uint32_t slot = 0) {
  ClientView v{f};
  f.prev_ = before;
  f.s2_ = now;
  f.slot_ = slot;
  twi::clientClock(v);
  return f.status_;
}
uint32_t access(unsigned offset, uint8_t data, bool write, bool debug = false) {
  return twi::kSelect | (write ? twi::kWrite : twi::kRead) | (debug ? twi::kDebugMaster : 0u) |
         (uint32_t{data} << 10) | (uint32_t{offset} << 18);
}

TEST(TwoWireClient, FlagsFollowTheirEventsAndClears) {
  using namespace twi;
  struct Case {
    const char* what;
    uint8_t ctrlA, status, before, now;
    uint32_t slot;
    uint8_t expect;
  };
  const uint8_t idle = kInScl | kInSda, addr = kInAddr | idle;
  const Case cases[] = {
      {"address event: flag, hold, phase", 0x01, 0x00, idle, addr, 0, 0x61},
      {"address event with the read bit", 0x01, 0x00, idle, addr, 0, 0x63},
      {"data event: flag and hold", 0x01, 0x01, 0, kInByte, 0, 0xA1},
      {"a firmware 1 clears the data flag, which releases the hold", 0x01, 0xA1, 0, 0, access(0xB, 0x80, true), 0x01},
      {"a firmware 0 leaves the flags", 0x01, 0xC1, 0, 0, access(0xB, 0x00, true), 0xC1},
      {"a debug 0 clears them", 0x01, 0xC1, 0, 0, access(0xB, 0x00, true, true), 0x01},
      {"set wins over the clear", 0x01, 0x81, 0, kInByte, access(0xB, 0x80, true), 0xA1},
      {"a command clears both flags", 0x01, 0xE1, 0, 0, access(0xA, 0x03, true), 0x01},
      {"a write of control B without a command does not", 0x01, 0xE1, 0, 0, access(0xA, 0x04, true), 0xE1},
      {"smart mode: reading the data clears the data flag", 0x03, 0xA1, 0, 0, access(0xD, 0, false), 0x01},
      {"not in normal mode", 0x01, 0xA1, 0, 0, access(0xD, 0, false), 0xA1},
      {"a STOP ends the address phase", 0x01, 0x03, kInScl, kInScl | kInSda, 0, 0x02},
      {"with bit 5 and the client addressed it sets the flag", 0x21, 0x03, kInScl | kInQualify,
       kInScl | kInSda | kInQualify, 0, 0x42},
      {"not when the client was not addressed", 0x21, 0x03, kInScl, kInScl | kInSda, 0, 0x02},
      {"the data line rising with the clock line low is no STOP", 0x21, 0x03, kInQualify, kInSda | kInQualify, 0,
       0x03},
      {"levels A and B follow their edges", 0x01, 0x00, 0, kInLevelA | kInLevelB, 0, 0x18},
      {"their falling edges clear them", 0x01, 0x18, kInLevelA | kInLevelB, 0, 0, 0x00},
      {"level B's rise loses to a firmware 1", 0x01, 0x00, 0, kInLevelB, access(0xB, 0x08, true), 0x00},
      {"the host's bus error", 0x01, 0x00, 0, kInBusError, 0, 0x04},
  };
  for (const Case& c : cases) {
    ClientFields f;
    f.ctrlA_ = c.ctrlA;
    f.status_ = c.status;
    f.shift_ = std::string(c.what).find("read bit") != std::string::npos ? 0xA5 : 0xA4;
    EXPECT_EQ(clientEdge(f, c.before, c.now, c.slot), c.expect) << c.what;
  }
}

// An address that arrives while the address/stop flag is still set waits
// and fires in the clock after the flag clears; the data register takes the
// address byte then, and a byte received while the host writes.
TEST(TwoWireClient, AddressEventWaitsForItsFlagAndFillsTheDataRegister) {
  using namespace twi;
  ClientFields f;
  f.status_ = kCApif;
  f.shift_ = 0xA4;
  EXPECT_EQ(clientEdge(f, 0, kInAddr), kCApif | kCClkHold) << "the match holds the clock at once";
  EXPECT_EQ(f.wait_, 1);
  EXPECT_EQ(f.data_, 0);
  EXPECT_EQ(clientEdge(f, kInAddr, kInAddr, access(0xB, kCApif, true)), kCClkHold)
      << "cleared; the hold stays for the address still to answer";
  EXPECT_EQ(clientEdge(f, kInAddr, kInAddr), kCApif | kCClkHold | kCAp) << "the waiting event fires";
  EXPECT_EQ(f.wait_, 0);
  EXPECT_EQ(f.data_, 0xA4);
  f.shift_ = 0x3C;
  clientEdge(f, 0, kInByte);
  EXPECT_EQ(f.data_, 0x3C) << "received while the host writes";
  f.status_ |= kCDir;
  f.shift_ = 0x77;
  clientEdge(f, 0, kInByte);
  EXPECT_EQ(f.data_, 0x3C) << "the host reads: the register keeps what the firmware loads";
  clientEdge(f, 0, 0, access(0xD, 0x5A, true));
  EXPECT_EQ(f.data_, 0x5A);
  clientEdge(f, 0, 0, access(0xA, 0x02, true));
  EXPECT_EQ(f.cmd_, 2) << "the command acts for one clock";
  clientEdge(f, 0, 0);
  EXPECT_EQ(f.cmd_, 0);
}

}  // namespace
