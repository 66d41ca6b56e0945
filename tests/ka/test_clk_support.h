// Test support for the clock and reset units: a constructed model, IO writes
// placed on the write lanes, and passes that run the real schedule's order
// and guards for a chosen set of units, with small stand-ins for the called
// blocks that produce the clock nets those units need.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "families/ka/schedule.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_support.h"

namespace clk_test {

// Brings every slot's copies up to date, as the engine does at the end of a
// pass (defined once in test_clk_support.cpp: instantiating the engine for
// the whole schedule is costly to compile).
void updateCopies(Vsim_top& m);

// Lane qualifiers of an IO write.
constexpr uint32_t kOverride = 1u << 0;
constexpr uint32_t kProtected = 1u << 1;
constexpr uint32_t kPlain = 1u << 5;
constexpr uint32_t kSelect = 1u << 7;
constexpr uint32_t kStrobe = 1u << 8;

class ClkModelTest : public ::testing::Test {
 protected:
  ClkModelTest() : model_(new Vsim_top("TOP")) {}

  Vsim_top& m() { return *model_; }
  Vsim_top__Syms* syms() { return model_->symbol_table; }

  // Places one IO access on lane `lane`: qualifiers, data byte and address.
  void ioWrite(unsigned lane, uint32_t address, uint8_t data, uint32_t qualifiers) {
    clearLanes();
    const uint32_t word = (qualifiers & 0x3FFu) | (uint32_t{data} << 10) | ((address & 0xFFFu) << 18);
    for (unsigned b = 0; b < 30; ++b) {
      const unsigned n = 30 * lane + b;
      if ((word >> b) & 1u) m().io_bus_lanes[n >> 5] |= 1u << (n & 31);
    }
  }
  void clearLanes() { std::memset(m().io_bus_lanes, 0, sizeof(m().io_bus_lanes)); }

  // Sets a reset line in reset_lines and in every trigger net that carries it.
  void resetLine(unsigned line, bool high) {
    m().reset_lines = static_cast<uint16_t>(high ? (m().reset_lines | (1u << line)) : (m().reset_lines & ~(1u << line)));
    auto set = [&](unsigned slot) { m().clock_net[slot] = high; };
    if (line == 10) set(0);
    if (line == 11) set(24), set(8);
    if (line == 12) set(27), set(61);
    if (line == 13) set(26);
  }

  // Makes slot `slot` show a rising (or falling) edge to the edge tests of
  // this pass, whatever kind of slot it is.
  void edge(unsigned slot, bool rising) {
    const int d = ka::edges::kDelayedIndex[slot];
    m().clock_net[slot] = rising;
    if (d >= 0) m().clock_net_delayed[d] = rising;
    m().clock_trigger_copy[slot] = !rising;
  }
  // Ends the pass: every edge shown so far is consumed.
  void endPass() { updateCopies(m()); }

  // Runs the unit `fn` once, as in a pass in which the rising edges of
  // `slots` are present, and ends the pass.
  template <class Fn>
  void runOn(Fn fn, std::initializer_list<unsigned> slots) {
    for (unsigned s : slots) edge(s, true);
    fn(syms());
    endPass();
  }

  std::unique_ptr<Vsim_top> model_;
};

// Passes over the real schedule that run only the named inline units, and
// test stand-ins in place of the named called blocks (run every pass for a
// combinational block, on its edges for a clocked one). Edge tests read the
// slots as the engine does: delayed slots through their delayed copy.
class Passes {
 public:
  using StandIn = std::function<void(Vsim_top&)>;

  Passes(Vsim_top& m, std::set<std::string> units) : m_(m), units_(std::move(units)) {}
  void standIn(const std::string& block, StandIn fn) { standIns_[block] = std::move(fn); }

  // One pass; returns the number of edges that the guards saw.
  int pass() {
    int edges = 0;
    const auto& listened = listenedSlots();
    for (std::size_t i = 0; i < ka::Schedule::kSteps.size(); ++i) {
      const auto& st = ka::Schedule::kSteps[i];
      const bool present = st.guard.everyPass || anyEdge(st.guard, listened[i], edges);
      if (!present) continue;
      const std::string name = st.name;
      auto s = standIns_.find(name);
      if (s != standIns_.end())
        s->second(m_);
      else if (units_.count(name))
        st.fn(m_.symbol_table);
    }
    updateCopies(m_);
    return edges;
  }

  // Passes until two in a row see no edge at all (at most `limit`).
  void settle(int limit = 64) {
    for (int i = 0; i < limit; ++i)
      if (pass() == 0 && pass() == 0) return;
    ADD_FAILURE() << "no stable state after " << limit << " passes";
  }

 private:
  static const std::vector<std::vector<uint16_t>>& listenedSlots() {
    static const std::vector<std::vector<uint16_t>> slots = [] {
      std::vector<std::vector<uint16_t>> v;
      for (const auto& st : ka::Schedule::kSteps) {
        v.emplace_back();
        for (unsigned s = 0; s < ka::Schedule::kSlots; ++s)
          if (st.guard.listens(s)) v.back().push_back(static_cast<uint16_t>(s));
      }
      return v;
    }();
    return slots;
  }

  bool anyEdge(const kivo::eval::Guard<ka::Schedule::kSlots>& g, const std::vector<uint16_t>& slots, int& edges) {
    bool any = false;
    for (unsigned s : slots) {
      const int d = ka::edges::kDelayedIndex[s];
      const uint8_t value = (d >= 0 ? m_.clock_net_delayed[d] : m_.clock_net[s]) & 1u;
      const uint8_t copy = m_.clock_trigger_copy[s] & 1u;
      if ((g.rising.test(s) && value && !copy) || (g.falling.test(s) && !value && copy)) {
        any = true;
        ++edges;
      }
    }
    return any;
  }

  Vsim_top& m_;
  std::set<std::string> units_;
  std::map<std::string, StandIn> standIns_;
};

}  // namespace clk_test
