// The shared instruction table: matching, precedence, the two-word rule and
// the ignored bits.
#include <gtest/gtest.h>

#include <set>

#include "families/common/qix_isa.h"

namespace {

using qix::Op;

Op opOf(uint16_t word) {
  int i = qix::decode(word);
  return i < 0 ? Op::Count : qix::row(i).op;
}

TEST(QixIsa, NoWordMatchesTwoRowsAndDecodeIsTheFirstMatch) {
  for (uint32_t w = 0; w < 65536; ++w) {
    int first = -1, matches = 0;
    for (int i = 0; i < qix::rowCount(); ++i) {
      if ((w & qix::row(i).mask) == qix::row(i).value) {
        if (first < 0) first = i;
        ++matches;
      }
    }
    ASSERT_LE(matches, 1) << "word " << std::hex << w;
    ASSERT_EQ(qix::decode(static_cast<uint16_t>(w)), first) << "word " << std::hex << w;
  }
}

TEST(QixIsa, RowIdsEqualRowIndicesAndMnemonicFormsAreDistinct) {
  std::set<std::string> forms;
  for (int i = 0; i < qix::rowCount(); ++i) {
    const qix::Row& r = qix::row(i);
    EXPECT_EQ(static_cast<int>(r.op), i);
    std::string form = r.mnemonic;
    for (int j = 0; j < r.operandCount; ++j) form += "," + std::to_string(static_cast<int>(r.operands[j].kind));
    EXPECT_TRUE(forms.insert(form).second) << form;
  }
  EXPECT_EQ(qix::rowCount(), static_cast<int>(Op::Count));
}

// A word begins a two-word instruction exactly under the rule the skip logic
// uses to discard two words.
TEST(QixIsa, TwoWordFormsFollowTheSkipRule) {
  for (uint32_t w = 0; w < 65536; ++w) {
    bool rule = (w & 0xFE0F) == 0x9000 || (w & 0xFE0F) == 0x9200 || (w & 0xFE0C) == 0x940C;
    ASSERT_EQ(qix::isTwoWord(static_cast<uint16_t>(w)), rule) << std::hex << w;
  }
}

TEST(QixIsa, WordsOutsideTheTableMatchNothing) {
  std::vector<uint16_t> none = {0x95B8, 0x95E8, 0x95F8};
  for (uint16_t d = 0; d < 0x200; d += 0x10) {  // every register field value
    for (uint16_t low : {0x3, 0x8, 0xB}) none.push_back(static_cast<uint16_t>(0x9000 | d | low));
    for (uint16_t low = 0x3; low <= 0x8; ++low) none.push_back(static_cast<uint16_t>(0x9200 | d | low));
    none.push_back(static_cast<uint16_t>(0x9200 | d | 0xB));
    none.push_back(static_cast<uint16_t>(0x9400 | d | 0x4));
    none.push_back(static_cast<uint16_t>(0x9400 | d | 0xB));
  }
  for (uint16_t w : none) EXPECT_EQ(qix::decode(w), -1) << std::hex << w;
}

// The ignored bits of each form: flipping them keeps the operation.
TEST(QixIsa, IgnoredBitsSelectTheSameOperation) {
  struct Case {
    uint16_t mask, value, ignored;
  };
  const Case cases[] = {
      {0xFE0D, 0x9004, 0x0002},  // program-memory load; 0x9006/0x9007 as 0x9004/0x9005
      {0xFE0D, 0x9005, 0x0002},
      {0xFFFF, 0x95C8, 0x0010},  // program-memory load to r0; 0x95D8 as 0x95C8
      {0xFF9F, 0x9508, 0x0060},  // return, bits 6:5
      {0xFF9F, 0x9518, 0x0060},
      {0xFF1F, 0x9409, 0x00E0},  // indirect jump/call, bits 7:5
      {0xFF1F, 0x9519, 0x00E0},
      {0xFE0E, 0x940C, 0x01F1},  // absolute jump/call, bits 8:4 and 0
      {0xFE0E, 0x940E, 0x01F1},
      {0xFE00, 0xF800, 0x0008},  // bit load/store and register-bit skips, bit 3
      {0xFE00, 0xFA00, 0x0008},
      {0xFE00, 0xFC00, 0x0008},
      {0xFE00, 0xFE00, 0x0008},
      {0xFF00, 0x0000, 0x00FF},  // no operation
  };
  for (const Case& c : cases) {
    const Op op = opOf(c.value);
    ASSERT_NE(op, Op::Count) << std::hex << c.value;
    for (uint32_t w = 0; w < 65536; ++w) {
      if ((w & c.mask) != c.value) continue;
      // Any setting of the ignored bits gives the same operation.
      for (uint32_t bits = c.ignored;; bits = (bits - 1) & c.ignored) {
        ASSERT_EQ(opOf(static_cast<uint16_t>((w & ~c.ignored) | bits)), op) << std::hex << w;
        if (bits == 0) break;
      }
    }
  }
}

// The selector bits that the table folds into one row pick the operation.
TEST(QixIsa, SelectorBitsPickTheOperation) {
  struct Case {
    uint16_t word;
    Op op;
  };
  const Case cases[] = {
      {0x9408, Op::StatusSet},       {0x9488, Op::StatusClear},     {0x9409, Op::JumpIndirect},
      {0x9509, Op::CallIndirect},    {0x9419, Op::JumpIndirectExt}, {0x9519, Op::CallIndirectExt},
      {0x940C, Op::JumpAbs},         {0x940E, Op::CallAbs},         {0x9508, Op::Return},
      {0x9518, Op::ReturnInterrupt}, {0x9588, Op::Sleep},           {0x9598, Op::Break},
      {0x95A8, Op::WatchdogRestart}, {0x9800, Op::IoBitClear},      {0x9A00, Op::IoBitSet},
      {0x9900, Op::SkipIoBitClear},  {0x9B00, Op::SkipIoBitSet},    {0xC000, Op::JumpRel},
      {0xD000, Op::CallRel},         {0xF000, Op::BranchSet},       {0xF400, Op::BranchClear},
      {0xFC00, Op::SkipBitClear},    {0xFE00, Op::SkipBitSet},      {0x8000, Op::LoadZDisp},
      {0x8008, Op::LoadYDisp},       {0x8200, Op::StoreZDisp},      {0x8208, Op::StoreYDisp},
  };
  for (const Case& c : cases) EXPECT_EQ(opOf(c.word), c.op) << std::hex << c.word;
}

TEST(QixIsa, CycleCountsWithoutWaitStates) {
  const std::set<Op> two = {Op::MulSS,       Op::MulSU,       Op::MulFracUU,    Op::MulFracSS,
                            Op::MulFracSU,   Op::MulUU,       Op::LoadZDisp,    Op::LoadYDisp,
                            Op::LoadZInc,    Op::LoadZDec,    Op::LoadProg,     Op::LoadProgInc,
                            Op::LoadYInc,    Op::LoadYDec,    Op::LoadX,        Op::LoadXInc,
                            Op::LoadXDec,    Op::Pop,         Op::StoreDirect,  Op::JumpIndirect,
                            Op::CallIndirect, Op::JumpIndirectExt, Op::CallIndirectExt,
                            Op::LoadProgR0,  Op::AddPairImm,  Op::SubPairImm,   Op::JumpRel,
                            Op::CallRel};
  const std::set<Op> three = {Op::LoadDirect, Op::JumpAbs, Op::CallAbs};
  const std::set<Op> four = {Op::Return, Op::ReturnInterrupt};
  const std::set<Op> skips = {Op::CompareSkipEqual, Op::SkipIoBitClear, Op::SkipIoBitSet, Op::SkipBitClear,
                              Op::SkipBitSet};
  const std::set<Op> branches = {Op::BranchSet, Op::BranchClear};
  for (int i = 0; i < qix::rowCount(); ++i) {
    const qix::Row& r = qix::row(i);
    int lo = 1, hi = 1;
    if (two.count(r.op)) lo = hi = 2;
    if (three.count(r.op)) lo = hi = 3;
    if (four.count(r.op)) lo = hi = 4;
    if (skips.count(r.op)) hi = 3;
    if (branches.count(r.op)) hi = 2;
    EXPECT_EQ(r.cyclesMin, lo) << r.mnemonic << " " << r.pattern;
    EXPECT_EQ(r.cyclesMax, hi) << r.mnemonic << " " << r.pattern;
  }
}

TEST(QixIsa, FieldsGatherScatteredBitsMostSignificantFirst) {
  // The displacement of 10q0 qq0d dddd 0qqq: q5 at bit 13, q4:3 at 11:10, q2:0 at 2:0.
  const uint16_t mask = 0x2C07;
  EXPECT_EQ(qix::extractField(0xA472, mask), 42u);
  EXPECT_EQ(qix::depositField(42, mask), 0x2402);
  for (uint32_t v = 0; v < 64; ++v) EXPECT_EQ(qix::extractField(qix::depositField(v, mask), mask), v);
}

}  // namespace
