// Cycle sequencing of the Qix CPU core over a family's own fields.
//
// A CPU clock cycle is evaluated in four steps, in the order a family's
// evaluation blocks compute them:
//
//   issue(s, in)     the accesses the core puts out this cycle: the data-bus
//                    access word and the direct IO request (whose read data
//                    the family then returns in `in`); the live
//                    execution-control bits and the stack sequencer phases.
//   execute(s, in)   skip condition, extra and multi-cycle flags, the PC step,
//                    the ALU results: sreg_next, sp_next and the register
//                    write-back words.
//   finish(s, in)    end of instruction (after the interrupt controller's
//                    irq_accept), bus_op_done, pc_hold, next_pc, the
//                    one-cycle strobes, reti_done.
//   clock(s, in)     the CPU clock edge: instruction registers, cycle index,
//                    registers, status register, stack pointer, PC, stack
//                    sequencer, skip, multiply and run registers
//                    (clockRegisters), then the decode of the new cycle from
//                    the values that edge produced (decodeState).
//
// `S` is any type with the members of CpuFields below, under those names and
// container types: a family passes its state object when its fields carry
// these names, or a small view whose members are references to its own
// fields. `CycleIn` carries what the rest of the chip supplies in the cycle.
//
// The rules are those of the instruction table and the core's sequencing:
// every effect of an instruction belongs to one cycle of it (ALU results and
// stores in cycle 0, a pointer load's write-back in cycle 1, the direct
// load's in cycle 2, the product and the pair's high byte in cycle 1), and an
// effect takes place at the edge that ends its cycle, that is when the cycle
// index moves on or the instruction ends. A cycle in which the core is held
// or stopped repeats with no effect. The interrupt-entry cycles that follow
// an accepted interrupt run with the interrupted instruction still in
// instr_reg at cycle indexes beyond its own, so they carry none of its
// effects: only the return-address push and the jump to the vector.
#pragma once

#include <cstdint>

#include "families/common/qix_cpu.h"

namespace qix {
namespace cpu {

// The fields the sequencing reads and writes, with their widths.
struct CpuFields {
  // architectural and sequencing registers
  uint32_t register_file[8] = {};  // R0..R31, register n in byte n mod 4 of word n / 4
  uint8_t sreg = 0;
  uint16_t sp = 0;
  uint16_t cpu_pc = 0;      // 15 bits (the family's flash word range)
  uint8_t cycle_index = 0;  // 4 bits
  uint16_t instr_reg = 0;
  uint16_t instr_word2 = 0;
  uint8_t stack_seq_state = 0;  // 3 bits
  uint8_t skip_pending = 0;
  uint8_t skip_latched = 0;
  uint8_t run_now = 0;
  uint8_t run_hold = 0;
  uint8_t reti_active = 0;
  uint32_t mul_product = 0;  // 18 bits, latched in a multiply's first cycle
  uint8_t mul_carry = 0;
  uint8_t push_high_byte = 0;  // high byte of the return address, for the second push
  // decode outputs (clocked)
  uint32_t decoded_op[3] = {};  // 96 bits
  uint32_t exec_ctrl = 0;       // 24 bits
  uint8_t sub_op = 0;           // 6 bits
  uint8_t bit_select = 0;
  uint8_t bit_value = 0;
  uint8_t io_bit_op = 0;       // 2 bits
  uint8_t pointer_select = 0;  // 5 bits
  uint8_t pointer_update = 0;
  uint8_t is_return = 0;
  uint16_t mem_address = 0;
  uint8_t branch_taken = 0;
  uint8_t two_word_next = 0;
  // combinational nets
  uint8_t instr_strobes = 0;  // 3 bits
  uint8_t skip_condition = 0;
  uint8_t extra_cycle = 0;
  uint8_t more_cycles = 0;
  uint8_t instr_last_cycle = 0;
  uint8_t bus_op_done = 0;
  uint8_t pc_hold = 0;
  uint8_t fetch_second_word = 0;
  uint8_t push_phase = 0;  // 3 bits
  uint8_t pop_phase = 0;   // 2 bits
  uint16_t pc_increment = 0;
  uint16_t next_pc = 0;
  uint8_t sreg_next = 0;
  uint16_t sp_next = 0;
  uint32_t reg_write_enable = 0;
  uint32_t reg_write_data[8] = {};
  uint8_t reti_done = 0;
};

// The CPU fields of a family as references, for a family whose state names
// four of them differently (the instruction register, stack pointer, status
// register and cycle index); every other member is bound to the source's
// member of the same name. The sequencing templates take it as their `S`; it
// is built on the stack inside each block and costs nothing once inlined.
template <class Source>
struct CpuRefs {
  uint32_t (&register_file)[8];
  uint8_t& sreg;
  uint16_t& sp;
  uint16_t& cpu_pc;
  uint8_t& cycle_index;
  uint16_t& instr_reg;
  uint16_t& instr_word2;
  uint8_t& stack_seq_state;
  uint8_t& skip_pending;
  uint8_t& skip_latched;
  uint8_t& run_now;
  uint8_t& run_hold;
  uint8_t& reti_active;
  uint32_t& mul_product;
  uint8_t& mul_carry;
  uint8_t& push_high_byte;
  uint32_t (&decoded_op)[3];
  uint32_t& exec_ctrl;
  uint8_t& sub_op;
  uint8_t& bit_select;
  uint8_t& bit_value;
  uint8_t& io_bit_op;
  uint8_t& pointer_select;
  uint8_t& pointer_update;
  uint8_t& is_return;
  uint16_t& mem_address;
  uint8_t& branch_taken;
  uint8_t& two_word_next;
  uint8_t& instr_strobes;
  uint8_t& skip_condition;
  uint8_t& extra_cycle;
  uint8_t& more_cycles;
  uint8_t& instr_last_cycle;
  uint8_t& bus_op_done;
  uint8_t& pc_hold;
  uint8_t& fetch_second_word;
  uint8_t& push_phase;
  uint8_t& pop_phase;
  uint16_t& pc_increment;
  uint16_t& next_pc;
  uint8_t& sreg_next;
  uint16_t& sp_next;
  uint32_t& reg_write_enable;
  uint32_t (&reg_write_data)[8];
  uint8_t& reti_done;

  CpuRefs(Source& s, uint16_t& instr_reg, uint16_t& sp, uint8_t& sreg, uint8_t& cycle_index)
      : register_file(s.register_file),
        sreg(sreg),
        sp(sp),
        cpu_pc(s.cpu_pc),
        cycle_index(cycle_index),
        instr_reg(instr_reg),
        instr_word2(s.instr_word2),
        stack_seq_state(s.stack_seq_state),
        skip_pending(s.skip_pending),
        skip_latched(s.skip_latched),
        run_now(s.run_now),
        run_hold(s.run_hold),
        reti_active(s.reti_active),
        mul_product(s.mul_product),
        mul_carry(s.mul_carry),
        push_high_byte(s.push_high_byte),
        decoded_op(s.decoded_op),
        exec_ctrl(s.exec_ctrl),
        sub_op(s.sub_op),
        bit_select(s.bit_select),
        bit_value(s.bit_value),
        io_bit_op(s.io_bit_op),
        pointer_select(s.pointer_select),
        pointer_update(s.pointer_update),
        is_return(s.is_return),
        mem_address(s.mem_address),
        branch_taken(s.branch_taken),
        two_word_next(s.two_word_next),
        instr_strobes(s.instr_strobes),
        skip_condition(s.skip_condition),
        extra_cycle(s.extra_cycle),
        more_cycles(s.more_cycles),
        instr_last_cycle(s.instr_last_cycle),
        bus_op_done(s.bus_op_done),
        pc_hold(s.pc_hold),
        fetch_second_word(s.fetch_second_word),
        push_phase(s.push_phase),
        pop_phase(s.pop_phase),
        pc_increment(s.pc_increment),
        next_pc(s.next_pc),
        sreg_next(s.sreg_next),
        sp_next(s.sp_next),
        reg_write_enable(s.reg_write_enable),
        reg_write_data(s.reg_write_data),
        reti_done(s.reti_done) {}
};

// What the rest of the chip supplies to the core in one cycle.
struct CycleIn {
  uint16_t fetch_word = 0;    // the fetch path's word (fetch_word)
  bool cpu_wait = false;      // the data bus or the fetch path holds the core
  bool fetch_wait = false;    // the program fetch is not ready
  bool core_stopped = false;  // sleep or debug halt: no instruction ends
  // The debug interface halts the core. The run flags stop the core only at
  // an instruction boundary; while it is stopped there, the halt keeps the
  // PC and starts no push. An instruction still completing its cycles is
  // not touched.
  bool debug_halt = false;
  bool inject = false;        // the debug interface injects an instruction
  bool irq_accept = false;    // the interrupt controller takes an interrupt now
  bool irq_entry = false;     // registered irq_accept: entering a handler
  uint16_t irq_vector = 0;    // word address of the vector
  bool bus_ack = false;       // the data bus acknowledges the CPU's access
  // The data bus's arbiter gives the port of the CPU's access to the other
  // master in this cycle: the port neither takes the access nor answers it,
  // so the access cycle repeats until the port is granted (cpu_wait is set
  // with it).
  bool bus_refused = false;
  uint8_t read_byte = 0;      // read data of the CPU's data-bus read of the previous cycle
  uint8_t io_read_byte = 0;   // IO register read by the current IO instruction
  bool io_read_wait = false;  // that IO read has not completed (IO-bit skips)
  // Writes to the CPU register block (SP low / high, SREG) in this cycle, by
  // either master, with the byte written.
  bool spl_write = false;
  bool sph_write = false;
  bool sreg_write = false;
  uint8_t cpureg_wdata = 0;
  // run flags' inputs
  bool cpu_run_enable = true;
  bool halt_request = false;
  bool debug_stop = false;
  bool debug_run = false;
  // reset and family constants
  bool core_reset = false;
  bool keep_registers = false;  // a CPU reset leaves the register file as it is
  uint16_t reset_pc = 0;
  uint16_t sp_reset = 0x3FFF;
  uint16_t flash_word_mask = 0x3FFF;
};

struct DataAccess {
  bool read = false;
  bool write = false;
  uint16_t address = 0;
  uint8_t data = 0;
};

// The accesses of one cycle: the data bus (loads, stores, pushes, pops, the
// IO-bit skips' read) and the direct IO path (in, out, IO bit set/clear).
struct Requests {
  DataAccess data;
  DataAccess io;
};

// The CPU's 33-bit data-access word: bit 0 tag (0 = CPU), bits 1-6 access
// attributes, bit 7 write, bit 8 read, bits 9-16 write byte, bits 17-32 address.
constexpr uint64_t packDataAccess(const DataAccess& a, uint8_t attributes) {
  return (static_cast<uint64_t>(attributes & 0x3Fu) << 1) | (a.write ? 1ull << 7 : 0) |
         (a.read ? 1ull << 8 : 0) | (static_cast<uint64_t>(a.data) << 9) |
         (static_cast<uint64_t>(a.address) << 17);
}

// The direct IO request in the peripheral slot-word layout: bit 7 valid,
// bit 8 write, bit 9 read, bits 10-17 data, bits 18-29 IO address.
constexpr uint32_t packIoRequest(const DataAccess& a) {
  return (a.read || a.write ? 1u << 7 : 0u) | (a.write ? 1u << 8 : 0u) | (a.read ? 1u << 9 : 0u) |
         (static_cast<uint32_t>(a.data) << 10) | (static_cast<uint32_t>(a.address & 0xFFFu) << 18);
}

namespace detail {

template <class T, class V>
inline void put(T& field, V value) {
  field = static_cast<T>(value);
}

inline bool isTwoWordOp(Op op) {
  return op == Op::LoadDirect || op == Op::StoreDirect || op == Op::JumpAbs || op == Op::CallAbs;
}

inline bool isIndirect(Op op) {
  return op == Op::JumpIndirect || op == Op::CallIndirect || op == Op::JumpIndirectExt ||
         op == Op::CallIndirectExt;
}

inline bool isIoSkip(Op op) { return op == Op::SkipIoBitClear || op == Op::SkipIoBitSet; }

inline bool accessesBus(Op op) {
  return isLoad(op) || isStore(op) || isIoSkip(op) || op == Op::IoRead || op == Op::IoWrite ||
         op == Op::IoBitSet || op == Op::IoBitClear;
}

// Cycle in which a load writes its register.
inline unsigned loadWriteCycle(Op op) { return op == Op::LoadDirect ? 2u : 1u; }

template <class S>
inline Op currentOp(const S& s) {
  return opFromFlags(s.decoded_op);
}

template <class S>
inline StackDecode stackNow(const S& s, const CycleIn& in) {
  const uint32_t callBits =
      execBit(kExecCallRel) | execBit(kExecCallAbs) | execBit(kExecCallIndirect);
  const bool pushRequest =
      ((s.exec_ctrl & callBits) != 0 || in.irq_entry) && !(in.debug_halt && in.core_stopped);
  return stackDecode(s.stack_seq_state, pushRequest, s.is_return != 0, true, true);
}

template <class S>
inline void writeBack(S& s, unsigned n, uint8_t value) {
  n &= 31u;
  s.reg_write_enable |= 1u << n;
  writeReg(s.reg_write_data, n, value);
}

}  // namespace detail

// True when the coming edge ends the current cycle: the cycle index moves on
// or the instruction ends. Otherwise the cycle repeats with no effect. Valid
// after finish(); a bus performs the cycle's access at such an edge.
template <class S>
inline bool cycleEnds(const S& s, const CycleIn& in) {
  return (s.instr_last_cycle && !in.cpu_wait) || (s.bus_op_done && !in.fetch_wait) ||
         (s.extra_cycle && !in.fetch_wait && !in.bus_refused) || (!in.cpu_wait && !in.core_stopped);
}

// Recomputes the decode outputs from the instruction registers, the cycle
// index, the status register, the stack pointer and X, Y, Z.
template <class S>
void decodeState(S& s) {
  DecodeIn in;
  in.instr = s.instr_reg;
  in.word2 = s.instr_word2;
  in.cycle = s.cycle_index;
  in.sreg = s.sreg;
  in.sp = s.sp;
  in.x = readPair(s.register_file, kRegX);
  in.y = readPair(s.register_file, kRegY);
  in.z = readPair(s.register_file, kRegZ);
  const DecodeOut d = decodeInstruction(in);
  for (int i = 0; i < 3; ++i) detail::put(s.decoded_op[i], d.decoded_op[i]);
  detail::put(s.exec_ctrl, d.exec_ctrl);
  detail::put(s.sub_op, d.sub_op);
  detail::put(s.bit_select, d.bit_select);
  detail::put(s.bit_value, d.bit_value);
  detail::put(s.io_bit_op, d.io_bit_op);
  detail::put(s.pointer_select, d.pointer_select);
  detail::put(s.pointer_update, d.pointer_update);
  detail::put(s.is_return, d.is_return);
  detail::put(s.mem_address, d.mem_address);
  detail::put(s.branch_taken, d.branch_taken);
  detail::put(s.two_word_next, d.two_word_next);
}

template <class S>
Requests issue(S& s, const CycleIn& in) {
  using namespace detail;
  const Op op = currentOp(s);
  const unsigned c = s.cycle_index;
  const uint16_t w = s.instr_reg;
  put(s.exec_ctrl, (s.exec_ctrl & ~kExecLiveMask) | execControlLive(op, c, s.sreg));

  const StackDecode sd = stackNow(s, in);
  put(s.push_phase, sd.pushPhase);
  put(s.pop_phase, sd.popPhase);

  Requests r;
  DataAccess& d = r.data;
  if (sd.pushStep) {
    d.write = true;
    d.address = s.mem_address;
    d.data = sd.pushPhase == 2 ? s.push_high_byte : static_cast<uint8_t>(s.cpu_pc);
    return r;
  }
  if (sd.popStep) {
    d.read = true;
    d.address = addressStep(s.mem_address, false, false, 0).next;
    return r;
  }
  const Addressing a = addressingOf(op);
  if (c == 0 && a.pointer != Pointer::None) {
    const uint16_t base = s.mem_address;
    uint16_t address = base;
    if (a.mode == AddrMode::PreDec) address = addressStep(base, true, false, 0).next;
    if (a.mode == AddrMode::Disp) address = addressStep(base, false, true, field::q6(w)).next;
    if (isProgramLoad(op)) address = static_cast<uint16_t>(0x8000u | address);
    d.address = address;
    d.read = isLoad(op);
    d.write = isStore(op);
    if (d.write) d.data = readReg(s.register_file, field::d5(w));
    return r;
  }
  switch (op) {
    case Op::LoadDirect:
    case Op::StoreDirect:
      if (c == 1) {
        d.address = s.instr_word2;
        d.read = op == Op::LoadDirect;
        d.write = op == Op::StoreDirect;
        if (d.write) d.data = readReg(s.register_file, field::d5(w));
      }
      break;
    case Op::Push:
      if (c == 0) {
        d.write = true;
        d.address = s.mem_address;
        d.data = readReg(s.register_file, field::d5(w));
      }
      break;
    case Op::Pop:
      if (c == 0) {
        d.read = true;
        d.address = addressStep(s.mem_address, false, false, 0).next;
      }
      break;
    case Op::SkipIoBitClear:
    case Op::SkipIoBitSet:
      if (c == 0) {
        d.read = true;
        d.address = static_cast<uint16_t>(field::io5(w));
      }
      break;
    case Op::IoRead:
      if (c == 0) {
        r.io.read = true;
        r.io.address = static_cast<uint16_t>(field::io6(w));
      }
      break;
    case Op::IoWrite:
      if (c == 0) {
        r.io.write = true;
        r.io.address = static_cast<uint16_t>(field::io6(w));
        r.io.data = readReg(s.register_file, field::d5(w));
      }
      break;
    case Op::IoBitSet:
    case Op::IoBitClear:
      if (c == 0) {  // read-modify-write; the data follows in execute()
        r.io.read = true;
        r.io.write = true;
        r.io.address = static_cast<uint16_t>(field::io5(w));
      }
      break;
    default:
      break;
  }
  return r;
}

template <class S>
void execute(S& s, const CycleIn& in, Requests& req) {
  using namespace detail;
  const Op op = currentOp(s);
  const unsigned c = s.cycle_index;
  const uint16_t w = s.instr_reg;
  const uint32_t* rf = s.register_file;
  const uint8_t sreg = s.sreg;

  // Skips decide in their first cycle.
  bool skip = false;
  if (c == 0) {
    if (op == Op::CompareSkipEqual)
      skip = readReg(rf, field::d5(w)) == readReg(rf, field::r5(w));
    else if (op == Op::SkipBitClear || op == Op::SkipBitSet)
      skip = bitSkipCondition(w, readReg(rf, field::d5(w)));
    else if (isIoSkip(op))
      skip = in.io_read_wait ? s.skip_latched != 0 : bitSkipCondition(w, in.io_read_byte);
  }
  put(s.skip_condition, skip);

  const bool extra = !in.core_stopped && ((c == 0 && (isPointerLoad(op) || op == Op::Pop)) ||
                                          (c == 1 && op == Op::LoadDirect));
  put(s.extra_cycle, extra);

  const uint32_t moreBits = execBit(kExecPairLow) | execBit(kExecCallAbs) | execBit(kExecJumpAbs) |
                            execBit(kExecFlow) | execBit(kExecMulStart);
  const uint8_t state = s.stack_seq_state;
  const bool more = (c == 0 && (op == Op::LoadDirect || op == Op::StoreDirect)) || extra ||
                    (s.exec_ctrl & moreBits) != 0 || (c == 0 && skip) ||
                    (s.skip_pending && s.two_word_next) || s.branch_taken ||
                    state == kStackPopLow || state == kStackPopHigh || state == kStackPopTop ||
                    in.irq_entry;
  put(s.more_cycles, more);
  put(s.fetch_second_word, c == 0 && (isTwoWordOp(op) || isSkip(op)));

  uint16_t inc = 1;
  if (!in.core_stopped) {
    if (c == 0 && (op == Op::JumpRel || op == Op::CallRel))
      inc = static_cast<uint16_t>(field::rel12(w));
    else if (s.branch_taken)
      inc = static_cast<uint16_t>(field::rel7(w));
  }
  put(s.pc_increment, inc);

  // Results: status register, stack pointer, register write-back.
  uint8_t sregNext = sreg;
  uint16_t spNext = s.sp;
  s.reg_write_enable = 0;
  for (int i = 0; i < 8; ++i) s.reg_write_data[i] = 0;

  const StackDecode sd = stackNow(s, in);
  if (sd.pushStep) spNext = addressStep(s.mem_address, true, false, 0).next;
  if (sd.popStep) spNext = addressStep(s.mem_address, false, false, 0).next;

  switch (op) {
    case Op::CompareCarry:
    case Op::SubCarry:
    case Op::Add:
    case Op::Compare:
    case Op::Sub:
    case Op::AddCarry:
    case Op::And:
    case Op::Xor:
    case Op::Or:
    case Op::Move:
    case Op::ShiftRightArith:
    case Op::ShiftRightLogic:
    case Op::RotateRight:
    case Op::Complement:
    case Op::Negate:
    case Op::SwapNibbles:
    case Op::Increment:
    case Op::Decrement:
      if (c == 0) {
        const unsigned d = field::d5(w);
        const AluOut o = alu(op, readReg(rf, d), readReg(rf, field::r5(w)), sreg);
        sregNext = o.sreg;
        if (op != Op::Compare && op != Op::CompareCarry) writeBack(s, d, o.value);
      }
      break;
    case Op::CompareImm:
    case Op::SubCarryImm:
    case Op::SubImm:
    case Op::OrImm:
    case Op::AndImm:
    case Op::LoadImm:
      if (c == 0) {
        const unsigned d = field::d4(w);
        const AluOut o = alu(op, readReg(rf, d), field::k8(w), sreg);
        sregNext = o.sreg;
        if (op != Op::CompareImm) writeBack(s, d, o.value);
      }
      break;
    case Op::BitLoad:
      if (c == 0) {
        const unsigned d = field::d5(w);
        writeBack(s, d, alu(op, readReg(rf, d), static_cast<uint8_t>(field::bit3(w)), sreg).value);
      }
      break;
    case Op::BitStore:
      if (c == 0)
        sregNext =
            alu(op, readReg(rf, field::d5(w)), static_cast<uint8_t>(field::bit3(w)), sreg).sreg;
      break;
    case Op::StatusSet:
      if (c == 0) sregNext = static_cast<uint8_t>(sreg | s.bit_select);
      break;
    case Op::StatusClear:
      if (c == 0) sregNext = static_cast<uint8_t>(sreg & ~s.bit_select);
      break;
    case Op::MovePair:
      if (c == 0) {
        const unsigned d = field::evenD(w), r = field::evenR(w);
        writeBack(s, d, readReg(rf, r));
        writeBack(s, d + 1, readReg(rf, r + 1));
      }
      break;
    case Op::IoRead:
      if (c == 0) writeBack(s, field::d5(w), in.io_read_byte);
      break;
    case Op::IoBitSet:
    case Op::IoBitClear:
      if (c == 0) {
        const uint8_t mask = static_cast<uint8_t>(1u << field::bit3(w));
        req.io.data = s.io_bit_op == 1 ? static_cast<uint8_t>(in.io_read_byte | mask)
                                       : static_cast<uint8_t>(in.io_read_byte & ~mask);
      }
      break;
    case Op::MulSS:
    case Op::MulSU:
    case Op::MulFracUU:
    case Op::MulFracSS:
    case Op::MulFracSU:
    case Op::MulUU:
      if (c == 1) {
        const MulOut m{s.mul_product, s.mul_carry != 0};
        writeBack(s, 0, static_cast<uint8_t>(m.product));
        writeBack(s, 1, static_cast<uint8_t>(m.product >> 8));
        sregNext = multiplyFlags(m, sreg);
      }
      break;
    case Op::AddPairImm:
    case Op::SubPairImm: {
      const bool subtract = op == Op::SubPairImm;
      const unsigned p = field::wordPair(w);
      if (c == 0) {
        const AluOut o = pairLow(subtract, readReg(rf, p), field::k6(w), sreg);
        writeBack(s, p, o.value);
        sregNext = o.sreg;
      } else if (c == 1) {
        const AluOut o = pairHigh(subtract, readReg(rf, p + 1), sreg);
        writeBack(s, p + 1, o.value);
        sregNext = o.sreg;
      }
      break;
    }
    case Op::Push:
      if (c == 0) spNext = addressStep(s.mem_address, true, false, 0).next;
      break;
    case Op::Pop:
      if (c == 0) spNext = addressStep(s.mem_address, false, false, 0).next;
      break;
    default:
      break;
  }

  // Pointer updates and load write-back. The pointer registers stay as they
  // were since cycle 0, so the new pointer value is formed from them. When
  // the loaded register is a byte of the pointer itself, the loaded byte wins.
  const Addressing a = addressingOf(op);
  const bool ptrStep = a.mode == AddrMode::PostInc || a.mode == AddrMode::PreDec;
  const bool loading = isLoad(op) && c == loadWriteCycle(op);
  if (ptrStep && ((isStore(op) && c == 0) || loading)) {
    const unsigned p = pointerReg(a.pointer);
    const uint16_t next = addressStep(readPair(rf, p), a.mode == AddrMode::PreDec, false, 0).next;
    writeBack(s, p, static_cast<uint8_t>(next));
    writeBack(s, p + 1, static_cast<uint8_t>(next >> 8));
  }
  if (loading) writeBack(s, op == Op::LoadProgR0 ? 0u : field::d5(w), in.read_byte);

  // Writes of the CPU register block by either master.
  if (in.sreg_write) sregNext = in.cpureg_wdata;
  if (in.spl_write) spNext = static_cast<uint16_t>((spNext & 0xFF00u) | in.cpureg_wdata);
  if (in.sph_write) spNext = static_cast<uint16_t>((spNext & 0x00FFu) | (in.cpureg_wdata << 8));
  put(s.sreg_next, sregNext);
  put(s.sp_next, spNext);
}

template <class S>
void finish(S& s, const CycleIn& in) {
  using namespace detail;
  const Op op = currentOp(s);
  const unsigned c = s.cycle_index;
  const bool more = s.more_cycles != 0;

  put(s.instr_last_cycle, !(in.core_stopped || more || in.irq_accept));
  // An acknowledge that reaches the core while its access is refused belongs
  // to the port's previous access, not to this one.
  put(s.bus_op_done, in.bus_ack && !in.bus_refused && accessesBus(op) && !more && !in.core_stopped &&
                         !in.irq_accept);

  // The PC moves on in a multi-cycle step only to pass the second word of a
  // two-word instruction, a discarded word, or to a relative target.
  const bool moves = (c == 0 && (isTwoWordOp(op) || op == Op::JumpRel || op == Op::CallRel)) ||
                     (c == 0 && s.skip_condition) || (s.skip_pending && s.two_word_next) ||
                     s.branch_taken;
  const bool hold = in.irq_accept || in.core_stopped || (more && !moves);
  put(s.pc_hold, hold);

  uint16_t pc = s.cpu_pc;
  if (s.pop_phase != 0 || (in.debug_halt && in.core_stopped))
    pc = popIntoPc(pc, s.pop_phase, in.read_byte);
  else if (c == 0 && isIndirect(op))
    pc = readPair(s.register_file, kRegZ);
  else if ((s.exec_ctrl & (execBit(kExecCallAbs) | execBit(kExecJumpAbs))) != 0)
    pc = s.instr_word2;
  else if (in.irq_entry)
    pc = in.irq_vector;
  else if (!hold)
    pc = static_cast<uint16_t>(pc + s.pc_increment);
  put(s.next_pc, pc & in.flash_word_mask);

  if (!cycleEnds(s, in)) s.reg_write_enable = 0;
  put(s.instr_strobes, instrStrobes(op, c, in.cpu_wait, in.core_stopped));
  // A return from interrupt tells the interrupt controller that its handler
  // has ended in its last cycle, also when a pending interrupt is accepted
  // there (which withholds instr_last_cycle); reported only after the next
  // entry, it would clear the level that entry has just marked executing.
  put(s.reti_done,
      (s.instr_last_cycle || s.bus_op_done || in.irq_accept) && !in.cpu_wait && s.reti_active);
}

// The CPU clock edge without the decode: everything but the decode outputs.
// A family whose decode runs in a block of its own calls decodeState() there,
// after this, at the same edge.
template <class S>
void clockRegisters(S& s, const CycleIn& in) {
  using namespace detail;
  if (in.core_reset) {
    if (!in.keep_registers)
      for (int i = 0; i < 8; ++i) s.register_file[i] = 0;
    put(s.sreg, 0);
    put(s.sp, in.sp_reset);
    put(s.cpu_pc, in.reset_pc & in.flash_word_mask);
    put(s.cycle_index, 0);
    put(s.instr_reg, 0);
    put(s.instr_word2, 0);
    put(s.stack_seq_state, 0);
    put(s.skip_pending, 0);
    put(s.skip_latched, 0);
    put(s.run_now, 0);
    put(s.run_hold, 0);
    put(s.reti_active, 0);
    put(s.mul_product, 0);
    put(s.mul_carry, 0);
    put(s.push_high_byte, 0);
    return;
  }

  const Op op = currentOp(s);
  const unsigned c = s.cycle_index;
  const uint16_t w = s.instr_reg;
  const bool endsNormal = s.instr_last_cycle && !in.cpu_wait;
  const bool endsBus = s.bus_op_done && !in.fetch_wait;
  const bool ends = endsNormal || endsBus;
  // A load's access cycle (an extra cycle) moves on while the bus still
  // waits, its byte arriving in the next cycle, but not while the arbiter
  // refuses it: the read has not been made.
  const bool advances =
      (s.extra_cycle && !in.fetch_wait && !in.bus_refused) || (!in.cpu_wait && !in.core_stopped);
  const bool done = ends || advances;

  // Next values, all from the state before the edge.
  const uint16_t word2 = s.fetch_second_word && !in.cpu_wait ? in.fetch_word : s.instr_word2;
  const uint16_t instr = ends || in.inject ? in.fetch_word : s.instr_reg;
  const unsigned index = ends ? 0u : advances ? ((c + 1u) & 15u) : c;
  const uint16_t pc = in.cpu_wait && s.pop_phase == 0 ? s.cpu_pc : s.next_pc;
  const StackDecode sd = stackNow(s, in);

  if (done && s.push_phase == 1) put(s.push_high_byte, s.cpu_pc >> 8);
  if (done && c == 0 && isMultiply(op)) {
    const uint32_t ctrl = s.exec_ctrl;
    unsigned a = field::d5(w), b = field::r5(w);
    if (op == Op::MulSS) a = field::d4(w), b = field::r4(w);
    if (op == Op::MulSU || op == Op::MulFracUU || op == Op::MulFracSS || op == Op::MulFracSU)
      a = field::d3(w), b = field::r3(w);
    const MulOut m =
        multiply((ctrl & execBit(kExecMulSignedA)) != 0, (ctrl & execBit(kExecMulSignedB)) != 0,
                 (ctrl & execBit(kExecMulFraction)) != 0, readReg(s.register_file, a),
                 readReg(s.register_file, b));
    put(s.mul_product, m.product);
    put(s.mul_carry, m.carry);
  }
  if (c == 0 && isIoSkip(op) && !in.io_read_wait)
    put(s.skip_latched, bitSkipCondition(w, in.io_read_byte));
  if (ends) put(s.skip_latched, 0);
  if (done) put(s.skip_pending, s.skip_condition);
  if (s.reti_done)
    put(s.reti_active, 0);
  else if (done && c == 0 && op == Op::ReturnInterrupt)
    put(s.reti_active, 1);

  const bool runNow = (in.cpu_run_enable && !in.halt_request && !in.fetch_wait && !in.debug_stop) ||
                      (c == 0 && op == Op::Sleep && !in.cpu_wait);
  const bool runHold = ends && !in.debug_stop        ? false
                       : (in.debug_run || s.run_now) ? true
                                                     : s.run_hold != 0;
  put(s.run_now, runNow);
  put(s.run_hold, runHold);

  for (unsigned n = 0; n < 32; ++n)
    if ((s.reg_write_enable >> n) & 1u) writeReg(s.register_file, n, readReg(s.reg_write_data, n));
  if (done || in.sreg_write) put(s.sreg, s.sreg_next);
  if (done || in.spl_write || in.sph_write) put(s.sp, s.sp_next);
  put(s.cpu_pc, pc);
  if (done) put(s.stack_seq_state, sd.next);
  put(s.instr_word2, word2);
  put(s.instr_reg, instr);
  put(s.cycle_index, index);
}

// A PC load from outside the program (a debugger writes the PC, between
// clock edges). The core drops the instruction it holds and everything that
// instruction had under way (second word, skip, stack sequence) and goes on
// at `pc` the way a jump does: the empty instruction is decoded with the
// flow-change bit, so the first cycle holds the PC at `pc` and fetches there
// (the word fetched before the load belongs to the old PC and is discarded),
// and the second cycle takes the word at `pc` as the next instruction. The
// next instruction executed is thus the one at `pc`.
template <class S>
void loadPc(S& s, uint16_t pc) {
  using detail::put;
  put(s.cpu_pc, pc);
  put(s.instr_reg, 0);
  put(s.instr_word2, 0);
  put(s.cycle_index, 0);
  put(s.skip_pending, 0);
  put(s.skip_latched, 0);
  put(s.stack_seq_state, 0);
  decodeState(s);
  put(s.exec_ctrl, s.exec_ctrl | execBit(kExecFlow));
}

// The CPU clock edge: the registers, then the decode of the new cycle.
template <class S>
void clock(S& s, const CycleIn& in) {
  clockRegisters(s, in);
  decodeState(s);
}

}  // namespace cpu
}  // namespace qix
