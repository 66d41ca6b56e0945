// The memory-scan unit's address range as its scan logic compares it.
#pragma once

#include <cstdint>

#include "families/ka/state.h"

namespace ka {
namespace crcscan {

// Whether `address` lies in the range to scan. The range end is one past
// the last address in 16 bits, so a range that runs to 0xFFFF (a 32 KB
// flash at 0x8000) has the end 0; comparing the offset from the start with
// the range length covers it entirely.
inline bool covers(const Vsim_top& m, uint32_t address) {
  const uint32_t length = static_cast<uint16_t>(m.crc_range_end - m.crc_range_start);
  return address >= m.crc_range_start && address - m.crc_range_start < length;
}

}  // namespace crcscan
}  // namespace ka
