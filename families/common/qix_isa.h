// Instruction table of the Qix 8-bit architecture.
//
// One table serves the CPU decoders of the families, the assembler and the
// disassembler. Each row is one instruction form: its mnemonic, the opcode
// pattern it is written from (bit 15 first, '0'/'1' fixed bits, 'x' ignored
// bits, letters operand bits), the match mask and value derived from that
// pattern, its operand fields, its length in words and its cycle counts with
// no wait states.
//
// Rows are matched first-match-wins in table order; the encodings of the rows
// do not overlap, so the order never decides a match today (a test keeps it
// so). Words that match no row execute as one-cycle no-operations.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qix {

// One id per instruction form, equal to the form's row index, so that
// static_cast<Op>(decode(word)) is the operation of a word that matches.
enum class Op : uint8_t {
  Nop,
  MovePair,          // copy register pair
  MulSS,             // signed multiply
  MulSU,             // signed by unsigned multiply
  MulFracUU,         // unsigned fractional multiply
  MulFracSS,         // signed fractional multiply
  MulFracSU,         // signed by unsigned fractional multiply
  CompareCarry,      // Rd - Rr - C, no write
  SubCarry,          // Rd = Rd - Rr - C
  Add,               // Rd = Rd + Rr
  CompareSkipEqual,  // skip next instruction if Rd = Rr
  Compare,           // Rd - Rr, no write
  Sub,               // Rd = Rd - Rr
  AddCarry,          // Rd = Rd + Rr + C
  And,
  Xor,
  Or,
  Move,              // Rd = Rr
  CompareImm,
  SubCarryImm,
  SubImm,
  OrImm,
  AndImm,
  LoadZDisp,         // Rd = (Z + q); q = 0 is the plain Z load
  LoadYDisp,
  StoreZDisp,
  StoreYDisp,
  LoadDirect,        // two words
  LoadZInc,
  LoadZDec,
  LoadProg,          // Rd = program byte at Z
  LoadProgInc,       // same, Z incremented after
  LoadYInc,
  LoadYDec,
  LoadX,
  LoadXInc,
  LoadXDec,
  Pop,
  StoreDirect,       // two words
  StoreZInc,
  StoreZDec,
  StoreYInc,
  StoreYDec,
  StoreX,
  StoreXInc,
  StoreXDec,
  Push,
  Complement,
  Negate,
  SwapNibbles,
  Increment,
  ShiftRightArith,
  ShiftRightLogic,
  RotateRight,
  StatusSet,
  StatusClear,
  JumpIndirect,
  CallIndirect,
  JumpIndirectExt,   // extended flag set; behaves as JumpIndirect
  CallIndirectExt,   // extended flag set; behaves as CallIndirect
  Decrement,
  JumpAbs,           // two words
  CallAbs,           // two words
  Return,
  ReturnInterrupt,
  Sleep,
  Break,
  WatchdogRestart,
  LoadProgR0,        // R0 = program byte at Z
  AddPairImm,
  SubPairImm,
  IoBitClear,
  IoBitSet,
  SkipIoBitClear,
  SkipIoBitSet,
  MulUU,             // unsigned multiply
  IoRead,
  IoWrite,
  JumpRel,
  CallRel,
  LoadImm,
  BranchSet,         // branch if status bit s is set
  BranchClear,       // branch if status bit s is clear
  BitLoad,           // bit b of Rd = T
  BitStore,          // T = bit b of Rd
  SkipBitClear,
  SkipBitSet,
  Count,
  // Forms of the reduced core only, outside the main table (reducedRows()).
  LoadShort,   // Rd = data byte at a short address 0x40..0xBF
  StoreShort,  // data byte at a short address = Rr
};

// How an operand is written and which values its field takes.
enum class OperandKind : uint8_t {
  None,
  Reg,        // r0..r31, 5-bit field
  RegHigh,    // r16..r31, 4-bit field holds n - 16
  RegMul,     // r16..r23, 3-bit field holds n - 16
  RegEven,    // r0, r2 .. r30 (register pair), 4-bit field holds n / 2
  RegPair,    // r24, r26, r28, r30, 2-bit field holds (n - 24) / 2
  Imm8,       // 8-bit constant (written -128..255)
  Imm6,       // 6-bit constant 0..63
  Io6,        // IO address 0..63
  Io5,        // IO address 0..31
  Bit,        // bit number 0..7 (register, IO or status bit)
  Rel7,       // signed word offset from the following word, -64..63
  Rel12,      // signed word offset from the following word, -2048..2047
  DataAddr,   // data address in the second word, written [k]
  ProgAddr,   // program word address in the second word
  MemX,       // [x]
  MemXInc,    // [x+]
  MemXDec,    // [-x]
  MemYInc,    // [y+]
  MemYDec,    // [-y]
  MemZ,       // [z]
  MemZInc,    // [z+]
  MemZDec,    // [-z]
  MemYDisp,   // [y+q], 6-bit displacement field
  MemZDisp,   // [z+q], 6-bit displacement field
  ShortData,  // [k], a short data address 0x40..0xBF of the reduced core, 7-bit field
};

struct Operand {
  OperandKind kind;
  char letter;         // pattern letter of the field ('#' = the second word)
  uint16_t fieldMask;  // instruction bits that hold the field (0: no field in the first word)
};

constexpr int kMaxOperands = 3;

struct Row {
  Op op;
  const char* mnemonic;
  const char* pattern;  // bit 15 first, groups of four separated by spaces
  uint16_t mask;        // fixed bits of the pattern
  uint16_t value;       // their values
  uint8_t words;        // 1 or 2
  uint8_t cyclesMin;    // cycles with no wait states; a range for skips and branches
  uint8_t cyclesMax;
  uint8_t operandCount;
  Operand operands[kMaxOperands];  // in the order they are written
};

// The table, in match order.
const Row* rows();
int rowCount();
inline const Row& row(int index) { return rows()[index]; }

// Row index of the form that `word` (the first word of an instruction)
// belongs to, or -1 when it matches none. Constant time: a 65,536-entry
// table built on first use.
int decode(uint16_t word);

// True when `word` begins a two-word instruction.
bool isTwoWord(uint16_t word);

// Gathers the bits of `word` selected by `fieldMask`, most significant first,
// into a right-aligned value; depositField is the inverse.
uint32_t extractField(uint16_t word, uint16_t fieldMask);
uint16_t depositField(uint32_t value, uint16_t fieldMask);

// Range of the values an operand of `kind` takes as written (register number,
// constant, address, bit number, word offset). Implicit pointer operands
// without a field have the range 0..0.
void operandRange(OperandKind kind, long* min, long* max);

// Value of operand `index` of `r` in the instruction `word` (`word2` is the
// second word of a two-word instruction): the register number, the constant,
// the signed word offset, the address or the displacement.
long operandValue(const Row& r, int index, uint16_t word, uint16_t word2);

// Encodes `r` with operand values `values[0..operandCount-1]`. Returns false
// when a value lies outside its range or subset (odd register of a pair,
// register outside the row's subset). Ignored bits are written as 0.
bool encode(const Row& r, const long* values, uint16_t* word, uint16_t* word2);

// ---- the reduced core ------------------------------------------------------
//
// The reduced core (16 registers) executes a subset of the table: no
// multiplier, no two-word forms, no register-pair or program-memory forms,
// and the displacement loads and stores only without a displacement (it
// ignores the field). Register fields keep their width, but only r16..r31
// exist. In place of the displacement forms with q of 32 or more it has
// one-word loads and stores of the short data addresses 0x40..0xBF, rows of
// their own outside the main table.
enum class Core : uint8_t { Full, Reduced };

// Whether the form `op` exists in `core`.
bool inCore(Op op, Core core);
// The reduced core's own rows ("ld rd, [k]" and "st [k], rr").
const Row* reducedRows();
int reducedRowCount();
// Rows by index in a core's view: indexes 0..rowCount()-1 are the main
// table, the reduced rows follow.
const Row& rowIn(int index);
// Row index (as rowIn takes it) of the form `word` begins in `core`, or -1
// when the core has none.
int decodeIn(uint16_t word, Core core);

}  // namespace qix
