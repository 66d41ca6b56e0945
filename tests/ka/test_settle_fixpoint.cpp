// The state a KA model reaches in its first evaluation is a fixpoint of its
// combinational logic: another settle pass with an evaluation pass and the
// change detection changes nothing, and neither does any combinational
// block or net step of the schedule run on its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "families/ka/access_sets.h"
#include "families/ka/schedule.h"
#include "families/ka/state.h"
#include "families/ka/units/settle_tails.h"
#include "tests/common/state_fixpoint.h"

namespace {

using Snapshot = kivo_test::StateSnapshot<Vsim_top>;

// Names a state byte by the steps that may write it (from the access sets):
// "unit 123 [_combo__TOP__4 _sequent__TOP__7]".
std::string kaStateName(std::size_t offset) {
  using A = ka::AccessSets;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  constexpr std::size_t base = offsetof(Vsim_top, state_begin_);
#pragma GCC diagnostic pop
  const std::size_t at = base + offset;
  for (std::size_t u = 0; u < A::kUnits; ++u) {
    const auto& unit = A::kUnit[u];
    if (at < unit.offset || at >= unit.offset + unit.size) continue;
    std::string name = "unit " + std::to_string(u) + " [";
    for (std::size_t s = 0; s < A::kSteps; ++s)
      for (std::size_t k = A::kWriteBegin[s]; k < A::kWriteBegin[s + 1]; ++k)
        if (A::kWrites[k] == u) name += std::string(A::kStepName[s]) + " ";
    return name + "]";
  }
  return "";
}

class SettleFixpointTest : public ::testing::Test {
 protected:
  SettleFixpointTest() : model_(new Vsim_top("TOP")) { model_->eval(); }
  Vsim_top& m() { return *model_; }
  Vsim_top__Syms* syms() { return model_->symbol_table; }

  std::unique_ptr<Vsim_top> model_;
};

TEST_F(SettleFixpointTest, AnotherSettlePassAndEvaluationChangeNothing) {
  const Snapshot before(m());
  Vsim_top::_settle__TOP__3(syms());
  Vsim_top::_eval(syms());
  const uint64_t changed = Vsim_top::_change_request(syms());
  EXPECT_EQ(changed, 0u);
  EXPECT_EQ(kivo_test::describeDifferences(before.differences(m()), before, m(), kaStateName), "");
}

TEST_F(SettleFixpointTest, EveryCombinationalStepLeavesTheSettledStateAlone) {
  for (const auto& step : ka::Schedule::kSteps) {
    if (!step.guard.everyPass) continue;
    const Snapshot before(m());
    step.fn(syms());
    EXPECT_EQ(kivo_test::describeDifferences(before.differences(m()), before, m(), kaStateName), "")
        << step.name;
    before.restore(m());
  }
}

// The tails of the clocked blocks, which the pass calls, and the register
// steps' net steps, which the schedule runs only on their edges: each is a
// function of the settled state that changes nothing in it.
TEST_F(SettleFixpointTest, EveryTailLeavesTheSettledStateAlone) {
  struct Tail {
    const char* name;
    void (*fn)(Vsim_top&);
  };
  const Tail tails[] = {
      {"watchdogIdle", ka::tails::watchdogIdle},   {"prescalerIdle", ka::tails::prescalerIdle},
      {"rtcReady", ka::tails::rtcReady},           {"rtcFarNets", ka::tails::rtcFarNets},
      {"monitorNets", ka::tails::monitorNets},     {"serialState5", ka::tails::serialState5},
      {"debugEdgeNets", ka::tails::debugEdgeNets},
  };
  for (const Tail& t : tails) {
    const Snapshot before(m());
    t.fn(m());
    EXPECT_EQ(kivo_test::describeDifferences(before.differences(m()), before, m(), kaStateName), "") << t.name;
    before.restore(m());
  }
  for (const char* name : {"tmrd_out_off_update", "timcapt_event_edge_update", "crc_range_update", "twi_slave_logic"}) {
    bool found = false;
    for (const auto& step : ka::Schedule::kSteps) {
      if (std::string(step.name) != name) continue;
      found = true;
      const Snapshot before(m());
      step.fn(syms());
      EXPECT_EQ(kivo_test::describeDifferences(before.differences(m()), before, m(), kaStateName), "") << name;
      before.restore(m());
    }
    EXPECT_TRUE(found) << name;
  }
}

// The latches the pass reaches in its first iteration already hold their
// settled value: the pass places each latch's block after the blocks that
// compute its enable and data, so the initial loop needs no further round
// for them.
TEST(SettleFirstPass, LatchesTakeTheirSettledValueInTheFirstPass) {
  struct Latch {
    const char* name;
    unsigned (*get)(const Vsim_top&);
  };
  const Latch latches[] = {
      {"tmrd_gate_latch", [](const Vsim_top& t) -> unsigned { return t.tmrd_gate_latch; }},
      {"tmrd_clock_latch", [](const Vsim_top& t) -> unsigned { return t.tmrd_clock_latch; }},
      {"ac_reg_gate[0]", [](const Vsim_top& t) -> unsigned { return t.ac_reg_gate[0]; }},
      {"ac_sample_gate[2]", [](const Vsim_top& t) -> unsigned { return t.ac_sample_gate[2]; }},
      {"evsys_clock_gate", [](const Vsim_top& t) -> unsigned { return t.evsys_clock_gate; }},
      {"spi_data_in", [](const Vsim_top& t) -> unsigned { return t.spi_data_in; }},
      {"spi_out_bit", [](const Vsim_top& t) -> unsigned { return t.spi_out_bit; }},
      {"usart_level", [](const Vsim_top& t) -> unsigned { return t.usart_level; }},
      {"two_wire_flag", [](const Vsim_top& t) -> unsigned { return t.two_wire_flag; }},
      {"seq_dlatch", [](const Vsim_top& t) -> unsigned { return t.seq_dlatch; }},
      {"seq_rslatch", [](const Vsim_top& t) -> unsigned { return t.seq_rslatch; }},
      {"psc_in_latch", [](const Vsim_top& t) -> unsigned { return t.psc_in_latch; }},
  };
  std::unique_ptr<Vsim_top> settled(new Vsim_top("TOP"));
  settled->eval();
  std::unique_ptr<Vsim_top> once(new Vsim_top("TOP"));
  Vsim_top::_initial__TOP__1(once->symbol_table);
  Vsim_top::_settle__TOP__3(once->symbol_table);
  for (const Latch& l : latches) EXPECT_EQ(l.get(*once), l.get(*settled)) << l.name;
}

}  // namespace
