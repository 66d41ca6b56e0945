// The RA configuration load: the selectors at IO 0xF10-0xF13 that size the
// one model for each of the ten devices, their power-on values, and the
// sizes (flash, EEPROM, SRAM window) and reset-pin functions derived from
// them.
#pragma once

class Vsim_top;

namespace ra {
namespace config {

// The values a power-on reset of the configuration registers gives: every
// size selector 3 (the largest sizes), every feature selector 1, IO 0xF03 = 8,
// IO 0xF05 bits 7-6 = 3, IO 0xF14 bits 1-4 and 7 set. Sizes are derived again.
void powerOnValues(Vsim_top& m);

// The sizes in force and the reset pin's functions, from the selectors and
// IO 0xF05 bits 3-2. With every selector 0 (the state after construction)
// the smallest sizes result.
void deriveSizes(Vsim_top& m);

}  // namespace config
}  // namespace ra
