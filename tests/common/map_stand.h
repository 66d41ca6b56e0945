// Test support for a family's debug memory map: the engine the bridge uses
// over the family's regions, bound either to a stand-in of the model's fields
// (fillRows(), engineFor(), with one IO register) or to plain arrays of the
// family's sizes bound through its region table (MapState, MapStores,
// MapEngine, without IO registers), and one table check of reads.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <vector>

#include "families/common/bridge_map.h"
#include "families/common/map_table.h"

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


template <std::size_t FlashWords, std::size_t EepromBytes, std::size_t SramBytes>
struct MapState {
  std::array<uint16_t, FlashWords> flash{};
  std::array<uint8_t, EepromBytes> eeprom{};
  std::array<uint16_t, 32> signature{};
  std::array<uint8_t, 32> fuse{}, user{}, config{};
  std::array<uint8_t, 2048> rom{};
  std::array<uint8_t, SramBytes> sram{};
  uint32_t sramRegionStart = 0;  // data address of the SRAM region
  uint32_t sramIndexMask = SramBytes - 1;

  // Fills every store with a pattern that tells bytes apart.
  void fill() {
    for (std::size_t k = 0; k < FlashWords; ++k) flash[k] = static_cast<uint16_t>(0x1000 + 3 * k);
    for (std::size_t k = 0; k < EepromBytes; ++k) eeprom[k] = static_cast<uint8_t>(0x80 ^ k);
    for (std::size_t k = 0; k < 32; ++k) {
      signature[k] = static_cast<uint16_t>(0xA000 | (k << 4) | 1);
      fuse[k] = static_cast<uint8_t>(0x10 + k);
      user[k] = static_cast<uint8_t>(0x40 + k);
      config[k] = static_cast<uint8_t>(0x70 + k);
    }
    for (std::size_t k = 0; k < rom.size(); ++k) rom[k] = static_cast<uint8_t>(k * 7);
    for (std::size_t k = 0; k < SramBytes; ++k) sram[k] = static_cast<uint8_t>(k + 5);
  }
};

// The stores of a MapState for bindRegions(); every index is masked to its array.
template <class S>
struct MapStores {
  using Store = qix::map::Store;
  template <Store T>
  static uint8_t read(const S& s, uint32_t off) {
    switch (T) {
      case Store::Flash: {
        const uint16_t w = s.flash[(off >> 1) % s.flash.size()];
        return static_cast<uint8_t>((off & 1u) ? w >> 8 : w);
      }
      case Store::Signature: {
        const uint16_t w = s.signature[(off >> 1) & 31u];
        return static_cast<uint8_t>((off & 1u) ? w >> 8 : w);
      }
      case Store::Fuse: return s.fuse[off & 31u];
      case Store::UserRow: return s.user[off & 31u];
      case Store::ConfigRow: return s.config[off & 31u];
      case Store::Eeprom: return s.eeprom[off % s.eeprom.size()];
      case Store::RomWindow: return s.rom[off % s.rom.size()];
      case Store::Sram: return s.sram[((s.sramRegionStart + off) & s.sramIndexMask) % s.sram.size()];
      case Store::Io: return 0;
    }
    return 0;
  }
  template <Store T>
  static void write(S& s, uint32_t off, uint8_t b) {
    auto lane = [&](uint16_t& w) {
      w = (off & 1u) ? static_cast<uint16_t>((w & 0x00FF) | (b << 8)) : static_cast<uint16_t>((w & 0xFF00) | b);
    };
    switch (T) {
      case Store::Flash: lane(s.flash[(off >> 1) % s.flash.size()]); break;
      case Store::Signature: lane(s.signature[(off >> 1) & 31u]); break;
      case Store::Fuse: s.fuse[off & 31u] = b; break;
      case Store::UserRow: s.user[off & 31u] = b; break;
      case Store::ConfigRow: s.config[off & 31u] = b; break;
      case Store::Eeprom: s.eeprom[off % s.eeprom.size()] = b; break;
      case Store::RomWindow: s.rom[off % s.rom.size()] = b; break;
      case Store::Sram: s.sram[((s.sramRegionStart + off) & s.sramIndexMask) % s.sram.size()] = b; break;
      case Store::Io: break;
    }
  }
};

// One read: (segment, address, bytes asked) -> (bytes served, data word).
struct PeekCase {
  int segment;
  uint32_t address, length;
  uint32_t served, data;
};

// Runs read cases (any range of PeekCase) against a stand-in through an
// engine; each case names itself in failures.
template <class Engine, class M, class Cases = std::vector<PeekCase>>
void expectPeeks(const Engine& engine, const M& m, const Cases& cases) {
  for (const PeekCase& c : cases) {
    uint32_t data = 0xDEADBEEF;
    EXPECT_EQ(engine.peek(m, c.address, c.length, c.segment, data), c.served)
        << "segment " << c.segment << " address 0x" << std::hex << c.address << " length " << std::dec << c.length;
    EXPECT_EQ(data, c.data) << "segment " << c.segment << " address 0x" << std::hex << c.address;
  }
}

// The engine over a family's region table and a MapState, without IO
// registers.
template <class S, std::size_t N>
struct MapEngine {
  explicit MapEngine(const qix::map::RegionRow (&rows)[N])
      : regions(qix::map::bindRegions<S, MapStores<S>>(rows)),
        map(regions.data(), N, nullptr, 0, kivo::bridge::PendingWrite<S>{nullptr, nullptr}) {}
  std::array<kivo::bridge::Region<S>, N> regions;
  kivo::bridge::MemoryMap<S, 0x1100> map;
};

}  // namespace qix_test
