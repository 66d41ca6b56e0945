// Real-time counter of the Qix families: a 16-bit counter with period and
// compare registers, a 15-bit prescaler, a frequency-correction engine and a
// periodic-interrupt timer, counting on a slow clock apart from the bus.
// Written once over a family's field view.
//
// Registers (offset from the unit's base; the peripheral reset clears them,
// the period to 0xFFFF):
//   0x00  bit 0 run, bit 2 correction enable, bits 6-3 prescaler select
//         (divide by 2^n), bit 7 run in standby       synchronised (channel 1)
//   0x01  busy: bit 0 control, bit 1 count (also while the count is being
//         refreshed after a sleep), bit 2 period, bit 3 compare   read only
//   0x02  interrupt enables: bit 0 overflow, bit 1 compare
//   0x03  flags, same layout: write one to clear (the debug master stores)
//   0x04  the 16-bit access latch      0x05  bit 0 run while the debugger halts
//   0x06  calibration: bits 6-0 parts per million, bit 7 sign   (channel 3)
//   0x07  bits 1-0 clock source
//   0x08/09 count (channel 0), 0x0A/0B period (channel 5), 0x0C/0D compare
//         (channel 4): low byte first through the latch; the high-byte write
//         sends the whole value
//   0x10  periodic timer: bit 0 enable, bits 6-3 period (channel 2)
//   0x11  bit 0 periodic control busy  0x12  bit 0 periodic interrupt enable
//   0x13  bit 0 periodic flag (write one to clear)  0x15  bit 0 periodic debug run
//
// Clock domains. The bus side runs on the main clock (registers, flags, the
// busy bits); the counting side and the prescaler side run on the unit's
// source clock. A synchronised register write crosses as a toggle handshake
// on its channel (bit k of the vectors: 0 count, 1 control, 2 periodic
// control, 3 calibration, 4 compare, 5 period): the bus side flips its
// request and is busy until the far side's acknowledge has come back through
// two flip-flops; the far side sees the request through two flip-flops, takes
// the register's value and flips its acknowledge. A write while its channel
// is busy is ignored. Events (0 overflow, 1 compare, 2 periodic) cross back
// the same way; an event that comes while the previous one of its kind is in
// flight is lost.
//
// The view V names one instance's fields:
//   bus side:  uint8_t& ctrl(), corrBit(), intCtrl(), flags(), temp(),
//     debugCtrl(), calib(), clockSel(), pitCtrl(), pitIntCtrl(), pitFlags(),
//     pitDebug(), sleepBusy(); uint16_t& countReg(), periodReg(), compareReg()
//     uint8_t& req(), reqNext(), ackS1(), ackSync(), ready()     (6 channels)
//     uint8_t& evtS1(), evtS2(), evtAck()                        (3 events)
//   counting side: uint16_t& count(), period(), compare();
//     uint8_t& prescaleSel(), run(), freezeS1(), freeze(), tapPrev()
//   both far sides: uint8_t& reqS1(), reqS2(), ack()  (6 channels),
//     evt(), evtAckS1(), evtAckS2()                   (3 events)
//   prescaler side: uint16_t& prescaler(); uint8_t& prescalerRun(),
//     pitEnable(), pitPeriod(), pitFreezeS1(), pitFreeze(), pitOutPrev(),
//     halfToggle(), calibValue(), corrActive(), corrEnable(), corrCoarse();
//     uint16_t& corrFine()
//   nets (recomputed by nets()): uint8_t& pulse() (6), evtIdle() (3), tap(),
//     countEnable(), ovfMatch(), cmpMatch(), events() (2), step(), corrPulse(),
//     corrSign(), corrRestart(), pitRun(), pitOut(), pitEvents() (8)
//   uint32_t slotWord() const; bool peripheralReset() const;
//   bool halted() const; uint8_t sleepModeOnehot() const
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"
#include "families/common/units/reg_helpers.h"

namespace kivo {
namespace units {
namespace rtc {

// Channels and events.
enum Channel : unsigned { kCount, kCtrl, kPitCtrl, kCalib, kCompare, kPeriod };
constexpr uint8_t kAllChannels = 0x3F;
constexpr uint8_t kCountSide = 0x3F & ~(1u << kPitCtrl);  // synchronised into the counting side
enum Event : unsigned { kOverflow, kCompareMatch, kPeriodic };

constexpr uint16_t kFineReload = 7812;
constexpr uint8_t kCoarseReload = 127;

constexpr uint8_t bit(unsigned k) { return static_cast<uint8_t>(1u << k); }

using slot::Access;
// The access of a slot word: offsets 0x00-0x1F.
constexpr Access access(uint32_t w) { return slot::access(w, 0x1Fu); }

// The 16-bit register of offsets 0x08-0x0D; 0 for 0x0E/0x0F.
template <class V>
inline uint16_t read16(V& v, unsigned off) {
  switch (off & 0x0Eu) {
    case 0x08: return v.countReg();
    case 0x0A: return v.periodReg();
    case 0x0C: return v.compareReg();
    default: return 0;
  }
}

// The channel that a write at `off` starts (the high byte of a 16-bit
// register), or -1.
constexpr int channelOf(unsigned off) {
  switch (off) {
    case 0x00: return kCtrl;
    case 0x06: return kCalib;
    case 0x09: return kCount;
    case 0x0B: return kPeriod;
    case 0x0D: return kCompare;
    case 0x10: return kPitCtrl;
    default: return -1;
  }
}

// The channels a bus access starts: a write of a synchronised register
// while its channel is idle.
template <class V>
inline uint8_t starts(V& v) {
  const Access a = access(v.slotWord());
  if (!a.write) return 0;
  const int ch = channelOf(a.offset);
  return ch < 0 ? 0 : static_cast<uint8_t>(bit(unsigned(ch)) & v.ready());
}

// The bus side on each main-clock edge: synchronised registers and the
// latch, the flags and the events' arrival, the count refresh.
template <class V>
inline void busClock(V& v) {
  if (v.peripheralReset()) {
    v.ctrl() = v.corrBit() = v.flags() = v.temp() = v.calib() = v.pitCtrl() = v.pitFlags() = 0;
    v.countReg() = v.compareReg() = 0;
    v.periodReg() = 0xFFFF;
    v.sleepBusy() = 0;
    v.evtS1() = v.evtS2() = v.evtAck() = 0;
    return;
  }
  const Access a = access(v.slotWord());
  const uint8_t ready = v.ready();
  // Events: through two flip-flops; an arrival flips the acknowledge and sets its flag.
  const uint8_t arrived = static_cast<uint8_t>((v.evtS2() ^ v.evtAck()) & 7u);
  v.evtAck() = static_cast<uint8_t>((v.evtAck() ^ arrived) & 7u);
  v.evtS2() = v.evtS1();
  v.evtS1() = v.evt() & 7u;

  // Flags: the debug master stores; a written one clears (and wins); an arrival sets.
  const bool wrFlags = a.write && a.offset == 0x03, wrPit = a.write && a.offset == 0x13;
  v.flags() = flags::writeOneToClear(v.flags(), arrived & 3u, wrFlags, a.debug, a.data, 3);
  v.pitFlags() = flags::writeOneToClear(v.pitFlags(), arrived >> 2, wrPit, a.debug, a.data, 1);

  bool countWrite = false;
  if (a.write) {
    const int ch = channelOf(a.offset);
    const bool idle = ch >= 0 && (ready & bit(unsigned(ch)));
    switch (a.offset) {
      case 0x00:
        if (idle) v.ctrl() = a.data & 0xF9u, v.corrBit() = (a.data >> 2) & 1u;
        break;
      case 0x04: v.temp() = a.data; break;
      case 0x06:
        if (idle) v.calib() = a.data;
        break;
      case 0x10:
        if (idle) v.pitCtrl() = a.data & 0x79u;
        break;
      default: break;
    }
    if (a.offset >= 0x08 && a.offset <= 0x0F) {
      uint16_t* reg = a.offset < 0x0A ? &v.countReg() : a.offset < 0x0C ? &v.periodReg()
                                                       : a.offset < 0x0E ? &v.compareReg() : nullptr;
      const bool hi = a.offset & 1u;
      if (a.debug) {
        if (reg) *reg = hi ? static_cast<uint16_t>((*reg & 0x00FFu) | a.data << 8)
                           : static_cast<uint16_t>((*reg & 0xFF00u) | a.data);
        countWrite = reg == &v.countReg();
      } else if (!hi) {
        v.temp() = a.data;
      } else if (reg && idle) {
        *reg = static_cast<uint16_t>(a.data << 8 | v.temp());
        countWrite = reg == &v.countReg();
      }
    }
  } else if (a.read && !a.debug && a.offset >= 0x08 && a.offset <= 0x0D && !(a.offset & 1u)) {
    v.temp() = static_cast<uint8_t>(read16(v, a.offset) >> 8);
  }

  // The count register follows the counting side while its channel is idle;
  // after a standby or power-down the count reads busy until refreshed.
  const bool asleep = v.sleepModeOnehot() & 6u;
  if ((ready & bit(kCount)) && !countWrite) {
    v.countReg() = v.count();
    if (!asleep) v.sleepBusy() = 0;
  }
  if (asleep) v.sleepBusy() = 1;
}

// The bus side's handshake flops on its register clock: the request toggles
// of the channels started, and the acknowledges through two flip-flops.
template <class V>
inline void requestClock(V& v, bool asyncReset) {
  if (asyncReset) {
    v.reqNext() = v.req() = v.ackS1() = v.ackSync() = 0;
    return;
  }
  v.reqNext() = static_cast<uint8_t>((v.req() ^ starts(v)) & kAllChannels);
  v.ackSync() = v.ackS1();
  v.ackS1() = v.ack() & kAllChannels;
}
// The channels' idle flags: a channel is ready while its request toggle
// equals its synchronised acknowledge (all ready from the start).
template <class V>
inline void readyNets(V& v) {
  v.ready() = static_cast<uint8_t>(~(v.req() ^ v.ackSync()) & kAllChannels);
}
// ... then the commit: the new toggles and the channels' idle flags.
template <class V>
inline void requestCommit(V& v) {
  v.req() = v.reqNext() & kAllChannels;
  readyNets(v);
}

// The directly written registers on their register clock.
template <class V>
inline void directRegisters(V& v) {
  if (v.peripheralReset()) {
    v.intCtrl() = v.debugCtrl() = v.clockSel() = v.pitIntCtrl() = 0;
    return;
  }
  const Access a = access(v.slotWord());
  if (!a.write) return;
  switch (a.offset) {
    case 0x02: v.intCtrl() = a.data & 3u; break;
    case 0x05: v.debugCtrl() = a.data & 1u; break;
    case 0x07: v.clockSel() = a.data & 3u; break;
    case 0x12: v.pitIntCtrl() = a.data & 1u; break;
    default: break;
  }
}

// The correction pulse at the end of a fine period: magnitude bit k fires
// in 2^k of the 128 coarse steps, spread evenly.
constexpr bool correctionPulse(uint8_t coarse, uint8_t calib) {
  const unsigned c = coarse & 127u;
  return (c == 64 && (calib & 1u)) || (c % 64 == 32 && (calib & 2u)) || (c % 32 == 16 && (calib & 4u)) ||
         (c % 16 == 8 && (calib & 8u)) || (c % 8 == 4 && (calib & 16u)) || (c % 4 == 2 && (calib & 32u)) ||
         ((c & 1u) && (calib & 64u));
}

// The nets of both far sides, from their registers: the channel pulses, the
// event idle flags, the correction pulse and restart, the prescaler step and
// taps, the count enable and matches, the unit's event outputs (bit 0
// overflow, bit 1 compare match), the periodic timer's output and its eight
// event outputs (square waves of 8192, 4096, ... 64 source periods).
template <class V>
inline void nets(V& v) {
  v.pulse() = static_cast<uint8_t>((v.ack() ^ v.reqS2()) & kAllChannels);
  v.evtIdle() = static_cast<uint8_t>(~(v.evt() ^ v.evtAckS2()) & 7u);
  const bool active = v.corrActive() & 1u;
  const bool fineZero = v.corrFine() == 0 && active;
  v.corrSign() = static_cast<uint8_t>(((v.calibValue() >> 7) & 1u) && active);
  v.corrPulse() = fineZero && correctionPulse(v.corrCoarse(), v.calibValue());
  // A control write with the correction bit arrives while the engine is
  // stopped: the next prescaler edge starts a fresh correction cycle.
  v.corrRestart() = !active && ((v.pulse() >> kCtrl) & 1u) && (v.corrBit() & 1u);
  const bool half = v.halfToggle() & 1u, corr = v.corrPulse() & 1u;
  v.step() = (v.corrSign() & 1u) ? (half || corr) : (half && !corr);
  const unsigned s = v.prescaleSel() & 15u;
  const uint16_t c = v.prescaler() & 0x7FFFu;
  v.tap() = s < 2 ? 1 : static_cast<uint8_t>((c >> (s - 2)) & 1u);
  bool pre;
  if (s == 0) pre = !corr || (v.corrSign() & 1u);
  else if (s == 1) pre = v.step() & 1u;
  else pre = !(v.tap() & 1u) && (v.tapPrev() & 1u);
  v.countEnable() = !(v.freeze() & 1u) && (v.run() & 1u) && pre;
  v.ovfMatch() = v.count() == v.period() && (v.countEnable() & 1u);
  v.cmpMatch() = v.count() == v.compare() && (v.countEnable() & 1u);
  v.events() = static_cast<uint8_t>((v.ovfMatch() & 1u) | (v.cmpMatch() & 1u) << 1);
  v.pitRun() = (v.pitEnable() & 1u) && !(v.pitFreeze() & 1u);
  const unsigned p = v.pitPeriod() & 15u;
  v.pitOut() = (p >= 1 && p <= 14 && (v.pitRun() & 1u)) ? static_cast<uint8_t>((c >> (p - 1)) & 1u) : 0;
  uint8_t ev = 0;
  if (v.pitRun() & 1u)
    for (unsigned k = 0; k < 8; ++k) ev |= static_cast<uint8_t>(((c >> (11 - k)) & 1u) << k);
  v.pitEvents() = ev;
}

// The counting side on each edge of its clock (the nets are those from
// before the edge).
template <class V>
inline void countClock(V& v, bool domainReset, bool freezeRequest) {
  constexpr uint8_t side = kCountSide;
  constexpr uint8_t evts = bit(kOverflow) | bit(kCompareMatch);
  if (domainReset) {
    v.count() = v.compare() = 0;
    v.period() = 0xFFFF;
    v.prescaleSel() = v.run() = v.freezeS1() = v.freeze() = v.tapPrev() = 0;
    v.reqS1() &= static_cast<uint8_t>(~side), v.reqS2() &= static_cast<uint8_t>(~side), v.ack() &= static_cast<uint8_t>(~side);
    v.evt() &= static_cast<uint8_t>(~evts), v.evtAckS1() &= static_cast<uint8_t>(~evts), v.evtAckS2() &= static_cast<uint8_t>(~evts);
    return;
  }
  const uint8_t pulse = v.pulse() & side;
  const uint8_t idle = v.evtIdle();
  v.reqS2() = static_cast<uint8_t>((v.reqS2() & ~side) | (v.reqS1() & side));
  v.reqS1() = static_cast<uint8_t>((v.reqS1() & ~side) | (v.req() & side));
  v.freeze() = v.freezeS1();
  v.freezeS1() = freezeRequest;
  v.evtAckS2() = static_cast<uint8_t>((v.evtAckS2() & ~evts) | (v.evtAckS1() & evts));
  v.evtAckS1() = static_cast<uint8_t>((v.evtAckS1() & ~evts) | (v.evtAck() & evts));
  v.ack() ^= pulse;
  if ((idle & bit(kOverflow)) && (v.ovfMatch() & 1u)) v.evt() ^= bit(kOverflow);
  if ((idle & bit(kCompareMatch)) && (v.cmpMatch() & 1u)) v.evt() ^= bit(kCompareMatch);
  if (pulse & bit(kCompare)) v.compare() = v.compareReg();
  if (pulse & bit(kPeriod)) v.period() = v.periodReg();
  if (pulse & bit(kCtrl)) {
    v.run() = v.ctrl() & 1u;
    v.prescaleSel() = (v.ctrl() >> 3) & 15u;
  }
  if (pulse & bit(kCount)) v.count() = v.countReg();
  else if (v.ovfMatch() & 1u) v.count() = 0;
  else v.count() = static_cast<uint16_t>(v.count() + (v.countEnable() & 1u));
  v.tapPrev() = v.tap() & 1u;
}

// The prescaler side on each edge of its clock: the periodic timer, the
// prescaler, the half-rate toggle and the correction engine.
template <class V>
inline void prescalerClock(V& v, bool domainReset, bool prescalerReset, bool halted) {
  constexpr uint8_t ch = bit(kPitCtrl), ev = bit(kPeriodic);
  if (domainReset) {
    v.pitEnable() = v.pitPeriod() = v.pitFreezeS1() = v.pitFreeze() = v.pitOutPrev() = 0;
    v.halfToggle() = v.calibValue() = v.corrActive() = v.corrEnable() = 0;
    v.corrFine() = kFineReload;
    v.corrCoarse() = kCoarseReload;
    v.prescalerRun() = 0;
    v.prescaler() = 0;
    v.reqS1() &= static_cast<uint8_t>(~ch), v.reqS2() &= static_cast<uint8_t>(~ch), v.ack() &= static_cast<uint8_t>(~ch);
    v.evt() &= static_cast<uint8_t>(~ev), v.evtAckS1() &= static_cast<uint8_t>(~ev), v.evtAckS2() &= static_cast<uint8_t>(~ev);
    return;
  }
  const uint8_t pulse = v.pulse();
  const bool pitPulse = pulse & ch, calibPulse = pulse & bit(kCalib), ctrlPulse = pulse & bit(kCtrl);
  // A control write with the correction bit set is arriving.
  const bool corrArriving = ctrlPulse && (v.corrBit() & 1u);
  const bool active = v.corrActive() & 1u;
  const bool fineZero = v.corrFine() == 0 && active, coarseZero = v.corrCoarse() == 0 && active;
  const bool run = v.prescalerRun() & 1u;

  v.reqS2() = static_cast<uint8_t>((v.reqS2() & ~ch) | (v.reqS1() & ch));
  v.reqS1() = static_cast<uint8_t>((v.reqS1() & ~ch) | (v.req() & ch));
  v.evtAckS2() = static_cast<uint8_t>((v.evtAckS2() & ~ev) | (v.evtAckS1() & ev));
  v.evtAckS1() = static_cast<uint8_t>((v.evtAckS1() & ~ev) | (v.evtAck() & ev));
  if (pitPulse) v.ack() ^= ch;
  if (!(v.pitOutPrev() & 1u) && (v.evtIdle() & ev) && (v.pitOut() & 1u)) v.evt() ^= ev;
  if (pitPulse) {
    v.pitEnable() = v.pitCtrl() & 1u;
    v.pitPeriod() = (v.pitCtrl() >> 3) & 15u;
  }
  v.pitFreeze() = v.pitFreezeS1();
  v.pitFreezeS1() = !(v.pitDebug() & 1u) && halted;
  v.pitOutPrev() = v.pitOut() & 1u;
  if (calibPulse) v.calibValue() = v.calib();

  // The prescaler advances on every second edge while it runs; it restarts
  // from 0 when a control write arrives.
  if (prescalerReset) v.prescaler() = 0;
  else if (run && (v.step() & 1u)) v.prescaler() = static_cast<uint16_t>((v.prescaler() + 1u) & 0x7FFFu);
  v.halfToggle() = run && !((v.halfToggle() & 1u) ^ (v.corrPulse() & 1u));

  // Correction counters: 128 fine periods of 7813 edges make one cycle; a
  // stopped engine holds them until it restarts.
  if (v.corrRestart() & 1u) {
    v.corrCoarse() = kCoarseReload;
    v.corrFine() = kFineReload;
  } else if (fineZero) {
    v.corrCoarse() = static_cast<uint8_t>((v.corrCoarse() - 1u) & 127u);
    v.corrFine() = kFineReload;
  } else if (active) {
    v.corrFine() = static_cast<uint16_t>((v.corrFine() - 1u) & 0x1FFFu);
  }
  if (corrArriving) v.corrActive() = 1;
  else if (!run || (coarseZero && fineZero && !(v.corrEnable() & 1u))) v.corrActive() = 0;
  if (ctrlPulse) v.corrEnable() = v.corrBit() & 1u;

  // The prescaler runs while the counter or the periodic timer is enabled
  // (the values in use after this edge).
  if (ctrlPulse || pitPulse) {
    const bool rtcRun = ctrlPulse ? (v.ctrl() & 1u) : (v.run() & 1u);
    const bool pitOn = pitPulse ? (v.pitCtrl() & 1u) : (v.pitEnable() & 1u);
    v.prescalerRun() = rtcRun || pitOn;
  }
}

// The read byte at offset `off` (debug: the access comes from the debug master).
template <class V>
inline uint8_t readByte(V& v, unsigned off, bool debug) {
  const uint8_t ready = v.ready();
  auto busy = [&](unsigned ch) { return static_cast<uint8_t>(!(ready & bit(ch))); };
  switch (off & 0x1Fu) {
    case 0x00: return static_cast<uint8_t>((v.ctrl() & 0xF9u) | (v.corrBit() & 1u) << 2);
    case 0x01:
      return static_cast<uint8_t>(busy(kCtrl) | (busy(kCount) | (v.sleepBusy() & 1u)) << 1 | busy(kPeriod) << 2 |
                                  busy(kCompare) << 3);
    case 0x02: return v.intCtrl() & 3u;
    case 0x03: return v.flags() & 3u;
    case 0x04: return v.temp();
    case 0x05: return v.debugCtrl() & 1u;
    case 0x06: return v.calib();
    case 0x07: return v.clockSel() & 3u;
    case 0x08: case 0x0A: case 0x0C: case 0x0E: return static_cast<uint8_t>(read16(v, off));
    case 0x09: case 0x0B: case 0x0D: case 0x0F:
      return debug ? static_cast<uint8_t>(read16(v, off) >> 8) : v.temp();
    case 0x10: return v.pitCtrl() & 0x79u;
    case 0x11: return busy(kPitCtrl);
    case 0x12: return v.pitIntCtrl() & 1u;
    case 0x13: return v.pitFlags() & 1u;
    case 0x15: return v.pitDebug() & 1u;
    default: return 0;
  }
}

// The unit's clock request for its source-clock domains: anything running
// or in flight.
template <class V>
inline bool sourceClockRequest(V& v) {
  return (v.ctrl() & 1u) || (v.pitCtrl() & 1u) || (v.run() & 1u) || (v.pitEnable() & 1u) ||
         (v.prescalerRun() & 1u) || (v.corrActive() & 1u) || v.ready() != kAllChannels ||
         ((v.evt() ^ v.evtAckS2()) & 7u) || ((v.evtS2() ^ v.evtAck()) & 7u) || ((v.evt() ^ v.evtS2()) & 7u);
}

// The bus side's register clock request: an access, the reset, or a channel in flight.
template <class V>
inline bool busClockRequest(V& v) {
  return (v.slotWord() & slot::kSelect) || v.peripheralReset() || v.ready() != kAllChannels ||
         ((v.ackS1() ^ v.ack()) & kAllChannels);
}

}  // namespace rtc
}  // namespace units
}  // namespace kivo
