// Firmware on a booted KA device using the serial port's clocked modes:
// host SPI on PB1 (clock), PB2 (data out) and PB3 (data in), the
// synchronous mode with the clock generated on PB1 or taken from it, and the
// infrared pulse mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint16_t kResults = 0x3800;

class FwSerialModes : public ::testing::Test {
 protected:
  Core& core() { return *h.device().getCore(0); }
  uint8_t io(unsigned address) {
    unsigned char b = 0xEE;
    EXPECT_EQ(core().readMemory(address, 1, &b, SEG_IO), 1);
    return b;
  }
  void pokeIo(unsigned address, uint8_t v) { EXPECT_EQ(core().writeMemory(address, 1, &v, SEG_IO), 1); }
  bool pin(unsigned n) { return (h.m().pin_out_levels >> n) & 1u; }
  KaCpuHarness h;
};

// PB1 and PB2 outputs, baud 0x0100 (a tick every 4 clocks), control C and
// control A from 0x3810/0x3811, receiver and transmitter on; then the byte
// at 0x3812 goes out and the byte received is stored at 0x3800 with the
// status at 0x3801.
constexpr const char* kExchange = R"(
        .org 0
        ldi r16, 0x06
        st  [0x0421], r16
        ldi r16, 0x00
        st  [0x0808], r16
        ldi r16, 0x01
        st  [0x0809], r16
        ld  r16, [0x3810]
        st  [0x0807], r16
        ld  r16, [0x3811]
        st  [0x0805], r16
        ldi r16, 0xC0
        st  [0x0806], r16
        ld  r16, [0x3812]
        st  [0x0802], r16
wait:   ld  r17, [0x0804]
        skbs r17, 7
        bra wait
        ld  r17, [0x0804]
        st  [0x3801], r17
        ld  r16, [0x0800]
        st  [0x3800], r16
done:   bra done
)";

// Host SPI in loopback (receive from the transmit pin): the byte goes out in
// the data order of control C bit 2, a bit at each sampling edge (rising in
// phase 0, falling in phase 1), eight clock periods of two ticks; the clock
// rests low; the byte comes back and both completion flags are set.
TEST_F(FwSerialModes, HostSpiSendsAndReceivesAByte) {
  struct Case {
    uint8_t ctrlC;
    const char* bits;  // on the data pin at the sampling edges
  };
  const Case cases[] = {
      {0xC0, "00011110"},  // most significant bit first, phase 0
      {0xC4, "01111000"},  // least significant bit first
      {0xC2, "00011110"},  // phase 1: sampled on the falling edges
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ctrlC));
    KaCpuHarness k;
    k.load(kExchange);
    k.setSram(0x3810, c.ctrlC);
    k.setSram(0x3811, 0x08);
    k.setSram(0x3812, 0x1E);
    auto sck = [&k] { return ((k.m().pin_out_levels >> 9) & 1u) != 0; };
    auto mosi = [&k] { return ((k.m().pin_out_levels >> 10) & 1u) != 0; };
    ASSERT_TRUE(runUntil(k, 2000, [&] { return k.m().uart_tx_state != 0; }));
    std::string bits;
    int rises = 0;
    long first = -1, last = -1;
    bool prev = sck();
    const bool sampleOnRise = !(c.ctrlC & 0x02);
    for (long n = 0; n < 400; ++n) {
      k.cycle();
      const bool now = sck();
      if (now != prev && now == sampleOnRise) bits += mosi() ? '1' : '0';
      if (now && !prev) {
        ++rises;
        if (first < 0) first = n;
        last = n;
      }
      prev = now;
    }
    EXPECT_EQ(bits, c.bits);
    EXPECT_EQ(rises, 8);
    EXPECT_EQ(last - first, 7 * 8) << "a clock period of two ticks of 4 clocks";
    EXPECT_FALSE(sck()) << "the clock rests low";
    ASSERT_TRUE(k.runTo(static_cast<uint32_t>(k.symbol("done")), 400));
    EXPECT_EQ(k.sram(kResults), 0x1E);
    EXPECT_EQ(k.sram(kResults + 1) & 0xC0, 0xC0);  // receive and transmit complete
  }
}

// Synchronous mode with the clock generated on PB1 (an output): a frame in
// loopback, one bit per clock period (two ticks of 4 clocks), so 8N1 takes
// ten periods against 160 ticks asynchronously; even parity with 7 bits
// round-trips too.
TEST_F(FwSerialModes, SynchronousFrameWithTheClockGenerated) {
  struct Case {
    uint8_t ctrlC, byte;
    int bits;
  };
  const Case cases[] = {{0x43, 0x5A, 10}, {0x62, 0x35, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ctrlC));
    KaCpuHarness k;
    k.load(kExchange);
    k.setSram(0x3810, c.ctrlC);
    k.setSram(0x3811, 0x08);
    k.setSram(0x3812, c.byte);
    ASSERT_TRUE(runUntil(k, 2000, [&] { return k.m().uart_tx_buffer_full != 0 || k.m().uart_tx_state != 0; }));
    int toggles = 0;
    long cycles = 0;
    bool prev = (k.m().pin_out_levels >> 9) & 1u;
    while (!(k.m().uart_rxc & 1u) && cycles < 2000) {
      k.cycle(), ++cycles;
      const bool now = (k.m().pin_out_levels >> 9) & 1u;
      toggles += now != prev;
      prev = now;
    }
    EXPECT_NEAR(cycles, c.bits * 8, 12);
    EXPECT_GE(toggles, 2 * c.bits);
    ASSERT_TRUE(k.runTo(static_cast<uint32_t>(k.symbol("done")), 400));
    EXPECT_EQ(k.sram(kResults), c.byte);
    EXPECT_EQ(k.sram(kResults + 1) & 0x80, 0x80);
  }
}

// Synchronous mode with PB1 an input: the test clocks a frame in on PB3,
// changing the data when the clock pin falls; the port samples at its
// rising edges.
TEST_F(FwSerialModes, SynchronousReceiveOnAnExternalClock) {
  h.load(R"(
        .org 0
        ldi r16, 0x04
        st  [0x0421], r16
        ldi r16, 0x43
        st  [0x0807], r16
        ldi r16, 0x00
        st  [0x0808], r16
        ldi r16, 0x01
        st  [0x0809], r16
        ldi r16, 0xC0
        st  [0x0806], r16
wait:   ld  r17, [0x0804]
        skbs r17, 7
        bra wait
        ld  r16, [0x0800]
        st  [0x3800], r16
done:   bra done
)");
  auto period = [&](bool data) {
    pokeIo(0x0428, data ? 0x08 : 0x00);
    for (int i = 0; i < 20; ++i) h.cycle();
    pokeIo(0x0428, static_cast<uint8_t>(0x02 | (data ? 0x08 : 0x00)));
    for (int i = 0; i < 20; ++i) h.cycle();
  };
  for (int i = 0; i < 10; ++i) period(true);  // idle line
  const unsigned frame = 0x200 | (0x96 << 1);  // start 0, 0x96, stop 1
  for (int b = 0; b < 10; ++b) period((frame >> b) & 1u);
  for (int i = 0; i < 3; ++i) period(true);
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 400));
  EXPECT_EQ(h.sram(kResults), 0x96);
  EXPECT_EQ((h.m().pin_dir >> 9) & 1u, 0u) << "the clock pin stays an input";
}

// Infrared mode in loopback: each 0 bit (the start bit among them) is a low
// pulse on the transmit pin, of 3 sample ticks (12 clocks here) with IO
// 0x080D at 0, else of that many clocks; the detector hands each pulse to
// the receiver as a 0 bit, and the byte comes back.
TEST_F(FwSerialModes, InfraredPulsesForTheZeroBits) {
  struct Case {
    uint8_t txPulse, rxFilter;
    long width;
  };
  const Case cases[] = {{0, 0, 12}, {5, 2, 5}};
  const std::string lengths = R"(
        ld  r16, [0x3813]
        st  [0x080D], r16
        ld  r16, [0x3814]
        st  [0x080E], r16
)";
  std::string program = kExchange;
  program.insert(program.find("        ldi r16, 0x06"), lengths);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.txPulse));
    KaCpuHarness k;
    k.load(program);
    k.setSram(0x3810, 0x83);  // infrared, 8 bits
    k.setSram(0x3811, 0x08);
    k.setSram(0x3812, 0xA5);
    k.setSram(0x3813, c.txPulse);
    k.setSram(0x3814, c.rxFilter);
    ASSERT_TRUE(runUntil(k, 2000, [&] { return k.m().uart_tx_state != 0; }));
    std::vector<long> widths;
    long low = 0;
    for (long n = 0; n < 700; ++n) {
      k.cycle();
      if (!((k.m().pin_out_levels >> 10) & 1u))
        ++low;
      else if (low)
        widths.push_back(low), low = 0;
    }
    ASSERT_EQ(widths.size(), 5u) << "the start bit and the four 0 bits of 0xA5";
    for (long w : widths) EXPECT_NEAR(w, c.width, 1);
    ASSERT_TRUE(k.runTo(static_cast<uint32_t>(k.symbol("done")), 400));
    EXPECT_EQ(k.sram(kResults), 0xA5);
  }
}

}  // namespace
}  // namespace ka_test
