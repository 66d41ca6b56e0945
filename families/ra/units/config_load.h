// The RA configuration load: the selectors at IO 0xF10-0xF13 that size the
// one model for each of the ten devices, their power-on values, and the
// sizes (flash, EEPROM, SRAM window) and reset-pin functions derived from
// them.
#pragma once

#include <cstdint>

class Vsim_top;

namespace ra {
namespace config {

// The values a power-on reset of the configuration registers gives: every
// size selector 3 (the largest sizes), every feature selector 1, IO 0xF03 = 8,
// IO 0xF05 bits 7-6 = 3, IO 0xF14 bits 1-4 and 7 set. Sizes are derived again.
void powerOnValues(Vsim_top& m);

// The slot of the peripheral bus that carries the writes to IO 0xF00-0xF7F.
inline constexpr unsigned kSlot = 31;
// The byte IO 0xF15 compares with: the boot program writes it when the
// configuration row carries its marker.
inline constexpr uint8_t kConfigKey = 0x96;
// The selector bits of IO 0xF12 (bits 7-2 and 0) and IO 0xF13 (bits 5-0).
inline constexpr uint8_t kFeatF12Bits = 0xFD, kFeatF13Bits = 0x3F;

// The values the configuration reset gives every register of the block:
// the power-on values above and 0 in the others.
void resetValues(Vsim_top& m);

// A write that slot word `w` carries to the block (IO 0xF00-0xF7F): each
// register under the qualifier it needs (slot bits 1, 5 and 6), some also
// through programming access (nvm_prog_access), where the size selectors
// may only shrink and the feature selectors only switch off; IO 0xF18 once.
void registerWrite(Vsim_top& m, uint32_t w);

// The sizes in force and the reset pin's functions, from the selectors and
// IO 0xF05 bits 3-2. With every selector 0 (the state after construction)
// the smallest sizes result.
void deriveSizes(Vsim_top& m);

}  // namespace config
}  // namespace ra
