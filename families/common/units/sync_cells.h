// Two-stage synchroniser cells of the clock and reset logic of the chips of
// the KA design: each runs on its clock edge or on the rise of its own
// request or reset.
#pragma once

#include <cstdint>

namespace qix {
namespace cells {

// Stages of a cell: element 0 the first stage, element 1 the output.
using Stages = uint8_t[2];

// Set-type reset synchroniser: set at once while its request is high, else
// a 0 shifts in on its clock edge.
inline void setCell(Stages& s, bool request) {
  if (request) {
    s[0] = 1;
    s[1] = 1;
  } else {
    s[1] = s[0];
    s[0] = 0;
  }
}

// Clear-type reset synchroniser: cleared at once while its reset is high,
// else a 1 shifts in on its clock edge.
inline void clearCell(Stages& s, bool reset) {
  if (reset) {
    s[0] = 0;
    s[1] = 0;
  } else {
    s[1] = s[0];
    s[0] = 1;
  }
}

// Two-stage data synchroniser, cleared while its reset is high.
inline void dataCell(Stages& s, bool reset, bool in) {
  if (reset) {
    s[0] = 0;
    s[1] = 0;
  } else {
    s[1] = s[0];
    s[0] = in;
  }
}

}  // namespace cells
}  // namespace qix
