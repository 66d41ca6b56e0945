// The watched storage units of the SA model's change detection.
//
// After each pass the change detection compares every watched unit with the
// copy it took at its previous call; any difference asks for another pass.
// Watched are the 86 clock nets tested through delayed copies (their edges
// reach the steps they clock only in the next pass) and the data signals the
// pass reads before the logic that makes them: so far the ripple registers,
// whose stage clocks the combinational network makes from the registers
// early in the pass, so a carry moves one stage per pass. Further feedback
// signals join as the logic that makes them is built.
#pragma once

#include <array>
#include <cstdint>

#include "families/common/delayed_watch.h"
#include "families/sa/schedule.h"

namespace sa {

using DelayedWatch = kivo::eval::DelayedNetWatch<Schedule>;
inline constexpr auto kWatchBytes = DelayedWatch::make();
inline constexpr auto kWatchBytesAfterPass = DelayedWatch::makeAfterPass();

// Single fields as watched units, each a container of its own.
template <class T, T Vsim_top::*Field>
T* fieldOf(Vsim_top& m) {
  return &(m.*Field);
}
enum : uint16_t { kFieldArrays = 16 };

inline uint8_t* dataCopies8(Vsim_top& m) { return m.change_copy.data8; }
inline uint16_t* dataCopies16(Vsim_top& m) { return m.change_copy.data16; }

inline constexpr kivo::eval::WatchList<Vsim_top, uint8_t, 3> kWatchData8 = {
    {{{&fieldOf<uint8_t, &Vsim_top::ripple_a>, 0, kFieldArrays + 0},
      {&fieldOf<uint8_t, &Vsim_top::ripple_b>, 0, kFieldArrays + 1},
      {&fieldOf<uint8_t, &Vsim_top::ripple_c>, 0, kFieldArrays + 2}}},
    &dataCopies8};
inline constexpr kivo::eval::WatchList<Vsim_top, uint16_t, 2> kWatchData16 = {
    {{{&fieldOf<uint16_t, &Vsim_top::wdt_counter>, 0, kFieldArrays + 3},
      {&fieldOf<uint16_t, &Vsim_top::channel_sync>, 0, kFieldArrays + 4}}},
    &dataCopies16};

static_assert(kWatchBytes.units.size() <= sizeof(Vsim_top::change_copy.u8), "a copy per delayed net");
static_assert(kWatchData8.units.size() <= sizeof(Vsim_top::change_copy.data8), "a copy per one-byte unit");
static_assert(kWatchData16.units.size() * 2 <= sizeof(Vsim_top::change_copy.data16), "a copy per two-byte unit");

}  // namespace sa
