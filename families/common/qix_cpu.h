// Reusable pieces of the Qix 8-bit CPU core: instruction decode, ALU and
// status-flag rules, multiplier, pair arithmetic, branch and skip conditions,
// the stack sequencer and the address stepper.
//
// Every family of this design executes the same instruction table (see
// qix_isa.h); these functions hold the rules once. They are plain functions
// of their arguments with no state of their own, so a family calls them from
// whichever evaluation block computes the corresponding nets. The composed
// per-cycle sequencing over a family's fields is in qix_cpu_core.h.
#pragma once

#include <cstdint>

#include "families/common/qix_isa.h"

namespace qix {
namespace cpu {

// ---- status register --------------------------------------------------------

// Bit numbers of the status register I T H S V N Z C (bit 7 .. bit 0).
enum StatusBit : unsigned { kC = 0, kZ = 1, kN = 2, kV = 3, kS = 4, kH = 5, kT = 6, kI = 7 };

constexpr uint8_t flagMask(unsigned bit) { return static_cast<uint8_t>(1u << bit); }
constexpr bool flagSet(uint8_t sreg, unsigned bit) { return ((sreg >> bit) & 1u) != 0; }
constexpr uint8_t with(uint8_t sreg, unsigned bit, bool value) {
  return static_cast<uint8_t>(value ? (sreg | flagMask(bit)) : (sreg & ~flagMask(bit)));
}

// ---- register file ----------------------------------------------------------

// Register numbers of the low halves of the pointer pairs.
constexpr unsigned kRegX = 26;
constexpr unsigned kRegY = 28;
constexpr unsigned kRegZ = 30;

// The 32 registers are kept as eight 32-bit words, register n in byte n mod 4
// of word n / 4. Register numbers are taken modulo 32.
inline uint8_t readReg(const uint32_t* file, unsigned n) {
  n &= 31u;
  return static_cast<uint8_t>(file[n >> 2] >> (8u * (n & 3u)));
}

inline void writeReg(uint32_t* file, unsigned n, uint8_t value) {
  n &= 31u;
  const unsigned shift = 8u * (n & 3u);
  file[n >> 2] = (file[n >> 2] & ~(0xFFu << shift)) | (static_cast<uint32_t>(value) << shift);
}

// The pair R(low+1):R(low). Register 31 has no register above it, so a pair
// read with 31 as its low half has a high byte of 0 rather than a byte from
// beyond the file.
inline uint16_t readPair(const uint32_t* file, unsigned low) {
  low &= 31u;
  const unsigned high = low < 31u ? readReg(file, low + 1u) : 0u;
  return static_cast<uint16_t>(readReg(file, low) | (high << 8));
}

// The same for a file kept as sixteen 16-bit pairs, register n in byte
// n mod 2 of word n / 2 (the pairs R1:R0 .. R31:R30 are single words).
inline uint8_t readReg(const uint16_t* file, unsigned n) {
  n &= 31u;
  return static_cast<uint8_t>(file[n >> 1] >> (8u * (n & 1u)));
}

inline void writeReg(uint16_t* file, unsigned n, uint8_t value) {
  n &= 31u;
  const unsigned shift = 8u * (n & 1u);
  file[n >> 1] = static_cast<uint16_t>((file[n >> 1] & ~(0xFFu << shift)) | (unsigned{value} << shift));
}

inline uint16_t readPair(const uint16_t* file, unsigned low) {
  low &= 31u;
  const unsigned high = low < 31u ? readReg(file, low + 1u) : 0u;
  return static_cast<uint16_t>(readReg(file, low) | (high << 8));
}

// ---- operand fields of an instruction word ----------------------------------
//
// Direct bit extraction for the decoder's hot path; a test pins each one to
// the instruction table's own operand fields.
namespace field {
// The register in bits 8:4: Rd, and the stored register of the stores, push,
// out and the register-bit skips.
constexpr unsigned d5(uint16_t w) { return (w >> 4) & 31u; }
// Rr of the two-register group, in bits 9 and 3:0.
constexpr unsigned r5(uint16_t w) { return ((w >> 5) & 0x10u) | (w & 0xFu); }
constexpr unsigned d4(uint16_t w) { return 16u + ((w >> 4) & 0xFu); }    // R16..R31
constexpr unsigned r4(uint16_t w) { return 16u + (w & 0xFu); }           // R16..R31
constexpr unsigned d3(uint16_t w) { return 16u + ((w >> 4) & 7u); }      // R16..R23
constexpr unsigned r3(uint16_t w) { return 16u + (w & 7u); }             // R16..R23
constexpr unsigned evenD(uint16_t w) { return 2u * ((w >> 4) & 0xFu); }  // pair copy
constexpr unsigned evenR(uint16_t w) { return 2u * (w & 0xFu); }
constexpr unsigned wordPair(uint16_t w) { return 24u + 2u * ((w >> 4) & 3u); }  // R24..R30
constexpr uint8_t k8(uint16_t w) { return static_cast<uint8_t>(((w >> 4) & 0xF0u) | (w & 0xFu)); }
constexpr uint8_t k6(uint16_t w) { return static_cast<uint8_t>(((w >> 2) & 0x30u) | (w & 0xFu)); }
constexpr uint8_t q6(uint16_t w) {  // displacement
  return static_cast<uint8_t>(((w >> 8) & 0x20u) | ((w >> 7) & 0x18u) | (w & 7u));
}
constexpr unsigned io6(uint16_t w) { return ((w >> 5) & 0x30u) | (w & 0xFu); }  // in / out
constexpr unsigned io5(uint16_t w) { return (w >> 3) & 31u; }                   // IO bit forms
constexpr unsigned bit3(uint16_t w) { return w & 7u; }              // register / IO / branch bit
constexpr unsigned statusBit(uint16_t w) { return (w >> 4) & 7u; }  // status set / clear
constexpr int16_t rel12(uint16_t w) {
  return static_cast<int16_t>(static_cast<int16_t>(static_cast<uint16_t>(w << 4)) >> 4);
}
constexpr int16_t rel7(uint16_t w) {
  return static_cast<int16_t>(static_cast<int16_t>(static_cast<uint16_t>((w >> 3) << 9)) >> 9);
}
}  // namespace field

// ---- operation classes --------------------------------------------------------

// The operation of an instruction word; Op::Count for a word that matches no
// row (it executes as a one-cycle no-operation).
inline Op opOf(uint16_t word) {
  const int row = decode(word);
  return row < 0 ? Op::Count : static_cast<Op>(row);
}

// True for the first word of a two-word instruction (direct load and store,
// absolute jump and call).
constexpr bool isTwoWord(uint16_t w) {
  return (w & 0xFE0Fu) == 0x9000u || (w & 0xFE0Fu) == 0x9200u || (w & 0xFE0Cu) == 0x940Cu;
}

// Words discarded by a skip whose condition holds: the next instruction's
// length.
constexpr unsigned skipWords(uint16_t next) { return isTwoWord(next) ? 2u : 1u; }

enum class Pointer : uint8_t { None, X, Y, Z };
enum class AddrMode : uint8_t { None, Plain, PostInc, PreDec, Disp };

// Addressing of a load or store: the pointer it goes through and how.
struct Addressing {
  Pointer pointer = Pointer::None;
  AddrMode mode = AddrMode::None;
};
Addressing addressingOf(Op op);

bool isPointerLoad(Op op);  // load through X, Y or Z, program-memory loads included
bool isLoad(Op op);         // every load, the direct load and pop included
bool isStore(Op op);        // every store, the direct store and push included
bool isProgramLoad(Op op);  // reads the flash window at 0x8000 | Z
bool isMultiply(Op op);
bool isSkip(Op op);        // compare-and-skip, register-bit and IO-bit skips
bool isFlowChange(Op op);  // jumps, calls and returns (not the conditional branch)

constexpr unsigned pointerReg(Pointer p) {
  return p == Pointer::X ? kRegX : p == Pointer::Y ? kRegY : p == Pointer::Z ? kRegZ : 0u;
}

// ---- decode outputs -------------------------------------------------------------

// Layout of the 96-bit operation flags (three 32-bit words, flag n in bit
// n mod 32 of word n / 32): flag static_cast<int>(op) is set for the
// instruction's operation, and loads and stores also carry the flags below.
// An encoding that matches no row leaves all 96 bits clear.
enum OpFlag : unsigned {
  kFlagPointerX = 87,
  kFlagPointerY = 88,
  kFlagPointerZ = 89,
  kFlagDisplacement = 90,
  kFlagPostIncrement = 91,
  kFlagPreDecrement = 92,
  kFlagLoad = 93,
  kFlagStore = 94,
};
static_assert(static_cast<unsigned>(Op::Count) <= kFlagPointerX,
              "operation flags overlap the addressing flags of decoded_op");

inline bool hasFlag(const uint32_t* decodedOp, unsigned n) {
  return ((decodedOp[n >> 5] >> (n & 31u)) & 1u) != 0;
}

// The operation whose flag is set in `decodedOp`, Op::Count when none is.
Op opFromFlags(const uint32_t* decodedOp);

// Bits of the 24-bit execution control word. Bits 0, 1 and 8 are recomputed
// every cycle (execControlLive); the decode leaves them 0.
enum ExecBit : unsigned {
  kExecCarryIn = 0,     // ALU carry input is the C flag
  kExecImmediate = 1,   // second ALU operand is the instruction's constant
  kExecLogic = 2,       // and / or / exclusive or (bit 6 and, bit 7 or)
  kExecShift = 3,       // shift or rotate right
  kExecComplement = 4,  // one's complement, negate
  kExecSubtract = 5,    // subtract (borrow) mode
  kExecAnd = 6,
  kExecOr = 7,
  kExecHighByte = 8,       // operand is the high byte of a register pair
  kExecPairLow = 9,        // pair add/subtract, low byte; another cycle follows
  kExecPairHigh = 10,      // pair add/subtract, high byte
  kExecCallIndirect = 11,  // push the return address
  kExecDataAccess = 12,    // data-bus access
  kExecPointer = 13,       // the access goes through X, Y or Z (cycle 0)
  kExecIo = 14,            // IO access
  kExecCallAbs = 15,       // load the second word into the PC and push
  kExecJumpAbs = 16,       // load the second word into the PC
  kExecCallRel = 17,       // push the return address
  kExecFlow = 18,          // flow change; the prefetched word is discarded
  kExecMulStart = 19,      // multiply, another cycle follows
  kExecMulWrite = 20,      // write the product
  kExecMulSignedA = 21,    // first operand signed
  kExecMulSignedB = 22,    // second operand signed
  kExecMulFraction = 23,   // shift the product left by one
};
constexpr uint32_t execBit(unsigned n) { return 1u << n; }
constexpr uint32_t kExecLiveMask =
    execBit(kExecCarryIn) | execBit(kExecImmediate) | execBit(kExecHighByte);

// Execution control word of `op` in cycle `cycle`, without the live bits.
uint32_t execControl(Op op, unsigned cycle);
// The live bits 0, 1 and 8 for `op` in `cycle` with status register `sreg`.
uint32_t execControlLive(Op op, unsigned cycle, uint8_t sreg);

// Everything the decode step reads.
struct DecodeIn {
  uint16_t instr = 0;  // instr_reg
  uint16_t word2 = 0;  // instr_word2
  uint8_t cycle = 0;   // cycle_index
  uint8_t sreg = 0;
  uint16_t sp = 0;
  uint16_t x = 0, y = 0, z = 0;
};

// The decode outputs, named as the core's nets.
struct DecodeOut {
  uint32_t decoded_op[3] = {0, 0, 0};
  uint32_t exec_ctrl = 0;  // 24 bits, live bits 0
  uint8_t sub_op = 0;      // 6 bits
  uint8_t bit_select = 0;  // one-hot of instruction bits 6:4
  uint8_t bit_value = 0;
  uint8_t io_bit_op = 0;  // 1 set, 2 clear
  uint8_t pointer_select = 0;
  uint8_t pointer_update = 0;
  uint8_t is_return = 0;
  uint16_t mem_address = 0;
  uint8_t branch_taken = 0;
  uint8_t two_word_next = 0;
};

DecodeOut decodeInstruction(const DecodeIn& in);

// The three one-cycle strobes of the current instruction: bit 0 watchdog
// restart, bit 1 sleep request, bit 2 break request.
uint8_t instrStrobes(Op op, unsigned cycle, bool cpuWait, bool coreStopped);

// ---- ALU ----------------------------------------------------------------------

struct AluOut {
  uint8_t value;
  uint8_t sreg;
};

// The eight-bit operations: a is Rd, b is Rr or the constant. Classes that
// write no register (compares) still return the computed difference; classes
// without flags return `sreg` unchanged. Ops outside the ALU return a
// unchanged.
AluOut alu(Op op, uint8_t a, uint8_t b, uint8_t sreg);

AluOut add8(uint8_t a, uint8_t b, bool carryIn, uint8_t sreg);
// Subtract with borrow in; `chainZ` keeps Z set only while every step so far
// was zero (the with-carry forms).
AluOut sub8(uint8_t a, uint8_t b, bool borrowIn, bool chainZ, uint8_t sreg);

// Register-pair add/subtract of a constant 0..63, in its two cycles. The low
// step leaves C (carry or borrow) and Z (low byte zero) for the high step and
// keeps the other flags; the high step completes the 16-bit flags V, N, S, Z
// and C. H is left unchanged.
AluOut pairLow(bool subtract, uint8_t low, uint8_t k, uint8_t sreg);
AluOut pairHigh(bool subtract, uint8_t high, uint8_t sreg);

// Multiplier: operands widened to 9 bits (sign-extended when signed), 18-bit
// product; the fractional forms shift it left by one. `carry` is product bit
// 15 before the shift.
struct MulOut {
  uint32_t product;  // 18 bits, after the fractional shift
  bool carry;
};
MulOut multiply(bool signedA, bool signedB, bool fraction, uint8_t a, uint8_t b);
// Status register after the product is written: C from the multiplier, Z from
// the 16-bit result.
uint8_t multiplyFlags(const MulOut& m, uint8_t sreg);

// ---- conditions ---------------------------------------------------------------

// Condition of a conditional branch word (1111 0ckk kkkk ksss): taken on a set
// status bit when c (bit 10) is 0, on a clear one when it is 1.
constexpr bool branchCondition(uint16_t instr, uint8_t sreg) {
  return (((instr >> 10) & 1u) ^ ((sreg >> (instr & 7u)) & 1u)) != 0;
}

// Condition of the bit skips: bit b of `value` equals instruction bit 9.
constexpr bool bitSkipCondition(uint16_t instr, uint8_t value) {
  return ((value >> (instr & 7u)) & 1u) == ((instr >> 9) & 1u);
}

// ---- stack sequencer ----------------------------------------------------------

// States of the push/pop sequencer. A push runs idle -> 1 -> idle (two return
// address bytes); a return runs idle -> 6 -> 5 -> idle. States 2 and 7 belong
// to the same sequencer for a three-byte return address; no family with a PC
// of 16 bits or less enters them.
enum StackState : uint8_t {
  kStackIdle = 0,
  kStackPushSecond = 1,
  kStackPushThird = 2,
  kStackPopLow = 5,
  kStackPopHigh = 6,
  kStackPopTop = 7,
};

struct StackDecode {
  bool pushStep;      // this cycle pushes a byte (the stack pointer steps by -1)
  bool popStep;       // this cycle pops a byte (the stack pointer steps by +1)
  uint8_t next;       // next sequencer state
  uint8_t pushPhase;  // 1: first return-address byte (low), 2: the second, 4: a third
  uint8_t popPhase;   // 2: pop into PC bits 14:8, 1: into PC bits 7:0 (3: bits above)
  bool popFlag;
};

// The sequencer's decode of its state. `pushRequest`: a call in its push
// cycle or an interrupt entry (the core not halted); `returnStart`: a return
// in its first cycle; `advance` gates the push byte and `popEnable` the pop
// phases (both 1 while the core runs normally).
StackDecode stackDecode(uint8_t state, bool pushRequest, bool returnStart, bool advance,
                        bool popEnable);

// The data-address stepper: step -1 for a push or pre-decrement, the
// displacement for a displaced access, else +1; `next` = base + step.
struct AddressStep {
  uint16_t step;
  uint16_t next;
};
constexpr AddressStep addressStep(uint16_t base, bool decrement, bool displaced, uint8_t q) {
  const uint16_t step = decrement ? uint16_t{0xFFFF} : displaced ? uint16_t{q} : uint16_t{1};
  return AddressStep{step, static_cast<uint16_t>(base + step)};
}

// PC after a pop phase: phase 2 replaces the bits above bit 7 with the popped
// byte, phase 1 bits 7:0.
constexpr uint16_t popIntoPc(uint16_t pc, uint8_t popPhase, uint8_t byte) {
  return popPhase == 2 ? static_cast<uint16_t>((pc & 0x00FFu) | (static_cast<unsigned>(byte) << 8))
         : popPhase == 1 ? static_cast<uint16_t>((pc & 0xFF00u) | byte)
                         : pc;
}

}  // namespace cpu
}  // namespace qix
