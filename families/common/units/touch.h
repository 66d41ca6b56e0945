// Touch acquisition front end of a Qix converter, written once over a
// family's field view. In touch mode the converter's sequence runs a charge
// phase before each sampling phase; the front end's phase machine paces both
// with the converter's sampling counter, sets the drive level of each phase
// and hands the port logic the touch lines to drive.
//
// Phases 0-7; with k the sampling counter, s the latched sampling length, c
// the fixed charge count 3, mm and im the latched front-end mode bits: while
// k > 0 a phase holds (7 returns to 0); when k = 0 it moves on by nextPhase
// and k reloads with phaseLength(next) + 1. The charge phase ends when the
// next phase is 6 and k is 0, the touch sampling phase when the next phase is
// 0 and k is 0.
//
// The view V names the converter's and the front end's fields:
//   uint8_t& phase()  sampleCount()  delayCount()  driveLevel()
//   uint16_t& lineWordA()  lineWordB()
//   uint8_t state()  initCount()  accumCount()  sampleDelay()   (register bits 3-0)
//   bool mm()  im()  pol()            the latched front-end mode bits
//   uint8_t sampleLen()               the latched sampling length (5 bits)
//   uint8_t touchSampleLen()          the front end's sampling length for it
//   uint16_t latchedWordA()  latchedWordB()   the line words taken at set-up
//   uint16_t wordA()  wordB()         the line words of the current registers
#pragma once

#include <cstdint>

namespace kivo {
namespace units {
namespace touch {

constexpr unsigned kCharge = 3;

// The phase after `phase` once its count k has run out (kZero), or while it
// runs (phases hold, 7 returns to 0). Phase 0 waits for the sampling delay.
constexpr uint8_t nextPhase(unsigned phase, bool kZero, bool delayPending, unsigned s, bool mm, bool im) {
  const unsigned c = kCharge;
  if (!kZero) return (phase & 7u) == 7 ? 0 : static_cast<uint8_t>(phase & 7u);
  switch (phase & 7u) {
    case 0: return delayPending ? 0 : (im && !mm && c >= s) ? 6 : 1;
    case 1: return ((im && mm && c >= s) || (im && !mm) || (!im && !mm && c >= s)) ? 6 : 2;
    case 2: return (mm && !im) ? 3 : 6;
    case 3: return 4;
    case 4: return c < s ? 5 : 6;
    case 5: return 6;
    default: return 0;  // 6 and 7
  }
}

// The length of phase q (8-bit arithmetic): t is the front end's sampling
// length, s the latched sampling length.
constexpr uint8_t phaseLength(unsigned q, unsigned s, uint8_t t, bool mm, bool im) {
  const unsigned c = kCharge;
  unsigned r = s;
  switch (q & 7u) {
    case 0: r = t; break;
    case 1: r = (im && !mm && s > c) ? s - 1 - c : s; break;
    case 2:
      if (s > c && ((mm && im) || !mm)) r = s - 1 - c;
      else if (s == 0) r = 0;
      else r = (mm && !im) ? s : s - 1;
      break;
    case 3: r = (mm && !im) ? t : s; break;
    case 4: r = s; break;
    case 5: r = s > 3 ? s - 1 - c : s - 1; break;
    case 6: r = s > 3 ? c : s; break;
    default: r = s; break;
  }
  return static_cast<uint8_t>(r);
}

// The drive level of the coming phase.
constexpr bool driveLevel(unsigned next, bool mm, bool im, bool pol) {
  return ((next < 2) || im || (mm && (next == 2 || next == 3))) != pol;
}

// The front end counts: in the charge states once the initial delay is
// over, in the sampling states, and in the converting states while samples
// of the accumulation remain.
constexpr bool counts(uint8_t state, uint8_t initCount, uint8_t accumCount) {
  switch (state) {
    case 1:
    case 5: return initCount == 0;
    case 2:
    case 6: return true;
    case 3:
    case 7: return (accumCount & 0x3Fu) != 0;
    default: return false;
  }
}

// The touch lines handed to the port logic while the converter runs in touch
// mode: the latched drive word (drive select, pad state 2 or 3, a non-zero
// word B), the phase words (lines enable without drive select), or the
// phase words within the latched combined mask (both).
constexpr uint16_t pinDrive(bool on, bool driveSel, bool linesEn, uint8_t padState, uint16_t drive, uint16_t mask,
                            uint16_t a, uint16_t b) {
  if (!on) return 0;
  uint16_t r = 0;
  if (driveSel && (padState & 2u) && b != 0) r |= drive;
  if (linesEn && !driveSel) r |= a | b;
  if (linesEn && driveSel) r |= (a | b) & mask;
  return r & 0x3FFFu;
}

// What the coming converter tick does: whether the front end counts, its
// next phase, and whether its count has run out.
struct Step {
  bool counting = false;
  bool kZero = false;
  uint8_t next = 0;
};

template <class V>
inline Step step(V& v) {
  Step t;
  t.counting = counts(v.state(), v.initCount(), v.accumCount());
  t.kZero = v.sampleCount() == 0;
  t.next = nextPhase(v.phase(), t.kZero, (v.delayCount() & 0xFu) != 0, v.sampleLen() & 0x1Fu, v.mm(), v.im());
  return t;
}

// The charge phase ends at this tick; the touch sampling phase ends.
inline bool chargeEnds(const Step& t) { return t.counting && t.kZero && t.next == 6; }
inline bool samplingEnds(const Step& t) { return t.counting && t.kZero && t.next == 0; }

// The phase words: word B with the latched mode bit mm, else word A; from the
// current registers at a set-up, else from the words latched there.
template <class V>
inline void phaseWords(V& v, bool setUp) {
  const uint16_t a = setUp ? v.wordA() : v.latchedWordA();
  const uint16_t b = setUp ? v.wordB() : v.latchedWordB();
  v.lineWordA() = v.mm() ? 0 : a & 0x3FFFu;
  v.lineWordB() = v.mm() ? b & 0x3FFFu : 0;
}

// One converter tick in touch mode (after the set-up latches are taken): the
// phase, the sampling counter, the sampling delay, the drive level and the
// line words. `t` was formed from the values before the tick.
template <class V>
inline void tick(V& v, const Step& t, bool setUp, uint8_t sampleDelay) {
  const unsigned s = v.sampleLen() & 0x1Fu;
  if (setUp) {
    v.phase() = 0;
    v.sampleCount() = static_cast<uint8_t>(phaseLength(0, s, v.touchSampleLen(), v.mm(), v.im()) + 1u);
    v.delayCount() = sampleDelay & 0xFu;
    v.driveLevel() = v.pol() ? 0 : 1;
    phaseWords(v, true);
    return;
  }
  // Phase 0 waits with its count run out while the sampling delay counts.
  if (t.counting && (v.phase() & 7u) == 0 && t.kZero) {
    if ((v.delayCount() & 0xFu) != 0) v.delayCount() = static_cast<uint8_t>(v.delayCount() - 1u);
  } else if ((v.phase() & 7u) != 0 || !t.counting) {
    v.delayCount() = sampleDelay & 0xFu;
  }
  if (t.counting) {
    v.phase() = t.next;
    v.sampleCount() = t.kZero ? static_cast<uint8_t>(phaseLength(t.next, s, v.touchSampleLen(), v.mm(), v.im()) + 1u)
                              : static_cast<uint8_t>(v.sampleCount() - 1u);
    v.driveLevel() = driveLevel(t.next, v.mm(), v.im(), v.pol()) ? 1 : 0;
    phaseWords(v, false);
  } else {
    v.sampleCount() = static_cast<uint8_t>(phaseLength(t.next, s, v.touchSampleLen(), v.mm(), v.im()) + 1u);
  }
}

}  // namespace touch
}  // namespace units
}  // namespace kivo
