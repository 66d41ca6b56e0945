// The KA schedule tables checked against the design's slot and block lists,
// and the KA evaluation and change detection on a constructed model.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "families/ka/change.h"
#include "families/ka/schedule.h"
#include "families/ka/state.h"

namespace {

using kivo::eval::StepKind;
using ka::Schedule;

int stepIndex(const std::string& name) {
  for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
    if (name == Schedule::kSteps[i].name) return static_cast<int>(i);
  return -1;
}

TEST(KaSlots, DirectAndDelayedCounts) {
  int delayed = 0;
  for (const auto& s : Schedule::kSlotInfo) delayed += s.delayed ? 1 : 0;
  EXPECT_EQ(Schedule::kSlots, 288u);
  EXPECT_EQ(delayed, 102);
  EXPECT_EQ(Schedule::kSlots - delayed, 186u);
}

TEST(KaSlots, SlotsWithSpecialRoles) {
  struct Case {
    int slot;
    bool delayed;
    bool falling;  // tested for falling edges only
  };
  const Case cases[] = {
      {0, true, false},    {1, true, false},    {4, true, false},    {5, true, false},
      {19, true, true},    {21, true, true},    {24, true, false},   {25, true, false},
      {26, true, false},   {27, true, false},   {29, true, false},   {37, false, false},
      {59, false, false},  {74, true, true},    {75, false, false},  {98, false, false},
      {126, true, false},  {128, false, true},  {131, false, true},  {133, false, false},
      {136, false, false}, {162, false, false}, {163, false, false}, {187, false, false},
      {213, false, false}, {214, true, false},  {220, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Schedule::kSlotInfo[c.slot].delayed, c.delayed) << "slot " << c.slot;
    bool rising = false, falling = false;
    for (const auto& st : Schedule::kSteps) {
      rising |= st.guard.rising.test(c.slot);
      falling |= st.guard.falling.test(c.slot);
    }
    EXPECT_EQ(falling, c.falling) << "slot " << c.slot;
    EXPECT_EQ(rising, !c.falling) << "slot " << c.slot;
  }
}

TEST(KaSlots, EdgeKindsPerSlotFollowTheDesign) {
  // Slots tested for falling edges only, and slots tested both ways by
  // different steps; every other slot is tested for rising edges only.
  const int fallingOnly[] = {10, 19, 21, 23, 74, 128, 129, 130, 131, 141, 142, 176, 182, 188, 189, 190, 191, 192, 219};
  const int both[] = {60, 64, 67, 70, 177, 215, 238};
  auto in = [](const int* list, std::size_t n, int s) {
    for (std::size_t k = 0; k < n; ++k)
      if (list[k] == s) return true;
    return false;
  };
  for (int s = 0; s < 288; ++s) {
    bool rising = false, falling = false;
    for (const auto& st : Schedule::kSteps) {
      rising |= st.guard.rising.test(s);
      falling |= st.guard.falling.test(s);
    }
    const bool isFallingOnly = in(fallingOnly, std::size(fallingOnly), s);
    const bool isBoth = in(both, std::size(both), s);
    if (isFallingOnly) {
      EXPECT_FALSE(rising) << "slot " << s;
    } else if (!isBoth) {
      EXPECT_FALSE(falling) << "slot " << s;
    }
  }
}

TEST(KaSlots, DelayedNetsPerProducer) {
  struct Case {
    const char* producer;
    int delayed;
    int direct;
  };
  const Case cases[] = {
      {"_combo__TOP__4", 0, 83},    {"_sequent__TOP__7", 0, 1},   {"_combo__TOP__159", 16, 3},
      {"_combo__TOP__237", 8, 0},   {"_combo__TOP__272", 4, 0},   {"_combo__TOP__286", 0, 41},
      {"_combo__TOP__353", 5, 5},   {"_combo__TOP__401", 5, 1},   {"_combo__TOP__431", 11, 1},
      {"clock_sources", 0, 4},      {"clock_tree_nets", 0, 7},    {"tick_clock_net", 0, 1},
      {"main_clock_net", 1, 0},     {"tmrd_clock_gate", 1, 0},
      {"_combo__TOP__451", 4, 0},   {"_combo__TOP__467", 2, 8},   {"_combo__TOP__499", 11, 20},
      {"_combo__TOP__553", 10, 6},  {"_combo__TOP__577", 18, 5},  {"_combo__TOP__585", 4, 0},
      {"nvm_lane_decode", 2, 0},
  };
  int total = 0;
  for (const Case& c : cases) {
    const int producer = stepIndex(c.producer);
    ASSERT_GE(producer, 0) << c.producer;
    int delayed = 0, direct = 0;
    for (const auto& s : Schedule::kSlotInfo)
      if (kivo::eval::sameName(s.producer, Schedule::kSteps[producer].name)) (s.delayed ? delayed : direct)++;
    EXPECT_EQ(delayed, c.delayed) << c.producer;
    EXPECT_EQ(direct, c.direct) << c.producer;
    total += delayed + direct;
  }
  EXPECT_EQ(total, 288) << "every slot has one of these producers";
  EXPECT_EQ(kivo::eval::producerIndex<Schedule>(1), stepIndex("main_clock_net")) << "main_clock";
  EXPECT_EQ(kivo::eval::producerIndex<Schedule>(141), stepIndex("_sequent__TOP__7"));
}

TEST(KaSchedule, CalledBlocksRunInAscendingNumberOrder) {
  int blocks = 0, combos = 0, last = 0;
  for (const auto& st : Schedule::kSteps) {
    if (st.kind == StepKind::Inline) continue;
    ++blocks;
    const std::string name = st.name;
    const int number = std::stoi(name.substr(name.rfind('_') + 1));
    EXPECT_GT(number, last) << name;
    last = number;
    if (st.kind == StepKind::Combinational) {
      ++combos;
      EXPECT_EQ(name.rfind("_combo__TOP__", 0), 0u) << name;
      EXPECT_TRUE(st.guard.everyPass) << name;
    } else {
      EXPECT_TRUE(name.rfind("_sequent__TOP__", 0) == 0 || name.rfind("_multiclk__TOP__", 0) == 0) << name;
      EXPECT_FALSE(st.guard.everyPass) << name;
    }
  }
  EXPECT_EQ(blocks, 101);
  EXPECT_EQ(combos, 15);
  EXPECT_EQ(std::string(Schedule::kSteps.back().name), "_combo__TOP__588") << "nothing runs after the last block";
}

TEST(KaSchedule, EdgesOfBlocks) {
  struct Case {
    const char* block;
    std::initializer_list<int> rising;
    std::initializer_list<int> falling;
  };
  const Case cases[] = {
      {"_sequent__TOP__2", {0, 1}, {}},
      {"_sequent__TOP__7", {1}, {}},
      {"_sequent__TOP__59", {52}, {23}},
      {"_multiclk__TOP__170", {0, 6, 13, 43}, {}},
      {"_sequent__TOP__265", {99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116}, {}},
      {"_multiclk__TOP__285", {1, 6, 13, 28, 78}, {}},
      {"_multiclk__TOP__288", {12, 18, 51}, {142}},
      {"_sequent__TOP__310", {175}, {176}},
      {"_sequent__TOP__359", {163}, {}},
      {"_sequent__TOP__393", {}, {182, 215}},
      {"_sequent__TOP__407", {27}, {188, 189, 190, 191, 192}},
      {"_multiclk__TOP__434", {27, 215}, {182, 188, 189, 190, 191, 192}},
      {"_sequent__TOP__449", {213, 214}, {}},
      {"_sequent__TOP__466", {1, 26}, {}},
  };
  for (const Case& c : cases) {
    const int i = stepIndex(c.block);
    ASSERT_GE(i, 0) << c.block;
    const auto& g = Schedule::kSteps[i].guard;
    EXPECT_EQ(g.rising.count(), c.rising.size()) << c.block;
    EXPECT_EQ(g.falling.count(), c.falling.size()) << c.block;
    for (int s : c.rising) EXPECT_TRUE(g.rising.test(s)) << c.block << " rising " << s;
    for (int s : c.falling) EXPECT_TRUE(g.falling.test(s)) << c.block << " falling " << s;
  }
  // The fourteen blocks that listen to the falling edge of slot 23.
  int onSlot23 = 0;
  for (const auto& st : Schedule::kSteps)
    if (st.kind != StepKind::Inline && st.guard.falling.test(23)) ++onSlot23;
  EXPECT_EQ(onSlot23, 14);
}

TEST(KaSchedule, TablesKeepTheSlotRule) {
  EXPECT_EQ(kivo::eval::checkSchedule<Schedule>(), kivo::eval::ScheduleError::None);
  // The lane decode of the NVM controller runs every pass, between
  // _combo__TOP__451 and _sequent__TOP__466; so do the clock-distribution
  // pieces that run apart from their blocks for the quiet evaluations.
  const int decode = stepIndex("nvm_lane_decode");
  ASSERT_GT(decode, 0);
  EXPECT_TRUE(Schedule::kSteps[decode].guard.everyPass);
  EXPECT_EQ(std::string(Schedule::kSteps[decode - 1].name), "_combo__TOP__451");
  EXPECT_EQ(std::string(Schedule::kSteps[decode + 1].name), "_sequent__TOP__466");
  int everyPassUnits = 0;
  for (const auto& st : Schedule::kSteps)
    if (st.kind == StepKind::Inline && st.guard.everyPass) ++everyPassUnits;
  EXPECT_EQ(everyPassUnits, 6);
}

// ---- a constructed model ---------------------------------------------------

class KaModel : public ::testing::Test {
 protected:
  Vsim_top m{"TOP"};
  Vsim_top__Syms* syms() { return m.symbol_table; }
};

TEST_F(KaModel, FirstEvalRunsTheInitialLoopOnceAndUpdatesTheCopies) {
  EXPECT_FALSE(syms()->eval_initialised);
  for (int s = 0; s < 288; ++s) ASSERT_EQ(m.clock_trigger_copy[s], 1) << s;
  m.eval();
  EXPECT_TRUE(syms()->eval_initialised);
  // Every copy took its net's value at the end of the first pass (the
  // power-on reset already drives some reset nets to 1).
  int zeros = 0;
  for (int s = 0; s < 288; ++s) {
    EXPECT_EQ(m.clock_trigger_copy[s], m.clock_net[s]) << s;
    zeros += m.clock_trigger_copy[s] == 0;
  }
  EXPECT_GT(zeros, 0);
  m.eval();
  EXPECT_TRUE(syms()->eval_initialised);
}

TEST_F(KaModel, MainClockIsTheNetOfSlotOne) {
  m.clock_net[1] = 1;
  EXPECT_EQ(m.main_clock, 1);
  m.main_clock = 0;
  EXPECT_EQ(m.clock_net[1], 0);
}

TEST_F(KaModel, DelayedNetReachesItsCopiesOverTwoPasses) {
  // Slots 9 (delayed) and 280 (direct) belong to units not built yet, so
  // nothing recomputes them here; the main clock is driven by the clock distribution.
  m.eval();
  m.clock_net[9] = 1;  // slot 9, delayed
  Vsim_top::_eval(syms());
  EXPECT_EQ(m.clock_trigger_copy[9], 0) << "the edge is tested on the delayed copy, still 0";
  Vsim_top::_eval(syms());
  EXPECT_EQ(m.clock_trigger_copy[9], 1);
  m.clock_net[280] = 1;  // direct slot, also of a unit not built yet
  Vsim_top::_eval(syms());
  EXPECT_EQ(m.clock_trigger_copy[280], 1);
}

TEST_F(KaModel, ChangeDetectionOnEachKindOfWatchedUnit) {
  struct Case {
    const char* what;
    void (*poke)(Vsim_top&);
    bool watched;
  };
  const Case cases[] = {
      {"delayed clock net (main_clock)", [](Vsim_top& t) { t.main_clock ^= 1; }, true},
      {"last delayed clock net (slot 285)", [](Vsim_top& t) { t.clock_net[285] ^= 1; }, true},
      {"direct clock net (slot 37)", [](Vsim_top& t) { t.clock_net[37] ^= 1; }, false},
      {"reset_lines, bit 13", [](Vsim_top& t) { t.reset_lines ^= 1u << 13; }, true},
      {"io_bus_lanes, highest word", [](Vsim_top& t) { t.io_bus_lanes[37] ^= 1u << 15; }, true},
      {"io_bus_lanes, word 0", [](Vsim_top& t) { t.io_bus_lanes[0] ^= 1u; }, true},
      {"wdt_count, bit 13", [](Vsim_top& t) { t.wdt_count ^= 1u << 13; }, true},
      {"timer D divider", [](Vsim_top& t) { t.tmrd_div_count ^= 4u; }, true},
      {"oscillator dividers", [](Vsim_top& t) { t.clkdiv_a_count ^= 0x40u; }, true},
  };
  for (const Case& c : cases) {
    Vsim_top::_change_request(syms());
    EXPECT_EQ(Vsim_top::_change_request(syms()), 0u) << c.what;
    c.poke(m);
    EXPECT_EQ(Vsim_top::_change_request(syms()), c.watched ? 1u : 0u) << c.what;
    EXPECT_EQ(Vsim_top::_change_request(syms()), 0u) << c.what << ": reported once";
  }
  EXPECT_EQ(ka::kWatchBytes.units.size(), 105u) << "the delayed nets and three ripple counters";
  EXPECT_EQ(ka::kWatchWords16.units.size(), 2u);
  EXPECT_EQ(ka::kWatchWords32.units.size(), 38u);
}

}  // namespace
