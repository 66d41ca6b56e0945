// The CPU core: fetch, decode and execution, register file, status register
// and stack pointer, data bus and configuration change protection, interrupt
// entry, SLEEP, and the counters.
//
// Registers (IO bus / data address):
//   SREG 0x3F / 0x5F  C Z N V S H T I (bit 0 .. 7)
//   SPL  0x3D / 0x5D  SP bits 7:0;  SPH 0x3E / 0x5E  SP bits 9:8
//   CCP  0x71 / 0x71  bit 0: unlocked. Writing the key 0xC3 opens protected
//        registers until the next IO write or for four instruction
//        boundaries; interrupts are held off while it is open.
// Stack pointer mask and reset value: Kivo-TA1 0x3FF / 0x2FF, -TB1 0x1FF /
// 0x1FF, -TC1 0x1FF / 0x17F.
//
// One call of cpuEdge is one cycle of clk_cpu. ir holds the instruction being
// executed and pc_view its word address; instr_cycle counts its cycles. The
// instruction's cycle count is fixed in its first cycle (branches and skips
// by their condition):
//   1  ALU and register forms, MOV/MOVW, LDI, IN, OUT, BSET/BCLR, BST/BLD,
//      SWAP, WDR, SLEEP, BREAK and every word of no class (the multiplier
//      encodings among them)
//   2  ADIW/SBIW, loads and stores (pointer and direct), PUSH, POP, CBI/SBI,
//      RJMP, IJMP, a taken branch, a skip over one word
//   3  JMP, RCALL, ICALL, LPM, a skip over a two-word instruction
//   4  CALL, RET, RETI, SPM (longer while the NVM controller is busy)
// Loads and stores form their address (and update the pointer) in the first
// cycle and access the data space in the second. Return addresses take two
// bytes on the stack, the high part at the lower address. Stack cycles reach
// SRAM only. An interrupt is accepted in the last cycle of an instruction
// when the I flag is set before and after it: the acknowledge cycle pushes
// the low byte and clears I, the next pushes the high byte, the third fetches
// the vector's word (vector n at word n).
#include "families/common/qix_cpu.h"
#include "families/ta/blocks/blocks.h"

namespace ta {

namespace {

using qix::Op;
namespace cpu = qix::cpu;
namespace field = qix::cpu::field;

constexpr bool isSpm(uint16_t w) { return (w & 0xFFEFu) == 0x95E8u; }

// The operation of an instruction word as this core executes it: the
// multiplier encodings and every word of no class are no-operations
// (Op::Count); both SPM encodings are reported by isSpm().
Op taOp(uint16_t w) {
  const Op op = cpu::opOf(w);
  if (op != Op::Count && cpu::isMultiply(op)) return Op::Count;
  if (op == Op::JumpIndirectExt) return Op::JumpIndirect;
  if (op == Op::CallIndirectExt) return Op::CallIndirect;
  return op;
}

uint8_t reg(const Vsim_top& s, unsigned n) { return cpu::readReg(s.register_file, n); }
uint16_t pair(const Vsim_top& s, unsigned n) { return cpu::readPair(s.register_file, n); }

void setReg(Vsim_top& s, unsigned n, uint8_t v) {
  cpu::writeReg(s.register_file, n, v);
  s.reg_write_strobe = 1;
  s.reg_write_addr = n & 31u;
}

void setPair(Vsim_top& s, unsigned n, uint16_t v) {
  s.register_file[(n >> 1) & 15u] = v;
  s.reg_write_strobe = 1;
  s.reg_write_addr = n & 30u;
}

uint16_t wordAt(const Vsim_top& s, unsigned wordAddr) { return s.flash_array[wordAddr & s.pc_mask]; }

// Pointer arithmetic: 16 bits, or the low byte only on Kivo-TC1.
uint16_t pointerAdd(const Vsim_top& s, uint16_t base, int delta) {
  const uint16_t sum = static_cast<uint16_t>(base + delta);
  return s.sp2bytes ? sum : static_cast<uint16_t>((base & 0xFF00u) | (sum & 0xFFu));
}

uint8_t dataRead(Vsim_top& s, uint16_t a) {
  a &= s.data_mask;
  s.data_addr = a;
  if (a < 0x20) return reg(s, a);
  if (a < 0x100) {
    const uint8_t bus = dataToBus(a);
    s.io_read = 1;
    s.io_addr = bus;
    return ioRead(s, bus);
  }
  s.data_read = 1;
  return s.sram_array[a & 0x1FFu];
}

void dataWrite(Vsim_top& s, uint16_t a, uint8_t v, const EdgeSnapshot& pre) {
  a &= s.data_mask;
  s.data_addr = a;
  if (a < 0x20) {
    setReg(s, a, v);
    return;
  }
  if (a < 0x100) {
    const uint8_t bus = dataToBus(a);
    s.io_write = 1;
    s.io_addr = bus;
    s.io_wdata = v;
    ioWrite(s, bus, v, pre);
    return;
  }
  s.data_write = 1;
  s.sram_array[a & 0x1FFu] = v;
}

// Stack cycles reach SRAM only: below 0x100 they write nothing and read 0.
void push(Vsim_top& s, uint8_t v) {
  const uint16_t a = s.SP & s.data_mask;
  if (a >= 0x100) {
    s.data_addr = a;
    s.data_write = 1;
    s.sram_array[a & 0x1FFu] = v;
  }
  s.SP = static_cast<uint16_t>((s.SP - 1u) & s.sp_mask);
}

uint8_t pop(Vsim_top& s) {
  s.SP = static_cast<uint16_t>((s.SP + 1u) & s.sp_mask);
  const uint16_t a = s.SP & s.data_mask;
  if (a < 0x100) return 0;
  s.data_addr = a;
  s.data_read = 1;
  return s.sram_array[a & 0x1FFu];
}

bool skipCondition(const Vsim_top& s, Op op, uint16_t w) {
  switch (op) {
    case Op::CompareSkipEqual: return reg(s, field::d5(w)) == reg(s, field::r5(w));
    case Op::SkipBitClear:
    case Op::SkipBitSet: return cpu::bitSkipCondition(w, reg(s, field::d5(w)));
    case Op::SkipIoBitClear:
    case Op::SkipIoBitSet: return cpu::bitSkipCondition(w, ioPeek(s, static_cast<uint8_t>(field::io5(w))));
    default: return false;
  }
}

// Cycles of the instruction in ir, from the state at its first cycle.
unsigned lengthOf(const Vsim_top& s) {
  const uint16_t w = s.ir;
  if (isSpm(w)) return 4;
  const Op op = taOp(w);
  switch (op) {
    case Op::LoadProg:
    case Op::LoadProgInc:
    case Op::LoadProgR0:
    case Op::JumpAbs:
    case Op::CallRel:
    case Op::CallIndirect: return 3;
    case Op::CallAbs:
    case Op::Return:
    case Op::ReturnInterrupt: return 4;
    case Op::AddPairImm:
    case Op::SubPairImm:
    case Op::IoBitClear:
    case Op::IoBitSet:
    case Op::JumpRel:
    case Op::JumpIndirect: return 2;
    case Op::BranchSet:
    case Op::BranchClear: return cpu::branchCondition(w, s.SREG) ? 2 : 1;
    case Op::CompareSkipEqual:
    case Op::SkipBitClear:
    case Op::SkipBitSet:
    case Op::SkipIoBitClear:
    case Op::SkipIoBitSet:
      return skipCondition(s, op, w) ? 1u + cpu::skipWords(wordAt(s, s.pc_view + 1u)) : 1u;
    default: break;
  }
  if (op != Op::Count && (cpu::isLoad(op) || cpu::isStore(op))) return 2;
  return 1;
}

unsigned currentLength(const Vsim_top& s) { return s.instr_cycle == 0 ? lengthOf(s) : s.instr_len; }

bool sleepRequested(const Vsim_top& s, Op op) { return op == Op::Sleep && s.se && s.prev_done && !s.sleep_woken; }

// Whether the core starts an interrupt entry in the coming cycle.
bool acceptInterrupt(const Vsim_top& s) {
  if (s.irq_lines == 0 || !(s.SREG & 0x80u) || s.irq_entry != 0) return false;
  if (s.cpu_rst || s.run_state != 16) return false;
  if (s.instr_cycle + 1u < currentLength(s)) return false;
  const uint16_t w = s.ir;
  if (isSpm(w)) return !(s.instr_cycle == 2 && (s.nvm_state != 0 || s.nvm_request != 0));
  const Op op = taOp(w);
  // The I flag must also survive this cycle's status update.
  if (op == Op::Break || op == Op::ReturnInterrupt) return false;
  if (op == Op::StatusClear && field::statusBit(w) == 7) return false;
  if (op == Op::IoWrite && field::io6(w) == 0x3F && !(reg(s, field::d5(w)) & 0x80u)) return false;
  // Configuration change protection: held off while unlocked (except in the
  // cycle of an IO write) and in the cycle of the key write.
  const bool storeCycle = cpu::isStore(op) && op != Op::Push && s.instr_cycle == 1;
  const uint16_t target = s.data_latch & s.data_mask;
  if (storeCycle && target == 0x71 && !s.ccp_state && s.ccp_count == 0 &&
      reg(s, field::d5(w)) == kCcpKey)
    return false;
  if (s.ccp_state) {
    const bool ioWrite = op == Op::IoWrite || (storeCycle && target >= 0x20 && target < 0x100);
    if (!ioWrite) return false;
  }
  return true;
}

unsigned pendingVector(uint32_t lines) {
  for (unsigned n = 0; n < 30; ++n)
    if ((lines >> n) & 1u) return n + 1u;
  return 0;
}

uint8_t lpmByte(Vsim_top& s, uint16_t z) {
  if (s.spm_lock) {
    const uint8_t stored[4] = {s.fuse_low, s.lock_byte, s.fuse_extended, s.fuse_high};
    return static_cast<uint8_t>(~stored[z & 3u]);
  }
  if (s.spm_sig) {
    uint16_t word;
    switch ((z >> 1) & 3u) {
      case 0: word = 0xFF00u | kMakerCode; break;  // factory byte 592 reads 0xFF
      case 1: word = 0xFF00u | (s.signature_word & 0xFFu); break;
      case 2: word = 0xFF00u | (s.signature_word >> 8); break;
      default: word = 0xFFFF; break;
    }
    return static_cast<uint8_t>(z & 1u ? word >> 8 : word);
  }
  const unsigned wa = (z >> 1) & s.pc_mask;
  // While the controller writes the flash, only the top 512 words read.
  const bool readable = s.nvm_state == 0 || ((wa >> 9) & 7u) == 7u;
  const uint16_t word = readable ? s.flash_array[wa] : uint16_t{0xFFFF};
  return static_cast<uint8_t>(z & 1u ? word >> 8 : word);
}

void clearSpmCommand(Vsim_top& s) {
  s.spmen = s.spm_pgers = s.spm_pgwrt = s.spm_lock = s.spm_ctpb = s.spm_sig = 0;
  s.spm_timeout_state = 0;
}

// SPM, first cycle: the command in SPMCSR decides the operation.
void spmIssue(Vsim_top& s) {
  if (!s.spmen || !nvmReady(s)) return;
  s.spm_timeout_state = 0;
  const uint16_t z = pair(s, cpu::kRegZ);
  const unsigned w = z >> 1;
  const unsigned cmd = s.spm_sig << 5 | s.spm_ctpb << 4 | s.spm_lock << 3 | s.spm_pgwrt << 2 | s.spm_pgers << 1 | 1u;
  s.page_addr = static_cast<uint16_t>((w >> 3) & 0x1FFu);
  s.word_hi = s.half_flashpage ? static_cast<uint8_t>((w >> 2) & 1u) : 0;
  switch (cmd) {
    case 0x01: {
      s.spm_data = pair(s, 0);
      const unsigned i = s.half_flashpage ? (w & 3u) : (w & 7u);
      const uint16_t old = ((s.page_unwritten >> i) & 1u) ? uint16_t{0xFFFF} : s.page_buf[i];
      s.page_buf[i] = static_cast<uint16_t>(old & s.spm_data);
      s.page_unwritten = static_cast<uint8_t>(s.page_unwritten & ~(1u << i));
      s.spm_busy = 0;
      break;
    }
    case 0x11:
      s.page_unwritten = 0xFF;
      s.spm_busy = 0;
      break;
    case 0x03:
      s.nvm_request = 1;
      s.spm_busy = 1;
      break;
    case 0x05:
      s.nvm_request = 2;
      s.spm_busy = 1;
      break;
    case 0x09:
      s.lock_data = reg(s, 0);
      s.nvm_request = 3;
      break;
    default: break;
  }
}

// Executes cycle c of the instruction in ir.
void execute(Vsim_top& s, unsigned c, bool mayEnterSleep, bool& sleepEntered, const EdgeSnapshot& pre) {
  const uint16_t w = s.ir;
  if (isSpm(w)) {
    if (c == 0) spmIssue(s);
    if (c == 3) clearSpmCommand(s);
    return;
  }
  const Op op = taOp(w);
  switch (op) {
    case Op::Count:
    case Op::Nop:
    case Op::Break:
    case Op::CompareSkipEqual:
    case Op::SkipBitClear:
    case Op::SkipBitSet:
      break;
    case Op::MovePair: setPair(s, field::evenD(w), pair(s, field::evenR(w))); break;
    case Op::CompareCarry:
    case Op::Compare: {
      const cpu::AluOut o = cpu::alu(op, reg(s, field::d5(w)), reg(s, field::r5(w)), s.SREG);
      s.SREG = o.sreg;
      break;
    }
    case Op::SubCarry:
    case Op::Add:
    case Op::Sub:
    case Op::AddCarry:
    case Op::And:
    case Op::Xor:
    case Op::Or: {
      const cpu::AluOut o = cpu::alu(op, reg(s, field::d5(w)), reg(s, field::r5(w)), s.SREG);
      s.SREG = o.sreg;
      setReg(s, field::d5(w), o.value);
      break;
    }
    case Op::Move: setReg(s, field::d5(w), reg(s, field::r5(w))); break;
    case Op::CompareImm: s.SREG = cpu::alu(op, reg(s, field::d4(w)), field::k8(w), s.SREG).sreg; break;
    case Op::SubCarryImm:
    case Op::SubImm:
    case Op::OrImm:
    case Op::AndImm: {
      const cpu::AluOut o = cpu::alu(op, reg(s, field::d4(w)), field::k8(w), s.SREG);
      s.SREG = o.sreg;
      setReg(s, field::d4(w), o.value);
      break;
    }
    case Op::LoadImm: setReg(s, field::d4(w), field::k8(w)); break;
    case Op::Complement:
    case Op::Negate:
    case Op::SwapNibbles:
    case Op::Increment:
    case Op::Decrement:
    case Op::ShiftRightArith:
    case Op::ShiftRightLogic:
    case Op::RotateRight: {
      const cpu::AluOut o = cpu::alu(op, reg(s, field::d5(w)), 0, s.SREG);
      s.SREG = o.sreg;
      setReg(s, field::d5(w), o.value);
      break;
    }
    case Op::StatusSet: s.SREG = cpu::with(s.SREG, field::statusBit(w), true); break;
    case Op::StatusClear: s.SREG = cpu::with(s.SREG, field::statusBit(w), false); break;
    case Op::BitLoad: {
      const unsigned b = field::bit3(w);
      const uint8_t v = reg(s, field::d5(w));
      const bool t = cpu::flagSet(s.SREG, cpu::kT);
      setReg(s, field::d5(w), static_cast<uint8_t>(t ? (v | (1u << b)) : (v & ~(1u << b))));
      break;
    }
    case Op::BitStore:
      s.SREG = cpu::with(s.SREG, cpu::kT, (reg(s, field::d5(w)) >> field::bit3(w)) & 1u);
      break;
    case Op::IoRead: {
      const uint8_t bus = static_cast<uint8_t>(field::io6(w));
      s.io_read = 1;
      s.io_addr = bus;
      setReg(s, field::d5(w), ioRead(s, bus));
      break;
    }
    case Op::IoWrite: {
      const uint8_t bus = static_cast<uint8_t>(field::io6(w));
      const uint8_t v = reg(s, field::d5(w));
      s.io_write = 1;
      s.io_addr = bus;
      s.io_wdata = v;
      ioWrite(s, bus, v, pre);
      break;
    }
    case Op::IoBitClear:
    case Op::IoBitSet: {
      const uint8_t bus = static_cast<uint8_t>(field::io5(w));
      const unsigned b = field::bit3(w);
      s.io_addr = bus;
      if (c == 0) {
        s.io_read = 1;
        const uint8_t v = ioRead(s, bus);
        s.rmw_byte = static_cast<uint8_t>(op == Op::IoBitSet ? (v | (1u << b)) : (v & ~(1u << b)));
      } else {
        s.io_write = 1;
        s.io_wdata = s.rmw_byte;
        ioWrite(s, bus, s.rmw_byte, pre);
      }
      break;
    }
    case Op::SkipIoBitClear:
    case Op::SkipIoBitSet: {
      const uint8_t bus = static_cast<uint8_t>(field::io5(w));
      if (c == 0) {
        s.io_read = 1;
        s.io_addr = bus;
        ioRead(s, bus);
      }
      break;
    }
    case Op::WatchdogRestart: watchdogRestart(s); break;
    case Op::Sleep:
      if (mayEnterSleep && sleepRequested(s, op)) {
        static constexpr uint8_t kSleepState[4] = {17, 18, 19, 21};
        s.run_state = kSleepState[s.sm & 3u];
        s.asleep = 1;
        s.ccp_state = 0;
        s.ccp_count = 0;
        sleepEntered = true;
      }
      break;
    case Op::AddPairImm:
    case Op::SubPairImm: {
      const unsigned p = field::wordPair(w);
      const bool sub = op == Op::SubPairImm;
      if (c == 0) {
        const cpu::AluOut o = cpu::pairLow(sub, reg(s, p), field::k6(w), s.SREG);
        s.SREG = o.sreg;
        setReg(s, p, o.value);
      } else {
        const cpu::AluOut o = cpu::pairHigh(sub, reg(s, p + 1u), s.SREG);
        s.SREG = o.sreg;
        setReg(s, p + 1u, o.value);
      }
      break;
    }
    case Op::LoadDirect:
    case Op::StoreDirect:
      if (c == 0) {
        s.data_latch = wordAt(s, s.pc_view + 1u);
      } else if (op == Op::LoadDirect) {
        setReg(s, field::d5(w), dataRead(s, s.data_latch));
      } else {
        dataWrite(s, s.data_latch, reg(s, field::d5(w)), pre);
      }
      break;
    case Op::Push:
      if (c == 1) push(s, reg(s, field::d5(w)));
      break;
    case Op::Pop:
      if (c == 1) setReg(s, field::d5(w), pop(s));
      break;
    case Op::LoadProg:
    case Op::LoadProgInc:
    case Op::LoadProgR0:
      if (c == 0) {
        const uint16_t z = pair(s, cpu::kRegZ);
        s.data_latch = z;
        if (op == Op::LoadProgInc) setPair(s, cpu::kRegZ, static_cast<uint16_t>(z + 1u));
      } else if (c == 2) {
        const uint8_t v = lpmByte(s, s.data_latch);
        if (s.spm_lock || s.spm_sig) clearSpmCommand(s);
        setReg(s, op == Op::LoadProgR0 ? 0u : field::d5(w), v);
      }
      break;
    case Op::JumpRel:
      if (c == 0) s.pc_next = static_cast<uint16_t>(s.pc_view + 1u + field::rel12(w));
      break;
    case Op::JumpIndirect:
      if (c == 0) s.pc_next = pair(s, cpu::kRegZ);
      break;
    case Op::JumpAbs:
      if (c == 0) s.pc_next = wordAt(s, s.pc_view + 1u);
      break;
    case Op::CallRel:
    case Op::CallIndirect:
      if (c == 0) {
        s.ret_addr = static_cast<uint16_t>((s.pc_view + 1u) & s.pc_mask);
        s.pc_next = op == Op::CallRel ? static_cast<uint16_t>(s.pc_view + 1u + field::rel12(w))
                                      : pair(s, cpu::kRegZ);
        push(s, static_cast<uint8_t>(s.ret_addr));
      } else if (c == 1) {
        push(s, static_cast<uint8_t>(s.ret_addr >> 8));
      }
      break;
    case Op::CallAbs:
      if (c == 0) {
        s.ret_addr = static_cast<uint16_t>((s.pc_view + 2u) & s.pc_mask);
        s.pc_next = wordAt(s, s.pc_view + 1u);
      } else if (c == 1) {
        push(s, static_cast<uint8_t>(s.ret_addr));
      } else if (c == 2) {
        push(s, static_cast<uint8_t>(s.ret_addr >> 8));
      }
      break;
    case Op::Return:
    case Op::ReturnInterrupt:
      if (c == 1) {
        s.ret_addr = static_cast<uint16_t>((pop(s) & 0x0Fu) << 8);
      } else if (c == 2) {
        s.ret_addr = static_cast<uint16_t>(s.ret_addr | pop(s));
        s.pc_next = s.ret_addr;
      } else if (c == 3 && op == Op::ReturnInterrupt) {
        s.SREG = static_cast<uint8_t>(s.SREG | 0x80u);
      }
      break;
    case Op::BranchSet:
    case Op::BranchClear:
      if (c == 0 && cpu::branchCondition(w, s.SREG))
        s.pc_next = static_cast<uint16_t>(s.pc_view + 1u + field::rel7(w));
      break;
    default: {
      // Loads and stores through X, Y and Z.
      const cpu::Addressing am = cpu::addressingOf(op);
      const unsigned p = cpu::pointerReg(am.pointer);
      if (c == 0) {
        const uint16_t base = pair(s, p);
        uint16_t addr = base;
        switch (am.mode) {
          case cpu::AddrMode::PostInc: setPair(s, p, pointerAdd(s, base, 1)); break;
          case cpu::AddrMode::PreDec:
            addr = pointerAdd(s, base, -1);
            setPair(s, p, addr);
            break;
          case cpu::AddrMode::Disp: addr = static_cast<uint16_t>(base + field::q6(w)); break;
          default: break;
        }
        s.data_latch = addr;
      } else if (cpu::isLoad(op)) {
        setReg(s, field::d5(w), dataRead(s, s.data_latch));
      } else {
        dataWrite(s, s.data_latch, reg(s, field::d5(w)), pre);
      }
      break;
    }
  }
}

void clearStrobes(Vsim_top& s) {
  s.data_read = s.data_write = 0;
  s.io_read = s.io_write = 0;
  s.io_wdata = 0;
  s.reg_write_strobe = 0;
}

}  // namespace

void cpuReset(Vsim_top& s) {
  s.SREG = 0;
  s.SP = s.sp_reset;
  s.ir = 0;
  s.instr_cycle = 0;
  s.instr_len = 1;
  s.pc_view = 0;
  s.pc_next = 0;
  s.ir_empty = 1;
  s.pc_load_pending = 0;
  s.call_state = 0;
  s.irq_entry = 0;
  s.irq_ack = 0;
  s.irq_vector = 0;
  s.ccp_state = 0;
  s.ccp_count = 0;
  s.prev_done = 0;
  s.sleep_woken = 0;
  s.rmw_byte = 0;
  s.data_latch = 0;
  clearStrobes(s);
}

void cpuEdge(Vsim_top& s, const EdgeSnapshot& pre) {
  clearStrobes(s);
  s.irq_ack = 0;
  const uint8_t ccpBefore = s.ccp_state;

  if (s.irq_entry != 0) {
    switch (s.irq_entry) {
      case 1:
        s.irq_ack = 1;
        push(s, static_cast<uint8_t>(s.ret_addr));
        s.SREG = static_cast<uint8_t>(s.SREG & 0x7Fu);
        if (s.irq_vector == 4) s.wdif = 0;  // the watchdog clears its flag on the acknowledge
        s.irq_entry = 2;
        break;
      case 2:
        push(s, static_cast<uint8_t>(s.ret_addr >> 8));
        s.irq_entry = 3;
        break;
      default:
        s.pc_view = s.irq_vector;
        s.ir = wordAt(s, s.pc_view);
        s.instr_cycle = 0;
        s.irq_entry = 0;
        break;
    }
    s.prev_done = s.irq_entry == 0;
    return;
  }

  const unsigned c = s.instr_cycle;
  if (c == 0) {
    s.instr_len = static_cast<uint8_t>(lengthOf(s));
    s.pc_next = s.ir_empty ? s.pc_view : static_cast<uint16_t>(s.pc_view + (qix::isTwoWord(s.ir) ? 2u : 1u));
    if (lengthOf(s) > 1 && (taOp(s.ir) == Op::CompareSkipEqual || taOp(s.ir) == Op::SkipBitClear ||
                            taOp(s.ir) == Op::SkipBitSet || taOp(s.ir) == Op::SkipIoBitClear ||
                            taOp(s.ir) == Op::SkipIoBitSet)) {
      s.pc_next = static_cast<uint16_t>(s.pc_view + 1u + cpu::skipWords(wordAt(s, s.pc_view + 1u)));
    }
  }
  // SPM waits in its third cycle while the controller is busy.
  if (isSpm(s.ir) && c == 2 && (s.nvm_state != 0 || s.nvm_request != 0)) {
    s.prev_done = 0;
    return;
  }
  const bool accept = acceptInterrupt(s);
  const unsigned vector = pendingVector(s.irq_lines);
  bool sleepEntered = false;
  // An interrupt accepted in the SLEEP's cycle is entered instead of sleeping.
  execute(s, c, !accept, sleepEntered, pre);
  const bool last = c + 1u >= s.instr_len;

  if (last) {
    s.sleep_woken = 0;
    s.ir_empty = 0;
    if (accept) {
      s.irq_entry = 1;
      s.irq_vector = static_cast<uint8_t>(vector);
      s.ret_addr = static_cast<uint16_t>(s.pc_next & s.pc_mask);
      s.instr_cycle = 0;
    } else if (sleepEntered) {
      s.instr_cycle = 0;  // the SLEEP word stays in ir while the core sleeps
    } else {
      s.pc_view = static_cast<uint16_t>(s.pc_next & s.pc_mask);
      s.ir = wordAt(s, s.pc_view);
      s.instr_cycle = 0;
    }
  } else {
    s.instr_cycle = static_cast<uint8_t>((c + 1u) & 15u);
  }
  s.prev_done = last && !accept;

  // Configuration change protection.
  if (!ccpBefore && s.ccp_state) {
    s.ccp_count = 0;  // the key was written in this cycle
  } else if (ccpBefore) {
    if (s.io_write || sleepEntered || (last && s.ccp_count == 3)) {
      s.ccp_state = 0;
      s.ccp_count = 0;
    } else if (last) {
      ++s.ccp_count;
    }
  }
}

void cpuPcLoad(Vsim_top& s) {
  if (!s.pc_load_pending || !s.instr_done || s.cpu_wait) return;
  // The device's PC mask applies to the taken value as to every other.
  s.pc_load_pending = 0;
  s.pc_view = static_cast<uint16_t>(s.pc_load_value & s.pc_mask);
  s.ir_empty = 1;
  s.ir = 0;
  s.instr_cycle = 0;
}

void cpuComb(Vsim_top& s) {
  s.eeprom_write_strobe = s.eepe && !s.eepe_prev && s.eepm != 3;
  s.eeprom_read_strobe = s.eere | s.eere_d1 | s.eere_d2;
  uint32_t lines = 0;
  if (s.wdie && s.wdif) lines |= 1u << 3;
  if (nvmReady(s) && s.eerie && !s.eeprom_write_strobe) lines |= 1u << 13;
  s.irq_lines = lines;
  // The decoder sees no instruction while the core is in reset and in the
  // cycles of an interrupt entry after its first.
  const uint16_t word = (s.cpu_rst || s.irq_entry != 0) ? static_cast<uint16_t>(s.ir & 0xFFu) : s.ir;
  if (word != s.decode_word) {  // at construction both are 0, the classes of word 0
    s.decode_word = word;
    decodeClasses(word, s.instr_class);
  }

  const bool running = !s.cpu_rst && s.run_state == 16;
  const Op op = taOp(s.ir);
  s.flag_read_zero = running && s.irq_entry == 0 && s.instr_cycle == 0 && !isSpm(s.ir) &&
                     (op == Op::IoBitClear || op == Op::IoBitSet);
  const bool spmWait = isSpm(s.ir) && s.instr_cycle == 2 && (s.nvm_state != 0 || s.nvm_request != 0);
  s.cpu_wait = s.asleep || spmWait;
  if (!running) {
    s.instr_done = 0;
  } else if (s.irq_entry != 0) {
    s.instr_done = s.irq_entry == 3;
  } else {
    s.instr_done = s.instr_cycle + 1u >= currentLength(s) && !acceptInterrupt(s) && !spmWait;
  }
}

}  // namespace ta
