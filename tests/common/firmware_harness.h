// A device of a family of the KA design whose CPU runs firmware from flash:
// the device is created through the framework (power-on reset, the boot
// program and its second reset), a program placed in flash runs after a
// power-on reset, and each cycle is one main-clock period of the device's
// own evaluation. Written over the family's model type M and a traits type
// T giving where M keeps its flash and SRAM:
//
//   static uint16_t& flashWord(M&, unsigned wordIndex)
//   static uint8_t sramByte(const M&, uint16_t dataAddress)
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

template <class M, class T>
class FirmwareHarness {
 public:
  explicit FirmwareHarness(const char* device) {
    testing::internal::CaptureStdout();
    device_.reset(new Model_device(device));
    printed_ = testing::internal::GetCapturedStdout();
    model_ = dynamic_cast<M*>(device_->model);
    if (model_ == nullptr) {
      ADD_FAILURE() << "device creation failed: " << printed_;
      static M spare("TOP");
      model_ = &spare;
    }
  }

  M& m() { return *model_; }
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
    for (std::size_t i = 0; i < p.words.size(); ++i) T::flashWord(m(), first + static_cast<uint32_t>(i)) = p.words[i];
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
    const M& s = m();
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
  uint8_t sram(uint16_t address) { return T::sramByte(m(), address); }

 private:
  std::unique_ptr<Model_device> device_;
  M* model_ = nullptr;
  std::map<std::string, long> symbols_;
  std::string printed_;
};

}  // namespace qix_test
