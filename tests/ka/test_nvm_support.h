// Support for the tests of the logic the KA pass carries out itself: a
// constructed model with every clock net and copy at rest (no edge present),
// and helpers that present one edge on a trigger slot around a call of a unit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "families/ka/state.h"
#include "families/ka/units/slot_edges.h"

namespace ka_test {

class KaUnitTest : public ::testing::Test {
 protected:
  using Unit = void (*)(Vsim_top__Syms*);

  KaUnitTest() : model_(new Vsim_top("TOP")) {
    // Copies equal to the nets: no slot has an edge until a test makes one.
    std::memset(m().clock_trigger_copy, 0, sizeof(m().clock_trigger_copy));
  }

  Vsim_top& m() { return *model_; }
  Vsim_top__Syms* syms() { return model_->symbol_table; }

  // Sets a slot's tested value (the net, and for a delayed slot its copy).
  void setSlot(unsigned slot, uint8_t v) {
    m().clock_net[slot] = v;
    const int d = ka::edges::kDelayedIndex[slot];
    if (d >= 0) m().clock_net_delayed[d] = v;
  }
  // Leaves the slots at rest at their current values.
  void settle(std::initializer_list<unsigned> slots) {
    for (unsigned s : slots) m().clock_trigger_copy[s] = ka::edges::value(m(), s);
  }

  // Runs `unit` in a pass in which each listed slot rises (and the slot is low
  // again afterwards, ready for the next rise).
  void rise(Unit unit, std::initializer_list<unsigned> slots) {
    for (unsigned s : slots) {
      m().clock_trigger_copy[s] = 0;
      setSlot(s, 1);
    }
    unit(syms());
    for (unsigned s : slots) {
      setSlot(s, 0);
      m().clock_trigger_copy[s] = 0;
    }
  }
  void rise(Unit unit, unsigned slot) { rise(unit, {slot}); }
  // Runs `unit` in a pass in which each listed slot falls (and stays low).
  void fall(Unit unit, std::initializer_list<unsigned> slots) {
    for (unsigned s : slots) {
      m().clock_trigger_copy[s] = 1;
      setSlot(s, 0);
    }
    unit(syms());
    for (unsigned s : slots) m().clock_trigger_copy[s] = 0;
  }

  void setLine(unsigned n, bool high) {
    m().reset_lines = static_cast<uint16_t>(high ? m().reset_lines | (1u << n) : m().reset_lines & ~(1u << n));
  }

  // Places an IO access on lane `slave` of the IO write bus: strobe, select,
  // address and data, and the given qualifier bits.
  void ioWrite(unsigned slave, uint32_t address, uint8_t data, uint32_t qualifiers) {
    std::memset(m().io_bus_lanes, 0, sizeof(m().io_bus_lanes));
    const uint32_t lane = qualifiers | (1u << 7) | (1u << 8) | (uint32_t{data} << 10) | ((address & 0xFFF) << 18);
    const unsigned off = slave * 30;
    const uint64_t wide = uint64_t{lane} << (off & 31);
    m().io_bus_lanes[off >> 5] |= static_cast<uint32_t>(wide);
    if ((off >> 5) + 1 < 38) m().io_bus_lanes[(off >> 5) + 1] |= static_cast<uint32_t>(wide >> 32);
  }

  std::unique_ptr<Vsim_top> model_;
};

}  // namespace ka_test
