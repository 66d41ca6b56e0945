// Capture timer of the Qix families: a 16-bit counter with one
// compare/capture register, eight counting modes, an event input with an
// edge detector and an optional four-sample filter, one interrupt flag and
// one output. Written once over a family's field view.
//
// Registers (offset from the unit's base; all cleared by the peripheral reset):
//   0x00  bit 0 enable, bits 2-1 clock select (0 counter clock, 1 counter
//         clock / 2, 2 the 16-bit timer's count enable, 3 none), bit 4 clear
//         on the 16-bit timer's restart strobe, bit 6 run in standby (stored)
//   0x01  bits 2-0 mode, bit 4 output enable, bit 5 output level in modes
//         0-5, bit 6 asynchronous event path (mode 6)
//   0x04  bit 0 event enable, bit 4 edge (1 = the falling edge), bit 6 filter
//   0x05  bit 0 interrupt enable      0x06  bit 0 flag (write one to clear)
//   0x07  bit 0 running (read only)   0x08  bit 0 run while the debugger halts
//   0x09  the 16-bit access latch
//   0x0A/0x0B  counter, 0x0C/0x0D  compare/capture (low byte first through the
//         latch; the high-byte write stores both)
//
// Modes: 0 periodic (clear and flag at count = compare, never at 0), 1
// timeout check, 2 capture on event, 3 capture frequency, 4 capture pulse
// width, 5 frequency and pulse width, 6 single shot, 7 8-bit PWM (compare
// low byte the period, high byte the duty).
//
// The view V names one instance's fields:
//   uint8_t& enable(), clockSelect(), syncUpdate(), runStandby(), mode(),
//     outputEnable(), outputInit(), async(), eventEnable(), eventEdge(),
//     filter(), intEnable(), flag(), running(), debugRun(), temp()
//   uint16_t& count(), compare()
//   uint8_t& inState(), riseSeen(), fallSeen(), div2(), counting(), armed(),
//     pwDone(), periodDone(), pwmOut()
//   uint32_t slotWord() const          the unit's peripheral-bus slot word
//   bool peripheralReset() const
//   bool sampledInput() const           the event input after its two sampling flops
//   bool halted() const                 the debugger holds the CPU
//   bool timerCountEnable() const, timerRestart() const   the 16-bit timer's nets
//   uint8_t filterNext(unsigned index) const              the input filter's table
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"
#include "families/common/units/reg_helpers.h"

namespace kivo {
namespace units {
namespace capture {

// The access of a slot word: offsets 0x00-0x0F.
constexpr slot::Access access(uint32_t w) { return slot::access(w, 0x0Fu); }

enum Mode : unsigned { kPeriodic, kTimeout, kCapture, kFrequency, kPulseWidth, kFreqPulse, kSingleShot, kPwm };

// Index of the input filter's table: bits 2-0 state, bit 3 input, bit 4
// filter, bit 5 fall event, bit 6 rise event. The rise event is the input
// high in state 2 (filter) or 0; the fall event the input low in state 4
// (filter) or 6.
struct FilterStep {
  unsigned index;
  bool rise, fall;
};
constexpr FilterStep filterStep(unsigned state, bool in, bool filter) {
  const unsigned s = state & 7u;
  const bool rise = in && s == (filter ? 2u : 0u);
  const bool fall = !in && s == (filter ? 4u : 6u);
  return {s | (in ? 8u : 0u) | (filter ? 16u : 0u) | (fall ? 32u : 0u) | (rise ? 64u : 0u), rise, fall};
}

// The selected edge and the other one, from the latched rise and fall events.
template <class V>
inline bool edge(V& v) {
  return (v.eventEdge() & 1u) ? (v.fallSeen() & 1u) : (v.riseSeen() & 1u);
}
template <class V>
inline bool otherEdge(V& v) {
  return (v.eventEdge() & 1u) ? (v.riseSeen() & 1u) : (v.fallSeen() & 1u);
}

// The count tick: enabled and the selected clock.
template <class V>
inline bool tick(V& v) {
  if (!(v.enable() & 1u)) return false;
  switch (v.clockSelect() & 3u) {
    case 0: return true;
    case 1: return v.div2() & 1u;
    case 2: return v.timerCountEnable();
    default: return false;
  }
}

// The mode decode: what the coming tick does. All 0 while disabled.
struct Decode {
  bool count = false, clear = false, capture = false, flag = false, outSet = false, outClear = false;
};
template <class V>
inline Decode decode(V& v) {
  Decode d;
  if (!(v.enable() & 1u)) return d;
  const uint16_t cnt = v.count(), cmp = v.compare();
  const bool e = edge(v), o = otherEdge(v);
  const bool armed = v.armed() & 1u;
  switch (v.mode() & 7u) {
    case kPeriodic:
      d.count = true;
      d.clear = d.flag = cnt == cmp && cnt != 0;
      break;
    case kTimeout:
      d.clear = e;
      d.count = armed;
      d.flag = cnt == cmp && cnt != 0;
      break;
    case kCapture:
      d.count = true;
      d.capture = d.flag = e;
      break;
    case kFrequency:
      d.count = true;
      d.capture = d.flag = d.clear = e;
      break;
    case kPulseWidth:
      d.count = true;
      d.clear = e;
      d.capture = d.flag = o;
      break;
    case kFreqPulse:
      d.clear = e && !armed;
      d.flag = e && armed;
      d.count = (armed && !(v.periodDone() & 1u) && !e) || d.clear;
      d.capture = o && armed && !(v.pwDone() & 1u);
      break;
    case kSingleShot:
      if (cmp == 0) break;
      d.count = true;
      if ((e || ((v.eventEdge() & 1u) && o)) && !(v.counting() & 1u)) d.clear = true;
      if (cnt == cmp && !d.clear) d.count = false, d.flag = true;
      break;
    default: {  // kPwm
      d.count = true;
      const uint8_t p = static_cast<uint8_t>(cmp), c = static_cast<uint8_t>(cmp >> 8), low = static_cast<uint8_t>(cnt);
      if (p != 0 && c != 0) {
        if (c == static_cast<uint8_t>(p + 1)) {
          d.outSet = true;
        } else {
          d.outSet = low == 0;
          d.outClear = low == c;
        }
      } else {
        d.outClear = true;
      }
      d.clear = d.flag = low == p && p != 0;
      break;
    }
  }
  return d;
}

// Register clock: register writes and the access latch.
template <class V>
inline void registerClock(V& v) {
  if (v.peripheralReset()) {
    v.enable() = v.clockSelect() = v.syncUpdate() = v.runStandby() = 0;
    v.mode() = v.outputEnable() = v.outputInit() = v.async() = 0;
    v.eventEnable() = v.eventEdge() = v.filter() = v.intEnable() = v.debugRun() = v.temp() = 0;
    return;
  }
  const slot::Access a = access(v.slotWord());
  const unsigned r = a.offset;
  const uint8_t d = a.data;
  const bool wr = a.write;
  if (wr) {
    switch (r) {
      case 0x00:
        v.enable() = d & 1u, v.clockSelect() = (d >> 1) & 3u, v.syncUpdate() = (d >> 4) & 1u;
        v.runStandby() = (d >> 6) & 1u;
        break;
      case 0x01:
        v.mode() = d & 7u, v.outputEnable() = (d >> 4) & 1u, v.outputInit() = (d >> 5) & 1u, v.async() = (d >> 6) & 1u;
        break;
      case 0x04: v.eventEnable() = d & 1u, v.eventEdge() = (d >> 4) & 1u, v.filter() = (d >> 6) & 1u; break;
      case 0x05: v.intEnable() = d & 1u; break;
      case 0x08: v.debugRun() = d & 1u; break;
      default: break;
    }
  }
  if (wr && a.debug && r == 0x09) {
    v.temp() = d;
  } else if (a.read && !a.debug && (r == 0x0A || r == 0x0C)) {
    v.temp() = temp16::readLow(r == 0x0A ? v.count() : v.compare());
  } else if (wr && (r == 0x09 || r == 0x0A || r == 0x0C)) {
    v.temp() = d;
  }
}

// Count clock: the input filter, the mode helpers, counter, capture, flag
// and PWM output, and the CPU's 16-bit stores.
template <class V>
inline void countClock(V& v) {
  if (v.peripheralReset()) {
    v.count() = v.compare() = 0;
    v.flag() = v.running() = 0;
    v.inState() = v.riseSeen() = v.fallSeen() = v.div2() = v.counting() = 0;
    v.armed() = v.pwDone() = v.periodDone() = v.pwmOut() = 0;
    return;
  }
  const slot::Access a = access(v.slotWord());
  const unsigned r = a.offset;
  const uint8_t d = a.data;
  const bool wr = a.write, cpu = !a.debug;
  const bool halted = v.halted() && !(v.debugRun() & 1u);
  const unsigned mode = v.mode() & 7u;

  // Everything below reads the values from before the edge.
  const bool t = tick(v);
  const Decode dec = decode(v);
  const bool e = edge(v), o = otherEdge(v);
  const bool restart = (v.syncUpdate() & 1u) && v.timerRestart();
  const bool wasCounting = v.counting() & 1u;

  // Input filter and edge latches.
  if (!halted) {
    const FilterStep fs = filterStep(v.inState(), v.sampledInput(), v.filter() & 1u);
    v.inState() = v.filterNext(fs.index) & 7u;
    if (fs.rise) v.riseSeen() = 1;
    else if (t) v.riseSeen() = 0;
    if (fs.fall) v.fallSeen() = 1;
    else if (t) v.fallSeen() = 0;
  }
  // The divide-by-two stage.
  if (restart) v.div2() = 0;
  else if ((v.clockSelect() & 3u) == 1) v.div2() ^= 1u;

  // Mode helpers.
  const bool flagClearWrite = wr && cpu && r == 0x06 && (d & 1u);
  const bool compareRead = a.read && cpu && r == 0x0C;
  if (t) {
    v.counting() = dec.count;
    if (mode == kTimeout) {
      if (e) v.armed() = 1;
      else if (o) v.armed() = 0;
    } else if (mode == kFreqPulse) {
      if (e) {
        if (!(v.armed() & 1u)) v.armed() = 1;
        else v.periodDone() = 1;
      }
      if (o && (v.armed() & 1u)) v.pwDone() = 1;
    }
  }
  if (mode == kFreqPulse && (v.periodDone() & 1u) && (flagClearWrite || compareRead))
    v.armed() = v.pwDone() = v.periodDone() = 0;

  // Counter and capture, frozen while halted.
  if (!halted) {
    const uint16_t before = v.count();
    if (restart || (t && dec.clear)) v.count() = 0;
    else if (t && dec.count) v.count() = static_cast<uint16_t>(before + 1u);
    if (t && dec.capture) v.compare() = before;
  }
  // The CPU's 16-bit stores: the high byte with the latch; the debug master
  // reaches either byte.
  if (wr && (r == 0x0B || r == 0x0D || (!cpu && (r == 0x0A || r == 0x0C)))) {
    uint16_t& reg = (r & 0x0Eu) == 0x0A ? v.count() : v.compare();
    reg = cpu ? temp16::writeHigh(v.temp(), d) : temp16::writeByte(reg, r & 1u, d);
  }

  // Flag: a CPU write of one (or, in modes 2-5, a CPU read of the compare
  // low byte) clears and wins; the debug master stores.
  const bool set = t && dec.flag && (dec.count || wasCounting) && !halted;
  const bool readClear = compareRead && mode >= kCapture && mode <= kFreqPulse;
  v.flag() = readClear ? 0 : flags::writeOneToClear(v.flag(), set, wr && r == 0x06, !cpu, d, 1);

  if (dec.outSet) v.pwmOut() = 1;
  else if (dec.outClear) v.pwmOut() = 0;
  v.running() = dec.count;
}

// The read byte at offset r (debug: the access comes from the debug master).
template <class V>
inline uint8_t readByte(V& v, unsigned r, bool debug) {
  switch (r & 0x0Fu) {
    case 0x00:
      return static_cast<uint8_t>((v.enable() & 1u) | (v.clockSelect() & 3u) << 1 | (v.syncUpdate() & 1u) << 4 |
                                  (v.runStandby() & 1u) << 6);
    case 0x01:
      return static_cast<uint8_t>((v.mode() & 7u) | (v.outputEnable() & 1u) << 4 | (v.outputInit() & 1u) << 5 |
                                  (v.async() & 1u) << 6);
    case 0x04: return static_cast<uint8_t>((v.eventEnable() & 1u) | (v.eventEdge() & 1u) << 4 | (v.filter() & 1u) << 6);
    case 0x05: return v.intEnable() & 1u;
    case 0x06: return v.flag() & 1u;
    case 0x07: return v.running() & 1u;
    case 0x08: return v.debugRun() & 1u;
    case 0x09: return v.temp();
    case 0x0A: return static_cast<uint8_t>(v.count());
    case 0x0B: return debug ? static_cast<uint8_t>(v.count() >> 8) : v.temp();
    case 0x0C: return static_cast<uint8_t>(v.compare());
    case 0x0D: return debug ? static_cast<uint8_t>(v.compare() >> 8) : v.temp();
    default: return 0;
  }
}

// The asynchronous single-shot path (mode 6 with the asynchronous bit): the
// event edges set two release flops without the count clock (one on the
// rising edge, one on the falling edge; the falling one counts only with the
// edge bit set), and the flops' output enters the input stages in place of
// the event. The flops are held in reset until the timer is armed for a shot
// and again while the shot runs, so one event starts one shot and its level
// lasts until the shot has begun, long enough for the filter.
template <class V>
inline bool asyncArmed(V& v) {
  return (v.enable() & 1u) && (v.eventEnable() & 1u) && (v.mode() & 7u) == kSingleShot && (v.async() & 1u) &&
         !(v.counting() & 1u) && !v.peripheralReset();
}

// The output net (before the output enable).
template <class V>
inline bool output(V& v) {
  switch (v.mode() & 7u) {
    case kSingleShot: return (v.enable() & 1u) && (v.counting() & 1u);
    case kPwm: return (v.enable() & 1u) && (v.pwmOut() & 1u);
    default: return v.outputInit() & 1u;
  }
}

}  // namespace capture
}  // namespace units
}  // namespace kivo
