#include "families/common/qix_isa.h"

#include <array>

namespace qix {
namespace {

struct Arg {
  OperandKind kind = OperandKind::None;
  char letter = 0;
};

constexpr bool isBitChar(char c) { return c != ' '; }

// Mask of the instruction bits whose pattern character is `want`.
constexpr uint16_t patternBits(const char* pattern, char want) {
  uint16_t bits = 0;
  int bit = 15;
  for (const char* p = pattern; *p != '\0'; ++p) {
    if (!isBitChar(*p)) continue;
    if (bit < 0) return 0;  // too long; rejected by the table check below
    if (*p == want) bits = static_cast<uint16_t>(bits | (1u << bit));
    --bit;
  }
  return bits;
}

constexpr int patternLength(const char* pattern) {
  int n = 0;
  for (const char* p = pattern; *p != '\0'; ++p)
    if (isBitChar(*p)) ++n;
  return n;
}

constexpr int popcount16(uint16_t v) {
  int n = 0;
  for (; v != 0; v = static_cast<uint16_t>(v & (v - 1))) ++n;
  return n;
}

// Field width each operand kind needs in the first word (0: no field).
constexpr int fieldWidth(OperandKind kind) {
  switch (kind) {
    case OperandKind::Reg: return 5;
    case OperandKind::RegHigh: return 4;
    case OperandKind::RegMul: return 3;
    case OperandKind::RegEven: return 4;
    case OperandKind::RegPair: return 2;
    case OperandKind::Imm8: return 8;
    case OperandKind::Imm6: return 6;
    case OperandKind::Io6: return 6;
    case OperandKind::Io5: return 5;
    case OperandKind::Bit: return 3;
    case OperandKind::Rel7: return 7;
    case OperandKind::Rel12: return 12;
    case OperandKind::MemYDisp:
    case OperandKind::MemZDisp: return 6;
    case OperandKind::ShortData: return 7;
    default: return 0;
  }
}

constexpr Row R(Op op, const char* mnemonic, const char* pattern, int words, int cyclesMin,
                int cyclesMax, Arg a = {}, Arg b = {}, Arg c = {}) {
  Row r{};
  r.op = op;
  r.mnemonic = mnemonic;
  r.pattern = pattern;
  r.mask = static_cast<uint16_t>(patternBits(pattern, '0') | patternBits(pattern, '1'));
  r.value = patternBits(pattern, '1');
  r.words = static_cast<uint8_t>(words);
  r.cyclesMin = static_cast<uint8_t>(cyclesMin);
  r.cyclesMax = static_cast<uint8_t>(cyclesMax);
  const Arg args[kMaxOperands] = {a, b, c};
  r.operandCount = 0;
  for (int i = 0; i < kMaxOperands; ++i) {
    if (args[i].kind == OperandKind::None) break;
    uint16_t field = args[i].letter == '#' ? 0 : patternBits(pattern, args[i].letter);
    r.operands[r.operandCount++] = Operand{args[i].kind, args[i].letter, field};
  }
  return r;
}

using K = OperandKind;
constexpr Arg d{K::Reg, 'd'};
constexpr Arg r{K::Reg, 'r'};
constexpr Arg dHigh{K::RegHigh, 'd'};
constexpr Arg rHigh{K::RegHigh, 'r'};
constexpr Arg dMul{K::RegMul, 'd'};
constexpr Arg rMul{K::RegMul, 'r'};
constexpr Arg K8{K::Imm8, 'K'};
constexpr Arg bit{K::Bit, 'b'};
constexpr Arg sbit{K::Bit, 's'};
constexpr Arg io5{K::Io5, 'A'};
constexpr Arg io6{K::Io6, 'A'};
constexpr Arg addr{K::DataAddr, '#'};
constexpr Arg target{K::ProgAddr, '#'};
constexpr Arg mem(K kind) { return Arg{kind, 0}; }

// The instruction table. Rows that the architecture writes with a selector
// bit (jump or call, set or clear, skip on clear or on set) are split into one
// row per value of that bit, so that every row is one operation with one
// mnemonic. Ignored bits are 'x'.
constexpr Row kRows[] = {
    R(Op::Nop, "nop", "0000 0000 xxxx xxxx", 1, 1, 1),
    R(Op::MovePair, "movp", "0000 0001 dddd rrrr", 1, 1, 1, {K::RegEven, 'd'}, {K::RegEven, 'r'}),
    R(Op::MulSS, "muls", "0000 0010 dddd rrrr", 1, 2, 2, dHigh, rHigh),
    R(Op::MulSU, "mulsu", "0000 0011 0ddd 0rrr", 1, 2, 2, dMul, rMul),
    R(Op::MulFracUU, "mulfu", "0000 0011 0ddd 1rrr", 1, 2, 2, dMul, rMul),
    R(Op::MulFracSS, "mulfs", "0000 0011 1ddd 0rrr", 1, 2, 2, dMul, rMul),
    R(Op::MulFracSU, "mulfsu", "0000 0011 1ddd 1rrr", 1, 2, 2, dMul, rMul),
    R(Op::CompareCarry, "cmpc", "0000 01rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::SubCarry, "subc", "0000 10rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::Add, "add", "0000 11rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::CompareSkipEqual, "skeq", "0001 00rd dddd rrrr", 1, 1, 3, d, r),
    R(Op::Compare, "cmp", "0001 01rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::Sub, "sub", "0001 10rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::AddCarry, "addc", "0001 11rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::And, "and", "0010 00rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::Xor, "xor", "0010 01rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::Or, "or", "0010 10rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::Move, "mov", "0010 11rd dddd rrrr", 1, 1, 1, d, r),
    R(Op::CompareImm, "cmpi", "0011 KKKK dddd KKKK", 1, 1, 1, dHigh, K8),
    R(Op::SubCarryImm, "subci", "0100 KKKK dddd KKKK", 1, 1, 1, dHigh, K8),
    R(Op::SubImm, "subi", "0101 KKKK dddd KKKK", 1, 1, 1, dHigh, K8),
    R(Op::OrImm, "ori", "0110 KKKK dddd KKKK", 1, 1, 1, dHigh, K8),
    R(Op::AndImm, "andi", "0111 KKKK dddd KKKK", 1, 1, 1, dHigh, K8),
    R(Op::LoadZDisp, "ld", "10q0 qq0d dddd 0qqq", 1, 2, 2, d, {K::MemZDisp, 'q'}),
    R(Op::LoadYDisp, "ld", "10q0 qq0d dddd 1qqq", 1, 2, 2, d, {K::MemYDisp, 'q'}),
    R(Op::StoreZDisp, "st", "10q0 qq1r rrrr 0qqq", 1, 1, 1, {K::MemZDisp, 'q'}, r),
    R(Op::StoreYDisp, "st", "10q0 qq1r rrrr 1qqq", 1, 1, 1, {K::MemYDisp, 'q'}, r),
    R(Op::LoadDirect, "ld", "1001 000d dddd 0000", 2, 3, 3, d, addr),
    R(Op::LoadZInc, "ld", "1001 000d dddd 0001", 1, 2, 2, d, mem(K::MemZInc)),
    R(Op::LoadZDec, "ld", "1001 000d dddd 0010", 1, 2, 2, d, mem(K::MemZDec)),
    R(Op::LoadProg, "ldp", "1001 000d dddd 01x0", 1, 2, 2, d, mem(K::MemZ)),
    R(Op::LoadProgInc, "ldp", "1001 000d dddd 01x1", 1, 2, 2, d, mem(K::MemZInc)),
    R(Op::LoadYInc, "ld", "1001 000d dddd 1001", 1, 2, 2, d, mem(K::MemYInc)),
    R(Op::LoadYDec, "ld", "1001 000d dddd 1010", 1, 2, 2, d, mem(K::MemYDec)),
    R(Op::LoadX, "ld", "1001 000d dddd 1100", 1, 2, 2, d, mem(K::MemX)),
    R(Op::LoadXInc, "ld", "1001 000d dddd 1101", 1, 2, 2, d, mem(K::MemXInc)),
    R(Op::LoadXDec, "ld", "1001 000d dddd 1110", 1, 2, 2, d, mem(K::MemXDec)),
    R(Op::Pop, "pop", "1001 000d dddd 1111", 1, 2, 2, d),
    R(Op::StoreDirect, "st", "1001 001r rrrr 0000", 2, 2, 2, addr, r),
    R(Op::StoreZInc, "st", "1001 001r rrrr 0001", 1, 1, 1, mem(K::MemZInc), r),
    R(Op::StoreZDec, "st", "1001 001r rrrr 0010", 1, 1, 1, mem(K::MemZDec), r),
    R(Op::StoreYInc, "st", "1001 001r rrrr 1001", 1, 1, 1, mem(K::MemYInc), r),
    R(Op::StoreYDec, "st", "1001 001r rrrr 1010", 1, 1, 1, mem(K::MemYDec), r),
    R(Op::StoreX, "st", "1001 001r rrrr 1100", 1, 1, 1, mem(K::MemX), r),
    R(Op::StoreXInc, "st", "1001 001r rrrr 1101", 1, 1, 1, mem(K::MemXInc), r),
    R(Op::StoreXDec, "st", "1001 001r rrrr 1110", 1, 1, 1, mem(K::MemXDec), r),
    R(Op::Push, "push", "1001 001r rrrr 1111", 1, 1, 1, r),
    R(Op::Complement, "not", "1001 010d dddd 0000", 1, 1, 1, d),
    R(Op::Negate, "neg", "1001 010d dddd 0001", 1, 1, 1, d),
    R(Op::SwapNibbles, "swap", "1001 010d dddd 0010", 1, 1, 1, d),
    R(Op::Increment, "inc", "1001 010d dddd 0011", 1, 1, 1, d),
    R(Op::ShiftRightArith, "asr", "1001 010d dddd 0101", 1, 1, 1, d),
    R(Op::ShiftRightLogic, "lsr", "1001 010d dddd 0110", 1, 1, 1, d),
    R(Op::RotateRight, "ror", "1001 010d dddd 0111", 1, 1, 1, d),
    R(Op::StatusSet, "fset", "1001 0100 0sss 1000", 1, 1, 1, sbit),
    R(Op::StatusClear, "fclr", "1001 0100 1sss 1000", 1, 1, 1, sbit),
    R(Op::JumpIndirect, "jmpz", "1001 0100 xxx0 1001", 1, 2, 2),
    R(Op::CallIndirect, "callz", "1001 0101 xxx0 1001", 1, 2, 2),
    R(Op::JumpIndirectExt, "jmpzx", "1001 0100 xxx1 1001", 1, 2, 2),
    R(Op::CallIndirectExt, "callzx", "1001 0101 xxx1 1001", 1, 2, 2),
    R(Op::Decrement, "dec", "1001 010d dddd 1010", 1, 1, 1, d),
    // Bits 8:4 and 0 would carry address bits above the 15-bit program
    // counter; only the second word is loaded, so they are ignored.
    R(Op::JumpAbs, "jmp", "1001 010x xxxx 110x", 2, 3, 3, target),
    R(Op::CallAbs, "call", "1001 010x xxxx 111x", 2, 3, 3, target),
    R(Op::Return, "ret", "1001 0101 0xx0 1000", 1, 4, 4),
    R(Op::ReturnInterrupt, "reti", "1001 0101 0xx1 1000", 1, 4, 4),
    R(Op::Sleep, "sleep", "1001 0101 1000 1000", 1, 1, 1),
    R(Op::Break, "break", "1001 0101 1001 1000", 1, 1, 1),
    R(Op::WatchdogRestart, "wdrst", "1001 0101 1010 1000", 1, 1, 1),
    R(Op::LoadProgR0, "ldp", "1001 0101 110x 1000", 1, 2, 2),
    R(Op::AddPairImm, "addpi", "1001 0110 KKdd KKKK", 1, 2, 2, {K::RegPair, 'd'}, {K::Imm6, 'K'}),
    R(Op::SubPairImm, "subpi", "1001 0111 KKdd KKKK", 1, 2, 2, {K::RegPair, 'd'}, {K::Imm6, 'K'}),
    R(Op::IoBitClear, "ioclr", "1001 1000 AAAA Abbb", 1, 1, 1, io5, bit),
    R(Op::IoBitSet, "ioset", "1001 1010 AAAA Abbb", 1, 1, 1, io5, bit),
    R(Op::SkipIoBitClear, "skioc", "1001 1001 AAAA Abbb", 1, 1, 3, io5, bit),
    R(Op::SkipIoBitSet, "skios", "1001 1011 AAAA Abbb", 1, 1, 3, io5, bit),
    R(Op::MulUU, "mulu", "1001 11rd dddd rrrr", 1, 2, 2, d, r),
    R(Op::IoRead, "in", "1011 0AAd dddd AAAA", 1, 1, 1, d, io6),
    R(Op::IoWrite, "out", "1011 1AAr rrrr AAAA", 1, 1, 1, io6, r),
    R(Op::JumpRel, "bra", "1100 kkkk kkkk kkkk", 1, 2, 2, {K::Rel12, 'k'}),
    R(Op::CallRel, "bsr", "1101 kkkk kkkk kkkk", 1, 2, 2, {K::Rel12, 'k'}),
    R(Op::LoadImm, "ldi", "1110 KKKK dddd KKKK", 1, 1, 1, dHigh, K8),
    R(Op::BranchSet, "bfs", "1111 00kk kkkk ksss", 1, 1, 2, sbit, {K::Rel7, 'k'}),
    R(Op::BranchClear, "bfc", "1111 01kk kkkk ksss", 1, 1, 2, sbit, {K::Rel7, 'k'}),
    R(Op::BitLoad, "ldt", "1111 100d dddd xbbb", 1, 1, 1, d, bit),
    R(Op::BitStore, "stt", "1111 101d dddd xbbb", 1, 1, 1, d, bit),
    R(Op::SkipBitClear, "skbc", "1111 110r rrrr xbbb", 1, 1, 3, r, bit),
    R(Op::SkipBitSet, "skbs", "1111 111r rrrr xbbb", 1, 1, 3, r, bit),
};

constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

// The reduced core's own forms. The field k holds address bits 5:4 (in
// instruction bits 10:9), NOT bit 7 (bit 8) and bits 3:0.
constexpr Row kReducedRows[] = {
    R(Op::LoadShort, "ld", "1010 0kkk dddd kkkk", 1, 1, 1, dHigh, {K::ShortData, 'k'}),
    R(Op::StoreShort, "st", "1010 1kkk rrrr kkkk", 1, 1, 1, {K::ShortData, 'k'}, rHigh),
};
constexpr int kReducedRowCount = static_cast<int>(sizeof kReducedRows / sizeof kReducedRows[0]);
static_assert(kRowCount < 128, "decode table stores row indices in 8 bits");

// Every row is 16 bits long, every pattern character is a fixed bit, an
// ignored bit or the letter of one of its operands with the width that
// operand's kind needs, each row's id equals its index (so a decoder may cast
// the result of decode() to Op), and two-word rows carry their second word as
// an operand.
constexpr bool tableIsConsistent() {
  bool seen[static_cast<int>(Op::Count)] = {};
  for (int i = 0; i < kRowCount; ++i) {
    const Row& row = kRows[i];
    if (patternLength(row.pattern) != 16) return false;
    int op = static_cast<int>(row.op);
    if (op != i || seen[op]) return false;
    seen[op] = true;
    uint16_t covered = row.mask;
    bool secondWord = false;
    for (int j = 0; j < row.operandCount; ++j) {
      const Operand& o = row.operands[j];
      if (popcount16(o.fieldMask) != fieldWidth(o.kind)) return false;
      if ((covered & o.fieldMask) != 0) return false;
      covered = static_cast<uint16_t>(covered | o.fieldMask);
      if (o.kind == OperandKind::DataAddr || o.kind == OperandKind::ProgAddr) secondWord = true;
    }
    if (secondWord != (row.words == 2)) return false;
    if ((covered | patternBits(row.pattern, 'x')) != 0xFFFF) return false;
  }
  for (bool s : seen)
    if (!s) return false;
  return true;
}
static_assert(tableIsConsistent(), "instruction table is inconsistent");

struct DecodeTable {
  std::array<int8_t, 65536> index;
  DecodeTable() {
    for (uint32_t w = 0; w < 65536; ++w) {
      index[w] = -1;
      for (int i = 0; i < kRowCount; ++i) {
        if ((w & kRows[i].mask) == kRows[i].value) {
          index[w] = static_cast<int8_t>(i);
          break;
        }
      }
    }
  }
};

const DecodeTable& decodeTable() {
  static const DecodeTable table;
  return table;
}

long signExtend(uint32_t v, int bits) {
  uint32_t sign = 1u << (bits - 1);
  return static_cast<long>(static_cast<int32_t>((v ^ sign)) - static_cast<int32_t>(sign));
}

}  // namespace

const Row* rows() { return kRows; }
int rowCount() { return kRowCount; }

int decode(uint16_t word) { return decodeTable().index[word]; }

bool isTwoWord(uint16_t word) {
  int i = decode(word);
  return i >= 0 && kRows[i].words == 2;
}

uint32_t extractField(uint16_t word, uint16_t fieldMask) {
  uint32_t v = 0;
  for (int bit = 15; bit >= 0; --bit) {
    if (fieldMask & (1u << bit)) v = (v << 1) | ((word >> bit) & 1u);
  }
  return v;
}

uint16_t depositField(uint32_t value, uint16_t fieldMask) {
  uint16_t w = 0;
  for (int bit = 0; bit < 16; ++bit) {
    if (fieldMask & (1u << bit)) {
      if (value & 1u) w = static_cast<uint16_t>(w | (1u << bit));
      value >>= 1;
    }
  }
  return w;
}

void operandRange(OperandKind kind, long* min, long* max) {
  long lo = 0, hi = 0;
  switch (kind) {
    case K::Reg: lo = 0; hi = 31; break;
    case K::RegHigh: lo = 16; hi = 31; break;
    case K::RegMul: lo = 16; hi = 23; break;
    case K::RegEven: lo = 0; hi = 30; break;
    case K::RegPair: lo = 24; hi = 30; break;
    case K::Imm8: lo = -128; hi = 255; break;
    case K::Imm6: lo = 0; hi = 63; break;
    case K::Io6: lo = 0; hi = 63; break;
    case K::Io5: lo = 0; hi = 31; break;
    case K::Bit: lo = 0; hi = 7; break;
    case K::Rel7: lo = -64; hi = 63; break;
    case K::Rel12: lo = -2048; hi = 2047; break;
    case K::DataAddr: lo = 0; hi = 0xFFFF; break;
    case K::ProgAddr: lo = 0; hi = 0x7FFF; break;  // the program counter has 15 bits
    case K::MemYDisp:
    case K::MemZDisp: lo = 0; hi = 63; break;
    case K::ShortData: lo = 0x40; hi = 0xBF; break;
    default: break;
  }
  *min = lo;
  *max = hi;
}

long operandValue(const Row& row, int index, uint16_t word, uint16_t word2) {
  const Operand& o = row.operands[index];
  uint32_t f = extractField(word, o.fieldMask);
  switch (o.kind) {
    case K::RegHigh:
    case K::RegMul: return 16 + static_cast<long>(f);
    case K::RegEven: return 2 * static_cast<long>(f);
    case K::RegPair: return 24 + 2 * static_cast<long>(f);
    case K::Rel7: return signExtend(f, 7);
    case K::Rel12: return signExtend(f, 12);
    case K::ShortData: return static_cast<long>(((f >> 4) & 1u ? 0x40u : 0x80u) | ((f >> 1) & 0x30u) | (f & 0xFu));
    case K::DataAddr:
    case K::ProgAddr: return word2;
    default: return static_cast<long>(f);
  }
}

bool encode(const Row& row, const long* values, uint16_t* word, uint16_t* word2) {
  uint16_t w = row.value;
  uint16_t w2 = 0;
  for (int i = 0; i < row.operandCount; ++i) {
    const Operand& o = row.operands[i];
    long v = values[i];
    long lo, hi;
    operandRange(o.kind, &lo, &hi);
    if (v < lo || v > hi) return false;
    uint32_t f = 0;
    switch (o.kind) {
      case K::RegHigh:
      case K::RegMul: f = static_cast<uint32_t>(v - 16); break;
      case K::RegEven:
        if (v % 2 != 0) return false;
        f = static_cast<uint32_t>(v / 2);
        break;
      case K::RegPair:
        if (v % 2 != 0) return false;
        f = static_cast<uint32_t>((v - 24) / 2);
        break;
      case K::Imm8: f = static_cast<uint32_t>(v) & 0xFFu; break;
      case K::Rel7: f = static_cast<uint32_t>(v) & 0x7Fu; break;
      case K::Rel12: f = static_cast<uint32_t>(v) & 0xFFFu; break;
      case K::ShortData:
        f = ((static_cast<uint32_t>(v) & 0x30u) << 1) | ((static_cast<uint32_t>(v) & 0x80u) ? 0u : 0x10u) |
            (static_cast<uint32_t>(v) & 0xFu);
        break;
      case K::DataAddr:
      case K::ProgAddr: w2 = static_cast<uint16_t>(v); break;
      default: f = static_cast<uint32_t>(v); break;
    }
    w = static_cast<uint16_t>(w | depositField(f, o.fieldMask));
  }
  *word = w;
  if (word2 != nullptr) *word2 = w2;
  return true;
}

bool inCore(Op op, Core core) {
  if (core == Core::Full) return op < Op::Count;
  switch (op) {
    case Op::LoadShort:
    case Op::StoreShort: return true;
    case Op::Count:
    case Op::MovePair:
    case Op::MulSS:
    case Op::MulSU:
    case Op::MulFracUU:
    case Op::MulFracSS:
    case Op::MulFracSU:
    case Op::MulUU:
    case Op::LoadDirect:
    case Op::StoreDirect:
    case Op::LoadProg:
    case Op::LoadProgInc:
    case Op::LoadProgR0:
    case Op::JumpIndirectExt:
    case Op::CallIndirectExt:
    case Op::JumpAbs:
    case Op::CallAbs:
    case Op::AddPairImm:
    case Op::SubPairImm: return false;
    default: return true;
  }
}

const Row* reducedRows() { return kReducedRows; }
int reducedRowCount() { return kReducedRowCount; }

const Row& rowIn(int index) { return index < kRowCount ? kRows[index] : kReducedRows[index - kRowCount]; }

int decodeIn(uint16_t word, Core core) {
  if (core == Core::Reduced) {
    for (int i = 0; i < kReducedRowCount; ++i)
      if ((word & kReducedRows[i].mask) == kReducedRows[i].value) return kRowCount + i;
  }
  const int index = decode(word);
  return index >= 0 && inCore(kRows[index].op, core) ? index : -1;
}

}  // namespace qix
