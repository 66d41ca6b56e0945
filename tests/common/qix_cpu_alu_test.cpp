// ALU, status-flag, pair-arithmetic and multiplier rules of the Qix CPU.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "families/common/qix_cpu.h"

namespace {

using qix::Op;
namespace cpu = qix::cpu;

// Status register from its letters (any of I T H S V N Z C).
uint8_t F(const std::string& letters) {
  static const std::string order = "CZNVSHTI";
  uint8_t v = 0;
  for (char ch : letters) v |= static_cast<uint8_t>(1u << order.find(ch));
  return v;
}

std::string letters(uint8_t sreg) {
  static const char* names = "ITHSVNZC";
  std::string s;
  for (int b = 7; b >= 0; --b)
    if (sreg & (1u << b)) s += names[7 - b];
  return s.empty() ? "-" : s;
}

struct AluCase {
  const char* name;
  Op op;
  uint8_t a, b;    // Rd and Rr (or the constant, or the bit number)
  const char* in;  // status register before
  uint8_t result;
  const char* out;  // status register after
};

std::ostream& operator<<(std::ostream& os, const AluCase& c) { return os << c.name; }

class AluTable : public ::testing::TestWithParam<AluCase> {};

TEST_P(AluTable, ResultAndFlags) {
  const AluCase& c = GetParam();
  const cpu::AluOut o = cpu::alu(c.op, c.a, c.b, F(c.in));
  EXPECT_EQ(o.value, c.result);
  EXPECT_EQ(letters(o.sreg), letters(F(c.out)));
}

// Hand-worked cases: carries and borrows out of bits 3 and 7, signed
// overflow both ways, zero results, and flags each class must leave alone
// (I and T always; C and H where the class does not write them).
const AluCase kAluCases[] = {
    {"add_overflow_to_negative", Op::Add, 0x7F, 0x01, "IT", 0x80, "ITHVN"},
    {"add_carry_to_zero", Op::Add, 0xFF, 0x01, "", 0x00, "HZC"},
    {"add_negative_overflow", Op::Add, 0x80, 0x80, "", 0x00, "SVZC"},
    {"add_half_carry_only", Op::Add, 0x0F, 0x01, "C", 0x10, "H"},
    {"add_ignores_carry_in", Op::Add, 0x01, 0x01, "C", 0x02, ""},
    {"addc_carry_in", Op::AddCarry, 0x0F, 0x00, "C", 0x10, "H"},
    {"addc_all_ones", Op::AddCarry, 0xFF, 0xFF, "C", 0xFF, "HSNC"},
    {"sub_borrow", Op::Sub, 0x00, 0x01, "", 0xFF, "HSNC"},
    {"sub_overflow", Op::Sub, 0x80, 0x01, "", 0x7F, "HSV"},
    {"sub_equal", Op::Sub, 0x10, 0x10, "C", 0x00, "Z"},
    {"compare_less", Op::Compare, 0x05, 0x07, "", 0xFE, "HSNC"},
    {"compare_imm_equal", Op::CompareImm, 0x42, 0x42, "T", 0x00, "TZ"},
    {"subi_plain_z", Op::SubImm, 0x01, 0x01, "", 0x00, "Z"},
    {"subc_equal_keeps_z_set", Op::SubCarry, 0x10, 0x10, "Z", 0x00, "Z"},
    {"subc_equal_keeps_z_clear", Op::SubCarry, 0x10, 0x10, "", 0x00, ""},
    {"subc_borrow_in_to_zero", Op::SubCarry, 0x10, 0x0F, "ZC", 0x00, "HZ"},
    {"subc_nonzero_clears_z", Op::SubCarry, 0x00, 0x00, "ZC", 0xFF, "HSNC"},
    {"cmpc_equal_keeps_z", Op::CompareCarry, 0x33, 0x33, "Z", 0x00, "Z"},
    {"subci_borrow_chain", Op::SubCarryImm, 0x00, 0x00, "ZC", 0xFF, "HSNC"},
    {"and_zero_clears_v_keeps_c", Op::And, 0xF0, 0x0F, "VC", 0x00, "ZC"},
    {"andi_negative", Op::AndImm, 0xF0, 0x80, "", 0x80, "SN"},
    {"or_negative", Op::Or, 0x80, 0x01, "V", 0x81, "SN"},
    {"ori_keeps_h", Op::OrImm, 0x00, 0x00, "H", 0x00, "HZ"},
    {"xor_zero", Op::Xor, 0xFF, 0xFF, "", 0x00, "Z"},
    {"complement_of_zero", Op::Complement, 0x00, 0, "V", 0xFF, "SNC"},
    {"complement_to_zero", Op::Complement, 0xFF, 0, "", 0x00, "ZC"},
    {"negate_one", Op::Negate, 0x01, 0, "", 0xFF, "HSNC"},
    {"negate_most_negative", Op::Negate, 0x80, 0, "", 0x80, "VNC"},
    {"negate_zero", Op::Negate, 0x00, 0, "HC", 0x00, "Z"},
    {"negate_h_from_result", Op::Negate, 0x08, 0, "", 0xF8, "HSNC"},
    {"negate_no_h", Op::Negate, 0x10, 0, "H", 0xF0, "SNC"},
    {"swap_no_flags", Op::SwapNibbles, 0x12, 0, "ITHSVNZC", 0x21, "ITHSVNZC"},
    {"increment_overflow_keeps_c", Op::Increment, 0x7F, 0, "C", 0x80, "VNC"},
    {"increment_wraps", Op::Increment, 0xFF, 0, "", 0x00, "Z"},
    {"decrement_overflow", Op::Decrement, 0x80, 0, "", 0x7F, "SV"},
    {"decrement_to_zero_keeps_h", Op::Decrement, 0x01, 0, "H", 0x00, "HZ"},
    {"asr_keeps_sign", Op::ShiftRightArith, 0x81, 0, "", 0xC0, "SNC"},
    {"asr_to_zero", Op::ShiftRightArith, 0x01, 0, "", 0x00, "SVZC"},
    {"lsr_to_zero", Op::ShiftRightLogic, 0x01, 0, "", 0x00, "SVZC"},
    {"lsr_clears_c", Op::ShiftRightLogic, 0x80, 0, "HC", 0x40, "H"},
    {"ror_carry_in", Op::RotateRight, 0x01, 0, "C", 0x80, "SNC"},
    {"ror_no_carry", Op::RotateRight, 0x02, 0, "", 0x01, ""},
    {"move_no_flags", Op::Move, 0x00, 0x9C, "Z", 0x9C, "Z"},
    {"load_imm_no_flags", Op::LoadImm, 0x00, 0x00, "", 0x00, ""},
    {"bit_load_sets", Op::BitLoad, 0x00, 5, "T", 0x20, "T"},
    {"bit_load_clears", Op::BitLoad, 0xFF, 7, "C", 0x7F, "C"},
    {"bit_store_set", Op::BitStore, 0x10, 4, "", 0x10, "T"},
    {"bit_store_clear", Op::BitStore, 0xEF, 4, "TZ", 0xEF, "Z"},
    {"status_set_i", Op::StatusSet, 0, cpu::kI, "C", 0, "IC"},
    {"status_clear_c", Op::StatusClear, 0, cpu::kC, "IC", 0, "I"},
};

INSTANTIATE_TEST_SUITE_P(Classes, AluTable, ::testing::ValuesIn(kAluCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- register-pair add/subtract --------------------------------------------

struct PairResult {
  uint16_t value;
  uint8_t sreg;
};

// The pair instruction as the core runs it: low byte in cycle 0, high byte in
// cycle 1 from the status register the first step left.
PairResult runPair(bool subtract, uint16_t pair, uint8_t k, uint8_t sreg) {
  const cpu::AluOut lo = cpu::pairLow(subtract, static_cast<uint8_t>(pair), k, sreg);
  const cpu::AluOut hi = cpu::pairHigh(subtract, static_cast<uint8_t>(pair >> 8), lo.sreg);
  return {static_cast<uint16_t>(lo.value | (hi.value << 8)), hi.sreg};
}

// The 16-bit result and flags computed directly in 16 bits.
PairResult reference16(bool subtract, uint16_t pair, uint8_t k, uint8_t sreg) {
  const int32_t wide = subtract ? int32_t{pair} - k : int32_t{pair} + k;
  const int32_t signedWide =
      subtract ? int32_t{static_cast<int16_t>(pair)} - k : int32_t{static_cast<int16_t>(pair)} + k;
  const uint16_t r = static_cast<uint16_t>(wide);
  const bool v = signedWide < -32768 || signedWide > 32767;
  const bool n = (r & 0x8000u) != 0;
  sreg = cpu::with(sreg, cpu::kC, wide < 0 || wide > 0xFFFF);
  sreg = cpu::with(sreg, cpu::kZ, r == 0);
  sreg = cpu::with(sreg, cpu::kN, n);
  sreg = cpu::with(sreg, cpu::kV, v);
  sreg = cpu::with(sreg, cpu::kS, n != v);
  return {r, sreg};
}

TEST(PairArithmetic, TwoStepsMatchSixteenBitArithmetic) {
  const uint16_t pairs[] = {0x0000, 0x0001, 0x003F, 0x00C1, 0x00FF, 0x0100, 0x7FC0,
                            0x7FFF, 0x8000, 0x8001, 0xFF00, 0xFFC1, 0xFFFF, 0x1234};
  const uint8_t inputs[] = {0x00, 0xFF, F("HZC"), F("IT")};
  for (bool subtract : {false, true})
    for (uint16_t p : pairs)
      for (unsigned k = 0; k < 64; ++k)
        for (uint8_t in : inputs) {
          const PairResult got = runPair(subtract, p, static_cast<uint8_t>(k), in);
          const PairResult want = reference16(subtract, p, static_cast<uint8_t>(k), in);
          ASSERT_EQ(got.value, want.value) << subtract << " " << p << " " << k;
          ASSERT_EQ(letters(got.sreg), letters(want.sreg))
              << subtract << " " << p << " " << k << " in " << letters(in);
        }
}

TEST(PairArithmetic, KnownEdges) {
  // 0x7FFF + 1 overflows into the sign bit; 0x0000 - 1 borrows; H and I, T are kept.
  PairResult r = runPair(false, 0x7FFF, 1, F("IH"));
  EXPECT_EQ(r.value, 0x8000);
  EXPECT_EQ(letters(r.sreg), "IHVN");
  r = runPair(true, 0x0000, 1, F("TZ"));
  EXPECT_EQ(r.value, 0xFFFF);
  EXPECT_EQ(letters(r.sreg), "TSNC");
  r = runPair(true, 0x0100, 0, F("C"));  // a zero low byte alone does not make Z
  EXPECT_EQ(r.value, 0x0100);
  EXPECT_EQ(letters(r.sreg), "-");
}

// ---- multiplier ---------------------------------------------------------------

struct MulCase {
  const char* name;
  bool signedA, signedB, fraction;
  uint8_t a, b;
  uint16_t result;
  bool c, z;
};

std::ostream& operator<<(std::ostream& os, const MulCase& c) { return os << c.name; }

class MultiplyTable : public ::testing::TestWithParam<MulCase> {};

TEST_P(MultiplyTable, ProductAndFlags) {
  const MulCase& c = GetParam();
  const cpu::MulOut m = cpu::multiply(c.signedA, c.signedB, c.fraction, c.a, c.b);
  EXPECT_EQ(m.product & 0xFFFFu, c.result);
  const uint8_t sreg = cpu::multiplyFlags(m, F("IVN"));
  EXPECT_EQ(cpu::flagSet(sreg, cpu::kC), c.c);
  EXPECT_EQ(cpu::flagSet(sreg, cpu::kZ), c.z);
  EXPECT_EQ(sreg & F("IVN"), F("IVN"));  // only C and Z change
}

const MulCase kMulCases[] = {
    {"unsigned_max", false, false, false, 0xFF, 0xFF, 0xFE01, true, false},
    {"unsigned_zero", false, false, false, 0x00, 0x05, 0x0000, false, true},
    {"signed_minus_one_squared", true, true, false, 0xFF, 0xFF, 0x0001, false, false},
    {"signed_min_squared", true, true, false, 0x80, 0x80, 0x4000, false, false},
    {"signed_negative_product", true, true, false, 0x80, 0x7F, 0xC080, true, false},
    {"signed_by_unsigned", true, false, false, 0xFF, 0xFF, 0xFF01, true, false},
    {"signed_by_unsigned_small", true, false, false, 0x80, 0x02, 0xFF00, true, false},
    {"fraction_unsigned_half", false, false, true, 0x80, 0x80, 0x8000, false, false},
    {"fraction_unsigned_max", false, false, true, 0xFF, 0xFF, 0xFC02, true, false},
    {"fraction_signed_min_squared", true, true, true, 0x80, 0x80, 0x8000, false, false},
    {"fraction_signed_negative", true, true, true, 0xC0, 0x40, 0xE000, true, false},
    {"fraction_signed_by_unsigned", true, false, true, 0xFF, 0x80, 0xFF00, true, false},
    {"fraction_zero", false, false, true, 0x00, 0xFF, 0x0000, false, true},
};

INSTANTIATE_TEST_SUITE_P(Forms, MultiplyTable, ::testing::ValuesIn(kMulCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- conditions -------------------------------------------------------------

TEST(Conditions, BranchOnSetOrClearStatusBit) {
  // 1111 0ckk kkkk ksss: c = 0 branches on a set bit, c = 1 on a clear one.
  for (unsigned s = 0; s < 8; ++s) {
    const uint16_t onSet = static_cast<uint16_t>(0xF000u | s);
    const uint16_t onClear = static_cast<uint16_t>(0xF400u | s);
    EXPECT_TRUE(cpu::branchCondition(onSet, F("") | (1u << s)));
    EXPECT_FALSE(cpu::branchCondition(onSet, static_cast<uint8_t>(~(1u << s))));
    EXPECT_TRUE(cpu::branchCondition(onClear, static_cast<uint8_t>(~(1u << s))));
    EXPECT_FALSE(cpu::branchCondition(onClear, static_cast<uint8_t>(1u << s)));
  }
}

TEST(Conditions, BitSkipComparesWithInstructionBit9) {
  EXPECT_TRUE(cpu::bitSkipCondition(0xFC03, 0x00));  // skip if bit 3 is clear
  EXPECT_FALSE(cpu::bitSkipCondition(0xFC03, 0x08));
  EXPECT_TRUE(cpu::bitSkipCondition(0xFE03, 0x08));  // skip if bit 3 is set
  EXPECT_FALSE(cpu::bitSkipCondition(0xFE03, 0xF7));
}

// ---- register file ------------------------------------------------------------

TEST(RegisterFile, PairWithR31AsLowHalfStaysInsideTheFile) {
  struct {
    uint32_t file[8];
    uint32_t beyond;
  } block = {{0, 0, 0, 0, 0, 0, 0, 0xAB000000u}, 0xCDCDCDCDu};
  EXPECT_EQ(cpu::readReg(block.file, 31), 0xAB);
  EXPECT_EQ(cpu::readPair(block.file, 31), 0x00AB);
  EXPECT_EQ(cpu::readPair(block.file, 30), 0xAB00);
}

TEST(RegisterFile, ByteLanesAndWrap) {
  uint32_t file[8] = {};
  cpu::writeReg(file, 5, 0x5A);
  cpu::writeReg(file, 32 + 6, 0xA5);  // register numbers wrap modulo 32
  EXPECT_EQ(file[1], 0x00A55A00u);
  EXPECT_EQ(cpu::readPair(file, 5), 0xA55A);
}

}  // namespace
