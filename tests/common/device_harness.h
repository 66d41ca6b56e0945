// A device of a family created through the framework, whose CPU runs
// firmware from flash: creation runs the power-on reset (the boot program
// and its second reset), a program placed in flash runs after a reset, and
// each cycle is one main-clock period of the device's own evaluation.
// Written over the family's Vsim_top and the word mask of its flash.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "families/common/qix_cpu.h"
#include "framework/model_device.h"
#include "tools/asm/asm.h"

namespace qix_test {

template <class V, uint32_t FlashWordMask>
class DeviceHarness {
 public:
  explicit DeviceHarness(const char* device) {
    testing::internal::CaptureStdout();
    device_.reset(new Model_device(device));
    printed_ = testing::internal::GetCapturedStdout();
    model_ = dynamic_cast<V*>(device_->model);
    if (model_ == nullptr) {
      ADD_FAILURE() << "device creation failed: " << printed_;
      static V spare("TOP");
      model_ = &spare;
    }
  }

  V& m() { return *model_; }
  model_verilated& api() { return *model_; }
  Model_device& device() { return *device_; }
  // What the device printed while it was created or last reset.
  const std::string& printed() const { return printed_; }

  // Assembles `source`, writes it into flash through the host's memory
  // interface (byte addresses in the source) and resets the device, after
  // which the program starts at word 0.
  void load(const std::string& source, ResetType kind = RESET_POWER_ON) {
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(source);
    ASSERT_TRUE(p.ok()) << (p.errors.empty() ? "" : p.errors[0].str());
    for (std::size_t i = 0; i < p.words.size(); ++i) {
      const unsigned char bytes[2] = {static_cast<unsigned char>(p.words[i]), static_cast<unsigned char>(p.words[i] >> 8)};
      ASSERT_EQ(device().getCore(0)->writeMemory(p.origin + 2 * i, 2, bytes, SEG_PROGRAM), 2);
    }
    symbols_ = p.symbols;
    reset(kind);
    ASSERT_EQ(printed(), "");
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

  // Main-clock periods of the device.
  void cycle(int n = 1) { device_->cycle(n); }

  // One byte of a memory segment as the host reads and writes it; -1 or
  // false when refused.
  int read(unsigned address, Segment segment) {
    unsigned char b = 0;
    return device_->getCore(0)->readMemory(address, 1, &b, segment) == 1 ? b : -1;
  }
  bool write(unsigned address, uint8_t value, Segment segment) {
    return device_->getCore(0)->writeMemory(address, 1, &value, segment) == 1;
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
    const V& s = m();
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

 private:
  std::unique_ptr<Model_device> device_;
  V* model_ = nullptr;
  std::map<std::string, long> symbols_;
  std::string printed_;
};

}  // namespace qix_test
