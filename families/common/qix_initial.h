// Pieces of the initial block and the settle pass's constant nets that the
// families of the KA design share: the boot ROM stored last word first with
// its flags, the clock tables the clock tick reads, the boot ROM packed into
// the data-space window and its flag vector, the system-information text as
// the 32-byte block the bridge returns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qix {
namespace initial {

// Main-oscillator half periods by frequency select (12, 16, 20, 24 MHz), and
// the time of the clock inputs' first toggles: the simulated time device
// creation has reached when the first evaluation runs.
constexpr double kOscHalfPeriod[4] = {41.67, 31.25, 25.0, 20.83};
constexpr double kFirstToggleTime = 10.0;

inline void clockTables(double (&halfPeriod)[4], double (&toggleTime)[4]) {
  for (int k = 0; k < 4; ++k) {
    halfPeriod[k] = kOscHalfPeriod[k];
    toggleTime[k] = kFirstToggleTime;
  }
}

// The boot ROM holds the image last word first: element i is word N-1-i,
// and its flag likewise.
template <std::size_t N>
void loadBootRom(uint16_t (&rom)[N], uint8_t (&flags)[N], const std::array<uint16_t, N>& image,
                 const std::array<uint8_t, N>& imageFlags) {
  for (std::size_t i = 0; i < N; ++i) {
    rom[i] = image[N - 1 - i];
    flags[i] = imageFlags[N - 1 - i];
  }
}

// The boot ROM in program order as the data space shows it (word k in bits
// 16k..16k+15 of the window, 0 after the program) and the flag of word k in
// bit k of the flag vector.
template <std::size_t N, std::size_t W, std::size_t F>
void packRomWindow(uint32_t (&window)[W], uint32_t (&flagWindow)[F], const uint16_t (&rom)[N],
                   const uint8_t (&flags)[N]) {
  static_assert(N <= 2 * W && N <= 32 * F, "the window holds the whole boot ROM");
  for (uint32_t& w : window) w = 0;
  for (uint32_t& w : flagWindow) w = 0;
  for (std::size_t i = 0; i < N; ++i) {
    window[i / 2] |= uint32_t(rom[N - 1 - i]) << (16 * (i & 1));
    flagWindow[i / 32] |= uint32_t(flags[N - 1 - i] & 1u) << (i & 31);
  }
}

// A 32-byte text (its terminating zero included) as the eight words of the
// system-information block, byte 0 the low byte of word 0.
inline void systemInfoBlock(uint32_t (&block)[8], const char (&text)[32]) {
  for (int k = 0; k < 8; ++k) {
    uint32_t w = 0;
    for (int b = 0; b < 4; ++b) w |= uint32_t(static_cast<uint8_t>(text[4 * k + b])) << (8 * b);
    block[k] = w;
  }
}

}  // namespace initial
}  // namespace qix
