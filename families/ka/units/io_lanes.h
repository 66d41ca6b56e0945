// Reading the IO write bus and the data-bus lane words as the registers of
// the evaluation step decode them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/units/io_slots.h"
#include "families/ka/state.h"
#include "families/ka/units/cpu_view.h"

namespace ka {
namespace io {

constexpr unsigned kLaneCount = 40;
constexpr unsigned kLaneBits = 30;

// Bits of one IO lane.
constexpr uint32_t kOverride = 1u << 0;
constexpr uint32_t kProtected = 1u << 1;
constexpr uint32_t kBootRom = 1u << cpu::kAttrBootRom;  // the access comes from boot-ROM code
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kStrobe = 1u << 8;

using kivo::units::bits;

// The 30-bit IO lane of slave `s`; 0 for a slave number outside the bus.
inline uint32_t lane(const Vsim_top& m, unsigned s) {
  return s < kLaneCount ? kivo::units::slotWord<kLaneCount>(m.io_bus_lanes, s) : 0;
}
inline uint8_t data(uint32_t lane) { return static_cast<uint8_t>((lane >> 10) & 0xFF); }
inline uint32_t address(uint32_t lane) { return (lane >> 18) & 0xFFF; }

// A write at `offset` (the address bits under `offsetMask`) by code running
// in the boot ROM: strobe, select and the boot-ROM attribute set.
inline bool bootRomWrite(uint32_t lane, uint32_t offsetMask, uint32_t offset) {
  constexpr uint32_t need = kStrobe | kSelect | kBootRom;
  return (lane & need) == need && (address(lane) & offsetMask) == offset;
}
// A write that needs only the strobe and the select.
inline bool selectedWrite(uint32_t lane, uint32_t offsetMask, uint32_t offset) {
  constexpr uint32_t need = kStrobe | kSelect;
  return (lane & need) == need && (address(lane) & offsetMask) == offset;
}

// Lane k (0-4) of the data-bus interface's 42-bit request words.
inline uint64_t laneWord(const Vsim_top& m, unsigned k) {
  if (k >= 5) return 0;
  const unsigned off = 42 * k;
  return uint64_t{bits(m.lane_vector, off, 32)} | (uint64_t{bits(m.lane_vector, off + 32, 10)} << 32);
}

}  // namespace io
}  // namespace ka
