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

// The access a slot word carries, and the two kinds of register write the
// clock units decode.
struct Access {
  uint32_t bits;

  bool overrides() const { return bits & kOverride; }
  bool isProtected() const { return (bits & kProtected) != 0; }
  bool bootRom() const { return (bits & kBootRom) != 0; }
  bool select() const { return (bits >> 7) & 1u; }
  bool strobe() const { return (bits >> 8) & 1u; }
  uint8_t data() const { return static_cast<uint8_t>(bits >> 10); }
  bool dataBit(unsigned n) const { return (data() >> (n & 7u)) & 1u; }
  // The register offset: the low address bits, as many as the slave decodes.
  unsigned offset(unsigned offsetMask) const { return (bits >> 18) & offsetMask; }

  // A write by code running in the boot ROM: strobe, select and the
  // boot-ROM attribute.
  bool bootRomWrite(unsigned offsetMask, unsigned n) const {
    return strobe() && select() && bootRom() && offset(offsetMask) == n;
  }
  // A write to a protected register: override, or protected while unlocked.
  bool protectedWrite(unsigned offsetMask, unsigned n, bool locked) const {
    return strobe() && select() && offset(offsetMask) == n && (overrides() || (isProtected() && !locked));
  }
};

// Offset masks of the clock units' slaves.
constexpr unsigned kOffset4 = 3;  // a four-register slave
constexpr unsigned kOffset8 = 7;  // an eight-register slave

}  // namespace lane
}  // namespace qix
