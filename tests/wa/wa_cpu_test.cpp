// The reduced core's decoder and datapath as pure functions: control words
// and cycle counts per instruction class, and ALU results and flags against
// the architecture's own ALU rules (qix::cpu).
#include <gtest/gtest.h>

#include <cstdint>

#include "families/common/qix_cpu.h"
#include "families/common/qix_isa.h"
#include "families/wa/units/datapath.h"
#include "families/wa/units/decode.h"

namespace wa_test {
namespace {

using qix::Op;

uint16_t encode(Op op, long a = 0, long b = 0) {
  const long values[2] = {a, b};
  uint16_t word = 0;
  EXPECT_TRUE(qix::encode(qix::row(static_cast<int>(op)), values, &word, nullptr)) << static_cast<int>(op);
  return word;
}

// Cycles until the decoder reports the instruction done.
unsigned cyclesOf(uint16_t word, uint8_t sreg = 0) {
  wa::DecodeIn in;
  in.instr = word;
  in.sreg = sreg;
  for (unsigned cycle = 0; cycle < 4; ++cycle) {
    in.cycle = static_cast<uint8_t>(cycle);
    if (wa::decodeWord(in).done) return cycle + 1;
  }
  return 0;
}

TEST(WaDecode, ControlWordsAndCyclesPerClass) {
  struct Case {
    uint16_t word;
    uint32_t ctrl;  // cycle 0
    unsigned cycles;
    uint8_t sreg;
  } cases[] = {
      {encode(Op::And, 16, 17), 0x401, 1, 0},
      {encode(Op::AndImm, 16, 3), 0x501, 1, 0},
      {encode(Op::AddCarry, 16, 17), 0x604, 1, 0},
      {encode(Op::SubCarry, 16, 17), 0xE84, 1, 0},
      {encode(Op::Sub, 16, 17), 0x484, 1, 0},
      {encode(Op::CompareImm, 16, 3), 0x584, 1, 0},
      {encode(Op::Complement, 16), 0x400484, 1, 0},
      {encode(Op::Increment, 16), 0x2A00404, 1, 0},
      {encode(Op::Decrement, 16), 0x2400404, 1, 0},
      {encode(Op::RotateRight, 16), 0x606, 1, 0},
      {encode(Op::IoBitSet, 5, 3), 0x1040, 1, 0},
      {encode(Op::IoRead, 16, 0x3F), 0x1020, 1, 0},
      {encode(Op::JumpRel, 10), 0x8000104, 2, 0},
      {encode(Op::BranchSet, 1, 4), 0x8000104, 2, 0x02},  // taken
      {encode(Op::BranchSet, 1, 4), 0x8000104, 1, 0x00},  // not taken
      {encode(Op::StoreZInc, 0, 16), 0xA06044, 1, 0},
      {encode(Op::StoreZDec, 0, 16), 0x406004, 2, 0},
      {encode(Op::LoadXInc, 16), 0x20, 2, 0},
      {encode(Op::LoadYDec, 16), 0x406004, 2, 0},
      {encode(Op::LoadZDisp, 16, 5), 0x20, 1, 0},  // the displacement is ignored
      {encode(Op::Push, 16), 0x1400044, 1, 0},
      {encode(Op::Pop, 16), 0x1A00004, 2, 0},
      {encode(Op::CallRel, 10), 0x1408044, 4, 0},
      {encode(Op::Return), 0x1A00004, 4, 0},
      {encode(Op::ReturnInterrupt), 0x1A00004, 4, 0},
      {encode(Op::JumpIndirect), 0, 2, 0},
      {encode(Op::CallIndirect), 0x1408044, 3, 0},
      {encode(Op::StatusSet, 7), 0x100000, 1, 0},
      {0xA000, 0x4001020, 1, 0},  // short load
      {0xA800, 0x4001040, 1, 0},  // short store
      {0x0000, 0, 1, 0},
      {0x0200, 0, 1, 0},  // no row: a one-cycle no operation
  };
  for (const Case& c : cases) {
    wa::DecodeIn in;
    in.instr = c.word;
    in.sreg = c.sreg;
    EXPECT_EQ(wa::decodeWord(in).ctrl, c.ctrl) << std::hex << c.word;
    EXPECT_EQ(cyclesOf(c.word, c.sreg), c.cycles) << std::hex << c.word;
  }
}

TEST(WaDecode, OperandFieldsAndStrobes) {
  wa::DecodeIn in;
  in.instr = encode(Op::IoBitClear, 0x1F, 6);
  wa::DecodeOut o = wa::decodeWord(in);
  EXPECT_EQ(o.addr & 0x3F, 0x1F);
  EXPECT_EQ(o.ioBitOp, 1);
  EXPECT_EQ(o.bit, 6);
  in.instr = encode(Op::StoreYInc, 0, 20);
  o = wa::decodeWord(in);
  EXPECT_EQ(o.rr, 12) << "Y";
  EXPECT_EQ(o.rd, 4);
  EXPECT_EQ(o.writeIndex, 12) << "the pointer is written";
  in.instr = encode(Op::LoadX, 31);
  EXPECT_EQ(wa::decodeWord(in).rr, 10) << "X";
  // Sleep, watchdog reset and break flags.
  for (auto [word, flag] : {std::pair<uint16_t, uint16_t>{0x9588, 0x40}, {0x95A8, 0x80}, {0x9598, 0x100}}) {
    in.instr = word;
    EXPECT_EQ(wa::decodeWord(in).seq & 0x1C0u, flag) << std::hex << word;
  }
  // A compare-and-skip whose condition holds flushes the next word and lets
  // no interrupt in; without the skip the interrupt is taken.
  in.instr = encode(Op::CompareSkipEqual, 16, 17);
  in.aluZero = 1;
  in.irqRequest = in.irqAckAllowed = true;
  o = wa::decodeWord(in);
  EXPECT_TRUE(o.flush);
  EXPECT_FALSE(o.irqTake);
  in.aluZero = 0;
  o = wa::decodeWord(in);
  EXPECT_FALSE(o.flush);
  EXPECT_TRUE(o.irqTake);
  EXPECT_FALSE(o.done);
  // Interrupt entry: push PC low, push PC high and jump, then end.
  in.sequencer = true;
  const uint32_t entry[3] = {0x1488044, 0x1490044, 0x1480004};
  for (uint8_t cycle = 0; cycle < 3; ++cycle) {
    in.cycle = cycle;
    o = wa::decodeWord(in);
    EXPECT_EQ(o.ctrl, entry[cycle]) << int(cycle);
    EXPECT_EQ(o.irqAck, cycle == 0);
    EXPECT_EQ(o.irqVectorJump, cycle == 1);
    EXPECT_EQ(o.irqEntryEnd, cycle == 2);
  }
}

// The datapath's result and flags for one ALU instruction, as the CPU's
// clocked state would store them.
struct Executed {
  uint8_t value;
  uint8_t sreg;
  bool writes;
};

Executed execute(uint16_t word, uint8_t a, uint8_t b, uint8_t sreg) {
  wa::DecodeIn din;
  din.instr = word;
  din.sreg = sreg;
  const wa::DecodeOut d = wa::decodeWord(din);
  uint8_t regs[16] = {};
  regs[d.rd & 15] = a;
  if ((d.rr & 15) != (d.rd & 15)) regs[d.rr & 15] = b;
  wa::DatapathIn in;
  in.ctrl = d.ctrl;
  in.opA = regs[d.rd & 15];
  in.opBLow = regs[d.rr & 15];
  in.opBHigh = regs[(d.rr | 1) & 15];
  in.carryIn = (sreg & 1u) && (d.ctrl & 0x200u);
  in.sreg = sreg;
  in.bit = d.bit;
  in.imm = d.imm;
  const wa::DatapathOut o = wa::datapathOf(in);
  uint8_t s = sreg;
  if (d.ctrl & 0x400u)
    s = static_cast<uint8_t>((sreg & 0xC0u) | o.flagC | (o.aluZero << 1) | (o.flagN << 2) | (o.flagV << 3) |
                             (o.flagS << 4) | (o.flagH << 5));
  if (d.ctrl & 0x10u) s = static_cast<uint8_t>((s & ~0x40u) | (o.regBit << 6));
  return {static_cast<uint8_t>(o.aluResult), s, d.rdWrite != 0};
}

TEST(WaDatapath, AluRowsMatchTheArchitecture) {
  struct Row {
    Op op;
    int form;  // 0: rd, rr; 1: rd, constant; 2: rd only; 3: rd, bit
  } rows[] = {
      {Op::And, 0},         {Op::Or, 0},          {Op::Xor, 0},           {Op::Move, 0},
      {Op::Add, 0},         {Op::AddCarry, 0},    {Op::Sub, 0},           {Op::SubCarry, 0},
      {Op::Compare, 0},     {Op::CompareCarry, 0}, {Op::AndImm, 1},       {Op::OrImm, 1},
      {Op::SubImm, 1},      {Op::SubCarryImm, 1}, {Op::CompareImm, 1},    {Op::LoadImm, 1},
      {Op::Complement, 2},  {Op::Negate, 2},      {Op::Increment, 2},     {Op::Decrement, 2},
      {Op::ShiftRightArith, 2}, {Op::ShiftRightLogic, 2}, {Op::RotateRight, 2}, {Op::SwapNibbles, 2},
      {Op::BitLoad, 3},     {Op::BitStore, 3},
  };
  const uint8_t values[] = {0x00, 0x01, 0x0F, 0x10, 0x7F, 0x80, 0x81, 0xF0, 0xFF, 0x5A};
  const uint8_t sregs[] = {0x00, 0x01, 0x02, 0x03, 0x40, 0xFF, 0xBE};
  for (const Row& r : rows) {
    const bool writes = r.op != Op::Compare && r.op != Op::CompareCarry && r.op != Op::CompareImm && r.op != Op::BitStore;
    for (uint8_t a : values) {
      for (uint8_t b : values) {
        const long bit = b & 7;
        uint16_t word = 0;
        switch (r.form) {
          case 0: word = encode(r.op, 20, 21); break;
          case 1: word = encode(r.op, 20, b); break;
          case 2: word = encode(r.op, 20); break;
          default: word = encode(r.op, 20, bit); break;
        }
        for (uint8_t sreg : sregs) {
          const qix::cpu::AluOut want = qix::cpu::alu(r.op, a, r.form == 3 ? static_cast<uint8_t>(bit) : b, sreg);
          const Executed got = execute(word, a, b, sreg);
          EXPECT_EQ(got.writes, writes) << static_cast<int>(r.op);
          if (writes) {
            EXPECT_EQ(got.value, want.value) << static_cast<int>(r.op) << " a=" << int(a) << " b=" << int(b);
          }
          EXPECT_EQ(got.sreg, want.sreg) << static_cast<int>(r.op) << " a=" << int(a) << " b=" << int(b)
                                         << " sreg=" << int(sreg);
        }
      }
    }
  }
}

TEST(WaDatapath, AddressesAndPointerSteps) {
  // Short data addresses, IO addresses, stack and pointer post-increment
  // carrying into the high byte.
  struct Case {
    uint16_t word;
    uint16_t address;
  } cases[] = {{0xA000 | (1u << 8), 0x40}, {0xA00F | (3u << 9), 0xBF}, {0xA000, 0x80}, {encode(Op::IoRead, 16, 0x3D), 0x3D}};
  for (const Case& c : cases) {
    wa::DecodeIn din;
    din.instr = c.word;
    const wa::DecodeOut d = wa::decodeWord(din);
    wa::DatapathIn in;
    in.ctrl = d.ctrl;
    in.addrField = d.addr;
    EXPECT_EQ(wa::datapathOf(in).dataAddr, c.address) << std::hex << c.word;
  }
  wa::DecodeIn din;
  din.instr = encode(Op::StoreXInc, 0, 16);
  const wa::DecodeOut d = wa::decodeWord(din);
  wa::DatapathIn in;
  in.ctrl = d.ctrl;
  in.opBLow = 0xFF;
  in.opBHigh = 0x00;
  const wa::DatapathOut o = wa::datapathOf(in);
  EXPECT_EQ(o.dataAddr, 0x00FF);
  EXPECT_EQ(o.aluResult, 0x0100) << "the new pointer, both bytes";
}

}  // namespace
}  // namespace wa_test
