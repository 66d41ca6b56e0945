// EEPROM of the stand-in UA chip (256 bytes).
//
//   0x3F EECR   bit 0 read enable (strobe), 1 program enable, 2 master program
//               enable, 3 ready interrupt enable, 5:4 programming mode
//               (0 erase and write, 1 erase only, 2 write only)
//   0x40 EEDR   data
//   0x41 EEARL  address
//
// A read (EERE) copies the addressed byte into EEDR at once. A write needs
// EEMPE set first; EEPE written within 4 cycles programs the byte at once
// and stays set for 64 cycles while the write completes (EEMPE clears after
// its 4 cycles). While a write runs, a read or another write is ignored.
// Strobes: eere / eewe for the cycle of the access, aee the address.
#include "families/ua/chip/chip.h"

namespace ua {
namespace {
constexpr uint32_t kWriteCycles = 64;
}

void UaChip::eepromCycle() {
  if (in.eempeCycles && --in.eempeCycles == 0) io.eecr_2 = 0;
  if (in.eeWriteCycles && --in.eeWriteCycles == 0) io.eecr_0 &= 1;
}

void UaChip::eepromWrite(uint16_t address, uint8_t value, uint8_t old) {
  if (address != 0x3F) return;
  const bool busy = in.eeWriteCycles != 0;
  io.eecr_0 = static_cast<uint8_t>(old & 3u & (busy ? 2u : 0u));  // the enables are strobes
  if (busy) {
    io.eecr_2 = static_cast<uint8_t>((old >> 2) & 1u);
    return;
  }
  if ((value & 4u) && !(value & 2u)) in.eempeCycles = 4;
  if (!in.eempeCycles) io.eecr_2 = 0;
  if (value & 2u) {
    if (in.eempeCycles && !(old & 2u) && (old & 4u)) {
      aee = io.eearl;
      eewe = 1;
      uint8_t& cell = eeprom[io.eearl];
      switch (io.eecr_4) {
        case 1: cell = 0xFF; break;
        case 2: cell = static_cast<uint8_t>(cell & io.eedr); break;
        default: cell = io.eedr; break;
      }
      in.eeWriteCycles = kWriteCycles;
      in.eempeCycles = 0;
      io.eecr_2 = 0;
      io.eecr_0 = 2;
    }
    return;
  }
  if (value & 1u) {
    aee = io.eearl;
    eere = 1;
    io.eedr = eeprom[io.eearl];
  }
}

}  // namespace ua
