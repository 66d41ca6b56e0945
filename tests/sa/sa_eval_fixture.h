// A constructed SA model after its first evaluation, with single passes and
// change checks at hand: the fixture of the tests that drive the pass's steps
// by their nets.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "families/sa/state.h"

namespace sa_test {

class EvalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = std::make_unique<Vsim_top>("TOP");
    m_->eval();
  }
  Vsim_top& m() { return *m_; }
  Vsim_top__Syms* syms() { return m_->symbol_table; }
  uint8_t net(uint16_t s) { return m_->clock_net[s]; }
  void pass() { Vsim_top::_eval(syms()); }
  uint64_t change() { return Vsim_top::_change_request(syms()); }
  // One rise and fall of a net whose producer is not built: a pass with the
  // net high, then one with it low.
  void pulse(uint16_t s) {
    m_->clock_net[s] = 1;
    pass();
    m_->clock_net[s] = 0;
    pass();
  }

 private:
  std::unique_ptr<Vsim_top> m_;
};

}  // namespace sa_test
