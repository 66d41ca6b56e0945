// The WA debug bridge: the memory map, the IO register rows, fuses, register
// ids, the PC and SP widths, the clock tick and the watch check.
#include <gtest/gtest.h>

#include "framework/model_verilated.h"
#include "tests/common/bridge_fixture.h"
#include "tests/wa/wa_fixture.h"

namespace wa_test {
namespace {

using qix_test::Access;

class WaBridge : public ::testing::Test {
 protected:
  model_verilated& api() { return *d.device().model; }
  Access peek(uint32_t segment, uint32_t address, uint32_t length = 1, int core = 0) {
    return qix_test::peekThrough(api(), segment, address, length, core);
  }
  uint32_t poke(uint32_t segment, uint32_t address, uint32_t data, uint32_t length = 1, int core = 0) {
    return qix_test::pokeThrough(api(), segment, address, data, length, core);
  }
  WaDevice d;
};

TEST_F(WaBridge, SegmentsAndRegions) {
  d.m().flash_words[0] = 0x1234;
  d.m().flash_words[511] = 0xABCD;
  d.m().sram_bytes[0] = 0x5A;
  struct Case {
    uint32_t segment, address, length;
    uint32_t count, data;
  } cases[] = {
      {0, 1022, 4, 2, 0xABCD},        // clipped at the end of flash
      {0, 0, 2, 2, 0x1234},
      {0, 1024, 1, 0, 0},             // past flash
      {1, 0x4001, 1, 1, 0x12},        // flash in data space, high byte of word 0
      {1, 0x43FF, 4, 1, 0xAB},
      {1, 0x4400, 1, 0, 0},
      {1, 0x40, 1, 1, 0x5A},          // SRAM
      {1, 0x5F, 4, 1, 0},             // clipped at the end of SRAM
      {1, 0x60, 1, 0, 0},             // nothing there
      {1, 0x3F80, 1, 0, 0},           // the sections are not in the bridge's data space
      {4, 0x40, 1, 0, 0},             // SRAM is only in the data space
      {4, 0x3D, 4, 1, 0x5F},          // an IO register is one byte whatever is asked
      {1, 0x3D, 1, 1, 0x5F},
      {2, 0, 1, 0, 0},                // no EEPROM
      {3, 0, 1, 0, 0},                // register file not served
      {5, 0, 1, 0, 0},
      {6, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const Access a = peek(c.segment, c.address, c.length);
    EXPECT_EQ(a.length, c.count) << c.segment << ":" << std::hex << c.address;
    EXPECT_EQ(a.data, c.data) << c.segment << ":" << std::hex << c.address;
  }
  EXPECT_EQ(peek(0, 0, 1, 1).length, 0u) << "only core 0 is served";
  EXPECT_EQ(poke(1, 0x40, 0x77, 1, 1), 0u);
  EXPECT_EQ(d.m().sram_bytes[0], 0x5A);
}

TEST_F(WaBridge, APokeMovesAtMostFourBytes) {
  // A poke of six bytes stores the four bytes the data word carries and
  // leaves the rest alone; the count says what moved.
  d.m().sram_bytes[4] = 0x44;
  d.m().sram_bytes[5] = 0x55;
  EXPECT_EQ(poke(1, 0x40, 0x04030201, 6), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(d.m().sram_bytes[k], k + 1);
  EXPECT_EQ(d.m().sram_bytes[4], 0x44);
  EXPECT_EQ(d.m().sram_bytes[5], 0x55);
  EXPECT_EQ(peek(1, 0x40, 6).length, 4u) << "a peek counts only the bytes it returns";
  EXPECT_EQ(poke(0, 0x3FE, 0xAABBCCDD, 4), 2u);
  EXPECT_EQ(d.m().flash_words[511], 0xCCDD);
}

TEST_F(WaBridge, IoRows) {
  struct Case {
    uint32_t address;
    uint8_t poke;
    uint32_t count;
    uint8_t readBack;
  } cases[] = {
      {0x00, 0xA5, 1, 0xA5}, {0x04, 0xFF, 1, 0x0F}, {0x05, 0xFF, 1, 0x0F}, {0x0B, 0xFF, 1, 0xE0},
      {0x10, 0xFF, 1, 0x0F}, {0x13, 0xFF, 1, 0x01}, {0x16, 0xFF, 1, 0x03}, {0x1B, 0xFF, 1, 0xC7},
      {0x1C, 0xFF, 1, 0x87}, {0x2A, 0xFF, 1, 0x27}, {0x2C, 0xFF, 1, 0xC0}, {0x2D, 0xFF, 1, 0xDF},
      {0x2E, 0xFF, 1, 0xF3}, {0x2F, 0xFF, 1, 0x83}, {0x33, 0xFF, 1, 0x3F}, {0x35, 0xFF, 1, 0x07},
      {0x36, 0xFF, 1, 0x0F}, {0x39, 0x5A, 1, 0x5A}, {0x3A, 0xFF, 1, 0x0F}, {0x3C, 0xFF, 1, 0x03},
      {0x3E, 0xFF, 1, 0x00}, {0x3F, 0x81, 1, 0x81}, {0x3D, 0xFF, 1, 0x7F},
      {0x18, 0xFF, 0, 0},    {0x20, 0xFF, 0, 0},    {0x21, 0xFF, 0, 0},    {0x30, 0xFF, 0, 0},
      {0x38, 0xFF, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(poke(4, c.address, c.poke), c.count) << std::hex << c.address;
    const Access a = peek(4, c.address);
    EXPECT_EQ(a.length, c.count) << std::hex << c.address;
    EXPECT_EQ(a.data, c.readBack) << std::hex << c.address;
  }
  // 0x00 and 0x04 share the 12-bit pin-input register.
  EXPECT_EQ(d.m().pin_input, 0xFA5);
  // IO 0x19 and 0x1A are the ADC result's low and high byte.
  poke(4, 0x19, 0x5A);
  poke(4, 0x1A, 0x02);
  EXPECT_EQ(d.m().adc_result, 0x025Au);
  EXPECT_EQ(peek(4, 0x19).data, 0x5Au);
  // The watchdog prescaler's bit 3 is also the enable.
  poke(4, 0x31, 0x28);
  EXPECT_EQ(d.m().watchdog_prescaler, 8);
  EXPECT_EQ(d.m().watchdog_on, 1);
  EXPECT_EQ(peek(4, 0x31).data, 0x08u);
  // The transmit word is written, the receive word read.
  poke(4, 0x08, 0x66);
  EXPECT_EQ(peek(4, 0x08).data, 0u);
  // IO 0x3B: a poke writes the clear requests, not the flags.
  ASSERT_EQ(peek(4, 0x3B).data, 0x01u);
  poke(4, 0x3B, 0x00);
  EXPECT_EQ(peek(4, 0x3B).data, 0x01u);
  poke(4, 0x3B, 0x01);
  d.device().model->eval();
  EXPECT_EQ(peek(4, 0x3B).data, 0x00u) << "cleared in the next pass";
}

TEST_F(WaBridge, RegistersPcAndStackPointer) {
  model_verilated& m = api();
  const uint32_t r17 = 17, r1 = 1, value = 0x3C;
  m.dpiPokeReg(&r17, &value, 0);
  EXPECT_EQ(m.dpiPeekReg(&r1, 0), 0x3Cu) << "register ids 16-31 and 0-15 reach the same file";
  // The PC has 9 bits and the SP 7: wider values wrap as the CPU's would.
  unsigned char program[2] = {0x00, 0x00};
  d.core().writeMemory(0, 2, program, SEG_PROGRAM);
  EXPECT_EQ(d.core().pokeReg(Qix8::kRegPc, 0x1002), 4);
  EXPECT_EQ(d.m().fetch_pc, 0x001);
  d.cycle(1);
  unsigned long pc = 0;
  d.core().peekReg(Qix8::kRegPc, &pc);
  EXPECT_LT(pc, 1024u);
  EXPECT_EQ(pc, 2u);
  EXPECT_EQ(d.core().pokeReg(Qix8::kRegSp, 0x1234), 2);
  unsigned long sp = 0;
  d.core().peekReg(Qix8::kRegSp, &sp);
  EXPECT_EQ(sp, 0x34u);
  // Counters.
  EXPECT_EQ(d.core().pokeReg(Qix8::kRegCycles, 0x100000005ull), 8);
  unsigned long cycles = 0;
  d.core().peekReg(Qix8::kRegCycles, &cycles);
  EXPECT_EQ(cycles, 0x100000005ull);
}

TEST_F(WaBridge, ClockTickAndModelState) {
  EXPECT_EQ(api().dpiGetTimeStep(), 62.5);
  // The slow clock inverts every 32 ticks, the main clock on every tick.
  uint8_t inputs = d.m().clock_inputs;
  int mainFlips = 0, slowFlips = 0;
  for (int k = 0; k < 64; ++k) {
    Model_device::m_timeStamp += 62.5;
    uint32_t changed = 0;
    api().dpiTick(&changed);
    EXPECT_EQ(changed, 1u);
    mainFlips += ((inputs ^ d.m().clock_inputs) & 1u) ? 1 : 0;
    slowFlips += ((inputs ^ d.m().clock_inputs) & 4u) ? 1 : 0;
    inputs = d.m().clock_inputs;
    api().eval();
  }
  EXPECT_EQ(mainFlips, 64);
  EXPECT_EQ(slowFlips, 2);
  EXPECT_EQ(api().dpiGetModelState(0), 0u);
  const uint32_t kind = 0;
  api().dpiStartReset(&kind, 0);
  api().eval();
  EXPECT_EQ(api().dpiGetModelState(0), 1u) << "reset active at once";
  EXPECT_EQ(d.m().model_status & 0x8Fu, 0x8Fu);
  api().dpiStopReset(0);
}

TEST_F(WaBridge, WatchesSeeTheCpusAccesses) {
  // A data watch on SRAM, an IO watch and a register watch, hit by firmware.
  d.load(R"(
        ldi r16, 0x42
        ldi r30, 0x45
        ldi r31, 0
        st [z], r16
        in r17, 0x3B
        ld r18, [z]
loop:   bra loop
)");
  d.reset();
  Breakpoint write = {};
  write.type = 2;
  write.segment = SEG_DATA;
  write.address = write.address2 = 0x44;
  write.size = 4;
  Breakpoint io = {};
  io.type = 4;
  io.segment = SEG_IO;
  io.address = io.address2 = 0x3B;
  io.size = 1;
  Breakpoint reg = {};
  reg.type = 2;
  reg.segment = SEG_REGFILE;
  reg.address = reg.address2 = 18;
  reg.size = 1;
  const int writeId = d.core().addBreakpoint(&write);
  ASSERT_GT(writeId, 0);
  ASSERT_GT(d.core().addBreakpoint(&io), 0);
  ASSERT_GT(d.core().addBreakpoint(&reg), 0);
  Breakpoint* hit = d.core().run(0xFFFF);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->segment, SEG_DATA);
  EXPECT_EQ(hit->hitAddress, 0x45u);
  hit = d.core().run(0xFFFF);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->segment, SEG_IO);
  EXPECT_EQ(hit->hitAddress, 0x3Bu);
  hit = d.core().run(0xFFFF);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->segment, SEG_REGFILE);
  EXPECT_EQ(d.reg(18), 0x42);
}

}  // namespace
}  // namespace wa_test
