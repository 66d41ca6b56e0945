// The IO slot word of the chips of the KA design as their system units
// decode it: the access bits of the CPU or the debug master that the data
// bus passes with each register access (families/common/units/io_slots.h
// has the word's address, data, select and write fields).
#pragma once

#include <cstdint>

#include "families/common/qix_cpu_wiring.h"
#include "families/common/units/io_slots.h"

namespace qix {
namespace lane {

// Write qualifiers: the debug master's override, the open protection window
// and code running in the boot ROM.
constexpr uint32_t kOverride = 1u << 0;
constexpr uint32_t kProtected = 1u << 1;
constexpr uint32_t kBootRom = 1u << cpu::kAttrBootRom;

inline uint8_t data(uint32_t w) { return kivo::units::slot::data(w); }
inline uint32_t address(uint32_t w) { return kivo::units::slot::address(w); }

// A write at `offset` (the address bits under `offsetMask`) that needs only
// the strobe and the select.
inline bool selectedWrite(uint32_t w, uint32_t offsetMask, uint32_t offset) {
  return kivo::units::slot::writes(w) && (address(w) & offsetMask) == offset;
}
// The same, by code running in the boot ROM.
inline bool bootRomWrite(uint32_t w, uint32_t offsetMask, uint32_t offset) {
  return selectedWrite(w, offsetMask, offset) && (w & kBootRom) != 0;
}
// The same, with the protection window open.
inline bool protectedWrite(uint32_t w, uint32_t offsetMask, uint32_t offset) {
  return selectedWrite(w, offsetMask, offset) && (w & kProtected) != 0;
}

}  // namespace lane
}  // namespace qix
