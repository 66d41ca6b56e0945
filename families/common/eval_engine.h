// Evaluation engine shared by the generated device models of the Qix design.
//
// A model computes its next state in passes. One pass walks a fixed list of
// steps (called blocks and the logic the pass carries out itself); a clocked
// step runs only when one of the clock edges of its guard is present, a
// combinational step runs every pass. Clock nets are one byte each (0 or 1),
// numbered by trigger slot. A slot is either direct (its edge is tested on the
// net itself, as the earlier steps of this pass left it) or delayed (tested on
// a copy of the net taken at the end of the previous pass). Every slot keeps a
// last-value copy; an edge is a difference between the tested value and that
// copy. After the last step all copies are brought up to date.
//
// A family describes its schedule in one struct of compile-time tables:
//
//   struct MySchedule {
//     using Model = ...;  using Syms = ...;
//     static constexpr std::size_t kSlots = ...;        // number of trigger slots
//     static constexpr std::size_t kDelayed = ...;      // how many are delayed
//     static constexpr std::array<SlotInfo, kSlots> kSlotInfo = {...};
//     static constexpr std::array<Step<Model, Syms, kSlots>, N> kSteps = {...};
//   };
//
// where SlotInfo says whether the slot is delayed and which step computes its
// net, and the model has the plain byte arrays
//   uint8_t clock_net[kSlots], clock_net_delayed[kDelayed], clock_trigger_copy[kSlots];
// (delayed copies in ascending slot order). Engine<MySchedule>::pass(model, syms)
// is then one pass. Everything is resolved at compile time: the steps become
// direct calls behind constant mask tests, with no allocation, no virtual call
// and no lookup in the per-pass loop.
//
// Each slot's edge is tested once per pass, at a fixed place: the delayed
// slots at the start of the pass, a direct slot right after the step that
// computes its net. A present edge marks the steps that listen to it as due
// (one bit per step, from per-slot listener masks computed at compile time);
// a guarded step then costs one bit test, and a slot that nobody listens to
// costs nothing. The tables must therefore place every listener of a direct
// slot after the slot's producer; checkSchedule() tells whether they do, and
// families assert it at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#include <verilated.h>

namespace kivo {
namespace eval {

enum class EdgeKind : uint8_t { Rising, Falling };

// One edge of one slot, as listed in a guard.
struct EdgeRef {
  uint16_t slot;
  EdgeKind kind;
};
constexpr EdgeRef rise(uint16_t slot) { return {slot, EdgeKind::Rising}; }
constexpr EdgeRef fall(uint16_t slot) { return {slot, EdgeKind::Falling}; }

// A fixed-size set of slots, one bit each.
template <std::size_t NSlots>
struct SlotBits {
  static constexpr std::size_t kWords = (NSlots + 63) / 64;
  uint64_t w[kWords] = {};

  constexpr void set(std::size_t s) { w[s >> 6] |= uint64_t{1} << (s & 63); }
  constexpr bool test(std::size_t s) const { return (w[s >> 6] >> (s & 63)) & 1u; }
  constexpr bool any() const {
    for (std::size_t k = 0; k < kWords; ++k)
      if (w[k]) return true;
    return false;
  }
  constexpr std::size_t count() const {
    std::size_t n = 0;
    for (std::size_t s = 0; s < NSlots; ++s) n += test(s) ? 1 : 0;
    return n;
  }
};

// A fixed-size set of steps, one bit each.
template <std::size_t NSteps>
struct StepBits {
  static constexpr std::size_t kWords = (NSteps + 63) / 64;
  uint64_t w[kWords] = {};

  constexpr void set(std::size_t i) { w[i >> 6] |= uint64_t{1} << (i & 63); }
  constexpr bool test(std::size_t i) const { return (w[i >> 6] >> (i & 63)) & 1u; }
  constexpr bool any() const {
    for (std::size_t k = 0; k < kWords; ++k)
      if (w[k]) return true;
    return false;
  }
};

// When a step runs: every pass, or on any of a set of edges.
template <std::size_t NSlots>
struct Guard {
  bool everyPass = false;
  SlotBits<NSlots> rising;
  SlotBits<NSlots> falling;

  constexpr bool listens(std::size_t slot) const { return rising.test(slot) || falling.test(slot); }
  constexpr std::size_t edgeCount() const { return rising.count() + falling.count(); }
};

template <std::size_t NSlots>
constexpr Guard<NSlots> everyPass() {
  Guard<NSlots> g;
  g.everyPass = true;
  return g;
}

template <std::size_t NSlots>
constexpr Guard<NSlots> onEdges(std::initializer_list<EdgeRef> edges) {
  Guard<NSlots> g;
  for (const EdgeRef& e : edges) {
    if (e.slot >= NSlots) throw "edge slot out of range";  // compile-time error in constexpr use
    if (e.kind == EdgeKind::Rising)
      g.rising.set(e.slot);
    else
      g.falling.set(e.slot);
  }
  return g;
}

enum class StepKind : uint8_t {
  Combinational,  // a called block that runs every pass
  Clocked,        // a called block that runs on its edges
  Inline,         // logic the pass carries out itself, on its edges or every pass
};

// A step is a function of the model's symbol table (the generated blocks are
// static members of the model class that reach the state through it).
template <class Model, class Syms, std::size_t NSlots>
struct Step {
  void (*fn)(Syms*);
  const char* name;
  StepKind kind;
  Guard<NSlots> guard;
};

// Per-slot description: whether the slot is tested through its delayed copy,
// and the name of the step that computes its net (found in the step list by
// name, so steps can be inserted without renumbering anything; a name that is
// not in the list is refused at compile time).
struct SlotInfo {
  bool delayed;
  const char* producer;
};

constexpr bool sameName(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// Index of the step that produces slot s's net, or -1 when no step has that name.
template <class Schedule>
constexpr int producerIndex(std::size_t s) {
  for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
    if (sameName(Schedule::kSteps[i].name, Schedule::kSlotInfo[s].producer)) return static_cast<int>(i);
  return -1;
}

// Result of the consistency check of a schedule; 0 means sound.
enum class ScheduleError : int {
  None = 0,
  DelayedCountMismatch,
  ProducerOutOfRange,            // the slot's producer is not a step of the schedule
  ListenerBeforeDirectProducer,  // a direct slot is tested before its net is computed
  DelayedSlotNeedlesslyDelayed,  // every listener of a delayed slot runs after its producer
  ClockedStepWithoutEdges,
  CombinationalStepWithEdges,
};

// The schedule rule: a slot is delayed exactly when some listener runs no
// later than its producer; a direct slot's listeners all run after it.
// The engine relies on the second half (it notes a direct slot's edge right
// after the producer), so Engine refuses tables that break it.
template <class Schedule>
constexpr ScheduleError checkSchedule() {
  constexpr std::size_t N = Schedule::kSlots;
  for (const auto& st : Schedule::kSteps) {
    const bool edges = st.guard.rising.any() || st.guard.falling.any();
    if (st.kind == StepKind::Clocked && (st.guard.everyPass || !edges))
      return ScheduleError::ClockedStepWithoutEdges;
    if (st.kind == StepKind::Combinational && (!st.guard.everyPass || edges))
      return ScheduleError::CombinationalStepWithEdges;
  }
  std::size_t delayed = 0;
  for (std::size_t s = 0; s < N; ++s) {
    const auto& info = Schedule::kSlotInfo[s];
    if (info.delayed) ++delayed;
    const int producer = producerIndex<Schedule>(s);
    if (producer < 0) return ScheduleError::ProducerOutOfRange;
    bool early = false;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(producer); ++i)
      if (Schedule::kSteps[i].guard.listens(s)) early = true;
    bool listened = early;
    for (const auto& st : Schedule::kSteps)
      if (st.guard.listens(s)) listened = true;
    if (!info.delayed && early) return ScheduleError::ListenerBeforeDirectProducer;
    // A delayed slot nobody listens to yet is harmless; one whose listeners
    // all run after its producer should be direct.
    if (info.delayed && listened && !early) return ScheduleError::DelayedSlotNeedlesslyDelayed;
  }
  if (delayed != Schedule::kDelayed) return ScheduleError::DelayedCountMismatch;
  return ScheduleError::None;
}

// Compile-time plan derived from the tables: the delayed slots in order, and
// for each step the direct slots whose edges are known once it has run.
template <class Schedule>
struct Plan {
  static constexpr std::size_t kSlots = Schedule::kSlots;
  static constexpr std::size_t kDelayed = Schedule::kDelayed;
  static constexpr std::size_t kSteps = Schedule::kSteps.size();
  static constexpr std::size_t kDirect = kSlots - kDelayed;

  std::array<uint16_t, kDelayed> delayedSlot{};     // delayed index -> slot
  std::array<uint16_t, kDirect> directSlot{};       // direct slots grouped by producer step
  std::array<uint16_t, kSteps + 1> producedBegin{};  // directSlot[producedBegin[i] .. producedBegin[i+1])
  std::array<StepBits<kSteps>, kSlots> riseListeners{};  // slot -> the guarded steps on its rising edge
  std::array<StepBits<kSteps>, kSlots> fallListeners{};  // slot -> the guarded steps on its falling edge

  // Runs of delayed indexes whose slots are consecutive too: the copy update
  // moves each run as one block.
  std::size_t runCount = 0;
  std::array<uint16_t, kDelayed> runStart{}, runLength{};

  // The listened delayed slots, in windows of up to eight delayed indexes
  // from windowStart whose slots lie at the same distance from their index:
  // such a window's values and copies are compared as one 8-byte word each
  // (windowWide), under a mask of one bit per member.
  std::size_t windowCount = 0;
  std::array<uint16_t, kDelayed> windowStart{}, windowFirst{}, windowMembers{};
  std::array<uint64_t, kDelayed> windowMask{};
  std::array<bool, kDelayed> windowWide{};
  std::array<uint16_t, kDelayed> member{};  // delayed indexes, window by window

  static constexpr bool isListened(const Plan& p, std::size_t s) {
    return p.riseListeners[s].any() || p.fallListeners[s].any();
  }

  static constexpr Plan make() {
    Plan p{};
    for (std::size_t i = 0; i < kSteps; ++i) {
      const auto& g = Schedule::kSteps[i].guard;
      if (g.everyPass) continue;
      for (std::size_t s = 0; s < kSlots; ++s) {
        if (g.rising.test(s)) p.riseListeners[s].set(i);
        if (g.falling.test(s)) p.fallListeners[s].set(i);
      }
    }
    std::size_t d = 0;
    for (std::size_t s = 0; s < kSlots; ++s)
      if (Schedule::kSlotInfo[s].delayed && d < kDelayed) p.delayedSlot[d++] = static_cast<uint16_t>(s);
    std::size_t k = 0;
    for (std::size_t i = 0; i < kSteps; ++i) {
      p.producedBegin[i] = static_cast<uint16_t>(k);
      for (std::size_t s = 0; s < kSlots; ++s) {
        if (!Schedule::kSlotInfo[s].delayed && producerIndex<Schedule>(s) == static_cast<int>(i) &&
            k < kDirect)
          p.directSlot[k++] = static_cast<uint16_t>(s);
      }
    }
    p.producedBegin[kSteps] = static_cast<uint16_t>(k);

    for (std::size_t d = 0; d < kDelayed; ++d) {
      if (d > 0 && p.delayedSlot[d] == p.delayedSlot[d - 1] + 1) {
        ++p.runLength[p.runCount - 1];
      } else {
        p.runStart[p.runCount] = static_cast<uint16_t>(d);
        p.runLength[p.runCount] = 1;
        ++p.runCount;
      }
    }

    std::array<bool, kDelayed> placed{};
    std::size_t members = 0;
    for (std::size_t d = 0; d < kDelayed; ++d) {
      if (placed[d] || !isListened(p, p.delayedSlot[d])) continue;
      const std::size_t w = p.windowCount++;
      const std::size_t distance = p.delayedSlot[d] - d;
      p.windowStart[w] = static_cast<uint16_t>(d);
      p.windowFirst[w] = static_cast<uint16_t>(members);
      for (std::size_t e = d; e < d + 8 && e < kDelayed; ++e) {
        if (placed[e] || !isListened(p, p.delayedSlot[e]) || std::size_t{p.delayedSlot[e]} != e + distance) continue;
        placed[e] = true;
        p.member[members++] = static_cast<uint16_t>(e);
        ++p.windowMembers[w];
        p.windowMask[w] |= uint64_t{1} << (8 * (e - d));
      }
      p.windowWide[w] = p.windowMembers[w] > 1 && d + 8 <= kDelayed && std::size_t{p.delayedSlot[d]} + 8 <= kSlots;
    }
    return p;
  }
};

template <class Schedule>
class Engine {
 public:
  using Model = typename Schedule::Model;
  using Syms = typename Schedule::Syms;
  static constexpr std::size_t kSlots = Schedule::kSlots;
  static constexpr std::size_t kDelayed = Schedule::kDelayed;
  static constexpr std::size_t kStepCount = Schedule::kSteps.size();
  static constexpr Plan<Schedule> kPlan = Plan<Schedule>::make();

  // One pass: every step in order under its guard, then the copy update.
  static void pass(Model& m, Syms* syms) {
    NoActivity none;
    pass(m, syms, none);
  }

  // One pass driven by activity (eval_activity.h): a combinational step runs
  // when its dirty bit or its always bit is set, and every step that runs
  // has its written units compared afterwards. With NoActivity, the whole
  // pass.
  template <class Act>
  static void pass(Model& m, Syms* syms, Act& act) {
    Due due;
    noteDelayed(m, due, std::make_index_sequence<kPlan.windowCount>{});
    runSteps(m, syms, due, act, std::make_index_sequence<kStepCount>{});
    updateCopies(m);
  }

  // The steps that run every pass (combinational and inline logic without
  // edges): the ones the activity engine may skip.
  static constexpr StepBits<kStepCount> combinationalSteps() {
    StepBits<kStepCount> b{};
    for (std::size_t i = 0; i < kStepCount; ++i)
      if (Schedule::kSteps[i].guard.everyPass) b.set(i);
    return b;
  }

  // True when a pass would change nothing through the copies: every trigger
  // copy equals the value its slot is tested on, and every delayed copy its
  // net (then no edge is seen, and the copy update writes what is there).
  static bool copiesSettled(const Model& m) {
    uint8_t diff = 0;
    for (std::size_t d = 0; d < kDelayed; ++d) {
      const std::size_t s = kPlan.delayedSlot[d];
      diff |= static_cast<uint8_t>(m.clock_trigger_copy[s] ^ m.clock_net_delayed[d]);
      diff |= static_cast<uint8_t>(m.clock_net_delayed[d] ^ m.clock_net[s]);
    }
    for (std::size_t k = 0; k < kPlan.kDirect; ++k) {
      const std::size_t s = kPlan.directSlot[k];
      diff |= static_cast<uint8_t>(m.clock_trigger_copy[s] ^ m.clock_net[s]);
    }
    return diff == 0;
  }

  // No activity: every step under its guard alone.
  struct NoActivity {
    static constexpr bool kActive = false;
    template <std::size_t I>
    bool due() const { return true; }
    template <std::size_t I>
    void after(const Model&) {}
  };

  // The end-of-pass update: each trigger copy takes its slot's tested value
  // (for a delayed slot the delayed copy as tested), then each delayed copy
  // takes its net.
  [[gnu::always_inline]] static inline void updateCopies(Model& m) {
    copyNets(m, std::make_index_sequence<kSlots / 8>{});
    for (std::size_t s = kSlots / 8 * 8; s < kSlots; ++s) m.clock_trigger_copy[s] = m.clock_net[s];
    updateDelayed(m, std::make_index_sequence<kPlan.runCount>{});
  }

 private:
  static_assert(sizeof(Model::clock_net) == kSlots, "clock_net must have one byte per slot");
  static_assert(sizeof(Model::clock_trigger_copy) == kSlots, "one trigger copy per slot");
  static_assert(sizeof(Model::clock_net_delayed) == kDelayed, "one delayed copy per delayed slot");
  static_assert(checkSchedule<Schedule>() == ScheduleError::None, "schedule tables break the slot rule");

  // The guarded steps whose edge has been seen so far in this pass.
  using Due = StepBits<kStepCount>;

  // The trigger copies of all slots, eight at a time (a few plain moves
  // rather than a block-copy call for these few hundred bytes).
  template <std::size_t... W>
  [[gnu::always_inline]] static inline void copyNets(Model& m, std::index_sequence<W...>) {
    if constexpr (sizeof...(W) > 0) {
      uint64_t v[sizeof...(W)];
      ((v[W] = load8(m.clock_net + 8 * W)), ...);
      ((std::memcpy(m.clock_trigger_copy + 8 * W, &v[W], 8)), ...);
    }
  }

  // Delayed slots, run by run in ascending order: the trigger copies take the
  // delayed copies (as tested), then the delayed copies take the nets.
  template <std::size_t R>
  [[gnu::always_inline]] static inline void updateRun(Model& m) {
    constexpr std::size_t d = kPlan.runStart[R], n = kPlan.runLength[R], s = kPlan.delayedSlot[d];
    if constexpr (n == 1) {
      m.clock_trigger_copy[s] = m.clock_net_delayed[d];
      m.clock_net_delayed[d] = m.clock_net[s];
    } else {
      std::memcpy(m.clock_trigger_copy + s, m.clock_net_delayed + d, n);
      std::memcpy(m.clock_net_delayed + d, m.clock_net + s, n);
    }
  }
  template <std::size_t... R>
  [[gnu::always_inline]] static inline void updateDelayed(Model& m, std::index_sequence<R...>) {
    (updateRun<R>(m), ...);
  }

  // Marks the listeners of one edge of slot S as due; only the words that
  // hold listeners are touched.
  template <std::size_t S, bool Rising, std::size_t W>
  [[gnu::always_inline]] static inline void markWord(Due& due) {
    constexpr uint64_t mask = Rising ? kPlan.riseListeners[S].w[W] : kPlan.fallListeners[S].w[W];
    if constexpr (mask != 0) due.w[W] |= mask;
  }
  template <std::size_t S, bool Rising, std::size_t... W>
  [[gnu::always_inline]] static inline void markDue(Due& due, std::index_sequence<W...>) {
    (markWord<S, Rising, W>(due), ...);
  }

  // Tests slot S's edge (value against copy; nets hold 0 or 1 and only bit 0
  // takes part) and marks the steps that listen to it. A slot without
  // listeners is not tested at all.
  template <std::size_t S>
  [[gnu::always_inline]] static inline void noteSlot(Due& due, uint8_t value, uint8_t copy) {
    if constexpr (listened(S)) {
      if (__builtin_expect((value ^ copy) & 1u, 0)) {
        if (value & 1u)
          markDue<S, true>(due, std::make_index_sequence<Due::kWords>{});
        else
          markDue<S, false>(due, std::make_index_sequence<Due::kWords>{});
      }
    }
  }

  // The delayed slots, window by window (see Plan).
  template <std::size_t J>
  [[gnu::always_inline]] static inline void noteDelayedSlot(const Model& m, Due& due) {
    constexpr std::size_t d = kPlan.member[J], s = kPlan.delayedSlot[d];
    noteSlot<s>(due, m.clock_net_delayed[d], m.clock_trigger_copy[s]);
  }
  template <std::size_t W, std::size_t... J>
  [[gnu::always_inline]] static inline void noteDelayedWindow(const Model& m, Due& due, std::index_sequence<J...>) {
    constexpr std::size_t first = kPlan.windowFirst[W];
    if constexpr (kPlan.windowWide[W]) {
      constexpr std::size_t d = kPlan.windowStart[W];
      if ((load8(m.clock_net_delayed + d) ^ load8(m.clock_trigger_copy + kPlan.delayedSlot[d])) & kPlan.windowMask[W])
        (noteDelayedSlot<first + J>(m, due), ...);
    } else {
      (noteDelayedSlot<first + J>(m, due), ...);
    }
  }
  template <std::size_t... W>
  [[gnu::always_inline]] static inline void noteDelayed(const Model& m, Due& due, std::index_sequence<W...>) {
    (noteDelayedWindow<W>(m, due, std::make_index_sequence<kPlan.windowMembers[W]>{}), ...);
  }

  // ---- compile-time shape of the pass ----

  static constexpr bool guarded(std::size_t i) { return !Schedule::kSteps[i].guard.everyPass; }
  static constexpr std::size_t producedCount(std::size_t i) {
    return kPlan.producedBegin[i + 1] - kPlan.producedBegin[i];
  }
  static constexpr bool listened(std::size_t s) { return Plan<Schedule>::isListened(kPlan, s); }

  // Consecutive guarded steps form a group, tested as a whole against the
  // due bits before each member is tested. A group lies in one word of the
  // due bits, holds at most kGroupSize steps and ends at a step that computes
  // direct slots (whose listeners, all later, may then be in the next group).
  static constexpr std::size_t kGroupSize = 8;
  static constexpr bool groupHead(std::size_t i) {
    if (!guarded(i)) return false;
    if (i == 0 || !guarded(i - 1) || producedCount(i - 1) > 0 || (i >> 6) != ((i - 1) >> 6)) return true;
    std::size_t head = i - 1;
    while (!groupHead(head)) --head;
    return i - head >= kGroupSize;
  }
  static constexpr std::size_t groupLength(std::size_t head) {
    std::size_t j = head + 1;
    while (j < kStepCount && guarded(j) && !groupHead(j)) ++j;
    return j - head;
  }
  static constexpr uint64_t groupMask(std::size_t head) {
    uint64_t mask = 0;
    for (std::size_t j = head; j < head + groupLength(head); ++j) mask |= uint64_t{1} << (j & 63);
    return mask;
  }

  // The direct slots that step I computes and someone listens to, by the
  // 8-byte window of the slot arrays they lie in: a window is compared as one
  // word (net against copy, bit 0 of each listened slot's byte), and only a
  // window that shows a difference is looked at slot by slot.
  struct Windows {
    std::size_t count = 0;
    std::array<uint16_t, (kSlots + 7) / 8> index{};
    std::array<uint64_t, (kSlots + 7) / 8> mask{};
  };
  static constexpr Windows windowsOf(std::size_t i) {
    Windows w{};
    for (std::size_t k = kPlan.producedBegin[i]; k < kPlan.producedBegin[i + 1]; ++k) {
      const std::size_t s = kPlan.directSlot[k];
      if (!listened(s)) continue;
      std::size_t n = 0;
      while (n < w.count && w.index[n] != s / 8) ++n;
      if (n == w.count) w.index[w.count++] = static_cast<uint16_t>(s / 8);
      w.mask[n] |= uint64_t{1} << (8 * (s % 8));
    }
    return w;
  }
  template <std::size_t I>
  static constexpr Windows kWindows = windowsOf(I);

  static inline uint64_t load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }

  template <std::size_t I, std::size_t C, std::size_t J>
  [[gnu::always_inline]] static inline void noteInWindow(const Model& m, Due& due) {
    constexpr std::size_t s = kPlan.directSlot[kPlan.producedBegin[I] + J];
    if constexpr (s / 8 == C) noteSlot<s>(due, m.clock_net[s], m.clock_trigger_copy[s]);
  }
  template <std::size_t I, std::size_t W, std::size_t... J>
  [[gnu::always_inline]] static inline void noteWindow(const Model& m, Due& due, std::index_sequence<J...>) {
    constexpr std::size_t c = kWindows<I>.index[W];
    constexpr uint64_t mask = kWindows<I>.mask[W];
    if constexpr (8 * c + 8 <= kSlots) {
      if ((load8(m.clock_net + 8 * c) ^ load8(m.clock_trigger_copy + 8 * c)) & mask)
        (noteInWindow<I, c, J>(m, due), ...);
    } else {
      // A window that runs past the last slot: its slots one by one.
      (noteInWindow<I, c, J>(m, due), ...);
    }
  }
  template <std::size_t I, std::size_t... W>
  [[gnu::always_inline]] static inline void noteProduced(const Model& m, Due& due, std::index_sequence<W...>) {
    (noteWindow<I, W>(m, due, std::make_index_sequence<producedCount(I)>{}), ...);
  }
  // The direct slots whose net step I computes, right after step I.
  template <std::size_t I>
  [[gnu::always_inline]] static inline void noteAfter(const Model& m, Due& due) {
    if constexpr (producedCount(I) > 0)
      noteProduced<I>(m, due, std::make_index_sequence<kWindows<I>.count>{});
  }

  template <std::size_t I, class Act>
  [[gnu::always_inline]] static inline void runGuarded(const Model& m, Syms* syms, const Due& due, Act& act) {
    if (due.test(I)) {
      Schedule::kSteps[I].fn(syms);
      act.template after<I>(m);
    }
  }
  template <std::size_t Head, class Act, std::size_t... J>
  [[gnu::always_inline]] static inline void runGroup(const Model& m, Syms* syms, const Due& due, Act& act,
                                                     std::index_sequence<J...>) {
    (runGuarded<Head + J>(m, syms, due, act), ...);
  }

  template <std::size_t I, class Act>
  [[gnu::always_inline]] static inline void runStep(Model& m, Syms* syms, Due& due, Act& act) {
    if constexpr (!guarded(I)) {
      if (act.template due<I>()) {
        Schedule::kSteps[I].fn(syms);
        act.template after<I>(m);
      }
      noteAfter<I>(m, due);
    } else if constexpr (groupHead(I)) {
      constexpr std::size_t length = groupLength(I);
      if (due.w[I >> 6] & groupMask(I)) runGroup<I>(m, syms, due, act, std::make_index_sequence<length>{});
      // Only a group's last step can compute direct slots.
      noteAfter<I + length - 1>(m, due);
    }
    // Other members of a group run from its head.
  }

  template <class Act, std::size_t... I>
  [[gnu::always_inline]] static inline void runSteps(Model& m, Syms* syms, Due& due, Act& act,
                                                     std::index_sequence<I...>) {
    (runStep<I>(m, syms, due, act), ...);
  }
};

// Repeats pass() (which runs one pass and returns non-zero when another is
// needed) until it reports no change. A model that still reports a change
// after `limit` passes runs one more pass and then stops the process through
// the runtime's fatal error, whatever that pass reported; the file name serves
// as both file and hierarchy argument.
template <class PassFn>
inline void runUntilStable(PassFn&& pass, const char* file, int line, const char* message,
                           unsigned limit = 100) {
  unsigned passes = 0;
  for (;;) {
    const uint64_t changed = pass();
    ++passes;
    if (passes > limit) {
      VL_FATAL_MT(file, line, file, message);
      return;
    }
    if (!changed) return;
  }
}

// ---------------------------------------------------------------------------
// Change detection: a table of watched storage units, each compared as a whole
// with a copy taken at the previous call.

// One watched unit: element `index` of the array (or the single field) that
// `base` returns. Both the watched value and its copy are reached this way.
// `array` names the container with a number of the family's choosing, one
// per base: units are grouped into blocks by it, since the addresses of two
// distinct functions cannot be compared at compile time in every build.
template <class Model, class T>
struct WatchRef {
  T* (*base)(Model&);
  uint16_t index;
  uint16_t array;
};

// A list of watched units of one container type T, with the array of copies.
template <class Model, class T, std::size_t N>
struct WatchList {
  std::array<WatchRef<Model, T>, N> units;
  T* (*copies)(Model&);
};

// Units that lie next to each other in one array (same base, consecutive
// indexes) and whose copies follow each other are compared and copied as one
// block; the runs are found at compile time.
template <std::size_t N>
struct WatchRuns {
  std::array<uint16_t, N> start{};
  std::array<uint16_t, N> length{};
  std::size_t count = 0;
};

template <const auto& List>
constexpr auto watchRuns() {
  constexpr std::size_t n = std::tuple_size<decltype(List.units)>::value;
  WatchRuns<n> r{};
  for (std::size_t i = 0; i < n; ++i) {
    const bool extends = i > 0 && List.units[i].array == List.units[i - 1].array &&
                         List.units[i].index == List.units[i - 1].index + 1;
    if (extends) {
      ++r.length[r.count - 1];
    } else {
      r.start[r.count] = static_cast<uint16_t>(i);
      r.length[r.count] = 1;
      ++r.count;
    }
  }
  return r;
}
template <const auto& List>
inline constexpr auto kWatchRuns = watchRuns<List>();

template <class Model>
class ChangeDetector {
 public:
  // Compares every watched unit of the lists with its copy, updates every
  // copy, and returns 1 when any differed, else 0. The lists must be
  // constexpr objects so the walk unrolls into plain loads and stores.
  template <const auto&... Lists>
  static uint64_t run(Model& m) {
    uint64_t diff = 0;
    (scan<Lists>(m, diff), ...);
    return diff != 0 ? 1 : 0;
  }

 private:
  template <const auto& List>
  static inline void scan(Model& m, uint64_t& diff) {
    constexpr std::size_t n = std::tuple_size<decltype(List.units)>::value;
    if constexpr (n > 0) {
      auto* copies = List.copies(m);
      scanRuns<List>(m, copies, diff, std::make_index_sequence<kWatchRuns<List>.count>{});
    }
  }

  template <const auto& List, class T, std::size_t... R>
  static inline void scanRuns(Model& m, T* copies, uint64_t& diff, std::index_sequence<R...>) {
    (scanRun<List, kWatchRuns<List>.start[R], kWatchRuns<List>.length[R]>(m, copies, diff), ...);
  }

  template <const auto& List, std::size_t Start, std::size_t Length, class T>
  static inline void scanRun(Model& m, T* copies, uint64_t& diff) {
    const T* unit = List.units[Start].base(m) + List.units[Start].index;
    T* copy = copies + Start;
    if constexpr (Length == 1) {
      diff |= static_cast<uint64_t>(unit[0] ^ copy[0]);
      copy[0] = unit[0];
    } else {
      T acc = 0;
      for (std::size_t i = 0; i < Length; ++i) acc |= static_cast<T>(unit[i] ^ copy[i]);
      diff |= static_cast<uint64_t>(acc);
      std::memcpy(copy, unit, Length * sizeof(T));
    }
  }
};

}  // namespace eval
}  // namespace kivo
