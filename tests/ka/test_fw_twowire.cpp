// Firmware on a booted KA device using the two-wire unit's host side (IO
// 0x0810): the registers' write rules, the bus state forced idle, the bus
// error of an address written on an unknown bus, and a write transfer to a
// client that the test plays on the lines (clock PB0, data PB1), with the
// host interrupt.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint16_t kResults = 0x3800;

class FwTwoWire : public ::testing::Test {
 protected:
  Core& core() { return *h.device().getCore(0); }
  uint8_t io(unsigned address) {
    unsigned char b = 0xEE;
    EXPECT_EQ(core().readMemory(address, 1, &b, SEG_IO), 1);
    return b;
  }
  void pokeIo(unsigned address, uint8_t v) { EXPECT_EQ(core().writeMemory(address, 1, &v, SEG_IO), 1); }
  void runToDone(int limit = 4000) {
    ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), limit));
    for (int i = 0; i < 4; ++i) h.cycle();
  }
  KaCpuHarness h;
};

// Each write is read back by the program; the cases run in order.
struct RuleCase {
  uint16_t address;
  uint8_t write, expect;
};
const RuleCase kRules[] = {
    {0x0810, 0xFF, 0x1E},  // bit 0 cleared by the write; bits 4:1 stored
    {0x0811, 0xFF, 0x00},  // the debug master's only
    {0x0812, 0xFF, 0x01},
    {0x0814, 0xFF, 0x04},  // the command and flush bits are strobes
    {0x0816, 0xA7, 0xA7},
    {0x0818, 0x5C, 0x5C},
    {0x0819, 0xFF, 0xE7},
    {0x081A, 0xFF, 0x06},
    {0x081C, 0x35, 0x35},
    {0x081D, 0x96, 0x96},
    {0x081E, 0x3B, 0x3B},
    {0x081F, 0xFF, 0x01},
    {0x081F, 0x00, 0x00},
    {0x0813, 0xDE, 0xDE},  // host control A without the enable
};

TEST_F(FwTwoWire, WritesFollowEachRegistersRules) {
  std::string src = ".org 0\n        ldi r26, 0x00\n        ldi r27, 0x38\n";
  for (const RuleCase& c : kRules) {
    src += "        ldi r16, " + std::to_string(c.write) + "\n";
    src += "        st  [" + std::to_string(c.address) + "], r16\n";
    src += "        ld  r17, [" + std::to_string(c.address) + "]\n";
    src += "        st  [x+], r17\n";
  }
  src += "done:   bra done\n";
  h.load(src);
  runToDone();
  for (std::size_t k = 0; k < sizeof kRules / sizeof kRules[0]; ++k)
    EXPECT_EQ(h.sram(kResults + k), kRules[k].expect) << std::hex << kRules[k].address;
}

// Enabled, the host sees an unknown bus; writing 1 to the bus-state bits
// makes it idle. An address written on an unknown bus sets the bus error and
// the write flag and starts nothing.
TEST_F(FwTwoWire, BusStateForcedIdleAndBusErrorOnAnUnknownBus) {
  h.load(R"(
        .org 0
        ldi r16, 0x01
        st  [0x0813], r16
        ldi r16, 0xA0
        st  [0x0817], r16
        nop
        nop
        ld  r17, [0x0815]
        st  [0x3800], r17
        ldi r16, 0x45
        st  [0x0815], r16
        nop
        ld  r17, [0x0815]
        st  [0x3801], r17
done:   bra done
)");
  pokeIo(0x0428, 0x03);  // both lines high
  runToDone();
  EXPECT_EQ(h.sram(kResults + 0), 0x44);  // write flag, bus error, bus unknown
  EXPECT_EQ(h.sram(kResults + 1), 0x01);  // flags cleared, bus idle
  EXPECT_EQ(h.m().tw_host_state, 0);
}

// A write of two bytes to a client the test plays: the lines are pulled
// high unless the host (an output pin) or the client pulls them low; the
// client acknowledges each byte. The host raises its write flag (vector 25)
// after each acknowledge and holds the clock low until the next command; a
// STOP command ends the transfer and leaves the bus idle.
TEST_F(FwTwoWire, HostWritesTwoBytesToATestSideClient) {
  h.load(R"(
        .org 0
        jmp start
        .org 0x64
        jmp isr
start:  ldi r16, 0
        st  [0x3804], r16
        ldi r16, 10
        st  [0x0816], r16
        ldi r16, 0x41
        st  [0x0813], r16
        ldi r16, 0x01
        st  [0x0815], r16
        fset 7
        ldi r16, 0xA0
        st  [0x0817], r16
w1:     ld  r17, [0x3804]
        skeq r17, r16
        bra w1
done:   bra done
isr:    push r16
        push r17
        ld  r16, [0x3804]
        inc r16
        st  [0x3804], r16
        ld  r17, [0x0815]
        cmpi r16, 1
        bfc 1, second
        st  [0x3800], r17
        ldi r17, 0x3C
        st  [0x0818], r17
        bra out
second: st  [0x3801], r17
        ldi r17, 0x03
        st  [0x0814], r17
        ldi r16, 0xA0
        st  [0x3804], r16
out:    pop r17
        pop r16
        reti
)");
  // The client: bytes seen at the clock's rising edges after a START, and
  // its acknowledge from the falling edge after a byte's eighth bit to the
  // next falling edge.
  bool scl = true, sda = true, ack = false, ackNext = false, started = false, stopped = false;
  unsigned byte = 0, bits = 0;
  std::vector<unsigned> bytes;
  for (int i = 0; i < 6000 && !stopped; ++i) {
    const auto& m = h.m();
    const bool hostScl = (m.pin_dir >> 8) & 1u, hostSda = (m.pin_dir >> 9) & 1u;
    const bool nscl = !hostScl, nsda = !hostSda && !ack;
    if (scl && nscl && sda && !nsda) started = true, bits = 0, byte = 0;
    if (scl && nscl && !sda && nsda && started && bytes.size() == 2) stopped = true;
    if (started && !scl && nscl && !ack) {
      byte = (byte << 1) | (nsda ? 1u : 0u);
      if (++bits == 8) bytes.push_back(byte), byte = 0, bits = 0, ackNext = true;
    }
    if (started && scl && !nscl) {
      if (ack)
        ack = false;
      else if (ackNext)
        ack = true, ackNext = false;
    }
    scl = nscl;
    sda = !hostSda && !ack;
    pokeIo(0x0428, static_cast<uint8_t>((scl ? 1u : 0u) | (sda ? 2u : 0u)));
    h.cycle();
  }
  EXPECT_TRUE(stopped);
  ASSERT_EQ(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xA0u);
  EXPECT_EQ(bytes[1], 0x3Cu);
  EXPECT_EQ(h.sram(kResults + 0) & 0xF0, 0x60);  // write flag, clock held, acknowledged
  EXPECT_EQ(h.sram(kResults + 1) & 0xF0, 0x60);
  EXPECT_EQ(h.sram(kResults + 1) & 0x03, 0x02);  // the host owns the bus
  for (int i = 0; i < 200; ++i) {
    pokeIo(0x0428, 0x03);
    h.cycle();
  }
  EXPECT_EQ(io(0x0815) & 0x03, 0x01);  // idle after the STOP
  EXPECT_EQ(h.m().tw_host_state, 0);
}

// A read of two bytes in smart mode: reading the data register with the
// acknowledge action ACK acknowledges and starts the next byte; the last
// byte gets a NACK with the STOP command.
TEST_F(FwTwoWire, HostReadsTwoBytesInSmartMode) {
  h.load(R"(
        .org 0
        jmp start
        .org 0x64
        jmp isr
start:  ldi r16, 0
        st  [0x3804], r16
        ldi r16, 10
        st  [0x0816], r16
        ldi r16, 0x83
        st  [0x0813], r16
        ldi r16, 0x01
        st  [0x0815], r16
        fset 7
        ldi r16, 0xA1
        st  [0x0817], r16
done:   bra done
isr:    push r16
        push r17
        ld  r16, [0x3804]
        inc r16
        st  [0x3804], r16
        ld  r17, [0x0815]
        st  [0x3805], r17
        cmpi r16, 1
        bfc 1, second
        ld  r17, [0x0818]
        st  [0x3800], r17
        bra out
second: ldi r17, 0x07
        st  [0x0814], r17
        ld  r17, [0x0818]
        st  [0x3801], r17
out:    pop r17
        pop r16
        reti
)");
  const unsigned send[2] = {0x5A, 0xC3};
  bool scl = true, sda = true, started = false, stopped = false, reading = false;
  bool ack = false, drive = true;  // drive: the client's data level
  unsigned bits = 0, rises = 0, next = 0;
  std::vector<bool> hostAcks;
  unsigned address = 0;
  for (int i = 0; i < 8000 && !stopped; ++i) {
    const auto& m = h.m();
    const bool hostScl = (m.pin_dir >> 8) & 1u, hostSda = (m.pin_dir >> 9) & 1u;
    const bool nscl = !hostScl;
    const bool nsda = !hostSda && !ack && drive;
    if (scl && nscl && sda && !nsda && !reading) started = true, bits = 0;
    if (scl && nscl && !sda && nsda && started && reading && next == 2) stopped = true;
    if (started && !scl && nscl) {  // rising edge
      if (!reading && !ack && bits < 8) address = (address << 1) | (nsda ? 1u : 0u), ++bits;
      if (reading && ++rises == 9) hostAcks.push_back(!nsda);
    }
    if (started && scl && !nscl) {  // falling edge
      if (!reading) {
        if (ack) {
          ack = false, reading = true, rises = 0;
          drive = (send[0] >> 7) & 1u;
        } else if (bits == 8) {
          ack = true;
        }
      } else if (rises == 8) {
        drive = true;  // the host's acknowledge slot
      } else if (rises == 9) {
        rises = 0, ++next;
        drive = next < 2 ? ((send[next] >> 7) & 1u) : true;
      } else if (rises < 8 && next < 2) {
        drive = (send[next] >> (7 - rises)) & 1u;
      }
    }
    scl = nscl;
    sda = !hostSda && !ack && drive;
    pokeIo(0x0428, static_cast<uint8_t>((scl ? 1u : 0u) | (sda ? 2u : 0u)));
    h.cycle();
  }
  EXPECT_TRUE(stopped);
  EXPECT_EQ(address, 0xA1u);
  EXPECT_EQ(h.sram(kResults + 0), 0x5A);
  EXPECT_EQ(h.sram(kResults + 1), 0xC3);
  ASSERT_EQ(hostAcks.size(), 2u);
  EXPECT_TRUE(hostAcks[0]);
  EXPECT_FALSE(hostAcks[1]);
  EXPECT_EQ(h.sram(kResults + 5) & 0xF0, 0xA0);  // read flag, clock held
}

}  // namespace
}  // namespace ka_test
