// The RA evaluation schedule: its tables against the order of the pass
// (the blocks every pass runs, the clocked blocks with their edges, the nets
// tested one pass late), and one pass of the engine over them on a model
// constructed on its own, with the steps that run recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "families/common/eval_engine.h"
#include "families/ra/change.h"
#include "families/ra/loop.h"
#include "families/ra/schedule.h"
#include "families/ra/state.h"
#include "tests/common/eval_loop_checks.h"

namespace {

using ra::Net;
using ra::Schedule;
using kivo::eval::StepKind;

int stepIndex(const char* name) {
  for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
    if (std::strcmp(Schedule::kSteps[i].name, name) == 0) return static_cast<int>(i);
  return -1;
}

bool isDelayed(Net n) { return Schedule::kSlotInfo[ra::slot(n)].delayed; }

TEST(RaSchedule, CombinationalBlocksRunEveryPassInTheirOrder) {
  // The combinational blocks of the pass, first to last; between them only
  // clocked blocks and the logic of the pass itself.
  const std::vector<std::string> expected = {
      "_combo__TOP__4",   "_combo__TOP__135", "_combo__TOP__205", "_combo__TOP__235", "_combo__TOP__249",
      "_combo__TOP__315", "_combo__TOP__362", "_combo__TOP__391", "_combo__TOP__410", "_combo__TOP__427",
      "_combo__TOP__462", "_combo__TOP__503", "_combo__TOP__519", "_combo__TOP__525"};
  std::vector<std::string> found;
  for (const auto& st : Schedule::kSteps) {
    if (st.kind != StepKind::Combinational) continue;
    EXPECT_TRUE(st.guard.everyPass) << st.name;
    found.push_back(st.name);
  }
  EXPECT_EQ(found, expected);
}

TEST(RaSchedule, ClockedBlocksListenToTheirEdges) {
  struct Case {
    const char* block;
    std::vector<Net> rising, falling;
  };
  const Case cases[] = {
      {"_sequent__TOP__6", {Net::clk_main}, {}},
      {"_sequent__TOP__47", {Net::gclk_adc}, {Net::rst_periph_n}},
      {"_sequent__TOP__266", {Net::clk_cpu}, {}},
      {"_sequent__TOP__273", {Net::clk_cpu_b}, {Net::rst_cpu_n}},
      {"_sequent__TOP__319", {Net::clk_cpu}, {}},
      {"_sequent__TOP__354", {}, {Net::clk_dbg, Net::rst_dbg_n}},
      {"_sequent__TOP__425", {Net::clk_main, Net::rst_cfg}, {}},
      {"_multiclk__TOP__251", {Net::gclk_twowire, Net::rst_aux_c, Net::rst_serial}, {Net::twi_shift_clk}},
  };
  for (const Case& c : cases) {
    const int i = stepIndex(c.block);
    ASSERT_GE(i, 0) << c.block;
    const auto& g = Schedule::kSteps[i].guard;
    EXPECT_EQ(Schedule::kSteps[i].kind, StepKind::Clocked) << c.block;
    EXPECT_EQ(g.edgeCount(), c.rising.size() + c.falling.size()) << c.block;
    for (Net n : c.rising) EXPECT_TRUE(g.rising.test(ra::slot(n))) << c.block;
    for (Net n : c.falling) EXPECT_TRUE(g.falling.test(ra::slot(n))) << c.block;
  }
  // The two blocks of the CPU clock run in this order with the CPU-side
  // logic between them.
  EXPECT_LT(stepIndex("_sequent__TOP__266"), stepIndex("_combo__TOP__315"));
  EXPECT_LT(stepIndex("_combo__TOP__315"), stepIndex("_sequent__TOP__319"));
}

TEST(RaSchedule, NetsComputedLateInThePassAreTestedOnePassLate) {
  // Nets tested one pass late (computed after some step that listens to
  // them) and nets tested as the earlier steps of the pass left them.
  for (Net n : {Net::clk_main, Net::rst_sys, Net::rst_presc, Net::rst_clkctrl, Net::rst_cfg, Net::rst_periph_n,
                Net::rst_cpu_n, Net::rst_dbg_n, Net::tca80_clk_r, Net::tca80_clear_r, Net::wdt_clear_b,
                Net::ccl_seq_rst_n, Net::event_select_out, Net::engine_reset, Net::por_n})
    EXPECT_TRUE(isDelayed(n)) << ra::slot(n);
  for (Net n : {Net::clk_in0, Net::gclk_timer_a00, Net::clk_cpu, Net::clk_cpu_b, Net::clk_nvm, Net::clk_rom_window,
                Net::clk_src, Net::clk_dbg, Net::twi_shift_clk, Net::clk_tied, Net::pin_clk_0, Net::pin_clk_13})
    EXPECT_FALSE(isDelayed(n)) << ra::slot(n);
}

// Records the steps that run in a pass.
struct Recorder {
  static constexpr bool kActive = true;
  std::vector<std::string> ran;
  template <std::size_t I>
  bool due() const {
    return true;
  }
  template <std::size_t I>
  void after(const Vsim_top&) {
    ran.push_back(Schedule::kSteps[I].name);
  }
  bool has(const char* name) const {
    for (const auto& r : ran)
      if (r == name) return true;
    return false;
  }
};

class RaPass : public ::testing::Test {
 protected:
  RaPass() : model_(new Vsim_top("TOP")) {}

  Recorder pass() {
    Recorder r;
    kivo::eval::Engine<Schedule>::pass(*model_, model_->symbol_table, r);
    return r;
  }
  uint8_t& net(Net n) { return model_->clock_net[ra::slot(n)]; }
  uint64_t changeRequest() { return Vsim_top::_change_request(model_->symbol_table); }

  std::unique_ptr<Vsim_top> model_;
};

TEST_F(RaPass, FirstPassRunsTheFallingEdgeResetsOnly) {
  // Every last-value copy starts at 1 and every net at 0: no rising edge, and
  // the steps on a falling edge of a net at 0 run at once.
  const Recorder r = pass();
  for (const char* block : {"_sequent__TOP__47", "_sequent__TOP__49", "_sequent__TOP__79", "_sequent__TOP__89",
                            "_sequent__TOP__150", "_multiclk__TOP__214", "_sequent__TOP__273", "_sequent__TOP__354"})
    EXPECT_TRUE(r.has(block)) << block;
  for (const char* block : {"_sequent__TOP__6", "_sequent__TOP__38", "_sequent__TOP__266", "_sequent__TOP__425"})
    EXPECT_FALSE(r.has(block)) << block;
  // Nothing falls in the second pass.
  const Recorder again = pass();
  for (const auto& name : again.ran) {
    const int i = stepIndex(name.c_str());
    EXPECT_TRUE(Schedule::kSteps[i].guard.everyPass) << name;
  }
}

TEST_F(RaPass, DelayedNetClocksItsBlocksOnePassLateAndAsksForThatPass) {
  model_->eval();
  pass();
  EXPECT_EQ(changeRequest(), 0u) << "every net and copy settled";

  // A pass in which a delayed clear rises: its blocks wait for the next
  // pass, and the change detection asks for it.
  net(Net::tca80_clear_r) = 1;
  const Recorder first = pass();
  EXPECT_FALSE(first.has("_sequent__TOP__14"));
  EXPECT_EQ(changeRequest(), 1u);
  const Recorder second = pass();
  for (const char* block : {"_sequent__TOP__14", "_sequent__TOP__139", "_multiclk__TOP__146"})
    EXPECT_TRUE(second.has(block)) << block;
  EXPECT_FALSE(second.has("_sequent__TOP__38"));
  EXPECT_EQ(changeRequest(), 0u);
  EXPECT_FALSE(pass().has("_sequent__TOP__14")) << "a net that stays 1 clocks nothing more";

  // A gated clock the clock distribution raises clocks its block in the same pass.
  net(Net::gclk_timer_a00) = 1;
  EXPECT_TRUE(pass().has("_sequent__TOP__38"));
  EXPECT_EQ(changeRequest(), 0u) << "direct nets are not watched";
}

TEST_F(RaPass, EvalSettlesAChangedDelayedNet) {
  model_->eval();
  EXPECT_EQ(changeRequest(), 0u);
  // A delayed net rises between evaluations: eval() runs the pass that
  // takes the copy and the pass that sees the edge, and the copies follow.
  net(Net::tca80_clear_r) = 1;
  model_->eval();
  EXPECT_EQ(model_->clock_net_delayed[ra::slot(Net::tca80_clear_r)], 1);
  EXPECT_EQ(model_->clock_trigger_copy[ra::slot(Net::tca80_clear_r)], 1);
  EXPECT_EQ(changeRequest(), 0u);
}

TEST(RaLoopDeathTest, LoopsThatNeverSettleEndTheProcessWithTheirLines) {
  EXPECT_EQ(ra::Loop::kConvergeLine, 85);
  EXPECT_EQ(ra::Loop::kDcConvergeLine, 98);
  qix_test::expectLoopsThatNeverSettleEndTheProcess<Vsim_top, ra::Loop>();
}

}  // namespace
