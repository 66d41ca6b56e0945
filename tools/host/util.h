// Small helpers shared by the host stand-in's sources (internal).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kivo::host::detail {

// "0x002a" for (42, 4).
inline std::string hex(uint64_t value, int digits = 4) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%0*llx", digits, static_cast<unsigned long long>(value));
  return buf;
}

}  // namespace kivo::host::detail
