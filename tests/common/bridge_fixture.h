// A model constructed on its own, with helpers that call its debug bridge
// through the model_verilated interface as the framework does. Every
// family's bridge and map tests build their fixtures on this one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

#include "framework/model_verilated.h"

namespace qix_test {

// What one memory call served: the length it reported and the data word.
struct Access {
  uint32_t length;
  uint32_t data;
  bool operator==(const Access& o) const { return length == o.length && data == o.data; }
};

inline std::ostream& operator<<(std::ostream& os, const Access& a) {
  return os << "{length " << a.length << ", data 0x" << std::hex << a.data << std::dec << "}";
}

// One memory call through the bridge: what it served, from `length` asked.
inline Access peekThrough(model_verilated& api, uint32_t segment, uint32_t address, uint32_t length = 1,
                          int core = 0) {
  Access a{length, 0xDEADBEEF};
  api.dpiPeekMemory(&address, &a.length, &segment, &a.data, core);
  return a;
}
// The bytes a write served.
inline uint32_t pokeThrough(model_verilated& api, uint32_t segment, uint32_t address, uint32_t data,
                            uint32_t length = 1, int core = 0) {
  api.dpiPokeMemory(&address, &length, &segment, &data, core);
  return length;
}

template <class M>
class ModelFixture : public ::testing::Test {
 protected:
  ModelFixture() : model_(new M("TOP")) {}

  M& m() { return *model_; }
  model_verilated& api() { return *model_; }

  Access peek(uint32_t segment, uint32_t address, uint32_t length = 1, int core = 0) {
    return peekThrough(api(), segment, address, length, core);
  }
  uint32_t poke(uint32_t segment, uint32_t address, uint32_t data, uint32_t length = 1, int core = 0) {
    return pokeThrough(api(), segment, address, data, length, core);
  }
  // One IO register through the data segment: served bytes and the byte.
  Access io(uint32_t address) { return peek(1, address); }
  uint32_t ioWrite(uint32_t address, uint8_t value) { return poke(1, address, value); }
  uint32_t peekFuse(uint32_t address) { return api().dpiPeekFuses(&address); }
  void pokeFuse(uint32_t address, uint32_t value) { api().dpiPokeFuses(&address, &value); }

  std::unique_ptr<M> model_;
};

}  // namespace qix_test
