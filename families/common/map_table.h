// A family's debug memory map as data: which segment and address reach which
// store of the model, and which IO addresses are registers with what bits.
// The tables need no model type, so a family states its map once, next to its
// device table; its bridge binds the regions to its state through
// bindRegions() (a Region of kivo::bridge's engine per row) and serves the IO
// registers the table lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "families/common/bridge_map.h"

namespace qix {
namespace map {

// The store behind a region, read at the offset from the region's start.
enum class Store : uint8_t {
  Flash,      // byte offset k: byte k & 1 of flash word k / 2
  Signature,  // two bytes a cell: byte k & 1 of signature cell k / 2
  Fuse,       // fuse row byte
  UserRow,    // user-row byte
  ConfigRow,  // configuration-row byte
  Eeprom,     // EEPROM byte
  RomWindow,  // byte of the boot-ROM window
  Sram,       // SRAM cell (region start + offset) AND the SRAM index mask
  Io,         // one IO register per access, from the family's IO table
};

struct RegionRow {
  uint32_t segments;  // kivo::bridge::segmentBit() of every segment served
  uint32_t begin;     // first address
  uint32_t end;       // one past the last address
  Store store;
  bool writable;      // false: a debug write stores nothing and serves 0 bytes
};

// How a debug access treats an IO register.
enum class IoAccess : uint8_t {
  Plain,     // the implemented bits read back as stored; a write stores them
  Own,       // a rule of its own on the read or the write side (bits composed
             // from several fields, set and clear registers, read selects,
             // writes that store into further fields)
  ReadOnly,  // read; a write stores nothing and serves 0 bytes
  Inert,     // reads 0; a write stores nothing but serves its byte
};

// A run of IO addresses that share their implemented bits and access.
struct IoSpan {
  uint16_t first;
  uint16_t last;      // inclusive
  uint8_t readMask;   // bits a read returns; the others read 0
  uint8_t writeMask;  // bits a write stores (0 for ReadOnly and Inert)
  IoAccess access;
};

// The span holding `address`, or null for a hole. Spans are in address order.
template <std::size_t N>
constexpr const IoSpan* findIo(const IoSpan (&spans)[N], uint32_t address) {
  std::size_t lo = 0, hi = N;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (address > spans[mid].last) {
      lo = mid + 1;
    } else if (address < spans[mid].first) {
      hi = mid;
    } else {
      return &spans[mid];
    }
  }
  return nullptr;
}

// Number of IO addresses the spans serve.
template <std::size_t N>
constexpr std::size_t servedCount(const IoSpan (&spans)[N]) {
  std::size_t n = 0;
  for (const IoSpan& s : spans) n += std::size_t(s.last - s.first) + 1;
  return n;
}

// True when the spans are in address order and do not overlap, and each
// access agrees with its write mask.
template <std::size_t N>
constexpr bool wellFormed(const IoSpan (&spans)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const IoSpan& s = spans[i];
    if (s.last < s.first) return false;
    if (i > 0 && s.first <= spans[i - 1].last) return false;
    const bool stores = s.access == IoAccess::Plain || s.access == IoAccess::Own;
    if (stores != (s.writeMask != 0)) return false;
  }
  return true;
}

// The engine's region for a row: `Stores` gives, for each store S,
// `template <Store S> static uint8_t read(const M&, uint32_t offset)` and
// `template <Store S> static void write(M&, uint32_t offset, uint8_t)`, the
// offset counted from the region's start (for Sram, the family adds its
// SRAM start and masks). IO regions take their registers from the engine's
// IO table.
template <class M, class Stores>
constexpr kivo::bridge::Region<M> bindRegion(const RegionRow& r) {
  using R = kivo::bridge::Region<M>;
  using Read = uint8_t (*)(const M&, uint32_t);
  using Write = void (*)(M&, uint32_t, uint8_t);
  Read read = nullptr;
  Write write = nullptr;
  switch (r.store) {
    case Store::Flash: read = &Stores::template read<Store::Flash>; write = &Stores::template write<Store::Flash>; break;
    case Store::Signature:
      read = &Stores::template read<Store::Signature>;
      write = &Stores::template write<Store::Signature>;
      break;
    case Store::Fuse: read = &Stores::template read<Store::Fuse>; write = &Stores::template write<Store::Fuse>; break;
    case Store::UserRow:
      read = &Stores::template read<Store::UserRow>;
      write = &Stores::template write<Store::UserRow>;
      break;
    case Store::ConfigRow:
      read = &Stores::template read<Store::ConfigRow>;
      write = &Stores::template write<Store::ConfigRow>;
      break;
    case Store::Eeprom: read = &Stores::template read<Store::Eeprom>; write = &Stores::template write<Store::Eeprom>; break;
    case Store::RomWindow:
      read = &Stores::template read<Store::RomWindow>;
      write = &Stores::template write<Store::RomWindow>;
      break;
    case Store::Sram: read = &Stores::template read<Store::Sram>; write = &Stores::template write<Store::Sram>; break;
    case Store::Io: return R{r.segments, r.begin, r.end, R::Io, nullptr, nullptr};
  }
  return R{r.segments, r.begin, r.end, R::Bytes, read, r.writable ? write : nullptr};
}

template <class M, class Stores, std::size_t N>
constexpr std::array<kivo::bridge::Region<M>, N> bindRegions(const RegionRow (&rows)[N]) {
  std::array<kivo::bridge::Region<M>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = bindRegion<M, Stores>(rows[i]);
  return out;
}

}  // namespace map
}  // namespace qix
