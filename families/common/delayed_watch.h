// The watch list every family's change detection starts from: its delayed
// clock nets (their edges reach the steps they clock only in the next pass,
// so a change of one must bring another pass), built from the family's
// schedule tables.
//
// The model keeps the nets in clock_net, their delayed copies in
// clock_net_delayed (element k for the k-th delayed slot in ascending slot
// order) and the change detection's one-byte copies at the start of
// change_copy.u8.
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

  // Every delayed net, in ascending slot order.
  static constexpr List make() {
    List l{};
    constexpr auto plan = Plan<Schedule>::make();
    for (std::size_t k = 0; k < kNets; ++k) l.units[k] = {&clockNets, plan.delayedSlot[k], kClockNetArray};
    l.copies = &copies;
    return l;
  }

  // The same nets as read right after a pass: the pass's copy update has
  // just set every delayed copy to its net, so they are read from the
  // copies, which lie in one block and are compared at once.
  static constexpr List makeAfterPass() {
    List l = make();
    for (std::size_t k = 0; k < kNets; ++k) l.units[k] = {&delayedNets, static_cast<uint16_t>(k), kDelayedNetArray};
    return l;
  }
};

}  // namespace eval
}  // namespace kivo
