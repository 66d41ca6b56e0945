// The PA evaluation: the schedule's pass order and guards against the
// design's block list, the edge tests of sampled and direct nets, the reset
// synchronisers the pass computes itself, and the convergence failures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "families/common/eval_loop.h"
#include "families/pa/loop.h"
#include "families/pa/schedule.h"
#include "families/pa/slots.h"
#include "families/pa/state.h"
#include "tests/common/bridge_fixture.h"

namespace {

using pa::Schedule;
namespace slot = pa::slot;

int stepIndex(const std::string& name) {
  for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
    if (name == Schedule::kSteps[i].name) return static_cast<int>(i);
  return -1;
}

// The combinational blocks, once each per pass in this order; item n of the
// pass stands between the (n-1)-th and the n-th of them (item 12 after the last).
const char* const kCombos[] = {"_combo__TOP__4",   "_combo__TOP__122", "_combo__TOP__247", "_combo__TOP__311",
                               "_combo__TOP__343", "_combo__TOP__383", "_combo__TOP__405", "_combo__TOP__430",
                               "_combo__TOP__450", "_combo__TOP__496", "_combo__TOP__546", "_combo__TOP__572"};

TEST(PaSchedule, CombinationalBlocksRunEveryPassInTheirOrder) {
  int last = -1;
  for (const char* name : kCombos) {
    const int i = stepIndex(name);
    ASSERT_GT(i, last) << name;
    EXPECT_TRUE(Schedule::kSteps[i].guard.everyPass) << name;
    EXPECT_EQ(Schedule::kSteps[i].kind, kivo::eval::StepKind::Combinational) << name;
    last = i;
  }
  // _combo__TOP__566 stands between _combo__TOP__546 and _combo__TOP__572.
  EXPECT_GT(stepIndex("_combo__TOP__566"), stepIndex("_combo__TOP__546"));
  EXPECT_LT(stepIndex("_combo__TOP__566"), stepIndex("_combo__TOP__572"));
}

TEST(PaSchedule, EachBlockStandsInItsItem) {
  struct Case {
    const char* step;
    int item;
  };
  const Case cases[] = {
      {"_sequent__TOP__2", 1},     {"_sequent__TOP__5", 2},      {"rstsync_line0", 2},
      {"clkctrl_registers", 2},    {"_sequent__TOP__13", 2},     {"_sequent__TOP__76", 2},
      {"_sequent__TOP__126", 3},   {"ripple_divider_stage16", 3}, {"_sequent__TOP__190", 3},
      {"_sequent__TOP__196", 3},   {"prescaler", 3},             {"_sequent__TOP__249", 4},
      {"_sequent__TOP__263", 4},   {"_sequent__TOP__265", 4},    {"_sequent__TOP__308", 4},
      {"_sequent__TOP__312", 5},   {"_sequent__TOP__338", 5},    {"nvm_engine", 6},
      {"_multiclk__TOP__382", 6},  {"_sequent__TOP__390", 7},    {"_sequent__TOP__396", 7},
      {"_sequent__TOP__412", 8},   {"_multiclk__TOP__362", 8},   {"_sequent__TOP__449", 9},
      {"_multiclk__TOP__466", 10}, {"nvm_check_compare", 10},    {"_multiclk__TOP__511", 11},
      {"cpu_seq_tail", 12},        {"clock_gating_tail", 12},
  };
  for (const Case& c : cases) {
    const int i = stepIndex(c.step);
    ASSERT_GE(i, 0) << c.step;
    if (c.item > 1) {
      EXPECT_GT(i, stepIndex(kCombos[c.item - 2])) << c.step;
    }
    if (c.item <= 11) {
      EXPECT_LT(i, stepIndex(kCombos[c.item - 1])) << c.step;
    }
  }
  // Within item 7, each small process follows its register block.
  EXPECT_EQ(stepIndex("_sequent__TOP__391"), stepIndex("_sequent__TOP__390") + 1);
  EXPECT_EQ(stepIndex("_sequent__TOP__393"), stepIndex("_sequent__TOP__392") + 1);
  EXPECT_EQ(stepIndex("_sequent__TOP__29"), stepIndex("_sequent__TOP__28") + 1);
}

TEST(PaSchedule, GuardsOfTheBlocksTheDesignNames) {
  struct Case {
    const char* step;
    std::initializer_list<uint16_t> rising, falling;
  };
  const Case cases[] = {
      {"_sequent__TOP__2", {slot::main_clock, slot::sys_reset}, {}},
      {"_sequent__TOP__5", {slot::main_clock}, {}},
      {"_sequent__TOP__13", {slot::sram_write_clock}, {}},
      {"_sequent__TOP__190", {slot::cpu_clock}, {}},
      {"_sequent__TOP__196", {slot::sys_reset, slot::nvm_reg_clock}, {}},
      {"_sequent__TOP__216", {}, {slot::dbg_clock, slot::dbg_reset_n}},
      {"_sequent__TOP__263", {slot::cpu_clock}, {}},
      {"_sequent__TOP__265", {slot::rom_clock}, {}},
      // A register block runs on its gated clock or the system reset; its
      // small process only when that clock itself rose.
      {"_sequent__TOP__390", {slot::capt0_second_clock, slot::sys_reset}, {}},
      {"_sequent__TOP__391", {slot::capt0_second_clock}, {}},
      {"_sequent__TOP__392", {slot::capt1_second_clock, slot::sys_reset}, {}},
      {"_sequent__TOP__393", {slot::capt1_second_clock}, {}},
      {"_sequent__TOP__28", {slot::serial_clock, slot::serial_reset}, {}},
      {"_sequent__TOP__29", {slot::serial_clock}, {}},
      {"_sequent__TOP__449", {slot::cfg_clock, slot::cfg_reset}, {}},
      {"nvm_engine", {slot::nvm_engine_clock, slot::nvm_reset}, {}},
      {"rstsync_line1", {slot::main_clock, slot::rst_input1}, {}},
  };
  for (const Case& c : cases) {
    const int i = stepIndex(c.step);
    ASSERT_GE(i, 0) << c.step;
    const auto& g = Schedule::kSteps[i].guard;
    EXPECT_FALSE(g.everyPass) << c.step;
    EXPECT_EQ(g.rising.count(), c.rising.size()) << c.step;
    EXPECT_EQ(g.falling.count(), c.falling.size()) << c.step;
    for (uint16_t s : c.rising) EXPECT_TRUE(g.rising.test(s)) << c.step << " slot " << s;
    for (uint16_t s : c.falling) EXPECT_TRUE(g.falling.test(s)) << c.step << " slot " << s;
  }
}

TEST(PaSchedule, SampledAndDirectNets) {
  // Sampled: nets the logic produces after some of the blocks they clock.
  for (uint16_t s : {slot::main_clock, slot::sys_reset, slot::sram_write_clock, slot::osc_clear0, slot::osc_request3})
    EXPECT_TRUE(Schedule::kSlotInfo[s].delayed) << "slot " << s;
  // Direct: the gated peripheral clocks, the CPU, bus, NVM and debug clocks and
  // the ripple divider's stages (a carry ripples one stage per pass).
  for (uint16_t s : {slot::cpu_clock, slot::rom_clock, slot::nvm_engine_clock, slot::nvm_timer_clock,
                     slot::nvm_reg_clock, slot::dbg_clock, slot::timer_clock, slot::capt0_clock,
                     slot::ripple_stage0, slot::ripple_stage16})
    EXPECT_FALSE(Schedule::kSlotInfo[s].delayed) << "slot " << s;
}

// ---- the pass on a model of its own ---------------------------------------------

class PaEvalTest : public qix_test::ModelFixture<Vsim_top> {
 protected:
  void SetUp() override { m().eval(); }
  void pass() { Vsim_top::_eval(m().symbol_table); }
  void setNet(uint16_t s, uint8_t v) { m().clock_net[s] = v; }
  // A rising then a falling edge of a net, each followed by `passes` passes.
  void pulse(uint16_t s, int passes) {
    setNet(s, 1);
    for (int k = 0; k < passes; ++k) pass();
    setNet(s, 0);
    for (int k = 0; k < passes; ++k) pass();
  }
};

// The main-clock reset synchronisers driven from the model's inputs: a reset
// request sets the system reset's cell in the pass that sees it; the main
// clock (clock input 0) is a sampled net, so its rise reaches the cell in the
// following pass.
TEST_F(PaEvalTest, ResetSynchroniserSetsAtOnceAndSeesTheMainClockOnePassLate) {
  uint8_t(&cell)[2] = m().rstsync_line[0];
  m().fuse_row[5] = 0xC8;  // the pin is the reset's: an external request
  m().reset_request = 4;
  pass();
  EXPECT_EQ(cell[0], 1);
  EXPECT_EQ(cell[1], 1);
  m().reset_request = 0;
  pass();
  EXPECT_EQ(cell[1], 1);
  m().clock_inputs = 1;
  pass();
  EXPECT_EQ(cell[0], 1) << "not in the pass that raised the net";
  pass();
  EXPECT_EQ(cell[0], 0) << "first edge: a 0 shifts in";
  EXPECT_EQ(cell[1], 1);
  m().clock_inputs = 0;
  pass();
  pass();
  m().clock_inputs = 1;
  pass();
  EXPECT_EQ(cell[1], 1);
  pass();
  EXPECT_EQ(cell[1], 0) << "the output falls at the second edge after the input fell";
  // The CPU domain's cell follows the system reset; the power-on and
  // brown-out cell saw no input.
  EXPECT_EQ(m().rstsync_line[1][1], 1);
  EXPECT_EQ(m().rstsync_line[2][1], 0);
}

TEST_F(PaEvalTest, ARaisedMainClockActsWithinTheSameEvaluation) {
  m().reset_request = 2;  // brown-out
  m().eval();
  m().reset_request = 0;
  m().eval();
  for (int edge = 0; edge < 2; ++edge) {
    EXPECT_EQ(m().rstsync_line[2][1], 1) << edge;
    m().clock_inputs = 1;
    m().eval();  // the pass that sees the net, then the one that runs the cell
    m().clock_inputs = 0;
    m().eval();
  }
  EXPECT_EQ(m().rstsync_line[2][1], 0);
  // Settled: a further evaluation runs one pass and changes nothing.
  EXPECT_EQ(Vsim_top::_change_request(m().symbol_table), 0u);
}

TEST_F(PaEvalTest, DomainResetSynchronisersFollowTheirOwnClockAndSetNet) {
  struct Case {
    int cell;
    uint16_t clock, set;
  };
  const Case cases[] = {
      {0, slot::osc_clock3, slot::osc3_reset2_set},
      {1, slot::sleep_domain_clock, slot::sleep_domain_set},
      {2, slot::cpu_bus_domain_clock, slot::cpu_bus_domain_set},
      {3, slot::periph_domain_clock0, slot::periph_domain_set0},
      {4, slot::periph_domain_clock1, slot::periph_domain_set1},
      {5, slot::periph_domain_clock2, slot::periph_domain_set2},
      {6, slot::periph_domain_clock3, slot::periph_domain_set3},
      {7, slot::periph_domain_clock4, slot::periph_domain_set4},
  };
  for (const Case& c : cases) {
    uint8_t(&cell)[2] = m().domain_reset_sync[c.cell];
    // Passes enough for a set net the pass computes late (sampled) too.
    pulse(c.set, 2);
    EXPECT_EQ(cell[1], 1) << c.cell;
    // Other clocks leave the cell alone.
    pulse(slot::main_clock, 2);
    EXPECT_EQ(cell[1], 1) << c.cell;
    pulse(c.clock, 2);
    EXPECT_EQ(cell[1], 1) << c.cell;
    pulse(c.clock, 2);
    EXPECT_EQ(cell[1], 0) << c.cell;
    for (int other = 0; other < 8; ++other) {
      if (other != c.cell) {
        EXPECT_EQ(m().domain_reset_sync[other][1], 0) << c.cell << " moved " << other;
      }
    }
  }
}

// ---- convergence failures ----------------------------------------------------------

// PA's loop with a change detection that always reports a change.
struct NeverSettles : pa::Loop {
  template <bool AfterPass>
  static uint64_t detect(Vsim_top&) {
    return 1;
  }
};
using NeverSettlesLoop = kivo::eval::EvalLoop<NeverSettles>;

// The runtime prints its fatal errors on standard output; a death test reads
// the child's standard error, so the child sends the one to the other.
void toStderr() {
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

TEST(PaConvergenceDeathTest, AModelThatNeverSettlesStopsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The first evaluation (the start-up loop) and a later one.
  EXPECT_DEATH(
      {
        toStderr();
        Vsim_top model("TOP");
        NeverSettlesLoop::eval(model);
      },
      "%Error: Vsim_top.cpp:97: Verilated model didn't DC converge");
  EXPECT_DEATH(
      {
        toStderr();
        Vsim_top model("TOP");
        model.eval();
        NeverSettlesLoop::eval(model);
      },
      "%Error: Vsim_top.cpp:84: Verilated model didn't converge");
}

}  // namespace
