// Activity-driven evaluation: a combinational step runs only when a state
// unit it reads or writes has changed since it last ran.
//
// A family's generated access sets (tools/evalgen/access_sets.py writes
// families/<family>/access_sets.h from the unit sources) give, per step, the
// state units it may write, and per unit the steps that read or write it
// (its readers). The model keeps a shadow copy of its state and a dirty bit
// per step:
//
//  - A combinational step (everyPass guard) runs when its dirty bit is set
//    or it is marked "always"; its bit is cleared before it runs.
//  - After any step runs (combinational, or clocked on its edges as before),
//    each unit it may write is compared with the shadow; a unit that
//    changed is copied to the shadow and its readers' bits are set. Bits of
//    later steps are taken in this pass, bits of this and earlier steps in
//    the next, exactly where a whole pass would see the change.
//  - A memory (a long array) is not compared: a step that may write it
//    marks its other readers whenever it runs.
//  - Host writes: every bridge wrapper that may write the state asks for a
//    resynchronisation (the whole shadow is retaken and every step marked
//    at the next evaluation); the units the host's clock tick writes are
//    compared with the shadow at every evaluation.
//  - A pass in which no combinational step is dirty and every trigger copy
//    already equals its net changes nothing, so the convergence loop stops
//    before it instead of running it.
//
// Skipping a step is sound when a step is a function of the units it
// accesses: run again on unchanged units it writes the values they already
// hold. The engine's own copies (trigger and delayed copies, the change
// detection's copies) are not units; a step that reads them runs every pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace kivo {
namespace eval {

// One state unit: a field, or one element of an array field.
struct StateUnit {
  std::size_t offset;  // in the model object
  std::size_t size;
  bool memory;  // never compared
};

// One bit per step.
template <std::size_t NSteps>
struct StepMask {
  static constexpr std::size_t kWords = (NSteps + 63) / 64;
  uint64_t w[kWords] = {};

  constexpr bool test(std::size_t i) const { return (w[i >> 6] >> (i & 63)) & 1u; }
  constexpr void set(std::size_t i) { w[i >> 6] |= uint64_t{1} << (i & 63); }
  void clear(std::size_t i) { w[i >> 6] &= ~(uint64_t{1} << (i & 63)); }
  void orWith(const StepMask& o) {
    for (std::size_t k = 0; k < kWords; ++k) w[k] |= o.w[k];
  }
  bool anyIn(const StepMask& o) const {
    uint64_t acc = 0;
    for (std::size_t k = 0; k < kWords; ++k) acc |= w[k] & o.w[k];
    return acc != 0;
  }
  void setAll(const StepMask& o) {
    for (std::size_t k = 0; k < kWords; ++k) w[k] = o.w[k];
  }
};

// The per-model bookkeeping of the activity engine (outside the state
// block): the dirty bits, the shadow of the state block and the request to
// retake it.
template <std::size_t NSteps>
struct Activity {
  StepMask<NSteps> dirty;
  std::unique_ptr<unsigned char[]> shadow;  // the state block's bytes, as last compared
  std::size_t stateOffset = 0;              // where the state block starts in the model object
  std::size_t stateSize = 0;
  bool resync = true;                       // retake the shadow, mark every step
  uint64_t stepRuns = 0;                    // combinational steps run (statistics)

  void prepare(std::size_t offset, std::size_t size) {
    stateOffset = offset;
    stateSize = size;
    shadow.reset(new unsigned char[size]());
    resync = true;
  }
};

// The engine's view of an Activity during an evaluation (Engine::pass's
// Act): a combinational step is due when its dirty bit or its always bit is
// set (the dirty bit is cleared as it runs), and every step that ran has its
// written units compared with the shadow.
template <class Access>
struct ActivePass {
  Activity<Access::kSteps>& activity;
  const unsigned char* object;  // the model object

  template <std::size_t I>
  [[gnu::always_inline]] inline bool due() {
    if (!(Access::kAlways.test(I) || activity.dirty.test(I))) return false;
    activity.dirty.clear(I);
    ++activity.stepRuns;
    return true;
  }

  // After step I ran: its written units against the shadow.
  template <std::size_t I, class Model>
  [[gnu::always_inline]] inline void after(const Model&) {
    constexpr std::size_t begin = Access::kWriteBegin[I], end = Access::kWriteBegin[I + 1];
    for (std::size_t k = begin; k < end; ++k) {
      const uint16_t u = Access::kWrites[k];
      if (Access::kUnit[u].memory) {
        // A memory marks its readers but the writer itself.
        const bool self = activity.dirty.test(I);
        activity.dirty.orWith(Access::kReaders[u]);
        if (!self) activity.dirty.clear(I);
      } else {
        compareUnit(u);
      }
    }
  }

  // At the start of an evaluation: the whole shadow retaken and every
  // combinational step marked if the host may have written the state, else
  // the units of the clock tick compared.
  void enter(const StepMask<Access::kSteps>& combinational) {
    if (activity.resync) {
      std::memcpy(activity.shadow.get(), object + activity.stateOffset, activity.stateSize);
      activity.dirty.setAll(combinational);
      activity.resync = false;
      return;
    }
    for (std::size_t k = 0; k < Access::kTickUnitCount; ++k) compareUnit(Access::kTickUnits[k]);
  }

  // Compares one unit of the model object with the shadow; on a difference
  // takes the new value and marks the unit's readers.
  [[gnu::always_inline]] inline void compareUnit(uint16_t u) {
    const StateUnit& unit = Access::kUnit[u];
    const unsigned char* now = object + unit.offset;
    unsigned char* was = activity.shadow.get() + (unit.offset - activity.stateOffset);
    bool differs;
    switch (unit.size) {
      case 1:
        differs = *now != *was;
        if (differs) *was = *now;
        break;
      case 2:
        differs = load<uint16_t>(now) != load<uint16_t>(was);
        if (differs) std::memcpy(was, now, 2);
        break;
      case 4:
        differs = load<uint32_t>(now) != load<uint32_t>(was);
        if (differs) std::memcpy(was, now, 4);
        break;
      case 8:
        differs = load<uint64_t>(now) != load<uint64_t>(was);
        if (differs) std::memcpy(was, now, 8);
        break;
      default:
        differs = std::memcmp(now, was, unit.size) != 0;
        if (differs) std::memcpy(was, now, unit.size);
        break;
    }
    if (differs) activity.dirty.orWith(Access::kReaders[u]);
  }

 private:
  template <class T>
  static T load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
};

// True when the step names of the access sets are those of the schedule, in
// order (access sets generated from an older schedule are refused).
template <class Schedule, class Access>
constexpr bool accessSetsMatch() {
  if (Schedule::kSteps.size() != Access::kSteps) return false;
  for (std::size_t i = 0; i < Access::kSteps; ++i) {
    const char* a = Schedule::kSteps[i].name;
    const char* b = Access::kStepName[i];
    for (; *a && *a == *b; ++a, ++b) {
    }
    if (*a != *b) return false;
  }
  return true;
}

}  // namespace eval
}  // namespace kivo
