// Small helpers shared by the clock and reset units: the IO write lanes of
// their registers, and edge tests of trigger slots for the units that hold
// several cells with different clocks in one step.
#pragma once

#include <array>
#include <cstdint>

#include "families/common/units/qix_lane.h"
#include "families/ka/schedule.h"
#include "families/ka/state.h"
#include "families/ka/units/io_lanes.h"
#include "families/ka/units/slot_edges.h"

namespace ka {
namespace clk {

// Reset lines, as bits of reset_lines.
constexpr unsigned kLineClear = 9;  // synchronous register clear, blocks IO writes
constexpr unsigned kLine10 = 10;
constexpr unsigned kLine11 = 11;

constexpr unsigned kLineInterface = 6;  // the programming interface's domain

inline bool resetLine(const Vsim_top& m, unsigned bit) { return (m.reset_lines >> (bit & 15u)) & 1u; }

// The programming interface wants its source clock: a pin-activity flag or
// its synchronised copy, the interface's clock enable, or the end of its
// start-up chain.
inline bool interfaceWantsClock(const Vsim_top& m) {
  return ((m.prog_req_in | m.prog_rel_in | m.prog_clock_run | m.startup_done) & 1u) ||
         ((m.prog_req_sync | m.prog_rel_sync) & 3u);
}

// Timer D asks for its counting clock while it is enabled or a handshake is
// in flight, outside sleep modes 1 and 2; clock select 1 counts the fast
// oscillator.
inline bool timerDWantsFast(const Vsim_top& m) {
  const bool wants = (m.psc_enable & 1u) || !(m.psc_enable_ready & 1u) || !(m.psc_command_ready & 1u);
  return (m.psc_clock_select & 3u) == 1 && !(m.sleep_depth & 6u) && wants;
}

// Trigger slots that the units read as levels.
constexpr unsigned kSlotLine10 = 0;   // reset line 10
constexpr unsigned kSlotMainClock = 1;
constexpr unsigned kSlotLine11Main = 8;  // reset line 11 as request of the peripheral synchroniser
constexpr unsigned kSlotLine11 = 24;  // reset line 11
constexpr unsigned kSlotLine13 = 26;  // reset line 13
constexpr unsigned kSlotLine12 = 27;  // reset line 12
constexpr unsigned kSlotExternal = 29;  // rstreq_external
constexpr unsigned kSlotLine12Cells = 61;  // reset line 12 at the oscillator-domain set cells

// The level of a net, as its producer last left it.
inline bool net(const Vsim_top& m, unsigned slot) { return m.clock_net[slot % Schedule::kSlots] & 1u; }

// The value the edge test of a slot reads in this pass: the net for a direct
// slot, its delayed copy for a delayed one.
template <unsigned Slot>
inline uint8_t testedValue(const Vsim_top& m) {
  static_assert(Slot < Schedule::kSlots, "slot out of range");
  constexpr int16_t d = edges::kDelayedIndex[Slot];
  if constexpr (d >= 0) {
    static_assert(d < static_cast<int16_t>(Schedule::kDelayed), "delayed index out of range");
    return m.clock_net_delayed[d] & 1u;
  } else {
    return m.clock_net[Slot] & 1u;
  }
}

// Whether the slot has a rising (falling) edge in this pass, as the engine
// sees it: the tested value differs from the last-value copy, which the pass
// does not change before its end.
template <unsigned Slot>
inline bool rose(const Vsim_top& m) {
  return testedValue<Slot>(m) && !(m.clock_trigger_copy[Slot] & 1u);
}
template <unsigned Slot>
inline bool fell(const Vsim_top& m) {
  return !testedValue<Slot>(m) && (m.clock_trigger_copy[Slot] & 1u);
}

constexpr unsigned kLaneCount = io::kLaneCount;

// The access a lane carries, and the two kinds of register write: the
// shared decode of families/common/units/qix_lane.h.
using LaneAccess = qix::lane::Access;

inline LaneAccess lane(const Vsim_top& m, unsigned s) { return LaneAccess{io::lane(m, s)}; }

// IO slaves of the clock and reset registers, with their offset masks.
constexpr unsigned kLaneRstctrl = 5;   // IO 0x40-0x43
constexpr unsigned kLaneClkctrl = 7;   // IO 0x60-0x67
constexpr unsigned kLaneOsc0 = 8;      // IO 0x70-0x73
constexpr unsigned kLaneOscA = 9;      // IO 0x74-0x77
constexpr unsigned kLaneOsc1 = 10;     // IO 0x78-0x7B
constexpr unsigned kLaneOsc2 = 11;     // IO 0x7C-0x7F
using qix::lane::kOffset4;           // a four-register slave
using qix::lane::kOffset8;           // an eight-register slave

}  // namespace clk
}  // namespace ka
