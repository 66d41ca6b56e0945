// EEPROM controller.
//
// Registers (data address; IO bus 0x1C..0x1F):
//   EECR  0x3C  5:4 eepm, 3 eerie, 2 eempe, 1 eepe, 0 eere
//   EEDR  0x3D  data
//   EEARL 0x3E  address bits 7:0
//   EEARH 0x3F  address bit 8 (kept 0 on the devices with 256 or 128 bytes)
// A read (eere) loads EEDR from the addressed byte at the next edge; a write
// needs eempe (open for four CPU clocks after it is set) and then eepe; the
// byte is written at the edge after eepe rises, unless eepm is 3. Writes and
// the ready interrupt wait for the NVM controller to be idle. All updates
// happen at the rising edge of clk_nvm (the main clock); the CPU write rules
// are in iobus.cpp.
//
// Host taps: eeprom_addr, eeprom_read_strobe (1 while a read is in progress:
// eere or its two delayed copies) and eeprom_write_strobe.
#include "families/ta/blocks/blocks.h"

namespace ta {

void eepromEdge(Vsim_top& s) {
  const unsigned addr = s.eeprom_addr & 0x1FFu;
  if (s.eeprom_write_strobe) s.eeprom_array[addr] = s.eedr;
  if (s.eere || s.eere_d1 || s.eere_d2) s.eedr = s.eeprom_array[addr];
  s.eere_d2 = s.eere_d1;
  s.eere_d1 = s.eere;
  s.eere = 0;
  if (s.eempe) {
    if (s.eempe_count == 3) {
      s.eempe = 0;
      s.eempe_count = 0;
    } else {
      ++s.eempe_count;
    }
  }
  const bool prev = s.eepe_prev;
  s.eepe_prev = s.eepe;
  if (nvmReady(s) && prev) s.eepe = 0;
  s.eeprom_addr = s.eear & 0x1FFu;
}

}  // namespace ta
