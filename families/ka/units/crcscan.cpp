// Memory scan: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include <cstdint>

#include "families/ka/state.h"

// Memory-scan range by the scan source (IO 0x0121 bits 0-1): the whole
// flash, the application or boot section (the whole flash when its boundary
// is 0), or the signature row. The 16-bit end wraps to 0 for a 32 KB flash;
// the scan compares through ka::crcscan::covers (units/crcscan.h).
void Vsim_top::crc_range_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const unsigned source = (m.crc_control >> 8) & 3u;
  const uint32_t size = m.flash_size_bytes;
  uint32_t start = 0x8000, length = size;
  switch (source) {
    case 1: length = m.section_app_end ? m.section_app_end * 256u : size; break;
    case 2: length = m.section_boot_end ? m.section_boot_end * 256u : size; break;
    case 3: start = 0x1100, length = 0x80; break;
    default: break;
  }
  m.crc_range_start = static_cast<uint16_t>(start);
  m.crc_range_end = static_cast<uint16_t>(start + length);
}

// CRC scan (IO 0x0120-0x0122).
void Vsim_top::_sequent__TOP__400(Vsim_top__Syms* vlSymsp) {}
