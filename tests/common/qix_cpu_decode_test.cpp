// The CPU decode step: operation flags, execution control word and the
// decode nets, checked against the instruction table and hand-picked words.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

#include "families/common/qix_cpu.h"

namespace {

using qix::Op;
using qix::OperandKind;
namespace cpu = qix::cpu;
namespace field = qix::cpu::field;

// Value the decoder's direct extractors give for operand `o` of a word; the
// field's place tells which extractor applies.
long extracted(const qix::Operand& o, uint16_t w) {
  const bool d = (o.fieldMask & 0x00F0u) != 0;
  switch (o.kind) {
    case OperandKind::Reg:
      return d ? field::d5(w) : field::r5(w);
    case OperandKind::RegHigh:
      return d ? field::d4(w) : field::r4(w);
    case OperandKind::RegMul:
      return d ? field::d3(w) : field::r3(w);
    case OperandKind::RegEven:
      return d ? field::evenD(w) : field::evenR(w);
    case OperandKind::RegPair:
      return field::wordPair(w);
    case OperandKind::Imm8:
      return field::k8(w);
    case OperandKind::Imm6:
      return field::k6(w);
    case OperandKind::Io6:
      return field::io6(w);
    case OperandKind::Io5:
      return field::io5(w);
    case OperandKind::Bit:
      return o.fieldMask == 0x0070 ? field::statusBit(w) : field::bit3(w);
    case OperandKind::Rel7:
      return field::rel7(w);
    case OperandKind::Rel12:
      return field::rel12(w);
    case OperandKind::MemYDisp:
    case OperandKind::MemZDisp:
      return field::q6(w);
    default:
      return -1;
  }
}

TEST(DecodeTable, OperandExtractorsAgreeWithTheInstructionTable) {
  for (uint32_t w = 0; w < 0x10000; ++w) {
    const int i = qix::decode(static_cast<uint16_t>(w));
    if (i < 0) continue;
    const qix::Row& row = qix::row(i);
    for (int j = 0; j < row.operandCount; ++j) {
      const qix::Operand& o = row.operands[j];
      if (o.fieldMask == 0) continue;
      ASSERT_EQ(extracted(o, static_cast<uint16_t>(w)),
                qix::operandValue(row, j, static_cast<uint16_t>(w), 0))
          << row.mnemonic << " word " << std::hex << w << " operand " << j;
    }
  }
}

TEST(DecodeTable, TwoWordRuleAgreesWithTheInstructionTable) {
  for (uint32_t w = 0; w < 0x10000; ++w)
    ASSERT_EQ(cpu::isTwoWord(static_cast<uint16_t>(w)), qix::isTwoWord(static_cast<uint16_t>(w)))
        << std::hex << w;
}

TEST(DecodeTable, OperationFlagsNameTheMatchingRowOrNothing) {
  for (uint32_t w = 0; w < 0x10000; ++w) {
    cpu::DecodeIn in;
    in.instr = static_cast<uint16_t>(w);
    const cpu::DecodeOut d = cpu::decodeInstruction(in);
    const int row = qix::decode(static_cast<uint16_t>(w));
    if (row < 0) {
      ASSERT_EQ(d.decoded_op[0] | d.decoded_op[1] | d.decoded_op[2], 0u) << std::hex << w;
      ASSERT_EQ(d.exec_ctrl, 0u) << std::hex << w;
    } else {
      ASSERT_EQ(static_cast<int>(cpu::opFromFlags(d.decoded_op)), row) << std::hex << w;
    }
  }
}

TEST(DecodeTable, UnlistedEncodingsAreNoOperations) {
  // Holes of the table that must not decode to anything.
  for (uint16_t w : {0x9003, 0x9008, 0x900B, 0x9203, 0x9204, 0x9205, 0x9206, 0x9207, 0x9208, 0x920B,
                     0x9404, 0x940B, 0x95B8, 0x95E8, 0x95F8})
    EXPECT_EQ(cpu::opOf(w), Op::Count) << std::hex << w;
  // The no-operation row covers its whole low byte.
  for (uint16_t w = 0; w < 0x100; ++w) EXPECT_EQ(cpu::opOf(w), Op::Nop);
  // Ignored bits: these pairs behave alike.
  EXPECT_EQ(cpu::opOf(0x9006), cpu::opOf(0x9004));
  EXPECT_EQ(cpu::opOf(0x9007), cpu::opOf(0x9005));
  EXPECT_EQ(cpu::opOf(0x95D8), cpu::opOf(0x95C8));
}

// ---- decode nets of representative words ---------------------------------------

struct Regs {
  uint16_t sp = 0x3FF0, x = 0x1111, y = 0x2222, z = 0x3333;
};

cpu::DecodeOut dec(uint16_t w, unsigned cycle = 0, uint8_t sreg = 0, uint16_t word2 = 0) {
  const Regs r;
  cpu::DecodeIn in;
  in.instr = w;
  in.word2 = word2;
  in.cycle = static_cast<uint8_t>(cycle);
  in.sreg = sreg;
  in.sp = r.sp;
  in.x = r.x;
  in.y = r.y;
  in.z = r.z;
  return cpu::decodeInstruction(in);
}

TEST(DecodeNets, PointerAccesses) {
  // ld r5, [x+]: pointer X, updated; X is the address in cycle 0 only.
  cpu::DecodeOut d = dec(0x905D);
  EXPECT_EQ(d.pointer_select, 26);
  EXPECT_EQ(d.pointer_update, 1);
  EXPECT_EQ(d.mem_address, 0x1111);
  EXPECT_TRUE(cpu::hasFlag(d.decoded_op, cpu::kFlagPointerX));
  EXPECT_TRUE(cpu::hasFlag(d.decoded_op, cpu::kFlagPostIncrement));
  EXPECT_TRUE(cpu::hasFlag(d.decoded_op, cpu::kFlagLoad));
  EXPECT_EQ(dec(0x905D, 1).mem_address, 0x3FF0);

  // st [-y], r3
  d = dec(0x923A);
  EXPECT_EQ(d.pointer_select, 28);
  EXPECT_EQ(d.pointer_update, 1);
  EXPECT_EQ(d.mem_address, 0x2222);
  EXPECT_TRUE(cpu::hasFlag(d.decoded_op, cpu::kFlagPreDecrement));
  EXPECT_TRUE(cpu::hasFlag(d.decoded_op, cpu::kFlagStore));

  // ld r1, [z+45]: displacement 45 = 0b101101 in bits 13, 11:10, 2:0.
  d = dec(0xA415);
  EXPECT_EQ(cpu::opOf(0xA415), Op::LoadZDisp);
  EXPECT_EQ(d.pointer_select, 30);
  EXPECT_EQ(d.pointer_update, 0);
  EXPECT_EQ(d.sub_op, 45);
  EXPECT_EQ(d.mem_address, 0x3333);
  EXPECT_TRUE(cpu::hasFlag(d.decoded_op, cpu::kFlagDisplacement));

  // Program-memory load through Z, pop and a direct load use no pointer
  // register field but the stack pointer as the base address.
  EXPECT_EQ(dec(0x95C8).pointer_select, 30);
  EXPECT_EQ(dec(0x900F).pointer_select, 0);
  EXPECT_EQ(dec(0x900F).mem_address, 0x3FF0);
  EXPECT_EQ(dec(0x9000).mem_address, 0x3FF0);
}

TEST(DecodeNets, BitFieldsAndIoBitOperation) {
  EXPECT_EQ(dec(0x9478).bit_select, 0x80);  // fset 7
  EXPECT_EQ(dec(0x94F8).bit_select, 0x80);  // fclr 7
  EXPECT_EQ(dec(0x9408).bit_select, 0x01);  // fset 0
  EXPECT_EQ(dec(0x9A2B).io_bit_op, 1);      // ioset 5, 3
  EXPECT_EQ(dec(0x982B).io_bit_op, 2);      // ioclr 5, 3
  EXPECT_EQ(dec(0x9B2B).io_bit_op, 0);      // the IO-bit skip is no set/clear
  // bit_value: instruction bit 9 for words with bit 14 clear, T otherwise.
  EXPECT_EQ(dec(0x9A2B).bit_value, 1);
  EXPECT_EQ(dec(0x982B).bit_value, 0);
  EXPECT_EQ(dec(0xF813, 0, cpu::flagMask(cpu::kT)).bit_value, 1);  // bld: writes T
  EXPECT_EQ(dec(0xF813, 0, 0).bit_value, 0);
}

TEST(DecodeNets, BranchTakenOnlyInFirstCycle) {
  const uint8_t z = cpu::flagMask(cpu::kZ);
  EXPECT_EQ(dec(0xF019, 0, z).branch_taken, 1);  // branch if Z set
  EXPECT_EQ(dec(0xF019, 0, 0).branch_taken, 0);
  EXPECT_EQ(dec(0xF019, 1, z).branch_taken, 0);
  EXPECT_EQ(dec(0xF419, 0, 0).branch_taken, 1);  // branch if Z clear
  EXPECT_EQ(dec(0xF419, 0, z).branch_taken, 0);
}

TEST(DecodeNets, ReturnAndSecondWord) {
  EXPECT_EQ(dec(0x9508, 0).is_return, 1);
  EXPECT_EQ(dec(0x9518, 0).is_return, 1);
  EXPECT_EQ(dec(0x9508, 1).is_return, 0);
  for (uint16_t next : {0x9000, 0x91F0, 0x9200, 0x940C, 0x940D, 0x940E, 0x940F})
    EXPECT_EQ(dec(0x0000, 0, 0, next).two_word_next, 1) << std::hex << next;
  for (uint16_t next : {0x0000, 0x9001, 0x9409, 0x9408, 0xC000})
    EXPECT_EQ(dec(0x0000, 0, 0, next).two_word_next, 0) << std::hex << next;
}

TEST(DecodeNets, SubOpLayout) {
  // (bit 13 << 5) | (bits 11:10 << 3) | bits 2:0
  EXPECT_EQ(dec(0x2C07).sub_op, (1 << 5) | (3 << 3) | 7);
  EXPECT_EQ(dec(0x9405).sub_op, (0 << 5) | (1 << 3) | 5);
}

struct ExecCase {
  const char* name;
  uint16_t word;
  unsigned cycle;
  std::initializer_list<unsigned> bits;
};

std::ostream& operator<<(std::ostream& os, const ExecCase& c) { return os << c.name; }

class ExecControl : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecControl, BitsOfTheCycle) {
  const ExecCase& c = GetParam();
  uint32_t want = 0;
  for (unsigned b : c.bits) want |= 1u << b;
  EXPECT_EQ(dec(c.word, c.cycle).exec_ctrl, want);
}

const ExecCase kExecCases[] = {
    {"and", 0x2000, 0, {2, 6}},
    {"or", 0x2800, 0, {2, 7}},
    {"xor", 0x2400, 0, {2}},
    {"andi", 0x7000, 0, {2, 6}},
    {"ori", 0x6000, 0, {2, 7}},
    {"lsr", 0x9406, 0, {3}},
    {"ror", 0x9407, 0, {3}},
    {"not", 0x9400, 0, {4}},
    {"neg", 0x9401, 0, {4}},
    {"add", 0x0C00, 0, {}},
    {"addc", 0x1C00, 0, {}},
    {"sub", 0x1800, 0, {5}},
    {"subc", 0x0800, 0, {5}},
    {"cmp", 0x1400, 0, {5}},
    {"cmpc", 0x0400, 0, {5}},
    {"subi", 0x5000, 0, {5}},
    {"subci", 0x4000, 0, {5}},
    {"cmpi", 0x3000, 0, {5}},
    {"addpi_low", 0x9600, 0, {9}},
    {"addpi_high", 0x9600, 1, {10}},
    {"subpi_low", 0x9700, 0, {9}},
    {"subpi_high", 0x9700, 1, {5, 10}},
    {"ld_direct_c0", 0x9000, 0, {12}},
    {"ld_direct_c2", 0x9000, 2, {12}},
    {"ld_x_c0", 0x900C, 0, {12, 13}},
    {"ld_x_c1", 0x900C, 1, {12}},
    {"st_z_disp", 0x8200, 0, {12, 13}},
    {"push", 0x920F, 0, {12}},
    {"pop", 0x900F, 0, {12}},
    {"in", 0xB000, 0, {14}},
    {"out", 0xB800, 0, {14}},
    {"ioclr", 0x9800, 0, {14}},
    {"ioset", 0x9A00, 0, {14}},
    {"skio", 0x9900, 0, {}},
    {"jmp_c0", 0x940C, 0, {18}},
    {"jmp_c1", 0x940C, 1, {16}},
    {"call_c0", 0x940E, 0, {18}},
    {"call_c1", 0x940E, 1, {15}},
    {"call_c2", 0x940E, 2, {}},
    {"bra", 0xC000, 0, {18}},
    {"bsr_c0", 0xD000, 0, {17, 18}},
    {"bsr_c1", 0xD000, 1, {17}},
    {"jmpz", 0x9409, 0, {18}},
    {"callz_c0", 0x9509, 0, {11, 18}},
    {"callzx_c1", 0x9519, 1, {11}},
    {"ret_c0", 0x9508, 0, {18}},
    {"ret_c1", 0x9508, 1, {}},
    {"reti", 0x9518, 0, {18}},
    {"mulu_c0", 0x9C00, 0, {19}},
    {"mulu_c1", 0x9C00, 1, {20}},
    {"muls_c0", 0x0200, 0, {19, 21, 22}},
    {"muls_c1", 0x0200, 1, {20, 21, 22}},
    {"mulsu", 0x0300, 0, {19, 21}},
    {"mulfu", 0x0308, 0, {19, 23}},
    {"mulfs", 0x0380, 0, {19, 21, 22, 23}},
    {"mulfsu", 0x0388, 1, {20, 21, 23}},
    {"branch", 0xF000, 0, {}},
    {"nop", 0x0000, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Classes, ExecControl, ::testing::ValuesIn(kExecCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExecControlLive, CarryAndOperandSelects) {
  const uint8_t c = cpu::flagMask(cpu::kC);
  EXPECT_EQ(cpu::execControlLive(Op::AddCarry, 0, c), 1u << 0);
  EXPECT_EQ(cpu::execControlLive(Op::AddCarry, 0, 0), 0u);
  EXPECT_EQ(cpu::execControlLive(Op::Add, 0, c), 0u);
  EXPECT_EQ(cpu::execControlLive(Op::SubCarryImm, 0, c), (1u << 0) | (1u << 1));
  EXPECT_EQ(cpu::execControlLive(Op::LoadImm, 0, 0), 1u << 1);
  EXPECT_EQ(cpu::execControlLive(Op::AddPairImm, 0, c), 1u << 1);
  EXPECT_EQ(cpu::execControlLive(Op::AddPairImm, 1, c), (1u << 0) | (1u << 8));
}

TEST(InstrStrobes, FirstCycleOnlyAndGatedByHoldAndStop) {
  EXPECT_EQ(cpu::instrStrobes(Op::Break, 0, false, false), 4);
  EXPECT_EQ(cpu::instrStrobes(Op::Break, 0, true, false), 4);  // break ignores the hold
  EXPECT_EQ(cpu::instrStrobes(Op::Break, 0, false, true), 0);
  EXPECT_EQ(cpu::instrStrobes(Op::WatchdogRestart, 0, false, false), 1);
  EXPECT_EQ(cpu::instrStrobes(Op::WatchdogRestart, 0, true, false), 0);
  EXPECT_EQ(cpu::instrStrobes(Op::Sleep, 0, false, false), 2);
  EXPECT_EQ(cpu::instrStrobes(Op::Sleep, 0, false, true), 0);
  EXPECT_EQ(cpu::instrStrobes(Op::Sleep, 1, false, false), 0);
}

// ---- stack sequencer ----------------------------------------------------------

TEST(StackSequencer, CallAndReturnPaths) {
  // A push runs idle -> 1 -> idle, low byte first.
  cpu::StackDecode d = cpu::stackDecode(cpu::kStackIdle, true, false, true, true);
  EXPECT_TRUE(d.pushStep);
  EXPECT_EQ(d.pushPhase, 1);
  EXPECT_EQ(d.next, cpu::kStackPushSecond);
  d = cpu::stackDecode(cpu::kStackPushSecond, false, false, true, true);
  EXPECT_TRUE(d.pushStep);
  EXPECT_EQ(d.pushPhase, 2);
  EXPECT_EQ(d.next, cpu::kStackIdle);
  // A return pops in its first cycle and in state 6; the PC takes the high
  // byte in state 6 and the low byte in state 5.
  d = cpu::stackDecode(cpu::kStackIdle, false, true, true, true);
  EXPECT_TRUE(d.popStep);
  EXPECT_EQ(d.popPhase, 0);
  EXPECT_EQ(d.next, cpu::kStackPopHigh);
  d = cpu::stackDecode(cpu::kStackPopHigh, false, false, true, true);
  EXPECT_TRUE(d.popStep);
  EXPECT_EQ(d.popPhase, 2);
  EXPECT_EQ(d.next, cpu::kStackPopLow);
  d = cpu::stackDecode(cpu::kStackPopLow, false, false, true, true);
  EXPECT_FALSE(d.popStep);
  EXPECT_EQ(d.popPhase, 1);
  EXPECT_EQ(d.next, cpu::kStackIdle);
  // A push request wins over a return start; idle without either stays idle.
  EXPECT_TRUE(cpu::stackDecode(cpu::kStackIdle, true, true, true, true).pushStep);
  d = cpu::stackDecode(cpu::kStackIdle, false, false, true, true);
  EXPECT_FALSE(d.pushStep || d.popStep);
  EXPECT_EQ(d.next, cpu::kStackIdle);
}

TEST(StackSequencer, GatingAndUnusedStates) {
  // Without `advance` no push byte is written and the pops shift by one phase.
  EXPECT_EQ(cpu::stackDecode(cpu::kStackIdle, true, false, false, true).pushPhase, 0);
  EXPECT_EQ(cpu::stackDecode(cpu::kStackIdle, false, true, false, true).popPhase, 2);
  EXPECT_EQ(cpu::stackDecode(cpu::kStackPopHigh, false, false, false, true).popPhase, 1);
  EXPECT_EQ(cpu::stackDecode(cpu::kStackPopHigh, false, false, true, false).popPhase, 0);
  // The three-byte states step back into the two-byte path.
  EXPECT_EQ(cpu::stackDecode(cpu::kStackPushThird, false, false, true, true).pushPhase, 4);
  EXPECT_EQ(cpu::stackDecode(cpu::kStackPushThird, false, false, true, true).next, 0);
  EXPECT_EQ(cpu::stackDecode(cpu::kStackPopTop, false, false, true, true).next, cpu::kStackPopHigh);
  EXPECT_EQ(cpu::stackDecode(cpu::kStackPopTop, false, false, true, true).popPhase, 3);
  for (uint8_t s : {3, 4}) {
    const cpu::StackDecode d = cpu::stackDecode(s, true, true, true, true);
    EXPECT_FALSE(d.pushStep || d.popStep);
    EXPECT_EQ(d.next, 0);
  }
}

TEST(AddressStep, PushPreDecrementDisplacementAndDefault) {
  EXPECT_EQ(cpu::addressStep(0x3FFF, true, false, 0).next, 0x3FFE);
  EXPECT_EQ(cpu::addressStep(0x0000, true, false, 0).next, 0xFFFF);
  EXPECT_EQ(cpu::addressStep(0x1000, false, true, 63).next, 0x103F);
  EXPECT_EQ(cpu::addressStep(0xFFFF, false, false, 0).next, 0x0000);
  EXPECT_EQ(cpu::addressStep(0x1000, false, false, 0).step, 1);
}

}  // namespace
