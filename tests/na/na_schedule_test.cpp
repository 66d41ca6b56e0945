// The NA evaluation schedule and loop: the tables against the design's
// block order and trigger lists, which steps a pass runs (first pass after
// construction, a quiet pass, delayed against direct nets), the change
// detection, and the convergence failures with NA's lines and messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "families/na/loop.h"
#include "families/na/units/clock_input.h"

namespace {

using kivo::eval::StepKind;
using na::Schedule;
using Engine = kivo::eval::Engine<Schedule>;

static_assert(kivo::eval::checkSchedule<Schedule>() == kivo::eval::ScheduleError::None,
              "NA's schedule keeps every direct slot's listeners after its producer");

int stepIndex(const std::string& name) {
  for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
    if (name == Schedule::kSteps[i].name) return static_cast<int>(i);
  return -1;
}

std::string blockName(const char* kind, int number) {
  return std::string("_") + kind + "__TOP__" + std::to_string(number);
}

// Records the steps a pass runs (the engine reports each step after it ran).
struct Recorder {
  static constexpr bool kActive = false;
  std::set<std::string> ran;
  template <std::size_t I>
  bool due() const {
    return true;
  }
  template <std::size_t I>
  void after(const Vsim_top&) {
    ran.insert(Schedule::kSteps[I].name);
  }
};

std::set<std::string> runPass(Vsim_top& m) {
  Recorder r;
  Engine::pass(m, m.symbol_table, r);
  return r.ran;
}

std::size_t delayedIndex(std::size_t slot) {
  std::size_t d = 0;
  while (Engine::kPlan.delayedSlot[d] != slot) ++d;
  return d;
}

bool ranBlock(const std::set<std::string>& ran, const std::string& name) { return ran.count(name) != 0; }

// The called blocks that run whatever the edges, and the called blocks as a
// whole, each exactly once and in increasing block order.
TEST(NaSchedule, CalledBlocksRunOnceInBlockOrder) {
  std::vector<int> combinational, all;
  for (const auto& st : Schedule::kSteps) {
    if (st.kind == StepKind::Inline) continue;
    const std::string name = st.name;
    const int number = std::stoi(name.substr(name.rfind('_') + 1));
    all.push_back(number);
    if (st.kind == StepKind::Combinational) combinational.push_back(number);
  }
  EXPECT_EQ(combinational, (std::vector<int>{3, 182, 293, 344, 410, 424, 456, 500, 524, 533, 540, 550}));
  EXPECT_EQ(all.size(), 79u);
  for (std::size_t k = 1; k < all.size(); ++k) EXPECT_LT(all[k - 1], all[k]) << "block " << all[k];
  int delayed = 0;
  for (const auto& s : Schedule::kSlotInfo) delayed += s.delayed ? 1 : 0;
  EXPECT_EQ(delayed, 98);
}

// A few clocked blocks with their exact trigger edges, and slots whose kind
// and producer matter to the CPU and the resets.
TEST(NaSchedule, BlockTriggersAndSlotKinds) {
  struct Case {
    const char* kind;
    int number;
    std::vector<int> rise, fall;
  };
  const Case cases[] = {
      {"sequent", 104, {115}, {}},         // the CPU block: the CPU clock alone
      {"sequent", 107, {13, 115}, {}},     // brown-out block: CPU clock and peripheral reset
      {"sequent", 281, {}, {125, 186}},    // the only block without a rising edge
      {"multiclk", 213, {93, 107}, {12}},  // a clock and an active-low reset
      {"sequent", 413, {115, 122}, {}},    // CPU clock or bit 13 of the reset vector
      {"sequent", 32, {29, 31}, {}},       // clock input 1 or a delayed net
  };
  for (const Case& c : cases) {
    const int i = stepIndex(blockName(c.kind, c.number));
    ASSERT_GE(i, 0) << c.number;
    const auto& g = Schedule::kSteps[static_cast<std::size_t>(i)].guard;
    EXPECT_EQ(g.edgeCount(), c.rise.size() + c.fall.size()) << c.number;
    for (int s : c.rise) EXPECT_TRUE(g.rising.test(static_cast<std::size_t>(s))) << c.number << " T" << s;
    for (int s : c.fall) EXPECT_TRUE(g.falling.test(static_cast<std::size_t>(s))) << c.number << " T" << s;
  }
  struct SlotCase {
    int slot;
    bool delayed;
    const char* producer;
  };
  const SlotCase slots[] = {
      {115, false, "_combo__TOP__3"},      // the CPU clock, tested as the clock-input stage leaves it
      {13, true, "_combo__TOP__500"},      // the peripheral-register reset, seen a pass late
      {14, true, "_combo__TOP__344"},      // the main clock before the clock-input stage takes it up
      {180, false, "_sequent__TOP__104"},  // a net of the CPU block
      {221, false, "_combo__TOP__456"},   {222, true, "_combo__TOP__500"},
  };
  for (const SlotCase& s : slots) {
    EXPECT_EQ(Schedule::kSlotInfo[s.slot].delayed, s.delayed) << "T" << s.slot;
    EXPECT_STREQ(Schedule::kSlotInfo[s.slot].producer, s.producer) << "T" << s.slot;
  }
}

class NaPass : public ::testing::Test {
 protected:
  std::unique_ptr<Vsim_top> model_ = std::make_unique<Vsim_top>("TOP");
  Vsim_top& m() { return *model_; }
};

// After construction every last value is 1 and every net 0: the first pass
// sees a falling edge on every net and no rising edge, so exactly the
// blocks with a falling-edge trigger run besides the combinational ones.
TEST_F(NaPass, FirstPassRunsTheBlocksOnFallingEdges) {
  const auto ran = runPass(m());
  std::vector<int> clocked;
  for (const auto& st : Schedule::kSteps)
    if (st.kind == StepKind::Clocked && ranBlock(ran, st.name)) {
      const std::string name = st.name;
      clocked.push_back(std::stoi(name.substr(name.rfind('_') + 1)));
    }
  EXPECT_EQ(clocked, (std::vector<int>{85, 143, 145, 213, 246, 247, 276, 279, 281, 318, 331, 355, 372, 374, 395, 527}));
  for (const auto& st : Schedule::kSteps)
    if (st.kind == StepKind::Combinational) {
      EXPECT_TRUE(ranBlock(ran, st.name)) << st.name;
    }
}

void setClockInput(Vsim_top& v, unsigned k, uint8_t x) {
  v.clock_inputs = static_cast<uint8_t>((v.clock_inputs & ~(1u << k)) | (x << k));
}

// Once settled, a pass without edges runs exactly the steps without a
// guard; a delayed net's edge reaches its listeners one pass after the net
// changed, a direct net's edge in the same pass.
TEST_F(NaPass, DelayedEdgesArriveOnePassLateDirectOnesAtOnce) {
  m().eval();
  std::set<std::string> everyPass;
  for (const auto& st : Schedule::kSteps)
    if (st.guard.everyPass) everyPass.insert(st.name);
  EXPECT_EQ(runPass(m()), everyPass);

  // Delayed nets are set as their (not yet built) producers would; the
  // direct ones through the clock inputs, which the clock-input stage forms
  // into its nets. The CPU clock is the main clock net, which the
  // clock-control block forms from gated input 0 after the stage has run:
  // its edge follows the input one pass later.
  struct Case {
    int slot;
    const char* listener;
    int passSeen;  // 1: the pass after the change; 2: one pass later
    void (*set)(Vsim_top&, uint8_t);
  };
  const Case cases[] = {
      // the watchdog's reset net and a clock net of block 293 (delayed)
      {102, "_sequent__TOP__93", 2, [](Vsim_top& v, uint8_t x) { v.clock_net[102] = x; }},
      {6, "_multiclk__TOP__372", 2, [](Vsim_top& v, uint8_t x) { v.clock_net[6] = x; }},
      // gated input 1 (direct), and the CPU clock through the main clock net
      {73, "rdiv_s009", 1, [](Vsim_top& v, uint8_t x) { setClockInput(v, 1, x); }},
      {115, "_sequent__TOP__104", 2, [](Vsim_top& v, uint8_t x) { setClockInput(v, 0, x); }},
  };
  for (const Case& c : cases) {
    c.set(m(), 1);  // the net rises between passes
    const auto first = runPass(m());
    const auto second = runPass(m());
    const auto third = runPass(m());
    EXPECT_EQ(m().clock_net[c.slot], 1) << "T" << c.slot;
    EXPECT_EQ(ranBlock(first, c.listener), c.passSeen == 1) << "T" << c.slot;
    EXPECT_EQ(ranBlock(second, c.listener), c.passSeen == 2) << "T" << c.slot;
    EXPECT_FALSE(ranBlock(third, c.listener)) << "T" << c.slot << ": one edge, one run";
    c.set(m(), 0);
    runPass(m());
    runPass(m());
  }
}

// The change detection watches the delayed nets: a change asks for one more
// pass, and a second call without a pass in between reports nothing; a net
// that changes and changes back between calls asks for nothing.
TEST_F(NaPass, ChangeDetectionReportsEachDelayedNetChangeOnce) {
  m().eval();
  EXPECT_EQ(Vsim_top::_change_request(m().symbol_table), 0u);
  m().clock_net[13] = 1;
  EXPECT_EQ(Vsim_top::_change_request(m().symbol_table), 1u);
  EXPECT_EQ(Vsim_top::_change_request(m().symbol_table), 0u);
  m().clock_net[13] = 0;
  m().clock_net[13] = 1;
  EXPECT_EQ(Vsim_top::_change_request(m().symbol_table), 0u);
  m().clock_net[115] = 1;  // a direct net is not watched
  EXPECT_EQ(Vsim_top::_change_request(m().symbol_table), 0u);
  // eval() settles a changed delayed net: its copies follow it.
  m().clock_net[41] = 1;
  m().eval();
  EXPECT_EQ(m().clock_trigger_copy[41], 1);
  EXPECT_EQ(m().clock_net_delayed[delayedIndex(41)], 1);
  EXPECT_EQ(Vsim_top::_change_request(m().symbol_table), 0u);
}

// A loop whose change detection always reports a change.
struct NeverSettles : na::Loop {
  template <bool AfterPass>
  static uint64_t detect(Vsim_top&) {
    return 1;
  }
};

TEST(NaLoopDeathTest, LoopsThatNeverSettleEndTheProcess) {
  const struct {
    bool first;
    const char* message;
  } cases[] = {{false, "Vsim_top:91: Verilated model didn't converge"},
               {true, "Vsim_top:104: Verilated model didn't DC converge"}};
  for (const auto& c : cases) {
    EXPECT_DEATH(
        {
          std::fflush(stdout);
          dup2(2, 1);  // the runtime's fatal error reports on standard output
          Vsim_top m("TOP");
          if (!c.first) m.symbol_table->eval_initialised = true;
          kivo::eval::EvalLoop<NeverSettles>::eval(m);
        },
        c.message);
  }
}

}  // namespace
