// Which bit of a family's reset-line word does what, and how a unit reads
// the level of a net.
//
// The reset controller assembles one word of reset lines that every system
// unit reads: a domain's synchronised reset, the peripheral clear, the
// system reset, the slow-domain reset, the power-on or brown-out latch and
// the power-on latch. The KA design numbers them as Roles below and keeps the
// word in reset_lines. A family that numbers them differently, or keeps the
// word under another name, gives its binding a role table:
//
//   struct MyRoles : qix::resets::Roles {
//     static constexpr unsigned kCore = 4;                  // only what differs
//     template <class M> static uint32_t word(const M& m) { return m.status_word; }
//     template <class M> static void setWord(M& m, uint32_t v) { m.status_word = v; }
//   };
//   struct MyBinding { ...; using ResetRoles = MyRoles; };
//
// A binding without ResetRoles gets KA's table.
#pragma once

#include <cstdint>
#include <type_traits>

namespace qix {
namespace resets {

struct Roles {
  static constexpr unsigned kWatchdog = 0;   // the watchdog's domain
  static constexpr unsigned kNvmTimer = 5;   // the NVM controller's timing domain
  static constexpr unsigned kInterface = 6;  // the programming interface's domain
  static constexpr unsigned kCore = 7;       // the CPU domain (the boot's second reset)
  static constexpr unsigned kDebug = 8;      // the debug bus handshake
  static constexpr unsigned kPeriph = 9;     // synchronous register clear of the peripherals
  static constexpr unsigned kSystem = 10;    // the system reset
  static constexpr unsigned kSlow = 11;      // the slow domain (clock controller)
  static constexpr unsigned kPorBod = 12;    // power-on or brown-out in progress
  static constexpr unsigned kPor = 13;       // power-on in progress
  // The bits of the word the reset controller drives.
  static constexpr uint32_t kWordMask = 0x3FFF;

  template <class M>
  static uint32_t word(const M& m) {
    return m.reset_lines;
  }
  template <class M>
  static void setWord(M& m, uint32_t v) {
    m.reset_lines = static_cast<std::remove_reference_t<decltype(m.reset_lines)>>(v);
  }
};

template <class B, class = void>
struct RolesOf {
  using type = Roles;
};
template <class B>
struct RolesOf<B, std::void_t<typename B::ResetRoles>> {
  using type = typename B::ResetRoles;
};
// The role table of binding B.
template <class B>
using RolesFor = typename RolesOf<B>::type;

// Reset line `bit` of the model's reset-line word, under binding B.
template <class B, class M>
inline bool line(const M& m, unsigned bit) {
  return ((RolesFor<B>::word(m) >> (bit & 31u)) & 1u) != 0;
}

}  // namespace resets

namespace nets {

// The level of trigger net `slot` as a unit's logic tests it. By default the
// net itself, as its producer last left it; a family whose pass tests some
// nets (resets among them) through their delayed copies gives its binding
//   static bool level(const Model&, unsigned slot)
// and every unit reads those nets through it.
template <class B, class M>
inline auto levelOf(const M& m, unsigned slot, int) -> decltype(B::level(m, slot)) {
  return B::level(m, slot);
}
template <class B, class M>
inline bool levelOf(const M& m, unsigned slot, long) {
  return (m.clock_net[slot] & 1u) != 0;
}
template <class B, class M>
inline bool level(const M& m, unsigned slot) {
  return levelOf<B>(m, slot, 0);
}

}  // namespace nets
}  // namespace qix
