// A stored property value of a device or a core.
#pragma once

#include <cstdint>
#include <string>

struct SimProperty {
  int32_t id = 0;
  int32_t size = 0;    // the size in bytes that the getters report
  uint64_t value = 0;
  std::string text;    // answered by the string getters
};
