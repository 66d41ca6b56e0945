// General-purpose I/O ports of the Qix families, written once over a family's
// field view.
//
// Each port has a 32-byte register window:
//   0x00 direction (1 = output), 0x01/0x02/0x03 its set/clear/toggle aliases
//   0x04 output value, 0x05/0x06/0x07 its set/clear/toggle aliases
//   0x08 input: reads the synchronised pin levels; ones written toggle the output
//   0x09 pin interrupt flags: a CPU write of 1 clears, a debug-master write stores
//   0x0A port control (bit 0 stored)
//   0x10 + n pin control n: bits 0-2 sense, bit 3 pull-up, bit 7 invert
// and a four-byte virtual port in the low IO space (direction, output,
// input, flags) reached over the data bus and by the CPU's single-cycle IO
// instructions. Every register clears on the peripheral reset. A peripheral
// that owns a pin's output or direction (the override vectors) keeps that bit
// at its own value whatever is written.
//
// The view V names the unit's fields in one family's state:
//   static constexpr unsigned kPorts;            number of ports
//   static constexpr uint8_t pinMask(unsigned p) the port's pins
//   bool peripheralReset() const
//   uint32_t window(p), virtualBus(p), direct(p) const
//       the three request paths' slot words for port p, select set only
//       when the access addresses that port
//   uint8_t& dir(p), out(p), flags(p), ctrl(p), pullup(p), invert(p),
//            invertReg(p), irqEnable(p), irq(p)
//   uint32_t& sense(p), senseReg(p)
//   uint8_t events(p) const                      sense decode before the edge
//   uint8_t portIn(p) const                      synchronised levels
//   uint8_t outOverride(p), outOverrideValue(p), dirOverride(p), dirOverrideValue(p) const
#pragma once

#include <cstdint>

#include "families/common/units/io_slots.h"

namespace kivo {
namespace units {
namespace ports {

// Sense codes of a pin's control register.
enum Sense : unsigned { kSenseOff = 0, kSenseBoth = 1, kSenseRise = 2, kSenseFall = 3, kSenseLow = 5 };

// The pin event of a sense code from the current and the previous
// synchronised level.
constexpr bool senseEvent(unsigned sense, bool cur, bool prev) {
  switch (sense & 7u) {
    case kSenseBoth: return cur != prev;
    case kSenseRise: return cur && !prev;
    case kSenseFall: return prev && !cur;
    case kSenseLow: return !cur;
    default: return false;
  }
}
// Sense codes whose flags request an interrupt.
constexpr bool senseRequests(unsigned sense) {
  const unsigned s = sense & 7u;
  return s == kSenseBoth || s == kSenseRise || s == kSenseFall || s == kSenseLow;
}
constexpr unsigned senseOf(uint32_t packed, unsigned pin) { return (packed >> (3 * pin)) & 7u; }

// The pins of a port whose (registered) sense code requests an interrupt.
constexpr uint8_t requestEnables(uint32_t packedSense, uint8_t pinMask) {
  uint8_t e = 0;
  for (unsigned n = 0; n < 8; ++n)
    if (((pinMask >> n) & 1u) && senseRequests(senseOf(packedSense, n))) e = static_cast<uint8_t>(e | (1u << n));
  return e;
}

// The pins of a port by sense code, as four masks: both edges, rising,
// falling, low level.
struct SenseMasks {
  uint8_t both = 0, rise = 0, fall = 0, low = 0;
};
constexpr SenseMasks senseMasks(uint32_t packedSense, uint8_t pinMask) {
  SenseMasks k;
  for (unsigned n = 0; n < 8; ++n) {
    if (!((pinMask >> n) & 1u)) continue;
    const uint8_t bit = static_cast<uint8_t>(1u << n);
    switch (senseOf(packedSense, n)) {
      case kSenseBoth: k.both |= bit; break;
      case kSenseRise: k.rise |= bit; break;
      case kSenseFall: k.fall |= bit; break;
      case kSenseLow: k.low |= bit; break;
      default: break;
    }
  }
  return k;
}
// The events of a port's pins from the decoded masks.
constexpr uint8_t maskedEvents(const SenseMasks& k, uint8_t cur, uint8_t prev) {
  return static_cast<uint8_t>((k.both & (cur ^ prev)) | (k.rise & cur & ~prev) | (k.fall & prev & ~cur) |
                              (k.low & ~cur));
}
// The immediate requests from the decoded masks (see portWake).
constexpr uint8_t maskedWake(const SenseMasks& k, uint8_t level, uint8_t synced) {
  return static_cast<uint8_t>((k.both & (level ^ synced)) | (k.low & ~level));
}

// The pin events of a port from its synchronised levels and their
// one-edge-old copies.
constexpr uint8_t portEvents(uint32_t packedSense, uint8_t cur, uint8_t prev, uint8_t pinMask) {
  uint8_t e = 0;
  for (unsigned n = 0; n < 8; ++n)
    if (((pinMask >> n) & 1u) && senseEvent(senseOf(packedSense, n), (cur >> n) & 1u, (prev >> n) & 1u))
      e = static_cast<uint8_t>(e | (1u << n));
  return e;
}

// Immediate requests that do not wait for the synchroniser: both-edge
// sensing while the sampled level differs from the synchronised one, and
// low-level sensing while it is low.
constexpr uint8_t portWake(uint32_t packedSense, uint8_t level, uint8_t synced, uint8_t pinMask) {
  uint8_t w = 0;
  for (unsigned n = 0; n < 8; ++n) {
    if (!((pinMask >> n) & 1u)) continue;
    const unsigned s = senseOf(packedSense, n);
    const bool v = (level >> n) & 1u;
    if ((s == kSenseBoth && v != ((synced >> n) & 1u)) || (s == kSenseLow && !v)) w = static_cast<uint8_t>(w | (1u << n));
  }
  return w;
}

// A register write of one request path: strobe and data.
struct Write {
  bool on = false;
  uint8_t data = 0;
};
inline Write writeAt(uint32_t word, uint32_t offsetMask, uint32_t offset) {
  Write w;
  w.on = slot::writes(word) && (slot::address(word) & offsetMask) == offset;
  w.data = slot::data(word);
  return w;
}

// Direction or output register next value from a window write by function
// (offset bits 0-1): 0 load, 1 set, 2 clear, 3 toggle; a load keeps the
// bits a peripheral owns.
constexpr uint8_t aliasWrite(uint8_t reg, uint8_t data, unsigned function, uint8_t owned) {
  switch (function & 3u) {
    case 0: return static_cast<uint8_t>((data & ~owned) | (reg & owned));
    case 1: return static_cast<uint8_t>(reg | data);
    case 2: return static_cast<uint8_t>(reg & ~data);
    default: return static_cast<uint8_t>(reg ^ data);
  }
}

// Window read byte of a port at `offset` (0x00-0x1F).
template <class V>
uint8_t windowRead(const V& v, unsigned p, unsigned offset) {
  const unsigned o = offset & 0x1Fu;
  if (o < 0x04) return v.dir(p);
  if (o < 0x08) return v.out(p);
  if (o == 0x08) return v.portIn(p);
  if (o == 0x09) return v.flags(p);
  if (o == 0x0A) return v.ctrl(p) & 1u;
  if (o >= 0x10 && o < 0x18) {
    const unsigned n = o - 0x10;
    if (!((V::pinMask(p) >> n) & 1u)) return 0;
    return static_cast<uint8_t>((((v.invert(p) >> n) & 1u) << 7) | (((v.pullup(p) >> n) & 1u) << 3) |
                                senseOf(v.sense(p), n));
  }
  return 0;
}

// Virtual-port read byte at `offset` (0-3): direction, output, input, flags.
template <class V>
uint8_t virtualRead(const V& v, unsigned p, unsigned offset) {
  switch (offset & 3u) {
    case 0: return v.dir(p);
    case 1: return v.out(p);
    case 2: return v.portIn(p);
    default: return v.flags(p);
  }
}

// The port registers at a main-clock edge, from the values before it: the
// direction and output registers with their priorities (direct IO path, then
// the virtual port over the bus, then the window) and the overrides, the pin
// control registers, the flags, the request enables and the registered
// configuration copies.
template <class V>
void registersClock(V& v) {
  for (unsigned p = 0; p < V::kPorts; ++p) {
    const uint8_t mask = V::pinMask(p);
    // The copies the sense decode reads take the configuration as it was
    // before this edge: a pin-control write reaches them one edge later.
    v.senseReg(p) = v.sense(p);
    v.invertReg(p) = v.invert(p);
    v.irqEnable(p) = requestEnables(v.senseReg(p), mask);
    if (v.peripheralReset()) {
      v.dir(p) = v.out(p) = v.flags(p) = v.pullup(p) = v.invert(p) = v.irq(p) = 0;
      v.sense(p) = 0;
      continue;
    }
    const uint32_t win = v.window(p), vb = v.virtualBus(p), dr = v.direct(p);

    // Output register.
    const uint8_t outOwned = v.outOverride(p);
    uint8_t out = v.out(p);
    const Write drIn = writeAt(dr, 3, 2), drOut = writeAt(dr, 3, 1);
    const Write vbIn = writeAt(vb, 3, 2), vbOut = writeAt(vb, 3, 1);
    const Write winIn = writeAt(win, 0x1F, 0x08);
    const bool winOut = slot::writes(win) && ((slot::address(win) >> 2) & 7u) == 1u;
    if (drIn.on)
      out ^= drIn.data;
    else if (drOut.on)
      out = aliasWrite(out, drOut.data, 0, outOwned);
    else if (vbIn.on)
      out ^= vbIn.data;
    else if (vbOut.on)
      out = aliasWrite(out, vbOut.data, 0, outOwned);
    else if (winIn.on)
      out ^= winIn.data;
    else if (winOut)
      out = aliasWrite(out, slot::data(win), slot::address(win) & 3u, outOwned);
    out = static_cast<uint8_t>((out & ~outOwned) | (v.outOverrideValue(p) & outOwned));
    v.out(p) = out & mask;

    // Direction register.
    const uint8_t dirOwned = v.dirOverride(p);
    uint8_t dir = v.dir(p);
    const Write drDir = writeAt(dr, 3, 0), vbDir = writeAt(vb, 3, 0);
    const bool winDir = slot::writes(win) && ((slot::address(win) >> 2) & 7u) == 0u;
    if (drDir.on)
      dir = aliasWrite(dir, drDir.data, 0, dirOwned);
    else if (vbDir.on)
      dir = aliasWrite(dir, vbDir.data, 0, dirOwned);
    else if (winDir)
      dir = aliasWrite(dir, slot::data(win), slot::address(win) & 3u, dirOwned);
    dir = static_cast<uint8_t>((dir & ~dirOwned) | (v.dirOverrideValue(p) & dirOwned));
    v.dir(p) = dir & mask;

    // Pin control n at window offset 0x10 + n.
    const Write pin = writeAt(win, 0x18, 0x10);
    const unsigned n = slot::address(win) & 7u;
    if (pin.on && ((mask >> n) & 1u)) {
      const uint8_t bit = static_cast<uint8_t>(1u << n);
      v.invert(p) = static_cast<uint8_t>((v.invert(p) & ~bit) | (((pin.data >> 7) & 1u) << n));
      v.pullup(p) = static_cast<uint8_t>((v.pullup(p) & ~bit) | (((pin.data >> 3) & 1u) << n));
      v.sense(p) = (v.sense(p) & ~(7u << (3 * n))) | (uint32_t{pin.data & 7u} << (3 * n));
    }

    // Flags: a debug-master write stores its data (direct path first, then
    // the virtual port, then the window); otherwise a one written by the CPU
    // clears, and an event sets. A clear and an event in one edge leave 0.
    const Write drFlags = writeAt(dr, 3, 3), vbFlags = writeAt(vb, 3, 3), winFlags = writeAt(win, 0x1F, 0x09);
    uint8_t flags = v.flags(p);
    if (drFlags.on && slot::fromDebugMaster(dr))
      flags = drFlags.data;
    else if (vbFlags.on && slot::fromDebugMaster(vb))
      flags = vbFlags.data;
    else if (winFlags.on && slot::fromDebugMaster(win))
      flags = winFlags.data;
    else {
      const uint8_t clear = static_cast<uint8_t>((drFlags.on ? drFlags.data : 0) | (vbFlags.on ? vbFlags.data : 0) |
                                                 (winFlags.on ? winFlags.data : 0));
      flags = static_cast<uint8_t>(((flags | v.events(p)) & ~clear));
    }
    v.flags(p) = flags & mask;
    v.irq(p) = v.flags(p) & v.irqEnable(p);
  }
}

// The port control bit, on the main clock with the asynchronous system reset.
template <class V>
void controlClock(V& v, bool asyncReset) {
  for (unsigned p = 0; p < V::kPorts; ++p) {
    if (asyncReset) {
      v.ctrl(p) = 0;
      continue;
    }
    const Write w = writeAt(v.window(p), 0x1F, 0x0A);
    if (w.on) v.ctrl(p) = w.data & 1u;
  }
}

// General-purpose registers k = 0..3: a direct IO write wins over a bus
// write of the same register in the same edge.
template <class V>
void generalRegistersClock(V& v) {
  for (unsigned k = 0; k < 4; ++k) {
    if (v.peripheralReset()) {
      v.gpio(k) = 0;
      continue;
    }
    const Write d = writeAt(v.gpioDirect(), 3, k), b = writeAt(v.gpioBus(), 3, k);
    if (d.on)
      v.gpio(k) = d.data;
    else if (b.on)
      v.gpio(k) = b.data;
  }
}

}  // namespace ports
}  // namespace units
}  // namespace kivo
