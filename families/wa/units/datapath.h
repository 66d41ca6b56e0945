// The reduced core's datapath as a pure function of its inputs, so tests can
// compare its results with the architecture's ALU rules.
#pragma once

#include <cstdint>

namespace wa {

struct DatapathIn {
  uint32_t ctrl = 0;  // decode_ctrl
  uint8_t opA = 0, opBLow = 0, opBHigh = 0, carryIn = 0, sreg = 0, bit = 0;
  uint16_t imm = 0;
  uint8_t addrField = 0, ioBitOp = 0, stack = 0;
  uint16_t sp = 0, fetchPc = 0;
};

struct DatapathOut {
  uint8_t regBit = 0, opBSel = 0;
  uint16_t adderSum = 0, aluResult = 0;
  uint8_t flagC = 0, aluZero = 0, flagN = 0, flagV = 0, flagS = 0, flagH = 0;
  uint8_t wdata = 0;
  uint16_t dataAddr = 0;
};

DatapathOut datapathOf(const DatapathIn& in);

}  // namespace wa
