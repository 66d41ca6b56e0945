// The shared settle-pass runner and its coverage check, on a tiny schedule of
// four steps: a combinational block, a clocked block, an inline net step and
// an inline register update.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "families/common/eval_settle.h"

namespace {

using namespace kivo::eval;

struct TinySyms {
  std::vector<int>* calls;
};

struct Tiny {
  static void combo(TinySyms* s) { s->calls->push_back(0); }
  static void clocked(TinySyms* s) { s->calls->push_back(1); }
  static void netStep(TinySyms* s) { s->calls->push_back(2); }
  static void regStep(TinySyms* s) { s->calls->push_back(3); }
};

void settleOnly(TinySyms* s) { s->calls->push_back(9); }

struct TinySchedule {
  using Model = Tiny;
  using Syms = TinySyms;
  static constexpr std::size_t kSlots = 1;
  static constexpr std::array<Step<Model, Syms, kSlots>, 4> kSteps = {{
      {&Tiny::combo, "combo", StepKind::Combinational, everyPass<kSlots>()},
      {&Tiny::clocked, "clocked", StepKind::Clocked, onEdges<kSlots>({rise(0)})},
      {&Tiny::netStep, "netStep", StepKind::Inline, onEdges<kSlots>({rise(0)})},
      {&Tiny::regStep, "regStep", StepKind::Inline, onEdges<kSlots>({rise(0)})},
  }};
};

using S = SettleStep<TinySyms>;
constexpr const char* kNets[] = {"netStep"};
constexpr S kSound[] = {KIVO_SETTLE_STEP(Tiny, netStep), {&settleOnly, "settleOnly"}, KIVO_SETTLE_STEP(Tiny, combo),
                        KIVO_SETTLE_STEP(Tiny, combo)};
constexpr S kNoCombo[] = {KIVO_SETTLE_STEP(Tiny, netStep)};
constexpr S kNoNet[] = {KIVO_SETTLE_STEP(Tiny, combo)};
constexpr S kWithClocked[] = {KIVO_SETTLE_STEP(Tiny, combo), KIVO_SETTLE_STEP(Tiny, netStep),
                              KIVO_SETTLE_STEP(Tiny, clocked)};
constexpr S kWithRegister[] = {KIVO_SETTLE_STEP(Tiny, combo), KIVO_SETTLE_STEP(Tiny, netStep),
                               KIVO_SETTLE_STEP(Tiny, regStep)};
constexpr const char* kMisspelt[] = {"netstep"};
constexpr const char* kClockedAsNet[] = {"clocked"};

static_assert(checkSettleCoverage<TinySchedule>(kSound, kNets) == SettleCoverage::Sound, "");

TEST(SettleRunner, CoverageCheckNamesWhatIsWrong) {
  EXPECT_EQ(checkSettleCoverage<TinySchedule>(kSound, kNets), SettleCoverage::Sound);
  EXPECT_EQ(checkSettleCoverage<TinySchedule>(kNoCombo, kNets), SettleCoverage::CombinationalStepMissing);
  EXPECT_EQ(checkSettleCoverage<TinySchedule>(kNoNet, kNets), SettleCoverage::NetStepMissing);
  EXPECT_EQ(checkSettleCoverage<TinySchedule>(kWithClocked, kNets), SettleCoverage::ClockedStepInPass);
  EXPECT_EQ(checkSettleCoverage<TinySchedule>(kWithRegister, kNets), SettleCoverage::RegisterStepInPass);
  EXPECT_EQ(checkSettleCoverage<TinySchedule>(kSound, kMisspelt), SettleCoverage::NetNameUnknown);
  EXPECT_EQ(checkSettleCoverage<TinySchedule>(kSound, kClockedAsNet), SettleCoverage::NetNameUnknown)
      << "only an inline step can be a net step";
}

TEST(SettleRunner, RunsTheStepsInTableOrder) {
  std::vector<int> calls;
  TinySyms syms{&calls};
  runSettlePass(kSound, &syms);
  EXPECT_EQ(calls, (std::vector<int>{2, 9, 0, 0}));
}

}  // namespace
