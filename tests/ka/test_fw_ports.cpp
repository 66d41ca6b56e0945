// Firmware on a booted KA device using its ports: the port windows, the
// virtual ports and general-purpose registers over the data bus and the
// direct IO path, the port multiplexer, pins driven and read back, pin
// interrupts, and the peripheral reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "families/ka/units/cpu_logic.h"
#include "families/ka/units/ports_logic.h"
#include "framework/host_api.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

constexpr uint16_t kResults = 0x3800;  // SRAM cells the programs fill

std::string hex(unsigned v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%04X", v);
  return b;
}

class FwPorts : public ::testing::Test {
 protected:
  Core& core() { return *h.device().getCore(0); }
  uint8_t io(unsigned address) {
    unsigned char b = 0xEE;
    EXPECT_EQ(core().readMemory(address, 1, &b, SEG_IO), 1) << hex(address);
    return b;
  }
  void pokeIo(unsigned address, uint8_t v) { EXPECT_EQ(core().writeMemory(address, 1, &v, SEG_IO), 1); }
  // Runs until the program reaches `done` (and a few cycles more, so its
  // last store is performed).
  void runToDone() {
    ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("done")), 4000));
    for (int i = 0; i < 4; ++i) h.cycle();
  }
  KaCpuHarness h;
};

// ---- register writes and reads over the data bus --------------------------------------

struct BusCase {
  uint16_t write;  // address written (0: no write)
  uint8_t data;
  uint16_t read;   // address read back by the program
  uint8_t expect;
};

// In order: each case sees the registers as the cases before it left them.
const BusCase kBusCases[] = {
    {0x0420, 0xF0, 0x0420, 0xF0},  // direction load
    {0x0421, 0x0F, 0x0420, 0xFF},  // set
    {0x0422, 0x0F, 0x0423, 0xF0},  // clear; every alias reads the register
    {0x0423, 0xFF, 0x0420, 0x0F},  // toggle
    {0x0444, 0xFF, 0x0444, 0x3F},  // port 2 has 6 pins
    {0x0432, 0x8D, 0x0432, 0x8D},  // pin control: sense 5, pull-up, invert
    {0x0432, 0x70, 0x0432, 0x00},  // bits 4-6 are not stored
    {0x0424, 0x0F, 0x0424, 0x0F},
    {0x0428, 0x03, 0x0424, 0x0C},  // ones written to the input toggle the output
    {0x0429, 0xFF, 0x0429, 0x00},  // a CPU write of ones clears flags
    {0x042A, 0xFF, 0x042A, 0x01},  // port control: bit 0
    {0x040B, 0xFF, 0x040B, 0x00},  // holes of the window
    {0x040F, 0xFF, 0x040F, 0x00},
    {0x0456, 0xFF, 0x0456, 0x00},  // port 2 has no pin control 6 and 7
    {0x0457, 0xFF, 0x0457, 0x00},
    {0x0460, 0xFF, 0x0460, 0x00},  // the fourth window holds nothing
    {0x047F, 0xFF, 0x047F, 0x00},
    {0x0004, 0x12, 0x0420, 0x12},  // virtual port 1: direction
    {0x0005, 0x34, 0x0425, 0x34},  // output
    {0x0006, 0x01, 0x0424, 0x35},  // input: toggles the output
    {0x000A, 0x3F, 0x0444, 0x00},  // port 2's output toggled back to 0
    {0x0001, 0xA5, 0x0404, 0xA5},  // virtual port 0
    {0x0003, 0xFF, 0x0409, 0x00},  // port 0's flags cleared
    {0x001D, 0x5A, 0x001D, 0x5A},  // general-purpose register 1
    {0x001F, 0xC3, 0x001F, 0xC3},
    {0x0200, 0xF7, 0x0200, 0xF7},  // port multiplexer: all 8 bits
    {0x0203, 0xAA, 0x0203, 0xAA},
    {0x0205, 0xFF, 0x0205, 0x00},  // its window holds nothing above 0x0203
    {0x020F, 0xFF, 0x020F, 0x00},
    {0x000C, 0xFF, 0x000C, 0x00},  // between the virtual ports and the registers
    {0, 0, 0x0300, 0x00},          // no unit decodes 0x0300
    {0, 0, 0x0FFF, 0x00},
};

TEST_F(FwPorts, BusWritesAndReadsFollowEachRegistersRules) {
  std::string src = "        .org 0\n";
  unsigned i = 0;
  for (const BusCase& c : kBusCases) {
    if (c.write != 0) src += "        ldi r16, " + std::to_string(c.data) + "\n        st [" + hex(c.write) + "], r16\n";
    src += "        ld r17, [" + hex(c.read) + "]\n        st [" + hex(kResults + i) + "], r17\n";
    ++i;
  }
  src += "done:   bra done\n";
  h.load(src);
  runToDone();
  i = 0;
  for (const BusCase& c : kBusCases) {
    EXPECT_EQ(h.sram(static_cast<uint16_t>(kResults + i)), c.expect)
        << "case " << i << ": write " << hex(c.write) << ", read " << hex(c.read);
    ++i;
  }
  // The host sees the same registers.
  EXPECT_EQ(io(0x0420), 0x12);
  EXPECT_EQ(io(0x0424), 0x35);
  EXPECT_EQ(io(0x0432), 0x00);
  EXPECT_EQ(io(0x0404), 0xA5);
  EXPECT_EQ(io(0x001D), 0x5A);
  EXPECT_EQ(io(0x0200), 0xF7);
  EXPECT_EQ(io(0x0203), 0xAA);
}

// ---- the direct IO path ----------------------------------------------------------------

TEST_F(FwPorts, IoInstructionsReachVirtualPortsAndRegistersInOneCycle) {
  h.load(R"(
        .org 0
        ldi r16, 0x81
        out 0x04, r16       ; port 1 direction
        ioset 0x04, 1       ; read-modify-write of the same register
        ioclr 0x04, 7
        in r20, 0x04
        ldi r16, 0x3C
        out 0x05, r16       ; port 1 output
        ldi r16, 0x0C
        out 0x06, r16       ; input: toggles output bits 2, 3
        in r21, 0x05
        ldi r16, 0x77
        out 0x1E, r16       ; general-purpose register 2
        ioset 0x1E, 3
        in r22, 0x1E
        ldi r16, 0xFF
        out 0x0B, r16       ; port 2's flags: a CPU write clears
        in r23, 0x0B
        ioset 0x09, 5       ; port 2 output bit 5
        in r24, 0x09
done:   bra done
)");
  runToDone();
  EXPECT_EQ(h.reg(20), 0x03);
  EXPECT_EQ(h.reg(21), 0x30);
  EXPECT_EQ(h.reg(22), 0x7F);
  EXPECT_EQ(h.reg(23), 0x00);
  EXPECT_EQ(h.reg(24), 0x20);
  EXPECT_EQ(io(0x0420), 0x03);
  EXPECT_EQ(io(0x0424), 0x30);
  EXPECT_EQ(io(0x001E), 0x7F);
  EXPECT_EQ(io(0x0444), 0x20);
}

// ---- pins driven and read back ---------------------------------------------------------

// Port 1 pins 3-7 as outputs driving 0xA8; pin 3 inverted at the pad.
const char kDrive[] = R"(
        .org 0
        ldi r16, 0x80
        st [0x0433], r16     ; pin 3: invert
        ldi r16, 0xF8
        st [0x0421], r16     ; pins 3-7 outputs
        nop
        nop
        nop
        nop
        ldi r16, 0xA8
store:  st [0x0424], r16
after:  nop
        nop
        nop
        nop
        nop
        ld r17, [0x0428]
        in r18, 0x06
done:   bra done
)";

TEST_F(FwPorts, DrivenPinsReachTheInputTwoOrThreeEdgesAfterTheStore) {
  h.load(kDrive);
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("store")), 2000));
  int edges = 0;
  while (h.m().port_out[1] != 0xA8 && edges < 10) {
    h.cycle();
    ++edges;
  }
  ASSERT_EQ(h.m().port_out[1], 0xA8);
  int seen = 0;
  while (((h.m().pin_sync2 >> 8) & 0xF8u) != 0xA8u && seen < 10) {
    h.cycle();
    ++seen;
  }
  EXPECT_EQ(seen, 2) << "main-clock edges from the output register to the input";
  // The pad shows pin 3 inverted; the input reads the output back.
  EXPECT_EQ(io(0x0006) & 0xF8, 0xA0);
  EXPECT_EQ(io(0x0428) & 0xF8, 0xA0);
  runToDone();
  EXPECT_EQ(h.reg(17) & 0xF8, 0xA8);
  EXPECT_EQ(h.reg(18) & 0xF8, 0xA8);
}

TEST_F(FwPorts, HostLevelsOfUndrivenPinsSurviveAndAreSynchronised) {
  h.load(kDrive);
  runToDone();
  pokeIo(0x0006, 0x06);  // pins 1 and 2 of port 1, both inputs
  pokeIo(0x000A, 0x21);  // port 2 pins 0 and 5
  EXPECT_EQ((h.m().pin_sync2 >> 8) & 0x07u, 0u);
  h.cycle();
  h.cycle();
  for (int i = 0; i < 20; ++i) h.cycle();
  EXPECT_EQ(io(0x0006), 0xA0 | 0x06) << "driven bits from the outputs (pin 3 inverted), the others as the host left them";
  EXPECT_EQ((h.m().pin_sync2 >> 8) & 0x07u, 0x06u);
  EXPECT_EQ(io(0x000A), 0x21);
  EXPECT_EQ((h.m().pin_sync2 >> 16) & 0x3Fu, 0x21u);
}

TEST_F(FwPorts, HostLevelReachesTheInputAtTheSecondEdge) {
  h.load("        .org 0\ndone:   bra done\n");
  runToDone();
  pokeIo(0x000A, 0x02);
  h.cycle();
  EXPECT_EQ((h.m().pin_sync2 >> 16) & 2u, 0u);
  h.cycle();
  EXPECT_EQ((h.m().pin_sync2 >> 16) & 2u, 2u);
}

// ---- pin interrupts --------------------------------------------------------------------

struct SenseCase {
  unsigned sense, pin;
  uint8_t beforeChange, afterRise, afterClear, afterFall;  // flag of the pin
};

// Port 1's pin is an output the program drives low, high, low; it reads the
// flags after each step and clears them once after the rise.
std::string senseProgram(unsigned sense, unsigned pin) {
  const std::string bit = std::to_string(1u << pin);
  const std::string wait = "        nop\n        nop\n        nop\n        nop\n        nop\n        nop\n";
  return "        .org 0\n"
         "        ldi r16, " + bit + "\n        st [0x0421], r16\n"
         "        ldi r16, " + std::to_string(sense) + "\n        st [" + hex(0x0430 + pin) + "], r16\n" + wait +
         "        ldi r16, 0xFF\n        st [0x0429], r16\n" + wait +
         "        ld r17, [0x0429]\n        st [0x3800], r17\n"
         "        ldi r16, " + bit + "\n        st [0x0425], r16\n" + wait +
         "        ld r17, [0x0429]\n        st [0x3801], r17\n"
         "        ldi r16, 0xFF\n        st [0x0429], r16\n" + wait +
         "        ld r17, [0x0429]\n        st [0x3802], r17\n"
         "        ldi r16, " + bit + "\n        st [0x0426], r16\n" + wait +
         "        ld r17, [0x0429]\n        st [0x3803], r17\n"
         "done:   bra done\n";
}

class SenseModes : public FwPorts, public ::testing::WithParamInterface<SenseCase> {};

TEST_P(SenseModes, EventsSetTheFlagAndACpuWriteClearsIt) {
  const SenseCase c = GetParam();
  h.load(senseProgram(c.sense, c.pin));
  runToDone();
  const uint8_t bit = static_cast<uint8_t>(1u << c.pin);
  EXPECT_EQ(h.sram(0x3800), c.beforeChange ? bit : 0) << "steady low level";
  EXPECT_EQ(h.sram(0x3801), c.afterRise ? bit : 0) << "after the rise";
  EXPECT_EQ(h.sram(0x3802), c.afterClear ? bit : 0) << "after the clear, level high";
  EXPECT_EQ(h.sram(0x3803), c.afterFall ? bit : 0) << "after the fall";
}

INSTANTIATE_TEST_SUITE_P(
    Pins, SenseModes,
    ::testing::Values(SenseCase{0, 3, 0, 0, 0, 0}, SenseCase{1, 3, 0, 1, 0, 1}, SenseCase{2, 3, 0, 1, 0, 0},
                      SenseCase{3, 3, 0, 0, 0, 1}, SenseCase{5, 3, 1, 1, 0, 1}, SenseCase{4, 3, 0, 0, 0, 0},
                      // pin 2 catches its events in a capture chain
                      SenseCase{1, 2, 0, 1, 0, 1}, SenseCase{2, 2, 0, 1, 0, 0}, SenseCase{3, 2, 0, 0, 0, 1},
                      SenseCase{5, 2, 1, 1, 0, 1}),
    [](const ::testing::TestParamInfo<SenseCase>& i) {
      return "sense" + std::to_string(i.param.sense) + "_pin" + std::to_string(i.param.pin);
    });

// A rising output with sense 2: the flag at the third edge after the output
// changes, and the interrupt at vector 4.
const char kInterrupt[] = R"(
        .org 0
        jmp start
        .org 0x10
        jmp handler
start:  ldi r16, 0x08
        st [0x0421], r16
        ldi r16, 0x02
        st [0x0433], r16
        ldi r16, 0
        st [0x3800], r16
        fset 7
        nop
        nop
        nop
        ldi r16, 0x08
rise:   st [0x0425], r16
loop:   bra loop
handler:
        ld r17, [0x3800]
        inc r17
        st [0x3800], r17
        ld r18, [0x0429]
        st [0x3801], r18
        ldi r18, 0x08
        st [0x0429], r18
        reti
done:   bra done
)";

TEST_F(FwPorts, RisingPinSetsItsFlagAtTheThirdEdgeAndEntersVector4) {
  h.load(kInterrupt);
  ASSERT_TRUE(h.runTo(static_cast<uint32_t>(h.symbol("rise")), 2000));
  int n = 0;
  while (h.m().port_out[1] != 0x08 && n < 10) {
    h.cycle();
    ++n;
  }
  ASSERT_EQ(h.m().port_out[1], 0x08);
  int edges = 0;
  while (!(h.m().port_flags[1] & 0x08) && edges < 10) {
    h.cycle();
    ++edges;
  }
  EXPECT_EQ(edges, 3);
  EXPECT_EQ(h.m().port_request_lines & 2u, 2u);
  EXPECT_TRUE(h.runTo(0x10, 200)) << "vector 4";
  for (int i = 0; i < 60; ++i) h.cycle();
  EXPECT_EQ(h.sram(0x3800), 1) << "the handler ran once: its write of 1 cleared the flag";
  EXPECT_EQ(h.sram(0x3801), 0x08);
  EXPECT_EQ(h.m().port_flags[1], 0);
  EXPECT_EQ(h.m().cpu_sreg & 0x80, 0x80) << "interrupts enabled again after reti";
}

// A host-driven input wakes the CPU from idle sleep through its interrupt.
TEST_F(FwPorts, PinInterruptEndsIdleSleep) {
  h.load(R"(
        .org 0
        jmp start
        .org 0x10
        jmp handler
start:  ldi r16, 0x02
        st [0x0433], r16     ; port 1 pin 3 (an input): rising edge
        ldi r16, 0x01
        st [0x0050], r16     ; sleep enabled, idle
        ldi r16, 0
        st [0x3800], r16
        fset 7
        sleep
woke:   ldi r16, 0x55
        st [0x3801], r16
done:   bra done
handler:
        ldi r17, 0x08
        st [0x0429], r17
        ldi r17, 1
        st [0x3800], r17
        reti
)");
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_NE(h.m().sleep_depth & 1u, 0u) << "asleep";
  EXPECT_EQ(h.sram(0x3801), 0);
  pokeIo(0x0006, 0x08);
  for (int i = 0; i < 200; ++i) h.cycle();
  EXPECT_EQ(h.sram(0x3800), 1);
  EXPECT_EQ(h.sram(0x3801), 0x55);
}

// ---- peripheral reset --------------------------------------------------------------------

TEST_F(FwPorts, ResetClearsEveryRegister) {
  h.load(R"(
        .org 0
        nop
        nop
        nop
        nop
        ldi r16, 0xFF
        st [0x0400], r16
        st [0x0424], r16
        st [0x0444], r16
        st [0x0412], r16
        st [0x0409], r16
        st [0x001C], r16
        st [0x0201], r16
        st [0x0202], r16
        ldi r16, 0x01
        st [0x042A], r16
done:   bra done
)");
  runToDone();
  EXPECT_EQ(io(0x0400), 0xFF);
  EXPECT_EQ(io(0x001C), 0xFF);
  testing::internal::CaptureStdout();
  h.device().reset(RESET_POWER_ON);
  testing::internal::GetCapturedStdout();
  // Checked before the program's first store of its second run.
  for (unsigned a : {0x0400u, 0x0404u, 0x0409u, 0x0412u, 0x0424u, 0x042Au, 0x0444u, 0x001Cu, 0x0201u, 0x0202u})
    EXPECT_EQ(io(a), 0) << hex(a);
}

// ---- unit-level: the same-edge priorities and the debug master's store ---------------

class PortPriorities : public FwPorts {
 protected:
  static uint32_t word(unsigned address, uint8_t data, bool debug = false) {
    return (1u << 7) | (1u << 8) | (uint32_t{data} << 10) | (uint32_t{address} << 18) | (debug ? 1u : 0u);
  }
  void clearRequests() {
    Vsim_top& m = h.m();
    for (unsigned k = 0; k < 40; ++k) ka::setIoSlotWord(m, k, 0);
    for (auto& w : m.io_direct_slot) w = 0;
  }
};

TEST_F(PortPriorities, DirectPathWinsOverTheBusAndTheWindowInOneEdge) {
  h.load("        .org 0\ndone:   bra done\n");
  runToDone();
  Vsim_top& m = h.m();
  struct Case {
    const char* what;
    uint32_t direct, virtualBus, window;
    uint8_t out;  // port 1's output after the edge, from 0x0F
  };
  const Case cases[] = {
      {"direct input over bus output", word(0x006, 0x01), word(0x005, 0xAA), 0, 0x0E},
      {"direct output over window toggle", word(0x005, 0x55), 0, word(0x427, 0xFF), 0x55},
      {"bus input over window load", 0, word(0x006, 0x10), word(0x424, 0x00), 0x1F},
      {"window set alone", 0, 0, word(0x425, 0xF0), 0xFF},
      {"window clear alone", 0, 0, word(0x426, 0x03), 0x0C},
      {"window of port 0 leaves port 1", 0, 0, word(0x404, 0x00), 0x0F},
  };
  for (const Case& c : cases) {
    clearRequests();
    m.port_out[1] = 0x0F;
    m.io_direct_slot[1] = c.direct;
    ka::setIoSlotWord(m, 1, c.virtualBus);
    ka::setIoSlotWord(m, 16, c.window);
    ka::ports::registers(m);
    EXPECT_EQ(m.port_out[1], c.out) << c.what;
  }
  // General-purpose register 1: the direct byte wins over the bus's.
  clearRequests();
  m.io_direct_slot[3] = word(0x01D, 0x11);
  ka::setIoSlotWord(m, 3, word(0x01D, 0x22));
  ka::ports::registers(m);
  EXPECT_EQ(m.gpio_reg[1], 0x11);
}

TEST_F(PortPriorities, OverridesKeepOwnedBitsAndFlagsTakeTheDebugStore) {
  h.load("        .org 0\ndone:   bra done\n");
  runToDone();
  Vsim_top& m = h.m();
  // The serial unit owning port 1 pin 2's direction (driven 1) and pin 0's
  // output (driven 1): loads, clears and toggles do not move those bits.
  clearRequests();
  m.port_dir[1] = 0;
  m.port_out[1] = 0;
  m.pin_dir_override = 1u << 10;
  m.pin_dir_override_value = 1u << 10;
  m.pin_out_override = 1u << 8;
  m.pin_out_override_value = 1u << 8;
  ka::setIoSlotWord(m, 16, word(0x420, 0x00));
  ka::ports::registers(m);
  EXPECT_EQ(m.port_dir[1], 0x04);
  EXPECT_EQ(m.port_out[1], 0x01);
  clearRequests();
  ka::setIoSlotWord(m, 16, word(0x422, 0xFF));
  m.io_direct_slot[1] = word(0x006, 0xFF);
  ka::ports::registers(m);
  EXPECT_EQ(m.port_dir[1], 0x04) << "a clear is undone in the same edge";
  EXPECT_EQ(m.port_out[1], 0xFF) << "a toggle moves the other bits only";
  // The serial unit on its alternate pins (IO 0x0201 bit 0): the direction
  // override sits on port 0 pin 1, and port 1 pin 2 is a plain pin again.
  clearRequests();
  m.pin_dir_override = m.pin_dir_override_value = 1u << 1;
  m.pin_out_override = m.pin_out_override_value = 0;
  ka::setIoSlotWord(m, 16, word(0x420, 0x00));
  ka::ports::registers(m);
  EXPECT_EQ(m.port_dir[1], 0x00);
  clearRequests();
  ka::setIoSlotWord(m, 16, word(0x400, 0x00));
  ka::ports::registers(m);
  EXPECT_EQ(m.port_dir[0], 0x02);
  m.pin_dir_override = m.pin_dir_override_value = m.pin_out_override = m.pin_out_override_value = 0;

  // Flags: a debug-master write stores, a CPU write clears, 0 changes nothing.
  clearRequests();
  m.port_flags[1] = 0;
  ka::setIoSlotWord(m, 16, word(0x429, 0xFF, true));
  ka::ports::registers(m);
  EXPECT_EQ(m.port_flags[1], 0xFF);
  clearRequests();
  ka::setIoSlotWord(m, 1, word(0x007, 0x00));
  ka::ports::registers(m);
  EXPECT_EQ(m.port_flags[1], 0xFF);
  clearRequests();
  ka::setIoSlotWord(m, 1, word(0x007, 0x0F));
  ka::ports::registers(m);
  EXPECT_EQ(m.port_flags[1], 0xF0);
}

TEST_F(PortPriorities, SenseOffDropsTheRequestOneEdgeLaterAndKeepsTheFlag) {
  h.load("        .org 0\ndone:   bra done\n");
  runToDone();
  Vsim_top& m = h.m();
  clearRequests();
  m.pin_sense[1] = 2u << 9;  // pin 3: rising edge
  m.port_flags[1] = 0x08;
  m.port_events[1] = 0;
  ka::ports::registers(m);
  ka::ports::requests(m);
  EXPECT_EQ(m.port_request_lines, 2u);
  ka::setIoSlotWord(m, 16, word(0x433, 0x00));
  ka::ports::registers(m);  // the pin-control write's edge
  ka::ports::requests(m);
  EXPECT_EQ(m.port_request_lines, 2u);
  clearRequests();
  ka::ports::registers(m);  // one edge later
  ka::ports::requests(m);
  EXPECT_EQ(m.port_request_lines, 0u);
  EXPECT_EQ(m.port_flags[1], 0x08);
  EXPECT_EQ(m.irq_request & (7u << 2), 0u);
}

// The read ports: of several select bits the lowest wins, with none the
// port reads 0; the status words' halves give the four status bits.
TEST_F(PortPriorities, ReadPortsTakeTheLowestSelectedSource) {
  h.load("        .org 0\ndone:   bra done\n");
  runToDone();
  Vsim_top& m = h.m();
  // W0 = bits 2-17, W1 = bits 20-35, W3 = bits 56-71, W4 = bits 74-89.
  m.mem_read_words[0] = (0x1234u << 2) | (0x5678u << 20);
  m.mem_read_words[1] = (0x5678u >> 12) | (0x9ABCu << 24);
  m.mem_read_words[2] = (0x9ABCu >> 8) | (0xDEF0u << 10);
  struct Case {
    uint16_t select;
    uint32_t low, high;
  };
  const Case cases[] = {
      {0x000, 0, 0},
      {0x001, 0x1234, 0},             // low port: W0
      {0x100 | 0x040, 0x9ABC, 0},     // W4 and W3 selected: W3 wins
      {0x200 | 0x004, 0x5678, 0xDEF0},  // low W1, high W4
      {0x002 | 0x080, 0, 0x1234},     // high W0 and W3: W0 wins
  };
  for (const Case& c : cases) {
    m.read_port_select = c.select;
    m.read_port_status_a = 0x020;  // bits 9-5 not 0
    m.read_port_status_b = 0x001;  // bits 4-0 not 0
    ka::readnet::busRead(m);
    EXPECT_EQ((m.read_ports >> 2) & 0xFFFFu, c.low) << std::hex << c.select;
    EXPECT_EQ((m.read_ports >> 20) & 0xFFFFu, c.high) << std::hex << c.select;
    EXPECT_EQ(m.read_ports & 3u, 2u);
    EXPECT_EQ((m.read_ports >> 18) & 3u, 1u);
    EXPECT_EQ(m.read_port_low_bits, m.read_ports & 0x3FFu);
    EXPECT_EQ(m.read_port_busy, (c.high << 2) | 2u);
  }
}

}  // namespace
}  // namespace ka_test
