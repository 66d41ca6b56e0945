// The debug memory map of a family that states its map as data (map_table.h:
// region rows and IO spans), bound to its model state: region bytes from the
// model's memories, IO registers from the family's unit register arrays and
// its registers with rules of their own, the CPU's latched IO write ahead of
// every register.
//
// A family gives a binding B with
//   using Model                   its Vsim_top
//   kIoEnd                        IO addresses (segments 1 and 4) below this
//   rows(), kRowCount             its region rows (map_table.h)
//   findIo(address)               its IO span of an address, null for a hole
//   rules(&count)                 IO registers whose value is not a plain byte
//                                 of a unit array (kivo::bridge::IoRegister)
//   stores(&count)                runs of plain IO registers kept as bytes
//                                 of one unit array (IoStore)
//   sramCell(m, address)          the SRAM cell of a data address
//   sramServes(m, address)        whether the address reaches SRAM
// and the model has the memories flash_array, signature_row, fuse_row,
// user_row, config_row, eeprom_array, rom_window and sram, and the latched
// write pending_data_write / pending_write_enable.
//
// Answers: a region access serves up to four bytes and never runs past the
// region's end; an IO access serves one register (1) or nothing (0); a
// request of 0 bytes serves nothing; a read-only register or a hole takes no
// write (0); a write into the CPU's IO write in flight replaces its data
// byte and serves 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "families/common/bridge_map.h"
#include "families/common/map_table.h"

namespace qix {
namespace map {

// A run of plain IO registers, `first` to `last`, kept as the bytes of one
// unit register array from its element 0.
template <class V>
struct IoStore {
  uint16_t first;
  uint16_t last;  // inclusive
  uint8_t* (*byte)(V&, uint32_t offset);
};

// The byte accessor of a unit register array member, the index masked to it.
template <auto Array>
uint8_t* unitByte(typename kivo::bridge::MemberTraits<decltype(Array)>::Class& m, uint32_t offset) {
  auto& a = m.*Array;
  constexpr std::size_t n = std::extent<std::remove_reference_t<decltype(a)>>::value;
  static_assert(n > 0, "a unit register array");
  return &a[offset % n];
}

// Bytes of the model's memories for the region rows, every index masked to
// its array. Sram asks the binding for the cell of the address.
template <class B>
struct ModelStores {
  using V = typename B::Model;
  template <class A>
  static constexpr uint32_t count() {
    return static_cast<uint32_t>(std::extent<std::remove_reference_t<A>>::value);
  }
  template <Store S>
  static uint8_t read(const V& m, uint32_t off) {
    if constexpr (S == Store::Flash) return cell(m.flash_array, off);
    if constexpr (S == Store::Signature) return cell(m.signature_row, off);
    if constexpr (S == Store::Fuse) return m.fuse_row[off % count<decltype(m.fuse_row)>()];
    if constexpr (S == Store::UserRow) return m.user_row[off % count<decltype(m.user_row)>()];
    if constexpr (S == Store::ConfigRow) return m.config_row[off % count<decltype(m.config_row)>()];
    if constexpr (S == Store::Eeprom) return m.eeprom_array[off % count<decltype(m.eeprom_array)>()];
    if constexpr (S == Store::RomWindow) return kivo::bridge::WordVectorBytes<&V::rom_window, 0x7FF>::read(m, off);
    if constexpr (S == Store::Sram) return m.sram[B::sramCell(m, B::kSramRowBegin + off) % count<decltype(m.sram)>()];
    return 0;
  }
  template <Store S>
  static void write(V& m, uint32_t off, uint8_t b) {
    if constexpr (S == Store::Flash) setCell(m.flash_array, off, b);
    if constexpr (S == Store::Signature) setCell(m.signature_row, off, b);
    if constexpr (S == Store::Fuse) m.fuse_row[off % count<decltype(m.fuse_row)>()] = b;
    if constexpr (S == Store::UserRow) m.user_row[off % count<decltype(m.user_row)>()] = b;
    if constexpr (S == Store::ConfigRow) m.config_row[off % count<decltype(m.config_row)>()] = b;
    if constexpr (S == Store::Eeprom) m.eeprom_array[off % count<decltype(m.eeprom_array)>()] = b;
    if constexpr (S == Store::RomWindow) kivo::bridge::WordVectorBytes<&V::rom_window, 0x7FF>::write(m, off, b);
    if constexpr (S == Store::Sram) m.sram[B::sramCell(m, B::kSramRowBegin + off) % count<decltype(m.sram)>()] = b;
  }

 private:
  // Byte `off` of an array of 16-bit cells, low byte first.
  template <class Cells>
  static uint8_t cell(const Cells& cells, uint32_t off) {
    const uint16_t c = cells[(off >> 1) % count<Cells>()];
    return static_cast<uint8_t>((off & 1u) ? c >> 8 : c);
  }
  template <class Cells>
  static void setCell(Cells& cells, uint32_t off, uint8_t b) {
    auto& c = cells[(off >> 1) % count<Cells>()];
    c = (off & 1u) ? static_cast<uint16_t>((c & 0x00FFu) | (b << 8)) : static_cast<uint16_t>((c & 0xFF00u) | b);
  }
};

template <class B>
class TableMap {
 public:
  using V = typename B::Model;
  using R = kivo::bridge::Region<V>;
  static constexpr uint32_t kIoEnd = B::kIoEnd;

  TableMap() : regions_(bindRegions<V, ModelStores<B>>(B::rows())) {
    rule_.fill(0);
    store_.fill(0);
    std::size_t n = 0;
    const kivo::bridge::IoRegister<V>* rules = B::rules(&n);
    rules_ = rules;
    for (std::size_t i = 0; i < n; ++i) {
      if (rules[i].address < kIoEnd) rule_[rules[i].address] = static_cast<uint16_t>(i + 1);
    }
    const IoStore<V>* stores = B::stores(&n);
    stores_ = stores;
    for (std::size_t i = 0; i < n; ++i) {
      for (uint32_t a = stores[i].first; a <= stores[i].last && a < kIoEnd; ++a) store_[a] = static_cast<uint16_t>(i + 1);
    }
  }

  uint32_t peek(const V& m, uint32_t address, uint32_t length, int segment, uint32_t& data) const {
    data = 0;
    if (length == 0) return 0;
    if (isIo(address, segment)) {
      uint8_t value = 0;
      if (Latch::read(m, address, value)) {
        data = value;
        return 1;
      }
      const IoSpan* span = B::findIo(address);
      if (!span) return 0;
      data = ioRead(m, address) & span->readMask;
      return 1;
    }
    const R* r = find(m, address, segment);
    if (!r) return 0;
    const uint32_t n = clip(*r, address, length);
    for (uint32_t i = 0; i < n; ++i) data |= uint32_t(r->read(m, address - r->begin + i)) << (8 * i);
    return n;
  }

  uint32_t poke(V& m, uint32_t address, uint32_t length, int segment, uint32_t data) const {
    if (length == 0) return 0;
    if (isIo(address, segment)) {
      const uint8_t value = static_cast<uint8_t>(data);
      if (Latch::write(m, address, value)) return 1;
      const IoSpan* span = B::findIo(address);
      if (!span || span->access == IoAccess::ReadOnly) return 0;
      if (span->access == IoAccess::Inert) return 1;
      ioWrite(m, address, *span, value);
      return 1;
    }
    const R* r = find(m, address, segment);
    if (!r || !r->write) return 0;
    const uint32_t n = clip(*r, address, length);
    for (uint32_t i = 0; i < n; ++i) r->write(m, address - r->begin + i, static_cast<uint8_t>(data >> (8 * i)));
    return n;
  }

  // Whether a served IO address has state behind it (a rule or a unit byte);
  // every one should, Inert registers aside.
  bool backs(uint32_t address) const { return address < kIoEnd && (rule_[address] || store_[address]); }

 private:
  using Latch = kivo::bridge::LatchedWrite<V>;

  static bool isIo(uint32_t address, int segment) { return (segment == 1 || segment == 4) && address < kIoEnd; }

  uint8_t ioRead(const V& m, uint32_t a) const {
    if (const uint16_t k = rule_[a]) return rules_[k - 1].read(m);
    if (const uint16_t k = store_[a]) return *stores_[k - 1].byte(const_cast<V&>(m), a - stores_[k - 1].first);
    return 0;
  }
  // Plain registers store the bits they implement; a rule of its own gets
  // the whole byte.
  void ioWrite(V& m, uint32_t a, const IoSpan& span, uint8_t value) const {
    if (const uint16_t k = rule_[a]) {
      if (rules_[k - 1].write) rules_[k - 1].write(m, span.access == IoAccess::Own ? value : value & span.writeMask);
      return;
    }
    if (const uint16_t k = store_[a]) {
      uint8_t& b = *stores_[k - 1].byte(m, a - stores_[k - 1].first);
      b = static_cast<uint8_t>((b & ~span.writeMask) | (value & span.writeMask));
    }
  }

  const R* find(const V& m, uint32_t address, int segment) const {
    if (segment < 0 || segment >= 32) return nullptr;
    for (std::size_t i = 0; i < B::kRowCount; ++i) {
      const R& r = regions_[i];
      if (r.kind == R::Io || !(r.segments & kivo::bridge::segmentBit(segment))) continue;
      if (address < r.begin || address >= r.end) continue;
      if (B::rows()[i].store == Store::Sram && !B::sramServes(m, address)) return nullptr;
      return &r;
    }
    return nullptr;
  }
  static uint32_t clip(const R& r, uint32_t address, uint32_t length) {
    uint32_t n = r.end - address;
    if (length < n) n = length;
    return n < kivo::bridge::kMaxAccessBytes ? n : kivo::bridge::kMaxAccessBytes;
  }

  std::array<R, B::kRowCount> regions_;
  const kivo::bridge::IoRegister<V>* rules_ = nullptr;
  const IoStore<V>* stores_ = nullptr;
  std::array<uint16_t, kIoEnd> rule_;
  std::array<uint16_t, kIoEnd> store_;
};

}  // namespace map
}  // namespace qix
