// A device of the KA design whose CPU runs firmware from flash, created
// through the framework (power-on reset, the boot program and its second
// reset): a program placed in flash runs after a power-on reset, and each
// cycle is one main-clock period of the device's own evaluation. `Model` is
// the family's Vsim_top; `FlashWords` the words of its flash array.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/model_device.h"
#include "tests/common/cpu_steps.h"
#include "tools/asm/asm.h"

namespace qix_test {

template <class Model, unsigned FlashWords>
class DeviceCpuHarness : public CpuSteps<DeviceCpuHarness<Model, FlashWords>, Model> {
 public:
  explicit DeviceCpuHarness(const char* device) {
    testing::internal::CaptureStdout();
    device_.reset(new Model_device(device));
    printed_ = testing::internal::GetCapturedStdout();
    model_ = dynamic_cast<Model*>(device_->model);
    if (model_ == nullptr) {
      ADD_FAILURE() << "device creation failed: " << printed_;
      static Model spare("TOP");
      model_ = &spare;
    }
  }

  Model& m() { return *model_; }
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
    for (std::size_t i = 0; i < p.words.size(); ++i) m().flash_array[(first + i) % FlashWords] = p.words[i];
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

 private:
  std::unique_ptr<Model_device> device_;
  Model* model_ = nullptr;
  std::map<std::string, long> symbols_;
  std::string printed_;
};

}  // namespace qix_test
