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
// Edge bits are gathered once per slot and pass into two bit sets (rising and
// falling): the delayed slots at the start of the pass, a direct slot right
// after the step that computes its net. The tables must therefore place every
// listener of a direct slot after the slot's producer; checkSchedule() tells
// whether they do, and families assert it at compile time.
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

// The edges present in one pass.
template <std::size_t NSlots>
struct Edges {
  SlotBits<NSlots> rising;
  SlotBits<NSlots> falling;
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

  static constexpr Plan make() {
    Plan p{};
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
    Edges<kSlots> e;
    for (std::size_t k = 0; k < kDelayed; ++k)
      note(e, kPlan.delayedSlot[k], m.clock_net_delayed[k], m.clock_trigger_copy[kPlan.delayedSlot[k]]);
    runSteps(m, syms, e, std::make_index_sequence<kStepCount>{});
    updateCopies(m);
  }

  // The end-of-pass update: each trigger copy takes its slot's tested value
  // (for a delayed slot the delayed copy as tested), then each delayed copy
  // takes its net.
  static void updateCopies(Model& m) {
    std::memcpy(m.clock_trigger_copy, m.clock_net, kSlots);
    for (std::size_t k = 0; k < kDelayed; ++k) {
      const std::size_t s = kPlan.delayedSlot[k];
      m.clock_trigger_copy[s] = m.clock_net_delayed[k];
      m.clock_net_delayed[k] = m.clock_net[s];
    }
  }

 private:
  static_assert(sizeof(Model::clock_net) == kSlots, "clock_net must have one byte per slot");
  static_assert(sizeof(Model::clock_trigger_copy) == kSlots, "one trigger copy per slot");
  static_assert(sizeof(Model::clock_net_delayed) == kDelayed, "one delayed copy per delayed slot");
  static_assert(checkSchedule<Schedule>() == ScheduleError::None, "schedule tables break the slot rule");

  static inline void note(Edges<kSlots>& e, std::size_t s, uint8_t value, uint8_t copy) {
    const uint64_t bit = uint64_t{1} << (s & 63);
    // Nets hold 0 or 1; only bit 0 takes part.
    e.rising.w[s >> 6] |= (value & ~copy & 1u) ? bit : 0;
    e.falling.w[s >> 6] |= (copy & ~value & 1u) ? bit : 0;
  }

  // Only the words in which the guard has edges are tested; the masks are
  // compile-time constants.
  template <uint64_t Rising, uint64_t Falling>
  static inline uint64_t wordHit(const Edges<kSlots>& e, std::size_t k) {
    uint64_t h = 0;
    if constexpr (Rising != 0) h |= e.rising.w[k] & Rising;
    if constexpr (Falling != 0) h |= e.falling.w[k] & Falling;
    return h;
  }

  template <std::size_t I, std::size_t... K>
  static inline bool present(const Edges<kSlots>& e, std::index_sequence<K...>) {
    constexpr const Guard<kSlots>& g = Schedule::kSteps[I].guard;
    return ((wordHit<g.rising.w[K], g.falling.w[K]>(e, K)) | ...) != 0;
  }

  template <std::size_t I>
  [[gnu::always_inline]] static inline void runStep(Model& m, Syms* syms, Edges<kSlots>& e) {
    constexpr const auto& st = Schedule::kSteps[I];
    if constexpr (st.guard.everyPass) {
      st.fn(syms);
    } else {
      if (present<I>(e, std::make_index_sequence<SlotBits<kSlots>::kWords>{})) st.fn(syms);
    }
    constexpr std::size_t b = kPlan.producedBegin[I];
    constexpr std::size_t end = kPlan.producedBegin[I + 1];
    if constexpr (end > b) {
      for (std::size_t k = b; k < end; ++k) {
        const std::size_t s = kPlan.directSlot[k];
        note(e, s, m.clock_net[s], m.clock_trigger_copy[s]);
      }
    }
  }

  template <std::size_t... I>
  [[gnu::always_inline]] static inline void runSteps(Model& m, Syms* syms, Edges<kSlots>& e, std::index_sequence<I...>) {
    (runStep<I>(m, syms, e), ...);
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
template <class Model, class T>
struct WatchRef {
  T* (*base)(Model&);
  uint16_t index;
};

// A list of watched units of one container type T, with the array of copies.
template <class Model, class T, std::size_t N>
struct WatchList {
  std::array<WatchRef<Model, T>, N> units;
  T* (*copies)(Model&);
};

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
      scanUnits<List>(m, copies, diff, std::make_index_sequence<n>{});
    }
  }

  template <const auto& List, class T, std::size_t... I>
  static inline void scanUnits(Model& m, T* copies, uint64_t& diff, std::index_sequence<I...>) {
    ((diff |= static_cast<uint64_t>(List.units[I].base(m)[List.units[I].index] ^ copies[I]),
      copies[I] = List.units[I].base(m)[List.units[I].index]),
     ...);
  }
};

}  // namespace eval
}  // namespace kivo
