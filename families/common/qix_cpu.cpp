#include "families/common/qix_cpu.h"

namespace qix {
namespace cpu {

// ---- operation classes --------------------------------------------------------

Addressing addressingOf(Op op) {
  switch (op) {
    case Op::LoadZDisp:
    case Op::StoreZDisp:
      return {Pointer::Z, AddrMode::Disp};
    case Op::LoadYDisp:
    case Op::StoreYDisp:
      return {Pointer::Y, AddrMode::Disp};
    case Op::LoadZInc:
    case Op::StoreZInc:
    case Op::LoadProgInc:
      return {Pointer::Z, AddrMode::PostInc};
    case Op::LoadZDec:
    case Op::StoreZDec:
      return {Pointer::Z, AddrMode::PreDec};
    case Op::LoadProg:
    case Op::LoadProgR0:
      return {Pointer::Z, AddrMode::Plain};
    case Op::LoadYInc:
    case Op::StoreYInc:
      return {Pointer::Y, AddrMode::PostInc};
    case Op::LoadYDec:
    case Op::StoreYDec:
      return {Pointer::Y, AddrMode::PreDec};
    case Op::LoadX:
    case Op::StoreX:
      return {Pointer::X, AddrMode::Plain};
    case Op::LoadXInc:
    case Op::StoreXInc:
      return {Pointer::X, AddrMode::PostInc};
    case Op::LoadXDec:
    case Op::StoreXDec:
      return {Pointer::X, AddrMode::PreDec};
    default:
      return {};
  }
}

bool isLoad(Op op) {
  switch (op) {
    case Op::LoadZDisp:
    case Op::LoadYDisp:
    case Op::LoadDirect:
    case Op::LoadZInc:
    case Op::LoadZDec:
    case Op::LoadProg:
    case Op::LoadProgInc:
    case Op::LoadYInc:
    case Op::LoadYDec:
    case Op::LoadX:
    case Op::LoadXInc:
    case Op::LoadXDec:
    case Op::Pop:
    case Op::LoadProgR0:
      return true;
    default:
      return false;
  }
}

bool isStore(Op op) {
  switch (op) {
    case Op::StoreZDisp:
    case Op::StoreYDisp:
    case Op::StoreDirect:
    case Op::StoreZInc:
    case Op::StoreZDec:
    case Op::StoreYInc:
    case Op::StoreYDec:
    case Op::StoreX:
    case Op::StoreXInc:
    case Op::StoreXDec:
    case Op::Push:
      return true;
    default:
      return false;
  }
}

bool isPointerLoad(Op op) { return isLoad(op) && addressingOf(op).pointer != Pointer::None; }

bool isProgramLoad(Op op) {
  return op == Op::LoadProg || op == Op::LoadProgInc || op == Op::LoadProgR0;
}

bool isMultiply(Op op) {
  switch (op) {
    case Op::MulSS:
    case Op::MulSU:
    case Op::MulFracUU:
    case Op::MulFracSS:
    case Op::MulFracSU:
    case Op::MulUU:
      return true;
    default:
      return false;
  }
}

bool isSkip(Op op) {
  switch (op) {
    case Op::CompareSkipEqual:
    case Op::SkipIoBitClear:
    case Op::SkipIoBitSet:
    case Op::SkipBitClear:
    case Op::SkipBitSet:
      return true;
    default:
      return false;
  }
}

bool isFlowChange(Op op) {
  switch (op) {
    case Op::JumpRel:
    case Op::CallRel:
    case Op::JumpIndirect:
    case Op::CallIndirect:
    case Op::JumpIndirectExt:
    case Op::CallIndirectExt:
    case Op::JumpAbs:
    case Op::CallAbs:
    case Op::Return:
    case Op::ReturnInterrupt:
      return true;
    default:
      return false;
  }
}

// ---- decode -----------------------------------------------------------------------

namespace {

void setFlag(uint32_t* words, unsigned n) { words[n >> 5] |= 1u << (n & 31u); }

bool isLogic(Op op) {
  return op == Op::And || op == Op::AndImm || op == Op::Or || op == Op::OrImm || op == Op::Xor;
}

bool subtractMode(Op op, unsigned cycle) {
  switch (op) {
    case Op::CompareCarry:
    case Op::Compare:
    case Op::CompareImm:
    case Op::SubCarry:
    case Op::Sub:
    case Op::SubImm:
    case Op::SubCarryImm:
      return true;
    case Op::SubPairImm:
      return cycle == 1;
    default:
      return false;
  }
}

bool usesCarryIn(Op op) {
  return op == Op::CompareCarry || op == Op::SubCarry || op == Op::AddCarry ||
         op == Op::SubCarryImm || op == Op::RotateRight;
}

bool immediateOperand(Op op) {
  return op == Op::CompareImm || op == Op::SubCarryImm || op == Op::SubImm || op == Op::OrImm ||
         op == Op::AndImm || op == Op::LoadImm;
}

bool isPair(Op op) { return op == Op::AddPairImm || op == Op::SubPairImm; }

}  // namespace

Op opFromFlags(const uint32_t* decodedOp) {
  for (unsigned w = 0; w < 3; ++w) {
    uint32_t bits = decodedOp[w];
    if (w == kFlagPointerX / 32) bits &= (1u << (kFlagPointerX % 32)) - 1u;
    if (bits != 0) return static_cast<Op>(w * 32u + static_cast<unsigned>(__builtin_ctz(bits)));
  }
  return Op::Count;
}

uint32_t execControl(Op op, unsigned cycle) {
  uint32_t c = 0;
  if (isLogic(op)) {
    c |= execBit(kExecLogic);
    if (op == Op::And || op == Op::AndImm) c |= execBit(kExecAnd);
    if (op == Op::Or || op == Op::OrImm) c |= execBit(kExecOr);
  }
  if (op == Op::ShiftRightArith || op == Op::ShiftRightLogic || op == Op::RotateRight)
    c |= execBit(kExecShift);
  if (op == Op::Complement || op == Op::Negate) c |= execBit(kExecComplement);
  if (subtractMode(op, cycle)) c |= execBit(kExecSubtract);
  if (isPair(op) && cycle == 0) c |= execBit(kExecPairLow);
  if (isPair(op) && cycle == 1) c |= execBit(kExecPairHigh);
  if (isLoad(op) || isStore(op)) {
    c |= execBit(kExecDataAccess);
    if (cycle == 0 && addressingOf(op).pointer != Pointer::None) c |= execBit(kExecPointer);
  }
  if (cycle == 0 &&
      (op == Op::IoRead || op == Op::IoWrite || op == Op::IoBitSet || op == Op::IoBitClear))
    c |= execBit(kExecIo);
  if (cycle == 1 && op == Op::CallAbs) c |= execBit(kExecCallAbs);
  if (cycle == 1 && op == Op::JumpAbs) c |= execBit(kExecJumpAbs);
  if (op == Op::CallRel) c |= execBit(kExecCallRel);
  if (op == Op::CallIndirect || op == Op::CallIndirectExt) c |= execBit(kExecCallIndirect);
  if (cycle == 0 && isFlowChange(op)) c |= execBit(kExecFlow);
  if (isMultiply(op)) {
    if (cycle == 0) c |= execBit(kExecMulStart);
    if (cycle == 1) c |= execBit(kExecMulWrite);
    if (op == Op::MulSS || op == Op::MulSU || op == Op::MulFracSS || op == Op::MulFracSU)
      c |= execBit(kExecMulSignedA);
    if (op == Op::MulSS || op == Op::MulFracSS) c |= execBit(kExecMulSignedB);
    if (op == Op::MulFracUU || op == Op::MulFracSS || op == Op::MulFracSU)
      c |= execBit(kExecMulFraction);
  }
  return c & 0xFFFFFFu & ~kExecLiveMask;
}

uint32_t execControlLive(Op op, unsigned cycle, uint8_t sreg) {
  uint32_t c = 0;
  const bool pairHighStep = isPair(op) && cycle == 1;
  if ((usesCarryIn(op) || pairHighStep) && flagSet(sreg, kC)) c |= execBit(kExecCarryIn);
  if (immediateOperand(op) || (isPair(op) && cycle == 0)) c |= execBit(kExecImmediate);
  if (pairHighStep) c |= execBit(kExecHighByte);
  return c;
}

DecodeOut decodeInstruction(const DecodeIn& in) {
  DecodeOut out;
  const uint16_t w = in.instr;
  const Op op = opOf(w);
  if (op != Op::Count) {
    setFlag(out.decoded_op, static_cast<unsigned>(op));
    const Addressing a = addressingOf(op);
    if (a.pointer == Pointer::X) setFlag(out.decoded_op, kFlagPointerX);
    if (a.pointer == Pointer::Y) setFlag(out.decoded_op, kFlagPointerY);
    if (a.pointer == Pointer::Z) setFlag(out.decoded_op, kFlagPointerZ);
    if (a.mode == AddrMode::Disp) setFlag(out.decoded_op, kFlagDisplacement);
    if (a.mode == AddrMode::PostInc) setFlag(out.decoded_op, kFlagPostIncrement);
    if (a.mode == AddrMode::PreDec) setFlag(out.decoded_op, kFlagPreDecrement);
    if (isLoad(op)) setFlag(out.decoded_op, kFlagLoad);
    if (isStore(op)) setFlag(out.decoded_op, kFlagStore);

    out.exec_ctrl = execControl(op, in.cycle);
    out.io_bit_op = op == Op::IoBitSet ? 1 : op == Op::IoBitClear ? 2 : 0;
    out.pointer_select = static_cast<uint8_t>(pointerReg(a.pointer));
    out.pointer_update = a.mode == AddrMode::PostInc || a.mode == AddrMode::PreDec;
    out.is_return = (op == Op::Return || op == Op::ReturnInterrupt) && in.cycle == 0;
    if (in.cycle == 0 && a.pointer != Pointer::None)
      out.mem_address = a.pointer == Pointer::X ? in.x : a.pointer == Pointer::Y ? in.y : in.z;
    else
      out.mem_address = in.sp;
    out.branch_taken = (op == Op::BranchSet || op == Op::BranchClear) && in.cycle == 0 &&
                       branchCondition(w, in.sreg);
  } else {
    out.mem_address = in.sp;
  }
  out.sub_op = field::q6(w);
  out.bit_select = static_cast<uint8_t>(1u << ((w >> 4) & 7u));
  out.bit_value = (w & 0x4000u) != 0 ? flagSet(in.sreg, kT) : ((w >> 9) & 1u);
  out.two_word_next = isTwoWord(in.word2);
  return out;
}

uint8_t instrStrobes(Op op, unsigned cycle, bool cpuWait, bool coreStopped) {
  if (cycle != 0) return 0;
  uint8_t s = 0;
  if (op == Op::Break && !coreStopped) s |= 4;
  if (!cpuWait && !coreStopped) {
    if (op == Op::WatchdogRestart) s |= 1;
    if (op == Op::Sleep) s |= 2;
  }
  return s;
}

// ---- ALU ----------------------------------------------------------------------

namespace {

bool bit7(unsigned v) { return (v & 0x80u) != 0; }

// N, Z and S = N XOR V for result `r` with overflow `v`.
uint8_t setNZS(uint8_t sreg, uint8_t r, bool v, bool z) {
  const bool n = bit7(r);
  sreg = with(sreg, kV, v);
  sreg = with(sreg, kN, n);
  sreg = with(sreg, kZ, z);
  return with(sreg, kS, n != v);
}

AluOut logic(uint8_t r, uint8_t sreg) { return {r, setNZS(sreg, r, false, r == 0)}; }

}  // namespace

AluOut add8(uint8_t a, uint8_t b, bool carryIn, uint8_t sreg) {
  const unsigned c = carryIn ? 1u : 0u;
  const unsigned sum = a + b + c;
  const uint8_t r = static_cast<uint8_t>(sum);
  const bool v = (bit7(a) && bit7(b) && !bit7(r)) || (!bit7(a) && !bit7(b) && bit7(r));
  sreg = with(sreg, kH, (a & 0xFu) + (b & 0xFu) + c > 0xFu);
  sreg = with(sreg, kC, sum > 0xFFu);
  return {r, setNZS(sreg, r, v, r == 0)};
}

AluOut sub8(uint8_t a, uint8_t b, bool borrowIn, bool chainZ, uint8_t sreg) {
  const unsigned c = borrowIn ? 1u : 0u;
  const uint8_t r = static_cast<uint8_t>(a - b - c);
  const bool v = (bit7(a) && !bit7(b) && !bit7(r)) || (!bit7(a) && bit7(b) && bit7(r));
  const bool z = chainZ ? (r == 0 && flagSet(sreg, kZ)) : r == 0;
  sreg = with(sreg, kH, (a & 0xFu) < (b & 0xFu) + c);
  sreg = with(sreg, kC, a < b + c);
  return {r, setNZS(sreg, r, v, z)};
}

AluOut alu(Op op, uint8_t a, uint8_t b, uint8_t sreg) {
  const bool c = flagSet(sreg, kC);
  switch (op) {
    case Op::Add:
      return add8(a, b, false, sreg);
    case Op::AddCarry:
      return add8(a, b, c, sreg);
    case Op::Sub:
    case Op::Compare:
    case Op::SubImm:
    case Op::CompareImm:
      return sub8(a, b, false, false, sreg);
    case Op::SubCarry:
    case Op::CompareCarry:
    case Op::SubCarryImm:
      return sub8(a, b, c, true, sreg);
    case Op::And:
    case Op::AndImm:
      return logic(static_cast<uint8_t>(a & b), sreg);
    case Op::Or:
    case Op::OrImm:
      return logic(static_cast<uint8_t>(a | b), sreg);
    case Op::Xor:
      return logic(static_cast<uint8_t>(a ^ b), sreg);
    case Op::Move:
    case Op::LoadImm:
      return {b, sreg};
    case Op::Complement: {
      AluOut o = logic(static_cast<uint8_t>(~a), sreg);
      o.sreg = with(o.sreg, kC, true);
      return o;
    }
    case Op::Negate: {
      const uint8_t r = static_cast<uint8_t>(0u - a);
      sreg = with(sreg, kC, r != 0);
      sreg = with(sreg, kH, ((r | a) & 0x08u) != 0);
      return {r, setNZS(sreg, r, r == 0x80, r == 0)};
    }
    case Op::SwapNibbles:
      return {static_cast<uint8_t>((a << 4) | (a >> 4)), sreg};
    case Op::Increment: {
      const uint8_t r = static_cast<uint8_t>(a + 1u);
      return {r, setNZS(sreg, r, r == 0x80, r == 0)};
    }
    case Op::Decrement: {
      const uint8_t r = static_cast<uint8_t>(a - 1u);
      return {r, setNZS(sreg, r, r == 0x7F, r == 0)};
    }
    case Op::ShiftRightArith:
    case Op::ShiftRightLogic:
    case Op::RotateRight: {
      const unsigned top = op == Op::ShiftRightArith ? (a & 0x80u)
                           : op == Op::RotateRight   ? (c ? 0x80u : 0u)
                                                     : 0u;
      const uint8_t r = static_cast<uint8_t>((a >> 1) | top);
      const bool carry = (a & 1u) != 0;
      sreg = with(sreg, kC, carry);
      return {r, setNZS(sreg, r, bit7(r) != carry, r == 0)};
    }
    case Op::BitLoad:
      return {static_cast<uint8_t>(flagSet(sreg, kT) ? (a | (1u << (b & 7u)))
                                                     : (a & ~(1u << (b & 7u)))),
              sreg};
    case Op::BitStore:
      return {a, with(sreg, kT, ((a >> (b & 7u)) & 1u) != 0)};
    case Op::StatusSet:
      return {a, with(sreg, b & 7u, true)};
    case Op::StatusClear:
      return {a, with(sreg, b & 7u, false)};
    default:
      return {a, sreg};
  }
}

AluOut pairLow(bool subtract, uint8_t low, uint8_t k, uint8_t sreg) {
  const uint8_t r = static_cast<uint8_t>(subtract ? low - k : low + k);
  const bool carry = subtract ? low < k : low + k > 0xFFu;
  sreg = with(sreg, kC, carry);
  return {r, with(sreg, kZ, r == 0)};
}

AluOut pairHigh(bool subtract, uint8_t high, uint8_t sreg) {
  const bool c = flagSet(sreg, kC);
  AluOut o = subtract ? sub8(high, 0, c, true, sreg) : add8(high, 0, c, sreg);
  if (!subtract) o.sreg = with(o.sreg, kZ, o.value == 0 && flagSet(sreg, kZ));
  o.sreg = with(o.sreg, kH, flagSet(sreg, kH));
  return o;
}

MulOut multiply(bool signedA, bool signedB, bool fraction, uint8_t a, uint8_t b) {
  const int32_t a9 = signedA ? static_cast<int8_t>(a) : a;
  const int32_t b9 = signedB ? static_cast<int8_t>(b) : b;
  uint32_t product = static_cast<uint32_t>(a9 * b9) & 0x3FFFFu;
  const bool carry = (product & 0x8000u) != 0;
  if (fraction) product = (product << 1) & 0x3FFFFu;
  return {product, carry};
}

uint8_t multiplyFlags(const MulOut& m, uint8_t sreg) {
  sreg = with(sreg, kC, m.carry);
  return with(sreg, kZ, (m.product & 0xFFFFu) == 0);
}

// ---- stack sequencer ----------------------------------------------------------

StackDecode stackDecode(uint8_t state, bool pushRequest, bool returnStart, bool advance,
                        bool popEnable) {
  StackDecode d{false, false, 0, 0, 0, false};
  switch (state & 7u) {
    case kStackIdle:
      if (pushRequest) {
        d.pushStep = true;
        d.next = kStackPushSecond;
        d.pushPhase = advance ? 1 : 0;
      } else if (returnStart) {
        d.popStep = true;
        d.next = kStackPopHigh;
        d.popPhase = popEnable ? (advance ? 0 : 2) : 0;
        d.popFlag = advance;
      }
      break;
    case kStackPushSecond:
      d.pushStep = true;
      d.pushPhase = advance ? 2 : 0;
      break;
    case kStackPushThird:
      d.pushStep = true;
      d.pushPhase = advance ? 4 : 0;
      break;
    case kStackPopLow:
      d.popPhase = popEnable ? 1 : 0;
      break;
    case kStackPopHigh:
      d.popStep = true;
      d.next = kStackPopLow;
      d.popPhase = popEnable ? (advance ? 2 : 1) : 0;
      d.popFlag = advance;
      break;
    case kStackPopTop:
      d.popStep = true;
      d.next = kStackPopHigh;
      d.popPhase = popEnable ? 3 : 0;
      d.popFlag = advance;
      break;
    default:
      break;  // 3 and 4 are never entered
  }
  return d;
}

}  // namespace cpu
}  // namespace qix
