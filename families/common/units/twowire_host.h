// Two-wire serial interface of the Qix families: the register file and the
// host side (clock-line generator, bus state, timeout, START/STOP delays and
// the host state machine), written once over a family's field view.
//
// Registers (offset from the unit's base; all cleared by the peripheral reset):
//   0x0  control: bits 4, 3:2 and 1 stored (bit 0 cleared by every CPU write)
//   0x1  dual control: bits 3:1, written by the debug master only
//   0x2  bit 0 run while the debugger halts
//   0x3  host control A: bit 7 read and bit 6 write interrupt enables, bit 4
//        quick command, bits 3:2 bus timeout (5, 10, 20 clock-line periods),
//        bit 1 smart mode, bit 0 host enable
//   0x4  host control B: bit 3 flush, bits 1:0 command (1 repeated START,
//        2 byte read, 3 STOP) as one-clock strobes; bit 2 acknowledge action
//   0x5  host status: bit 7 read flag, bit 6 write flag, bit 5 clock hold,
//        bit 3 arbitration lost, bit 2 bus error (all W1C), bit 4 received
//        NACK, bits 1:0 bus state (0 unknown, 1 idle, 2 owner, 3 busy;
//        writing 1 makes the bus idle)
//   0x6  baud  0x7  address (bit 0 read) - writing it starts a transfer
//   0x8  data (not written while the host shifts)
//   0x9-0xE  the client's registers (status and data: twowire_client.h),
//        0xF bit 0 line-input test mode
//
// The host drives the lines open-drain: `sclOut()` and `sdaOut()` are 1 to
// release a line, 0 to pull it low.
//
// The view V names the unit's fields (see the KA binding in
// families/ka/units/twowire.cpp); it also gives
//   uint32_t slotWord() const, bool peripheralReset() const, bool frozen() const
//   bool sclLine() const, sdaLine() const     the two line inputs
//   bool sleeping() const                     a sleep mode (standby or deeper) is on
#pragma once

#include <cstdint>

namespace kivo {
namespace units {
namespace twi {

constexpr uint32_t kDebugMaster = 1u << 0;
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kWrite = 1u << 8;
constexpr uint32_t kRead = 1u << 9;
constexpr unsigned offsetOf(uint32_t w) { return (w >> 18) & 0x0Fu; }
constexpr uint8_t dataOf(uint32_t w) { return static_cast<uint8_t>(w >> 10); }
constexpr bool isWrite(uint32_t w) { return (w & (kSelect | kWrite)) == (kSelect | kWrite); }
constexpr bool isRead(uint32_t w) { return (w & (kSelect | kRead)) == (kSelect | kRead); }
constexpr bool isCpu(uint32_t w) { return !(w & kDebugMaster); }

// Host status bits.
constexpr uint8_t kRif = 0x80, kWif = 0x40, kClkHold = 0x20, kRxAck = 0x10, kArbLost = 0x08, kBusErr = 0x04;
constexpr uint8_t kHostW1c = kRif | kWif | kClkHold | kArbLost | kBusErr;
enum Bus : uint8_t { kUnknown = 0, kIdle = 1, kOwner = 2, kBusy = 3 };

template <class V> bool hostEnabled(const V& v) { return v.hostCtrlA() & 1u; }
// The host shifts the data register.
constexpr bool shifting(unsigned s) { return s == 3 || s == 4 || s == 6 || s == 10 || s == 11 || s == 19; }

template <class V> uint8_t readByte(const V& v, unsigned offset) {
  switch (offset & 15u) {
    case 0x0: return (v.testCtrl() & 1u) ? (v.ctrl() & 0x02u) : (v.ctrl() & 0x1Eu);
    case 0x1: return v.dualCtrl() & 0x0Eu;
    case 0x2: return v.debugCtrl() & 1u;
    case 0x3: return v.hostCtrlA();
    case 0x4: return v.hostCtrlB() & 0x04u;
    case 0x5: return static_cast<uint8_t>((v.hostStatus() & 0xFCu) | (v.busState() & 3u));
    case 0x6: return v.hostBaud();
    case 0x7: return v.hostAddr();
    case 0x8: return v.hostData();
    case 0x9: return v.clientCtrlA();
    case 0xA: return static_cast<uint8_t>((v.clientCtrlB() & 3u) << 1);
    case 0xB: return v.clientStatus();
    case 0xC: return v.clientAddr();
    case 0xD: return v.clientData();
    case 0xE: return v.clientAddrMask();
    default: return v.testCtrl() & 1u;
  }
}

// The host interrupt line: (write flag AND its enable) OR (read flag AND its
// enable).
template <class V> bool hostInterrupt(const V& v) {
  const uint8_t a = v.hostCtrlA(), s = v.hostStatus();
  return ((s & kWif) && (a & 0x40u)) || ((s & kRif) && (a & 0x80u));
}

// The host side and the register file at a unit-clock edge, from the values
// before it.
template <class V> void clock(V& v) {
  if (v.peripheralReset()) {
    v.ctrl() = v.dualCtrl() = v.debugCtrl() = v.hostCtrlA() = v.hostCtrlB() = v.hostStatus() = 0;
    v.hostBaud() = v.hostAddr() = v.hostData() = 0;
    v.clientCtrlA() = v.clientCtrlB() = v.clientAddr() = v.clientAddrMask() = 0;
    v.testCtrl() = 0;
    v.hostState() = v.sclPhase() = v.sclCount() = v.busState() = v.bitCount() = 0;
    v.timeoutCount() = v.stopCount() = v.holdCount() = v.startPhase() = 0;
    v.sdaOut() = v.sclOut() = 1;
    v.addrPending() = v.readPending() = 0;
    v.sclIn() = v.sdaIn() = v.sclPrev() = v.sdaPrev() = 0;
    v.sdaSample() = 0;
    v.command() = 0;
    return;
  }
  const uint32_t w = v.slotWord();
  const unsigned off = offsetOf(w);
  const bool wr = isWrite(w), cpu = isCpu(w), rd = isRead(w);
  const uint8_t d = dataOf(w);
  const bool frozen = v.frozen();
  const bool enabled = hostEnabled(v);

  // Line inputs: one synchronising stage and the previous value.
  const bool scl = v.sclIn() & 1u, sda = v.sdaIn() & 1u;
  const bool sclRise = scl && !(v.sclPrev() & 1u), sclFall = !scl && (v.sclPrev() & 1u);
  const bool sdaRise = sda && !(v.sdaPrev() & 1u), sdaFall = !sda && (v.sdaPrev() & 1u);
  // START and STOP conditions: the data line falls or rises while the clock
  // line is high.
  const bool startCond = sdaFall && scl, stopCond = sdaRise && scl;
  v.sclPrev() = scl;
  v.sdaPrev() = sda;
  v.sclIn() = v.sclLine() ? 1 : 0;
  v.sdaIn() = v.sdaLine() ? 1 : 0;
  if (!hostEnabled(v)) {
    // A disabled host sees no edges: enabling it on lines that changed
    // meanwhile is not a START or a STOP.
    v.sclPrev() = v.sclIn();
    v.sdaPrev() = v.sdaIn();
  }

  // The command strobes of the previous write act in this clock.
  const uint8_t command = v.command() & 3u;
  const bool flush = (v.command() >> 2) & 1u;
  v.command() = 0;
  const bool addrWrite = wr && off == 0x7;
  uint8_t status = v.hostStatus();
  unsigned state = v.hostState() & 31u;
  uint8_t bus = v.busState() & 3u;
  const bool dataWrite = wr && off == 0x8;
  const bool dataRead = cpu && rd && off == 0x8;

  // ---- clock-line generator (runs while the host is enabled and not frozen)
  bool tick = false;
  if (enabled && !frozen) {
    const unsigned baud = v.hostBaud();
    const bool release = state == 0 || state == 17 || state == 21 || state == 2 || state == 1 || state == 16;
    unsigned phase = v.sclPhase() & 3u;
    const unsigned before = phase;
    uint8_t count = v.sclCount();
    switch (phase) {
      case 0:
        if (state == 7 || state == 9 || state == 12 || state == 18 || state == 20) {
          if (state == 7 || state == 9) status |= kClkHold;
        } else
          phase = 1;
        count = static_cast<uint8_t>(baud < 253 ? baud + 3 : baud);
        v.sclOut() = 0;
        break;
      case 1:
        phase = count == 0 ? 2 : 1;
        count = static_cast<uint8_t>(count - 1u);
        v.sclOut() = 0;
        break;
      case 2:
        if (scl) phase = 3;
        count = static_cast<uint8_t>(baud);
        v.sclOut() = 1;
        break;
      default:
        if (count == 0 || !scl) phase = 0;
        count = static_cast<uint8_t>(count - 1u);
        v.sclOut() = 1;
        break;
    }
    // While the host starts, stops or waits, the line stays released and
    // the generator's periods only time the delays.
    tick = before == 1 && phase == 2;  // the generated clock goes from 0 to 1
    if (release) v.sclOut() = 1;
    v.sclPhase() = static_cast<uint8_t>(phase);
    v.sclCount() = count;
  } else if (!enabled) {
    v.sclPhase() = 0;
    v.sclOut() = 1;
  }

  // ---- bus timeout
  bool timeout = false;
  {
    const unsigned sel = (v.hostCtrlA() >> 2) & 3u;
    const unsigned count = v.timeoutCount() & 31u;
    timeout = (sel == 1 && count == 5) || (sel == 2 && count == 10) || (sel == 3 && count == 20);
    if (!enabled || timeout)
      v.timeoutCount() = 0;
    else if (!scl || !v.sdaLine() || startCond)
      v.timeoutCount() = 0;
    else if (tick)
      v.timeoutCount() = static_cast<uint8_t>((count + 1u) & 31u);
  }

  // ---- busy counter
  const bool holdBefore = (v.holdCount() & 3u) != 0;
  if (v.sleeping())
    v.holdCount() = 3;
  else if (v.holdCount() & 3u)
    v.holdCount() = static_cast<uint8_t>(v.holdCount() - 1u);

  // ---- host state machine
  unsigned next = state;
  uint8_t sdaOut = 1;
  bool started = false, arbLost = false;
  auto clearFlags = [&]() { status &= static_cast<uint8_t>(~(kClkHold | kRif | kWif)); };
  const uint8_t shift = v.hostData();
  uint8_t data = shift;
  const bool ack = !((v.hostCtrlB() >> 2) & 1u);
  const bool quick = (v.hostCtrlA() >> 4) & 1u;
  const bool pendingAddr = addrWrite || (v.addrPending() & 1u);
  if (enabled && !frozen) {
    switch (state) {
      case 0:
        if (stopCond) {
          next = 17;
        } else if (pendingAddr && scl) {
          if (bus == kIdle) {
            clearFlags();
            status &= static_cast<uint8_t>(~(kBusErr | kArbLost));
            next = 1;
            started = true;
            v.addrPending() = 0;
          } else if (bus == kUnknown) {
            status |= kBusErr | kWif;
            v.addrPending() = 0;
          } else {
            status &= static_cast<uint8_t>(~(kWif | kArbLost));
            v.addrPending() = 1;
          }
        }
        break;
      case 1:
        sdaOut = 0;
        data = v.hostAddr();
        v.readPending() = v.hostAddr() & 1u;
        if (!scl || ((v.stopCount() & 3u) == 3 && (v.startPhase() & 1u))) next = 4;
        break;
      case 2:
        if ((v.stopCount() & 3u) == 3 && (v.startPhase() & 1u)) next = 1;
        break;
      case 4:
        sdaOut = 0;
        if (!scl) {
          sdaOut = (shift >> 7) & 1u;
          next = 3;
          v.bitCount() = 0;
        }
        break;
      case 3:
      case 10:
        sdaOut = (shift >> 7) & 1u;
        if (sclRise) {
          v.bitCount() = static_cast<uint8_t>((v.bitCount() + 1u) & 7u);
          if ((v.bitCount() & 7u) == 0) next = state == 3 ? 11 : 19;
        } else if (sclFall) {
          data = static_cast<uint8_t>(shift << 1);
          sdaOut = (data >> 7) & 1u;
        }
        break;
      case 11:
      case 19:
        sdaOut = (shift >> 7) & 1u;
        if (sclFall) {
          data = static_cast<uint8_t>(shift << 1);
          next = 5;
        }
        break;
      case 5:
        if (sclRise) {
          if (sda) {
            status |= kRxAck;
            next = 12;
          } else {
            status &= static_cast<uint8_t>(~kRxAck);
            next = (v.readPending() & 1u) ? (quick ? 20 : 6) : 12;
          }
          v.readPending() = 0;
          v.bitCount() = 0;
        }
        break;
      case 12:
        if (sclFall) {
          status |= kWif;
          next = 7;
        }
        break;
      case 7:
        if (dataWrite) {
          clearFlags();
          data = d;
          next = 10;
          v.bitCount() = 0;
        } else if (command == 3) {
          clearFlags();
          next = 8;
        } else if (command == 1 || addrWrite) {
          clearFlags();
          next = 21;
        }
        break;
      case 6:
        if (sclRise) {
          data = static_cast<uint8_t>((shift << 1) | (sda ? 1u : 0u));
          v.bitCount() = static_cast<uint8_t>((v.bitCount() + 1u) & 7u);
          if ((v.bitCount() & 7u) == 0) next = 18;
        }
        break;
      case 18:
      case 20:
        if (sclFall) {
          status |= kRif;
          next = 9;
        }
        break;
      case 9:
        if (command == 3) {
          clearFlags();
          next = quick ? 8 : 14;
        } else if (command == 2) {
          clearFlags();
          next = 15;
        } else if (command == 1 || addrWrite) {
          clearFlags();
          next = quick ? 21 : 13;
        } else if (dataRead && ((v.hostCtrlA() >> 1) & 1u) && ack) {
          clearFlags();
          next = 15;
        }
        break;
      case 15:
        sdaOut = ack ? 0 : 1;
        if (sclFall) next = ack ? 6 : 9;
        v.bitCount() = 0;
        break;
      case 13:
      case 14:
        sdaOut = ack ? 0 : 1;
        if (sclFall) next = state == 13 ? 21 : 8;
        break;
      case 21:
        if (scl) next = 2;
        break;
      case 8:
        sdaOut = 0;
        if (tick) next = 16;
        break;
      case 16:
        sdaOut = 0;
        if ((v.stopCount() >> 1) & 1u) next = 17;
        break;
      case 17:
        if ((v.stopCount() >> 1) & 1u) next = 0;
        break;
      default: next = 0; break;
    }
    // Arbitration: the host released the data line but saw it low at the
    // clock line's rising edge, and the clock line fell again.
    if (sclRise) v.sdaSample() = sda;
    const bool exempt = state == 0 || state == 1 || state == 4 || state == 5 || state == 6 || state == 12 ||
                        state == 17 || state == 18 || state == 20;
    if (sclFall && !exempt && (v.sdaOut() & 1u) && !(v.sdaSample() & 1u)) {
      arbLost = true;
      status = static_cast<uint8_t>((status | kWif | kArbLost) & ~kClkHold);
      next = 0;
    }
    // START delay and STOP delay counter.
    const bool holdCond = (v.stopCount() & 3u) == 3 && (v.startPhase() & 1u);
    const bool stopBit = (v.stopCount() >> 1) & 1u;
    if ((state == 1 && !scl) || (state == 16 && stopBit) || holdCond || (state == 17 && stopBit))
      v.stopCount() = 0;
    else if (tick && ((v.startPhase() & 1u) || state == 16 || state == 17))
      v.stopCount() = static_cast<uint8_t>((v.stopCount() + 1u) & 3u);
    v.startPhase() = (state == 0 && next == 1) || ((state == 1 || state == 2) && next != 4) ? 1 : 0;
  } else if (!enabled) {
    next = 0;
    v.stopCount() = 0;
    v.startPhase() = 0;
  } else {
    sdaOut = v.sdaOut() & 1u;
  }
  if (addrWrite && state != 0 && state != 7 && state != 9) v.addrPending() = 1;
  if (flush) {
    next = 0;
    sdaOut = 1;
  }

  // ---- bus state
  if (!enabled) {
    bus = kUnknown;
  } else if (flush) {
    bus = kUnknown;
  } else if (!frozen) {
    switch (bus) {
      case kUnknown: bus = (timeout || stopCond) ? kIdle : kUnknown; break;
      case kIdle: bus = started ? kOwner : startCond ? kBusy : kIdle; break;
      case kOwner: bus = arbLost ? kBusy : stopCond ? kIdle : kOwner; break;
      default:
        bus = ((timeout && !startCond) || (sda && holdBefore) || stopCond) ? kIdle : kBusy;
        break;
    }
    if ((v.holdCount() & 3u) != 0 && bus != kUnknown) bus = kBusy;
  }

  // ---- register writes
  if (wr) {
    switch (off) {
      case 0x0:
        v.ctrl() = static_cast<uint8_t>((v.testCtrl() & 1u) ? ((d & 0x12u) | (((v.sdaIn() << 1) | v.sclIn()) << 2))
                                                            : (d & 0x1Eu));
        break;
      case 0x1:
        if (!cpu) v.dualCtrl() = d & 0x0Eu;
        break;
      case 0x2: v.debugCtrl() = d & 1u; break;
      case 0x3: v.hostCtrlA() = d & 0xDFu; break;
      case 0x4:
        v.hostCtrlB() = d & 0x04u;
        v.command() = static_cast<uint8_t>((d & 3u) | (d & 0x08u ? 4u : 0u));
        break;
      case 0x5:
        if (cpu) {
          status &= static_cast<uint8_t>(~(d & kHostW1c));
          if ((d & 3u) == 1u) bus = kIdle;
        } else {
          status &= static_cast<uint8_t>(d | ~kHostW1c);
          bus = d & 3u;
        }
        break;
      case 0x6: v.hostBaud() = d; break;
      case 0x7: v.hostAddr() = d; break;
      case 0x8:
        if (!shifting(state)) data = d;
        break;
      case 0x9: v.clientCtrlA() = d & 0xE7u; break;
      case 0xA: v.clientCtrlB() = (d >> 1) & 3u; break;
      case 0xC: v.clientAddr() = d; break;
      case 0xE: v.clientAddrMask() = d; break;
      case 0xF: v.testCtrl() = d & 1u; break;
      default: break;  // 0xB and 0xD: the client side (twowire_client.h)
    }
  }
  if (state == 1) data = v.hostAddr();
  v.hostData() = data;
  v.hostStatus() = static_cast<uint8_t>((status & 0xFCu) | bus);
  v.busState() = bus;
  v.hostState() = static_cast<uint8_t>(next);
  v.sdaOut() = sdaOut;
}

}  // namespace twi
}  // namespace units
}  // namespace kivo
