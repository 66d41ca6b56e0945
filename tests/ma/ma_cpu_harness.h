// An MA device whose CPU runs firmware from flash: the device is created
// through the framework (power-on reset, the boot program and its second
// reset), a program placed in flash runs after a power-on reset, and each
// cycle is one main-clock period of the device's own evaluation.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "families/common/qix_cpu.h"
#include "families/ma/state.h"
#include "families/ma/units/cpu_logic.h"
#include "framework/model_device.h"
#include "tools/asm/asm.h"

namespace ma_test {

class MaCpuHarness {
 public:
  explicit MaCpuHarness(const char* device = "Kivo-MA1") {
    testing::internal::CaptureStdout();
    device_.reset(new Model_device(device));
    printed_ = testing::internal::GetCapturedStdout();
    model_ = dynamic_cast<Vsim_top*>(device_->model);
    if (model_ == nullptr) {
      ADD_FAILURE() << "device creation failed: " << printed_;
      static Vsim_top spare("TOP");
      model_ = &spare;
    }
  }

  Vsim_top& m() { return *model_; }
  model_verilated& api() { return *model_; }
  Model_device& device() { return *device_; }
  // What the device printed while it was created or last reset.
  const std::string& printed() const { return printed_; }

  // Assembles `source`, places it in flash (byte addresses in the source)
  // and runs a power-on reset, after which the program starts at word 0.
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

  // A reset of the device through the framework, as a host asks for it.
  void reset(ResetType kind = RESET_POWER_ON) {
    testing::internal::CaptureStdout();
    device_->reset(kind);
    printed_ = testing::internal::GetCapturedStdout();
  }

  // One main-clock period of the device.
  void cycle() { device_->cycle(1); }

  // One byte of a memory segment as the host reads it; -1 when refused.
  int read(unsigned address, Segment segment) {
    unsigned char b = 0;
    return device_->getCore(0)->readMemory(address, 1, &b, segment) == 1 ? b : -1;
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
  std::unique_ptr<Model_device> device_;
  Vsim_top* model_ = nullptr;
  std::map<std::string, long> symbols_;
  std::string printed_;
};

}  // namespace ma_test
