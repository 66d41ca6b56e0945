// CPU of the stand-in UA chip: the Qix instruction set executed one
// instruction at a time with the shared decode, ALU, flag, multiplier and
// condition rules, and the instruction table's cycle counts.
//
//   0x5D/0x5E SPL/SPH  stack pointer, 10 bits (reset 0x2FF)
//   0x5F      SREG     status register (reset 0)
//
// On each CPU clock rising edge, in order: a PC deposited into the PC-load
// net takes over (no instruction runs in that cycle); an empty instruction
// register is filled; a sleeping core waits for an enabled interrupt; an
// instruction still holding the core counts down its cycles; otherwise the
// instruction in `iinst` executes, `pc` moves to the next one and `cpuwait`
// holds the core for the rest of its cycles. Interrupts are taken between
// instructions (irq.cpp).
#include "families/ua/chip/chip.h"
#include "families/common/qix_cpu.h"

namespace ua {

using qix::Op;
namespace cpu = qix::cpu;
namespace field = qix::cpu::field;

namespace {
constexpr uint16_t kPcMask = kFlashWords - 1;
}

void UaChip::cpuResetState() {
  pc = 0;
  iinst = 0;
  valinst = 0;
  instruc_ctrl = 0;
  cpuwait = 0;
  cpuwait_slp = 0;
}

void UaChip::fetch() {
  iinst = flash[pc & kPcMask];
  valinst = 1;
  instruc_ctrl = cpu::isTwoWord(iinst) ? (1ull << 53) : 0;
}

void UaChip::push(uint8_t v) {
  writeData(io.sp, v);
  io.sp = static_cast<uint16_t>((io.sp - 1) & 0x3FF);
}

uint8_t UaChip::pop() {
  io.sp = static_cast<uint16_t>((io.sp + 1) & 0x3FF);
  return readData(io.sp);
}

void UaChip::cpuCycle() {
  if (in.pcLoadPending) {
    in.pcLoadPending = 0;
    pc = pc_load & kPcMask;
    in.waitCycles = 0;
    cpuwait = 0;
    cpuwait_slp = 0;
    fetch();
    return;
  }
  if (!valinst) {
    fetch();
    return;
  }
  if (cpuwait_slp) {
    const int v = pendingInterrupt();
    if (v < 0) return;
    cpuwait_slp = 0;
    if (cpu::flagSet(io.sreg, cpu::kI)) enterInterrupt(v);
    return;
  }
  if (in.waitCycles) {
    --in.waitCycles;
  } else {
    cpuExecute();
  }
  cpuwait = in.waitCycles ? 1 : 0;
  if (!cpuwait && !cpuwait_slp && cpu::flagSet(io.sreg, cpu::kI)) {
    const int v = pendingInterrupt();
    if (v >= 0) enterInterrupt(v);
  }
}

void UaChip::cpuExecute() {
  const uint16_t w = iinst;
  const uint16_t w2 = flash[(pc + 1) & kPcMask];
  const Op op = cpu::opOf(w);
  unsigned cycles = 1;
  unsigned words = 1;
  if (op != Op::Count) {
    const qix::Row& r = qix::row(static_cast<int>(op));
    cycles = r.cyclesMin;
    words = r.words;
  }
  uint16_t next = static_cast<uint16_t>(pc + words);
  uint8_t sreg = io.sreg;
  uint8_t* R = regfile;
  auto setReg = [&](unsigned n, uint8_t v) {
    n &= 31u;
    R[n] = v;
    regfwe = 1;
    regfadr = static_cast<uint8_t>(n);
  };
  auto pair = [&](unsigned low) { return static_cast<uint16_t>(R[low] | (R[low + 1] << 8)); };
  auto setPair = [&](unsigned low, uint16_t v) {
    setReg(low + 1, static_cast<uint8_t>(v >> 8));
    setReg(low, static_cast<uint8_t>(v));
  };
  auto skip = [&](bool condition) {
    if (!condition) return;
    const unsigned skipped = cpu::skipWords(flash[next & kPcMask]);
    next = static_cast<uint16_t>(next + skipped);
    cycles += skipped;
  };
  auto pushPc = [&](uint16_t ret) {
    push(static_cast<uint8_t>(ret));
    push(static_cast<uint8_t>(ret >> 8));
  };
  auto popPc = [&]() {
    const uint8_t high = pop();
    const uint8_t low = pop();
    return static_cast<uint16_t>((high << 8) | low);
  };

  switch (op) {
    case Op::Add: case Op::AddCarry: case Op::Sub: case Op::SubCarry: case Op::And:
    case Op::Or: case Op::Xor: case Op::Move: case Op::Compare: case Op::CompareCarry: {
      const unsigned d = field::d5(w);
      const cpu::AluOut o = cpu::alu(op, R[d], R[field::r5(w)], sreg);
      sreg = o.sreg;
      if (op != Op::Compare && op != Op::CompareCarry) setReg(d, o.value);
      break;
    }
    case Op::CompareImm: case Op::SubCarryImm: case Op::SubImm: case Op::OrImm:
    case Op::AndImm: case Op::LoadImm: {
      const unsigned d = field::d4(w);
      const cpu::AluOut o = cpu::alu(op, R[d], field::k8(w), sreg);
      sreg = o.sreg;
      if (op != Op::CompareImm) setReg(d, o.value);
      break;
    }
    case Op::Complement: case Op::Negate: case Op::SwapNibbles: case Op::Increment:
    case Op::Decrement: case Op::ShiftRightArith: case Op::ShiftRightLogic:
    case Op::RotateRight: {
      const unsigned d = field::d5(w);
      const cpu::AluOut o = cpu::alu(op, R[d], 0, sreg);
      sreg = o.sreg;
      setReg(d, o.value);
      break;
    }
    case Op::BitLoad: {
      const unsigned d = field::d5(w);
      setReg(d, cpu::alu(op, R[d], static_cast<uint8_t>(field::bit3(w)), sreg).value);
      break;
    }
    case Op::BitStore:
      sreg = cpu::alu(op, R[field::d5(w)], static_cast<uint8_t>(field::bit3(w)), sreg).sreg;
      break;
    case Op::StatusSet:
    case Op::StatusClear:
      sreg = cpu::alu(op, 0, static_cast<uint8_t>(field::statusBit(w)), sreg).sreg;
      break;
    case Op::MovePair: {
      const unsigned d = field::evenD(w), r = field::evenR(w);
      setPair(d, pair(r));
      break;
    }
    case Op::AddPairImm:
    case Op::SubPairImm: {
      const bool subtract = op == Op::SubPairImm;
      const unsigned p = field::wordPair(w);
      const cpu::AluOut lo = cpu::pairLow(subtract, R[p], field::k6(w), sreg);
      const cpu::AluOut hi = cpu::pairHigh(subtract, R[p + 1], lo.sreg);
      sreg = hi.sreg;
      setReg(p + 1, hi.value);
      setReg(p, lo.value);
      break;
    }
    case Op::MulUU: case Op::MulSS: case Op::MulSU: case Op::MulFracUU: case Op::MulFracSS:
    case Op::MulFracSU: {
      unsigned a = field::d5(w), b = field::r5(w);
      if (op == Op::MulSS) a = field::d4(w), b = field::r4(w);
      if (op == Op::MulSU || op == Op::MulFracUU || op == Op::MulFracSS || op == Op::MulFracSU)
        a = field::d3(w), b = field::r3(w);
      const bool signedA = op == Op::MulSS || op == Op::MulSU || op == Op::MulFracSS || op == Op::MulFracSU;
      const bool signedB = op == Op::MulSS || op == Op::MulFracSS;
      const bool fraction = op == Op::MulFracUU || op == Op::MulFracSS || op == Op::MulFracSU;
      const cpu::MulOut m = cpu::multiply(signedA, signedB, fraction, R[a], R[b]);
      sreg = cpu::multiplyFlags(m, sreg);
      setPair(0, static_cast<uint16_t>(m.product));
      break;
    }
    case Op::LoadDirect:
      setReg(field::d5(w), readData(w2));
      break;
    case Op::StoreDirect:
      writeData(w2, R[field::d5(w)]);
      break;
    case Op::LoadProg: case Op::LoadProgInc: case Op::LoadProgR0: {
      const uint16_t z = pair(cpu::kRegZ);
      const uint16_t word = flash[(z >> 1) & kPcMask];
      const uint8_t byte = static_cast<uint8_t>((z & 1) ? word >> 8 : word);
      if (op == Op::LoadProgInc) setPair(cpu::kRegZ, static_cast<uint16_t>(z + 1));
      setReg(op == Op::LoadProgR0 ? 0 : field::d5(w), byte);
      break;
    }
    case Op::Push:
      push(R[field::d5(w)]);
      break;
    case Op::Pop:
      setReg(field::d5(w), pop());
      break;
    case Op::IoRead:
      setReg(field::d5(w), readData(static_cast<uint16_t>(field::io6(w) + 0x20)));
      break;
    case Op::IoWrite:
      writeData(static_cast<uint16_t>(field::io6(w) + 0x20), R[field::d5(w)]);
      break;
    case Op::IoBitSet:
    case Op::IoBitClear: {
      const uint16_t a = static_cast<uint16_t>(field::io5(w) + 0x20);
      const uint8_t mask = static_cast<uint8_t>(1u << field::bit3(w));
      const uint8_t v = readData(a);
      writeData(a, op == Op::IoBitSet ? static_cast<uint8_t>(v | mask) : static_cast<uint8_t>(v & ~mask));
      break;
    }
    case Op::SkipIoBitClear:
    case Op::SkipIoBitSet:
      skip(cpu::bitSkipCondition(w, readData(static_cast<uint16_t>(field::io5(w) + 0x20))));
      break;
    case Op::SkipBitClear:
    case Op::SkipBitSet:
      skip(cpu::bitSkipCondition(w, R[field::d5(w)]));
      break;
    case Op::CompareSkipEqual:
      skip(R[field::d5(w)] == R[field::r5(w)]);
      break;
    case Op::JumpRel:
      next = static_cast<uint16_t>(pc + 1 + field::rel12(w));
      break;
    case Op::CallRel:
      pushPc(static_cast<uint16_t>(pc + 1));
      next = static_cast<uint16_t>(pc + 1 + field::rel12(w));
      break;
    case Op::JumpAbs:
      next = w2;
      break;
    case Op::CallAbs:
      pushPc(static_cast<uint16_t>(pc + 2));
      next = w2;
      break;
    case Op::JumpIndirect:
    case Op::JumpIndirectExt:
      next = pair(cpu::kRegZ);
      break;
    case Op::CallIndirect:
    case Op::CallIndirectExt:
      pushPc(static_cast<uint16_t>(pc + 1));
      next = pair(cpu::kRegZ);
      break;
    case Op::Return:
      next = popPc();
      break;
    case Op::ReturnInterrupt:
      next = popPc();
      sreg = cpu::with(sreg, cpu::kI, true);
      break;
    case Op::BranchSet:
    case Op::BranchClear:
      if (cpu::branchCondition(w, sreg)) {
        next = static_cast<uint16_t>(pc + 1 + field::rel7(w));
        cycles = qix::row(static_cast<int>(op)).cyclesMax;
      }
      break;
    case Op::Sleep:
      if (io.smcr_0) cpuwait_slp = 1;
      break;
    case Op::WatchdogRestart:
      wdtRestart();
      break;
    default: {
      // Pointer loads and stores.
      const cpu::Addressing a = cpu::addressingOf(op);
      if (a.pointer == cpu::Pointer::None) break;  // no operation, break included
      const unsigned p = cpu::pointerReg(a.pointer);
      const uint16_t base = pair(p);
      uint16_t address = base;
      if (a.mode == cpu::AddrMode::PreDec) address = static_cast<uint16_t>(base - 1);
      if (a.mode == cpu::AddrMode::Disp) address = static_cast<uint16_t>(base + field::q6(w));
      const bool load = cpu::isLoad(op);
      uint8_t loaded = 0;
      if (load) loaded = readData(address);
      else writeData(address, R[field::d5(w)]);
      if (a.mode == cpu::AddrMode::PreDec) setPair(p, address);
      if (a.mode == cpu::AddrMode::PostInc) setPair(p, static_cast<uint16_t>(base + 1));
      if (load) setReg(field::d5(w), loaded);  // the loaded byte wins over the pointer step
      break;
    }
  }
  io.sreg = sreg;
  pc = static_cast<uint16_t>(next & kPcMask);
  in.waitCycles = static_cast<uint8_t>(cycles > 0 ? cycles - 1 : 0);
  fetch();
}

}  // namespace ua
