// The watched storage units of the PA model's change detection.
//
// After each pass the change detection compares every watched unit with the
// copy it took at its previous call; any difference asks for another pass.
// Watched are the clock nets tested through delayed copies; further signals
// whose change must bring another pass (ripple counters, request words) join
// as lists of their own when the logic that produces them is built.
#pragma once

#include "families/common/delayed_watch.h"
#include "families/pa/schedule.h"

namespace pa {

using DelayedWatch = kivo::eval::DelayedNetWatch<Schedule>;

// Between passes the nets themselves are read; right after a pass, their
// delayed copies.
inline constexpr auto kWatchBytes = DelayedWatch::make();
inline constexpr auto kWatchBytesAfterPass = DelayedWatch::makeAfterPass();

static_assert(kWatchBytes.units.size() <= sizeof(Vsim_top::change_copy.u8), "a copy per delayed net");

}  // namespace pa
