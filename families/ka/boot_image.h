// The KA boot ROM image, its flag table and the NVM controller's check values,
// all derived at compile time from the assembled boot program (boot.s).
//
// The assembled output holds the 356 image words followed by a trailer (see
// boot.s): the program's length, its entry, the padding before chip-erase
// step 4, the three indirect-jump targets and the flagged stretches with
// their roles. Nothing here is written by hand, so the image, its flags and
// the check values cannot drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ka {
namespace boot {

inline constexpr uint16_t kAssembled[] = {
#include "boot.inc"
};

constexpr std::size_t kWords = 356;           // size of the boot ROM image
constexpr uint32_t kDataAddress = 0x1800;     // data address of word 0
constexpr uint16_t kEntryWordAddress = 0x0C00;

// Trailer layout.
constexpr std::size_t kTrailer = kWords;
constexpr uint16_t kTrailerTag = 0x4B54;
constexpr std::size_t kCodeWordsAt = kTrailer + 1;
constexpr std::size_t kEntryAt = kTrailer + 2;
constexpr std::size_t kPadBeginAt = kTrailer + 3;
constexpr std::size_t kPadEndAt = kTrailer + 4;
constexpr std::size_t kJumpTargetsAt = kTrailer + 5;  // three words
constexpr std::size_t kRangeCountAt = kTrailer + 8;
constexpr std::size_t kRangesAt = kTrailer + 9;       // (first, end, role) each

// Roles of the flagged stretches.
enum Role : uint16_t {
  kCalibration = 1,  // calibration copies: run once on the calibration path
  kLockCompare = 2,  // the three lock-byte reads and compares
  kEraseOnce = 3,    // chip-erase words run an odd number of times
  kLoopBody = 4,     // loop bodies run an even number of times: they cancel
};

static_assert(sizeof(kAssembled) / sizeof(kAssembled[0]) > kRangesAt, "boot program has no trailer");
static_assert(kAssembled[kTrailer] == kTrailerTag, "boot program trailer not at word 356");
static_assert(kAssembled[kCodeWordsAt] <= kWords, "boot program longer than the ROM");
static_assert(kAssembled[kEntryAt] == 0, "boot program entry must be word 0");
static_assert(kAssembled[kJumpTargetsAt] == 257 && kAssembled[kJumpTargetsAt + 1] == 266 &&
                  kAssembled[kJumpTargetsAt + 2] == 275,
              "chip-erase continuation words must be 257, 266 and 275");
static_assert(sizeof(kAssembled) / sizeof(kAssembled[0]) == kRangesAt + 3 * kAssembled[kRangeCountAt],
              "trailer range count does not match its ranges");

// The image in execution order (word 0 first): the program, nop words in the
// padding, 0 after the program's end.
constexpr std::array<uint16_t, kWords> makeWords() {
  std::array<uint16_t, kWords> w{};
  const std::size_t n = kAssembled[kCodeWordsAt];
  for (std::size_t k = 0; k < n; ++k) {
    const bool pad = k >= kAssembled[kPadBeginAt] && k < kAssembled[kPadEndAt];
    w[k] = pad ? 0 : kAssembled[k];
  }
  return w;
}

constexpr std::array<uint8_t, kWords> makeFlags() {
  std::array<uint8_t, kWords> f{};
  for (std::size_t r = 0; r < kAssembled[kRangeCountAt]; ++r) {
    const std::size_t at = kRangesAt + 3 * r;
    for (std::size_t k = kAssembled[at]; k < kAssembled[at + 1] && k < kWords; ++k) f[k] = 1;
  }
  return f;
}

inline constexpr std::array<uint16_t, kWords> kImage = makeWords();
inline constexpr std::array<uint8_t, kWords> kFlags = makeFlags();

constexpr std::size_t flagCount() {
  std::size_t n = 0;
  for (uint8_t f : kFlags) n += f;
  return n;
}
static_assert(flagCount() == 139, "the flag table marks 139 words");

// XOR of the words of the flagged stretches of one role.
constexpr uint16_t roleXor(uint16_t role) {
  uint16_t x = 0;
  for (std::size_t r = 0; r < kAssembled[kRangeCountAt]; ++r) {
    const std::size_t at = kRangesAt + 3 * r;
    if (kAssembled[at + 2] != role) continue;
    for (std::size_t k = kAssembled[at]; k < kAssembled[at + 1] && k < kWords; ++k) x ^= kImage[k];
  }
  return x;
}

// The check value the NVM controller expects, by key index = (IO 0x0F00
// bit 4) x 4 + (marker found) x 2 + (IO 0x0F00 bit 0, a chip-erase request):
// the XOR of the flagged words the boot program has executed when it reaches
// its guarded write (the lock-level write after the lock-byte compares, or
// the lock-byte write at the end of a chip erase). Loop bodies cancel; a
// calibration request (bit 4) always takes the calibration path, so indexes
// 4 and 5 cannot occur and repeat 0 and 1.
constexpr std::array<uint16_t, 8> makeCheckValues() {
  const uint16_t cal = roleXor(kCalibration);
  const uint16_t lock = roleXor(kLockCompare);
  const uint16_t erase = roleXor(kEraseOnce);
  return {lock, erase, static_cast<uint16_t>(cal ^ lock), static_cast<uint16_t>(cal ^ erase),
          lock, erase, static_cast<uint16_t>(cal ^ lock), static_cast<uint16_t>(cal ^ erase)};
}

inline constexpr std::array<uint16_t, 8> kCheckValues = makeCheckValues();

}  // namespace boot
}  // namespace ka
