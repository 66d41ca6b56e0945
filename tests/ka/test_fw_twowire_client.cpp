// Firmware on a booted KA device as a two-wire client (IO 0x0819-0x081E):
// the test plays the host on the lines (clock PB0, data PB1), bit by bit,
// and waits while the client holds the clock line low. The firmware answers
// each address, data and STOP event from its interrupt (vector 24).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint16_t kStatusLog = 0x3800, kDataLog = 0x3840;

// The client firmware: own address 0x52, both interrupts, STOP sets the
// address/stop flag. Each interrupt logs the status byte at X. An address
// logs the address byte at Z and is acknowledged; a byte written by the host
// is logged at Z and acknowledged; a byte the host reads is taken from Y
// until the host answers with a NACK, which completes the transaction; a
// STOP logs 0xEE at Z and completes it.
const char* const kClient = R"(
        .org 0
        jmp start
        .org 0x60
        jmp isr
start:  ldi r26, 0x00
        ldi r27, 0x38
        ldi r28, 0x20
        ldi r29, 0x38
        ldi r30, 0x40
        ldi r31, 0x38
        ldi r16, 0x5A
        st  [0x3820], r16
        ldi r16, 0xC3
        st  [0x3821], r16
        ldi r16, 0xA4
        st  [0x081C], r16
        ldi r16, 0xE1
        st  [0x0819], r16
        fset 7
done:   bra done
isr:    push r16
        push r17
        ld   r16, [0x081B]
        st   [x+], r16
        skbc r16, 6
        bra  addr
        skbc r16, 1
        bra  send
        ld   r17, [0x081D]
        st   [z+], r17
        ldi  r17, 0x03
        st   [0x081A], r17
        bra  out
send:   skbc r16, 4
        bra  last
        ld   r17, [y+]
        st   [0x081D], r17
        ldi  r17, 0x03
        st   [0x081A], r17
        bra  out
last:   ldi  r17, 0x02
        st   [0x081A], r17
        bra  out
addr:   skbs r16, 0
        bra  stop
        ld   r17, [0x081D]
        st   [z+], r17
        ldi  r17, 0x03
        st   [0x081A], r17
        bra  out
stop:   ldi  r17, 0x02
        st   [0x081A], r17
        ldi  r17, 0xEE
        st   [z+], r17
out:    pop r17
        pop r16
        reti
)";

// The host on the lines. A line is high unless the host or the device pulls
// it low; the device pulls a line by turning its pin into an output.
class TestHost {
 public:
  explicit TestHost(KaCpuHarness& h) : h_(h) {}

  bool sclLine() const { return scl_ && !((h_.m().pin_dir >> 8) & 1u); }
  bool sdaLine() const { return sda_ && !((h_.m().pin_dir >> 9) & 1u); }
  // Cycles the clock line spent held low by the device, over the whole run.
  int stretched() const { return stretched_; }

  void wait(int cycles) {
    for (int i = 0; i < cycles; ++i) cycle();
  }
  void start() {
    sda_ = scl_ = true;
    wait(kHalf);
    sda_ = false;
    wait(kHalf);
    scl_ = false;
    wait(kHalf);
  }
  void stop() {
    sda_ = false;
    wait(kHalf);
    releaseClock();
    wait(kHalf);
    sda_ = true;
    wait(kHalf);
  }
  // One bit: set up while the clock is low, sampled while it is high, held
  // a little after the clock falls.
  bool bit(bool out) {
    sda_ = out;
    wait(kHalf);
    releaseClock();
    wait(kHalf / 2);
    const bool in = sdaLine();
    wait(kHalf / 2);
    scl_ = false;
    wait(kHold);
    return in;
  }
  // A byte sent, most significant bit first; true when the device
  // acknowledged it.
  bool send(uint8_t byte) {
    for (int b = 7; b >= 0; --b) bit((byte >> b) & 1u);
    return !bit(true);
  }
  uint8_t receive(bool ack) {
    unsigned byte = 0;
    for (int b = 0; b < 8; ++b) byte = (byte << 1) | (bit(true) ? 1u : 0u);
    bit(!ack);
    return static_cast<uint8_t>(byte);
  }

 private:
  // Half a clock period, and the time the data line holds after the clock
  // line falls (the client takes the data line at that edge).
  static constexpr int kHalf = 24, kHold = 4;
  void cycle() {
    const uint8_t lines = static_cast<uint8_t>((sclLine() ? 1u : 0u) | (sdaLine() ? 2u : 0u));
    unsigned char v = lines;
    h_.device().getCore(0)->writeMemory(0x0428, 1, &v, SEG_IO);
    h_.cycle();
  }
  // Releases the clock line and waits while the device stretches it.
  void releaseClock() {
    scl_ = true;
    for (int i = 0; i < 4000 && !sclLine(); ++i, ++stretched_) cycle();
    cycle();
  }

  KaCpuHarness& h_;
  bool scl_ = true, sda_ = true;
  int stretched_ = 0;
};

class FwTwoWireClient : public ::testing::Test {
 protected:
  void SetUp() override {
    h.load(kClient);
    ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 2000));
  }
  std::vector<uint8_t> log(uint16_t at, unsigned n) {
    std::vector<uint8_t> out;
    for (unsigned i = 0; i < n; ++i) out.push_back(h.sram(static_cast<uint16_t>(at + i)));
    return out;
  }
  KaCpuHarness h;
};

// A write of two bytes and a read of two bytes, each ended by a STOP: the
// client acknowledges its address and the bytes written, holds the clock
// line while its firmware answers, and sends the bytes its firmware loads.
TEST_F(FwTwoWireClient, AnswersAWriteAndAReadFromItsInterrupt) {
  TestHost host(h);
  host.wait(50);
  host.start();
  EXPECT_TRUE(host.send(0xA4));
  EXPECT_TRUE(host.send(0x11));
  EXPECT_TRUE(host.send(0x22));
  host.stop();
  host.wait(200);
  host.start();
  EXPECT_TRUE(host.send(0xA5));
  EXPECT_EQ(host.receive(true), 0x5A);
  EXPECT_EQ(host.receive(false), 0xC3);
  host.stop();
  host.wait(200);
  EXPECT_GT(host.stretched(), 0) << "the client held the clock line while its firmware answered";
  EXPECT_TRUE(host.sclLine());
  EXPECT_TRUE(host.sdaLine());
  // Status at each interrupt: the address (flag, hold, address phase; the
  // direction for the read), the bytes written, the STOP (flag only), the
  // bytes read, the last with the host's NACK, which the STOP still shows.
  EXPECT_EQ(log(kStatusLog, 10), (std::vector<uint8_t>{0x61, 0xA1, 0xA1, 0x40, 0x63, 0xA3, 0xA3, 0xB3, 0x52, 0x00}));
  EXPECT_EQ(log(kDataLog, 7), (std::vector<uint8_t>{0xA4, 0x11, 0x22, 0xEE, 0xA5, 0xEE, 0x00}));
  EXPECT_EQ(h.m().twi_slave_state, 1) << "idle after the STOP";
  EXPECT_EQ(h.readIo(0x081B) & 0xE0, 0x00);
}

// Another address gets no acknowledge, no interrupt and no clock hold.
TEST_F(FwTwoWireClient, IgnoresAnotherAddress) {
  TestHost host(h);
  host.wait(50);
  host.start();
  EXPECT_FALSE(host.send(0xA6));
  EXPECT_FALSE(host.send(0x11));
  host.stop();
  host.wait(100);
  EXPECT_EQ(host.stretched(), 0);
  EXPECT_EQ(h.sram(kStatusLog), 0x00);
  EXPECT_EQ(h.readIo(0x081B), 0x00);
}

}  // namespace
}  // namespace ka_test
