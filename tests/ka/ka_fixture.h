// A KA model constructed on its own, with helpers that call the debug bridge
// through the model_verilated interface as the framework does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "families/ka/state.h"
#include "framework/model_verilated.h"

namespace ka_test {

struct Access {
  uint32_t length;
  uint32_t data;
};

class KaModelTest : public ::testing::Test {
 protected:
  KaModelTest() : model_(new Vsim_top("TOP")) {}

  Vsim_top& m() { return *model_; }
  model_verilated& api() { return *model_; }
  // Runs the initial block, as the first eval does.
  void initial() { Vsim_top::_initial__TOP__1(model_->symbol_table); }

  Access peek(uint32_t segment, uint32_t address, uint32_t length = 1, int core = 0) {
    Access a{length, 0xDEADBEEF};
    api().dpiPeekMemory(&address, &a.length, &segment, &a.data, core);
    return a;
  }
  uint32_t poke(uint32_t segment, uint32_t address, uint32_t data, uint32_t length = 1, int core = 0) {
    api().dpiPokeMemory(&address, &length, &segment, &data, core);
    return length;
  }
  uint32_t peekFuse(uint32_t address) { return api().dpiPeekFuses(&address); }
  void pokeFuse(uint32_t address, uint32_t value) { api().dpiPokeFuses(&address, &value); }

  std::unique_ptr<Vsim_top> model_;
};

}  // namespace ka_test
