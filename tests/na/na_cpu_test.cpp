// Firmware on the NA core, its fetch path and its data bus, written into
// flash through the host interface and run after the boot.
#include <gtest/gtest.h>

#include <string>

#include "families/common/qix_isa.h"
#include "tests/na/na_harness.h"

namespace na_test {
namespace {

// A loop storing through X = 0x3E00, as a host runs it: the host reads the
// byte back from the data space.
TEST(NaCpu, LoopStoresThroughXAndTheHostReadsTheByte) {
  NaHarness h;
  h.load(R"(
        ldi r16, 0
        ldi r26, 0x00
        ldi r27, 0x3E
loop:   inc r16
        st [x], r16
        bra loop
  )");
  h.cycle(300);
  const int stored = h.read(0x3E00, SEG_DATA);
  EXPECT_GT(stored, 20);
  EXPECT_LE(static_cast<uint8_t>(h.reg(16) - stored), 1) << "the store follows the increment";
  EXPECT_EQ(h.pair(26), 0x3E00);
}

// Cycles per instruction, measured with the cycle counter, against the
// instruction table: the fewest cycles of the form, or the most where a
// branch is taken or a skip passes over a two-word instruction. A store to
// the CPU register block holds the core one cycle more.
TEST(NaCpu, EveryFormTakesTheCyclesOfTheInstructionTable) {
  NaHarness h;
  h.load(R"(
t_nop:    nop
t_add:    add r1, r2
t_mul:    mulu r16, r17
t_addpi:  addpi r24, 1
t_ldx:    ld r1, [x]
t_ldyd:   ld r1, [-y]
t_ldzq:   ld r1, [z+5]
t_lds:    ld r1, [0x3E00]
t_stx:    st [x], r1
t_sts:    st [0x3E10], r1
t_push:   push r1
t_pop:    pop r1
t_in:     in r3, 0x3f
t_out:    out 0x1c, r17
t_ioset:  ioset 0x1d, 1
t_ldio:   ld r2, [0x001c]
t_stio:   st [0x0802], r17
t_stsp:   st [0x003e], r6
t_bra:    bra l1
l1:
t_jmp:    jmp l2
l2:
t_bsr:    bsr s1
t_call:   call s2
          fset 1
t_bfcn:   bfc 1, l5
l5:
t_sk1:    skeq r3, r3
          nop
t_sk2:    skeq r3, r3
          jmp far
t_skbs:   skbs r5, 0
          nop
end:      bra end
far:      bra far
s1:       ret
s2:       ret
  )");
  h.setPair(26, 0x3E00);
  h.setPair(28, 0x3E10);
  h.setPair(30, 0x3E20);
  h.setReg(1, 0x11);
  h.setReg(5, 0x01);
  h.setReg(6, 0x3F);
  h.setReg(17, 0x11);
  struct Expect {
    const char* label;
    bool most;  // a taken branch, a skip over two words
    int wait;   // cycles the data bus holds the core
  };
  const Expect expects[] = {
      {"t_nop", false, 0},  {"t_add", false, 0}, {"t_mul", false, 0},  {"t_addpi", false, 0}, {"t_ldx", false, 0},
      {"t_ldyd", false, 0}, {"t_ldzq", false, 0}, {"t_lds", false, 0},  {"t_stx", false, 0},   {"t_sts", false, 0},
      {"t_push", false, 0}, {"t_pop", false, 0},  {"t_in", false, 0},   {"t_out", false, 0},   {"t_ioset", false, 0},
      {"t_ldio", false, 0}, {"t_stio", false, 0}, {"t_stsp", false, 1}, {"t_bra", true, 0},    {"t_jmp", true, 0},
      {"t_bsr", true, 0},   {"s1", true, 0},      {"t_call", true, 0},  {"s2", true, 0},       {"t_bfcn", false, 0},
      {"t_sk1", false, 1},  {"t_sk2", true, 0},   {"t_skbs", false, 1},
  };
  for (const Expect& e : expects) {
    ASSERT_TRUE(h.runTo(h.symbol(e.label))) << e.label;
    const int index = qix::decode(h.m().flash_array[(h.symbol(e.label) / 2) & 0x0FFF]);
    ASSERT_GE(index, 0) << e.label;
    const qix::Row& row = qix::row(index);
    const uint64_t before = h.m().cycle_counter;
    h.step();
    EXPECT_EQ(h.m().cycle_counter - before, static_cast<uint64_t>((e.most ? row.cyclesMax : row.cyclesMin) + e.wait))
        << e.label << " (" << row.mnemonic << ")";
  }
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(2), 0x11) << "the general-purpose register written by out reads back over the data bus";
  EXPECT_EQ(h.sram(0x3E10), h.reg(1)) << "the direct store";
  EXPECT_EQ(h.read(0x001D, SEG_IO), 0x02) << "ioset sets bit 1 of IO 0x1d";
  EXPECT_EQ(h.read(0x0802, SEG_IO), 0x11) << "the store to a register without logic of its own";
}

// The stack pointer folds into the SRAM window: a write of 0 reads 0x3E00,
// and a pop at 0x3FFF reads the byte at 0x3E00.
TEST(NaCpu, StackPointerFoldsIntoTheSramWindow) {
  NaHarness h;
  h.load(R"(
        ldi r16, 0
        st [0x003d], r16
        st [0x003e], r16
        in r19, 0x3d
        in r20, 0x3e
        ldi r17, 0xFF
        ldi r18, 0x3F
        out 0x3d, r17
        out 0x3e, r18
        pop r21
        in r22, 0x3d
        in r23, 0x3e
end:    bra end
  )");
  ASSERT_TRUE(h.write(0x3E00, 0x6B, SEG_DATA));
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(19), 0x00);
  EXPECT_EQ(h.reg(20), 0x3E);
  EXPECT_EQ(h.reg(21), 0x6B) << "the pop read 0x3E00";
  EXPECT_EQ(h.reg(22), 0x00);
  EXPECT_EQ(h.reg(23), 0x3E);
}

// The SRAM port has no range check: an address no other slave claims
// reaches the SRAM cell address AND the index mask. On Kivo-NC3 (256 bytes
// from 0x3F00) 0x3E00-0x3EFF repeats 0x3F00-0x3FFF, for the CPU and the host
// alike; a load of the boot ROM's window reads SRAM.
TEST(NaCpu, UnclaimedAddressesReachTheSramCellOfTheirLowBits) {
  const char* program = R"(
        ldi r16, 0x5A
        st [0x3E05], r16
        ldi r16, 0xC3
        st [0x2007], r16
        ld r1, [0x1807]
        ld r2, [0x3F05]
end:    bra end
  )";
  struct Case {
    const char* device;
    int at3F05;  // what the host reads at 0x3F05 after the first store
    int at3E07;  // what the host reads at 0x3E07 (the cell the store at 0x2007 reached)
  };
  const Case cases[] = {{"Kivo-NA3", 0x00, 0xC3}, {"Kivo-NC3", 0x5A, 0xC3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    NaHarness h(c.device);
    h.load(program);
    ASSERT_TRUE(h.runTo(h.symbol("end")));
    EXPECT_EQ(h.read(0x3F05, SEG_DATA), c.at3F05);
    EXPECT_EQ(h.read(0x3E07, SEG_DATA), c.at3E07);
    EXPECT_EQ(h.reg(1), 0xC3) << "the load of the window read SRAM";
    EXPECT_EQ(h.reg(2), c.at3F05);
  }
}

// The data space's other slaves as the CPU's loads see them: flash from
// 0x8000, the signature row two bytes a cell, the configuration row, the
// fuses and EEPROM.
TEST(NaCpu, LoadsReadTheRowsAndTheFlash) {
  NaHarness h;
  h.load(R"(
        ld r1, [0x8001]
        ld r2, [0x1101]
        ld r3, [0x1200]
        ld r4, [0x1285]
        ld r5, [0x1403]
        ld r6, [0xA000]
end:    bra end
  )");
  ASSERT_TRUE(h.write(0x03, 0x77, SEG_EEPROM));
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(1), h.read(0x0001, SEG_PROGRAM));
  EXPECT_EQ(h.reg(2), h.read(0x1101, SEG_DATA));
  EXPECT_EQ(h.reg(3), h.m().config_row[0]);
  EXPECT_EQ(h.reg(4), 0xF5) << "fuse 5";
  EXPECT_EQ(h.reg(5), 0x77);
  EXPECT_EQ(h.reg(6), 0x00) << "beyond the flash";
}

}  // namespace
}  // namespace na_test
