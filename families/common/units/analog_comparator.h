// Analog comparator of the Qix families: registers, the analog control word,
// the power condition and the interrupt flag, written once over a family's
// field view. The comparison result is a model input that nothing drives,
// so the output is the invert bit while the comparator is enabled.
//
// Registers (offset from the base; all cleared by the peripheral reset):
//   0  bit 0 enable, bits 3-1 analog control, bits 5-4 interrupt mode (0 both
//      edges, 1 none, 2 falling, 3 rising), bit 6 stored, bit 7 run in standby
//   1  bits 1-0 window configuration (written only while the configuration
//      allows it)
//   2  bits 1-0 positive input, bits 4-3 negative input, bit 7 invert (mask 0x9B)
//   6  bit 0 interrupt enable
//   7  bit 0 interrupt flag (write one to clear), bits 5-4 comparator state,
//      bits 7-6 window state (read only)
//
// The view V names one instance's fields:
//   uint8_t& control()  config()  muxPos()  muxNeg()  invert()  intEnable()
//     status() (bit 0 the flag)
//   uint16_t& ctrlWord()   the 10-bit analog control word
//   bool configWritable()  the window configuration accepts writes
//   bool peripheralReset() unsigned sleepDepth()   (bit 1 standby, bit 2 power-down)
#pragma once

#include <cstdint>

namespace kivo {
namespace units {
namespace comparator {

constexpr uint8_t kMuxMask = 0x9B;

// Offset 2 as its byte.
template <class V>
inline uint8_t muxByte(V& v) {
  return static_cast<uint8_t>((v.muxPos() & 3u) | (v.muxNeg() & 3u) << 3 | (v.invert() & 1u) << 7);
}

// The byte a read of `off` returns.
template <class V>
inline uint8_t readByte(V& v, unsigned off) {
  switch (off & 7u) {
    case 0: return v.control();
    case 1: return v.config() & 3u;
    case 2: return muxByte(v);
    case 6: return v.intEnable() & 1u;
    case 7: return v.status();
    default: return 0;
  }
}

// Register-clock edge: writes of offsets 1, 2 and 6 (offset 0 has its own
// statement), cleared by the peripheral reset.
template <class V>
inline void registerWrite(V& v, bool write, unsigned off, uint8_t d) {
  if (v.peripheralReset()) {
    v.config() = v.muxPos() = v.muxNeg() = v.invert() = v.intEnable() = 0;
    return;
  }
  if (!write) return;
  switch (off & 7u) {
    case 1:
      if (v.configWritable()) v.config() = d & 3u;
      break;
    case 2:
      v.muxPos() = d & 3u;
      v.muxNeg() = (d >> 3) & 3u;
      v.invert() = (d >> 7) & 1u;
      break;
    case 6: v.intEnable() = d & 1u; break;
    default: break;
  }
}

// Sample-clock edge: the flag. A CPU write of one to offset 7 clears it
// (and wins over an edge); the debug master stores bit 0; else an edge sets it.
template <class V>
inline void flagEdge(V& v, bool write, bool debug, unsigned off, uint8_t d, bool edge) {
  uint8_t f = v.status() & 1u;
  if (v.peripheralReset()) {
    f = 0;
  } else if (write && (off & 7u) == 7 && debug) {
    f = d & 1u;
  } else if (write && (off & 7u) == 7 && (d & 1u)) {
    f = 0;
  } else if (edge) {
    f = 1;
  }
  v.status() = static_cast<uint8_t>((v.status() & 0xFEu) | f);
}

// The comparator may run: not in power-down, and in standby only with run in
// standby.
template <class V>
inline bool powerOk(V& v) {
  const unsigned depth = v.sleepDepth();
  return (!(depth & 2u) || ((v.control() >> 7) & 1u)) && !(depth & 4u);
}

// The 10-bit analog control word.
template <class V>
inline uint16_t ctrlWord(V& v) {
  const bool reset = v.peripheralReset();
  const unsigned depth = v.sleepDepth();
  const uint8_t c = v.control();
  const bool enable = c & 1u, standby = (c >> 7) & 1u;
  const bool pd = !enable || (depth & 4u) || (!standby && (depth & 2u)) || reset;
  uint16_t w = 0;
  if (!reset) {
    w = static_cast<uint16_t>((v.muxPos() & 3u) | (v.muxNeg() & 3u) << 2 | ((c >> 1) & 3u) << 4 | ((c >> 3) & 1u) << 7);
  }
  if (pd) w |= 1u << 6;
  if (enable && standby && !reset && !(depth & 4u)) w |= 1u << 9;
  return w;
}

}  // namespace comparator
}  // namespace units
}  // namespace kivo
