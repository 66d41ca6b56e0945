// A constructed KA model for tests of the peripheral glue units: sets clock
// nets and their copies so that a unit sees exactly the edges a test names,
// and calls the unit as the pass would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "families/ka/state.h"
#include "families/ka/units/slot_edges.h"

namespace ka_test {

class PerTest : public ::testing::Test {
 protected:
  using Unit = void (*)(Vsim_top__Syms*);

  PerTest() { quiet(); }

  // No edge on any slot: every copy equals its tested value.
  void quiet() {
    for (unsigned s = 0; s < 288; ++s) set(s, m.clock_net[s], m.clock_net[s]);
  }
  // Slot s's tested value and its last-value copy.
  void set(unsigned s, uint8_t value, uint8_t copy) {
    m.clock_net[s] = value;
    const int d = ka::edges::kDelayedIndex[s];
    if (d >= 0) m.clock_net_delayed[d] = value;
    m.clock_trigger_copy[s] = copy;
  }
  void level(unsigned s, uint8_t v) { set(s, v, v); }
  // Runs a unit with a rising (or falling) edge on the given slots only;
  // afterwards the nets keep their new levels and no edge is left.
  void rise(Unit unit, std::initializer_list<unsigned> slots) { edge(unit, slots, 1); }
  void fall(Unit unit, std::initializer_list<unsigned> slots) { edge(unit, slots, 0); }
  void run(Unit unit) { unit(m.symbol_table); }
  void resetLine(unsigned n, bool on) {
    m.reset_lines = static_cast<uint16_t>(on ? (m.reset_lines | (1u << n)) : (m.reset_lines & ~(1u << n)));
  }
  // Puts a write of `data` to IO address `address` on IO slave lane `slave`.
  void laneWrite(unsigned slave, uint16_t address, uint8_t data, bool strobe = true) {
    for (auto& w : m.io_bus_lanes) w = 0;
    const uint64_t word = (strobe ? (1u << 8) : 0u) | (1u << 7) | (1u << 5) | (uint64_t{data} << 10) |
                          (uint64_t{address & 0xFFFu} << 18);
    const unsigned bit = 30 * slave;
    const unsigned w = bit / 32, sh = bit % 32;
    const uint64_t placed = word << sh;
    m.io_bus_lanes[w] |= static_cast<uint32_t>(placed);
    if (w + 1 < sizeof(m.io_bus_lanes) / sizeof(m.io_bus_lanes[0]))
      m.io_bus_lanes[w + 1] |= static_cast<uint32_t>(placed >> 32);
  }

  Vsim_top m{"TOP"};

 private:
  void edge(Unit unit, std::initializer_list<unsigned> slots, uint8_t to) {
    for (unsigned s : slots) set(s, to, to ^ 1u);
    unit(m.symbol_table);
    for (unsigned s : slots) level(s, to);
  }
};

}  // namespace ka_test
