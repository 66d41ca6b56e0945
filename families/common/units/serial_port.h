// Serial port of the Qix families (asynchronous receiver and transmitter with
// a fractional baud-rate generator, a synchronous mode with a clock pin, a
// host-SPI mode and an infrared pulse mode), written once over a family's
// field view.
//
// Registers (offset from the unit's base):
//   0x0  receive data bits 7:0 (head of the two-entry buffer, masked to the
//        character size; a CPU read pops the buffer, in size 6 the read of
//        0x1 pops instead)
//   0x1  bit 7 receive complete, bit 6 buffer overflow, bit 2 frame error,
//        bit 1 parity error, bit 0 data bit 8
//   0x2  transmit data bits 7:0        0x3  bit 0 transmit data bit 8
//   0x4  status: bit 7 receive complete (read only), bit 6 transmit complete
//        (W1C), bit 5 data register empty (read only), bit 4 receive start
//        (W1C), bit 3 inconsistent sync field (W1C), bit 1 break detected
//        (W1C), bit 0 wait for break; reset 0x20
//   0x5  control A: bit 7 receive-complete, 6 transmit-complete, 5 data-
//        register-empty, 4 receive-start interrupt enables, bit 3 receive from
//        the transmit pin, bit 2 auto-baud error interrupt enable, bits 1:0
//        RS-485 mode
//   0x6  control B: bit 7 receiver enable, 6 transmitter enable, 5 early
//        sample point, 4 start-of-frame detection, 3 open-drain, 2:1 receive
//        mode (0 normal, 1 double speed, 2 generic auto-baud, 3 LIN
//        auto-baud), 0 multiprocessor mode
//   0x7  control C: bits 7:6 communication mode (0 asynchronous, 1
//        synchronous, 2 infrared, 3 host SPI), 5:4 parity (2 even, 3 odd), bit 3 two
//        stop bits, 2:0 size (0-3: 5-8 bits, 6: 9 bits low byte first, 7: 9
//        bits high byte first; host SPI: bit 2 least significant bit first,
//        bit 1 sampling phase); reset 0x03
//   0x8/0x9  baud value (64ths of a core clock per sample tick)
//   0xB  bit 7 auto-baud watches the raw sample, bit 0 run while halted
//   0xC  bit 0 infrared input from the event input   0xD/0xE  infrared
//        transmit pulse length and receive filter length
// Reads of 0xA and 0xF return 0.
//
// Timing: the baud generator gives one sample tick every baud/64 core clocks
// on average; the receiver takes 16 samples per bit (8 in double speed) and
// decides each bit by a three-sample majority at its sample point; the
// transmitter shifts one bit every 16th (8th) tick. The synchronous and
// host-SPI modes take one bit per clock period of two ticks (see
// clockedEdges).
//
// The view V names the unit's fields in one family's state (see the KA
// binding in families/ka/units/serial0.cpp for the full list); it also gives
//   uint32_t slotWord() const   the unit's peripheral-bus slot word
//   bool peripheralReset() const, frozen() const
//   bool rxLine() const         the receive pin (or the transmit pin in loopback)
//   bool xckPin() const         the clock pin's level
//   bool xckDriven() const      the port drives the clock pin (its direction bit)
//   bool irEventIn() const      the event input of the infrared receiver
//   bool standbySleep() const, powerDown() const   the sleep mode
//   uint32_t& abCounts(), abMeasure(); uint8_t& abCounting(), abLinePrev(),
//     abLoad(), abSyncEdge()    the auto-baud state (see autoBaudClock)
//   void abWindow(const AbWindow&) const   inputs of the window count, which
//     the view keeps by countWindow in bits 19:15 of abCounts()
//   uint8_t wakeDelay() const   the wake request's delay stages (wakeDelayNext)
//
// Auto-baud and break detection (receive modes 2 and 3; break detection and
// wait-for-break in every asynchronous mode) watch the filtered line (or
// the latest raw sample with 0xB bit 7). A break is the line low for at
// least 11 bits at the current baud rate, seen when it ends. After a break
// the sync field 0x55 is measured from its start bit's falling edge to bit
// 7's falling edge (8 bits, in core clocks), each of its bits checked
// against a window of 12 to 18 sample ticks in LIN mode (any length in
// generic mode); an accepted field loads the baud value with half the
// measure (16 sample ticks a bit) and sets the break flag, a bit outside
// the window sets the inconsistent-sync-field flag (an interrupt with
// control A bit 2) and the port waits for the flag's clear and a new
// break. While it measures the receiver takes no data.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kivo {
namespace units {
namespace serial {

// Peripheral-bus slot word bits.
constexpr uint32_t kDebugMaster = 1u << 0;
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kWrite = 1u << 8;
constexpr uint32_t kRead = 1u << 9;
constexpr unsigned offsetOf(uint32_t w) { return (w >> 18) & 0x0Fu; }
constexpr uint8_t dataOf(uint32_t w) { return static_cast<uint8_t>(w >> 10); }
constexpr bool isWrite(uint32_t w) { return (w & (kSelect | kWrite)) == (kSelect | kWrite); }
constexpr bool isRead(uint32_t w) { return (w & (kSelect | kRead)) == (kSelect | kRead); }
constexpr bool isCpu(uint32_t w) { return !(w & kDebugMaster); }

// A receive-buffer entry: bits 8:0 data, bit 9 parity error, bit 10 stop bit
// received as 1, bit 11 overflow before this entry. An empty entry reads
// 0x500.
constexpr uint16_t kEmptyEntry = 0x500;

// Status bits.
constexpr uint8_t kRxc = 0x80, kTxc = 0x40, kDre = 0x20, kRxs = 0x10, kIsf = 0x08, kBdf = 0x02, kWfb = 0x01;
constexpr uint8_t kW1cFlags = kTxc | kRxs | kIsf | kBdf;

// Field helpers of the control registers.
template <class V> unsigned size(const V& v) { return v.ctrlC() & 7u; }
template <class V> unsigned dataBits(const V& v) {
  const unsigned s = size(v);
  return s <= 3 ? 5 + s : 9;  // sizes 4 and 5 are reserved and act as 9 bits
}
template <class V> bool parityOn(const V& v) { return ((v.ctrlC() >> 4) & 3u) >= 2; }
template <class V> bool parityOdd(const V& v) { return ((v.ctrlC() >> 4) & 3u) == 3; }
template <class V> unsigned commMode(const V& v) { return (v.ctrlC() >> 6) & 3u; }
template <class V> bool rxEnabled(const V& v) { return (v.ctrlB() >> 7) & 1u; }
template <class V> bool txEnabled(const V& v) { return (v.ctrlB() >> 6) & 1u; }
template <class V> bool doubleSpeed(const V& v) { return ((v.ctrlB() >> 1) & 3u) == 1; }
template <class V> bool txBusy(const V& v) { return (v.txState() & 15u) != 0; }
// Host SPI: control C bit 2 least significant bit first, bit 1 the sampling
// phase (0: sample on the rising clock edge, set up on the falling one).
template <class V> bool spiLsbFirst(const V& v) { return (v.ctrlC() >> 2) & 1u; }
template <class V> bool spiPhase(const V& v) { return (v.ctrlC() >> 1) & 1u; }

constexpr uint8_t parityOf(uint32_t x) {
  x ^= x >> 16;
  x ^= x >> 8;
  x ^= x >> 4;
  x ^= x >> 2;
  x ^= x >> 1;
  return static_cast<uint8_t>(x & 1u);
}

// Data register empty: the transmit path does not hold data in both its
// data register and its shift buffer.
template <class V> bool dataRegisterEmpty(const V& v) { return !((v.txPending() & 1u) && (v.txBufferFull() & 1u)); }

// The buffer entry at the read index as the data registers show it, masked
// by the character size (bit 8 kept in LIN auto-baud mode).
template <class V> uint16_t rxView(const V& v) {
  const uint16_t h = v.rxHead();
  switch (size(v)) {
    case 0: return h & 0xE1Fu;
    case 1: return h & 0xE3Fu;
    case 2: return h & 0xE7Fu;
    case 3: return h & (((v.ctrlB() >> 1) & 3u) == 3 ? 0xFFFu : 0xEFFu);
    default: return h & 0xFFFu;
  }
}
template <class V> uint8_t rxHighByte(const V& v) {
  const uint16_t d = v.rxData();
  const bool lin = ((v.ctrlB() >> 1) & 3u) == 3;
  const bool parityBit = ((d >> 9) & 1u) && (parityOn(v) || lin);
  return static_cast<uint8_t>(((d >> 8) & 1u) | (parityBit ? 2u : 0u) | ((((d >> 10) & 1u) ^ 1u) << 2) |
                              (((d >> 11) & 1u) << 6) | ((v.rxComplete() & 1u) << 7));
}

// The register byte at `offset` as a read returns it.
template <class V> uint8_t readByte(const V& v, unsigned offset) {
  switch (offset & 15u) {
    case 0x0: return static_cast<uint8_t>(v.rxData());
    case 0x1: return rxHighByte(v);
    case 0x2: return v.txDataLo();
    case 0x3: return v.txDataHi() & 1u;
    case 0x4: return v.status();
    case 0x5: return v.ctrlA();
    case 0x6: return v.ctrlB();
    case 0x7: return v.ctrlC();
    case 0x8: return static_cast<uint8_t>(v.baud());
    case 0x9: return static_cast<uint8_t>(v.baud() >> 8);
    case 0xB: return v.debugCtrl();
    case 0xC: return v.eventCtrl() & 1u;
    case 0xD: return v.txPulseLen();
    case 0xE: return v.rxPulseLen();
    default: return 0;
  }
}

// ---- baud generator --------------------------------------------------------

template <class V> bool generatorEnabled(const V& v) { return rxEnabled(v) || txEnabled(v) || txBusy(v); }
template <class V> unsigned baudInt(const V& v) { return (v.baud() >> 6) & 0x3FFu; }
template <class V> unsigned baudFrac(const V& v) {
  return (baudInt(v) == 1 && (v.baudCarry() & 1u)) ? 0u : (v.baud() & 63u);
}

// The sample tick of the current clock, from the generator's state.
template <class V> bool baudTick(const V& v) {
  if (!generatorEnabled(v)) return false;
  const bool reload = v.baudReload() & 1u;
  if (baudInt(v) == 1) return baudFrac(v) == 0 || !(reload || (v.baudCarry() & 1u));
  return (v.baudCount() & 0x3FFu) == 0 && !reload;
}

// The baud register's writes and the generator's next state, at a core-clock
// edge.
template <class V> void baudClock(V& v) {
  if (v.peripheralReset()) {
    v.baud() = 0;
    v.baudCount() = 1;
    v.baudAcc() = 0;
    v.baudCarry() = 0;
    v.baudEnd() = 0;
    v.baudReload() = 0;
    v.baudHiWritten() = 0;
    v.baudTickOut() = 0;
    return;
  }
  const uint32_t w = v.slotWord();
  const bool wrLo = isWrite(w) && offsetOf(w) == 0x8, wrHi = isWrite(w) && offsetOf(w) == 0x9;
  const bool frozen = v.frozen();
  const bool enabled = generatorEnabled(v);
  const unsigned bint = baudInt(v), frac = baudFrac(v);
  const unsigned count = v.baudCount() & 0x3FFu;
  const bool end = v.baudEnd() & 1u, reload = v.baudReload() & 1u;
  const bool periodEnd = enabled && count == 1 && !end;
  const bool sync = (v.ctrlC() >> 6) & 1u;
  v.baudTickOut() = baudTick(v) ? 1 : 0;

  if (!enabled) {
    v.baudCount() = 1;
    v.baudAcc() = v.baudAcc() & 0x40u;
    v.baudCarry() = 0;
  } else {
    // Counter, first rule that applies.
    if (reload)
      v.baudCount() = static_cast<uint16_t>((bint - 1u) & 0x3FFu);
    else if (end)
      v.baudCount() = static_cast<uint16_t>(bint == 1 ? 0u : ((bint + (v.baudCarry() & 1u) - 1u) & 0x3FFu));
    else if (bint != 1) {
      if (!frozen) v.baudCount() = static_cast<uint16_t>((count - 1u) & 0x3FFu);
    } else
      v.baudCount() = 0;
    // Fraction accumulator; bit 6 is kept.
    const uint8_t keep = v.baudAcc() & 0x40u;
    if (frac == 0 || sync) {
      v.baudAcc() = keep;
      v.baudCarry() = 0;
    } else if (v.baudHiWritten() & 1u) {
      v.baudAcc() = static_cast<uint8_t>(keep | frac);
      v.baudCarry() = 0;
    } else if ((frac != 0 && count == 0) || bint == 1) {
      const unsigned sum = (v.baudAcc() & 63u) + frac;
      v.baudAcc() = static_cast<uint8_t>(keep | (sum & 63u));
      v.baudCarry() = (sum >> 6) & 1u;
    }
  }
  // A write of the high byte restarts the fraction; either byte restarts
  // the period.
  if (wrHi)
    v.baudHiWritten() = 1;
  else if (!periodEnd)
    v.baudHiWritten() = 0;
  // An auto-baud load takes half the measure, as a write of both bytes.
  const bool load = v.abLoad() & 1u;
  if (load) {
    v.baud() = static_cast<uint16_t>(v.abMeasure() >> 1);
    v.baudHiWritten() = 1;
  }
  v.baudEnd() = (wrLo || wrHi || periodEnd || load) ? 1 : 0;
  // A line edge after a break restarts the baud period (one clock late).
  v.baudReload() = v.abSyncEdge() & 1u;
  if (wrLo) v.baud() = static_cast<uint16_t>((v.baud() & 0xFF00u) | dataOf(w));
  if (wrHi) v.baud() = static_cast<uint16_t>((v.baud() & 0x00FFu) | (uint16_t{dataOf(w)} << 8));
}

// ---- control registers (register clock) -------------------------------------

template <class V> void controlWrites(V& v) {
  if (v.peripheralReset()) {
    v.ctrlA() = 0;
    v.ctrlC() = 0x03;
    v.debugCtrl() = 0;
    v.eventCtrl() = 0;
    v.txPulseLen() = 0;
    v.rxPulseLen() = 0;
    return;
  }
  const uint32_t w = v.slotWord();
  if (!isWrite(w)) return;
  const uint8_t d = dataOf(w);
  switch (offsetOf(w)) {
    case 0x5: v.ctrlA() = d; break;
    case 0x7: v.ctrlC() = d; break;
    case 0xB: v.debugCtrl() = d & 0x81u; break;
    case 0xC: v.eventCtrl() = d & 1u; break;
    case 0xD: v.txPulseLen() = d; break;
    case 0xE: v.rxPulseLen() = d; break;
    default: break;
  }
}
template <class V> void controlBWrite(V& v) {
  if (v.peripheralReset()) {
    v.ctrlB() = 0;
    return;
  }
  const uint32_t w = v.slotWord();
  if (isWrite(w) && offsetOf(w) == 0x6) v.ctrlB() = dataOf(w);
}

// ---- the core: receiver, buffer, transmitter and flags ---------------------

// A disabled receiver: the buffer empties and the line filter rests at the
// idle level, so that the first start bit after enabling is seen even on a
// line that has only just gone idle.
template <class V> void emptyReceiver(V& v) {
  v.rxSamples() = 3;
  v.rxPin() = 1;
  v.rxFifo(0) = kEmptyEntry;
  v.rxFifo(1) = kEmptyEntry;
  v.rxWr() = 0;
  v.rxRd() = 0;
  v.rxValid() = 0;
  v.rxOverflowPending() = 0;
}

// Number of entries the buffer holds (0, 1 or 2).
template <class V> unsigned rxCount(const V& v) {
  if (!(v.rxValid() & 1u)) return 0;
  return (v.rxWr() & 1u) == (v.rxRd() & 1u) ? 2u : 1u;
}

// One sample point of a frame in the state `state` (0 idle: the start bit),
// with the line's level: the frame state steps on and the completed entry
// (bit 15 set) is returned at the stop bit, else 0.
template <class V> uint16_t takeSample(V& v, uint8_t line, unsigned& state) {
  const unsigned nbits = dataBits(v);
  uint16_t done = 0;
  if (state == 0) {
    v.rxParity() = parityOdd(v) ? 1 : 0;
    v.rxShift() = 0;
    state = 1;
    v.rxStartSeen() = 1;
  } else if (state <= 9) {
    v.rxShift() = static_cast<uint16_t>(((v.rxShift() & 0x1FFu) >> 1) | (unsigned{line} << (nbits - 1)));
    v.rxParity() ^= line;
    state = state == nbits ? (parityOn(v) ? 10 : 11) : state + 1;
  } else if (state == 10) {
    v.rxShift() = static_cast<uint16_t>((v.rxShift() & 0x1FFu) | (unsigned{line != (v.rxParity() & 1u)} << 9));
    state = 11;
  } else {
    // Stop bit: the frame is complete. After a LIN break and sync the
    // parity bit reports the protected identifier's parity instead.
    if (((v.ctrlB() >> 1) & 3u) == 3 && (v.status() & kBdf)) {
      const unsigned d = v.rxShift() & 0xFFu;
      auto b = [d](unsigned i) { return (d >> i) & 1u; };
      const bool bad = b(6) != (b(0) ^ b(1) ^ b(2) ^ b(4)) || b(7) != ((b(1) ^ b(3) ^ b(4) ^ b(5)) ^ 1u);
      v.rxShift() = static_cast<uint16_t>((v.rxShift() & 0x1FFu) | (bad ? 0x200u : 0u));
    }
    done = static_cast<uint16_t>(0x8000u | (v.rxShift() & 0x3FFu) | (unsigned{line} << 10));
    state = 0;
  }
  return done;
}

// The synchronous receiver at a receive clock edge: the line taken as it
// is; phase 1 while a frame runs, entered from 0 at a start bit.
template <class V> uint16_t syncReceiveEdge(V& v) {
  const uint8_t line = v.rxLine() ? 1 : 0;
  unsigned state = v.rxState() & 15u;
  uint16_t done = 0;
  if ((v.rxPhase() & 15u) == 0 && state == 0) {
    if (!line) {
      takeSample(v, line, state);
      v.rxPhase() = 1;
    }
  } else {
    done = takeSample(v, line, state);
    if (state == 0) v.rxPhase() = 0;
  }
  v.rxState() = static_cast<uint8_t>(state & 15u);
  return done;
}

// The host-SPI receiver at a sampling edge: eight bits a byte, no start,
// parity or stop bit (the entry's stop bit reads 1), in the data order of
// control C bit 2.
template <class V> uint16_t spiReceiveEdge(V& v) {
  const unsigned line = v.rxLine() ? 1u : 0u;
  const unsigned state = v.rxState() & 7u;
  const uint16_t sh = v.rxShift() & 0xFFu;
  v.rxShift() = static_cast<uint16_t>(spiLsbFirst(v) ? ((sh >> 1) | (line << 7)) : (((sh << 1) | line) & 0xFFu));
  v.rxState() = static_cast<uint8_t>((state + 1u) & 7u);
  if (state != 7) return 0;
  return static_cast<uint16_t>(0x8000u | 0x400u | (v.rxShift() & 0xFFu));
}

// The receive sampler at one sample tick: the phase step and the frame
// state, with the entry it completes (bit 15 set) or 0.
template <class V> uint16_t receiveTick(V& v) {
  const bool dbl = doubleSpeed(v), early = (v.ctrlB() >> 5) & 1u;
  // Three-sample majority of the line.
  const uint8_t s = v.rxSamples() & 3u;
  const uint8_t cur = commMode(v) == 2 ? (v.irRx() & 1u) : (v.rxLine() ? 1 : 0);
  const unsigned ones = cur + (s & 1u) + ((s >> 1) & 1u);
  const uint8_t line = ones >= 2 ? 1 : 0;
  const uint8_t prevLine = v.rxPin() & 1u;
  v.rxSamples() = static_cast<uint8_t>(((s << 1) | cur) & 3u);
  v.rxPin() = line;
  unsigned phase = v.rxPhase() & 15u, state = v.rxState() & 15u;
  uint16_t done = 0;
  unsigned next = phase;
  switch (phase) {
    case 0: next = (state != 0 || (prevLine && !line)) ? 1 : 0; break;
    case 2: next = dbl ? 7 : 3; break;
    case 5: next = early ? 7 : 6; break;
    case 6: next = early ? 12 : 7; break;
    case 9:
      if (state == 0 && line) {
        next = 0;  // a false start
        break;
      }
      done = takeSample(v, line, state);
      next = state == 0 ? 0 : 10;
      break;
    case 10: next = dbl ? 15 : 11; break;
    case 11: next = early ? 6 : 12; break;
    case 15: next = 0; break;
    default: next = phase + 1; break;
  }
  v.rxPhase() = static_cast<uint8_t>(next & 15u);
  v.rxState() = static_cast<uint8_t>(state & 15u);
  return done;
}

// The transmit shift register loaded with a character: start bit 0 below
// the data, ones above.
template <class V> uint16_t txFrame(const V& v, uint16_t data) {
  if (commMode(v) == 3) {
    // Host SPI: the byte alone, first bit in bit 0.
    unsigned b = data & 0xFFu;
    if (!spiLsbFirst(v)) {
      unsigned r = 0;
      for (int i = 0; i < 8; ++i) r |= ((b >> i) & 1u) << (7 - i);
      b = r;
    }
    return static_cast<uint16_t>(0x300u | b);
  }
  const unsigned n = dataBits(v);
  const uint16_t mask = static_cast<uint16_t>((1u << n) - 1u);
  return static_cast<uint16_t>(((0x3FFu << (n + 1)) | ((data & mask) << 1)) & 0x3FFu);
}

// The last data state of the character size (states 3.. carry data bits 0..).
template <class V> unsigned lastDataState(const V& v) { return 2 + dataBits(v); }

// The shift buffer's character into the shift register, with its parity.
template <class V> void loadShift(V& v) {
  const uint16_t data = v.txBuffer() & 0x1FFu;
  v.txShift() = txFrame(v, data);
  v.txParity() = static_cast<uint8_t>(parityOdd(v) ^ parityOf(data & ((1u << dataBits(v)) - 1u)));
  v.txBufferFull() = 0;
}

// One transmit bit tick: the frame state machine. Returns true at the
// completion of a frame with nothing more to send.
template <class V> bool transmitTick(V& v, bool& startEvent) {
  unsigned state = v.txState() & 15u;
  const bool rs485 = (v.ctrlA() & 3u) != 0;
  const bool full = v.txBufferFull() & 1u;
  bool complete = false;
  auto load = [&]() { loadShift(v); };
  auto shift = [&]() { v.txShift() = static_cast<uint16_t>(((v.txShift() >> 1) | 0x200u) & 0x3FFu); };
  auto afterData = [&]() { return parityOn(v) ? 12u : 13u; };
  auto endOfFrame = [&]() -> unsigned {
    if (full) {
      load();
      return 2;
    }
    shift();
    complete = true;
    return 0;
  };
  switch (state) {
    case 0:
      // Without RS-485 the idle asynchronous transmitter starts at once
      // (coreClock); the clocked modes start at a bit tick.
      if (full && rs485) {
        startEvent = true;
        state = 1;
      } else if (full && (commMode(v) & 1u)) {
        load();
        state = 2;
      }
      break;
    case 1:
      load();
      state = 2;
      break;
    case 12:
      shift();
      state = 13;
      break;
    case 13:
      if ((v.ctrlC() >> 3) & 1u) {
        shift();
        state = 14;
      } else
        state = endOfFrame();
      break;
    case 14: state = endOfFrame(); break;
    default:
      // Start bit and data bits.
      if (commMode(v) == 3) {
        // Host SPI: states 2-9 are the eight bits.
        if (state >= 9)
          state = endOfFrame();
        else {
          shift();
          state = state + 1;
        }
        break;
      }
      shift();
      if (state == lastDataState(v) || state >= 11) {
        state = afterData();
        if (state == 12) v.txShift() = static_cast<uint16_t>((v.txShift() & 0x3FEu) | (v.txParity() & 1u));
      } else
        state = state + 1;
      break;
  }
  v.txState() = static_cast<uint8_t>(state & 15u);
  return complete;
}

// ---- infrared mode ------------------------------------------------------------
// Transmit: each bit sent as 0 starts a pulse on the transmit pin (the pin
// low) of IO 0x080D core clocks, or of 3 sample ticks (3/16 of a bit) with
// IO 0x080D at 0; a 1 bit sends nothing. Receive: the pulse detector sees a
// pulse once the input (the receive pin, or the event input with IO 0x080C
// bit 0) has stayed low for IO 0x080E core clocks, and gives the receiver a
// 0 for one bit from there (16 sample ticks, 8 in double speed).

// A bit starts on the transmit pin.
template <class V> void irBitStart(V& v) {
  const uint8_t len = v.txPulseLen();
  v.irTxCount() = (v.txShift() & 1u) ? 0 : (len ? len : 3);
}
// The pulse counter and the detector at a core clock (not frozen), before
// the receiver takes the tick's sample.
template <class V> void irClock(V& v, bool tick) {
  if (v.irTxCount() != 0 && (v.txPulseLen() != 0 || tick)) v.irTxCount() = static_cast<uint8_t>(v.irTxCount() - 1u);
  const bool in = (v.eventCtrl() & 1u) ? v.irEventIn() : v.rxLine();
  if (in) {
    v.irRxCount() = v.rxPulseLen();
  } else if (v.irRxCount() != 0) {
    v.irRxCount() = static_cast<uint8_t>(v.irRxCount() - 1u);
  } else if (v.irHold() == 0) {
    v.irHold() = doubleSpeed(v) ? 8 : 16;  // a pulse: a 0 for one bit
  }
  if (tick && v.irHold() != 0 && v.irRx() == 0) v.irHold() = static_cast<uint8_t>(v.irHold() - 1u);
  v.irRx() = v.irHold() != 0 ? 0 : 1;
}

// The clocked modes' edges at a core clock, from the sample tick `tick`:
// the receiver's sampling edge and the transmitter's bit edge.
//   Synchronous: the clock level toggles at every tick when the port drives
//   the clock pin (its output shows the inverse), else it is the inverse of
//   the synchronised clock pin; the transmitter moves on its rising edge,
//   the receiver samples on its falling edge.
//   Host SPI: the clock pin toggles at every tick while a byte goes out and
//   rests at 0; with phase 0 the rising edges sample and the falling edges
//   move to the next bit, with phase 1 the reverse (the first rising edge
//   only presents the first bit). The sixteenth edge ends the byte (phase
//   1: the tick after it).
struct ClockedEdges {
  bool rx = false, tx = false;
};
template <class V> ClockedEdges clockedEdges(V& v, bool tick) {
  ClockedEdges e;
  if (commMode(v) == 1) {
    const bool old = v.xckLevel() & 1u;
    bool now = old;
    v.xckSync() = static_cast<uint8_t>(((v.xckSync() << 1) | (v.xckPin() ? 1u : 0u)) & 3u);
    if (v.xckDriven())
      now = tick ? !old : old;
    else
      now = !((v.xckSync() >> 1) & 1u);
    e.tx = now && !old;
    e.rx = !now && old;
    v.xckLevel() = now ? 1 : 0;
    v.xckOut() = now ? 0 : 1;
    return e;
  }
  if (!tick || !txBusy(v)) return e;
  const bool sampleOnRise = !spiPhase(v);
  const unsigned edge = (v.spiEdges() & 31u) + 1u;  // 1-16 within the byte
  if (edge == 17) {
    // Phase 1: the byte ends a tick after its last sample, so that the
    // data pin holds through that sampling edge.
    v.spiEdges() = 0;
    e.tx = true;
    return e;
  }
  const bool rise = !(v.xckOut() & 1u);
  v.xckOut() = rise ? 1 : 0;
  v.spiEdges() = static_cast<uint8_t>(sampleOnRise && edge == 16 ? 0u : edge);
  e.rx = rise == sampleOnRise;
  e.tx = !e.rx && (rise ? edge > 1 : true);
  return e;
}

// ---- auto-baud and break detection --------------------------------------------
// The counter word: bits 4:0 sample ticks of the current low bit, bits 9:5
// low bits in a row (stops at 31), bits 14:10 the state, bits 19:15 the
// window count, sample ticks since the last line edge (stops at 31). The
// window count is kept by the view (countWindow below gives its rule); the
// others here. The measure counts core clocks of the sync field.
constexpr unsigned kBreakBits = 11;
constexpr unsigned kAbWait = 5;  // waiting for a break (wait-for-break set)

template <class V> unsigned abState(const V& v) { return (v.abCounts() >> 10) & 15u; }
template <class V> bool linMode(const V& v) { return ((v.ctrlB() >> 1) & 3u) == 3; }
template <class V> bool autoBaudMode(const V& v) { return ((v.ctrlB() >> 1) & 3u) >= 2; }
// The logic runs with the receiver on in the asynchronous mode.
template <class V> bool autoBaudRuns(const V& v) { return rxEnabled(v) && commMode(v) == 0; }
// States 3-15: measuring or waiting; the receiver takes no data.
template <class V> bool autoBaudActive(const V& v) { return autoBaudRuns(v) && abState(v) >= 3; }
template <class V> bool autoBaudError(const V& v) { return autoBaudRuns(v) && abState(v) == 4; }

// The window count's next value: cleared on an edge, counting the sample
// ticks of the enabled states, stopping at 31.
constexpr unsigned countWindow(unsigned window, bool running, bool clear, bool count) {
  return (!running || clear) ? 0u : (count && window < 31) ? window + 1 : window;
}

// The window count's inputs of this clock, for the view's counter.
struct AbWindow {
  bool running = false, clear = false, count = false;
};

// What one clock of the auto-baud logic asks of the rest of the port.
struct AbOut {
  bool load = false;       // the baud value takes the measure / 2
  bool setBdf = false, setIsf = false, clearWfb = false;
  bool syncEdge = false;   // a line edge after a break: the baud period restarts
  AbWindow window;
};

// One core clock of the auto-baud logic (not frozen), after the receiver
// has taken this clock's sample; tick is this clock's sample tick.
template <class V> AbOut autoBaudClock(V& v, bool tick) {
  AbOut o;
  if (!autoBaudRuns(v)) {
    v.abCounts() = 0;
    v.abMeasure() = 0;
    v.abCounting() = 0;
    v.abLinePrev() = 1;
    return o;
  }
  const uint32_t w = v.abCounts();
  const bool armed = v.abCounting() & 2u;  // a break has been seen: line edges count
  const uint8_t line = (v.debugCtrl() & 0x80u) ? (v.rxSamples() & 1u) : (v.rxPin() & 1u);
  const bool low = !line, lineEdge = line != (v.abLinePrev() & 1u);
  const bool edge = lineEdge && armed;
  const bool plain = !autoBaudMode(v), lin = linMode(v);
  unsigned tickInBit = w & 31u, lowBits = (w >> 5) & 31u;
  const unsigned state = (w >> 10) & 15u;
  // Sample ticks since the last edge, this clock's included.
  const unsigned window = std::min(31u, ((w >> 15) & 31u) + (tick ? 1u : 0u));
  // Break: the low run is long enough; seen at its rising edge.
  const bool longLow = lowBits >= kBreakBits;
  const bool breakSeen = lineEdge && line && longLow;
  const bool restart = low && longLow;
  if (line) {
    tickInBit = lowBits = 0;
  } else if (tick && ++tickInBit >= (doubleSpeed(v) ? 8u : 16u)) {
    tickInBit = 0;
    if (lowBits < 31) ++lowBits;
  }
  const bool windowOk = !lin || (window >= 12 && window <= 18);
  const bool timeout = window == 31;
  const bool syncSeen = (v.abMeasure() >> 7) != 0;
  const bool wfb = v.status() & kWfb, isf = v.status() & kIsf;
  bool counting = v.abCounting() & 1u;
  bool armedNext = armed || breakSeen;
  unsigned next = state;
  bool countEn = false;
  auto accept = [&](unsigned to) {
    if (windowOk)
      next = to;
    else
      next = 4, o.setIsf = true;
  };
  switch (state) {
    case 0: next = wfb ? kAbWait : low ? 1 : 0; break;
    case 1: next = low ? 2 : wfb ? kAbWait : 1; break;
    case 2: next = (breakSeen && !plain) ? 6 : low ? 2 : 1; break;
    case 3:
      if (isf || (lin && low))
        next = 4;
      else
        next = 1, o.load = true;
      break;
    case 4: next = isf ? 4 : 15; break;
    case kAbWait:
      if (breakSeen) {
        if (plain) next = 1, o.clearWfb = true;
      } else if (edge) {
        // The sync field's start bit: the measure starts here.
        next = 6, o.clearWfb = true;
        if (low) counting = true, v.abMeasure() = 0;
      }
      break;
    case 14:
      countEn = true;
      if (timeout && !syncSeen)
        next = 4;
      else if (!lin)
        next = 3;
      else if (restart)
        next = 15;
      else if (!low)
        accept(3);
      break;
    case 15:
      if (breakSeen) next = plain ? 1 : 6;
      break;
    default: {
      // 6-13: the sync field's edges, rising in the even states, falling
      // in the odd ones. The measure starts at the start bit's falling edge.
      if (state == 6 && !counting && edge && low) {
        counting = true;
        v.abMeasure() = 0;
      }
      countEn = counting;
      if (restart)
        next = 15;
      else if (edge && (line == ((state & 1u) == 0)))
        accept(state + 1);
      break;
    }
  }
  if (next < 6 || next == 15) counting = false;
  if (next <= 2 || (next == kAbWait && state != kAbWait)) armedNext = breakSeen;
  if (counting && state >= 6 && state <= 13 && v.abMeasure() < 0x1FFFFu) v.abMeasure() = v.abMeasure() + 1u;
  if (o.load) o.setBdf = autoBaudMode(v);
  if (plain && breakSeen) o.setBdf = true;
  o.syncEdge = lineEdge && autoBaudMode(v) && (v.status() & kBdf);
  o.window = AbWindow{true, lineEdge, countEn && tick};
  v.abCounting() = static_cast<uint8_t>((counting ? 1u : 0u) | (armedNext ? 2u : 0u));
  v.abLinePrev() = line;
  v.abCounts() = (w & (31u << 15)) | (tickInBit & 31u) | (lowBits & 31u) << 5 | (next & 15u) << 10;
  return o;
}

// The port's wake request: receive activity while it runs outside
// power-down, or waiting for a break in power-down. Receive activity: a
// frame on its way in, a low run on the line, or a sync field measured.
template <class V> bool receiveActivity(const V& v) {
  if (!autoBaudRuns(v)) return false;
  const unsigned st = abState(v);
  return (v.rxState() & 15u) != 0 || (v.rxPhase() & 15u) != 0 || (v.abCounts() & 0x3FFu) != 0 ||
         (st >= 6 && st <= 14) || st == 3;
}
template <class V> bool wakeRequest(const V& v) {
  const bool active = rxEnabled(v) || txEnabled(v) || txBusy(v);
  return (receiveActivity(v) && active && !v.powerDown()) || (abState(v) == kAbWait && v.powerDown());
}
// The wake request through its two delay stages on the main clock (bit 0
// the first, bit 1 the second); both stay 0 unless the receiver is on
// outside the synchronous modes.
template <class V> uint8_t wakeDelayNext(const V& v, uint8_t stages) {
  if (!rxEnabled(v) || ((v.ctrlC() >> 6) & 1u)) return 0;
  return static_cast<uint8_t>(((stages << 1) | (wakeRequest(v) ? 1u : 0u)) & 3u);
}

// The core's registers at a core-clock edge, from the values before it.
template <class V> void coreClock(V& v) {
  if (v.peripheralReset()) {
    emptyReceiver(v);
    v.rxHead() = kEmptyEntry;
    v.rxComplete() = 0;
    v.rxShift() = 0;
    v.rxParity() = 0;
    v.rxState() = 0;
    v.rxPhase() = 0;
    v.rxStartSeen() = 0;
    v.txDataLo() = 0;
    v.txDataHi() = 0;
    v.txData() = 0;
    v.txPending() = 0;
    v.txBuffer() = 0;
    v.txBufferFull() = 0;
    v.txShift() = 0x3FF;
    v.txParity() = 0;
    v.txState() = 0;
    v.txPrescale() = 0;
    v.txWasOn() = 0;
    v.deStart() = v.deChange() = v.deStartAlt() = v.txRelease() = 0;
    v.xckLevel() = 0;
    v.xckOut() = 1;
    v.xckSync() = 0;
    v.spiEdges() = 0;
    v.irTxCount() = v.irRxCount() = v.irHold() = 0;
    v.irRx() = 1;
    v.status() = kDre;
    v.abCounts() = 0;
    v.abMeasure() = 0;
    v.abCounting() = 0;
    v.abLinePrev() = 1;
    v.abLoad() = v.abSyncEdge() = 0;
    v.abWindow(AbWindow{});
    return;
  }
  const uint32_t w = v.slotWord();
  const unsigned off = offsetOf(w);
  const bool wr = isWrite(w), cpu = isCpu(w);
  const uint8_t d = dataOf(w);
  const bool frozen = v.frozen();
  const bool tick = baudTick(v) && !frozen;
  const unsigned sz = size(v);

  // The head register is the entry at the read index; a debugger's store
  // into it reaches the entry.
  v.rxFifo(v.rxRd() & 1u) = v.rxHead();
  // Receive-complete flag: the buffer's valid bit one clock late.
  v.rxComplete() = v.rxValid() & 1u;

  // ---- clock of the clocked modes
  const unsigned mode = commMode(v);
  const bool clocked = mode & 1u;
  ClockedEdges edges;
  if (clocked && !frozen)
    edges = clockedEdges(v, tick);
  else if (!clocked) {
    v.xckLevel() = 0;
    v.xckOut() = 1;
  }
  if (mode != 3) v.spiEdges() = 0;
  if (mode == 3 && !txBusy(v)) v.xckOut() = 0;

  if (mode == 2 && !frozen) {
    irClock(v, tick);
  } else if (mode != 2) {
    v.irTxCount() = v.irRxCount() = v.irHold() = 0;
    v.irRx() = 1;
  }

  // ---- receiver and buffer
  const bool popping = !frozen && cpu && isRead(w) && off == (sz == 6 ? 1u : 0u) && (v.rxValid() & 1u);
  uint16_t done = 0;
  bool startSeen = false;
  if (!rxEnabled(v)) {
    emptyReceiver(v);
    v.rxState() = 0;
    v.rxPhase() = 0;
  } else if (clocked) {
    if (edges.rx) done = mode == 3 ? spiReceiveEdge(v) : syncReceiveEdge(v);
  } else if (tick) {
    const bool measuring = autoBaudActive(v);
    v.rxStartSeen() = 0;
    done = receiveTick(v);
    startSeen = v.rxStartSeen() & 1u;
    if (measuring) {
      // The line filter runs on; no frame is taken.
      v.rxState() = 0;
      v.rxPhase() = 0;
      done = 0;
      startSeen = false;
    }
  }
  if (rxEnabled(v)) {
    unsigned count = rxCount(v);
    if (popping) {
      v.rxRd() ^= 1u;
      --count;
    }
    if (done) {
      // Multiprocessor mode keeps only frames whose address bit is set.
      const bool addr = dataBits(v) == 9 ? ((done >> 8) & 1u) : ((done >> 10) & 1u);
      const bool keep = !(v.ctrlB() & 1u) || addr || mode == 3;
      if (keep) {
        if (count < 2) {
          v.rxFifo(v.rxWr() & 1u) =
              static_cast<uint16_t>((done & 0x7FFu) | (v.rxOverflowPending() & 1u ? 0x800u : 0u));
          v.rxOverflowPending() = 0;
          v.rxWr() ^= 1u;
          ++count;
        } else {
          v.rxOverflowPending() = 1;
        }
      }
    }
    v.rxValid() = count != 0 ? 1 : 0;
  }
  v.rxHead() = v.rxFifo(v.rxRd() & 1u);

  // ---- auto-baud and break detection
  AbOut ab;
  if (!frozen)
    ab = autoBaudClock(v, tick);
  else
    ab.window = AbWindow{autoBaudRuns(v), false, false};
  v.abLoad() = ab.load ? 1 : 0;
  v.abSyncEdge() = ab.syncEdge ? 1 : 0;
  v.abWindow(ab.window);

  // ---- transmitter
  bool startEvent = false, completion = false;
  const bool wrLo = wr && off == 0x2, wrHi = wr && off == 0x3;
  if (wrLo) v.txDataLo() = d;
  if (wrHi) v.txDataHi() = d & 1u;
  const bool lastWrite = sz == 6 ? wrHi : wrLo;
  // The data register to the shift buffer when that is free.
  if ((v.txPending() & 1u) && !(v.txBufferFull() & 1u)) {
    v.txBuffer() = v.txData();
    v.txBufferFull() = 1;
    v.txPending() = 0;
  }
  const unsigned reload = doubleSpeed(v) ? 7u : 15u;
  if (!frozen && (v.txState() & 15u) == 0 && (v.txBufferFull() & 1u) && (v.ctrlA() & 3u) == 0 && txEnabled(v) &&
      mode != 1) {
    // An idle transmitter loads the shift register at once; the start bit
    // (host SPI: the first bit) lasts a whole bit from here.
    loadShift(v);
    v.txState() = 2;
    v.txPrescale() = static_cast<uint8_t>(reload);
    v.spiEdges() = 0;
    if (mode == 3) v.xckOut() = 0;
    if (mode == 2) irBitStart(v);
  } else if (clocked) {
    if (edges.tx && (txEnabled(v) || txBusy(v))) {
      completion = transmitTick(v, startEvent);
      if (mode == 3 && (v.spiEdges() & 31u) == 0 && txBusy(v)) v.xckOut() = 0;
    }
  } else if (!frozen && tick) {
    if ((v.txPrescale() & 15u) == 0) {
      v.txPrescale() = static_cast<uint8_t>(reload);
      if (txEnabled(v) || txBusy(v)) {
        completion = transmitTick(v, startEvent);
        if (mode == 2 && (txBusy(v) || completion)) irBitStart(v);
      }
    } else {
      v.txPrescale() = static_cast<uint8_t>((v.txPrescale() - 1u) & 15u);
    }
  }
  if (lastWrite && txEnabled(v)) {
    const uint16_t lo = wrLo ? d : v.txDataLo(), hi = wrHi ? (d & 1u) : (v.txDataHi() & 1u);
    v.txData() = static_cast<uint16_t>((hi << 8) | lo);
    v.txPending() = 1;
  }
  if (!txEnabled(v) && !txBusy(v)) {
    v.txPending() = 0;
    v.txBufferFull() = 0;
  }

  // ---- RS-485 direction nets and the transmit pin's release
  const unsigned rs = v.ctrlA() & 3u;
  v.deStart() = (rs & 1u) && startEvent;
  v.deChange() = (rs & 1u) && (startEvent || completion);
  v.deStartAlt() = (rs & 2u) && startEvent;
  const bool on = txEnabled(v) || txBusy(v);
  v.txRelease() = ((v.txWasOn() & 1u) && !on) || (!txEnabled(v) && completion) || ((rs & 2u) && (startEvent || completion));
  v.txWasOn() = on ? 1 : 0;

  // ---- flags
  uint8_t st = v.status();
  if (!frozen) {
    if (completion) st |= kTxc;
    const bool sleepStandby = v.standbySleep();
    if (startSeen && ((v.ctrlB() >> 4) & 1u) && commMode(v) == 0 && sleepStandby) st |= kRxs;
    if (ab.setIsf) st |= kIsf;
    if (ab.setBdf) st |= kBdf;
    if (ab.clearWfb) st &= static_cast<uint8_t>(~kWfb);
  }
  if (wr && off == 0x4) {
    if (cpu)
      st = static_cast<uint8_t>((st & ~(d & kW1cFlags) & ~kWfb) | (d & kWfb));
    else
      st = static_cast<uint8_t>((st & ~(kW1cFlags | kWfb)) | (d & (kW1cFlags | kWfb)));
  }
  st = static_cast<uint8_t>((st & ~(kRxc | kDre)) | ((v.rxComplete() & 1u) ? kRxc : 0u) |
                            (dataRegisterEmpty(v) ? kDre : 0u));
  v.status() = st;
}

// The three interrupt lines: bit 0 receive (complete, start, auto-baud
// error), bit 1 data register empty, bit 2 transmit complete.
template <class V> uint8_t interruptLines(const V& v) {
  const uint8_t a = v.ctrlA(), st = v.status();
  const bool rx = ((st & kRxc) && (a & 0x80u)) || ((st & kRxs) && (a & 0x10u)) || (autoBaudError(v) && (a & 0x04u));
  const bool dre = (st & kDre) && (a & 0x20u);
  const bool txc = (st & kTxc) && (a & 0x40u);
  return static_cast<uint8_t>((rx ? 1u : 0u) | (dre ? 2u : 0u) | (txc ? 4u : 0u));
}

// The core clock's request: the port is active (and the sleep mode lets it
// run), or an access or the peripheral reset is pending.
template <class V> bool coreClockRequest(const V& v, bool sleepStops) {
  const bool active = rxEnabled(v) || txEnabled(v) || txBusy(v) || (v.txBufferFull() & 1u) || (v.txPending() & 1u);
  return (active && !sleepStops) || (v.slotWord() & kSelect) || v.peripheralReset() ||
         (v.rxValid() & 1u) != (v.rxComplete() & 1u) || ((v.wakeDelay() >> 1) & 1u) || receiveActivity(v);
}
// The register clock's request: a write on the slot or the peripheral reset.
template <class V> bool registerClockRequest(const V& v) { return isWrite(v.slotWord()) || v.peripheralReset(); }

// The transmit pin's level and output request: the shift register's bit 0
// while the transmitter is enabled or busy.
template <class V> bool txLevel(const V& v) { return commMode(v) == 2 ? v.irTxCount() == 0 : (v.txShift() & 1u); }
template <class V> bool txOutputEnable(const V& v) { return txEnabled(v) || txBusy(v); }

}  // namespace serial
}  // namespace units
}  // namespace kivo
