// Firmware-level tests of the KA core: programs assembled with the
// project's assembler run from flash on the CPU, the data bus, the SRAM port
// and the fetch path, with the reset lines and clocks driven by the test
// (tests/ka/ka_cpu_harness.h).
#include <gtest/gtest.h>

#include <string>

#include "families/ka/units/cpu_logic.h"
#include "tests/ka/ka_cpu_harness.h"

namespace ka_test {
namespace {

// Status flags, bit 7 .. bit 0: I T H S V N Z C.
constexpr uint8_t C = 0x01, Z = 0x02, N = 0x04, V = 0x08, S = 0x10, H = 0x20, T = 0x40;

// ---- instruction classes: operands, carry in, result and flags ------------------

struct AluCase {
  const char* instr;  // operates on r16 (and r17)
  uint8_t rd, rr;
  uint8_t sregIn;
  uint8_t result;  // r16 afterwards
  uint8_t sregOut;
};

class KaCpuAlu : public ::testing::TestWithParam<AluCase> {};

TEST_P(KaCpuAlu, ResultAndFlags) {
  const AluCase& c = GetParam();
  KaCpuHarness h;
  h.load(std::string("        ") + c.instr + "\nend:    bra end\n");
  h.setReg(16, c.rd);
  h.setReg(17, c.rr);
  h.m().cpu_sreg = c.sregIn;
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(16), c.result) << c.instr;
  EXPECT_EQ(h.m().cpu_sreg, c.sregOut) << c.instr;
}

INSTANTIATE_TEST_SUITE_P(
    Classes, KaCpuAlu,
    ::testing::Values(
        // add and add with carry
        AluCase{"add r16, r17", 0x7F, 0x01, 0, 0x80, H | V | N},
        AluCase{"add r16, r17", 0xFF, 0x01, 0, 0x00, H | Z | C},
        AluCase{"addc r16, r17", 0x10, 0x0F, C, 0x20, H},
        // subtract, compare and the with-carry forms (Z only cleared)
        AluCase{"sub r16, r17", 0x00, 0x01, 0, 0xFF, H | S | N | C},
        AluCase{"sub r16, r17", 0x80, 0x01, 0, 0x7F, H | S | V},
        AluCase{"subc r16, r17", 0x05, 0x05, 0, 0x00, 0},
        AluCase{"subc r16, r17", 0x05, 0x05, Z, 0x00, Z},
        AluCase{"cmp r16, r17", 0x05, 0x05, 0, 0x05, Z},
        AluCase{"cmpc r16, r17", 0x05, 0x04, C | Z, 0x05, Z},
        AluCase{"subi r16, 0x20", 0x10, 0, 0, 0xF0, S | N | C},
        AluCase{"subci r16, 0", 0x00, 0, C, 0xFF, H | S | N | C},
        AluCase{"cmpi r16, 0x40", 0x40, 0, 0, 0x40, Z},
        // logic: V cleared
        AluCase{"and r16, r17", 0xF0, 0x3C, V, 0x30, 0},
        AluCase{"or r16, r17", 0x80, 0x01, 0, 0x81, S | N},
        AluCase{"xor r16, r17", 0x55, 0x55, 0, 0x00, Z},
        AluCase{"ori r16, 0xf0", 0x0F, 0, 0, 0xFF, S | N},
        AluCase{"andi r16, 0", 0xFF, 0, 0, 0x00, Z},
        // single-operand group
        AluCase{"not r16", 0x0F, 0, 0, 0xF0, S | N | C},
        AluCase{"neg r16", 0x01, 0, 0, 0xFF, H | S | N | C},
        AluCase{"neg r16", 0x80, 0, 0, 0x80, V | N | C},
        AluCase{"inc r16", 0x7F, 0, C, 0x80, V | N | C},
        AluCase{"dec r16", 0x80, 0, 0, 0x7F, S | V}, AluCase{"dec r16", 0x01, 0, 0, 0x00, Z},
        AluCase{"asr r16", 0x81, 0, 0, 0xC0, S | N | C},
        AluCase{"lsr r16", 0x01, 0, 0, 0x00, S | V | Z | C},
        AluCase{"ror r16", 0x02, 0, C, 0x81, V | N},
        AluCase{"swap r16", 0x12, 0, H | C, 0x21, H | C},
        // copies and constants: no flags
        AluCase{"mov r16, r17", 0x00, 0x99, Z, 0x99, Z},
        AluCase{"ldi r16, 0xab", 0x00, 0, N, 0xAB, N},
        // bit transfer through T
        AluCase{"ldt r16, 3", 0x00, 0, T, 0x08, T}, AluCase{"ldt r16, 0", 0xFF, 0, 0, 0xFE, 0},
        AluCase{"stt r16, 7", 0x80, 0, 0, 0x80, T},
        // status bits
        AluCase{"fset 6", 0x00, 0, 0, 0x00, T}, AluCase{"fclr 0", 0x00, 0, C | Z, 0x00, Z}));

// Register-pair add/subtract of a constant: 16-bit result and flags.
struct PairCase {
  const char* instr;
  unsigned pair;
  uint16_t in;
  uint16_t out;
  uint8_t sregIn, sregOut;
};

TEST(KaCpuPair, AddAndSubtractImmediate) {
  const PairCase cases[] = {
      {"addpi r24, 1", 24, 0x00FF, 0x0100, 0, 0},
      {"subpi r24, 1", 24, 0x0000, 0xFFFF, 0, S | N | C},
      {"addpi r26, 63", 26, 0x7FFF, 0x803E, 0, V | N},
      {"subpi r30, 2", 30, 0x0002, 0x0000, H, H | Z},
  };
  for (const PairCase& c : cases) {
    KaCpuHarness h;
    h.load(std::string("        ") + c.instr + "\nend:    bra end\n");
    h.setReg(c.pair, static_cast<uint8_t>(c.in));
    h.setReg(c.pair + 1, static_cast<uint8_t>(c.in >> 8));
    h.m().cpu_sreg = c.sregIn;
    ASSERT_TRUE(h.runTo(h.symbol("end")));
    EXPECT_EQ(h.pair(c.pair), c.out) << c.instr;
    EXPECT_EQ(h.m().cpu_sreg, c.sregOut) << c.instr;
  }
}

// Multiplies: product in r1:r0, C from product bit 15 before the fractional
// shift, Z from the 16-bit result.
struct MulCase {
  const char* instr;  // r16 by r17
  uint8_t a, b;
  uint16_t product;
  uint8_t sregOut;
};

TEST(KaCpuMultiply, SignednessAndFractionalForms) {
  const MulCase cases[] = {
      {"mulu r16, r17", 0xFF, 0xFF, 0xFE01, C},  {"mulu r16, r17", 0x00, 0x55, 0x0000, Z},
      {"muls r16, r17", 0xFF, 0xFF, 0x0001, 0},  {"muls r16, r17", 0x80, 0x01, 0xFF80, C},
      {"mulsu r16, r17", 0xFF, 0x02, 0xFFFE, C}, {"mulfu r16, r17", 0x80, 0x80, 0x8000, 0},
      {"mulfs r16, r17", 0x80, 0x80, 0x8000, 0}, {"mulfsu r16, r17", 0xC0, 0x40, 0xE000, C},
  };
  for (const MulCase& c : cases) {
    KaCpuHarness h;
    h.load(std::string("        ") + c.instr + "\nend:    bra end\n");
    h.setReg(16, c.a);
    h.setReg(17, c.b);
    ASSERT_TRUE(h.runTo(h.symbol("end")));
    EXPECT_EQ(h.pair(0), c.product) << c.instr;
    EXPECT_EQ(h.m().cpu_sreg, c.sregOut) << c.instr;
    EXPECT_EQ(h.reg(16), c.a) << c.instr;
  }
}

// ---- cycle counts per class, measured with the cycle counter ------------------------

TEST(KaCpuCycles, EveryClassTakesItsTableCount) {
  KaCpuHarness h;
  h.load(R"(
t_nop:    nop
t_add:    add r1, r2
t_ldi:    ldi r16, 5
t_movp:   movp r2, r4
t_mul:    mulu r16, r17
t_addpi:  addpi r24, 1
t_ldx:    ld r1, [x]
t_ldxi:   ld r1, [x+]
t_ldyd:   ld r1, [-y]
t_ldzq:   ld r1, [z+5]
t_lds:    ld r1, [0x3800]
t_ldp:    ldp r1, [z]
t_stx:    st [x], r1
t_sts:    st [0x3810], r1
t_push:   push r1
t_pop:    pop r1
t_in:     in r1, 0x3f
t_out:    out 0x3f, r1
t_ioset:  ioset 0x1d, 1
t_bra:    bra l1
l1:
t_jmp:    jmp l2
l2:
t_bsr:    bsr s1
t_call:   call s2
          ldi r30, lo(wa(s3))
          ldi r31, hi(wa(s3))
t_callz:  callz
          ldi r30, lo(wa(l3))
          ldi r31, hi(wa(l3))
t_jmpz:   jmpz
l3:       fset 1
t_bfst:   bfs 1, l4
l4:
t_bfcn:   bfc 1, l5
l5:
t_skno:   skeq r1, r5
          nop
t_sk1:    skeq r3, r3
          nop
t_sk2:    skeq r3, r3
          jmp far
t_skbs:   skbs r5, 0
          nop
t_wdr:    wdrst
t_brk:    break
end:      bra end
far:      bra far
s1:       ret
s2:       ret
s3:       reti
  )");
  h.setReg(26, 0x00);
  h.setReg(27, 0x38);  // X = 0x3800
  h.setReg(28, 0x10);
  h.setReg(29, 0x38);  // Y = 0x3810
  h.setReg(30, 0x20);
  h.setReg(31, 0x38);  // Z = 0x3820
  h.setReg(1, 0x11);
  h.setReg(5, 0x01);

  struct Expect {
    const char* label;
    int cycles;
  };
  // The program-memory load reads through the NVM controller's flash port,
  // whose registered answer holds the fetch one cycle: 3 cycles, not 2.
  const Expect expects[] = {
      {"t_nop", 1},   {"t_add", 1},   {"t_ldi", 1},  {"t_movp", 1}, {"t_mul", 2},  {"t_addpi", 2},
      {"t_ldx", 2},   {"t_ldxi", 2},  {"t_ldyd", 2}, {"t_ldzq", 2}, {"t_lds", 3},  {"t_ldp", 3},
      {"t_stx", 1},   {"t_sts", 2},   {"t_push", 1}, {"t_pop", 2},  {"t_in", 1},   {"t_out", 1},
      {"t_ioset", 1}, {"t_bra", 2},   {"t_jmp", 3},  {"t_bsr", 2},  {"s1", 4},     {"t_call", 3},
      {"s2", 4},      {"t_callz", 2}, {"s3", 4},     {"t_jmpz", 2}, {"t_bfst", 2}, {"t_bfcn", 1},
      {"t_skno", 1},  {"t_sk1", 2},   {"t_sk2", 3},  {"t_skbs", 2}, {"t_wdr", 1},  {"t_brk", 1},
  };
  for (const Expect& e : expects) {
    ASSERT_TRUE(h.runTo(h.symbol(e.label))) << e.label;
    const uint64_t before = h.m().cycle_counter;
    h.step();
    EXPECT_EQ(h.m().cycle_counter - before, static_cast<uint64_t>(e.cycles)) << e.label;
  }
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
}

// The IO-bit skips read their register over the data bus and wait one cycle
// for the answer; the decision then skips one or two words.
TEST(KaCpuCycles, IoBitSkipWaitsForItsRead) {
  KaCpuHarness h;
  h.load(R"(
t_clear:  skioc 0x1c, 0
          ldi r16, 1
t_set:    skios 0x1c, 0
          ldi r17, 1
t_two:    skioc 0x1c, 1
          jmp far
end:      bra end
far:      bra far
  )");
  const struct {
    const char* label;
    int cycles;
  } expects[] = {{"t_clear", 3}, {"t_set", 2}, {"t_two", 4}};
  for (const auto& e : expects) {
    ASSERT_TRUE(h.runTo(h.symbol(e.label))) << e.label;
    const uint64_t before = h.m().cycle_counter;
    h.step();
    EXPECT_EQ(h.m().cycle_counter - before, static_cast<uint64_t>(e.cycles)) << e.label;
  }
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(16), 0);  // skipped
  EXPECT_EQ(h.reg(17), 1);  // not skipped: an unanswered IO register reads 0
}

// ---- skips over two-word instructions ---------------------------------------------------

TEST(KaCpuSkip, ResumesAfterBothWordsOfATwoWordInstruction) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, 7
        ldi r17, 7
        skeq r16, r17
        ld r18, [0x3800]
        ldi r19, 1
        skbc r16, 3
        st [0x3801], r16
        ldi r20, 2
        skbs r16, 0
        call far
        ldi r21, 3
end:    bra end
far:    ldi r22, 9
        ret
  )");
  h.setSram(0x3800, 0x5A);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(18), 0);  // the direct load was skipped with its address word
  EXPECT_EQ(h.reg(19), 1);
  EXPECT_EQ(h.sram(0x3801), 0);  // the direct store was skipped
  EXPECT_EQ(h.reg(20), 2);
  EXPECT_EQ(h.reg(22), 0);  // the call was skipped
  EXPECT_EQ(h.reg(21), 3);
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
}

// ---- stack: call and return byte order ----------------------------------------------------

TEST(KaCpuStack, CallPushesLowByteFirstAndReturnRestores) {
  KaCpuHarness h;
  h.load(R"(
        .org 0
        jmp start
        .org 0x0200
start:  call sub
back:   ldi r17, 2
end:    bra end
sub:    in r24, 0x3d
        in r25, 0x3e
        ldi r16, 1
        ret
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  const uint16_t ret = static_cast<uint16_t>(h.symbol("back") / 2);
  // The return address's low byte went to 0x3FFF first, its high byte below.
  EXPECT_EQ(h.sram(0x3FFF), ret & 0xFF);
  EXPECT_EQ(h.sram(0x3FFE), ret >> 8);
  EXPECT_EQ(h.pair(24), 0x3FFD);  // SP inside the subroutine
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
  EXPECT_EQ(h.reg(16), 1);
  EXPECT_EQ(h.reg(17), 2);
}

TEST(KaCpuStack, PushAndPopAreLastInFirstOut) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, 0xA1
        ldi r17, 0xB2
        push r16
        push r17
        pop r18
        pop r19
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(18), 0xB2);
  EXPECT_EQ(h.reg(19), 0xA1);
  EXPECT_EQ(h.sram(0x3FFF), 0xA1);
  EXPECT_EQ(h.sram(0x3FFE), 0xB2);
  EXPECT_EQ(h.m().cpu_sp, 0x3FFF);
}

// ---- pointers: post-increment and pre-decrement --------------------------------------------

TEST(KaCpuPointer, PostIncrementAndPreDecrement) {
  KaCpuHarness h;
  h.load(R"(
        ldi r26, 0x00
        ldi r27, 0x38
        ldi r16, 0x11
        st [x+], r16
        ldi r16, 0x22
        st [x+], r16
        ld r17, [-x]
        ld r18, [-x]
        ldi r28, 0x00
        ldi r29, 0x38
        ld r19, [y+]
        ld r20, [y+]
        ldi r30, 0x01
        ldi r31, 0x38
        ldi r16, 0x33
        st [-z], r16
        ld r21, [z+1]
        ld r26, [x+]
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.sram(0x3801), 0x22);
  EXPECT_EQ(h.reg(17), 0x22);
  EXPECT_EQ(h.reg(18), 0x11);
  EXPECT_EQ(h.reg(19), 0x11);
  EXPECT_EQ(h.reg(20), 0x22);
  EXPECT_EQ(h.pair(28), 0x3802);
  EXPECT_EQ(h.pair(30), 0x3800);  // -z: decremented before the store
  EXPECT_EQ(h.sram(0x3800), 0x33);
  EXPECT_EQ(h.reg(21), 0x22);  // displacement: z + 1
  // A load into the pointer's own low byte: the loaded byte wins, the high
  // byte takes the incremented pointer.
  EXPECT_EQ(h.reg(26), 0x33);
  EXPECT_EQ(h.reg(27), 0x38);
}

// ---- configuration-change protection ---------------------------------------------------------

TEST(KaCpuProtection, WindowOpensOnTheKeyAndClosesAtTheFourthInstructionEnd) {
  KaCpuHarness h;
  h.load(std::string(R"(
        ldi r16, )") +
         std::to_string(ka::cpu::kCcpKeyIo) + R"(
key:    out 0x34, r16
i1:     nop
i2:     in r17, 0x34
i3:     nop
i4:     nop
i5:     in r18, 0x34
        ldi r16, 0x55
        out 0x34, r16
        in r19, 0x34
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("key")));
  EXPECT_EQ(h.m().ccp_state, 0);
  h.step();
  EXPECT_EQ(h.m().ccp_state, 1);
  const char* open[] = {"i1", "i2", "i3", "i4"};
  for (const char* label : open) {
    ASSERT_TRUE(h.runTo(h.symbol(label)));
    EXPECT_EQ(h.m().ccp_state, 1) << label;
    EXPECT_EQ(h.m().irq_block, 1) << label;
  }
  h.step();  // the fourth instruction end closes the window
  EXPECT_EQ(h.m().ccp_state, 0);
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(17), 1);  // read inside the window: only the mode bits
  EXPECT_EQ(h.reg(18), 0);
  EXPECT_EQ(h.reg(19), 0);  // a wrong key opens nothing
}

// A protected register (the interrupt controller's vector-select and
// compact-table bits, IO 0x0110 bits 6 and 5) takes a CPU write only while
// the window is open: inside the four instructions after the key, not in the
// fifth, and never without a key.
TEST(KaCpuProtection, KeyOpensProtectedWritesForFourInstructions) {
  struct Case {
    int nopsBefore;  // instructions between the key and the store
    bool key;
    bool accepted;
  };
  const Case cases[] = {
      {0, true, true}, {2, true, true}, {3, true, true}, {4, true, false}, {0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nopsBefore << " instructions, key " << c.key);
    std::string nops;
    for (int i = 0; i < c.nopsBefore; ++i) nops += "        nop\n";
    KaCpuHarness h;
    h.load("        ldi r16, " + std::to_string(c.key ? ka::cpu::kCcpKeyIo : 0) + R"(
        ldi r17, 0x60
        out 0x34, r16
)" + nops + R"(
        st [0x0110], r17
        nop
        nop
end:    bra end
)");
    ASSERT_TRUE(h.runTo(h.symbol("end")));
    EXPECT_EQ(h.m().int_control_a & 0x60u, c.accepted ? 0x60u : 0u);
    h.step();  // at the latest the fourth instruction after the key has ended
    EXPECT_EQ(h.m().ccp_state, 0);
  }
}

TEST(KaCpuProtection, StackPointerWritesThroughIo) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, 0x80
        ldi r17, 0x3A
        out 0x3d, r16
        out 0x3e, r17
        push r16
        in r20, 0x3d
        in r21, 0x3e
        ldi r18, 0x80
        out 0x3f, r18
        in r22, 0x3f
end:    bra end
  )");
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.sram(0x3A80), 0x80);
  EXPECT_EQ(h.reg(20), 0x7F);
  EXPECT_EQ(h.reg(21), 0x3A);
  EXPECT_EQ(h.reg(22), 0x80);
  EXPECT_EQ(h.m().cpu_sreg, 0x80);
}

// ---- the boot-ROM attribute and the fetch route ------------------------------------------

// Factory-protected registers (the configuration options at IO 0x0F0C, the
// section ends the boot program copies from the fuses, the clock
// controller's test bit at IO 0x0064) take writes only from code running in
// the boot ROM: firmware in flash cannot write them, not even with the third
// protection mode open.
TEST(KaCpuBootRom, FirmwareCannotWriteFactoryProtectedRegisters) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, )" + std::to_string(ka::cpu::kCcpKeyThird) + R"(
        ldi r17, 0x1F
        ldi r18, 0x20
        ldi r19, 0x01
        out 0x34, r16
        st [0x0F0C], r17
        out 0x34, r16
        st [0x0F07], r18
        out 0x34, r16
        st [0x0064], r19
        st [0x0F0C], r17
        ld r20, [0x0F0C]
end:    bra end
)");
  h.m().section_app_end = 0x10;
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.m().section_app_end, 0x10);
  EXPECT_EQ(h.m().cfg_0c_b0 | h.m().cfg_0c_b1 | h.m().cfg_0c_b32 | h.m().cfg_0c_b4, 0);
  EXPECT_EQ(h.m().clkctrl_reg64, 0);
  EXPECT_EQ(h.reg(20), 0);
}

struct FetchTrace {
  Vsim_top* model = nullptr;
  int bootCycles = 0, bootFromRom = 0, bootFlaggedLoads = 0;
  int appCycles = 0, appFromRom = 0, appFlagged = 0;
  int bootWrites = 0, bootWritesWithAttribute = 0, appWritesWithAttribute = 0;
};

void traceFetch(Model*, void* user) {
  FetchTrace& t = *static_cast<FetchTrace*>(user);
  const Vsim_top& m = *t.model;
  if (m.reset_lines & (1u << ka::cpu::kResetCore)) return;
  const bool romRoute = (m.fetch_request >> ka::cpu::kAttrBootRom) & 1u;
  const bool fromRom = romRoute && m.fetch_response == m.rom_read_word;
  const bool write = (m.watch_monitor >> 7) & 1u;
  const bool writeAttr = write && ((m.watch_monitor >> ka::cpu::kAttrBootRom) & 1u);
  if (m.boot_phase_latched & 1u) {
    ++t.bootCycles;
    t.bootFromRom += fromRom;
    t.bootFlaggedLoads += (m.fetch_flagged & 1u) && (m.instr_load & 1u);
    t.bootWrites += write;
    t.bootWritesWithAttribute += writeAttr;
  } else {
    ++t.appCycles;
    t.appFromRom += romRoute;
    t.appFlagged += m.fetch_flagged & 1u;
    t.appWritesWithAttribute += writeAttr;
  }
}

// The boot-ROM attribute routes every fetch of the boot program to the ROM,
// whose flagged words are reported as the core loads them, and marks every
// data write of the boot program; after the second reset every fetch goes to
// the flash, nothing is flagged and no write carries the attribute.
TEST(KaCpuBootRom, FetchFollowsTheBootRomAttribute) {
  KaCpuHarness h;
  FetchTrace t;
  t.model = &h.m();
  ASSERT_GE(h.device().addCycleCallback(&traceFetch, &t), 0);
  h.load(R"(
        ldi r16, 0x55
loop:   st [0x3800], r16
        st [0x0F0C], r16
        bra loop
)");
  h.device().cycle(200);
  EXPECT_GT(t.bootCycles, 20);
  EXPECT_EQ(t.bootFromRom, t.bootCycles);
  EXPECT_GT(t.bootFlaggedLoads, 0);
  EXPECT_GT(t.bootWrites, 0);
  EXPECT_EQ(t.bootWritesWithAttribute, t.bootWrites);
  EXPECT_GT(t.appCycles, 100);
  EXPECT_EQ(t.appFromRom, 0);
  EXPECT_EQ(t.appFlagged, 0);
  EXPECT_EQ(t.appWritesWithAttribute, 0);
}

// The core control's halt flag (which the watchdog and timer D synchronise to
// stop while the debugger holds the core) is 1 exactly while the on-chip
// debug holds the core, and 0 while the program runs. A break instruction
// halts the core for a few cycles in an ordinary run.
TEST(KaCpuHalted, SetOnlyWhileTheDebugHoldsTheCore) {
  KaCpuHarness h;
  h.load(R"(
        ldi r16, 1
        break
loop:   inc r16
        bra loop
)");
  int halted = 0, running = 0;
  for (int n = 0; n < 200; ++n) {
    h.cycle();
    const Vsim_top& m = h.m();
    ASSERT_EQ(m.cpu_halted & 1u, m.debug_halt & 1u) << "cycle " << n;
    if (m.cpu_halted & 1u)
      ++halted;
    else
      ++running;
  }
  EXPECT_GT(halted, 0) << "the break halted the core";
  EXPECT_GT(running, 100);
  EXPECT_GT(h.reg(16), 20) << "the program ran on after the break";
}

}  // namespace
}  // namespace ka_test
