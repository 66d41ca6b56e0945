// The CPU's instruction decoder: from the instruction register, the cycle
// number and the status inputs, every pass, the control word decode_ctrl and
// the sequencer strobes (see decode.h for the table of instruction classes).
// It also accepts interrupts and sequences the three-cycle interrupt entry.
#include "families/wa/units/decode.h"
#include "families/wa/units/units.h"

namespace wa {

DecodeOut decodeWord(const DecodeIn& in) {
  const uint16_t w = in.instr;
  const unsigned cycle = in.cycle & 3u;
  const bool c0 = (cycle & 1u) == 0;
  DecodeOut o;
  o.rd = (w >> 4) & 0xFu;
  o.rr = w & 0xFu;
  o.bit = w & 7u;
  o.imm = static_cast<uint16_t>(((w >> 4) & 0xF0u) | (w & 0x0Fu));
  o.addr = static_cast<uint8_t>((((w >> 8) & 1u) << 6) | (((w >> 9) & 3u) << 4) | (w & 0xFu));
  const uint8_t pointer = !(w & 8u) ? 14 : ((w >> 2) & 3u) == 2 ? 12 : 10;
  bool done = true, noSkip = true;
  auto bitAddr = [&] { o.addr = static_cast<uint8_t>((o.addr & 0x60u) | ((w >> 3) & 0x1Fu)); };

  if ((w & 0xFC00u) == 0x2000u) { o.ctrl = 0x401; o.rdWrite = 1; }
  else if ((w & 0xF000u) == 0x7000u) { o.ctrl = 0x501; o.rdWrite = 1; }
  else if ((w & 0xFC00u) == 0x2800u) { o.ctrl = 0x402; o.rdWrite = 1; }
  else if ((w & 0xF000u) == 0x6000u) { o.ctrl = 0x502; o.rdWrite = 1; }
  else if ((w & 0xFC00u) == 0x2400u) { o.ctrl = 0x403; o.rdWrite = 1; }
  else if ((w & 0xFC00u) == 0x2C00u) { o.ctrl = 0; o.rdWrite = 1; }
  else if ((w & 0xF000u) == 0xE000u) { o.ctrl = 0x100; o.rdWrite = 1; }
  else if ((w & 0xEC00u) == 0x0C00u) { o.ctrl = 0x404 | ((w & 0x1000u) ? 0x200u : 0u); o.rdWrite = 1; }
  else if ((w & 0xEC00u) == 0x0800u) { o.ctrl = 0x484 | ((w & 0x1000u) ? 0u : 0xA00u); o.rdWrite = 1; }
  else if ((w & 0xE000u) == 0x4000u) { o.ctrl = 0x584 | ((w & 0x1000u) ? 0u : 0xA00u); o.rdWrite = 1; }
  else if ((w & 0xEC00u) == 0x0400u) { o.ctrl = 0x484 | ((w & 0x1000u) ? 0u : 0xA00u); }
  else if ((w & 0xF000u) == 0x3000u) { o.ctrl = 0x584; }
  else if ((w & 0xFE0Fu) == 0x9405u) { o.ctrl = 0x405; o.rdWrite = 1; }
  else if ((w & 0xFE0Fu) == 0x9406u) { o.ctrl = 0x406; o.rdWrite = 1; }
  else if ((w & 0xFE0Fu) == 0x9407u) { o.ctrl = 0x606; o.rdWrite = 1; }
  else if ((w & 0xFE0Fu) == 0x9400u) { o.ctrl = 0x400484; o.rr = o.rd; o.rdWrite = 1; }
  else if ((w & 0xFE0Fu) == 0x9401u) { o.ctrl = 0x200484; o.rr = o.rd; o.rdWrite = 1; }
  else if ((w & 0xFE0Fu) == 0x9403u) { o.ctrl = 0x2A00404; o.rr = o.rd; o.rdWrite = 1; }
  else if ((w & 0xFE0Fu) == 0x940Au) { o.ctrl = 0x2400404; o.rr = o.rd; o.rdWrite = 1; }
  else if ((w & 0xFE0Fu) == 0x9402u) { o.ctrl = 0x8; o.rdWrite = 1; }
  else if ((w & 0xFE00u) == 0xF800u) { o.ctrl = 0x7; o.rr = o.rd; o.rdWrite = 1; }
  else if ((w & 0xFE00u) == 0xFA00u) { o.ctrl = 0x10; }
  else if ((w & 0xFC00u) == 0x1000u) { o.ctrl = 0x84; o.skip = in.aluZero; }
  else if (w >= 0xFC00u) { o.ctrl = 0; o.skip = in.regBit ^ (((w >> 9) & 1u) ^ 1u); }
  else if ((w & 0xFD00u) == 0x9800u) { o.ctrl = 0x1040; bitAddr(); o.ioBitOp = (w & 0x200u) ? 2 : 1; }
  else if ((w & 0xFD00u) == 0x9900u) {
    o.ctrl = 0x1020;
    bitAddr();
    o.skip = ((in.ioRdata >> (w & 7u)) & 1u) ^ (((w >> 9) & 1u) ^ 1u);
  }
  else if ((w & 0xF000u) == 0xC000u) {
    o.ctrl = 0x8000104;
    o.imm = w & 0xFFFu;
    if (cycle == 0) { o.seq |= 1u; done = false; }
  }
  else if ((w & 0xF800u) == 0xA000u) { o.ctrl = 0x4001020; o.rdWrite = 1; }
  else if ((w & 0xF800u) == 0xA800u) { o.ctrl = 0x4001040; }
  else if ((w & 0xF800u) == 0xB000u) { o.ctrl = 0x1020; o.rdWrite = 1; }
  else if ((w & 0xF800u) == 0xB800u) { o.ctrl = 0x1040; }
  else if ((w & 0xF800u) == 0xF000u) {
    o.ctrl = 0x8000104;
    const uint16_t k = (w >> 3) & 0x7Fu;
    o.imm = static_cast<uint16_t>((k & 0x40u) ? (k | 0xF80u) : k);
    const bool taken = ((in.sreg >> (w & 7u)) & 1u) == (((w >> 10) & 1u) ^ 1u);
    done = !taken || (cycle & 1u);
    if (!done) o.seq |= 2u;
  }
  else if ((w & 0xF200u) == 0x8200u || (w & 0xFE0Fu) == 0x920Cu) { o.ctrl = 0x40; o.rr = pointer; }
  else if ((w & 0xF200u) == 0x8000u || (w & 0xFE0Fu) == 0x900Cu) { o.ctrl = 0x20; o.rr = pointer; o.rdWrite = 1; }
  else if ((w & 0xFE07u) == 0x9201u || (w & 0xFE0Fu) == 0x920Du) { o.ctrl = 0xA06044; o.rr = pointer; o.rdWrite = 1; }
  else if ((w & 0xFE07u) == 0x9202u || (w & 0xFE0Fu) == 0x920Eu) {
    o.rr = pointer;
    if (c0) { o.ctrl = 0x406004; o.rdWrite = 1; } else { o.ctrl = 0x40; }
    done = cycle & 1u;
  }
  else if ((w & 0xFE07u) == 0x9001u || (w & 0xFE0Fu) == 0x900Du) {
    o.rr = pointer;
    o.rdWrite = 1;
    o.ctrl = c0 ? 0x20u : 0xA06004u;
    done = cycle & 1u;
  }
  else if ((w & 0xFE07u) == 0x9002u || (w & 0xFE0Fu) == 0x900Eu) {
    o.rr = pointer;
    o.rdWrite = 1;
    o.ctrl = c0 ? 0x406004u : 0x20u;
    done = cycle & 1u;
  }
  else if ((w & 0xFE0Fu) == 0x920Fu) { o.ctrl = 0x1400044; o.stack = 1; }
  else if ((w & 0xFE0Fu) == 0x900Fu) {
    if (c0) { o.ctrl = 0x1A00004; o.stack = 1; } else { o.ctrl = 0x1A00024; o.rdWrite = 1; }
    done = cycle & 1u;
  }
  else if ((w & 0xF000u) == 0xD000u) {
    o.imm = w & 0xFFFu;
    if (cycle == 0) { o.ctrl = 0x1408044; o.stack = 1; o.seq |= 8u; }
    else if (cycle == 1) { o.ctrl = 0x1410044; o.stack = 1; }
    else { o.ctrl = 0x9000104; }
    done = cycle == 3;
  }
  else if ((w & 0xFF8Fu) == 0x9508u) {
    switch (cycle) {
      case 0: o.ctrl = 0x1A00004; o.stack = 1; o.seq |= 16u; break;
      case 1: o.ctrl = 0x1A40004; o.stack = 1; break;
      case 2: o.ctrl = 0x1020000; break;
      default: o.ctrl = (w & 0x10u) ? 0x1100000u : 0x1000000u; o.bit = 7; break;
    }
    done = cycle == 3;
  }
  else if ((w & 0xFF8Fu) == 0x9408u) { o.ctrl = 0x100000; o.bit = (w >> 4) & 7u; }
  else if ((w & 0xFF8Fu) == 0x9488u) { o.ctrl = 0x80000; o.bit = (w >> 4) & 7u; }
  else if ((w & 0xFF0Fu) == 0x9409u) {
    o.jumpZ = 1;
    if (cycle == 0) { o.seq |= 1u; done = false; }
  }
  else if ((w & 0xFF0Fu) == 0x9509u) {
    if (cycle == 0) { o.ctrl = 0x1408044; o.stack = 1; o.seq |= 8u; done = false; }
    else if (cycle == 1) { o.ctrl = 0x1410044; o.stack = 1; o.jumpZ = 1; done = false; }
    else { o.ctrl = 0x1400004; }
  }
  else if (w == 0x9588u) { o.seq |= 0x40u; }
  else if (w == 0x95A8u) { o.seq |= 0x80u; }
  else if (w == 0x9598u) { o.seq |= 0x100u; }

  if (o.skip) noSkip = false;
  o.irqTake = in.irqRequest && in.irqAckAllowed && !in.sequencer && done && noSkip;
  o.done = done && !o.irqTake;

  if (in.sequencer) {
    o.bit = 7;
    o.rdWrite = 0;
    o.jumpZ = 0;
    o.ctrl = 0x1480004;
    o.stack = 1;
    o.done = false;
    o.seq = 0;
    o.skip = 0;
    o.irqTake = false;
    if (cycle == 0) { o.irqAck = 1; o.seq |= 0x20u; o.ctrl = 0x1488044; }
    else if (cycle == 1) { o.irqVectorJump = 1; o.ctrl = 0x1490044; }
    else { o.irqEntryEnd = 1; o.done = true; o.stack = 0; }
  }
  o.writeIndex = (o.ctrl & 0x4000u) && !in.sequencer ? o.rr : o.rd;
  o.seq = static_cast<uint16_t>((o.seq & ~0x604u) | (o.skip ? 4u : 0u) | (in.irqRequest ? 0x200u : 0u) |
                                (in.doneBefore ? 0x400u : 0u));
  o.flush = o.done && o.skip;
  return o;
}

void decode(Vsim_top& m) {
  DecodeIn in;
  in.instr = m.instruction_register;
  in.cycle = m.instruction_cycle;
  in.sreg = m.status_register;
  in.aluZero = m.alu_zero;
  in.regBit = m.reg_bit;
  in.ioRdata = m.io_rdata;
  in.irqRequest = m.irq_request;
  in.irqAckAllowed = m.irq_ack_allowed;
  in.sequencer = m.sequencer_flag;
  in.doneBefore = m.instr_done;
  const DecodeOut o = decodeWord(in);
  m.decode_ctrl = o.ctrl;
  m.rd_write = o.rdWrite;
  m.rd_index = o.rd;
  m.rr_index = o.rr;
  m.write_index = o.writeIndex;
  m.bit_index = o.bit;
  m.imm_word = o.imm;
  m.addr_field = o.addr;
  m.io_bit_op = o.ioBitOp;
  m.skip_next = o.skip;
  m.stack_access = o.stack;
  m.jump_to_z = o.jumpZ;
  m.instr_done = o.done;
  m.irq_take = o.irqTake;
  m.irq_ack = o.irqAck;
  m.irq_vector_jump = o.irqVectorJump;
  m.irq_entry_end = o.irqEntryEnd;
  m.flush_request = o.flush;
  m.fetch_allow = (o.done && !o.skip && m.sleep_state == 0 && !m.io_wait && !m.fetch_wait) ? 1 : 0;
  m.seq_flags = o.seq;
}

}  // namespace wa
