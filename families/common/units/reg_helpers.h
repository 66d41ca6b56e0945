// Register tools that the Qix families' timers and counters share: the 8-bit
// latch behind their 16-bit registers, the write-one-to-clear flag registers,
// and the toggle handshakes that carry events and requests between a unit's
// register side and its counting side.
#pragma once

#include <cstdint>

namespace kivo {
namespace units {

// ---- 16-bit registers behind an 8-bit latch --------------------------------------
//
// The CPU reaches a 16-bit register one byte at a time through a shared
// temporary byte: a low-byte write goes to the latch and the high-byte write
// stores both bytes at once; a low-byte read loads the latch with the high
// byte, which the following high-byte read returns. The debug master reaches
// the bytes directly.
namespace temp16 {

// The register after a CPU write of the high byte `d`.
constexpr uint16_t writeHigh(uint8_t temp, uint8_t d) { return static_cast<uint16_t>(uint16_t{d} << 8 | temp); }
// The register after a debug-master write of byte `hi` (0 low, 1 high).
constexpr uint16_t writeByte(uint16_t reg, bool hi, uint8_t d) {
  return hi ? static_cast<uint16_t>((reg & 0x00FFu) | uint16_t{d} << 8) : static_cast<uint16_t>((reg & 0xFF00u) | d);
}
// The latch after a CPU read of the low byte.
constexpr uint8_t readLow(uint16_t reg) { return static_cast<uint8_t>(reg >> 8); }

}  // namespace temp16

// ---- write-one-to-clear flags ---------------------------------------------------------
//
// An interrupt-flag register: the debug master stores the written bits; a
// CPU write clears the bits written as one, and a clear wins over a set in
// the same edge; otherwise the set conditions set their bits.
namespace flags {

// The flags (within `mask`) after one edge with the set conditions `set` and
// the access `written` (with its `data`, from the debug master if `debug`).
constexpr uint8_t writeOneToClear(uint8_t flags, uint8_t set, bool written, bool debug, uint8_t data,
                                  uint8_t mask) {
  return static_cast<uint8_t>(
      (written && debug ? data : (flags | set) & ~(written ? data : 0u)) & mask);
}

}  // namespace flags

// ---- toggle handshakes between two clock domains -----------------------------------
//
// A channel has one toggle in each domain; each toggle reaches the other
// domain through two flip-flops. The sender flips its toggle to send; the
// receiver sees the message while its own toggle differs from the second
// stage of the sender's and answers by flipping its own. Channels are kept
// as bit vectors (bit k = channel k), so one step serves every channel of a
// unit.
namespace handshake {

// A two-flip-flop synchroniser of a vector of toggles: on each edge of the
// receiving clock the second stage takes the first, the first the input.
inline void step(uint16_t& first, uint16_t& second, uint16_t in) {
  second = first;
  first = in;
}

// Channels that carry a message to this side: own toggle != the far toggle
// as seen through the synchroniser.
constexpr uint16_t pending(uint16_t own, uint16_t farSynced) { return static_cast<uint16_t>(own ^ farSynced); }
// Channels on which this side may send: own toggle == the far toggle seen.
constexpr uint16_t idle(uint16_t own, uint16_t farSynced, uint16_t mask) {
  return static_cast<uint16_t>(~(own ^ farSynced) & mask);
}
// The toggles after sending (or answering) on the channels in `send`.
constexpr uint16_t flip(uint16_t own, uint16_t send) { return static_cast<uint16_t>(own ^ send); }

}  // namespace handshake

}  // namespace units
}  // namespace kivo
