// The RA settle pass's constant nets: the per-pin codes of the pin logic,
// the data bus's region masks and enables, the tie-offs, the two fields only
// a debugger writes, and the identification text with the revision byte.
#pragma once

#include <cstddef>
#include <cstdint>

class Vsim_top;

namespace ra {
namespace settle {

// Field k of a packed constant vector whose fields have the given widths,
// field 0 at bit 0.
template <std::size_t N>
constexpr uint32_t packedField(uint32_t vector, const uint8_t (&widths)[N], std::size_t k) {
  unsigned at = 0;
  for (std::size_t i = 0; i < k; ++i) at += widths[i];
  return (vector >> at) & ((1u << widths[k]) - 1u);
}

// Stores every constant net, the text and the revision byte.
void constants(Vsim_top& m);

}  // namespace settle
}  // namespace ra
