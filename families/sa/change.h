// The watched storage units of the SA model's change detection.
//
// After each pass the change detection compares every watched unit with the
// copy it took at its previous call; any difference asks for another pass.
// Watched are the 86 clock nets tested through delayed copies (their edges
// reach the steps they clock only in the next pass); the signals the pass
// reads before the logic that makes them (feedback nets) join as that logic
// is built.
#pragma once

#include "families/common/delayed_watch.h"
#include "families/sa/schedule.h"

namespace sa {

using DelayedWatch = kivo::eval::DelayedNetWatch<Schedule>;
inline constexpr auto kWatchBytes = DelayedWatch::make();
inline constexpr auto kWatchBytesAfterPass = DelayedWatch::makeAfterPass();

static_assert(kWatchBytes.units.size() <= sizeof(Vsim_top::change_copy.u8), "a copy per one-byte unit");

}  // namespace sa
