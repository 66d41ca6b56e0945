// Quiet evaluations on a tiny model: an oscillator step that drives two
// private nets, a divider counting the rising edges of the delayed one, and a
// step outside the quiet set that produces a shared net.
//
//   slot 0  direct,  net = oscillator input, produced by "osc" (private)
//   slot 1  delayed, net = oscillator input, produced by "osc", rising edges
//           counted by "divider" (private)
//   slot 2  direct,  produced by "other" (shared, not a quiet slot)
//
// A quiet evaluation must stand when only private state moved, and must put
// every byte back when a quiet step moved anything else: a shared field in
// its checked state, or a net it does not produce (which the quiet passes'
// copy update does not cover).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "families/common/eval_quiet.h"

namespace {

using namespace kivo::eval;

struct QuietModel;
struct QuietSyms {
  QuietModel* model;
};

// What "osc" does besides driving its nets.
enum class Stray : uint8_t { None, SharedField, ForeignNet };

struct QuietModel {
  uint8_t state_begin_ = 0;
  uint8_t clock_net[8] = {};
  uint8_t clock_net_delayed[1] = {};
  uint8_t clock_trigger_copy[8] = {};
  uint8_t watched = 0;       // change detection's copy of the delayed net (private with it)
  uint8_t divider = 0;       // private: only quiet steps read it
  uint8_t shared_level = 0;  // read outside the quiet set
  uint8_t osc_in = 0;        // the oscillator input the host toggles
  Stray stray = Stray::None;
  uint8_t state_end_ = 0;

  static void dividerStep(QuietSyms* s) { ++s->model->divider; }
  static void osc(QuietSyms* s) {
    QuietModel& m = *s->model;
    m.clock_net[0] = m.osc_in;
    m.clock_net[1] = m.osc_in;
    if (m.stray == Stray::SharedField) m.shared_level = m.osc_in;
    if (m.stray == Stray::ForeignNet) m.clock_net[2] = m.osc_in;
  }
  static void other(QuietSyms*) {}
};

struct QuietSchedule {
  using Model = QuietModel;
  using Syms = QuietSyms;
  static constexpr std::size_t kSlots = 8;
  static constexpr std::size_t kDelayed = 1;
  using S = Step<Model, Syms, kSlots>;
  static constexpr std::array<SlotInfo, kSlots> kSlotInfo = {{
      {false, "osc"}, {true, "osc"}, {false, "other"}, {false, "other"},
      {false, "other"}, {false, "other"}, {false, "other"}, {false, "other"},
  }};
  static constexpr std::array<S, 3> kSteps = {{
      {&QuietModel::dividerStep, "divider", StepKind::Clocked, onEdges<kSlots>({rise(1)})},
      {&QuietModel::osc, "osc", StepKind::Combinational, everyPass<kSlots>()},
      {&QuietModel::other, "other", StepKind::Combinational, everyPass<kSlots>()},
  }};
};

struct TinyQuiet {
  using Schedule = QuietSchedule;
  using Model = QuietModel;
  static constexpr std::array<const char*, 2> kSteps = {"divider", "osc"};
  static constexpr std::array<uint16_t, 2> kPrivateSlots = {0, 1};
  static constexpr std::array<uint16_t, 0> kFallPrivateSlots = {};

  static uint32_t offsetOf(const Model& m, const void* p) {
    return static_cast<uint32_t>(static_cast<const unsigned char*>(p) - &m.state_begin_);
  }
  static std::vector<ByteRange> privateFields(const Model& m) {
    return {{offsetOf(m, &m.watched), 1}, {offsetOf(m, &m.divider), 1}};
  }
  static std::vector<ByteRange> checkedState(const Model& m) {
    return {{offsetOf(m, &m.watched), offsetOf(m, &m.osc_in) - offsetOf(m, &m.watched)}};
  }
  static std::vector<ByteRange> settledState(const Model& m) {
    return {{offsetOf(m, &m.clock_net[0]), offsetOf(m, &m.state_end_) - offsetOf(m, &m.clock_net[0])}};
  }
  static uint32_t netOffset(const Model& m, uint16_t s) { return offsetOf(m, &m.clock_net[s]); }
  static uint32_t triggerCopyOffset(const Model& m, uint16_t s) { return offsetOf(m, &m.clock_trigger_copy[s]); }
  static bool allowed(const Model&) { return true; }
};

using Path = QuietPath<TinyQuiet>;

uint64_t detect(QuietModel& m) {
  const uint8_t diff = m.watched ^ m.clock_net_delayed[0];
  m.watched = m.clock_net_delayed[0];
  return diff;
}

TEST(QuietPathTiny, QuietSlotsAreThoseTheQuietStepsProduce) {
  ASSERT_EQ(Path::kQuietSlotCount, 2u);
  EXPECT_EQ(Path::kQuietSlots[0], 0u);
  EXPECT_EQ(Path::kQuietSlots[1], 1u);
}

TEST(QuietPathTiny, StandsOnlyWhenNothingButPrivateStateMoved) {
  struct Case {
    const char* name;
    Stray stray;
    bool stands;
  };
  const Case cases[] = {
      {"only the oscillator domain moves", Stray::None, true},
      {"a quiet step writes a shared field", Stray::SharedField, false},
      {"a quiet step sets a net it does not produce", Stray::ForeignNet, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuietModel m;
    QuietSyms syms{&m};
    QuietWorkspace w;
    Path::prepare(m, w);
    m.stray = c.stray;
    // The settled start: every copy equal to its net, the input low.
    for (int k = 0; k < 3; ++k) {
      Engine<QuietSchedule>::pass(m, &syms);
      detect(m);
    }
    ASSERT_TRUE(Engine<QuietSchedule>::copiesSettled(m));
    const uint8_t dividerBefore = m.divider;

    m.osc_in = 1;
    QuietModel before = m;
    const bool stood = Path::run(m, &syms, w, detect);
    EXPECT_EQ(stood, c.stands);
    if (stood) {
      EXPECT_EQ(m.divider, dividerBefore + 1) << "the delayed net's rising edge reached the divider";
      EXPECT_TRUE(Engine<QuietSchedule>::copiesSettled(m)) << "the quiet slots' copies follow their nets";
      EXPECT_EQ(m.clock_net[1], 1);
    } else {
      EXPECT_EQ(std::memcmp(&m.state_begin_, &before.state_begin_,
                            static_cast<std::size_t>(&m.state_end_ - &m.state_begin_)),
                0)
          << "the state is put back for the whole evaluation";
    }
  }
}


// The rhythm of fallbacks: a script of evaluations, 'f' one that fell back,
// '.' one that did not, and the evaluations expected to fall back (by
// index). An expected evaluation that does fall back keeps the rhythm; 'x'
// marks an expected one that moved only private state, after which the
// rhythm is forgotten.
TEST(FallbackRhythm, ExpectsAFallbackOnlyWhereTheLastIntervalsRepeat) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"a steady interval, learnt after four", "..f..f..f..f..f..f", {14, 17}},
      {"alternating intervals", ".f...f.f...f.f...f", {13, 17}},
      {"no pattern", ".f..f...f....f.....f", {}},
      {"a wrong expectation forgets", "..f..f..f..f..x..f..f..f..f..f", {14, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FallbackRhythm rhythm;
    std::vector<int> expected;
    for (int k = 0; c.script[k]; ++k) {
      if (rhythm.next()) expected.push_back(k);
      if (c.script[k] == 'f') rhythm.fellBack();
      if (c.script[k] == 'x') rhythm.forget();
    }
    EXPECT_EQ(expected, c.expected);
  }
}

}  // namespace
