// WA ports: output writes and toggles, pins read through the synchroniser,
// input pins driven by the host, pin-change and external interrupts.
#include <gtest/gtest.h>

#include "tests/wa/wa_fixture.h"

namespace wa_test {
namespace {

TEST(WaPorts, OutputsToggleAndPinsReadBack) {
  WaDevice d;
  d.load(R"(
        ldi r16, 0x0F
        out 0x01, r16       ; pins 0-3 outputs
        ldi r16, 0x03
        out 0x02, r16
        ldi r16, 0x05
        out 0x00, r16       ; toggles bits 0 and 2
        ioset 0x01, 4       ; one more output pin
        in r20, 0x02
        in r21, 0x01
        nop
        nop
        in r22, 0x00        ; outputs read back (pin 2 is the reset input and reads 0);
                            ; input pin 7 as the host drives it
stop:   bra stop
)");
  d.reset();
  d.pokeIo(0x00, 0x80);  // the host drives input pin 7 high
  d.cycle(20);
  EXPECT_EQ(d.reg(20), 0x06);
  EXPECT_EQ(d.reg(21), 0x1F);
  EXPECT_EQ(d.reg(22), 0x82);
  EXPECT_EQ(d.io(0x00), 0x82) << "the debugger sees the pin-input register";
}

// Counts interrupts of vector `vector` (word n) in r18.
std::string handler(unsigned vector, const std::string& setup) {
  return "        .org 0\n        bra start\n        .org " + std::to_string(2 * vector) +
         "\n        bra isr\nstart:\n" + setup +
         "        fset 7\nloop:   bra loop\nisr:    inc r18\n        reti\n";
}

TEST(WaPorts, PinChangeFromAPoke) {
  WaDevice d;
  d.load(handler(2, "        ldi r16, 0x80\n        out 0x0F, r16\n        ldi r16, 1\n        out 0x12, r16\n"));
  d.reset();
  d.cycle(20);
  EXPECT_EQ(d.reg(18), 0);
  d.pokeIo(0x00, 0x80);
  d.cycle(20);
  EXPECT_EQ(d.reg(18), 1);
  EXPECT_EQ(d.io(0x11), 0) << "the entry acknowledged the flag";
  d.pokeIo(0x00, 0x40);  // pin 6 is not in the mask
  d.cycle(20);
  EXPECT_EQ(d.reg(18), 2) << "pin 7 fell";
  d.pokeIo(0x00, 0x00);
  d.cycle(20);
  EXPECT_EQ(d.reg(18), 2);
}

TEST(WaPorts, ExternalInterruptSenses) {
  // Falling edges of pin 9 (port B pin 1), taken once each; a handler that
  // clears the flag by writing 1 to IO 0x14 does not lose the next one.
  WaDevice d;
  d.load("        .org 0\n        bra start\n        .org 2\n        bra isr\nstart:\n"
         "        ldi r16, 2\n        out 0x15, r16\n        ldi r16, 1\n        out 0x13, r16\n"
         "        fset 7\nloop:   bra loop\n"
         "isr:    inc r18\n        ldi r17, 1\n        out 0x14, r17\n        reti\n");
  d.reset();
  d.cycle(10);
  d.pokeIo(0x04, 0x02);
  d.cycle(20);
  EXPECT_EQ(d.reg(18), 0) << "a rising edge is not a falling one";
  for (int edge = 1; edge <= 3; ++edge) {
    d.pokeIo(0x04, 0x00);
    d.cycle(20);
    EXPECT_EQ(d.reg(18), edge);
    d.pokeIo(0x04, 0x02);
    d.cycle(20);
  }
  // Rising edges with sense 3.
  WaDevice r;
  r.load(handler(1, "        ldi r16, 3\n        out 0x15, r16\n        ldi r16, 1\n        out 0x13, r16\n"));
  r.reset();
  r.cycle(10);
  r.pokeIo(0x04, 0x02);
  r.cycle(20);
  EXPECT_EQ(r.reg(18), 1);
  r.pokeIo(0x04, 0x00);
  r.cycle(20);
  EXPECT_EQ(r.reg(18), 1);
}

TEST(WaPorts, LowLevelInterruptRequestsWhilePinNineIsLow) {
  WaDevice d;
  d.load(handler(1, "        ldi r16, 1\n        out 0x13, r16\n"));  // sense 0: low level
  d.reset();
  d.pokeIo(0x04, 0x02);  // pin 9 high: no request
  d.cycle(30);
  EXPECT_EQ(d.reg(18), 0);
  d.pokeIo(0x04, 0x00);
  d.cycle(30);
  EXPECT_GE(d.reg(18), 2) << "taken again while the pin stays low";
  EXPECT_EQ(d.io(0x14), 0) << "the flag stays 0";
  d.pokeIo(0x04, 0x02);
  d.cycle(20);
  const uint8_t count = d.reg(18);
  d.cycle(30);
  EXPECT_EQ(d.reg(18), count);
}

}  // namespace
}  // namespace wa_test
