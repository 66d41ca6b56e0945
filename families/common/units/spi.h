// SPI unit of the Qix families, written once over a family's field view.
//
// Registers (offset from the unit's base; all cleared by the peripheral
// reset except the data-register-empty flag, which becomes 1):
//   0x0  control A: bit 6 data order (1 = least significant bit first), bit 5
//        host mode, bit 4 double speed, bits 2:1 prescaler, bit 0 enable
//   0x1  control B: bit 7 buffered mode, bit 6 wait for receive, bit 2
//        select-pin disable, bits 1:0 SPI mode (bit 1 polarity, bit 0 phase)
//   0x2  interrupt control: bit 0 normal-mode enable; bits 7:4 the enables of
//        the buffered-mode flags (written only in buffered mode)
//   0x3  flags: bit 7 transfer complete (normal) / receive complete
//        (buffered), bit 6 write collision / transmit complete, bit 5 data
//        register empty, bit 4 select-pin interrupt, bit 0 buffer overflow
//   0x4  data: reads the received byte (the receive buffer's head in buffered
//        mode); writes start a host transfer (normal) or fill the transmit
//        buffer (buffered)
//
// Everything runs on the main clock. The host's serial clock toggles at
// each tick of the prescaler table (main clock / 4, 16, 64, 128; with double
// speed / 2, 8, 32, 64); a host whose select pin is enabled and driven low
// becomes a client. Normal-mode flags clear by reading the flags register
// while they are set and then accessing the data register.
//
// The view V names the unit's fields in one family's state (see the KA
// binding in families/ka/units/spi.cpp); it also gives
//   uint32_t slotWord() const     the unit's peripheral-bus slot word
//   bool peripheralReset() const, frozen() const
//   bool ssHigh() const           the select pin (1 = high)
//   bool sckPin() const           the clock pin as an input
//   bool inBit() const            the data-input latch
//   uint8_t sckTable(unsigned index) const   the prescaler's tick table
#pragma once

#include <cstdint>

namespace kivo {
namespace units {
namespace spi {

constexpr uint32_t kDebugMaster = 1u << 0;
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kWrite = 1u << 8;
constexpr uint32_t kRead = 1u << 9;
constexpr unsigned offsetOf(uint32_t w) { return (w >> 18) & 0x07u; }
constexpr uint8_t dataOf(uint32_t w) { return static_cast<uint8_t>(w >> 10); }
constexpr bool isWrite(uint32_t w) { return (w & (kSelect | kWrite)) == (kSelect | kWrite); }
constexpr bool isRead(uint32_t w) { return (w & (kSelect | kRead)) == (kSelect | kRead); }
constexpr bool isCpu(uint32_t w) { return !(w & kDebugMaster); }

// The prescaler's tick table entry at (count << 3) | (prescaler << 1) |
// double speed: 1 when the count's low n bits are all 1, n by prescaler 1,
// 3, 5, 6 (double speed 0, 2, 4, 5).
constexpr uint8_t sckTableEntry(unsigned index) {
  constexpr unsigned kBits[2][4] = {{1, 3, 5, 6}, {0, 2, 4, 5}};
  const unsigned count = (index >> 3) & 63u, presc = (index >> 1) & 3u, dbl = index & 1u;
  const unsigned mask = (1u << kBits[dbl][presc]) - 1u;
  return (count & mask) == mask ? 1 : 0;
}

template <class V> bool enabled(const V& v) { return v.ctrlA() & 1u; }
template <class V> bool host(const V& v) { return (v.ctrlA() >> 5) & 1u; }
template <class V> bool lsbFirst(const V& v) { return (v.ctrlA() >> 6) & 1u; }
template <class V> bool buffered(const V& v) { return (v.ctrlB() >> 7) & 1u; }
template <class V> bool ssDisabled(const V& v) { return (v.ctrlB() >> 2) & 1u; }
template <class V> bool phase(const V& v) { return v.ctrlB() & 1u; }
template <class V> bool polarity(const V& v) { return (v.ctrlB() >> 1) & 1u; }
template <class V> bool ssInactive(const V& v) { return (host(v) && ssDisabled(v)) || v.ssHigh(); }

// The bit sent next.
template <class V> bool outBit(const V& v) { return lsbFirst(v) ? (v.shift() & 1u) : ((v.shift() >> 7) & 1u); }
// The next shift value with the data-input bit.
template <class V> uint8_t shiftNext(const V& v) {
  const unsigned in = v.inBit() ? 1u : 0u;
  return lsbFirst(v) ? static_cast<uint8_t>((in << 7) | (v.shift() >> 1))
                     : static_cast<uint8_t>(((v.shift() << 1) | in) & 0xFFu);
}
// The host's clock pin: the internal clock XOR polarity, while enabled.
template <class V> bool hostClockPin(const V& v) { return enabled(v) && ((v.sckState() & 1u) != polarity(v)); }
// A transfer is under way: in buffered mode one is loaded and not complete,
// in normal mode the unit is busy.
template <class V> bool transferOn(const V& v) { return buffered(v) ? (v.loaded() & 1u) : (v.busy() & 1u); }
// The host's data output: the bit sent next, held high in the modes that
// sample on the first clock edge (phase 0) while no transfer is under way
// and in the clock after one completes.
template <class V> bool hostDataOut(const V& v, bool outBit) {
  return enabled(v) && (outBit || (host(v) && !phase(v) && (!transferOn(v) || (v.doneD() & 1u))));
}

template <class V> uint8_t flagsByte(const V& v) {
  const bool b = buffered(v);
  const unsigned b7 = b ? v.rxc() : v.ifFlag();
  const unsigned b6 = b ? v.txc() : v.wrcol();
  return static_cast<uint8_t>(((b7 & 1u) << 7) | ((b6 & 1u) << 6) | ((v.dre() & 1u) << 5) | ((v.ssif() & 1u) << 4) |
                              (v.bufovf() & 1u));
}
template <class V> uint8_t readByte(const V& v, unsigned offset) {
  switch (offset & 7u) {
    case 0: return v.ctrlA();
    case 1: return v.ctrlB();
    case 2: return v.intCtrl();
    case 3: return flagsByte(v);
    case 4: return buffered(v) ? v.rxBuffer() : v.rxData();
    default: return 0;
  }
}
template <class V> bool interruptLine(const V& v) {
  const uint8_t e = v.intCtrl();
  if (!buffered(v)) return (v.ifFlag() & 1u) && (e & 1u);
  return ((v.rxc() & 1u) && (e & 0x80u)) || ((v.txc() & 1u) && (e & 0x40u)) || ((v.dre() & 1u) && (e & 0x20u)) ||
         ((v.ssif() & 1u) && (e & 0x10u));
}

// Every register of the unit at a main-clock edge, from the values before it.
template <class V> void clock(V& v) {
  if (v.peripheralReset()) {
    v.ctrlA() = v.ctrlB() = v.intCtrl() = 0;
    v.ifFlag() = v.wrcol() = v.rxc() = v.txc() = v.ssif() = v.bufovf() = 0;
    v.dre() = 1;
    v.rxData() = v.rxBuffer() = v.shift() = v.txBuffer() = 0;
    v.txPending() = v.loaded() = v.rxDataValid() = v.rxBufferValid() = v.rxPending() = v.rxComplete() = 0;
    v.busy() = v.bitCount() = v.prescaleCount() = v.sckState() = 0;
    v.sckSync1() = v.sckSync() = v.sckPrev() = v.sampleEdgeD() = v.doneD() = 0;
    v.ifSeen() = v.wrcolSeen() = 0;
    return;
  }
  const uint32_t w = v.slotWord();
  const unsigned off = offsetOf(w);
  const bool cpu = isCpu(w);
  const uint8_t d = dataOf(w);
  const bool wr = isWrite(w), rd = isRead(w);
  const bool wrCtrlA = wr && off == 0, wrFlags = wr && off == 3, wrData = wr && off == 4;
  const bool rdFlags = rd && off == 3, rdData = rd && off == 4;
  const bool frozen = v.frozen();
  const bool en = enabled(v), hostMode = host(v), buf = buffered(v), ph = phase(v);
  const bool ssHigh = v.ssHigh(), inactive = ssInactive(v);

  // Clock edges and the transfer's events, from the state before the edge.
  const bool level = hostMode ? ((v.sckState() & 1u) != polarity(v)) : (v.sckSync() & 1u);
  const bool prev = v.sckPrev() & 1u;
  const bool rise = !prev && level, fall = prev && !level;
  const bool mode03 = polarity(v) == ph;
  const bool sample = mode03 ? rise : fall, setup = mode03 ? fall : rise;
  const bool shiftEvent = sample && en && (hostMode || !inactive);
  const unsigned bits = v.bitCount() & 7u;
  const bool completing = ph ? sample : setup;
  const bool done = (completing && bits == 7) || (hostMode && !inactive);
  const bool dbl = (v.ctrlA() >> 4) & 1u;
  const unsigned presc = (v.ctrlA() >> 1) & 3u;
  const bool tick = v.sckTable(((v.prescaleCount() & 63u) << 3) | (presc << 1) | (dbl ? 1u : 0u)) & 1u;
  const bool busy = v.busy() & 1u;
  const uint8_t next = shiftNext(v);
  const bool wfr = (v.ctrlB() >> 6) & 1u;
  bool load = false;
  if (buf && (v.txPending() & 1u) && !busy && !frozen) {
    if (!wfr)
      load = hostMode || (v.doneD() & 1u);
    else if (inactive)
      load = !(v.loaded() & 1u);
    else
      load = v.doneD() & 1u;
  }
  const bool rxMove1 = (v.rxPending() & 1u) && !(v.rxDataValid() & 1u) && !busy;
  const bool rxMove2 = (v.rxDataValid() & 1u) && !(v.rxBufferValid() & 1u);
  const bool dataValid = v.rxDataValid() & 1u, bufferValid = v.rxBufferValid() & 1u;
  const bool rxPendingBefore = v.rxPending() & 1u;
  const bool sampleD = v.sampleEdgeD() & 1u;
  const bool startEdge = !ssHigh && ((setup && ph) || (sample && !ph));

  // Control registers; a low select pin turns a host into a client.
  if (wrCtrlA)
    v.ctrlA() = d & 0x77u;
  else if (!ssDisabled(v) && !ssHigh && !frozen)
    v.ctrlA() = v.ctrlA() & ~0x20u;
  if (wr && off == 1) v.ctrlB() = d & 0xC7u;
  if (wr && off == 2) v.intCtrl() = static_cast<uint8_t>(buf ? (d & 0xF1u) : ((v.intCtrl() & 0xF0u) | (d & 1u)));

  // Serial clock.
  if (en) v.prescaleCount() = !busy ? 0 : static_cast<uint8_t>(frozen ? v.prescaleCount() : ((v.prescaleCount() + 1u) & 63u));
  if (!busy)
    v.sckState() = 0;
  else if (dbl && completing && bits == 7)
    v.sckState() = 0;
  else if (tick && !frozen)
    v.sckState() ^= 1u;
  const uint8_t sync1 = v.sckSync1() & 1u;
  v.sckSync1() = v.sckPin() ? 1 : 0;
  if (!frozen) {
    v.sckSync() = sync1;
    v.sckPrev() = level ? 1 : 0;
    v.sampleEdgeD() = sample ? 1 : 0;
  }
  v.doneD() = done ? 1 : 0;

  // Bit counter.
  if (en) {
    if (!busy)
      v.bitCount() = 0;
    else if (!frozen && (ph ? sampleD : setup))
      v.bitCount() = static_cast<uint8_t>((bits + 1u) & 7u);
  }

  // Shift register.
  if (frozen && !buf) {
  } else if (!buf && wrData && !busy)
    v.shift() = d;
  else if (buf && load)
    v.shift() = v.txBuffer();
  else if (shiftEvent)
    v.shift() = next;

  // Transfer state.
  uint8_t nb = busy;
  if (frozen) {
  } else if (!en)
    nb = 0;
  else if (!buf) {
    if (!hostMode && ssHigh)
      nb = 0;
    else if (hostMode && wrData)
      nb = 1;
    else if (startEdge)
      nb = 1;
    else if (done)
      nb = 0;
  } else {
    if (!hostMode && inactive)
      nb = 0;
    else if (hostMode && load)
      nb = 1;
    else if ((v.txPending() & 1u) && !done && !inactive)
      nb = 1;
    else if (!load && !inactive && ((setup && ph) || (sample && !ph)))
      nb = 1;
    else if (done)
      nb = 0;
  }
  v.busy() = nb;

  if (!buf) {
    // Normal mode: the received byte and the two flags with their read
    // latches.
    if (shiftEvent && bits == 7 && !frozen) v.rxData() = next;
    if (wrData && !cpu) v.rxData() = d;
    if (!frozen) {
      const uint8_t ifSeen = v.ifSeen() & 1u, wrcolSeen = v.wrcolSeen() & 1u;
      const bool access = cpu && (rdData || wrData);
      if (cpu && rdFlags) {
        v.ifSeen() = v.ifFlag() & 1u;
        v.wrcolSeen() = v.wrcol() & 1u;
      } else if (access) {
        v.ifSeen() = 0;
        v.wrcolSeen() = 0;
      }
      if (done)
        v.ifFlag() = 1;
      else if (access && ifSeen)
        v.ifFlag() = 0;
      else if (wrFlags && !cpu)
        v.ifFlag() = (d >> 7) & 1u;
      else if (wrFlags && (d & 0x80u))
        v.ifFlag() = 0;
      if (wrData && busy)
        v.wrcol() = 1;
      else if (access && wrcolSeen)
        v.wrcol() = 0;
      else if (wrFlags && !cpu)
        v.wrcol() = (d >> 6) & 1u;
      else if (wrFlags && (d & 0x40u))
        v.wrcol() = 0;
    }
  } else {
    // Buffered mode: transmit buffer, the two receive levels and five flags.
    const bool txPendingBefore = v.txPending() & 1u;
    if (cpu && wrData) {
      v.txBuffer() = d;
      v.txPending() = 1;
    } else if (load || !en) {
      v.txPending() = 0;
    }
    if (!en)
      v.loaded() = 0;
    else if (load && !(v.loaded() & 1u))
      v.loaded() = 1;
    else if (done)
      v.loaded() = 0;
    const bool rxCompleteBefore = v.rxComplete() & 1u;
    if (done && bits == 7)
      v.rxComplete() = 1;
    else if (rxMove1)
      v.rxComplete() = 0;
    if ((busy && done) || rxCompleteBefore)
      v.rxPending() = 1;
    else if (dataValid)
      v.rxPending() = 0;
    if (rxMove2) {
      v.rxBuffer() = v.rxData();
      v.rxBufferValid() = 1;
      v.rxDataValid() = 0;
    }
    if (rxMove1) {
      v.rxData() = v.shift();
      v.rxDataValid() = 1;
    }
    const bool popHead = cpu && rdData && bufferValid;
    if (popHead && !rxMove2) v.rxBufferValid() = 0;
    // Each flag: its set, then its clear, then a debug write stores the
    // written bit and a CPU write of 1 clears it.
    auto flag = [&](uint8_t& f, bool set, bool clear, unsigned bit) {
      if (set)
        f = 1;
      else if (clear)
        f = 0;
      else if (wrFlags && !cpu)
        f = (d >> bit) & 1u;
      else if (wrFlags && ((d >> bit) & 1u))
        f = 0;
    };
    flag(v.rxc(), rxMove2 && !frozen, popHead, 7);
    flag(v.txc(), busy && done && !txPendingBefore && !frozen, false, 6);
    flag(v.ssif(), hostMode && !ssDisabled(v) && !ssHigh && !frozen, false, 4);
    flag(v.bufovf(), load && rxPendingBefore && dataValid && bufferValid && !frozen,
         cpu && rdData && dataValid && bufferValid, 0);
  }
  v.dre() = (v.txPending() & 1u) ? 0 : 1;
}

}  // namespace spi
}  // namespace units
}  // namespace kivo
