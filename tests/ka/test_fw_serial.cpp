// Firmware on a booted KA device using its serial port (IO 0x0800): reset
// values, frames on the transmit pin PB2 with their length, loopback
// through the transmit pin, a frame driven by the test on the receive pin
// PB3, the two-level transmit path and the receive buffer's overflow,
// parity and 9-bit sizes, and the three interrupts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint16_t kResults = 0x3800;

class FwSerial : public ::testing::Test {
 protected:
  Core& core() { return *h.device().getCore(0); }
  uint8_t io(unsigned address) {
    unsigned char b = 0xEE;
    EXPECT_EQ(core().readMemory(address, 1, &b, SEG_IO), 1);
    return b;
  }
  void pokeIo(unsigned address, uint8_t v) { EXPECT_EQ(core().writeMemory(address, 1, &v, SEG_IO), 1); }
  bool txPin() { return (h.m().pin_out_levels >> 10) & 1u; }
  // Runs to the first start bit: PB2 goes high when the transmitter is
  // enabled, then low.
  bool runToStartBit() {
    return runUntil(h, 2000, [&] { return txPin(); }) && runUntil(h, 2000, [&] { return !txPin(); });
  }
  // Replaces each NAME in `text` by its value.
  static std::string with(std::string text, const std::vector<std::pair<std::string, unsigned>>& names) {
    for (const auto& n : names) {
      for (std::size_t at = text.find(n.first); at != std::string::npos; at = text.find(n.first))
        text.replace(at, n.first.size(), std::to_string(n.second));
    }
    return text;
  }
  KaCpuHarness h;
};

// Sets up the port: PB2 an output, the baud value, control C, control A with
// loopback, then receiver and transmitter on.
constexpr const char* kSetup = R"(
        ldi r16, 0x04
        st  [0x0421], r16
        ldi r16, BAUDLO
        st  [0x0808], r16
        ldi r16, BAUDHI
        st  [0x0809], r16
        ldi r16, CTRLC
        st  [0x0807], r16
        ldi r16, CTRLA
        st  [0x0805], r16
        ldi r16, 0xC0
        st  [0x0806], r16
)";

// Every register as firmware reads it after reset (0x0A and 0x0F read 0),
// and as the debugger reads the mapped ones. The debugger's 0x0801 shows the
// buffer head unmasked, whose empty entry has data bit 8 set.
TEST_F(FwSerial, RegistersTakeTheirResetValues) {
  h.load(R"(
        .org 0
        ldi r26, 0x00
        ldi r27, 0x38
        ldi r30, 0x00
        ldi r31, 0x08
        ldi r20, 16
next:   ld  r16, [z+]
        st  [x+], r16
        dec r20
        bfc 1, next
done:   bra done
)");
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 400));
  for (int i = 0; i < 4; ++i) h.cycle();
  for (unsigned k = 0; k < 16; ++k) {
    const uint8_t expect = k == 4 ? 0x20 : k == 7 ? 0x03 : 0x00;
    EXPECT_EQ(h.sram(kResults + k), expect) << k;
    if (k != 0x1 && k != 0xA && k != 0xF) {
      EXPECT_EQ(io(0x0800 + k), expect) << k;
    }
  }
}

// A frame of 0x55 in 8N1 sent with loopback: the pin shows start bit, the
// data least significant bit first and the stop bit, each bit baud/4 main
// cycles long; the byte arrives in the receive buffer with the receive
// complete flag, and a CPU read of 0x0800 pops it.
struct FrameCase {
  unsigned baud;
  unsigned frameCycles;  // start edge to transmit complete
};
class FwSerialFrames : public FwSerial, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FwSerialFrames, LoopbackFrameOnThePinAndInTheBuffer) {
  const FrameCase c = GetParam();
  h.load(with(std::string(".org 0\n") + kSetup + R"(
        ldi r16, 0x55
        st  [0x0802], r16
wait:   ld  r17, [0x0804]
        skbc r17, 7
        bra got
        bra wait
got:    ld  r18, [0x0804]
        st  [0x3801], r18
        ld  r18, [0x0800]
        st  [0x3800], r18
        ld  r18, [0x0804]
        st  [0x3802], r18
done:   bra done
)",
                   {{"BAUDLO", c.baud & 0xFF}, {"BAUDHI", c.baud >> 8}, {"CTRLC", 0x03}, {"CTRLA", 0x08}}));
  // The start edge.
  ASSERT_TRUE(runToStartBit());
  // Sample each bit in its middle: start 0, 0x55 from bit 0, stop 1.
  const double bit = c.baud / 4.0;
  std::string bits;
  long at = 0;
  for (int b = 0; b < 10; ++b) {
    const long mid = static_cast<long>(bit * b + bit / 2);
    while (at < mid) h.cycle(), ++at;
    bits += txPin() ? '1' : '0';
  }
  EXPECT_EQ(bits, "0101010101");
  ASSERT_TRUE(runUntil(h, 2000, [&] { ++at; return (io(0x0804) & 0x40) != 0; }));
  EXPECT_NEAR(at, static_cast<long>(c.frameCycles), 6);
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 4000));
  for (int i = 0; i < 4; ++i) h.cycle();
  EXPECT_EQ(h.sram(kResults), 0x55);
  // Receive complete and data register empty; the stop bit is sampled in
  // its middle, before its end completes the transmission.
  EXPECT_EQ(h.sram(kResults + 1) & 0xE0, 0xA0);
  EXPECT_EQ(h.sram(kResults + 2) & 0x80, 0x00);  // popped
}

// 0x0100: 4 main cycles per sample tick, 640 per frame; 0x0120 adds half a
// cycle per tick (every second period one cycle longer): 720.
INSTANTIATE_TEST_SUITE_P(Baud, FwSerialFrames, ::testing::Values(FrameCase{0x0100, 640}, FrameCase{0x0120, 720}));

TEST_F(FwSerial, ByteDrivenOnTheReceivePinArrives) {
  h.load(with(std::string(".org 0\n") + kSetup + "done: bra done\n",
              {{"BAUDLO", 0x00}, {"BAUDHI", 0x01}, {"CTRLC", 0x03}, {"CTRLA", 0x00}}));
  pokeIo(0x0428, 0x08);  // PB3 idle high
  for (int i = 0; i < 300; ++i) h.cycle();
  const unsigned frame = 0x200 | (0xA7 << 1);  // start 0, 0xA7, stop 1
  for (int b = 0; b < 10; ++b) {
    pokeIo(0x0428, ((frame >> b) & 1u) ? 0x08 : 0x00);
    for (int i = 0; i < 64; ++i) h.cycle();
  }
  for (int i = 0; i < 20; ++i) h.cycle();
  EXPECT_EQ(io(0x0804) & 0x80, 0x80);
  EXPECT_EQ(io(0x0800), 0xA7);
  EXPECT_EQ(io(0x0801) & 0x86, 0x80);  // complete, no frame or parity error
}

// The debugger's store into the receive data register stays while the port
// runs, and firmware reads it.
TEST_F(FwSerial, DebuggerStoreIntoTheReceiveHeadStays) {
  h.load(with(std::string(".org 0\n") + kSetup + R"(
        ldi r20, 100
pause:  dec r20
        bfc 1, pause
        ld  r18, [0x0800]
        st  [0x3800], r18
done:   bra done
)",
                   {{"BAUDLO", 0x00}, {"BAUDHI", 0x01}, {"CTRLC", 0x03}, {"CTRLA", 0x00}}));
  for (int i = 0; i < 60; ++i) h.cycle();
  pokeIo(0x0800, 0x77);
  for (int i = 0; i < 20; ++i) h.cycle();
  EXPECT_EQ(io(0x0800), 0x77);
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 2000));
  for (int i = 0; i < 4; ++i) h.cycle();
  EXPECT_EQ(h.sram(kResults), 0x77);
}

// Three back-to-back writes: the data register stays full (bit 5 clear)
// until the first frame has gone; all three bytes arrive in order.
TEST_F(FwSerial, ThreeWritesKeepTheDataRegisterFullUntilTheFirstFrameHasGone) {
  h.load(with(std::string(".org 0\n") + kSetup + R"(
        ldi r16, 0x31
        st  [0x0802], r16
        ldi r16, 0x32
        st  [0x0802], r16
        ldi r16, 0x33
        st  [0x0802], r16
        ld  r16, [0x0804]
        st  [0x3803], r16
        ldi r26, 0x00
        ldi r27, 0x38
        ldi r20, 3
wait:   ld  r17, [0x0804]
        skbc r17, 7
        bra got
        bra wait
got:    ld  r18, [0x0800]
        st  [x+], r18
        dec r20
        bfc 1, wait
done:   bra done
)",
                   {{"BAUDLO", 0x00}, {"BAUDHI", 0x01}, {"CTRLC", 0x03}, {"CTRLA", 0x08}}));
  ASSERT_TRUE(runToStartBit());
  // The third write fills the data register a few cycles into the first
  // frame; it empties when the second byte moves on at the first frame's end.
  long full = 0;
  ASSERT_TRUE(runUntil(h, 100, [&] { ++full; return (io(0x0804) & 0x20) == 0; }));
  EXPECT_LT(full, 20);
  ASSERT_TRUE(runUntil(h, 2000, [&] { ++full; return (io(0x0804) & 0x20) != 0; }));
  EXPECT_NEAR(full, 640, 8);
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 8000));
  for (int i = 0; i < 4; ++i) h.cycle();
  EXPECT_EQ(h.sram(kResults + 3) & 0x20, 0x00);
  EXPECT_EQ(h.sram(kResults + 0), 0x31);
  EXPECT_EQ(h.sram(kResults + 1), 0x32);
  EXPECT_EQ(h.sram(kResults + 2), 0x33);
}

// With both entries unread the third frame is lost; the next frame stored
// carries the overflow bit (0x0801 bit 6).
TEST_F(FwSerial, AFrameLostToAFullBufferMarksTheNextOne) {
  h.load(with(std::string(".org 0\n") + kSetup + R"(
        ldi r16, 0x41
        st  [0x0802], r16
        ldi r16, 0x42
        st  [0x0802], r16
        ldi r16, 0x43
        st  [0x0802], r16
wtx:    ld  r17, [0x0804]
        skbs r17, 6
        bra wtx
        ldi r17, 0x40
        st  [0x0804], r17
wrx:    ld  r17, [0x0804]
        skbs r17, 5
        bra wrx
        ldi r20, 200
pause:  dec r20
        bfc 1, pause
        ld  r18, [0x0800]
        st  [0x3800], r18
        ld  r18, [0x0800]
        st  [0x3801], r18
        ldi r16, 0x44
        st  [0x0802], r16
wait:   ld  r17, [0x0804]
        skbc r17, 7
        bra got
        bra wait
got:    ld  r18, [0x0801]
        st  [0x3802], r18
        ld  r18, [0x0800]
        st  [0x3803], r18
done:   bra done
)",
                   {{"BAUDLO", 0x00}, {"BAUDHI", 0x01}, {"CTRLC", 0x03}, {"CTRLA", 0x08}}));
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 20000));
  for (int i = 0; i < 4; ++i) h.cycle();
  EXPECT_EQ(h.sram(kResults + 0), 0x41);
  EXPECT_EQ(h.sram(kResults + 1), 0x42);
  EXPECT_EQ(h.sram(kResults + 2) & 0x40, 0x40);
  EXPECT_EQ(h.sram(kResults + 3), 0x44);
}

// Character formats round-trip through loopback: parity, two stop bits, the
// smaller sizes (masked view) and 9 bits low byte first, where the read of
// 0x0801 pops.
struct FormatCase {
  uint8_t ctrlC;
  uint8_t dataLo, dataHi;
  uint8_t expectLo, expectHi;  // 0x0800 and 0x0801 bits 2:0
};
class FwSerialFormats : public FwSerial, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FwSerialFormats, RoundTrip) {
  const FormatCase c = GetParam();
  h.load(with(std::string(".org 0\n") + kSetup + R"(
        ldi r17, DHI
        ldi r16, DLO
        st  [0x0802], r16
        st  [0x0803], r17
wait:   ld  r17, [0x0804]
        skbc r17, 7
        bra got
        bra wait
got:    ld  r18, [0x0800]
        st  [0x3800], r18
        ld  r18, [0x0801]
        st  [0x3801], r18
        ld  r18, [0x0804]
        st  [0x3802], r18
done:   bra done
)",
                   {{"BAUDLO", 0x00}, {"BAUDHI", 0x01}, {"CTRLC", c.ctrlC}, {"CTRLA", 0x08}, {"DLO", c.dataLo},
                    {"DHI", c.dataHi}}));
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 8000));
  for (int i = 0; i < 4; ++i) h.cycle();
  EXPECT_EQ(h.sram(kResults), c.expectLo);
  EXPECT_EQ(h.sram(kResults + 1) & 0x07, c.expectHi);
  EXPECT_EQ(h.sram(kResults + 2) & 0x80, 0x00);  // one read popped the entry
}

// In size 6 the write of 0x0803 is the last and the data bit 8 comes from
// it; the writes above store 0x0803 after 0x0802 for that reason (the other
// sizes send on the 0x0802 write and ignore the second 0x0803 write).
INSTANTIATE_TEST_SUITE_P(Formats, FwSerialFormats,
                         ::testing::Values(FormatCase{0x23, 0xC3, 0, 0xC3, 0},   // 8E1
                                           FormatCase{0x33, 0xC2, 0, 0xC2, 0},   // 8O1
                                           FormatCase{0x0B, 0x5A, 0, 0x5A, 0},   // 8N2
                                           FormatCase{0x00, 0xFF, 0, 0x1F, 0},   // 5N1
                                           FormatCase{0x22, 0x7E, 0, 0x7E, 0},   // 7E1
                                           FormatCase{0x06, 0x3C, 1, 0x3C, 1})); // 9-bit, low first

// The three interrupts: receive complete (vector 27), data register empty
// (28) and transmit complete (29), each counted by its handler.
TEST_F(FwSerial, InterruptsOfTheThreeLines) {
  h.load(with(R"(
        .org 0
        jmp start
        .org 0x6C
        jmp rxc
        .org 0x70
        jmp dre
        .org 0x74
        jmp txc
start:
)" + std::string(kSetup) + R"(
        ldi r16, 0
        st  [0x3800], r16
        st  [0x3801], r16
        st  [0x3802], r16
        st  [0x3803], r16
        ldi r16, 0xE8
        st  [0x0805], r16
        fset 7
done:   bra done
rxc:    push r16
        ld  r16, [0x0800]
        st  [0x3803], r16
        ld  r16, [0x3800]
        inc r16
        st  [0x3800], r16
        pop r16
        reti
dre:    push r16
        ld  r16, [0x3801]
        inc r16
        st  [0x3801], r16
        ldi r16, 0x9A
        st  [0x0802], r16
        ldi r16, 0xC8
        st  [0x0805], r16
        pop r16
        reti
txc:    push r16
        ld  r16, [0x3802]
        inc r16
        st  [0x3802], r16
        ldi r16, 0x40
        st  [0x0804], r16
        pop r16
        reti
)",
                   {{"BAUDLO", 0x00}, {"BAUDHI", 0x01}, {"CTRLC", 0x03}, {"CTRLA", 0x08}}));
  for (int i = 0; i < 2000; ++i) h.cycle();
  EXPECT_EQ(h.sram(kResults + 1), 1);     // one data-register-empty entry, which sends a byte
  EXPECT_EQ(h.sram(kResults + 2), 1);     // its transmit complete
  EXPECT_EQ(h.sram(kResults + 0), 1);     // its reception
  EXPECT_EQ(h.sram(kResults + 3), 0x9A);
  EXPECT_EQ(io(0x0804) & 0xC0, 0x00);
}

}  // namespace
}  // namespace ka_test
