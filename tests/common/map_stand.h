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
#include <tuple>
#include <type_traits>
#include <utility>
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

// The stores of a MapState for bindRegions(), through the byte and cell
// accessors the families' maps use; every index is masked to its array (the
// sizes are powers of two).
template <class S>
struct MapStores {
  using Store = qix::map::Store;
  template <auto Member>
  static constexpr uint32_t lastIndex() {
    return static_cast<uint32_t>(std::tuple_size<std::decay_t<decltype(std::declval<S>().*Member)>>::value - 1);
  }
  template <auto Member>
  using Bytes = kivo::bridge::ByteArray<Member, lastIndex<Member>()>;
  template <auto Member>
  using Cells = kivo::bridge::CellArray<Member, lastIndex<Member>()>;

  // The accessor of each store but the SRAM and IO.
  template <Store T>
  static constexpr auto of() {
    if constexpr (T == Store::Flash) return Cells<&S::flash>{};
    else if constexpr (T == Store::Signature) return Cells<&S::signature>{};
    else if constexpr (T == Store::Fuse) return Bytes<&S::fuse>{};
    else if constexpr (T == Store::UserRow) return Bytes<&S::user>{};
    else if constexpr (T == Store::ConfigRow) return Bytes<&S::config>{};
    else if constexpr (T == Store::Eeprom) return Bytes<&S::eeprom>{};
    else return Bytes<&S::rom>{};
  }
  static uint32_t sramIndex(const S& s, uint32_t off) {
    return ((s.sramRegionStart + off) & s.sramIndexMask) % s.sram.size();
  }

  template <Store T>
  static uint8_t read(const S& s, uint32_t off) {
    if constexpr (T == Store::Io) return 0;
    else if constexpr (T == Store::Sram) return s.sram[sramIndex(s, off)];
    else return decltype(of<T>())::read(s, off);
  }
  template <Store T>
  static void write(S& s, uint32_t off, uint8_t b) {
    if constexpr (T == Store::Sram) s.sram[sramIndex(s, off)] = b;
    else if constexpr (T != Store::Io) decltype(of<T>())::write(s, off, b);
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

// One IO table row as the map lists it: how the address is served and the
// bits it reads and takes.
struct IoSpanRow {
  uint32_t address;
  qix::map::IoAccess access;
  uint8_t readMask, writeMask;
};

inline void expectIoSpans(const qix::map::IoSpan* (*findIo)(uint32_t), const std::vector<IoSpanRow>& rows) {
  for (const IoSpanRow& r : rows) {
    const qix::map::IoSpan* s = findIo(r.address);
    ASSERT_NE(s, nullptr) << std::hex << r.address;
    EXPECT_EQ(s->access, r.access) << std::hex << r.address;
    EXPECT_EQ(s->readMask, r.readMask) << std::hex << r.address;
    EXPECT_EQ(s->writeMask, r.writeMask) << std::hex << r.address;
  }
}

}  // namespace qix_test
