// Quiet evaluations: the evaluation engine's fast path for the many
// evaluations in which only an oscillator and the counters it drives move.
//
// A clock input that toggles while nothing else happens (the oscillator
// between two main-clock edges, with the prescaler counting) still asks the
// model for a whole evaluation: every step of the pass, the change detection
// and the convergence loop, to find that nothing but a few nets and counters
// of the oscillator's own domain changed. A quiet evaluation runs only the
// steps of that domain (the quiet steps) and proves afterwards that the
// result is the one the whole evaluation gives:
//
//  - It starts from a settled state: the last whole evaluation changed
//    nothing but private state (so every other step computed again what it
//    had computed before, and another pass would leave the state as it is),
//    no host operation wrote the state since (the family's bridge wrappers
//    clear the flag), and the family's allowed() agrees (not the power-on
//    request that toggles every input). An evaluation that moved shared
//    state, such as a main-clock edge, is followed by a whole one.
//  - Every step outside the quiet set reads only state that stayed as it
//    was. The family names the private state: fields and clock nets that
//    only quiet steps read, as a level or as a clock edge. After the quiet
//    passes every byte the quiet steps may write that is not private must
//    equal its value from before: every clock net, the trigger and delayed
//    copies of the slots the quiet steps produce (the engine images these
//    itself) and the family's checkedState. Otherwise the state is put
//    back and the whole evaluation runs, so a quiet evaluation that reaches
//    shared state (the prescaler's tick rising, a main-clock edge) costs one
//    attempt more and is never wrong.
//  - A step that did not run saw no edge: a private net's edge listeners
//    and producer must all be quiet steps (checked at compile time against
//    the schedule). A net whose falling edge only quiet steps see, while a
//    step outside listens to its rising edge, may be declared private when
//    falling: it may fall in a quiet evaluation but not rise.
//  - The quiet steps see what they would see in a whole evaluation: they run
//    in schedule order, clocked ones on the same edges (a direct slot's noted
//    right after the producing step, a delayed slot's at the start of each
//    pass, as the pass does), over passes that end with the same
//    copy update and change detection, until nothing changes. The copy
//    update and the change detection cover only what the quiet steps can
//    move: the copies of the slots they produce (every other copy already
//    equals its net in a settled state, and a net a quiet step sets without
//    producing it fails the net comparison) and the watched units the
//    family's quiet detection lists (detectUnits).
//
// How a family declares its quiet domain (families/ka/quiet.h is KA's):
//
//   struct MyQuiet {
//     using Schedule = ...;   // the family's schedule tables (eval_engine.h)
//     static constexpr std::array<const char*, N> kSteps;           // quiet steps, by name
//     static constexpr std::array<uint16_t, P> kPrivateSlots;       // nets only they read
//     static constexpr std::array<uint16_t, R> kFallPrivateSlots;   // nets private when falling
//     static std::vector<ByteRange> privateFields(const Model&);    // fields only they read
//     static std::vector<ByteRange> checkedState(const Model&);     // what else they may write
//     static std::vector<ByteRange> settledState(const Model&);     // what settles a whole evaluation
//     static uint32_t netOffset(const Model&, uint16_t slot);
//     static uint32_t triggerCopyOffset(const Model&, uint16_t slot);
//     static bool allowed(const Model&);
//   };
//
// The model holds an EvalMode, a settled flag and a QuietWorkspace outside
// its state block; its eval() calls QuietPath::run when the state is settled,
// with a change detection of the watched units a quiet step can move (the
// delayed nets the quiet steps produce and their own counters, through
// detectUnits), and frames other whole evaluations with beginWhole /
// settledAfterWhole.
// A family whose blocks mix the oscillator's logic with other units moves
// the oscillator's part into a step of its own, next to the block, so the
// quiet set stays small (KA's clock_sources, clock_tree_nets, ...).
//
// The declarations a compiler cannot check are the private ones (a field
// called private that another step reads would let that step miss a change)
// and checkedState (a quiet step writing outside it would escape the check).
// Two runtime switches check them (EvalMode, or KIVO_EVAL in the
// environment): Full runs every evaluation whole (the reference), Check runs
// each quiet evaluation a second time as a whole evaluation from the same
// state, reports the bytes that differ and stops the process through the
// runtime's fatal error. One of the two test builds runs the family's whole
// test suite in Check mode (an ENVIRONMENT property on its tests), so a
// declaration that a later change of a step's body made wrong fails there. The KA trace test compares
// the fast path with Full over the state-trace workload, cycle by cycle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "families/common/eval_engine.h"
#include "families/common/eval_mode.h"

namespace kivo {
namespace eval {

// A range of the model's state, in bytes from its state_begin_ field.
struct ByteRange {
  uint32_t offset;
  uint32_t size;
};

// A copy of some ranges of a model's state, with a mask of the bytes a
// comparison ignores (0xFF: private to the quiet steps). The bytes that take
// part in the comparison are also kept as runs (a run's place in the state
// and in the copy), found once by seal(), so that the comparison is a few
// block compares and never looks at a byte's mask.
struct StateImage {
  struct Run {
    uint32_t stateOffset;
    uint32_t imageOffset;
    uint32_t size;
  };

  std::vector<ByteRange> ranges;
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> privateMask;
  std::vector<Run> shared;  // the bytes outside privateMask, run by run

  void save(const unsigned char* base) {
    uint8_t* out = bytes.data();
    for (const ByteRange& r : ranges) {
      std::memcpy(out, base + r.offset, r.size);
      out += r.size;
    }
  }
  void restore(unsigned char* base) const {
    const uint8_t* in = bytes.data();
    for (const ByteRange& r : ranges) {
      std::memcpy(base + r.offset, in, r.size);
      in += r.size;
    }
  }
  // Finds the shared runs from ranges and privateMask; called once they are set.
  void seal() {
    shared.clear();
    uint32_t at = 0;
    for (const ByteRange& r : ranges) {
      for (uint32_t k = 0; k < r.size;) {
        if (privateMask[at + k]) {
          ++k;
          continue;
        }
        uint32_t end = k;
        while (end < r.size && !privateMask[at + end]) ++end;
        shared.push_back(Run{r.offset + k, at + k, end - k});
        k = end;
      }
      at += r.size;
    }
  }
  // True when no byte outside the private ones differs from the copy.
  bool sharedUnchanged(const unsigned char* base) const {
    const uint8_t* old = bytes.data();
    for (const Run& run : shared)
      if (std::memcmp(base + run.stateOffset, old + run.imageOffset, run.size) != 0) return false;
    return true;
  }
};

// Per-model working memory of the quiet path (sized once, when the model is
// made): the image of what quiet steps may write, taken before each quiet
// evaluation; the image of the state a whole evaluation from an unsettled
// state must leave unchanged; and the two state copies of the check mode
// (sized on first use).
// The rhythm of the evaluations whose quiet attempt falls back. With a clock
// divider counting, the evaluation that reaches shared state (the divider's
// tick, a main-clock edge) comes at a fixed count of evaluations after the
// previous one, or alternates between two counts (rising and falling edges).
// Once the last four intervals show that pattern, the evaluation due next is
// expected to fall back: it is run whole at once, framed as an evaluation
// from an unsettled state, which also tells whether the expectation held (an
// evaluation that moved only private state would have been quiet: the
// pattern is forgotten until it shows again). The choice never changes a
// result: a quiet evaluation and the whole one end in the same state.
class FallbackRhythm {
 public:
  // Counts one evaluation; true when it is expected to fall back.
  bool next() {
    if (since_ < 0xFFFF) ++since_;
    return known_ >= 4 && interval_[0] == interval_[2] && interval_[1] == interval_[3] && since_ == interval_[1];
  }
  // This evaluation reached shared state (a quiet attempt fell back, or an
  // expected fallback did move shared state).
  void fellBack() {
    for (int k = 3; k > 0; --k) interval_[k] = interval_[k - 1];
    interval_[0] = since_;
    since_ = 0;
    if (known_ < 4) ++known_;
  }
  // An expected fallback that moved only private state; also whenever the
  // rhythm is broken (a whole evaluation for another reason).
  void forget() {
    known_ = 0;
    since_ = 0;
  }

 private:
  uint16_t since_ = 0;  // evaluations since the last fallback
  uint16_t interval_[4] = {};  // the last intervals, newest first
  uint8_t known_ = 0;  // how many of them are known
};

struct QuietWorkspace {
  StateImage quiet;
  StateImage settle;
  // Before the quiet evaluation: every clock net, and the trigger and delayed
  // copies of the slots the quiet steps produce (QuietPath::kQuietSlots order).
  std::vector<uint8_t> netsBefore, slotsBefore;
  std::vector<uint8_t> fallPrivateBefore;  // the nets private when falling, before the evaluation
  std::vector<uint8_t> before, quietResult;
  FallbackRhythm rhythm;
};

// The change detection of some units of a family's watch list (List, as for
// ChangeDetector): the units at the positions Units lists, each compared with
// and then copied to its own copy. A quiet evaluation's detection needs only
// the units its steps can move.
template <const auto& List, const auto& Units, class Model, std::size_t... J>
[[gnu::always_inline]] inline uint64_t detectUnits(Model& m, std::index_sequence<J...>) {
  auto* const copies = List.copies(m);
  uint64_t diff = 0;
  (
      [&] {
        constexpr auto& u = List.units[Units[J]];
        const auto value = u.base(m)[u.index];
        diff |= static_cast<uint64_t>(value ^ copies[Units[J]]);
        copies[Units[J]] = value;
      }(),
      ...);
  return diff != 0 ? 1 : 0;
}
template <const auto& List, const auto& Units, class Model>
inline uint64_t detectUnits(Model& m) {
  return detectUnits<List, Units>(m, std::make_index_sequence<Units.size()>{});
}

template <class Quiet>
class QuietPath {
 public:
  using Schedule = typename Quiet::Schedule;
  using Model = typename Schedule::Model;
  using Syms = typename Schedule::Syms;
  static constexpr std::size_t kSlots = Schedule::kSlots;
  static constexpr std::size_t kQuiet = Quiet::kSteps.size();

  static constexpr int stepIndex(const char* name) {
    for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
      if (sameName(Schedule::kSteps[i].name, name)) return static_cast<int>(i);
    return -1;
  }

  // Quiet steps by schedule index, ascending.
  static constexpr std::array<uint16_t, kQuiet> makeOrder() {
    std::array<uint16_t, kQuiet> order{};
    for (std::size_t q = 0; q < kQuiet; ++q) {
      const int i = stepIndex(Quiet::kSteps[q]);
      if (i < 0) throw "quiet step not in the schedule";
      order[q] = static_cast<uint16_t>(i);
    }
    for (std::size_t a = 0; a < kQuiet; ++a)
      for (std::size_t b = a + 1; b < kQuiet; ++b)
        if (order[b] < order[a]) {
          const uint16_t t = order[a];
          order[a] = order[b];
          order[b] = t;
        } else if (order[b] == order[a]) {
          throw "quiet step named twice";
        }
    return order;
  }
  static constexpr std::array<uint16_t, kQuiet> kOrder = makeOrder();
  static_assert(kQuiet <= 64, "one due bit per quiet step");

  static constexpr bool isQuietStep(std::size_t i) {
    for (std::size_t q = 0; q < kQuiet; ++q)
      if (kOrder[q] == i) return true;
    return false;
  }

  // Every edge listener of a private slot is a quiet step, and its producer
  // is one too (a private net is computed and consumed inside the domain).
  static constexpr bool privateSlotsSound() {
    for (uint16_t s : Quiet::kPrivateSlots) {
      if (s >= kSlots) return false;
      if (!isQuietStep(static_cast<std::size_t>(producerIndex<Schedule>(s)))) return false;
      for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
        if (Schedule::kSteps[i].guard.listens(s) && !isQuietStep(i)) return false;
    }
    return true;
  }
  static_assert(privateSlotsSound(), "a private slot is produced or listened to outside the quiet steps");

  static constexpr bool fallPrivateSlotsSound() {
    for (uint16_t s : Quiet::kFallPrivateSlots) {
      if (s >= kSlots || Schedule::kSlotInfo[s].delayed) return false;
      if (!isQuietStep(static_cast<std::size_t>(producerIndex<Schedule>(s)))) return false;
      for (std::size_t i = 0; i < Schedule::kSteps.size(); ++i)
        if (Schedule::kSteps[i].guard.falling.test(s) && !isQuietStep(i)) return false;
    }
    return true;
  }
  static_assert(fallPrivateSlotsSound(),
                "a slot private when falling is delayed, produced outside the quiet steps or has a falling-edge "
                "listener outside them");

  // Per slot, the quiet steps (bit q) on its rising and falling edges.
  struct Listeners {
    std::array<uint64_t, kSlots> rise{}, fall{};
  };
  static constexpr Listeners makeListeners() {
    Listeners l{};
    for (std::size_t q = 0; q < kQuiet; ++q) {
      const auto& g = Schedule::kSteps[kOrder[q]].guard;
      for (std::size_t s = 0; s < kSlots; ++s) {
        if (g.rising.test(s)) l.rise[s] |= uint64_t{1} << q;
        if (g.falling.test(s)) l.fall[s] |= uint64_t{1} << q;
      }
    }
    return l;
  }
  static constexpr Listeners kListeners = makeListeners();

  // The direct slots produced by quiet step q that some quiet step listens
  // to; their edges are noted right after q runs.
  static constexpr std::size_t producedCount(std::size_t q) {
    std::size_t n = 0;
    for (std::size_t s = 0; s < kSlots; ++s)
      if (!Schedule::kSlotInfo[s].delayed && producerIndex<Schedule>(s) == kOrder[q] &&
          (kListeners.rise[s] | kListeners.fall[s]) != 0)
        ++n;
    return n;
  }
  template <std::size_t Q>
  static constexpr auto makeProduced() {
    std::array<uint16_t, producedCount(Q)> slots{};
    std::size_t n = 0;
    for (std::size_t s = 0; s < kSlots; ++s)
      if (!Schedule::kSlotInfo[s].delayed && producerIndex<Schedule>(s) == kOrder[Q] &&
          (kListeners.rise[s] | kListeners.fall[s]) != 0)
        slots[n++] = static_cast<uint16_t>(s);
    return slots;
  }
  template <std::size_t Q>
  static constexpr auto kProduced = makeProduced<Q>();

  // The delayed slots some quiet step listens to: their edges are noted at
  // the start of each quiet pass, on the delayed copy, as the pass does.
  static constexpr std::size_t delayedListenedCount() {
    std::size_t n = 0;
    for (std::size_t s = 0; s < kSlots; ++s)
      if (Schedule::kSlotInfo[s].delayed && (kListeners.rise[s] | kListeners.fall[s]) != 0) ++n;
    return n;
  }
  static constexpr auto makeDelayedListened() {
    std::array<uint16_t, delayedListenedCount()> slots{};
    std::size_t n = 0;
    for (std::size_t s = 0; s < kSlots; ++s)
      if (Schedule::kSlotInfo[s].delayed && (kListeners.rise[s] | kListeners.fall[s]) != 0)
        slots[n++] = static_cast<uint16_t>(s);
    return slots;
  }
  static constexpr auto kDelayedListened = makeDelayedListened();

  // The slots whose net a quiet step produces, ascending. Only their copies
  // can move in a quiet evaluation: every other net is produced by a step
  // that does not run, and in a settled state its copies already equal it.
  // The quiet passes bring only these copies up to date; the image of what
  // quiet steps may write holds these slots' copies and every net (a quiet
  // step that sets another slot's net falls back to the whole evaluation),
  // and the family's checkedState holds the rest.
  static constexpr std::size_t quietSlotCount() {
    std::size_t n = 0;
    for (std::size_t s = 0; s < kSlots; ++s)
      if (isQuietStep(static_cast<std::size_t>(producerIndex<Schedule>(s)))) ++n;
    return n;
  }
  static constexpr std::size_t kQuietSlotCount = quietSlotCount();
  static constexpr std::array<uint16_t, kQuietSlotCount> makeQuietSlots() {
    std::array<uint16_t, kQuietSlotCount> slots{};
    std::size_t n = 0;
    for (std::size_t s = 0; s < kSlots; ++s)
      if (isQuietStep(static_cast<std::size_t>(producerIndex<Schedule>(s)))) slots[n++] = static_cast<uint16_t>(s);
    return slots;
  }
  static constexpr std::array<uint16_t, kQuietSlotCount> kQuietSlots = makeQuietSlots();

  // Index of slot s's delayed copy, or -1 for a direct slot.
  static constexpr int delayedIndex(std::size_t s) {
    if (!Schedule::kSlotInfo[s].delayed) return -1;
    int d = 0;
    for (std::size_t k = 0; k < s; ++k)
      if (Schedule::kSlotInfo[k].delayed) ++d;
    return d;
  }
  // Whether slot s's net and trigger copy take no part in the comparison.
  static constexpr bool privateSlot(std::size_t s) {
    for (uint16_t p : Quiet::kPrivateSlots)
      if (p == s) return true;
    for (uint16_t p : Quiet::kFallPrivateSlots)
      if (p == s) return true;
    return false;
  }

  // ---- run time ----

  static void prepare(const Model& m, QuietWorkspace& w) {
    prepareImage(m, w.quiet, Quiet::checkedState(m));
    prepareImage(m, w.settle, Quiet::settledState(m));
    w.fallPrivateBefore.assign(Quiet::kFallPrivateSlots.size(), 0);
    w.slotsBefore.assign(2 * kQuietSlotCount, 0);
    w.netsBefore.assign(kSlots, 0);
  }

  // A whole evaluation that starts from an unsettled state (one whose last
  // evaluation still moved shared state) is framed by these two: the state
  // counts as settled afterwards (the next evaluation may be quiet) when the
  // evaluation changed nothing but private state. Then every step outside
  // the quiet set computed again what it had computed before, so another
  // pass would leave the state as it is. A main-clock edge, or a response
  // that a block takes one evaluation late, moves shared state: the
  // evaluation after it is a whole one too.
  static void beginWhole(const Model& m, QuietWorkspace& w) {
    w.settle.save(reinterpret_cast<const unsigned char*>(&m.state_begin_));
  }
  static bool settledAfterWhole(const Model& m, const QuietWorkspace& w) {
    return w.settle.sharedUnchanged(reinterpret_cast<const unsigned char*>(&m.state_begin_));
  }

  // Runs one quiet evaluation: passes of the quiet steps until the change
  // detection `detect` (the family's, as after a whole pass) finds nothing.
  // True when it stood; false when it touched shared state, which is then
  // put back as it was before the call (the caller runs the whole
  // evaluation).
  template <class Detect>
  static bool run(Model& m, Syms* syms, QuietWorkspace& w, Detect&& detect, unsigned limit = 100) {
    unsigned char* const base = reinterpret_cast<unsigned char*>(&m.state_begin_);
    constexpr auto slots = std::make_index_sequence<kQuietSlotCount>{};
    w.quiet.save(base);
    saveSlots(m, w.slotsBefore.data(), slots);
    std::memcpy(w.netsBefore.data(), m.clock_net, kSlots);
    for (std::size_t k = 0; k < Quiet::kFallPrivateSlots.size(); ++k)
      w.fallPrivateBefore[k] = m.clock_net[Quiet::kFallPrivateSlots[k]];
    for (unsigned passes = 0;; ++passes) {
      uint64_t due = 0;
      noteDelayed(m, due, std::make_index_sequence<kDelayedListened.size()>{});
      runSteps(m, syms, due, std::make_index_sequence<kQuiet>{});
      updateSlotCopies(m, slots);
      if (!detect(m)) break;
      if (passes >= limit) {
        restore(m, w);
        return false;
      }
    }
    if (netsMoved(m, w.netsBefore.data()) || slotsMoved(m, w.slotsBefore.data(), slots) ||
        !w.quiet.sharedUnchanged(base) || roseAny(m, w)) {
      restore(m, w);
      return false;
    }
    return true;
  }

 private:
  static void prepareImage(const Model& m, StateImage& image, std::vector<ByteRange> ranges) {
    image.ranges = std::move(ranges);
    std::size_t total = 0;
    for (const ByteRange& r : image.ranges) total += r.size;
    image.bytes.assign(total, 0);
    image.privateMask.assign(total, 0);
    auto markPrivate = [&](uint32_t offset, uint32_t size) {
      std::size_t at = 0;
      for (const ByteRange& r : image.ranges) {
        for (uint32_t b = offset; b < offset + size; ++b)
          if (b >= r.offset && b < r.offset + r.size) image.privateMask[at + b - r.offset] = 0xFF;
        at += r.size;
      }
    };
    for (const ByteRange& f : Quiet::privateFields(m)) markPrivate(f.offset, f.size);
    for (uint16_t s : Quiet::kPrivateSlots) {
      markPrivate(Quiet::netOffset(m, s), 1);
      markPrivate(Quiet::triggerCopyOffset(m, s), 1);
    }
    for (uint16_t s : Quiet::kFallPrivateSlots) {
      markPrivate(Quiet::netOffset(m, s), 1);
      markPrivate(Quiet::triggerCopyOffset(m, s), 1);
    }
    image.seal();
  }

  static void restore(Model& m, const QuietWorkspace& w) {
    w.quiet.restore(reinterpret_cast<unsigned char*>(&m.state_begin_));
    std::memcpy(m.clock_net, w.netsBefore.data(), kSlots);
    restoreSlots(m, w.slotsBefore.data(), std::make_index_sequence<kQuietSlotCount>{});
  }

  // The quiet slots' copies, two bytes per slot (trigger copy, and delayed
  // copy or 0 for a direct slot), in straight-line code.
  template <std::size_t... K>
  [[gnu::always_inline]] static inline void saveSlots(const Model& m, uint8_t* out, std::index_sequence<K...>) {
    ((out[2 * K] = m.clock_trigger_copy[kQuietSlots[K]],
      out[2 * K + 1] = delayedIndex(kQuietSlots[K]) >= 0 ? m.clock_net_delayed[delayedOrZero(kQuietSlots[K])] : 0),
     ...);
  }
  template <std::size_t K>
  [[gnu::always_inline]] static inline void restoreSlot(Model& m, const uint8_t* in) {
    constexpr std::size_t s = kQuietSlots[K];
    m.clock_trigger_copy[s] = in[2 * K];
    if constexpr (delayedIndex(s) >= 0) m.clock_net_delayed[delayedIndex(s)] = in[2 * K + 1];
  }
  template <std::size_t... K>
  [[gnu::always_inline]] static inline void restoreSlots(Model& m, const uint8_t* in, std::index_sequence<K...>) {
    (restoreSlot<K>(m, in), ...);
  }
  static constexpr std::size_t delayedOrZero(std::size_t s) {
    return delayedIndex(s) >= 0 ? static_cast<std::size_t>(delayedIndex(s)) : 0;
  }
  // The differences of a quiet slot's copies from the image (none for a
  // private slot: its copies, like its net, are read by quiet steps alone).
  template <std::size_t K>
  [[gnu::always_inline]] static inline uint8_t slotDiff(const Model& m, const uint8_t* in) {
    constexpr std::size_t s = kQuietSlots[K];
    uint8_t diff = 0;
    if constexpr (!privateSlot(s)) {
      diff |= static_cast<uint8_t>(m.clock_trigger_copy[s] ^ in[2 * K]);
      if constexpr (delayedIndex(s) >= 0)
        diff |= static_cast<uint8_t>(m.clock_net_delayed[delayedIndex(s)] ^ in[2 * K + 1]);
    }
    return diff;
  }
  template <std::size_t... K>
  [[gnu::always_inline]] static inline bool slotsMoved(const Model& m, const uint8_t* in,
                                                      std::index_sequence<K...>) {
    return (0u | ... | slotDiff<K>(m, in)) != 0;
  }

  // Every clock net against its value before the evaluation, eight at a time
  // under a mask that leaves out the private nets: a quiet step that sets a
  // net it does not produce (whose copies the quiet passes leave alone) is
  // caught here.
  static constexpr std::size_t kNetWords = (kSlots + 7) / 8;
  static constexpr std::array<uint64_t, kNetWords> makeNetMask() {
    std::array<uint64_t, kNetWords> mask{};
    for (std::size_t s = 0; s < kSlots; ++s)
      if (!privateSlot(s)) mask[s / 8] |= uint64_t{0xFF} << (8 * (s % 8));
    return mask;
  }
  static constexpr std::array<uint64_t, kNetWords> kNetMask = makeNetMask();
  static_assert(kSlots % 8 == 0, "the net comparison reads whole words");
  static bool netsMoved(const Model& m, const uint8_t* before) {
    uint64_t diff = 0;
    for (std::size_t k = 0; k < kNetWords; ++k) {
      uint64_t now, old;
      std::memcpy(&now, m.clock_net + 8 * k, 8);
      std::memcpy(&old, before + 8 * k, 8);
      diff |= (now ^ old) & kNetMask[k];
    }
    return diff != 0;
  }

  // The end-of-pass copy update of the engine (Engine::updateCopies), for the
  // quiet slots: each trigger copy takes its slot's tested value, each
  // delayed copy its net.
  template <std::size_t K>
  [[gnu::always_inline]] static inline void updateSlotCopy(Model& m) {
    constexpr std::size_t s = kQuietSlots[K];
    constexpr int d = delayedIndex(s);
    if constexpr (d >= 0) {
      m.clock_trigger_copy[s] = m.clock_net_delayed[d];
      m.clock_net_delayed[d] = m.clock_net[s];
    } else {
      m.clock_trigger_copy[s] = m.clock_net[s];
    }
  }
  template <std::size_t... K>
  [[gnu::always_inline]] static inline void updateSlotCopies(Model& m, std::index_sequence<K...>) {
    (updateSlotCopy<K>(m), ...);
  }

  // Whether a net that is private only when falling rose.
  static bool roseAny(const Model& m, const QuietWorkspace& w) {
    bool rose = false;
    for (std::size_t k = 0; k < Quiet::kFallPrivateSlots.size(); ++k)
      rose = rose || ((m.clock_net[Quiet::kFallPrivateSlots[k]] & 1u) && !(w.fallPrivateBefore[k] & 1u));
    return rose;
  }
  template <std::size_t Q, std::size_t... J>
  [[gnu::always_inline]] static inline void noteProduced(const Model& m, uint64_t& due, std::index_sequence<J...>) {
    (noteSlot<kProduced<Q>[J]>(m, due), ...);
  }
  template <std::size_t S>
  [[gnu::always_inline]] static inline void noteSlot(const Model& m, uint64_t& due) {
    const uint8_t value = m.clock_net[S], copy = m.clock_trigger_copy[S];
    if ((value ^ copy) & 1u) due |= (value & 1u) ? kListeners.rise[S] : kListeners.fall[S];
  }

  template <std::size_t... J>
  [[gnu::always_inline]] static inline void noteDelayed(const Model& m, uint64_t& due, std::index_sequence<J...>) {
    ((noteTested<kDelayedListened[J]>(m.clock_net_delayed[delayedIndex(kDelayedListened[J])], m, due)), ...);
  }
  template <std::size_t S>
  [[gnu::always_inline]] static inline void noteTested(uint8_t value, const Model& m, uint64_t& due) {
    const uint8_t copy = m.clock_trigger_copy[S];
    if ((value ^ copy) & 1u) due |= (value & 1u) ? kListeners.rise[S] : kListeners.fall[S];
  }

  template <std::size_t Q>
  [[gnu::always_inline]] static inline void runStep(Model& m, Syms* syms, uint64_t& due) {
    constexpr auto& step = Schedule::kSteps[kOrder[Q]];
    if constexpr (step.guard.everyPass) {
      step.fn(syms);
    } else {
      if (due & (uint64_t{1} << Q)) step.fn(syms);
    }
    noteProduced<Q>(m, due, std::make_index_sequence<kProduced<Q>.size()>{});
  }
  template <std::size_t... Q>
  [[gnu::always_inline]] static inline void runSteps(Model& m, Syms* syms, uint64_t& due, std::index_sequence<Q...>) {
    (runStep<Q>(m, syms, due), ...);
  }
};

}  // namespace eval
}  // namespace kivo
