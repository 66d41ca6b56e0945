// Debug-bridge memory map engine shared by the generated models of the Qix
// families.
//
// A family describes its debug memory map as data:
//   - an ordered list of regions (segments served, address window, byte
//     reader and writer); the first region that holds the address serves it;
//   - an IO register table (address -> read and write accessor), served by a
//     region of kind Io one register per call;
//   - an optional pending-write override consulted before the IO table.
// The engine clips every access to four bytes and never reads or writes past
// a region's end. Accessors for plain bit fields of the model state are built
// from the templates below, so most table rows need no hand-written code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kivo {
namespace bridge {

// Bytes one debug access can carry (the data word is 32 bits wide).
constexpr uint32_t kMaxAccessBytes = 4;

constexpr uint32_t segmentBit(int segment) { return 1u << segment; }

template <class M>
struct IoRegister {
  uint16_t address;
  uint8_t (*read)(const M&);
  void (*write)(M&, uint8_t);  // null: read only, a debug write stores nothing
};

template <class M>
struct Region {
  enum Kind : uint8_t { Bytes, Io };
  uint32_t segments;  // segmentBit() of every segment served
  uint32_t begin;     // first address
  uint32_t end;       // one past the last address
  Kind kind;
  uint8_t (*read)(const M&, uint32_t offset);         // Bytes: byte at begin + offset
  void (*write)(M&, uint32_t offset, uint8_t value);  // Bytes: null refuses writes
};

// A latched bus write that the debugger sees in place of the register it
// targets. `read` answers true and the byte when the override applies to the
// address; `write` answers true after replacing the latched byte.
template <class M>
struct PendingWrite {
  bool (*read)(const M&, uint32_t address, uint8_t& value);
  bool (*write)(M&, uint32_t address, uint8_t value);
};

// Dense address -> table row index for IO addresses below Limit, built once.
template <class M, std::size_t Limit>
class IoIndex {
 public:
  IoIndex(const IoRegister<M>* table, std::size_t count) : table_(table) {
    rows_.fill(0);
    for (std::size_t i = 0; i < count; ++i) {
      if (table[i].address < Limit) rows_[table[i].address] = static_cast<uint16_t>(i + 1);
    }
  }
  const IoRegister<M>* find(uint32_t address) const {
    if (address >= Limit) return nullptr;
    const uint16_t row = rows_[address];
    return row ? &table_[row - 1] : nullptr;
  }

 private:
  const IoRegister<M>* table_;
  std::array<uint16_t, Limit> rows_;
};

template <class M, std::size_t Limit>
class MemoryMap {
 public:
  MemoryMap(const Region<M>* regions, std::size_t regionCount, const IoRegister<M>* io,
            std::size_t ioCount, PendingWrite<M> pending)
      : regions_(regions), regionCount_(regionCount), io_(io, ioCount), pending_(pending) {}

  // Reads up to four bytes; returns the bytes served (0: nothing there).
  uint32_t peek(const M& m, uint32_t address, uint32_t length, int segment, uint32_t& data) const {
    data = 0;
    const Region<M>* r = find(address, segment);
    if (!r || length == 0) return 0;
    if (r->kind == Region<M>::Io) {
      uint8_t value = 0;
      if (pending_.read && pending_.read(m, address, value)) {
        data = value;
        return 1;
      }
      const IoRegister<M>* reg = io_.find(address);
      if (!reg) return 0;
      data = reg->read(m);
      return 1;
    }
    const uint32_t n = clip(*r, address, length);
    for (uint32_t i = 0; i < n; ++i) data |= uint32_t(r->read(m, address - r->begin + i)) << (8 * i);
    return n;
  }

  // Writes up to four bytes; returns the bytes stored (0: nothing stored).
  uint32_t poke(M& m, uint32_t address, uint32_t length, int segment, uint32_t data) const {
    const Region<M>* r = find(address, segment);
    if (!r || length == 0) return 0;
    if (r->kind == Region<M>::Io) {
      const uint8_t value = static_cast<uint8_t>(data);
      if (pending_.write && pending_.write(m, address, value)) return 1;
      const IoRegister<M>* reg = io_.find(address);
      if (!reg || !reg->write) return 0;
      reg->write(m, value);
      return 1;
    }
    if (!r->write) return 0;
    const uint32_t n = clip(*r, address, length);
    for (uint32_t i = 0; i < n; ++i) r->write(m, address - r->begin + i, static_cast<uint8_t>(data >> (8 * i)));
    return n;
  }

  const IoRegister<M>* ioRegister(uint32_t address) const { return io_.find(address); }

 private:
  const Region<M>* find(uint32_t address, int segment) const {
    if (segment < 0 || segment >= 32) return nullptr;
    for (std::size_t i = 0; i < regionCount_; ++i) {
      const Region<M>& r = regions_[i];
      if ((r.segments & segmentBit(segment)) && address >= r.begin && address < r.end) return &r;
    }
    return nullptr;
  }
  static uint32_t clip(const Region<M>& r, uint32_t address, uint32_t length) {
    uint32_t n = r.end - address;
    if (length < n) n = length;
    if (n > kMaxAccessBytes) n = kMaxAccessBytes;
    return n;
  }

  const Region<M>* regions_;
  std::size_t regionCount_;
  IoIndex<M, Limit> io_;
  PendingWrite<M> pending_;
};

// The one map of a family whose regions are a `Regions` type (kRegions,
// kRegionCount, kPending over M) and whose IO registers are `io`: built on
// first use and kept for the life of the process.
template <class M, std::size_t Limit, class Regions, std::size_t N>
const MemoryMap<M, Limit>& regionMap(const IoRegister<M> (&io)[N]) {
  static const MemoryMap<M, Limit> map(Regions::kRegions, Regions::kRegionCount, io, N, Regions::kPending);
  return map;
}

// ---------------------------------------------------------------------------
// Accessors of model state fields for IO table rows.

template <class T>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
  using Class = C;
  using Type = T;
};

// A scalar member.
template <auto Member>
struct Field {
  using M = typename MemberTraits<decltype(Member)>::Class;
  using T = typename MemberTraits<decltype(Member)>::Type;
  static_assert(std::is_unsigned<T>::value, "register fields are unsigned");
  static uint64_t get(const M& m) { return m.*Member; }
  static void set(M& m, uint64_t v) { m.*Member = static_cast<T>(v); }
};

// Element I of an array member.
template <auto Member, std::size_t I>
struct Element {
  using M = typename MemberTraits<decltype(Member)>::Class;
  using A = typename MemberTraits<decltype(Member)>::Type;
  using T = std::remove_extent_t<A>;
  static_assert(I < std::extent<A>::value, "array element out of range");
  static uint64_t get(const M& m) { return (m.*Member)[I]; }
  static void set(M& m, uint64_t v) { (m.*Member)[I] = static_cast<T>(v); }
};

// Width bits of a field (starting at field bit FieldLsb) shown at register
// bit RegLsb. Invert set: the read shows the complement of the stored bits.
template <class Acc, unsigned RegLsb, unsigned Width, unsigned FieldLsb = 0, bool Invert = false>
struct Bits {
  static_assert(RegLsb + Width <= 8, "bits outside the register byte");
  static constexpr uint64_t kMask = (uint64_t(1) << Width) - 1;
  template <class M>
  static uint8_t read(const M& m) {
    uint64_t v = (Acc::get(m) >> FieldLsb) & kMask;
    if (Invert) v ^= kMask;
    return static_cast<uint8_t>(v << RegLsb);
  }
  template <class M>
  static void write(M& m, uint8_t d) {
    const uint64_t v = (uint64_t(d) >> RegLsb) & kMask;
    Acc::set(m, (Acc::get(m) & ~(kMask << FieldLsb)) | (v << FieldLsb));
  }
};

// A register made of the given bit pieces; unbacked bits read 0 and written
// bits that no piece backs are dropped.
template <class... Pieces>
struct Reg {
  template <class M>
  static uint8_t read(const M& m) {
    return static_cast<uint8_t>((0u | ... | unsigned(Pieces::read(m))));
  }
  template <class M>
  static void write(M& m, uint8_t d) {
    (Pieces::write(m, d), ...);
  }
};

// ---------------------------------------------------------------------------
// Byte accessors of memories for Bytes regions, the index masked to the
// array. `Member` is a pointer to an array member of the model.

// An array of bytes; the byte at `offset`.
template <auto Member, uint32_t Mask>
struct ByteArray {
  using M = typename MemberTraits<decltype(Member)>::Class;
  static uint8_t read(const M& m, uint32_t offset) { return (m.*Member)[offset & Mask]; }
  static void write(M& m, uint32_t offset, uint8_t b) { (m.*Member)[offset & Mask] = b; }
};

// An array of 16-bit cells seen as bytes, low byte at the even offset; Mask
// masks the cell index. A write keeps the cell's other byte.
template <auto Member, uint32_t Mask>
struct CellArray {
  using M = typename MemberTraits<decltype(Member)>::Class;
  static uint8_t read(const M& m, uint32_t offset) {
    const uint16_t c = (m.*Member)[(offset >> 1) & Mask];
    return static_cast<uint8_t>((offset & 1u) ? c >> 8 : c);
  }
  static void write(M& m, uint32_t offset, uint8_t b) {
    auto& c = (m.*Member)[(offset >> 1) & Mask];
    c = (offset & 1u) ? static_cast<uint16_t>((c & 0x00FFu) | (b << 8)) : static_cast<uint16_t>((c & 0xFF00u) | b);
  }
};

// A wide bit vector held in 32-bit words (byte i in bits 8i+7..8i); Mask
// masks the byte index.
template <auto Member, uint32_t Mask>
struct WordVectorBytes {
  using M = typename MemberTraits<decltype(Member)>::Class;
  static uint8_t read(const M& m, uint32_t offset) {
    const uint32_t i = offset & Mask;
    return static_cast<uint8_t>((m.*Member)[i >> 2] >> (8 * (i & 3u)));
  }
  static void write(M& m, uint32_t offset, uint8_t b) {
    const uint32_t i = offset & Mask;
    uint32_t& w = (m.*Member)[i >> 2];
    w = (w & ~(0xFFu << (8 * (i & 3u)))) | (uint32_t(b) << (8 * (i & 3u)));
  }
};

// The data-bus write that the processor has latched but not yet performed,
// in the model's `pending_data_write` (by default the IO address in bits
// 29..18, the data byte in bits 17..10, the write flag in bit 8) qualified by
// `pending_write_enable`: it applies to the address it targets (12 address
// bits: below 0x1000). A debug read there sees the latched byte; a debug
// write replaces it.
template <class M, unsigned AddressLsb = 18, unsigned DataLsb = 10, unsigned ValidBit = 8>
struct LatchedWrite {
  using W = decltype(M::pending_data_write);
  static bool applies(const M& m, uint32_t address) {
    const uint64_t w = m.pending_data_write;
    return (m.pending_write_enable & 1u) && ((w >> ValidBit) & 1u) && ((w >> AddressLsb) & 0xFFFu) == address;
  }
  static bool read(const M& m, uint32_t address, uint8_t& value) {
    if (!applies(m, address)) return false;
    value = static_cast<uint8_t>(m.pending_data_write >> DataLsb);
    return true;
  }
  static bool write(M& m, uint32_t address, uint8_t value) {
    if (!applies(m, address)) return false;
    m.pending_data_write = static_cast<W>((m.pending_data_write & ~(W(0xFF) << DataLsb)) | (W(value) << DataLsb));
    return true;
  }
};

}  // namespace bridge
}  // namespace kivo
