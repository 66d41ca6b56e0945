// A WA device built in-process on the framework, with helpers to load a
// program, reset, run and inspect the model's state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "families/wa/state.h"
#include "framework/model_device.h"
#include "framework/qix8.h"
#include "tools/asm/asm.h"

namespace wa_test {

class WaDevice {
 public:
  explicit WaDevice(const char* name = "Kivo-WA1", bool quiet = true) {
    if (quiet) testing::internal::CaptureStdout();
    device_.reset(new Model_device(name));
    if (quiet) output_ = testing::internal::GetCapturedStdout();
  }

  Model_device& device() { return *device_; }
  Qix8& core() { return *static_cast<Qix8*>(device_->getCore(0)); }
  Vsim_top& m() { return *static_cast<Vsim_top*>(device_->model); }
  const std::string& output() const { return output_; }

  // Assembles `source` for the reduced core and writes it to flash; returns the words.
  std::vector<uint16_t> load(const std::string& source) {
    const kivo::asmlib::Program p = kivo::asmlib::assembleString(".core reduced\n" + source);
    EXPECT_TRUE(p.ok()) << (p.errors.empty() ? "" : p.errors[0].message);
    loadWords(p.words, p.origin);
    symbols_ = p.symbols;
    return p.words;
  }
  // Byte address of a label of the last loaded program.
  unsigned long symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? ~0ul : static_cast<unsigned long>(it->second);
  }
  void loadWords(const std::vector<uint16_t>& words, uint32_t origin = 0) {
    std::vector<unsigned char> bytes;
    for (uint16_t w : words) {
      bytes.push_back(static_cast<unsigned char>(w));
      bytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    EXPECT_EQ(core().writeMemory(origin, bytes.size(), bytes.data(), SEG_PROGRAM), static_cast<int>(bytes.size()));
  }
  // A reset of `kind`; returns what it printed.
  std::string reset(ResetType kind = RESET_POWER_ON) {
    testing::internal::CaptureStdout();
    device_->reset(kind);
    return testing::internal::GetCapturedStdout();
  }
  void cycle(unsigned n = 1) { device_->cycle(n); }
  // Cycles until `done` holds; false when `limit` cycles pass first.
  template <class Done>
  bool runUntil(long limit, Done done) {
    for (long n = 0; n < limit; ++n) {
      if (done()) return true;
      device_->cycle(1);
    }
    return done();
  }

  uint8_t sram(unsigned address) { return m().sram_bytes[(address - 0x40u) & 31u]; }
  uint8_t reg(unsigned n) { return m().register_file[n & 15u]; }
  unsigned long pc() {
    unsigned long v = 0;
    core().peekReg(Qix8::kRegPc, &v);
    return v;
  }
  uint8_t io(unsigned address) {
    unsigned char b = 0;
    core().readMemory(address, 1, &b, SEG_IO);
    return b;
  }
  void pokeIo(unsigned address, uint8_t value) { core().writeMemory(address, 1, &value, SEG_IO); }

 private:
  std::unique_ptr<Model_device> device_;
  std::string output_;
  std::map<std::string, long> symbols_;
};

}  // namespace wa_test
