// An SA model whose CPU runs firmware from flash: the model is constructed
// and settled, a program placed in flash runs after a CPU reset, and each
// cycle is one main-clock period made from the selected source clock while
// the prescaler passes it undivided. The reset holds the CPU and the system
// units' block reset for two main-clock cycles.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "families/sa/slots.h"
#include "families/sa/state.h"
#include "families/sa/units/cpu_logic.h"
#include "tests/common/cpu_steps.h"
#include "tools/asm/asm.h"

namespace sa_test {

class SaCpuHarness : public qix_test::CpuSteps<SaCpuHarness, Vsim_top> {
 public:
  SaCpuHarness() : model_(std::make_unique<Vsim_top>("TOP")) {
    model_->eval();
    m().main_clock_pass = 1;
  }

  Vsim_top& m() { return *model_; }
  model_verilated& api() { return *model_; }

  // Assembles `source`, places it in flash (byte addresses in the source)
  // and resets the CPU, after which the program starts at word 0.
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

  void reset() {
    constexpr uint16_t kLines = (1u << sa::cpu::kResetCore) | (1u << sa::cpu::kResetPeripheral);
    m().reset_lines |= kLines;
    cycle();
    cycle();
    m().reset_lines &= static_cast<uint16_t>(~kLines);
  }

  // One main-clock period: the source clock rises, then falls.
  void cycle() {
    source(1);
    source(0);
  }

  // The SRAM byte at a data address of the 1 KB window.
  uint8_t sram(uint16_t address) { return m().sram[address & 0x3FFu]; }

 private:
  void source(uint8_t level) {
    m().clock_net[sa::slot::kSourceClock] = level;
    m().eval();
  }

  std::unique_ptr<Vsim_top> model_;
  std::map<std::string, long> symbols_;
};

}  // namespace sa_test
