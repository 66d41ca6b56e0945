// The reduced core's instruction decoder as a pure function, so that tests
// can drive it with words and cycle numbers directly.
//
// Instruction classes, first match wins (W = instruction word, rd = W 7:4,
// rr = W 3:0, pointer = Z when W bit 3 is 0, Y when bits 3:2 are 10, X when 11):
//   and/or/xor/mov/ldi/add/addc          one cycle, ALU ops 1-4
//   subc/sub/subci/subi/cmpc/cmp/cmpi    one cycle, subtract (with-carry forms chain Z)
//   asr/lsr/ror/not/neg/inc/dec/swap     one cycle
//   ldt/stt, skeq, skbc/skbs, ioclr/ioset, skioc/skios
//   bra (2), lds/sts 0xA000/0xA800 (short data address 0x40-0xBF), in/out
//   bfs/bfc (1 or 2), ld/st through X, Y, Z (displacement ignored), [p+] and [-p]
//   push (1), pop (2), bsr (4), ret/reti (4), fset/fclr, jmpz (2), callz (3)
//   sleep, wdrst, break; everything else is a one-cycle no operation.
#pragma once

#include <cstdint>

namespace wa {

struct DecodeIn {
  uint16_t instr = 0;
  uint8_t cycle = 0;
  uint8_t sreg = 0;
  uint8_t aluZero = 0;
  uint8_t regBit = 0;
  uint8_t ioRdata = 0;
  bool irqRequest = false;
  bool irqAckAllowed = false;
  bool sequencer = false;   // interrupt entry in progress
  bool doneBefore = false;  // instr_done of the previous pass
};

struct DecodeOut {
  uint32_t ctrl = 0;  // decode_ctrl
  uint8_t rdWrite = 0;
  uint8_t rd = 0, rr = 0, writeIndex = 0, bit = 0;
  uint16_t imm = 0;
  uint8_t addr = 0;
  uint8_t ioBitOp = 0;
  uint8_t skip = 0;
  uint8_t stack = 0;
  uint8_t jumpZ = 0;
  bool done = true;
  bool irqTake = false;
  uint8_t irqAck = 0, irqVectorJump = 0, irqEntryEnd = 0;
  uint16_t seq = 0;
  bool flush = false;
};

DecodeOut decodeWord(const DecodeIn& in);

}  // namespace wa
