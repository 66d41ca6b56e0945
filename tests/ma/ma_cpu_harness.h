// An MA model whose CPU runs firmware from flash with its reset lines and
// main clock driven by the test: the core, the fetch path, the data bus and
// the peripheral bus on their own, without the boot program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "families/common/qix_cpu.h"
#include "families/ma/state.h"
#include "families/ma/units/cpu_logic.h"
#include "tools/asm/asm.h"

namespace ma_test {

class MaCpuHarness {
 public:
  MaCpuHarness() : model_(new Vsim_top("TOP")) { model_->eval(); }

  Vsim_top& m() { return *model_; }
  model_verilated& api() { return *model_; }

  // Assembles `source`, places it in flash (byte addresses in the source)
  // and resets the CPU, which starts at word 0.
  void load(const std::string& source) {
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(source);
    ASSERT_TRUE(p.ok()) << (p.errors.empty() ? "" : p.errors[0].str());
    const uint32_t first = p.origin / 2;
    for (std::size_t i = 0; i < p.words.size(); ++i) m().flash_array[(first + i) & 0x1FFFu] = p.words[i];
    symbols_ = p.symbols;
    reset();
  }
  long symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? -1 : it->second;
  }

  // A CPU and peripheral reset held for two main-clock cycles.
  void reset() {
    m().reset_lines = (1u << ma::cpu::kResetCore) | (1u << ma::cpu::kResetPeripheral);
    cycle();
    cycle();
    m().reset_lines = 0;
  }

  // One main-clock period: the rising edge, then the falling one.
  void cycle() {
    m().main_clock = 1;
    m().eval();
    m().main_clock = 0;
    m().eval();
  }

  // Cycles until the executing instruction ends; returns how many it took.
  int step(int limit = 64) {
    int n = 0;
    bool ends = false;
    do {
      ends = endsAtNextEdge();
      cycle();
      ++n;
    } while (!ends && n < limit);
    return n;
  }
  bool endsAtNextEdge() {
    const Vsim_top& s = m();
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
  long executingAt() { return (static_cast<long>(m().cpu_pc) - 1) * 2; }

  uint8_t reg(unsigned n) { return qix::cpu::readReg(m().register_file, n); }
  void setReg(unsigned n, uint8_t v) { qix::cpu::writeReg(m().register_file, n, v); }
  uint16_t pair(unsigned low) { return qix::cpu::readPair(m().register_file, low); }
  void setPair(unsigned low, uint16_t v) {
    setReg(low, static_cast<uint8_t>(v));
    setReg(low + 1, static_cast<uint8_t>(v >> 8));
  }
  uint8_t sram(uint16_t address) {
    const unsigned off = address & 0x7FFu;
    return m().sram_bank[(off >> 10) & 1u][off & 0x3FFu];
  }

 private:
  std::unique_ptr<Vsim_top> model_;
  std::map<std::string, long> symbols_;
};

}  // namespace ma_test
