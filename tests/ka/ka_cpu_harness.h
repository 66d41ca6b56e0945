// A KA device whose CPU runs firmware from flash: the device is created
// through the framework (power-on reset, the boot program and its second
// reset), a program placed in flash runs after an external reset, and each
// cycle is one main-clock period of the device's own evaluation.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "families/common/qix_cpu.h"
#include "families/ka/schedule.h"
#include "families/ka/state.h"
#include "framework/model_device.h"
#include "tools/asm/asm.h"

namespace ka_test {

class KaCpuHarness {
 public:
  explicit KaCpuHarness() {
    testing::internal::CaptureStdout();
    device_.reset(new Model_device("Kivo-KA1"));
    const std::string printed = testing::internal::GetCapturedStdout();
    model_ = dynamic_cast<Vsim_top*>(device_->model);
    if (model_ == nullptr) {
      ADD_FAILURE() << "device creation failed: " << printed;
      static Vsim_top spare("TOP");
      model_ = &spare;
    }
  }

  Vsim_top& m() { return *model_; }
  Vsim_top__Syms* syms() { return model_->symbol_table; }
  Model_device& device() { return *device_; }

  // Assembles `source` and places it in flash (byte addresses in the source).
  void load(const std::string& source) {
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(source);
    ASSERT_TRUE(p.ok()) << (p.errors.empty() ? "" : p.errors[0].str());
    const uint32_t first = p.origin / 2;
    for (std::size_t i = 0; i < p.words.size(); ++i)
      m().flash_array[(first + i) & 0x3FFFu] = p.words[i];
    symbols_ = p.symbols;
    // Restart the application from the new flash contents.
    testing::internal::CaptureStdout();
    device_->reset(RESET_POWER_ON);
    testing::internal::GetCapturedStdout();
  }
  long symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? -1 : it->second;
  }

  // One byte of IO space as the host reads it (the debug bridge); -1 when refused.
  int readIo(unsigned address) {
    unsigned char b = 0;
    return device_->getCore(0)->readMemory(address, 1, &b, SEG_IO) == 1 ? b : -1;
  }

  // One main-clock period of the device.
  void cycle() { device_->cycle(1); }

  // Runs cycles until the executing instruction ends (the edge that loads
  // the next one); returns how many cycles it took.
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
  // The coming clock edge ends the executing instruction.
  bool endsAtNextEdge() {
    const Vsim_top& s = m();
    return ((s.instr_last_cycle & 1u) && !(s.cpu_wait & 1u)) ||
           ((s.bus_op_done & 1u) && !(s.fetch_wait & 1u));
  }
  // The host's instruction-finished status.
  bool finished() { return m().instr_wait == 0 && m().instr_hold == 0; }

  // Steps instructions until the executing instruction is the one at byte
  // address `byteAddress` (that is, the PC has moved past it).
  bool runTo(uint32_t byteAddress, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (executingAt() == byteAddress) return true;
      step();
    }
    return false;
  }
  // Byte address of the executing instruction: the PC has prefetched one
  // word past it (two for a skip that examines the next word).
  uint32_t executingAt() { return (static_cast<uint32_t>(m().cpu_pc) - 1u) * 2u; }

  uint8_t reg(unsigned n) { return qix::cpu::readReg(m().register_file, n); }
  void setReg(unsigned n, uint8_t v) { qix::cpu::writeReg(m().register_file, n, v); }
  uint16_t pair(unsigned low) { return qix::cpu::readPair(m().register_file, low); }
  uint8_t sram(uint16_t address) {
    const unsigned off = address & 0x7FFu;
    return m().sram_bank[(off >> 10) & 1u][off & 0x3FFu];
  }
  void setSram(uint16_t address, uint8_t v) {
    const unsigned off = address & 0x7FFu;
    m().sram_bank[(off >> 10) & 1u][off & 0x3FFu] = v;
  }

 private:
  std::unique_ptr<Model_device> device_;
  Vsim_top* model_ = nullptr;
  std::map<std::string, long> symbols_;
};

// Cycles until `done` holds; false when `limit` cycles pass first.
template <class Done>
bool runUntil(KaCpuHarness& h, long limit, Done done) {
  for (long n = 0; n < limit; ++n) {
    if (done()) return true;
    h.cycle();
  }
  return done();
}

}  // namespace ka_test
