// 16-bit timer/counter of the Qix families: a counter with a period register,
// three compare channels with waveform outputs, double-buffered period and
// compare values, event-driven counting, five interrupt lines and five event
// outputs; or two independent 8-bit down-counters (split mode). Written once
// over a family's field view.
//
// Registers (offset from the unit's base; the peripheral reset clears them,
// the period and its buffer to 0xFFFF):
//   0x00  bit 0 enable, bits 3-1 clock select (prescaler /1, 2, 4, 8, 16,
//         64, 256, 1024)
//   0x01  bits 2-0 waveform mode, bit 3 auto lock-update, bits 6-4 compare
//         output enables
//   0x02  bits 2-0 low outputs, bits 6-4 high outputs (split mode only)
//   0x03  bit 0 split mode
//   0x04 / 0x05  command state, write one to clear / set: bit 0 count down,
//         bit 1 lock update, bits 3-2 command (1 update, 2 restart, 3 reset)
//   0x06 / 0x07  buffer valid, clear / set: bit 0 period, bits 3-1 compare 0-2
//   0x09  bit 0 count on event, bits 2-1 event action
//   0x0A  interrupt enables: bit 0 overflow (low underflow in split mode),
//         bit 1 high underflow, bits 6-4 compare 0-2
//   0x0B  flags, same layout, write one to clear (the debug master stores)
//   0x0C  reads the flags; writing one raises that flag's set condition
//   0x0E  bit 0 keep running while the debugger holds the CPU
//   0x0F  the 16-bit access latch (a status byte in split mode)
//   0x20/21 count, 0x26/27 period, 0x28-0x2D compare 0-2,
//   0x36/37 period buffer, 0x38-0x3D compare buffers 0-2: low byte first
//         through the latch (the high-byte write stores both); byte access
//         while frozen, in split mode and for the debug master.
//
// The view V names one instance's fields:
//   uint8_t& runCtrl(), modeCtrl(), outputValue(), splitCtrl(), cmdState(),
//     bufferValid(), eventCtrl(), intCtrl(), flagOvf(), flagHunf(), flagCmp(),
//     debugCtrl(), temp()
//   uint16_t& count(), period(), compare(n), periodBuffer(), compareBuffer(n)
//   uint16_t& prescaler(), taps()   the prescaler counter and its tap word
//   uint8_t& tick()                 the registered prescaler tap
//   uint8_t& eventPrev(), bottomHistory(), restartLo(), restartHi(),
//     eventPulses(), events(), intLines()
//   uint32_t slotWord() const       the unit's peripheral-bus slot word
//   bool peripheralReset() const, halted() const
//   uint8_t sleepModeOnehot() const bit 1 standby, bit 2 power-down
//   bool eventA() const             event input A
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"
#include "families/common/units/reg_helpers.h"

namespace kivo {
namespace units {
namespace timer16 {

using slot::Access;
// The access of a slot word: offsets 0x00-0x3F.
constexpr Access access(uint32_t w) { return slot::access(w, 0x3Fu); }

// The 16-bit registers by offset.
enum Reg16 : int { kNone = -1, kCount, kPeriod, kPeriodBuf, kCmp0, kCmp1, kCmp2, kCmpBuf0, kCmpBuf1, kCmpBuf2 };
constexpr int reg16Of(unsigned off) {
  switch (off & 0x3Eu) {
    case 0x20: return kCount;
    case 0x26: return kPeriod;
    case 0x28: return kCmp0;
    case 0x2A: return kCmp1;
    case 0x2C: return kCmp2;
    case 0x36: return kPeriodBuf;
    case 0x38: return kCmpBuf0;
    case 0x3A: return kCmpBuf1;
    case 0x3C: return kCmpBuf2;
    default: return kNone;
  }
}
template <class V>
inline uint16_t& reg16(V& v, int r) {
  switch (r) {
    case kCount: return v.count();
    case kPeriod: return v.period();
    case kPeriodBuf: return v.periodBuffer();
    case kCmp0: case kCmp1: case kCmp2: return v.compare(unsigned(r - kCmp0));
    default: return v.compareBuffer(unsigned(r - kCmpBuf0) % 3u);
  }
}

// Prescaler tap of each clock select: 0 every clock, else tap k (one clock
// in 2^(k+1)).
constexpr int kTap[8] = {-1, 0, 1, 2, 3, 5, 7, 9};
// The tap word: bit k = AND of prescaler bits 0..k.
constexpr uint16_t tapWord(uint16_t p) {
  uint16_t taps = 0, all = 1;
  for (unsigned k = 0; k < 15; ++k) {
    all &= (p >> k) & 1u;
    taps |= static_cast<uint16_t>(all << k);
  }
  return taps;
}

template <class V>
inline bool split(V& v) { return v.splitCtrl() & 1u; }
template <class V>
inline bool enabled(V& v) { return v.runCtrl() & 1u; }
template <class V>
inline bool frozen(V& v) { return v.halted() && !(v.debugCtrl() & 1u); }
template <class V>
inline bool idle(V& v) { return !enabled(v) || frozen(v); }

// The prescaler runs while enabled and not in standby or power-down.
template <class V>
inline bool prescalerRun(V& v) { return enabled(v) && !(v.sleepModeOnehot() & 6u); }

// What keeps the timer clock running.
template <class V>
inline bool clockRequest(V& v) {
  const uint32_t w = v.slotWord();
  const Access a = access(w);
  const bool reg16Sel = (w & slot::kSelect) && reg16Of(a.offset) != kNone;
  return split(v) || prescalerRun(v) || reg16Sel || a.write || v.peripheralReset() || (v.cmdState() & 0x0Cu);
}

// On each main-clock edge: the prescaler and its tap word.
template <class V>
inline void prescalerClock(V& v) {
  if (v.peripheralReset()) {
    v.prescaler() = 0;
  } else if (prescalerRun(v)) {
    v.prescaler() = static_cast<uint16_t>((v.prescaler() + 1u) & 0x7FFFu);
  }
  v.taps() = tapWord(v.prescaler());
}

// The tap chosen by the clock select, as the timer clock registers it.
template <class V>
inline uint8_t selectedTap(V& v) {
  const int k = kTap[(v.runCtrl() >> 1) & 7u];
  return k < 0 ? 1 : static_cast<uint8_t>((v.taps() >> k) & 1u);
}

// The bus side of one access: byte mode, byte enables, the write value.
struct Bus {
  Access a;
  int reg = kNone;  // the 16-bit register addressed
  bool byteMode = false;
  uint8_t byteEn = 0;  // bit 0 low byte, bit 1 high byte
  uint16_t wrValue = 0;
  bool bufWriteDone = false;
};
template <class V>
inline Bus bus(V& v) {
  Bus b;
  b.a = access(v.slotWord());
  b.reg = (b.a.write || b.a.read) ? reg16Of(b.a.offset) : kNone;
  b.byteMode = frozen(v) || split(v) || b.a.debug;
  const bool odd = b.a.offset & 1u;
  if (b.a.write && b.reg != kNone) {
    if (b.byteMode) {
      b.byteEn = odd ? 2 : 1;
      b.wrValue = static_cast<uint16_t>(b.a.data * 0x0101u);
    } else if (odd) {
      b.byteEn = 3;
      b.wrValue = static_cast<uint16_t>(b.a.data << 8 | v.temp());
    }
  }
  b.bufWriteDone = ((b.byteEn & 1u) && b.byteMode) || (b.byteEn & 2u);
  return b;
}

// The count enable that other units read (the capture timers' clock select
// 2): the count strobe of nets(), without the rest of the decode.
template <class V>
inline bool countStrobe(V& v) {
  if (!enabled(v) || frozen(v)) return false;
  const bool tick = v.tick() & 1u;
  if (!(v.eventCtrl() & 1u)) return tick;
  const bool a = v.eventA(), prev = v.eventPrev() & 1u;
  switch ((v.eventCtrl() >> 1) & 3u) {
    case 0: return a && !prev;
    case 1: return a != prev;
    case 2: return tick && a;
    default: return tick;
  }
}

// The counting nets: what the coming timer clock edge does.
struct Nets {
  bool strobe = false, down = false, dirSet = false, dirClear = false;
  bool top = false, zeroLo = false, zeroHi = false, cntZero = false;
  uint8_t match = 0, hiMatch = 0;  // compare channels
  uint16_t countNext = 0;
  bool ovfSet = false, hunfSet = false;
  uint8_t cmpSet = 0, hcmpSet = 0;
  bool update = false;
  uint8_t cmdSet = 0, cmdClear = 0, bvSet = 0, bvClear = 0;
  bool resetLo = false, resetHi = false, restartLoNext = false, restartHiNext = false;
  uint8_t waveNext = 0, waveHiNext = 0;
};

template <class V>
inline unsigned waveMode(V& v) { return split(v) ? 3u : (v.modeCtrl() & 7u); }

template <class V>
inline Nets nets(V& v, const Bus& b) {
  Nets n;
  const bool sp = split(v), en = enabled(v), fr = frozen(v);
  const unsigned wm = waveMode(v);
  const bool pwm = wm >= 2;
  const bool dir = (v.cmdState() & 1u) || sp;
  // Count strobe; event action 3 counts on the ticks in the direction of event input A.
  n.strobe = countStrobe(v);
  n.down = dir;
  if (en && (v.eventCtrl() & 7u) == 7u) {
    const bool a = v.eventA();
    n.down = a;
    if (n.strobe) (a ? n.dirSet : n.dirClear) = true;
  }

  const uint16_t cnt = v.count();
  const uint8_t lo = static_cast<uint8_t>(cnt), hi = static_cast<uint8_t>(cnt >> 8);
  if (n.strobe) {
    n.zeroLo = lo == 0;
    n.zeroHi = hi == 0;
    n.cntZero = cnt == 0;
    for (unsigned c = 0; c < 3; ++c) {
      const uint16_t cmp = v.compare(c);
      const bool hm = hi == (cmp >> 8);
      n.hiMatch |= static_cast<uint8_t>(hm << c);
      n.match |= static_cast<uint8_t>((lo == (cmp & 0xFFu) && (hm || sp)) << c);
    }
    n.top = wm == 1 ? (n.match & 1u) : (cnt == v.period() && !sp);
  }
  // Next count.
  bool clear = n.top && (n.cntZero || !n.down);
  uint8_t reload = 0;
  if (!clear && n.down) {
    reload = static_cast<uint8_t>((n.zeroLo && (n.zeroHi || sp)) | ((n.zeroHi && (n.zeroLo || sp)) << 1));
  }
  if (wm & 4u) {  // dual slope
    reload &= 2u;
    clear = n.top && n.cntZero;
    n.down = (!dir && n.top) || (dir && !n.cntZero);
    if (n.top) n.dirSet = true;
    else if (n.cntZero) n.dirClear = true;
  }
  const uint8_t downLo = static_cast<uint8_t>(lo - 1u);
  const uint8_t downHi = (lo == 0 || sp) ? static_cast<uint8_t>(hi - 1u) : hi;
  const uint16_t downValue = static_cast<uint16_t>(downHi << 8 | downLo);
  const uint16_t topValue = wm == 1 ? v.compare(0) : v.period();
  if (clear) n.countNext = 0;
  else if (reload == 3) n.countNext = topValue;
  else if (sp && (reload & 1u)) n.countNext = static_cast<uint16_t>(downHi << 8 | (v.period() & 0xFFu));
  else if (sp && (reload & 2u)) n.countNext = static_cast<uint16_t>((v.period() & 0xFF00u) | downLo);
  else if (n.down) n.countNext = downValue;
  else n.countNext = static_cast<uint16_t>(cnt + 1u);

  // Flag set conditions.
  const uint8_t setW = (b.a.write && b.a.offset == 0x0C) ? b.a.data : 0;
  n.ovfSet = (setW & 1u) || ((wm == 5 || wm == 6) && n.top) || ((wm & 2u) && n.zeroLo && (n.zeroHi || sp)) ||
             (wm <= 1 && (n.down ? n.cntZero : n.top));
  n.hunfSet = (sp && n.zeroHi) || (setW & 2u);
  n.cmpSet = static_cast<uint8_t>(n.match | ((setW >> 4) & 7u));
  n.hcmpSet = static_cast<uint8_t>(n.hiMatch | ((setW >> 4) & 7u));

  // Update and buffers.
  const unsigned cmd = (v.cmdState() >> 2) & 3u;
  const bool lupd = v.cmdState() & 2u;
  const bool updCond = (n.down || pwm) ? n.cntZero : n.top;
  n.update = !sp && ((updCond && !lupd) || cmd == 1);
  if (b.bufWriteDone) {
    if (b.reg == kPeriodBuf) n.bvSet = 1;
    else if (b.reg >= kCmpBuf0) n.bvSet = static_cast<uint8_t>(2u << (b.reg - kCmpBuf0));
  }
  n.bvClear = n.update ? 0x0F : 0;
  const bool autoLupd = (v.modeCtrl() & 8u) && !sp;
  const bool restartLo = v.restartLo() & 1u;
  n.cmdSet = static_cast<uint8_t>((n.dirSet && !restartLo) |
                                  (((autoLupd && n.update) || (b.a.write && b.a.offset == 0x01 && (b.a.data & 8u) && !sp))
                                   << 1));
  const uint8_t outEn = (v.modeCtrl() >> 4) & 7u, cmpBv = (v.bufferValid() >> 1) & 7u;
  n.cmdClear = static_cast<uint8_t>((restartLo ? !sp : n.dirClear) | ((autoLupd && (outEn & ~cmpBv) == 0) << 1) | 0x0Cu);
  const bool id = !en || fr;
  n.resetLo = cmd == 3 && id && ((v.cmdState() & 1u) || !sp);
  n.resetHi = cmd == 3 && id && ((v.cmdState() & 2u) || !sp);
  n.restartLoNext = cmd == 2 && ((v.cmdState() & 1u) || !sp);
  n.restartHiNext = cmd == 2 && ((v.cmdState() & 2u) || !sp);

  // Waveforms.
  const uint8_t outLo = v.outputValue() & 7u, outHi = (v.outputValue() >> 4) & 7u;
  if (!pwm) {
    n.waveNext = static_cast<uint8_t>(outLo ^ n.match);
  } else if (v.bottomHistory() & 1u) {
    uint8_t w = 0;
    for (unsigned c = 0; c < 3; ++c) w |= static_cast<uint8_t>(!(sp || v.compare(c) == 0) << c);
    n.waveNext = w;
  } else {
    const uint8_t pulses = (v.eventPulses() >> 2) & 7u;
    n.waveNext = static_cast<uint8_t>((outLo & ~pulses) | (dir ? pulses : 0u));
  }
  const bool hiUnf = sp && (v.temp() & 8u);
  n.waveHiNext = hiUnf ? 0 : static_cast<uint8_t>(outHi | (sp ? (v.temp() & 7u) : 0u));
  return n;
}

// One bit of a register with write-1-to-clear / write-1-to-set strobes and
// the unit's own set and clear strobes.
inline uint8_t setClear(uint8_t reg, uint8_t wClear, uint8_t wSet, uint8_t set, uint8_t clear) {
  uint8_t out = 0;
  for (unsigned k = 0; k < 8; ++k) {
    const uint8_t m = static_cast<uint8_t>(1u << k);
    bool bit = reg & m;
    if (wClear & m) bit = false;
    else if (wSet & m) bit = true;
    else if (set & m) bit = true;
    else if (clear & m) bit = false;
    out |= bit ? m : 0u;
  }
  return out;
}

template <class V>
inline void resetAll(V& v) {
  v.runCtrl() = v.modeCtrl() = v.outputValue() = v.splitCtrl() = v.cmdState() = v.bufferValid() = 0;
  v.eventCtrl() = v.intCtrl() = v.flagOvf() = v.flagHunf() = v.flagCmp() = v.debugCtrl() = v.temp() = 0;
  v.count() = 0;
  v.period() = v.periodBuffer() = 0xFFFF;
  for (unsigned c = 0; c < 3; ++c) v.compare(c) = v.compareBuffer(c) = 0;
  v.tick() = v.eventPrev() = v.bottomHistory() = v.restartLo() = v.restartHi() = 0;
  v.eventPulses() = v.events() = v.intLines() = 0;
}

// Interrupt lines: bit 0 overflow, bit 1 high underflow (split mode), bits
// 4-2 compare 0-2; each its flag AND its enable.
template <class V>
inline uint8_t intLines(V& v) {
  const uint8_t ie = v.intCtrl();
  return static_cast<uint8_t>((v.flagOvf() & ie & 1u) | ((v.flagHunf() & (ie >> 1) & split(v)) << 1) |
                              ((v.flagCmp() & (ie >> 4) & 7u) << 2));
}

// On each rising edge of the timer clock: registers, counter, flags and outputs.
template <class V>
inline void timerClock(V& v) {
  if (v.peripheralReset()) {
    resetAll(v);
    return;
  }
  const Bus b = bus(v);
  const Nets n = nets(v, b);
  const Access& a = b.a;
  // A low-byte read latches the high byte the register had before this edge.
  const uint8_t readHigh = b.reg != kNone ? static_cast<uint8_t>(reg16(v, b.reg) >> 8) : 0;
  const bool sp = split(v), fr = frozen(v), running = !idle(v);
  const bool restartLo = v.restartLo() & 1u, restartHi = v.restartHi() & 1u;
  const bool clrLo = n.resetLo || restartLo, clrHi = n.resetHi || restartHi;
  auto wr = [&](unsigned off) { return a.write && a.offset == off; };

  // Count.
  uint16_t cnt = v.count();
  if ((b.byteEn && b.reg == kCount) || fr) {
    if (b.reg == kCount) {
      if (b.byteEn & 1u) cnt = static_cast<uint16_t>((cnt & 0xFF00u) | (b.wrValue & 0x00FFu));
      if (b.byteEn & 2u) cnt = static_cast<uint16_t>((cnt & 0x00FFu) | (b.wrValue & 0xFF00u));
    }
  } else if (n.strobe) {
    cnt = n.countNext;
  }
  if (clrLo) cnt &= 0xFF00u;
  if (clrHi) cnt &= 0x00FFu;
  v.count() = cnt;

  // Period, compares and buffers: the bus first, else the update from a valid buffer.
  auto busBytes = [&](uint16_t& r) {
    if (b.byteEn & 1u) r = static_cast<uint16_t>((r & 0xFF00u) | (b.wrValue & 0x00FFu));
    if (b.byteEn & 2u) r = static_cast<uint16_t>((r & 0x00FFu) | (b.wrValue & 0xFF00u));
  };
  const uint8_t bv = v.bufferValid();
  if (b.byteEn && b.reg == kPeriod) busBytes(v.period());
  else if (n.update && (bv & 1u)) v.period() = v.periodBuffer();
  for (unsigned c = 0; c < 3; ++c) {
    if (b.byteEn && b.reg == int(kCmp0 + c)) busBytes(v.compare(c));
    else if (n.update && ((bv >> (c + 1)) & 1u)) v.compare(c) = v.compareBuffer(c);
  }
  if (b.byteEn && b.reg == kPeriodBuf) busBytes(v.periodBuffer());
  for (unsigned c = 0; c < 3; ++c)
    if (b.byteEn && b.reg == int(kCmpBuf0 + c)) busBytes(v.compareBuffer(c));
  if (n.resetLo) {
    v.period() |= 0x00FFu;
    v.periodBuffer() = 0xFFFF;
    for (unsigned c = 0; c < 3; ++c) v.compare(c) &= 0xFF00u, v.compareBuffer(c) = 0;
  }
  if (n.resetHi) {
    v.period() |= 0xFF00u;
    for (unsigned c = 0; c < 3; ++c) v.compare(c) &= 0x00FFu;
  }

  // Command state and buffer valid bits.
  v.cmdState() = setClear(v.cmdState(), wr(0x04) ? a.data : 0, wr(0x05) ? a.data : 0, fr ? 0 : n.cmdSet,
                          fr ? 0 : n.cmdClear) & 0x0Fu;
  v.bufferValid() = sp ? 0
                       : static_cast<uint8_t>(setClear(bv, wr(0x06) ? a.data : 0, wr(0x07) ? a.data : 0, n.bvSet,
                                                       n.bvClear) & 0x0Fu);
  if (n.resetLo) v.bufferValid() = 0;
  if (n.resetLo && n.resetHi) v.cmdState() = 0;

  // Flags: the debug master stores, a written one clears, else the set condition sets.
  const bool flagWrite = wr(0x0B);
  const uint8_t fw = flagWrite ? a.data : 0;
  v.flagOvf() = flags::writeOneToClear(v.flagOvf(), n.ovfSet ? 1 : 0, flagWrite, a.debug, a.data, 1);
  v.flagCmp() = flags::writeOneToClear(v.flagCmp(), n.cmpSet, flagWrite, a.debug, static_cast<uint8_t>(a.data >> 4), 7);
  if (flagWrite && a.debug && sp) v.flagHunf() = (fw >> 1) & 1u;
  else v.flagHunf() = (fw & 2u) ? 0 : ((v.flagHunf() & 1u) | n.hunfSet);
  if (clrLo) v.flagOvf() = 0, v.flagCmp() = 0;
  if (clrHi && sp) v.flagHunf() = 0;

  // Outputs.
  uint8_t outLo = v.outputValue() & 7u, outHi = (v.outputValue() >> 4) & 7u;
  if (clrLo) outLo = 0;
  else if (running) outLo = n.waveNext & 7u;
  else if (wr(0x02)) outLo = a.data & 7u;
  if (clrHi) outHi = 0;
  else if (running && sp) outHi = n.waveHiNext & 7u;
  else if (wr(0x02) && sp) outHi = (a.data >> 4) & 7u;
  v.outputValue() = static_cast<uint8_t>(outLo | outHi << 4);

  // The access latch (a status byte in split mode).
  if (sp) {
    uint8_t t = v.temp();
    if (running || wr(0x0C)) t = static_cast<uint8_t>((t & ~7u) | (n.hcmpSet & 7u));
    if (running) t = static_cast<uint8_t>((t & ~8u) | (n.zeroHi ? 8u : 0u));
    if (restartHi) t &= static_cast<uint8_t>(~8u);
    v.temp() = t;
  } else if (wr(0x0F)) {
    v.temp() = a.data;
  } else if (a.write && b.reg != kNone && !b.byteMode && !(a.offset & 1u)) {
    v.temp() = a.data;
  } else if (a.read && b.reg != kNone && !b.byteMode && !(a.offset & 1u)) {
    v.temp() = readHigh;
  }

  // Event pulses and the bottom history.
  if (running || wr(0x0C))
    v.eventPulses() = static_cast<uint8_t>((n.cmpSet << 2) | ((sp && n.hunfSet) << 1) | n.ovfSet);
  if (running) v.bottomHistory() = static_cast<uint8_t>(((v.bottomHistory() << 1) | (sp ? n.zeroLo : n.cntZero)) & 0xFu);
  if (clrLo) v.eventPulses() = 0, v.bottomHistory() = 0;
  v.events() = v.eventPulses();
  if (!fr) v.eventPrev() = v.eventA();

  // Plain register writes.
  if (wr(0x00)) v.runCtrl() = a.data & 0x0Fu;
  if (wr(0x01)) v.modeCtrl() = a.data & 0x7Fu;
  if (wr(0x03)) v.splitCtrl() = a.data & 1u;
  if (wr(0x09)) v.eventCtrl() = a.data & 7u;
  if (wr(0x0A)) v.intCtrl() = a.data & 0x73u;
  if (wr(0x0E)) v.debugCtrl() = a.data & 1u;
  if (n.resetLo) {
    v.runCtrl() = 0, v.intCtrl() = 0, v.debugCtrl() = 0;
    v.modeCtrl() &= 0x70u;
  }
  if (n.resetHi) {
    v.modeCtrl() &= 0x0Fu;
    v.eventCtrl() = 0;
    v.temp() = 0;
  }
  if (n.resetLo && n.resetHi) v.splitCtrl() = 0;

  v.restartLo() = n.restartLoNext;
  v.restartHi() = n.restartHiNext;
  v.intLines() = intLines(v);
}

// The read byte at offset `off` (the 16-bit registers' high bytes read the
// latch unless the access is a byte access).
template <class V>
inline uint8_t readByte(V& v, unsigned off, bool debug) {
  off &= 0x3Fu;
  const int r = reg16Of(off);
  if (r != kNone) {
    const uint16_t value = reg16(v, r);
    if (!(off & 1u)) return static_cast<uint8_t>(value);
    return (debug || frozen(v) || split(v)) ? static_cast<uint8_t>(value >> 8) : v.temp();
  }
  switch (off) {
    case 0x00: return v.runCtrl() & 0x0Fu;
    case 0x01: return v.modeCtrl() & 0x7Fu;
    case 0x02: return v.outputValue() & 0x77u;
    case 0x03: return v.splitCtrl() & 1u;
    case 0x04: case 0x05: return v.cmdState() & 0x0Fu;
    case 0x06: case 0x07: return v.bufferValid() & 0x0Fu;
    case 0x09: return v.eventCtrl() & 7u;
    case 0x0A: return v.intCtrl() & 0x73u;
    case 0x0B: case 0x0C:
      return static_cast<uint8_t>((v.flagOvf() & 1u) | (v.flagHunf() & 1u) << 1 | (v.flagCmp() & 7u) << 4);
    case 0x0E: return v.debugCtrl() & 1u;
    case 0x0F: return v.temp();
    default: return 0;
  }
}

// Pin enables of the waveform outputs: low outputs (split: low compare
// enables, else the compare enables outside mode 0), high outputs in split
// mode; `alt` (6 bits) moves output k to its alternate pin.
struct PinEnables {
  uint8_t lo = 0, loAlt = 0, hi = 0, hiAlt = 0;
};
template <class V>
inline PinEnables pinEnables(V& v, uint8_t alt) {
  const bool sp = split(v);
  const uint8_t mc = v.modeCtrl();
  const uint8_t enLo = sp ? (mc & 7u) : ((mc & 7u) ? ((mc >> 4) & 7u) : 0u);
  const uint8_t enHi = sp ? ((mc >> 4) & 7u) : 0u;
  PinEnables p;
  p.lo = enLo & ~alt & 7u;
  p.loAlt = enLo & alt & 7u;
  p.hi = enHi & ~(alt >> 3) & 7u;
  p.hiAlt = enHi & (alt >> 3) & 7u;
  return p;
}

}  // namespace timer16
}  // namespace units
}  // namespace kivo
