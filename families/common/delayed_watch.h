// The change detection's watch lists of the delayed clock nets of a family's
// schedule (eval_engine.h): every net tested through a delayed copy must
// bring another pass when it changes, since its edge reaches the steps it
// clocks only in the next pass.
//
//   using W = kivo::eval::DelayedNetWatch<Schedule>;
//   W::kBetweenPasses, W::kAfterPass   the two lists (WatchList of bytes)
//
// Between passes the nets themselves are read. Right after a pass, whose copy
// update has just set every delayed copy to its net, the copies are read
// instead: they lie in one block and are compared at once. The model carries
// clock_net, clock_net_delayed and change_copy.u8 (one copy per delayed net).
// Further watched units (ripple counters, request words) go in lists of
// their own next to these.
#pragma once

#include <cstddef>
#include <cstdint>

#include "families/common/eval_engine.h"

namespace kivo {
namespace eval {

template <class Schedule>
struct DelayedNetWatch {
  using Model = typename Schedule::Model;
  static constexpr std::size_t kNets = Schedule::kDelayed;
  using List = WatchList<Model, uint8_t, kNets>;

  static uint8_t* clockNets(Model& m) { return m.clock_net; }
  static uint8_t* delayedNets(Model& m) { return m.clock_net_delayed; }
  static uint8_t* copies(Model& m) { return m.change_copy.u8; }

  // The containers' numbers (WatchRef::array).
  enum : uint16_t { kClockNetArray, kDelayedNetArray };

  template <bool AfterPass>
  static constexpr List make() {
    List l{};
    constexpr auto plan = Plan<Schedule>::make();
    for (std::size_t k = 0; k < kNets; ++k) {
      if (AfterPass)
        l.units[k] = {&delayedNets, static_cast<uint16_t>(k), kDelayedNetArray};
      else
        l.units[k] = {&clockNets, plan.delayedSlot[k], kClockNetArray};
    }
    l.copies = &copies;
    return l;
  }

  static constexpr List kBetweenPasses = make<false>();
  static constexpr List kAfterPass = make<true>();

  static_assert(kNets <= sizeof(Model::change_copy.u8), "a copy per delayed net");
};

}  // namespace eval
}  // namespace kivo
