// The CPU's datapath: register read ports, operands, data address, write
// data, the 16-bit adder, the ALU and the new status flags, and the CPU's
// bus strobes. Combinational, every pass, from the decoder's outputs.
//
// decode_ctrl bits: 3:0 ALU op (1 and, 2 or, 3 xor, 4 add, 5 asr, 6 shift
// right with carry in, 7 load bit from T, 8 swap), 4 copy reg_bit to T,
// 5 data read, 6 data write, 7 subtract, 8 immediate, 9 carry in from C,
// 10 update flags, 11 zero chaining, 12 IO address, 13 word result,
// 14 write rr, 15/16 write data = PC low/high byte, 17/18 PC low/high byte
// from the read data, 19/20 clear/set status bit, 21/22 first operand 0 /
// all ones, 23 carry in 1, 24 stack address, 25 keep C, 26 short data
// address, 27 first operand is the PC (jump target).
#include "families/wa/units/datapath.h"
#include "families/wa/units/units.h"

namespace wa {

DatapathOut datapathOf(const DatapathIn& in) {
  const uint32_t c = in.ctrl;
  DatapathOut o;
  o.regBit = (in.opA >> (in.bit & 7u)) & 1u;
  o.opBSel = (c & 0x100u) ? static_cast<uint8_t>(in.imm) : in.opBLow;

  // Adder.
  uint16_t a = (c & 0x8000000u) ? in.fetchPc : static_cast<uint16_t>((in.fetchPc & 0xFF00u) | in.opA);
  if (c & 0x200000u) a = 0;
  if (c & 0x400000u) a = 0xFFFF;
  uint16_t b = in.stack ? in.sp : (c & 0x100u) ? in.imm : static_cast<uint16_t>((in.opBHigh << 8) | in.opBLow);
  if (c & 0x100u) b = static_cast<uint16_t>((b & 0xFF00u) | o.opBSel);
  const bool sub = c & 0x80u;
  if (sub) b ^= 0xFFFFu;
  const unsigned carryIn = ((((c >> 23) & 1u) | in.carryIn) ^ (sub ? 1u : 0u)) & 1u;
  const unsigned low = (a & 0xFFu) + (b & 0xFFu) + carryIn;
  const unsigned c8 = (low >> 8) & 1u;
  const unsigned high = (a >> 8) + (b >> 8) + c8;
  o.adderSum = static_cast<uint16_t>(((high & 0xFFu) << 8) | (low & 0xFFu));
  const unsigned s = low & 0xFFu;
  const unsigned a7 = (a >> 7) & 1u, b7 = (b >> 7) & 1u, s7 = (s >> 7) & 1u;
  const unsigned a3 = (a >> 3) & 1u, b3 = (b >> 3) & 1u, s3 = (s >> 3) & 1u;
  const bool allOnes = c & 0x400000u, keepC = c & 0x2000000u;
  const unsigned addCarry = (c8 ^ (sub ? 1u : 0u)) | (allOnes ? 1u : 0u);
  unsigned addOverflow = (a7 & b7 & !s7) | (!a7 & !b7 & s7);
  if (allOnes && !keepC) addOverflow = 0;
  const unsigned addHalf = (((!s3) & (a3 | b3)) | (a3 & b3)) ^ (sub ? 1u : 0u);

  // ALU.
  uint8_t r = o.opBSel;
  unsigned fc = in.sreg & 1u, fv = (in.sreg >> 3) & 1u, fh = (in.sreg >> 5) & 1u;
  switch (c & 0xFu) {
    case 1: r = o.opBSel & in.opA; fv = 0; break;
    case 2: r = o.opBSel | in.opA; fv = 0; break;
    case 3: r = o.opBSel ^ in.opA; fv = 0; break;
    case 4:
      r = static_cast<uint8_t>(s);
      fv = addOverflow;
      if (!keepC) fc = addCarry;
      if (!keepC && !allOnes) fh = addHalf;
      break;
    case 5:
    case 6:
      r = static_cast<uint8_t>((in.opA >> 1) | (((c & 0xFu) == 5 ? (in.opA >> 7) : in.carryIn) << 7));
      fc = in.opA & 1u;
      fv = ((r >> 7) & 1u) ^ fc;
      break;
    case 7:
      r = static_cast<uint8_t>((o.opBSel & ~(1u << (in.bit & 7u))) | (((in.sreg >> 6) & 1u) << (in.bit & 7u)));
      break;
    case 8: r = static_cast<uint8_t>((in.opA << 4) | (in.opA >> 4)); break;
    default: break;
  }
  o.flagC = fc & 1u;
  o.flagV = fv & 1u;
  o.flagH = fh & 1u;
  o.flagN = (r >> 7) & 1u;
  o.flagS = o.flagV ^ o.flagN;
  o.aluZero = (r == 0 && !((c & 0x800u) && !((in.sreg >> 1) & 1u))) ? 1 : 0;
  o.aluResult = static_cast<uint16_t>((o.adderSum & 0xFF00u) | r);

  // Write data and data address.
  o.wdata = in.ioBitOp ? static_cast<uint8_t>(1u << (in.bit & 7u))
            : (c & 0x10000u) ? static_cast<uint8_t>(in.fetchPc >> 8)
            : (c & 0x8000u)  ? static_cast<uint8_t>(in.fetchPc)
                             : in.opA;
  uint16_t addr = static_cast<uint16_t>((in.opBHigh << 8) | in.opBLow);
  if (c & 0x1000000u) addr = in.sp;
  if (c & 0x1000u) addr = in.addrField & 0x3Fu;
  if ((c & 0x1000u) && (c & 0x4000000u)) addr = static_cast<uint16_t>(((in.addrField & 0x40u) ? 0x40u : 0x80u) + (in.addrField & 0x3Fu));
  o.dataAddr = addr;
  return o;
}

void registerPorts(Vsim_top& m) {
  m.op_a_reg = m.register_file[m.rd_index & 15u];
  m.op_b_low = m.register_file[m.rr_index & 15u];
  m.op_b_high = m.register_file[(m.rr_index | 1u) & 15u];
  m.carry_in = (m.status_register & 1u) && (m.decode_ctrl & 0x200u) ? 1 : 0;
}

void datapath(Vsim_top& m) {
  DatapathIn in;
  in.ctrl = m.decode_ctrl;
  in.opA = m.op_a_reg;
  in.opBLow = m.op_b_low;
  in.opBHigh = m.op_b_high;
  in.carryIn = m.carry_in;
  in.sreg = m.status_register;
  in.bit = m.bit_index;
  in.imm = m.imm_word;
  in.addrField = m.addr_field;
  in.ioBitOp = m.io_bit_op;
  in.stack = m.stack_access;
  in.sp = m.stack_pointer;
  in.fetchPc = m.fetch_pc;
  const DatapathOut o = datapathOf(in);
  m.reg_bit = o.regBit;
  m.op_b_sel = o.opBSel;
  m.adder_sum = o.adderSum;
  m.alu_result = o.aluResult;
  m.flag_c = o.flagC;
  m.alu_zero = o.aluZero;
  m.flag_n = o.flagN;
  m.flag_v = o.flagV;
  m.flag_s = o.flagS;
  m.flag_h = o.flagH;
  m.cpu_wdata = o.wdata;
  m.data_addr = o.dataAddr;

  // Status and stack-pointer reads bypass the bus.
  switch (m.data_addr) {
    case 0x3F: m.sreg_sp_read = 1; m.sreg_sp_data = m.status_register; break;
    case 0x3E: m.sreg_sp_read = 1; m.sreg_sp_data = static_cast<uint8_t>(m.stack_pointer >> 8); break;
    case 0x3D: m.sreg_sp_read = 1; m.sreg_sp_data = static_cast<uint8_t>(m.stack_pointer); break;
    default: m.sreg_sp_read = 0; m.sreg_sp_data = 0; break;
  }
  const bool awake = m.sleep_state == 0;
  m.cpu_io_write = ((m.decode_ctrl & 0x40u) && awake) ? 1 : 0;
  m.cpu_io_read = (((m.decode_ctrl & 0x20u) && awake) || (m.decode_ctrl & 0x60000u)) ? 1 : 0;
}

}  // namespace wa
