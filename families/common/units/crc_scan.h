// CRC scan of the Qix families: checks a memory range (flash, one of its
// sections, or a row) against the CRC-16 stored at its end, once or
// continuously, and raises a non-maskable interrupt when the check fails.
// Written once over a family's field view.
//
// Registers (offsets from the unit's base):
//   0x00  control A: bit 0 enable (start), bit 1 NMI enable (never cleared by
//         a write), bit 7 reset command (clears everything but NMI enable)
//   0x01  control B: bits 1-0 source, bits 5-4 mode (3 repeats after a good
//         check, 1 never scans); ignored while busy
//   0x02  status: bit 0 busy, bit 1 the checksum is good (read as NOT failed
//         AND NOT busy); only the debug master writes it
// While the NMI request stands, writes are frozen; only the unit's reset
// clears it.
//
// The checksum is CRC-16 with the polynomial 0x1021, most significant bit
// first, starting at 0xFFFF; a range that ends in the big-endian CRC of the
// bytes before it checks to 0.
//
// The scan sequencer: state 3 starting, 0 waiting, 1 a word is read (its low
// byte enters the checksum, its high byte is captured), 2 the high byte
// enters the checksum. The scan's memory engine holds the address and the
// checksum register.
//
// A view V provides:
//   uint16_t& control();  uint8_t& status(), accessPrev(), scanReq(), state(), dataByte();
//   uint16_t& engineAddress(), engineData();
//   uint32_t slotWord();  bool reset();  bool cpuStopped();  bool halted();  bool inhibit();
//   uint16_t rangeStart(), endAddress();
//   uint16_t scanWord();   // the memory word at the engine address (served read)
//   bool readBusy();       // the memory path has not served the scan's request yet
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"

namespace kivo {
namespace units {
namespace crcscan {

// One byte of CRC-16 (polynomial 0x1021, most significant bit first).
constexpr uint16_t crc16Step(uint16_t crc, uint8_t byte) {
  const uint8_t mix = static_cast<uint8_t>((crc >> 8) ^ byte);
  const uint8_t y = static_cast<uint8_t>(mix ^ (mix >> 4));
  return static_cast<uint16_t>((crc << 8) ^ (uint16_t{y} << 12) ^ (uint16_t{y} << 5) ^ y);
}

constexpr uint16_t kCrcStart = 0xFFFF;

// ---- fields --------------------------------------------------------------------------

template <class V>
inline bool busy(V& v) { return v.status() & 1u; }
template <class V>
inline bool failed(V& v) { return (v.status() >> 1) & 1u; }
template <class V>
inline bool enabled(V& v) { return v.control() & 1u; }
template <class V>
inline bool nmiEnable(V& v) { return (v.control() >> 1) & 1u; }
template <class V>
inline unsigned mode(V& v) { return (v.control() >> 12) & 3u; }

// The non-maskable interrupt request: a failed check with NMI enable.
template <class V>
inline bool nmi(V& v) { return failed(v) && nmiEnable(v); }

// ---- the engine's status nets -------------------------------------------------------------

template <class V>
inline bool inStart(V& v) { return (v.state() & 3u) == 3; }
template <class V>
inline bool stateClear(V& v) { return inStart(v) && !v.inhibit() && !v.cpuStopped(); }
template <class V>
inline bool checkDone(V& v) { return busy(v) && !inStart(v) && v.engineAddress() == v.endAddress(); }
template <class V>
inline bool checkOk(V& v) { return busy(v) && (v.state() & 3u) == 0 && v.engineData() == 0; }
// The engine (re)loads the start address and the start value.
template <class V>
inline bool engineLoad(V& v) {
  return stateClear(v) || (busy(v) && (v.state() & 3u) == 0 && v.engineAddress() == v.endAddress());
}

// ---- the read answer ------------------------------------------------------------------

template <class V>
inline uint8_t readByte(V& v, unsigned offset) {
  switch (offset & 3u) {
    case 0: return static_cast<uint8_t>(v.control());
    case 1: return static_cast<uint8_t>(v.control() >> 8);
    case 2: return static_cast<uint8_t>((busy(v) ? 1u : 0u) | (!failed(v) && !busy(v) ? 2u : 0u));
    default: return 0;
  }
}

// The unit's clock is needed for an access, its reset, a reset command and
// while it scans.
template <class V>
inline bool clockNeeded(V& v) {
  return slot::selected(v.slotWord()) || v.reset() || busy(v) || (v.state() & 3u) != 0 || (v.scanReq() & 1u) ||
         ((v.control() >> 7) & 1u);
}

// ---- one rising edge of the unit's clock -----------------------------------------------

template <class V>
inline void clockEdge(V& v) {
  if (v.reset()) {
    v.control() = 0;
    v.status() = v.accessPrev() = v.scanReq() = v.state() = v.dataByte() = 0;
    return;
  }
  // Every net from the values before the edge.
  const uint32_t w = v.slotWord();
  const bool access = slot::selected(w);
  const bool valid = (w & slot::kWrite) != 0;
  const unsigned offset = slot::address(w) & 3u;
  const uint8_t d = slot::data(w);
  const bool fromDebug = slot::fromDebugMaster(w);
  const bool ctrlWrite = access && valid && offset == 0;
  const bool isNmi = nmi(v), isBusy = busy(v), en = enabled(v), nmiEn = nmiEnable(v);
  const unsigned md = mode(v), st = v.state() & 3u;
  const bool done = checkDone(v), ok = checkOk(v), clear = stateClear(v), load = engineLoad(v);
  const bool stopped = v.cpuStopped(), inh = v.inhibit();
  const uint16_t word = v.scanWord();

  // The engine: the start values, or one byte into the checksum.
  if (load) {
    v.engineAddress() = v.rangeStart();
    v.engineData() = kCrcStart;
  } else if (isBusy && !inh && st == 1) {
    v.engineData() = crc16Step(v.engineData(), static_cast<uint8_t>(word));
    v.engineAddress() = static_cast<uint16_t>(v.engineAddress() + 2);
  } else if (isBusy && !inh && st == 2) {
    v.engineData() = crc16Step(v.engineData(), v.dataByte());
  }

  if (st == 1 && !inStart(v)) v.dataByte() = static_cast<uint8_t>(word >> 8);
  v.accessPrev() = access;

  if ((v.control() >> 7) & 1u) {
    v.status() = 0;
    v.control() = v.control() & 0x0002u;
  } else {
    uint8_t s = v.status();
    if (access && valid && fromDebug && offset == 2 && !isNmi) {
      s = static_cast<uint8_t>((s & ~3u) | (d & 1u) | (((d >> 1) & 1u) ^ 1u) << 1);
    } else if (ctrlWrite && (d & 1u) && !isBusy && !isNmi) {
      s = static_cast<uint8_t>((s & ~3u) | 1u);
    } else if (done && st == 0) {
      const bool again = ok && en && md == 3;
      const bool fail = isNmi ? failed(v) : !ok;
      s = static_cast<uint8_t>((s & ~3u) | (again ? 1u : 0u) | (fail ? 2u : 0u));
    }
    uint16_t c = v.control();
    if (ctrlWrite && !isNmi) {
      c = static_cast<uint16_t>((c & ~0x83u) | (d & 1u) | ((d & 0x80u) && !nmiEn ? 0x80u : 0u) |
                                (nmiEn || ((d & 2u) && !isBusy) ? 2u : 0u));
    } else if (access && valid && offset == 1 && !isNmi && !isBusy) {
      c = static_cast<uint16_t>((c & ~0x3300u) | (uint16_t{d} & 3u) << 8 | (uint16_t{d} & 0x30u) << 8);
    }
    v.status() = s;
    v.control() = c;
  }

  // The scan request: withdrawn once served, and while the CPU sleeps, the
  // debugger halts it or scanning is inhibited.
  const bool served = (v.scanReq() & 1u) && !v.readBusy();
  if (served) {
    v.scanReq() = 0;
  } else if (!stopped && !v.halted() && !inh && md != 1) {
    if ((done && ok && en && md == 3) || (isBusy && !done)) v.scanReq() = 1;
  } else {
    v.scanReq() = 0;
  }

  // The sequencer.
  if ((isBusy && ((md == 0 && stopped) || inh)) || (ctrlWrite && (d & 1u) && !isBusy))
    v.state() = 3;
  else if (clear)
    v.state() = 0;
  else if (served)
    v.state() = 1;
  else if (st == 1)
    v.state() = 2;
  else if (st == 2)
    v.state() = 0;
}

}  // namespace crcscan
}  // namespace units
}  // namespace kivo
