// Instruction stepping and register access for a test harness that runs a
// model of the KA design's core cycle by cycle. The harness derives from
// CpuSteps<Harness, Model> and gives m() (the model) and cycle() (one
// main-clock period).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "families/common/qix_cpu.h"

namespace qix_test {

template <class H, class M>
class CpuSteps {
 public:
  // Cycles until the executing instruction ends; returns how many it took.
  int step(int limit = 64) {
    int n = 0;
    bool ends = false;
    do {
      ends = endsAtNextEdge();
      self().cycle();
      ++n;
    } while (!ends && n < limit);
    return n;
  }
  bool endsAtNextEdge() {
    const M& s = self().m();
    return ((s.instr_last_cycle & 1u) && !(s.cpu_wait & 1u)) || ((s.bus_op_done & 1u) && !(s.fetch_wait & 1u));
  }
  // Steps instructions until the executing one is at byte address `byteAddress`.
  bool runTo(long byteAddress, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (executingAt() == byteAddress) return true;
      step();
    }
    return false;
  }
  long executingAt() { return (static_cast<long>(self().m().cpu_pc) - 1) * 2; }

  uint8_t reg(unsigned n) { return qix::cpu::readReg(self().m().register_file, n); }
  void setReg(unsigned n, uint8_t v) { qix::cpu::writeReg(self().m().register_file, n, v); }
  uint16_t pair(unsigned low) { return qix::cpu::readPair(self().m().register_file, low); }
  void setPair(unsigned low, uint16_t v) {
    setReg(low, static_cast<uint8_t>(v));
    setReg(low + 1, static_cast<uint8_t>(v >> 8));
  }

 private:
  H& self() { return static_cast<H&>(*this); }
};

// Cycles of the instruction at each label, by the cycle counter: the
// harness runs to the label, steps one instruction and compares.
struct CycleExpect {
  const char* label;
  int cycles;
};
template <class H, std::size_t N>
void expectCycleCounts(H& h, const CycleExpect (&expects)[N]) {
  for (const CycleExpect& e : expects) {
    ASSERT_TRUE(h.runTo(h.symbol(e.label))) << e.label;
    const uint64_t before = h.m().cycle_counter;
    h.step();
    EXPECT_EQ(h.m().cycle_counter - before, static_cast<uint64_t>(e.cycles)) << e.label;
  }
}

// One instruction of each class at its own label, for expectClassCycleCounts:
// the direct load and store reach `sram` and `sram + 0x10`, inside the
// device's SRAM; `end` follows the last one.
inline std::string cycleClassProgram(unsigned sram) {
  char lds[16], sts[16];
  std::snprintf(lds, sizeof lds, "0x%04X", sram);
  std::snprintf(sts, sizeof sts, "0x%04X", sram + 0x10);
  return std::string(R"(
t_nop:    nop
t_add:    add r1, r2
t_mul:    mulu r16, r17
t_addpi:  addpi r24, 1
t_ldx:    ld r1, [x]
t_ldyd:   ld r1, [-y]
t_ldzq:   ld r1, [z+5]
t_lds:    ld r1, [)") + lds + R"(]
t_stx:    st [x], r1
t_sts:    st [)" + sts + R"(], r1
t_push:   push r1
t_pop:    pop r1
t_in:     in r3, 0x3f
t_out:    out 0x1c, r17
t_ioset:  ioset 0x1d, 1
t_ldio:   ld r2, [0x001c]
t_stio:   st [0x0800], r1
t_stlow:  st [0x001e], r17
t_bra:    bra l1
l1:
t_jmp:    jmp l2
l2:
t_bsr:    bsr s1
t_call:   call s2
          fset 1
t_bfcn:   bfc 1, l5
l5:
t_sk1:    skeq r3, r3
          nop
t_sk2:    skeq r3, r3
          jmp far
t_skbs:   skbs r5, 0
          nop
end:      bra end
far:      bra far
s1:       ret
s2:       ret
  )";
}

// Points X, Y and Z into the SRAM at `sram` and sets the operands the
// program's instructions read (r1 stored, r5 bit 0 set for the skip, r17 out).
template <class H>
void setCycleClassOperands(H& h, uint16_t sram) {
  h.setPair(26, sram);
  h.setPair(28, static_cast<uint16_t>(sram + 0x10));
  h.setPair(30, static_cast<uint16_t>(sram + 0x20));
  h.setReg(1, 0x11);
  h.setReg(5, 0x01);
  h.setReg(17, 0x11);
}

// Runs cycleClassProgram against the cycles of each class; the store to a
// low IO register (`t_stlow`) is the one count that differs between cores
// (whether the data bus holds the core a cycle for it).
template <class H>
void expectClassCycleCounts(H& h, int stlowCycles) {
  const CycleExpect expects[] = {
      {"t_nop", 1},  {"t_add", 1}, {"t_mul", 2},   {"t_addpi", 2}, {"t_ldx", 2},  {"t_ldyd", 2},
      {"t_ldzq", 2}, {"t_lds", 3}, {"t_stx", 1},   {"t_sts", 2},   {"t_push", 1}, {"t_pop", 2},
      {"t_in", 1},   {"t_out", 1}, {"t_ioset", 1}, {"t_ldio", 3},  {"t_stio", 2}, {"t_stlow", stlowCycles},
      {"t_bra", 2},  {"t_jmp", 3}, {"t_bsr", 2},   {"s1", 4},      {"t_call", 3}, {"s2", 4},
      {"t_bfcn", 1}, {"t_sk1", 2}, {"t_sk2", 3},   {"t_skbs", 2},
  };
  expectCycleCounts(h, expects);
}

// A PC written by the debugger reads back at once, and the next instruction
// executed is the one at the new PC, not the one fetched for the old PC.
template <class H>
void expectPcWriteRunsTheInstructionThereNext(H& h) {
  h.load(R"(
loop:   inc r16
        bra loop
        .org 0x100
there:  ldi r17, 0x77
        inc r18
end:    bra end
  )");
  h.setReg(18, 0);  // a boot program may leave its own values in the registers
  for (int i = 0; i < 9; ++i) h.cycle();
  const uint8_t r16 = h.reg(16);
  const uint32_t pc = 0x80;  // word address of `there`
  h.api().dpiSetPC(&pc, 0);
  EXPECT_EQ(h.api().dpiGetPC(0), 0x100u);
  h.m().eval();
  h.step();
  h.step();
  EXPECT_EQ(h.reg(17), 0x77);
  EXPECT_EQ(h.reg(16), r16) << "the loop's instruction fetched for the old PC did not run";
  ASSERT_TRUE(h.runTo(h.symbol("end")));
  EXPECT_EQ(h.reg(18), 1);
}

}  // namespace qix_test
