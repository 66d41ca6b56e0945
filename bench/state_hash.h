// Hash of a generated model's whole state block (the fields between
// state_begin_ and state_end_), for the state traces that compare the
// evaluation of two builds.
#pragma once

#include <cstdint>
#include <cstring>

namespace kivo_bench {

template <class Model>
uint64_t stateHash(const Model& m) {
  const auto* p = reinterpret_cast<const unsigned char*>(&m.state_begin_);
  const auto* e = reinterpret_cast<const unsigned char*>(&m.state_end_);
  uint64_t h = 0xcbf29ce484222325ull;
  for (; p + 8 <= e; p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; p < e; ++p) h = (h ^ *p) * 0x100000001b3ull;
  return h;
}

}  // namespace kivo_bench
