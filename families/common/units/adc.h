// Successive-approximation analog-to-digital converter of the Qix families,
// written once over a family's field view. The model has no analog inputs:
// each approximation step asks a fixed comparator decision (the view's
// `decision()`), and a host injects readings by poking the result registers.
//
// Registers (offset from the unit's base; reset values 0 unless said):
//   0x00  bit 0 enable, bit 1 free running, bit 2 8-bit result, bit 7 run
//         in standby (mask 0x87)
//   0x01  bits 2-0 samples to accumulate (1, 2, 4 ... 64; 7 as 6)
//   0x02  bits 2-0 prescaler, bits 5-4 reference, bit 6 sample capacitance
//         (mask 0x77)
//   0x03  bits 3-0 sampling delay, bit 4 vary the delay, bits 7-5 initial
//         delay
//   0x04  window mode (mask per family)  0x05  bits 4-0 sampling length
//   0x06  multiplexer position (bits 4-0; no analog effect)
//   0x08  bit 0 start (cleared by the result in single mode)
//   0x09  bit 0 start on event   0x0A  bit 0 result-ready, bit 1 window
//         interrupt enable   0x0B  the two flags (write one to clear)
//   0x0C  bit 0 run while the debugger halts   0x0D  the 16-bit access byte
//   0x10/0x11  result (read only; a low-byte read latches the high byte and
//         clears both flags)
//   0x12/0x13, 0x14/0x15  window low and high thresholds (low byte first
//         through 0x0D; the high-byte write stores both)
//   0x16  bits 2-0 calibration (reset 1; bit 0 quarter-duty prescaler tick)
//   0x17  bits 0, 2, 3 stored (reset 0x08)
//
// Clocks: the register clock runs for bus accesses and while the unit works,
// the core clock while it is enabled or settling, and the converter steps on
// the core-clock edges on which the prescaled tick rises. A family calls
// `edge()` once per register-clock edge with whether the core clock rose too;
// every next value is computed from the values before the edge.
//
// Main sequencer states: 0 idle, 1/5 touch charge phase (single / free
// running), 2/6 sampling, 3/7 converting, 4 done, 8 initial delay.
//
// The view V names one unit's fields (uint8_t& unless said):
//   ctrlA() ctrlB() ctrlC() ctrlD() ctrlE() sampCtrl() command() evCtrl()
//   intCtrl() intFlags() dbgCtrl() temp() calib() misc17()
//   uint16_t& res() winLt() winHt() sarValue() accum() sum() prescCount()
//     latchedWinLt() latchedWinHt()
//   sarState() initCount() delayCount() sampleCount() accumCount()
//   startPending() tickReg() latchedSampleNum() latchedSampleLen()
//   latchedRefSel() irq() irqStandby()
//   uint8_t muxPos(); void writeMuxPos(uint8_t)   offset 0x06
//   uint8_t mainState()              the main sequencer state
//   void setMainState(uint8_t)       the unit's own main-state register, or
//                                    nothing where another step keeps it
//   bool initPending()               the next sequence takes the initial delay
//   bool eventPending()              a start event waits to set `start`
//   bool decision()                  the comparator decision of every step
//   uint16_t windowInput(const Comb&)   the value the window compares
//   uint8_t initReload(unsigned initDelay)
//   uint8_t sampleLength(unsigned len)  the sampling time's reload value - 1
//   bool touchMode()                 the sequencer runs the charge phases
//   touch::Step touchStep()          the touch front end's coming step
//                                    (families/common/units/touch.h)
//   void touchTick(const touch::Step&, bool setUp)   its tick in touch mode
//   bool startSeen()                 the sequencer may take a pending start
//   void stopExtra()                 further state while the unit does not run
//   uint8_t ctrlEMask(); uint16_t resMask()
//   unsigned offsetOf(uint32_t slotWord)   the register offset in the slot
//   uint32_t slotWord(); bool peripheralReset()
//   bool sleepMode1(), sleepMode2(), halted()
//   void result(const Comb&)         the conversion value at the result strobe
//   void setUpExtra()                further latches of a sequence set-up
//   void resetExtra()                further registers' reset
//   uint8_t readExtra(unsigned off, bool debug)   registers beyond 0x17
//   void writeExtra(unsigned off, uint8_t d, bool debug)
//   bool readExtraEffects(unsigned off)   a CPU read's side effects; true
//                                    when the read clears the flags
#pragma once

#include <cstdint>

#include "families/common/units/reg_helpers.h"
#include "families/common/units/touch.h"

namespace kivo {
namespace units {
namespace adc {

// Slot word bits.
constexpr uint32_t kDebugMaster = 1u << 0;
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kWrite = 1u << 8;
constexpr uint32_t kRead = 1u << 9;
constexpr uint8_t dataOf(uint32_t w) { return static_cast<uint8_t>(w >> 10); }
constexpr bool isWrite(uint32_t w) { return (w & (kSelect | kWrite)) == (kSelect | kWrite); }
constexpr bool isRead(uint32_t w) { return (w & (kSelect | kRead)) == (kSelect | kRead); }
constexpr bool isDebug(uint32_t w) { return (w & kDebugMaster) != 0; }

// Register offsets.
enum Offset : unsigned {
  kCtrlA = 0x00, kCtrlB = 0x01, kCtrlC = 0x02, kCtrlD = 0x03, kCtrlE = 0x04, kSampCtrl = 0x05,
  kMuxPos = 0x06, kCommand = 0x08, kEvCtrl = 0x09, kIntCtrl = 0x0A, kIntFlags = 0x0B, kDbgCtrl = 0x0C,
  kTemp = 0x0D, kResLow = 0x10, kResHigh = 0x11, kWinLtLow = 0x12, kWinLtHigh = 0x13, kWinHtLow = 0x14,
  kWinHtHigh = 0x15, kCalib = 0x16, kMisc17 = 0x17,
};

// Main sequencer states.
enum State : uint8_t {
  kIdle = 0, kChargeSingle = 1, kSampleSingle = 2, kConvertSingle = 3, kDone = 4, kChargeFree = 5,
  kSampleFree = 6, kConvertFree = 7, kInitDelay = 8,
};

// ---- pure pieces -------------------------------------------------------------

// Step-sequence table: 0..10 advance, 11 holds, 12-15 return to 0.
constexpr uint8_t sarNext(uint8_t s) { return s <= 10 ? static_cast<uint8_t>(s + 1) : s == 11 ? 11 : 0; }

// Samples still to take after the first, by samples-to-accumulate code.
constexpr uint8_t accumReload(unsigned sampleNum) {
  constexpr uint8_t t[8] = {0, 1, 3, 7, 15, 31, 63, 63};
  return t[sampleNum & 7u];
}

// The window result: mode bits 2-0, value below the low threshold, above the
// high one. 0 none, 1 below, 2 above, 3 inside, 4 outside, 5-7 never.
constexpr bool windowHit(unsigned mode, bool below, bool above) {
  switch (mode & 7u) {
    case 1: return below;
    case 2: return above;
    case 3: return !below && !above;
    case 4: return below || above;
    default: return false;
  }
}

// The approximation register after step `s` with comparator decision `d`:
// steps 0 and 12-15 load the mid-scale trial 0x200; step k = 1..9 keeps the
// decision in bit 10-k and tries bit 9-k; step 10 keeps the decision in bit
// 0; step 11 holds. Ten steps of decision d leave every bit equal to d.
constexpr uint16_t sarStep(uint8_t s, uint16_t value, bool d) {
  if (s == 0 || s >= 12) return 0x200;
  if (s == 11) return value & 0x3FFu;
  const unsigned keep = 10u - s;
  uint16_t v = static_cast<uint16_t>((value & ~(1u << keep)) | (d ? 1u << keep : 0u));
  if (s <= 9) v = static_cast<uint16_t>(v | (1u << (keep - 1)));
  return v & 0x3FFu;
}

// Masks of the registers a write stores.
constexpr uint8_t kCtrlAMask = 0x87, kCtrlBMask = 0x07, kCtrlCMask = 0x77, kSampMask = 0x1F, kCalibMask = 0x07,
                  kMisc17Mask = 0x0D;

// ---- combinational state of the unit -------------------------------------------

// What the coming core-clock edge does, from the values before it.
struct Comb {
  bool running = false;      // the unit runs (else everything reloads)
  bool startRequest = false; // `start` AND enable AND not frozen by the debugger
  bool tick = false;         // the converter steps at this core edge
  bool tickSignal = false;   // the prescaler's tick signal before registering
  bool setUp = false;        // a sequence is set up (latches taken)
  bool seqStart = false;     // the step that starts a sequence
  bool samplingEnds = false; // a sampling phase ends at this tick
  bool sarAt10 = false;      // the approximation reaches its last step
  bool resultStrobe = false; // the last sample of an accumulation converted
  bool windowHit = false;    // the window condition at the result strobe
  uint8_t mainNext = 0;      // the main state after the edge
  uint16_t sarNextValue = 0; // the approximation register after the tick
  uint16_t value = 0;        // the conversion value of this step (selected width)
  uint16_t sum = 0;          // value plus the running accumulation
  touch::Step fe;            // the touch front end's step (touch mode)
};

template <class V>
inline bool frozen(V& v) {
  // The debugger holds the CPU, the unit waits between sequences and may not
  // run while halted.
  const uint8_t s = v.mainState();
  return v.halted() && !(v.dbgCtrl() & 1u) && (s == kIdle || s == kDone);
}

template <class V>
inline Comb comb(V& v) {
  Comb c;
  const bool enable = v.ctrlA() & 1u, freeRun = (v.ctrlA() >> 1) & 1u, res8 = (v.ctrlA() >> 2) & 1u;
  const bool standby = (v.ctrlA() >> 7) & 1u;
  const bool m1 = v.sleepMode1(), m2 = v.sleepMode2();
  c.startRequest = (v.command() & 1u) && enable && !frozen(v);
  c.running = enable && ((!m1 && !m2) || (v.irq() & 3u) || (m1 && standby && (v.startPending() & 1u)));
  if (!c.running) {
    c.mainNext = kIdle;
    return c;
  }
  // Prescaler tick: bit `prescale` of the counter (quarter duty with
  // calibration bit 0 and a non-zero prescaler); the registered copy rising
  // is the converter's step.
  const unsigned p = v.ctrlC() & 7u;
  const uint16_t cnt = v.prescCount();
  bool sig = (cnt >> p) & 1u;
  if ((v.calib() & 1u) && p != 0) sig = sig && ((cnt >> (p - 1)) & 1u);
  const bool newStart = (v.startPending() & 1u) == 0 && c.startRequest;
  if (newStart) sig = false;  // the counter restarts with a new start
  c.tickSignal = sig;
  c.tick = sig && !(v.tickReg() & 1u);

  const uint8_t s = v.mainState();
  const bool pending = (v.startPending() & 1u) && v.startSeen();
  const bool touch = v.touchMode();
  if (touch) c.fe = v.touchStep();
  const bool init = v.initPending();
  const bool initDelay = ((v.ctrlD() >> 5) & 7u) != 0;
  const uint8_t sar = v.sarState();
  c.sarAt10 = sar == 10;
  const bool samplingState = s == kSampleSingle || s == kSampleFree;
  if (touch)
    c.samplingEnds = samplingState && touch::samplingEnds(c.fe);
  else
    c.samplingEnds = samplingState && (v.delayCount() & 0xFu) == 0 &&
                     ((v.sampleCount() & 0xFFu) == 0 || (v.latchedSampleLen() & 0x1Fu) == 0);
  c.resultStrobe = c.tick && c.sarAt10 && (s == kConvertSingle || s == kConvertFree) && (v.accumCount() & 0x3Fu) == 0;
  c.sarNextValue = sarStep(sar, v.sarValue(), v.decision());
  c.value = res8 ? static_cast<uint16_t>((c.sarNextValue >> 2) & 0xFFu) : c.sarNextValue;
  c.sum = static_cast<uint16_t>(c.value + v.accum());

  // Next main state (on a tick; else it holds).
  uint8_t n = s;
  const auto begin = [&](bool afterDone) -> uint8_t {
    if (touch) return freeRun ? kChargeFree : kChargeSingle;
    if (initDelay && (!afterDone || init)) return kInitDelay;
    return freeRun ? kSampleFree : kSampleSingle;
  };
  switch (s) {
    case kIdle: n = pending ? begin(false) : uint8_t{kIdle}; break;
    case kDone: n = pending ? begin(true) : uint8_t{kDone}; break;
    // The charge phase ends with the front end's charge phases.
    case kChargeSingle: n = touch::chargeEnds(c.fe) ? kSampleSingle : kChargeSingle; break;
    case kChargeFree: n = touch::chargeEnds(c.fe) ? kSampleFree : kChargeFree; break;
    case kSampleSingle: n = c.samplingEnds ? kConvertSingle : kSampleSingle; break;
    case kSampleFree: n = c.samplingEnds ? kConvertFree : kSampleFree; break;
    case kConvertSingle:
      n = c.sarAt10 ? (c.resultStrobe ? kDone : kSampleSingle) : kConvertSingle;
      break;
    case kConvertFree:
      if (c.sarAt10) {
        if (c.resultStrobe) {
          if (touch) n = init ? kChargeFree : kSampleFree;
          else n = (initDelay && init) ? kInitDelay : kSampleFree;
        } else {
          n = kSampleFree;
        }
      }
      break;
    case kInitDelay: n = v.initCount() == 0 ? (freeRun ? kSampleFree : kSampleSingle) : kInitDelay; break;
    default: n = kIdle; break;
  }
  c.setUp = c.tick && (s == kIdle || s == kDone) && pending;
  c.seqStart = c.tick && (c.setUp || (s == kInitDelay && v.initCount() == 0) ||
                          ((s == kChargeSingle || s == kChargeFree) && v.initCount() == 0));
  c.mainNext = c.tick ? n : s;
  if (c.resultStrobe) {
    const uint16_t w = v.windowInput(c);
    const bool below = w < v.latchedWinLt(), above = w > v.latchedWinHt();
    c.windowHit = windowHit(v.ctrlE(), below, above);
  }
  return c;
}

// ---- register side ---------------------------------------------------------------

// The byte a read of `off` returns (without its side effects).
template <class V>
inline uint8_t readByte(V& v, unsigned off, bool debug) {
  switch (off) {
    case kCtrlA: return v.ctrlA();
    case kCtrlB: return v.ctrlB();
    case kCtrlC: return v.ctrlC();
    case kCtrlD: return v.ctrlD();
    case kCtrlE: return v.ctrlE();
    case kSampCtrl: return v.sampCtrl();
    case kMuxPos: return v.muxPos() & 0x1Fu;
    case kCommand: return v.command() & 1u;
    case kEvCtrl: return v.evCtrl() & 1u;
    case kIntCtrl: return v.intCtrl() & 3u;
    case kIntFlags: return v.intFlags() & 3u;
    case kDbgCtrl: return v.dbgCtrl() & 1u;
    case kTemp: return v.temp();
    case kResLow: return static_cast<uint8_t>(v.res());
    case kResHigh: return debug ? static_cast<uint8_t>(v.res() >> 8) : v.temp();
    case kWinLtLow: return static_cast<uint8_t>(v.winLt());
    case kWinLtHigh: return static_cast<uint8_t>(v.winLt() >> 8);
    case kWinHtLow: return static_cast<uint8_t>(v.winHt());
    case kWinHtHigh: return static_cast<uint8_t>(v.winHt() >> 8);
    case kCalib: return v.calib();
    case kMisc17: return v.misc17();
    default: return v.readExtra(off, debug);
  }
}

// Reset values of the registers and the core state.
template <class V>
inline void reset(V& v) {
  v.ctrlA() = v.ctrlB() = v.ctrlC() = v.ctrlD() = v.ctrlE() = v.sampCtrl() = 0;
  v.writeMuxPos(0);
  v.resetExtra();
  v.command() = v.evCtrl() = v.intCtrl() = v.intFlags() = v.dbgCtrl() = v.temp() = 0;
  v.res() = v.winLt() = v.winHt() = 0;
  v.calib() = 1;
  v.misc17() = 0x08;
  v.sarState() = 0;
  v.sarValue() = 0x200;
  v.accum() = v.sum() = v.prescCount() = 0;
  v.initCount() = v.delayCount() = v.sampleCount() = v.accumCount() = 0;
  v.startPending() = v.tickReg() = 0;
  v.latchedSampleNum() = v.latchedSampleLen() = v.latchedRefSel() = 0;
  v.latchedWinLt() = v.latchedWinHt() = 0;
  v.setMainState(kIdle);
}

// The core clock's and the converter's statements of one edge.
template <class V>
inline void coreEdge(V& v, const Comb& c) {
  if (!c.running) {
    // A unit that does not run holds every counter at its reload value.
    v.startPending() = c.startRequest ? 1 : 0;
    v.prescCount() = 0;
    v.tickReg() = 0;
    v.sarState() = 0;
    v.sarValue() = 0x200;
    v.accum() = 0;
    v.initCount() = v.initReload((v.ctrlD() >> 5) & 7u);
    v.delayCount() = v.ctrlD() & 0xFu;
    v.sampleCount() = static_cast<uint8_t>(v.sampleLength(v.latchedSampleLen()) + 1u);
    v.accumCount() = accumReload(v.latchedSampleNum());
    v.setMainState(kIdle);
    v.stopExtra();
    return;
  }
  const bool newStart = !(v.startPending() & 1u) && c.startRequest;
  v.startPending() = c.startRequest ? 1 : 0;
  v.prescCount() = newStart ? 0 : static_cast<uint16_t>((v.prescCount() + 1u) & 0x1FFu);
  v.tickReg() = c.tickSignal ? 1 : 0;
  if (!c.tick) return;

  const uint8_t s = v.mainState();
  v.setMainState(c.mainNext);
  if (c.setUp) {
    v.latchedSampleNum() = v.ctrlB() & 7u;
    v.latchedSampleLen() = v.sampCtrl() & 0x1Fu;
    v.latchedRefSel() = (v.ctrlC() >> 4) & 3u;
    v.latchedWinLt() = v.winLt();
    v.latchedWinHt() = v.winHt();
    v.setUpExtra();
  }
  const uint8_t sampleNum = c.setUp ? (v.ctrlB() & 7u) : v.latchedSampleNum();
  // Initial delay: counts down in state 8 and the charge phases, reloads
  // elsewhere (only while the initial delay is pending).
  if (s == kInitDelay || s == kChargeSingle || s == kChargeFree) {
    if (v.initCount() != 0) v.initCount() = static_cast<uint8_t>(v.initCount() - 1u);
  } else {
    v.initCount() = v.initPending() ? v.initReload((v.ctrlD() >> 5) & 7u) : 0;
  }
  // Sampling: the delay first, then the sampling time; in touch mode the
  // front end paces the sampling counter.
  if (v.touchMode()) {
    v.touchTick(c.fe, c.setUp);
  } else if ((s == kSampleSingle || s == kSampleFree) && !c.samplingEnds) {
    if ((v.delayCount() & 0xFu) != 0)
      v.delayCount() = static_cast<uint8_t>(v.delayCount() - 1u);
    else if (v.sampleCount() != 0)
      v.sampleCount() = static_cast<uint8_t>(v.sampleCount() - 1u);
  } else {
    v.delayCount() = v.ctrlD() & 0xFu;
    v.sampleCount() = static_cast<uint8_t>(v.sampleLength(c.setUp ? (v.sampCtrl() & 0x1Fu) : v.latchedSampleLen()) + 1u);
  }
  // Approximation: one step per tick while converting.
  const bool converting = s == kConvertSingle || s == kConvertFree;
  if (converting && !c.sarAt10) {
    v.sarValue() = c.sarNextValue;
    v.sarState() = sarNext(v.sarState());
  } else {
    v.sarState() = 0;
    v.sarValue() = 0x200;
  }
  // Accumulation.
  v.sum() = c.sum;
  if (c.resultStrobe) {
    v.accum() = 0;
    v.accumCount() = accumReload(sampleNum);
    v.result(c);
  } else if (converting && c.sarAt10) {
    v.accum() = c.sum;
    v.accumCount() = static_cast<uint8_t>((v.accumCount() - 1u) & 0x3Fu);
  } else if (s == kIdle || s == kDone) {
    v.accumCount() = accumReload(sampleNum);
  }
}

// The core clock must run: enabled, or state left to settle.
template <class V>
inline bool needsCore(V& v) {
  return (v.ctrlA() & 1u) || v.mainState() != kIdle || v.prescCount() != 0 || (v.tickReg() & 1u) ||
         (v.startPending() & 1u) || v.sarState() != 0 || v.accum() != 0;
}

// One register-clock edge (and, with `core`, the core clock's and the
// converter's): all next values from the values before the edge.
template <class V>
inline void edge(V& v, bool core) {
  if (v.peripheralReset()) {
    reset(v);
    return;
  }
  const Comb c = comb(v);
  const uint32_t w = v.slotWord();
  const bool wr = isWrite(w), rd = isRead(w), dbg = isDebug(w);
  const unsigned off = v.offsetOf(w);
  const uint8_t d = dataOf(w);
  const bool enable = v.ctrlA() & 1u, freeRun = (v.ctrlA() >> 1) & 1u;
  const bool strobe = core && c.resultStrobe;

  // Read side effects (CPU reads only): the low result byte latches the high
  // byte and clears both flags; a set in the same clock is lost.
  bool readClears = false;
  if (rd && !dbg) {
    if (off == kResLow) {
      v.temp() = temp16::readLow(v.res());
      readClears = true;
    } else {
      readClears = v.readExtraEffects(off);
    }
  }

  // Flags: the result strobe sets them while enabled; a CPU write of one
  // clears (and wins); the debug master stores.
  uint8_t flags = v.intFlags() & 3u;
  if (strobe && enable) flags |= static_cast<uint8_t>(1u | (c.windowHit ? 2u : 0u));
  if (readClears) flags = 0;

  // `start`: written 1 sets; a start event sets; the single-mode result and a
  // cleared enable clear.
  uint8_t start = v.command() & 1u;
  if (wr && off == kCommand && (d & 1u)) start = 1;
  if (enable && (v.evCtrl() & 1u) && v.eventPending() && !frozen(v) && !v.sleepMode2() &&
      !(v.sleepMode1() && !((v.ctrlA() >> 7) & 1u)))
    start = 1;
  if (strobe && !freeRun) start = 0;
  if (wr && dbg && off == kCommand) start = d & 1u;
  if (!enable) start = 0;

  uint8_t ctrlD = v.ctrlD();
  if (wr) {
    switch (off) {
      case kCtrlA: v.ctrlA() = d & kCtrlAMask; break;
      case kCtrlB: v.ctrlB() = d & kCtrlBMask; break;
      case kCtrlC: v.ctrlC() = d & kCtrlCMask; break;
      case kCtrlD: ctrlD = d; break;
      case kCtrlE: v.ctrlE() = d & v.ctrlEMask(); break;
      case kSampCtrl: v.sampCtrl() = d & kSampMask; break;
      case kMuxPos: v.writeMuxPos(d & 0x1Fu); break;
      case kCommand: break;
      case kEvCtrl: v.evCtrl() = d & 1u; break;
      case kIntCtrl: v.intCtrl() = d & 3u; break;
      case kIntFlags: flags = dbg ? (d & 3u) : static_cast<uint8_t>(flags & ~d & 3u); break;
      case kDbgCtrl: v.dbgCtrl() = d & 1u; break;
      case kTemp: v.temp() = d; break;
      case kResLow:
      case kResHigh:
        // Read only to the CPU; the debug master stores the byte.
        if (dbg) v.res() = static_cast<uint16_t>(temp16::writeByte(v.res(), off == kResHigh, d) & v.resMask());
        break;
      case kWinLtLow:
        if (dbg) v.winLt() = temp16::writeByte(v.winLt(), false, d);
        else v.temp() = d;
        break;
      case kWinLtHigh: v.winLt() = temp16::writeHigh(v.temp(), d); break;
      case kWinHtLow:
        if (dbg) v.winHt() = temp16::writeByte(v.winHt(), false, d);
        else v.temp() = d;
        break;
      case kWinHtHigh: v.winHt() = temp16::writeHigh(v.temp(), d); break;
      case kCalib: v.calib() = d & kCalibMask; break;
      case kMisc17: v.misc17() = d & kMisc17Mask; break;
      default: v.writeExtra(off, d, dbg); break;
    }
  }
  // The delay variation advances the sampling delay once per sample and
  // overrides a write in the same clock.
  if (core && c.tick && c.samplingEnds && ((v.ctrlD() >> 4) & 1u))
    ctrlD = static_cast<uint8_t>((v.ctrlD() & 0xF0u) | ((v.ctrlD() + 1u) & 0x0Fu));
  v.ctrlD() = ctrlD;
  v.intFlags() = flags;
  v.command() = start;

  if (core) coreEdge(v, c);
}

// The interrupt requests after an edge: flags AND enables, and their copy
// while the unit runs in standby.
template <class V>
inline void irqs(V& v) {
  v.irq() = static_cast<uint8_t>(v.intFlags() & v.intCtrl() & 3u);
  v.irqStandby() = ((v.ctrlA() >> 7) & 1u) ? v.irq() : 0;
}

}  // namespace adc
}  // namespace units
}  // namespace kivo
