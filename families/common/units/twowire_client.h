// Two-wire serial interface of the Qix families: the client side's work in
// the unit clock's domain, written once over a family's field view. The
// client's bit-level machine (address shift, one-hot byte states, the
// start and stop detectors) runs on the lines' own edges in each family's
// binding; what it reports reaches the unit clock here through two
// synchronising stages, where it becomes the client status flags, the
// client data register and the client's hold of the clock line.
//
// Client registers (offset from the unit's base):
//   0x9  control A: bit 7 data interrupt enable, bit 6 address/stop
//        interrupt enable, bit 5 STOP sets the address/stop flag, bit 2
//        every address matches, bit 1 smart mode, bit 0 client enable
//   0xA  control B: bit 2 acknowledge action (0 ACK, 1 NACK), bits 1:0 the
//        command (a write with a command clears the data and address/stop
//        flags; command 2 completes the transaction: the client lets the
//        bus go after the acknowledge and waits for the next START)
//   0xB  status: bit 7 data flag, bit 6 address/stop flag (W1C, a debug
//        write of 0 clears), bit 5 clock hold, bit 4 the last acknowledge
//        received (1 = NACK), bit 3 collision (W1C), bit 2 bus error (W1C),
//        bit 1 direction (1 = the host reads), bit 0 address phase
//   0xD  data: the address byte after an address event, the byte received
//        after a data event while the host writes; what the client sends
//
// The client holds the clock line low while the clock-hold bit is set: from
// an address match or a data event until the firmware clears the flag that
// caused it (a command, a write of 1, in smart mode an access of the data
// register).
//
// The view V names the fields and gives
//   uint32_t slotWord() const, bool peripheralReset() const, bool frozen() const
//   uint8_t clientInputs() const   the levels to synchronise, by the bits below
//   uint8_t& sync1(), sync2(), syncPrev()   the two stages and stage 2's
//                                           value one unit clock earlier
//   uint8_t& clientStatus(), clientData(), clientCtrlA(), clientCtrlB(),
//            clientCmd(), addrWait(), hostStatus()
//   uint8_t clientShift() const    the client's receive shift register
#pragma once

#include <cstdint>

#include "families/common/units/twowire_host.h"

namespace kivo {
namespace units {
namespace twi {

// Bits of the synchronised client levels.
enum ClientInput : uint8_t {
  kInScl = 1u << 0,       // the clock line
  kInSda = 1u << 1,       // the data line
  kInAddr = 1u << 2,      // the client machine's address event
  kInByte = 1u << 3,      // its byte event
  kInLevelA = 1u << 4,    // the last acknowledge received from the host
  kInLevelB = 1u << 5,    // the client saw the data line low while it released it
  kInQualify = 1u << 6,   // the client was addressed since the last START
  kInBusError = 1u << 7,  // the host side's bus error
};

// Client status bits.
constexpr uint8_t kCDif = 0x80, kCApif = 0x40, kCClkHold = 0x20, kCRxNack = 0x10, kCColl = 0x08, kCBusErr = 0x04,
                  kCDir = 0x02, kCAp = 0x01;
constexpr uint8_t kClientW1c = kCDif | kCApif | kCColl | kCBusErr;

template <class V> bool clientEnabled(const V& v) { return v.clientCtrlA() & 1u; }

// The client interrupt line: (address/stop flag AND its enable) OR (data
// flag AND its enable).
template <class V> bool clientInterrupt(const V& v) {
  const uint8_t a = v.clientCtrlA(), s = v.clientStatus();
  return ((s & kCApif) && (a & 0x40u)) || ((s & kCDif) && (a & 0x80u));
}

// The acknowledge the client gives: 1 = ACK (control B bit 2 clear).
template <class V> uint8_t clientAckAction(const V& v) { return ((v.clientCtrlB() >> 1) & 1u) ^ 1u; }

// The synchronising stages at a unit-clock edge: stage 2's old value becomes
// the previous copy, stage 1 moves to stage 2, stage 1 takes the levels.
// They hold while the unit is frozen and clear at the peripheral reset.
template <class V> void clientSync(V& v) {
  if (v.peripheralReset()) {
    v.sync1() = v.sync2() = v.syncPrev() = 0;
    return;
  }
  if (v.frozen()) return;
  const uint8_t s1 = v.sync1(), s2 = v.sync2();
  v.syncPrev() = s2;
  v.sync2() = s1;
  v.sync1() = v.clientInputs();
}

// The client status and data registers and the command at a unit-clock
// edge, after clientSync: the events are the rising (and falling) edges of
// the synchronised levels.
template <class V> void clientClock(V& v) {
  if (v.peripheralReset()) {
    v.clientStatus() = v.clientData() = 0;
    v.clientCmd() = v.addrWait() = 0;
    return;
  }
  const uint32_t w = v.slotWord();
  const unsigned off = offsetOf(w);
  const bool wr = isWrite(w), cpu = isCpu(w), rd = isRead(w);
  const uint8_t d = dataOf(w);
  const uint8_t old = v.clientStatus();
  v.clientCmd() = 0;
  if (v.frozen()) {
    if (wr && off == 0xD) v.clientData() = d;
    return;
  }
  const uint8_t now = v.sync2(), before = v.syncPrev();
  const uint8_t rise = static_cast<uint8_t>(now & ~before), fall = static_cast<uint8_t>(~now & before);
  // A STOP: the data line rises while the clock line is high.
  const bool stop = (rise & kInSda) && (now & kInScl);
  const bool match = rise & kInAddr;
  // An address event waits while the address/stop flag is still set.
  const bool addrEvent = (match || (v.addrWait() & 1u)) && !(old & kCApif);
  v.addrWait() = (match || (v.addrWait() & 1u)) && (old & kCApif) ? 1 : 0;
  const bool dataEvent = rise & kInByte;
  const bool dirBit = v.clientShift() & 1u;
  const bool command = wr && off == 0xA && (d & 3u);
  const bool smartAccess = cpu && (wr || rd) && off == 0xD && ((v.clientCtrlA() >> 1) & 1u);
  const bool statusWrite = wr && off == 0xB;
  // Bits written as 1 by the firmware, or as 0 by the debug master.
  const uint8_t cleared = statusWrite ? static_cast<uint8_t>((cpu ? d : static_cast<uint8_t>(~d)) & kClientW1c) : 0;

  uint8_t s = old;
  // Data flag and address/stop flag: the set wins over the clears.
  if (dataEvent)
    s |= kCDif;
  else if ((cleared & kCDif) || smartAccess || command)
    s &= static_cast<uint8_t>(~kCDif);
  if (addrEvent || (stop && ((v.clientCtrlA() >> 5) & 1u) && (now & kInQualify)))
    s |= kCApif;
  else if ((cleared & kCApif) || command)
    s &= static_cast<uint8_t>(~kCApif);
  // The other bits: the clear wins over the set.
  auto setClear = [&s](uint8_t bit, bool set, bool clear) {
    if (clear)
      s &= static_cast<uint8_t>(~bit);
    else if (set)
      s |= bit;
  };
  setClear(kCRxNack, rise & kInLevelA, fall & kInLevelA);
  setClear(kCColl, rise & kInLevelB, (fall & kInLevelB) || (cleared & kCColl));
  setClear(kCBusErr, rise & kInBusError, (fall & kInBusError) || (cleared & kCBusErr));
  setClear(kCDir, addrEvent && dirBit, addrEvent && !dirBit);
  setClear(kCAp, addrEvent, stop);
  // The clock hold: released when the data flag clears, or when the address
  // phase with its flag ends.
  const bool release = ((old & kCDif) && !(s & kCDif)) ||
                       ((old & kCApif) && (old & kCAp) && !((s & kCApif) && (s & kCAp)));
  setClear(kCClkHold, dataEvent || match, release);
  v.clientStatus() = s;

  if (wr && off == 0xD)
    v.clientData() = d;
  else if (addrEvent || (dataEvent && !(old & kCDir)))
    v.clientData() = v.clientShift();
  if (command) v.clientCmd() = d & 3u;
}

}  // namespace twi
}  // namespace units
}  // namespace kivo
