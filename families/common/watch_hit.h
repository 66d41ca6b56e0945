// The answer of a model's watch check: whether the access a model recorded
// in its last clock (address and kind: 2 write, 4 read) falls inside the
// host's watch range [address, address + length) with one of the asked
// kinds. On a hit the low three bits of `kinds` become the kind seen and the
// result is the hit address; otherwise the result is 0xFFFFFFFF.
#pragma once

#include <cstdint>

namespace kivo {
namespace bridge {

inline uint32_t watchAnswer(uint32_t hitAddress, uint32_t hitKind, uint32_t address, uint32_t length,
                            uint32_t& kinds) {
  const uint32_t end = address + length;  // 32-bit sum, as the host's ranges are
  if (hitAddress >= address && hitAddress < end && (hitKind & kinds) != 0) {
    kinds = (kinds & ~7u) | (hitKind & 7u);
    return hitAddress;
  }
  return 0xFFFFFFFFu;
}

}  // namespace bridge
}  // namespace kivo
