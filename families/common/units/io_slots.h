// The peripheral bus as every Qix family packs it, and the small bit tools the
// units use on packed nets.
//
// A family's peripheral bus carries one 30-bit slot word per IO unit, packed
// least significant first into an array of 32-bit words (slot k in bits
// 30k..30k+29), and one 9-bit answer per unit (bit 0 wait, bits 1-8 read
// byte) packed the same way. Slot word bits: 0 the access comes from the
// debug master, 1 protected, 5 write qualifier, 7 select, 8 write strobe,
// 9 read strobe, 10-17 data byte, 18-29 IO address.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kivo {
namespace units {

// ---- packed bit vectors ---------------------------------------------------------

// `width` bits (at most 32) of a little-endian vector of 32-bit words from
// bit `offset`; bits beyond the vector read 0.
template <std::size_t N>
inline uint32_t bits(const uint32_t (&words)[N], unsigned offset, unsigned width) {
  uint64_t v = 0;
  const unsigned w = offset >> 5, sh = offset & 31;
  if (w < N) v = words[w];
  if (w + 1 < N) v |= uint64_t{words[w + 1]} << 32;
  v >>= sh;
  if (sh + width > 64 && w + 2 < N) v |= uint64_t{words[w + 2]} << (64 - sh);
  return static_cast<uint32_t>(v & ((uint64_t{1} << width) - 1));
}

// Writes `width` bits (at most 32) of `value` at bit `offset`; bits beyond
// the vector are dropped.
template <std::size_t N>
inline void setBits(uint32_t (&words)[N], unsigned offset, unsigned width, uint32_t value) {
  const unsigned w = offset >> 5, sh = offset & 31;
  if (w >= N) return;
  const uint64_t mask = ((uint64_t{1} << width) - 1) << sh;
  uint64_t v = words[w];
  if (w + 1 < N) v |= uint64_t{words[w + 1]} << 32;
  v = (v & ~mask) | ((uint64_t{value} << sh) & mask);
  words[w] = static_cast<uint32_t>(v);
  if (w + 1 < N) words[w + 1] = static_cast<uint32_t>(v >> 32);
}

// Index of the lowest set bit of the `width` low bits of v, or `width` when
// none is set: the priority scan of a pin's requesters.
constexpr unsigned firstSetBit(uint64_t v, unsigned width) {
  for (unsigned i = 0; i < width && i < 64; ++i)
    if ((v >> i) & 1u) return i;
  return width;
}

// Slice k of a word cut into consecutive slices of the given widths (slice 0
// in the lowest bits): the offset is the sum of the widths before k; a slice
// that does not lie inside the word's `wordBits` bits reads 0.
template <std::size_t N>
constexpr uint64_t field(uint64_t word, const uint8_t (&widths)[N], unsigned k, unsigned wordBits) {
  if (k >= N) return 0;
  unsigned offset = 0;
  for (unsigned i = 0; i < k; ++i) offset += widths[i];
  const unsigned w = widths[k];
  if (w == 0 || offset + w > wordBits || offset + w > 64) return 0;
  const uint64_t mask = w >= 64 ? ~uint64_t{0} : ((uint64_t{1} << w) - 1);
  return (word >> offset) & mask;
}

// A clock gate: its latch follows the enable while the clock is low and holds
// while it is high; the gated clock is the clock AND the latch.
inline bool clockGate(uint8_t& latch, bool clock, bool enable) {
  if (!clock) latch = enable ? 1 : 0;
  return clock && (latch & 1u);
}

// ---- slot words and answers ----------------------------------------------------------

namespace slot {
constexpr uint32_t kDebugMaster = 1u << 0;
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kWrite = 1u << 8;
constexpr uint32_t kRead = 1u << 9;
constexpr unsigned kWordBits = 30;
constexpr unsigned kAnswerBits = 9;

// The slot word of one register access, for a family whose bus hands its
// units the access in another form (its own write port): the binding's
// lane() packs the port's address, data, strobes and qualifiers (bits 0-6
// as above: the debug master, protected, the boot ROM ...) with this, and
// the shared units decode it as any slot word. No strobe: an idle word.
constexpr uint32_t pack(uint32_t address, uint8_t data, bool write, bool read, uint32_t qualifiers = 0) {
  return (qualifiers & 0x7Fu) | ((write || read) ? kSelect : 0u) | (write ? kWrite : 0u) | (read ? kRead : 0u) |
         (uint32_t{data} << 10) | ((address & 0xFFFu) << 18);
}

inline uint8_t data(uint32_t word) { return static_cast<uint8_t>((word >> 10) & 0xFFu); }
inline uint32_t address(uint32_t word) { return (word >> 18) & 0xFFFu; }
inline bool selected(uint32_t word) { return (word & kSelect) != 0; }
inline bool writes(uint32_t word) { return (word & (kSelect | kWrite)) == (kSelect | kWrite); }
inline bool fromDebugMaster(uint32_t word) { return (word & kDebugMaster) != 0; }

// One access as a unit decodes its slot word: the register offset (the
// address bits under `offsetMask`), the data, and what kind of access it is.
struct Access {
  unsigned offset = 0;
  uint8_t data = 0;
  bool write = false, read = false, debug = false;
};
constexpr Access access(uint32_t word, unsigned offsetMask) {
  Access a;
  a.offset = (word >> 18) & offsetMask;
  a.data = static_cast<uint8_t>(word >> 10);
  a.write = (word & (kSelect | kWrite)) == (kSelect | kWrite);
  a.read = (word & (kSelect | kRead)) == (kSelect | kRead);
  a.debug = (word & kDebugMaster) != 0;
  return a;
}
}  // namespace slot

// Slot k's word of a packed slot-word array of `Slots` words (k taken modulo
// the slot count).
template <unsigned Slots, std::size_t N>
inline uint32_t slotWord(const uint32_t (&lanes)[N], unsigned k) {
  static_assert(Slots * slot::kWordBits <= N * 32, "the array holds every slot");
  return bits(lanes, (k % Slots) * slot::kWordBits, slot::kWordBits);
}
template <unsigned Slots, std::size_t N>
inline void setSlotWord(uint32_t (&lanes)[N], unsigned k, uint32_t word) {
  static_assert(Slots * slot::kWordBits <= N * 32, "the array holds every slot");
  setBits(lanes, (k % Slots) * slot::kWordBits, slot::kWordBits, word & 0x3FFFFFFFu);
}

// Slot k's 9-bit answer.
template <unsigned Slots, std::size_t N>
inline uint16_t slotAnswer(const uint32_t (&answers)[N], unsigned k) {
  static_assert(Slots * slot::kAnswerBits <= N * 32, "the array holds every answer");
  return static_cast<uint16_t>(bits(answers, (k % Slots) * slot::kAnswerBits, slot::kAnswerBits));
}
template <unsigned Slots, std::size_t N>
inline void setSlotAnswer(uint32_t (&answers)[N], unsigned k, uint16_t answer) {
  static_assert(Slots * slot::kAnswerBits <= N * 32, "the array holds every answer");
  setBits(answers, (k % Slots) * slot::kAnswerBits, slot::kAnswerBits, answer & 0x1FFu);
}

}  // namespace units
}  // namespace kivo
