// Instruction stepping and register access for a test harness that runs a
// model of the KA design's core cycle by cycle. The harness derives from
// CpuSteps<Harness, Model> and gives m() (the model) and cycle() (one
// main-clock period).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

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

}  // namespace qix_test
