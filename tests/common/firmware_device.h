// A device of the KA design (a model on the shared core and its wiring,
// families/common/qix_cpu_wiring.h) that runs firmware as a host gives it:
// created through the device framework (its power-on reset, the boot program
// and its second reset), the program assembled and written into flash
// through the core's memory interface, then reset and run one main-clock
// cycle at a time. M is the family's generated model; a family's tests add
// what only its model has (where its SRAM lives) in a small subclass.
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

template <class M>
class FirmwareDevice {
 public:
  explicit FirmwareDevice(const char* device) {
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
  Core& core() { return *device_->getCore(0); }
  // What the device printed while it was created or last reset.
  const std::string& printed() const { return printed_; }

  // Assembles `source` and writes it into flash through the host's memory
  // interface (byte addresses in the source); false when a word is refused.
  bool writeProgram(const std::string& source) {
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(source);
    EXPECT_TRUE(p.ok()) << (p.errors.empty() ? "" : p.errors[0].str());
    if (!p.ok()) return false;
    for (std::size_t i = 0; i < p.words.size(); ++i) {
      const unsigned char bytes[2] = {static_cast<unsigned char>(p.words[i]),
                                      static_cast<unsigned char>(p.words[i] >> 8)};
      if (core().writeMemory(p.origin + 2 * i, 2, bytes, SEG_PROGRAM) != 2) return false;
    }
    symbols_ = p.symbols;
    return true;
  }
  // writeProgram(), then a reset of `kind`, after which the program starts
  // at word 0; the reset must print nothing.
  void load(const std::string& source, ResetType kind = RESET_POWER_ON) {
    ASSERT_TRUE(writeProgram(source));
    reset(kind);
    ASSERT_EQ(printed_, "");
  }
  // The byte address of a label of the last program written; -1 if none.
  long symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? -1 : it->second;
  }
  // The byte address of a label the program must have (a failure if not).
  unsigned long at(const char* name) {
    const long v = symbol(name);
    EXPECT_GE(v, 0) << name;
    return static_cast<unsigned long>(v);
  }

  // A reset of the device through the framework, as a host asks for it.
  void reset(ResetType kind = RESET_POWER_ON) {
    testing::internal::CaptureStdout();
    device_->reset(kind);
    printed_ = testing::internal::GetCapturedStdout();
  }

  // Main-clock cycles of the device.
  void cycle(unsigned n = 1) { device_->cycle(n); }

  // One byte of a memory segment as the host reads and writes it; -1 or
  // false when refused.
  int read(unsigned address, Segment segment = SEG_DATA) {
    unsigned char b = 0;
    return core().readMemory(address, 1, &b, segment) == 1 ? b : -1;
  }
  bool write(unsigned address, uint8_t value, Segment segment = SEG_DATA) {
    return core().writeMemory(address, 1, &value, segment) == 1;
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
  // Whether the executing instruction ends at the next main-clock edge.
  bool endsAtNextEdge() {
    const M& s = m();
    return ((s.instr_last_cycle & 1u) && !(s.cpu_wait & 1u)) || ((s.bus_op_done & 1u) && !(s.fetch_wait & 1u));
  }
  // Steps instructions until the executing one is at byte address
  // `byteAddress`; false when it is not reached within `limit` of them.
  bool runTo(long byteAddress, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (executingAt() == byteAddress) return true;
      step();
    }
    return false;
  }
  // The byte address of the executing instruction.
  long executingAt() { return (static_cast<long>(m().cpu_pc) - 1) * 2; }

  // The host's register id of the PC, and the PC as a debugger reads it.
  static constexpr int kPcId = 256;
  unsigned long pc() {
    unsigned long v = 0;
    EXPECT_GT(core().peekReg(kPcId, &v), 0);
    return v;
  }

  uint8_t reg(unsigned n) { return qix::cpu::readReg(m().register_file, n); }
  void setReg(unsigned n, uint8_t v) { qix::cpu::writeReg(m().register_file, n, v); }
  uint16_t pair(unsigned low) { return qix::cpu::readPair(m().register_file, low); }
  void setPair(unsigned low, uint16_t v) {
    setReg(low, static_cast<uint8_t>(v));
    setReg(low + 1, static_cast<uint8_t>(v >> 8));
  }

 private:
  std::unique_ptr<Model_device> device_;
  M* model_ = nullptr;
  std::map<std::string, long> symbols_;
  std::string printed_;
};

}  // namespace qix_test
