// Digital-to-analog converter of the Qix families: three registers turned
// into one 15-bit analog control word, the DAC's whole effect in a model
// without analog outputs. Written once over a family's field view.
//
// Registers (offset from the base; all cleared by the peripheral reset):
//   0  bit 0 enable, bit 6 output enable, bit 7 run in standby (mask 0xC1)
//   1  value bits 9-2
//   2  bits 1-0 setting, bits 3-2 value bits 1-0 (mask 0x0F)
//
// Control word: bits 1-0 setting, bit 2 output enable while active, bits 12-3
// the 10-bit value while enabled, bit 13 active, bit 14 enabled to run in
// standby; active = enabled, out of reset, not in power-down, and in standby
// only with run in standby.
//
// The view V names one instance's fields:
//   uint8_t& enable() outputEnable() runStandby() data() setting() dataLow()
//   bool peripheralReset()  unsigned sleepDepth() (bit 1 standby, bit 2 power-down)
#pragma once

#include <cstdint>

namespace kivo {
namespace units {
namespace dac {

constexpr uint8_t kCtrlMask = 0xC1, kLowMask = 0x0F;

template <class V>
inline uint8_t readByte(V& v, unsigned off) {
  switch (off & 3u) {
    case 0: return static_cast<uint8_t>((v.enable() & 1u) | (v.outputEnable() & 1u) << 6 | (v.runStandby() & 1u) << 7);
    case 1: return v.data();
    case 2: return static_cast<uint8_t>((v.setting() & 3u) | (v.dataLow() & 3u) << 2);
    default: return 0;
  }
}

// Register-clock edge: a write of offset 0, 1 or 2; the peripheral reset
// clears all three.
template <class V>
inline void registerWrite(V& v, bool write, unsigned off, uint8_t d) {
  if (v.peripheralReset()) {
    v.enable() = v.outputEnable() = v.runStandby() = v.data() = v.setting() = v.dataLow() = 0;
    return;
  }
  if (!write) return;
  switch (off & 3u) {
    case 0:
      v.enable() = d & 1u;
      v.outputEnable() = (d >> 6) & 1u;
      v.runStandby() = (d >> 7) & 1u;
      break;
    case 1: v.data() = d; break;
    case 2:
      v.setting() = d & 3u;
      v.dataLow() = (d >> 2) & 3u;
      break;
    default: break;  // offset 3 selects nothing
  }
}

template <class V>
inline uint16_t ctrlWord(V& v) {
  const bool reset = v.peripheralReset();
  const unsigned depth = v.sleepDepth();
  const bool enable = v.enable() & 1u, standby = v.runStandby() & 1u;
  const bool active = enable && !reset && !(depth & 4u) && (standby || !(depth & 2u));
  uint16_t w = reset ? 0 : static_cast<uint16_t>(v.setting() & 3u);
  if ((v.outputEnable() & 1u) && active) w |= 1u << 2;
  if (enable && !reset) w |= static_cast<uint16_t>(((v.data() & 0xFFu) << 2 | (v.dataLow() & 3u)) << 3);
  if (active) w |= 1u << 13;
  if (enable && standby && !reset && !(depth & 4u)) w |= 1u << 14;
  return w;
}

}  // namespace dac
}  // namespace units
}  // namespace kivo
