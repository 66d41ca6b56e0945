// Cycle sequencing of the Qix CPU on the test stand: cycle and word counts
// of every instruction form, the stack sequence, skips, branches, loads and
// stores, the multiplier, interrupt entry and return.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/common/cpu_machine.h"

namespace {

using qix::Op;
using qix::OperandKind;
using qix_test::enc;
using qix_test::Machine;
namespace cpu = qix::cpu;

constexpr uint16_t kAt = 0x0100;  // where the instruction under test is placed
constexpr uint16_t kSp = 0x3FF0;

// ---- every row of the instruction table ---------------------------------------

// Operand values for one instance of a row: registers R20/R21 (R17/R18 for
// the restricted multiplies), constants small, relative offsets 0, an
// absolute target just after the instruction.
std::vector<long> operandsFor(const qix::Row& row) {
  std::vector<long> v;
  for (int j = 0; j < row.operandCount; ++j) {
    const qix::Operand& o = row.operands[j];
    switch (o.kind) {
      case OperandKind::Reg:
      case OperandKind::RegHigh:
        v.push_back(o.letter == 'd' ? 20 : 21);
        break;
      case OperandKind::RegMul:
        v.push_back(o.letter == 'd' ? 17 : 18);
        break;
      case OperandKind::RegEven:
        v.push_back(o.letter == 'd' ? 4 : 6);
        break;
      case OperandKind::RegPair:
        v.push_back(26);
        break;
      case OperandKind::Imm8:
        v.push_back(5);
        break;
      case OperandKind::Imm6:
        v.push_back(3);
        break;
      case OperandKind::Io6:
      case OperandKind::Io5:
        v.push_back(0x10);
        break;
      case OperandKind::Bit:
        v.push_back(1);
        break;
      case OperandKind::DataAddr:
        v.push_back(0x2000);
        break;
      case OperandKind::ProgAddr:
        v.push_back(kAt + 2);
        break;
      case OperandKind::MemYDisp:
      case OperandKind::MemZDisp:
        v.push_back(2);
        break;
      default:
        v.push_back(0);
        break;  // relative offsets and implicit pointers
    }
  }
  return v;
}

std::vector<uint16_t> encodeRow(const qix::Row& row) {
  const std::vector<long> v = operandsFor(row);
  long values[qix::kMaxOperands] = {0, 0, 0};
  for (size_t i = 0; i < v.size(); ++i) values[i] = v[i];
  uint16_t w = 0, w2 = 0;
  EXPECT_TRUE(qix::encode(row, values, &w, &w2)) << row.mnemonic;
  if (row.words == 2) return {w, w2};
  return {w};
}

enum class Variant { Plain, ConditionFalse, ConditionTrue, SkipTwoWord };

struct Outcome {
  uint64_t cycles;
  uint16_t nextAddress;  // address of the instruction that followed
};

// Runs the row's instance from a fresh reset and measures it.
Outcome runRow(const qix::Row& row, Variant variant) {
  Machine m(kAt);
  const std::vector<uint16_t> words = encodeRow(row);
  m.put(kAt, words);
  m.put(kAt + row.words,
        variant == Variant::SkipTwoWord ? enc(Op::LoadDirect, {0, 0x2100}) : enc(Op::Nop));

  m.s.sp = kSp;
  m.setPair(cpu::kRegZ, kAt + 1);                          // indirect jump and call target
  m.data[kSp + 1] = static_cast<uint8_t>((kAt + 1) >> 8);  // return address for the returns
  m.data[kSp + 2] = static_cast<uint8_t>(kAt + 1);

  const bool holds = variant == Variant::ConditionTrue || variant == Variant::SkipTwoWord;
  switch (row.op) {
    case Op::CompareSkipEqual:
      m.setReg(20, 7);
      m.setReg(21, holds ? 7 : 8);
      break;
    case Op::SkipBitClear:
      m.setReg(21, holds ? 0x00 : 0x02);
      break;
    case Op::SkipBitSet:
      m.setReg(21, holds ? 0x02 : 0x00);
      break;
    case Op::SkipIoBitClear:
      m.data[0x10] = holds ? 0x00 : 0x02;
      break;
    case Op::SkipIoBitSet:
      m.data[0x10] = holds ? 0x02 : 0x00;
      break;
    case Op::BranchSet:
      m.s.sreg = holds ? cpu::flagMask(cpu::kZ) : 0;
      break;
    case Op::BranchClear:
      m.s.sreg = holds ? 0 : cpu::flagMask(cpu::kZ);
      break;
    default:
      break;
  }

  m.boot();
  EXPECT_EQ(m.s.instr_reg, words[0]) << row.mnemonic;
  const uint64_t cycles = m.runInstructions(1);
  return {cycles, static_cast<uint16_t>(m.s.cpu_pc - 1)};
}

TEST(EveryRow, CycleAndWordCountsMatchTheInstructionTable) {
  for (int i = 0; i < qix::rowCount(); ++i) {
    const qix::Row& row = qix::row(i);
    SCOPED_TRACE(std::string(row.mnemonic) + " " + row.pattern);
    const bool skip = cpu::isSkip(row.op);
    const bool branch = row.op == Op::BranchSet || row.op == Op::BranchClear;
    if (skip) {
      Outcome o = runRow(row, Variant::ConditionFalse);
      EXPECT_EQ(o.cycles, row.cyclesMin);
      EXPECT_EQ(o.nextAddress, kAt + 1);
      o = runRow(row, Variant::ConditionTrue);
      EXPECT_EQ(o.cycles, row.cyclesMin + 1u);
      EXPECT_EQ(o.nextAddress, kAt + 2);
      o = runRow(row, Variant::SkipTwoWord);
      EXPECT_EQ(o.cycles, row.cyclesMax);
      EXPECT_EQ(o.nextAddress, kAt + 3);
    } else if (branch) {
      Outcome o = runRow(row, Variant::ConditionFalse);
      EXPECT_EQ(o.cycles, row.cyclesMin);
      EXPECT_EQ(o.nextAddress, kAt + 1);
      o = runRow(row, Variant::ConditionTrue);
      EXPECT_EQ(o.cycles, row.cyclesMax);
      EXPECT_EQ(o.nextAddress, kAt + 1);  // offset 0: the target is the next word
    } else {
      ASSERT_EQ(row.cyclesMin, row.cyclesMax);
      const Outcome o = runRow(row, Variant::Plain);
      EXPECT_EQ(o.cycles, row.cyclesMin);
      EXPECT_EQ(o.nextAddress, kAt + row.words);
    }
  }
}

TEST(EveryRow, UnlistedEncodingsRunAsOneCycleNoOperations) {
  for (uint16_t w : {0x9003, 0x9208, 0x920B, 0x9404, 0x940B, 0x95B8, 0x95E8, 0x95F8}) {
    Machine m(kAt);
    m.put(kAt, {w});
    m.s.sp = kSp;
    for (unsigned n = 0; n < 32; ++n) m.setReg(n, static_cast<uint8_t>(n * 7 + 1));
    m.s.sreg = 0x5A;
    m.boot();
    const cpu::CpuFields before = m.s;
    EXPECT_EQ(m.runInstructions(1), 1u) << std::hex << w;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.s.register_file[i], before.register_file[i]);
    EXPECT_EQ(m.s.sreg, 0x5A);
    EXPECT_EQ(m.s.sp, kSp);
    EXPECT_EQ(m.s.cpu_pc, kAt + 2);
  }
}

// ---- programs -----------------------------------------------------------------

TEST(Reset, ArchitecturalState) {
  // A family whose core keeps its register file across a CPU reset still
  // resets the stack pointer, status, PC and sequencing.
  for (bool keep : {false, true}) {
    Machine m(0x0C00);
    m.setReg(5, 9);
    m.setReg(31, 0x77);
    m.s.sreg = 0xFF;
    m.reset(0x0C00, keep);
    EXPECT_EQ(m.s.sp, 0x3FFF) << keep;
    EXPECT_EQ(m.s.sreg, 0) << keep;
    EXPECT_EQ(m.s.cpu_pc, 0x0C00) << keep;
    EXPECT_EQ(m.s.instr_reg, 0) << keep;
    EXPECT_EQ(m.s.cycle_index, 0) << keep;
    EXPECT_EQ(cpu::readReg(m.s.register_file, 5), keep ? 9 : 0) << keep;
    EXPECT_EQ(cpu::readReg(m.s.register_file, 31), keep ? 0x77 : 0) << keep;
    EXPECT_EQ(cpu::readReg(m.s.register_file, 4), 0) << keep;
  }
}

TEST(CallReturn, StackBytesAndRestoredPointer) {
  // 0x100: bsr +3 ; 0x101: ldi r16, 1 ; 0x102: bra -1 ; 0x104: ret
  Machine m(kAt);
  m.put(kAt, {enc(Op::CallRel, {3}), enc(Op::LoadImm, {16, 1}), enc(Op::JumpRel, {-1})});
  m.put(kAt + 4, {enc(Op::Return)});
  m.boot();
  EXPECT_EQ(m.runInstructions(1), 2u);  // the call
  EXPECT_EQ(m.s.sp, 0x3FFD);
  EXPECT_EQ(m.data[0x3FFF], 0x01);  // low byte of 0x0101 pushed first, at the old SP
  EXPECT_EQ(m.data[0x3FFE], 0x01);  // high byte at SP - 1
  EXPECT_EQ(m.s.cpu_pc, kAt + 5);
  EXPECT_EQ(m.runInstructions(1), 4u);  // the return
  EXPECT_EQ(m.s.sp, 0x3FFF);
  m.runInstructions(1);
  EXPECT_EQ(m.reg(16), 1);  // continued after the call
}

TEST(CallReturn, HighByteOfReturnAddressAtLowerAddress) {
  // An absolute call from 0x12FE returns to 0x1300: the bytes differ.
  Machine m(0x12FE);
  m.put(0x12FE, {enc(Op::CallAbs, {0x2000})});
  m.put(0x2000, {enc(Op::Return)});
  m.put(0x1300, {enc(Op::LoadImm, {17, 0x55})});
  m.boot();
  EXPECT_EQ(m.runInstructions(1), 3u);
  EXPECT_EQ(m.data[0x3FFF], 0x00);
  EXPECT_EQ(m.data[0x3FFE], 0x13);
  m.runInstructions(2);
  EXPECT_EQ(m.reg(17), 0x55);
  EXPECT_EQ(m.s.sp, 0x3FFF);
}

TEST(CallReturn, IndirectCallThroughZ) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::CallIndirect), enc(Op::LoadImm, {18, 2})});
  m.put(0x0234, {enc(Op::LoadImm, {18, 1}), enc(Op::Return)});
  m.setPair(cpu::kRegZ, 0x0234);
  m.boot();
  EXPECT_EQ(m.runInstructions(1), 2u);
  EXPECT_EQ(m.s.cpu_pc, 0x0235);
  m.runInstructions(3);  // ldi r18, 1 ; ret ; ldi r18, 2
  EXPECT_EQ(m.reg(18), 2);
  EXPECT_EQ(m.s.cpu_pc, kAt + 3);
}

TEST(Flow, RelativeJumpToItselfTakesTwoCyclesPerPass) {
  Machine m(kAt);
  m.put(kAt, {{0xCFFF}});
  m.boot();
  EXPECT_EQ(m.runInstructions(5), 10u);
  EXPECT_EQ(m.s.instr_reg, 0xCFFF);
  EXPECT_EQ(m.s.cpu_pc, kAt + 1);
}

TEST(Flow, TakenBranchAtTheLastFlashWordWraps) {
  Machine m(Machine::kMask);
  m.put(Machine::kMask, {enc(Op::BranchSet, {cpu::kC, 4})});
  m.put(4, {enc(Op::LoadImm, {20, 9})});
  m.s.sreg = cpu::flagMask(cpu::kC);
  m.boot();
  EXPECT_EQ(m.runInstructions(1), 2u);
  m.runInstructions(1);
  EXPECT_EQ(m.reg(20), 9);
}

TEST(Flow, UntakenBranchKeepsThePrefetch) {
  // The untaken branch ends in one cycle and the next instruction is the
  // word already fetched during it.
  Machine m(kAt);
  m.put(kAt, {enc(Op::BranchClear, {cpu::kZ, 10}), enc(Op::LoadImm, {16, 3})});
  m.s.sreg = cpu::flagMask(cpu::kZ);
  m.boot();
  EXPECT_EQ(m.runInstructions(1), 1u);
  EXPECT_EQ(m.s.instr_reg, enc(Op::LoadImm, {16, 3})[0]);
  EXPECT_EQ(m.s.cpu_pc, kAt + 2);
}

TEST(Skips, OverATwoWordInstructionResumesAfterBothWords) {
  // skeq r1, r2 ; ld r3, [0x2000] ; ldi r16, 4
  Machine m(kAt);
  m.put(kAt, {enc(Op::CompareSkipEqual, {1, 2}), enc(Op::LoadDirect, {3, 0x2000}),
              enc(Op::LoadImm, {16, 4})});
  m.data[0x2000] = 0xEE;
  m.boot();
  EXPECT_EQ(m.runInstructions(1), 3u);
  m.runInstructions(1);
  EXPECT_EQ(m.reg(16), 4);
  EXPECT_EQ(m.reg(3), 0);  // the skipped load never ran
}

TEST(Skips, IoBitSkipTakesALatchedDecisionWhileTheReadWaits) {
  // A waiting IO read leaves the decision to skip_latched.
  cpu::CpuFields s;
  s.instr_reg = enc(Op::SkipIoBitSet, {0x10, 1})[0];
  cpu::decodeState(s);
  cpu::CycleIn in;
  in.io_read_wait = true;
  s.skip_latched = 1;
  cpu::Requests r = cpu::issue(s, in);
  EXPECT_TRUE(r.data.read);
  EXPECT_EQ(r.data.address, 0x10);
  cpu::execute(s, in, r);
  EXPECT_EQ(s.skip_condition, 1);
  s.skip_latched = 0;
  cpu::execute(s, in, r);
  EXPECT_EQ(s.skip_condition, 0);
  in.io_read_wait = false;
  in.io_read_byte = 0x02;
  cpu::execute(s, in, r);
  EXPECT_EQ(s.skip_condition, 1);
}

TEST(LoadsStores, PostIncrementLoadWritesRegisterAndPointerInTheSameEdge) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::LoadXInc, {5, 0})});
  m.setPair(cpu::kRegX, 0x2000);
  m.data[0x2000] = 0xA7;
  m.boot();
  m.cycle();  // cycle 0: the read is issued, nothing written yet
  EXPECT_EQ(m.reg(5), 0);
  EXPECT_EQ(m.pair(cpu::kRegX), 0x2000);
  m.cycle();  // cycle 1: both written at its edge
  EXPECT_EQ(m.reg(5), 0xA7);
  EXPECT_EQ(m.pair(cpu::kRegX), 0x2001);
  EXPECT_EQ(m.lastLength(), 2u);
}

TEST(LoadsStores, LoadIntoItsOwnPointerKeepsTheLoadedByte) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::LoadXInc, {26, 0})});
  m.setPair(cpu::kRegX, 0x20FF);
  m.data[0x20FF] = 0x42;
  m.boot();
  m.runInstructions(1);
  EXPECT_EQ(m.reg(26), 0x42);
  EXPECT_EQ(m.reg(27), 0x21);  // high byte of the incremented pointer
}

TEST(LoadsStores, PreDecrementAndDisplacementAddresses) {
  // st [-y], r1 ; st [-y], r2 ; ld r3, [y+1] ; ld r4, [z+63]
  Machine m(kAt);
  m.put(kAt, {enc(Op::StoreYDec, {0, 1}), enc(Op::StoreYDec, {0, 2}), enc(Op::LoadYDisp, {3, 1}),
              enc(Op::LoadZDisp, {4, 63})});
  m.setReg(1, 0x11);
  m.setReg(2, 0x22);
  m.setPair(cpu::kRegY, 0x2010);
  m.setPair(cpu::kRegZ, 0x2100);
  m.data[0x213F] = 0x77;
  m.boot();
  m.runInstructions(4);
  EXPECT_EQ(m.data[0x200F], 0x11);
  EXPECT_EQ(m.data[0x200E], 0x22);
  EXPECT_EQ(m.pair(cpu::kRegY), 0x200E);
  EXPECT_EQ(m.reg(3), 0x11);
  EXPECT_EQ(m.reg(4), 0x77);
  EXPECT_EQ(m.pair(cpu::kRegZ), 0x2100);  // a displaced access leaves Z alone
}

TEST(LoadsStores, PushPopAreLastInFirstOut) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::Push, {1}), enc(Op::Push, {2}), enc(Op::Pop, {3}), enc(Op::Pop, {4})});
  m.setReg(1, 0xA1);
  m.setReg(2, 0xB2);
  m.boot();
  m.runInstructions(2);
  EXPECT_EQ(m.s.sp, 0x3FFD);
  EXPECT_EQ(m.data[0x3FFF], 0xA1);
  EXPECT_EQ(m.data[0x3FFE], 0xB2);
  m.runInstructions(2);
  EXPECT_EQ(m.reg(3), 0xB2);
  EXPECT_EQ(m.reg(4), 0xA1);
  EXPECT_EQ(m.s.sp, 0x3FFF);
}

TEST(LoadsStores, DirectAndProgramMemory) {
  // st [0x2345], r1 ; ld r2, [0x2345] ; ldp r3, [z+] ; ldp r4, [z] ; ldp (r0)
  Machine m(kAt);
  m.put(kAt, {enc(Op::StoreDirect, {0x2345, 1}), enc(Op::LoadDirect, {2, 0x2345}),
              enc(Op::LoadProgInc, {3, 0}), enc(Op::LoadProg, {4, 0}), enc(Op::LoadProgR0)});
  m.put(0x0300, {{0xBEEF}});
  m.setReg(1, 0x5C);
  m.setPair(cpu::kRegZ, 0x0600);  // byte address of word 0x300
  m.boot();
  m.runInstructions(5);
  EXPECT_EQ(m.data[0x2345], 0x5C);
  EXPECT_EQ(m.reg(2), 0x5C);
  EXPECT_EQ(m.reg(3), 0xEF);
  EXPECT_EQ(m.reg(4), 0xBE);
  EXPECT_EQ(m.reg(0), 0xBE);
  EXPECT_EQ(m.pair(cpu::kRegZ), 0x0601);
}

// An access the bus refuses repeats its cycle until it is made: each
// refused cycle adds one to the instruction, whose store writes its byte
// once and whose load returns the byte of the access that was made.
TEST(LoadsStores, RefusedAccessesWaitForTheBus) {
  struct Case {
    const char* name;
    std::vector<uint16_t> words;
  };
  const Case cases[] = {
      {"st [0x2345], r1", enc(Op::StoreDirect, {0x2345, 1})},
      {"ld r2, [0x2345]", enc(Op::LoadDirect, {2, 0x2345})},
      {"st [-y], r1", enc(Op::StoreYDec, {0, 1})},
      {"ld r2, [x+]", enc(Op::LoadXInc, {2, 0})},
  };
  for (const Case& c : cases) {
    uint64_t cycles[2] = {};
    for (int refused : {0, 3}) {
      Machine m(kAt);
      m.put(kAt, c.words);
      m.put(kAt + static_cast<uint16_t>(c.words.size()), enc(Op::Nop));
      m.setReg(1, 0x5C);
      m.setPair(cpu::kRegX, 0x2345);
      m.setPair(cpu::kRegY, 0x2346);
      m.data[0x2345] = c.name[0] == 'l' ? 0xA7 : 0;
      int writes = 0;
      m.onWrite = [&](uint16_t, uint8_t) { ++writes; };
      m.boot();
      m.refusals = refused;
      cycles[refused ? 1 : 0] = m.runInstructions(1);
      EXPECT_EQ(m.refusals, 0) << c.name;
      if (c.name[0] == 's') {
        EXPECT_EQ(writes, 1) << c.name << ", refused " << refused;
        EXPECT_EQ(m.data[0x2345], 0x5C) << c.name << ", refused " << refused;
      } else {
        EXPECT_EQ(m.reg(2), 0xA7) << c.name << ", refused " << refused;
      }
    }
    EXPECT_EQ(cycles[1], cycles[0] + 3) << c.name;
  }
}

TEST(Arithmetic, PairAddWritesHighByteInSecondCycle) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::AddPairImm, {24, 1})});
  m.setPair(24, 0x00FF);
  m.boot();
  m.cycle();
  EXPECT_EQ(m.pair(24), 0x0000);  // low byte written, high byte not yet
  m.cycle();
  EXPECT_EQ(m.pair(24), 0x0100);
  EXPECT_EQ(m.s.sreg, 0);
}

TEST(Arithmetic, MultiplyWritesProductToR1R0InSecondCycle) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::MulSS, {16, 17}), enc(Op::MulUU, {2, 3})});
  m.setReg(16, 0x80);  // -128
  m.setReg(17, 0x7F);  // 127
  m.setReg(2, 0);
  m.setReg(3, 0x44);
  m.setReg(0, 0x99);
  m.boot();
  m.cycle();
  EXPECT_EQ(m.reg(0), 0x99);
  m.cycle();
  EXPECT_EQ(m.pair(0), 0xC080);
  EXPECT_TRUE(cpu::flagSet(m.s.sreg, cpu::kC));
  m.runInstructions(1);
  EXPECT_EQ(m.pair(0), 0x0000);
  EXPECT_TRUE(cpu::flagSet(m.s.sreg, cpu::kZ));
  EXPECT_FALSE(cpu::flagSet(m.s.sreg, cpu::kC));
}

TEST(Arithmetic, CompareDoesNotWriteAndWithCarryChainsZero) {
  // cmp r20, r21 ; cmpc r22, r23 on equal 16-bit values, then a different high byte
  Machine m(kAt);
  m.put(kAt, {enc(Op::Compare, {20, 21}), enc(Op::CompareCarry, {22, 23}),
              enc(Op::Compare, {20, 21}), enc(Op::CompareCarry, {22, 24})});
  m.setReg(20, 5);
  m.setReg(21, 5);
  m.setReg(22, 9);
  m.setReg(23, 9);
  m.setReg(24, 8);
  m.boot();
  m.runInstructions(2);
  EXPECT_TRUE(cpu::flagSet(m.s.sreg, cpu::kZ));
  EXPECT_EQ(m.reg(20), 5);
  m.runInstructions(2);
  EXPECT_FALSE(cpu::flagSet(m.s.sreg, cpu::kZ));
}

TEST(Registers, IoWritesAndReadsOfStatusAndStackPointer) {
  // ldi r16, 0x83 ; out 0x3f, r16 ; ldi r17, 0x12 ; out 0x3e, r17 ; out 0x3d, r16 ; in r18, 0x3e
  Machine m(kAt);
  m.put(kAt,
        {enc(Op::LoadImm, {16, 0x83}), enc(Op::IoWrite, {0x3F, 16}), enc(Op::LoadImm, {17, 0x12}),
         enc(Op::IoWrite, {0x3E, 17}), enc(Op::IoWrite, {0x3D, 16}), enc(Op::IoRead, {18, 0x3E})});
  m.boot();
  m.runInstructions(6);
  EXPECT_EQ(m.s.sreg, 0x83);
  EXPECT_EQ(m.s.sp, 0x1283);
  EXPECT_EQ(m.reg(18), 0x12);
}

TEST(Registers, IoBitSetAndClearReadModifyWrite) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::IoBitSet, {5, 7}), enc(Op::IoBitClear, {5, 0})});
  m.data[5] = 0x01;
  m.boot();
  EXPECT_EQ(m.runInstructions(1), 1u);
  EXPECT_EQ(m.data[5], 0x81);
  m.runInstructions(1);
  EXPECT_EQ(m.data[5], 0x80);
}

TEST(Registers, TFlagStoreAndLoad) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::BitStore, {1, 6}), enc(Op::BitLoad, {2, 0}), enc(Op::StatusClear, {cpu::kT}),
              enc(Op::BitLoad, {1, 6})});
  m.setReg(1, 0x40);
  m.boot();
  m.runInstructions(4);
  EXPECT_EQ(m.reg(2), 0x01);
  EXPECT_EQ(m.reg(1), 0x00);
  EXPECT_FALSE(cpu::flagSet(m.s.sreg, cpu::kT));
}

TEST(Strobes, SleepWatchdogAndBreakRaiseTheirStrobe) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::Sleep), enc(Op::WatchdogRestart), enc(Op::Break)});
  m.boot();
  m.strobes = 0;
  m.runInstructions(1);
  EXPECT_EQ(m.strobes, 2);
  m.strobes = 0;
  m.runInstructions(1);
  EXPECT_EQ(m.strobes, 1);
  m.strobes = 0;
  m.runInstructions(1);
  EXPECT_EQ(m.strobes, 4);
}

// ---- interrupts -----------------------------------------------------------------

TEST(Interrupts, EntryPushesTheNextInstructionAndJumpsToTheVector) {
  // fset I ; ldi r16, 1 ; ldi r17, 2 ... vector 0x40: ldi r20, 7 ; reti
  Machine m(kAt);
  m.put(kAt, {enc(Op::StatusSet, {cpu::kI}), enc(Op::LoadImm, {16, 1}), enc(Op::LoadImm, {17, 2})});
  m.put(0x40, {enc(Op::LoadImm, {20, 7}), enc(Op::ReturnInterrupt)});
  m.irqVector = 0x40;
  m.boot();
  m.runInstructions(1);  // I is now set
  m.irqRequest = true;
  const uint64_t start = m.cycles;
  m.runInstructions(1);  // ldi r16: its last cycle accepts the interrupt
  EXPECT_EQ(m.acceptedCount, 1);
  EXPECT_EQ(m.reg(16), 1);          // the interrupted instruction completed
  EXPECT_EQ(m.s.cpu_pc, 0x41);      // the handler's first word is in instr_reg
  EXPECT_EQ(m.cycles - start, 3u);  // its own cycle plus two entry cycles
  EXPECT_EQ(m.s.sp, 0x3FFD);
  EXPECT_EQ(m.data[0x3FFF], static_cast<uint8_t>(kAt + 2));
  EXPECT_EQ(m.data[0x3FFE], static_cast<uint8_t>((kAt + 2) >> 8));
  EXPECT_TRUE(cpu::flagSet(m.s.sreg, cpu::kI));  // entry leaves I alone

  m.runInstructions(1);                 // ldi r20
  EXPECT_EQ(m.runInstructions(1), 4u);  // reti
  EXPECT_EQ(m.retiDoneCount, 1);
  EXPECT_EQ(m.s.sp, 0x3FFF);
  m.runInstructions(1);
  EXPECT_EQ(m.reg(17), 2);
  EXPECT_EQ(m.reg(20), 7);
  EXPECT_TRUE(cpu::flagSet(m.s.sreg, cpu::kI));
}

TEST(Interrupts, EntryAfterAMultiCycleInstructionRepeatsNoneOfItsEffects) {
  // A store with post-increment and a pair add interrupted at their ends.
  Machine m(kAt);
  m.put(kAt,
        {enc(Op::StatusSet, {cpu::kI}), enc(Op::StoreXInc, {0, 1}), enc(Op::AddPairImm, {24, 1})});
  m.put(0x40, {enc(Op::ReturnInterrupt)});
  m.irqVector = 0x40;
  m.setPair(cpu::kRegX, 0x2000);
  m.setReg(1, 0x3C);
  m.boot();
  m.runInstructions(1);
  m.irqRequest = true;
  m.runInstructions(2);  // st [x+] (interrupted), reti
  EXPECT_EQ(m.pair(cpu::kRegX), 0x2001);
  EXPECT_EQ(m.data[0x2000], 0x3C);
  EXPECT_EQ(m.data[0x2001], 0x00);
  m.irqRequest = true;
  m.runInstructions(2);  // addpi (interrupted), reti
  EXPECT_EQ(m.pair(24), 0x0001);
  EXPECT_EQ(m.acceptedCount, 2);
}

TEST(Interrupts, ReturnEndsItsHandlerAlsoWhenTheNextInterruptIsTakenAtItsEnd) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::StatusSet, {cpu::kI}), enc(Op::Nop), enc(Op::Nop)});
  m.put(0x40, {enc(Op::ReturnInterrupt)});
  m.irqVector = 0x40;
  m.boot();
  m.runInstructions(1);  // fset I
  m.irqRequest = true;
  m.runInstructions(1);  // nop, interrupted
  EXPECT_EQ(m.acceptedCount, 1);
  m.irqRequest = true;  // pending again while the handler returns
  for (int i = 0; i < 4; ++i) m.cycle();  // the reti's four cycles; the last accepts
  EXPECT_EQ(m.acceptedCount, 2);
  // The handler's end is reported in that cycle, before the next entry
  // marks its own level executing.
  EXPECT_EQ(m.retiDoneCount, 1);
  m.runInstructions(2);  // the entry, then the second handler's reti
  EXPECT_EQ(m.retiDoneCount, 2);
}

TEST(Interrupts, NotAcceptedInsideAMultiCycleInstructionOrWithIClear) {
  Machine m(kAt);
  m.put(kAt, {enc(Op::LoadImm, {16, 1}), enc(Op::StatusSet, {cpu::kI}), enc(Op::MulUU, {2, 3})});
  m.put(0x40, {enc(Op::ReturnInterrupt)});
  m.irqVector = 0x40;
  m.irqRequest = true;
  m.boot();
  m.runInstructions(1);  // I clear: not accepted
  EXPECT_EQ(m.acceptedCount, 0);
  m.runInstructions(1);  // fset I: accepted at its end
  EXPECT_EQ(m.acceptedCount, 1);
  m.runInstructions(1);  // reti
  m.irqRequest = true;
  m.cycle();  // multiply cycle 0: another cycle follows, no acceptance
  EXPECT_EQ(m.acceptedCount, 1);
  m.cycle();
  EXPECT_EQ(m.acceptedCount, 2);
}

// ---- wiring to a family's own fields ----------------------------------------------

// A family whose fields carry other names (here the instruction register,
// the stack pointer and the status register) passes a view of references.
struct OtherFamily {
  qix::cpu::CpuFields rest;
  uint16_t instr_word = 0;
  uint16_t cpu_sp = 0;
  uint8_t cpu_sreg = 0;
};

struct OtherFamilyView : qix::cpu::CpuRefs<qix::cpu::CpuFields> {
  explicit OtherFamilyView(OtherFamily& f)
      : CpuRefs(f.rest, f.instr_word, f.cpu_sp, f.cpu_sreg, f.rest.cycle_index) {}
};

TEST(Wiring, ReferenceViewOfDifferentlyNamedFields) {
  OtherFamily f;
  const std::vector<uint16_t> program = {enc(Op::LoadImm, {16, 0x80})[0],
                                         enc(Op::AddCarry, {16, 16})[0]};
  cpu::CycleIn in;
  in.core_reset = true;
  {
    OtherFamilyView v(f);
    cpu::clock(v, in);
  }
  EXPECT_EQ(f.cpu_sp, 0x3FFF);
  in = cpu::CycleIn();
  for (int cycle = 0; cycle < 4; ++cycle) {
    OtherFamilyView v(f);
    in.fetch_word = f.rest.cpu_pc < program.size() ? program[f.rest.cpu_pc] : 0;
    in.core_stopped = !(v.run_now || v.run_hold);
    cpu::Requests r = cpu::issue(v, in);
    cpu::execute(v, in, r);
    cpu::finish(v, in);
    cpu::clock(v, in);
  }
  // ldi r16, 0x80 ; addc r16, r16: 0x80 + 0x80 = 0x00 with carry and overflow.
  EXPECT_EQ(cpu::readReg(f.rest.register_file, 16), 0x00);
  EXPECT_EQ(f.cpu_sreg, cpu::flagMask(cpu::kC) | cpu::flagMask(cpu::kZ) | cpu::flagMask(cpu::kV) |
                            cpu::flagMask(cpu::kS));
  EXPECT_EQ(f.rest.sreg, 0);  // the view never touched the unused copies
  EXPECT_EQ(f.rest.instr_reg, 0);
}

}  // namespace
