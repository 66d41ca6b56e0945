// Test support for a family's debug memory map over a stand-in state: the
// rows every family has filled with patterns, one IO register (the status
// register at IO 0x03F), the engine over the family's regions, and a table
// check of reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <vector>

#include "families/common/bridge_map.h"

namespace qix_test {

// Fills the signature, configuration, fuse and user rows and the ROM window
// of a stand-in with values that tell every byte apart.
template <class M>
void fillRows(M& m) {
  for (int i = 0; i < 32; ++i) {
    m.signature_row[i] = static_cast<uint16_t>(0xA000 | i << 4);
    m.config_row[i] = static_cast<uint8_t>(0x40 | i);
    m.fuse_row[i] = static_cast<uint8_t>(0x80 | i);
    m.user_row[i] = static_cast<uint8_t>(0x20 | i);
  }
  for (int i = 0; i < 512; ++i) m.rom_window[i] = 0x03020100u + 0x04040404u * (i & 0x3F);
}

// The family's map (a Map<M> with kRegions, kRegionCount, kPending) with
// one IO register, the stand-in's `status_register` at IO 0x03F.
template <class M, uint32_t IoEnd, class Map>
const kivo::bridge::MemoryMap<M, IoEnd>& engineFor() {
  struct Sreg {
    static uint8_t read(const M& m) { return m.status_register; }
    static void write(M& m, uint8_t v) { m.status_register = v; }
  };
  static const kivo::bridge::IoRegister<M> rows[] = {{0x03F, &Sreg::read, &Sreg::write}};
  static const kivo::bridge::MemoryMap<M, IoEnd> map(Map::kRegions, Map::kRegionCount, rows, 1, Map::kPending);
  return map;
}

// One read: bytes served and the data word it gives.
struct PeekCase {
  int segment;
  uint32_t address, length;
  uint32_t served, data;
};

template <class Engine, class M>
void expectPeeks(const Engine& engine, const M& m, const std::vector<PeekCase>& cases) {
  for (const PeekCase& c : cases) {
    uint32_t data = 0xDEAD;
    EXPECT_EQ(engine.peek(m, c.address, c.length, c.segment, data), c.served)
        << "segment " << c.segment << " address " << std::hex << c.address;
    EXPECT_EQ(data, c.data) << "segment " << c.segment << " address " << std::hex << c.address;
  }
}

}  // namespace qix_test
