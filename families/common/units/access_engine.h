// Memory-access engine of the Qix families: the second bus master, which
// serves the programming and debug interface's memory accesses and the CRC
// scan. Its registers (an address, a 16-bit data word that the CRC scan uses
// as its checksum register, the states of its two sequencers) are clocked
// by the interface's system side; this header is the combinational side:
// the two coupled sequencers, the engine word and the 42-bit request words
// of both bus masters. Pure functions, and one evaluation over a family's
// field view.
//
// The command word Q (10 bits) comes from the debug interface: K = bits 5-4
// (1 = a pointer access), bit 4 and bit 5 (a write path), bit 6 (address
// phase), bit 7 (repeat), bit 8 (no write-back). S (start) and H (hold) are
// the interface's start strobe and its handshake level.
//
// Sequencer A (3 bits) runs the command: 0 idle, 1 write, 2 read, 5 waits for
// sequencer B's read, 4 and 3 exchange with the interface. Sequencer B (2
// bits) follows: 1 write, 2 read, 3 until the interface has taken the data.
// A reads B's idle and done of the previous pass; B reads A's strobes of the
// same pass, so the pass has no loop.
//
// Request word (42 bits, both masters): bits 41-26 address, 25-10 write data
// (a byte stands in both halves), 9 read strobe, 8-7 byte-lane write strobes
// (7 the even, 8 the odd address), 6-1 attributes, 0 tag (1 = the engine).
//
// A view V provides:
//   uint8_t seqAState(), seqBState();          // the registered states
//   uint16_t command();  bool start(), hold(), repeat(), portBusy();
//   uint16_t engineAddress(), engineData();  uint8_t engineSize();
//   bool scanBusy(), scanRequest(), scanInhibit(), engineFlag();
//   bool seqBIdle(), seqBDone();                 // as the previous pass left them
//   void store(const Next&);                     // this pass's next states and strobes
//   uint64_t& engineWord(), engineRequest();
#pragma once

#include <cstdint>

namespace kivo {
namespace units {
namespace access_engine {

// ---- the request words ------------------------------------------------------------

constexpr uint64_t kReqTag = 1ull << 0;
constexpr uint64_t kReqInhibit = 1ull << 1;
constexpr uint64_t kReqFlag = 1ull << 5;
constexpr uint64_t kReqLaneEven = 1ull << 7;
constexpr uint64_t kReqLaneOdd = 1ull << 8;
constexpr uint64_t kReqRead = 1ull << 9;
constexpr uint64_t kReqMask = (1ull << 42) - 1;

constexpr uint16_t requestAddress(uint64_t w) { return static_cast<uint16_t>(w >> 26); }
// A request is active when it reads or writes a lane.
constexpr bool requestActive(uint64_t w) { return (w & (kReqLaneEven | kReqLaneOdd | kReqRead)) != 0; }

// The CPU's request from its 33-bit data-access word W (bit 0 tag, bits 6-1
// attributes, bit 7 write, bit 8 read, bits 16-9 the byte, bits 32-17 the
// address): the byte in both halves, the write on the lane of address bit 0;
// no lane while `noLanes` (the bus in reset).
constexpr uint64_t cpuRequest(uint64_t w, bool noLanes) {
  const uint64_t address = (w >> 17) & 0xFFFFu, byte = (w >> 9) & 0xFFu;
  uint64_t r = (w & 0x7Full) | (((w >> 8) & 1u) ? kReqRead : 0) | (byte << 10) | (byte << 18) | (address << 26);
  if (((w >> 7) & 1u) && !noLanes) r |= (address & 1u) ? kReqLaneOdd : kReqLaneEven;
  return r;
}

// The engine word (37 bits): data in bits 36-21, address in 20-5, the read
// and write strobes in bits 4 and 3, the access size in bits 2-0 (bits 2-1
// not 0: a 16-bit access).
constexpr uint64_t engineWord(uint16_t data, uint16_t address, bool read, bool write, uint8_t size) {
  return (uint64_t{data} << 21) | (uint64_t{address} << 5) | (read ? 16u : 0u) | (write ? 8u : 0u) | (size & 7u);
}

// The engine's request from its word E. While the CRC scan is busy and not
// inhibited, its request alone reads (no lane); otherwise the word's
// strobes: a 16-bit write enables both lanes from an even address, only the
// odd lane from an odd one.
constexpr uint64_t engineRequest(uint64_t e, bool scanBusy, bool scanRequest, bool scanInhibit, bool flag) {
  const uint64_t address = (e >> 5) & 0xFFFFu;
  const bool odd = address & 1u;
  const uint64_t data = odd ? (((e >> 21) & 0xFFu) * 0x101u) : ((e >> 21) & 0xFFFFu);
  uint64_t r = kReqTag | (scanInhibit ? kReqInhibit : 0) | (flag ? kReqFlag : 0) | (data << 10) | (address << 26);
  if (scanBusy && !scanInhibit) {
    if (scanRequest) r |= kReqRead;
  } else {
    if ((e >> 4) & 1u) r |= kReqRead;
    const bool write = (e >> 3) & 1u;
    const unsigned lanes = write ? (((e >> 1) & 3u) != 0 ? 3u : 1u) : 0u;
    r |= (uint64_t{(lanes << (odd ? 1 : 0)) & 3u}) << 7;
  }
  return r;
}

// ---- regions ------------------------------------------------------------------------

// The data space's regions (the bus ports): 4 the flash window, 3 the NVM
// window, 2 the peripherals, 1 the debug register window (the engine only),
// 0 every other address. The masks' set bits are the bits a region ignores;
// the enables (bits 4, 3, 1) switch regions 4, 3 and 1 off.
struct RegionMap {
  uint32_t maskA, maskB, maskC;
  uint8_t enables;
};
// The map every device runs with: flash 0x8000-0xFFFF, NVM 0x1000-0x17FF,
// peripherals 0x0000-0x0FFF, debug window 0x0F80-0x0FBF.
constexpr RegionMap kRegionMap{0x00007FFFu, 0x07FF0FFFu, 0x003F7FFFu, 0x1Fu};

// One-hot region of address `a`: the later matches win; a disabled region
// leaves no bit.
constexpr uint8_t regionCode(uint16_t a, bool engine, const RegionMap& map = kRegionMap) {
  uint8_t code = 1;
  if ((a & ~map.maskA & 0xFFFFu) == 0x8000u) code = map.enables & 0x10u;
  if ((a & ~(map.maskB >> 16) & 0xFFFFu) == 0x1000u) code = map.enables & 0x08u;
  if ((a & ~map.maskB & 0xFFFFu) == 0) code = 0x04u;
  if (engine && (a & ~(map.maskC >> 16) & 0xFFC0u) == 0x0F80u) code = map.enables & 0x02u;
  return code;
}

// ---- the sequencers ---------------------------------------------------------------

struct Command {
  uint16_t q;
  constexpr unsigned k() const { return (q >> 4) & 3u; }
  constexpr bool bit(unsigned n) const { return (q >> n) & 1u; }
};

struct Strobes {
  // Sequencer A.
  bool write, read, done, handover, idle, grant;
  bool plainStart, flaggedStart, finish, wait, hold, release;
  // Sequencer B.
  bool issue, repeat, bDone, bIdle;
};

struct Inputs {
  uint8_t stateA, stateB;
  Command cmd;
  bool start, hold, repeat, portBusy;
  bool bIdlePrev, bDonePrev;  // sequencer B's idle and done of the previous pass
};

struct Next {
  uint8_t a, b;
  Strobes s;
};

// Sequencer A, then sequencer B on A's strobes of the same pass.
constexpr Next step(const Inputs& in) {
  Next n{};
  Strobes& s = n.s;
  const Command q = in.cmd;
  const bool busy = in.portBusy, S = in.start, H = in.hold;
  s.idle = true;
  switch (in.stateA & 7u) {
    case 0:
      if (S) {
        if (q.bit(6) && q.k() != 1)
          s.flaggedStart = true;
        else if (q.k() != 1)
          s.plainStart = true;
        if (q.bit(5)) {
          n.a = 1;
          s.idle = false;
        } else {
          n.a = q.bit(6) && q.bit(4) ? 5 : 2;
        }
      }
      if (in.bIdlePrev) s.release = true;
      break;
    case 1:
      s.idle = false;
      if (!busy || q.bit(6)) {
        s.done = true;
        if (!q.bit(8)) {
          n.a = 4;
          s.write = !q.bit(6);
        } else if (q.bit(6)) {
          s.finish = true;
        } else {
          s.write = true;
        }
      } else {
        n.a = 1;
        s.write = !q.bit(6);
      }
      break;
    case 2:
      n.a = 2;
      s.read = true;
      if ((q.bit(7) || in.bIdlePrev) && !busy) {
        s.handover = true;
        n.a = 5;
      }
      break;
    case 3:
      s.release = true;
      if (H) {
        s.wait = s.grant = true;
        if (q.bit(7)) n.a = q.k() == 1 ? (q.bit(6) ? 5 : 2) : 0;
        s.finish = !(q.k() == 1 && q.bit(6) && q.bit(7));
      } else if (!(S && q.k() == 1)) {
        s.wait = true;
        n.a = 3;
      } else {
        n.a = 4;
      }
      break;
    case 4:
      s.hold = H;
      n.a = H ? 4 : 3;
      s.wait = true;
      break;
    case 5:
      if (in.bDonePrev) {
        n.a = 4;
        s.wait = true;
      } else {
        n.a = 5;
      }
      break;
    default: break;
  }

  switch (in.stateB & 3u) {
    case 0:
      s.bIdle = true;
      if (q.bit(6) && q.k() == 1)
        n.b = 3;
      else if (s.handover)
        n.b = 2;
      else if (q.bit(5) && !s.idle)
        n.b = 1;
      break;
    case 1:
      if (!s.done)
        n.b = 1;
      else if (!q.bit(8))
        n.b = 3;
      else
        s.repeat = in.repeat;
      break;
    case 2:
      if (!(s.handover || busy)) {
        s.issue = s.bDone = true;
        n.b = 3;
      } else {
        n.b = 2;
      }
      break;
    case 3:
      s.bDone = true;
      if (s.grant) {
        s.repeat = in.repeat;
        if (q.bit(7)) n.b = q.k() == 1 ? (q.bit(6) ? 3 : 2) : 0;
      } else {
        n.b = 3;
      }
      break;
  }
  return n;
}

// ---- one pass over a view ----------------------------------------------------------

template <class V>
inline void evaluate(V& v) {
  const Next n = step(Inputs{v.seqAState(), v.seqBState(), Command{static_cast<uint16_t>(v.command() & 0x3FFu)},
                             v.start(), v.hold(), v.repeat(), v.portBusy(), v.seqBIdle(), v.seqBDone()});
  v.store(n);
  v.engineWord() = engineWord(v.engineData(), v.engineAddress(), n.s.read, n.s.write, v.engineSize());
  v.engineRequest() = engineRequest(v.engineWord(), v.scanBusy(), v.scanRequest(), v.scanInhibit(), v.engineFlag());
}

}  // namespace access_engine
}  // namespace units
}  // namespace kivo
