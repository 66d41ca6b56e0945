// Test support for the clock-distribution, clock-controller and supply
// pieces of the shared blocks: passes over the real schedule with the clock
// units' inline logic and the pieces standing in for the shared blocks, a
// power-up of the clock chain, and counting of main-clock edges.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "families/ka/units/clk_logic.h"
#include "tests/ka/test_clk_support.h"

namespace clk3_test {

using namespace clk_test;

// The inline units and blocks of the clock chain that run as they are.
inline std::set<std::string> chainUnits() {
  std::set<std::string> units = {"clkctrl_main_edge", "clkctrl_gate_sync0", "clkctrl_gate_sync1", "clkctrl_gate_sync2",
          "clkctrl_gate_sync3", "clkctrl_in_use_lock", "clkctrl_request_ready_update",
          "clkctrl_prescaler_handshake", "clkctrl_gate_request_update", "clkctrl_gate_rise0",
          "clkctrl_gate_rise1", "clkctrl_gate_rise2", "clkctrl_gate_rise3", "clkctrl_pin_use_update",
          "presc_register", "presc_div_sample_update", "presc_source_step1", "presc_tick_registers",
          "presc_source_step2", "main_clock_divider_update", "osc_in0_cells", "osc_in0_sync",
          "osc0_startup_update", "osc_in1_cells", "osc_in1_sync", "osc_in2_cells", "osc_in2_sync",
          "osc_in3_cells", "osc_in3_sync", "osc_calib_regs", "osc_ctrl_regs", "osc2_run_update",
          "osc2_ready_update", "osc_g2_cell", "osc_in4_sync", "osc_aux_cell", "osc2_startup_tap_update",
          "clkdiv_a_bit0", "clkdiv_a_bit1", "clkdiv_a_bit2", "clkdiv_a_bit3", "clkdiv_a_bit4",
          "clkdiv_a_bit5", "clkdiv_a_bit6", "mon_status_update", "mon_ctrl_update", "mon_mode_commit",
          "_sequent__TOP__75", "_sequent__TOP__83", "_sequent__TOP__265", "clkdiv_b_bit0", "clkdiv_b_bit1",
          "clkdiv_b_bit2", "clkdiv_b_enable_sync_update"};
  for (int k = 0; k < 17; ++k) units.insert("osc2_count_bit" + std::to_string(k));
  return units;
}

class ClockChainTest : public ClkModelTest {
 protected:
  ClockChainTest() : passes_(m(), chainUnits()) {
    using namespace ka;
    passes_.standIn("_combo__TOP__4", [](Vsim_top& v) { clkdist::sources(v); });
    passes_.standIn("_sequent__TOP__2", [](Vsim_top& v) {
      clkctrl::registers(v);
      supply::detectorRegisters(v);
    });
    passes_.standIn("_sequent__TOP__7", [](Vsim_top& v) { supply::monitorRegisters(v); });
    passes_.standIn("_combo__TOP__159", [](Vsim_top& v) {
      clkdist::domainResets(v);
      supply::startFlagSet(v);
    });
    passes_.standIn("_combo__TOP__237", [](Vsim_top& v) {
      clkdist::dividerResets(v);
      clkctrl::oscReadBack(v);
      supply::readBack(v);
    });
    passes_.standIn("_combo__TOP__272", [](Vsim_top& v) { clkctrl::lockWrite(v); });
    passes_.standIn("_combo__TOP__286", [](Vsim_top& v) { clkdist::tree(v); });
    passes_.standIn("_combo__TOP__353", [](Vsim_top& v) { clkdist::tickClock(v); });
    passes_.standIn("_combo__TOP__401", [](Vsim_top& v) { clkdist::mainClock(v); });
    passes_.standIn("_combo__TOP__431", [](Vsim_top& v) { clkctrl::prescalerWriteAndRead(v); });
    passes_.standIn("_combo__TOP__467", [](Vsim_top& v) { clkctrl::requests(v); });
    passes_.standIn("_combo__TOP__499", [](Vsim_top& v) { clkdist::cpuClockEnable(v); });
  }

  void settle() { passes_.settle(); }

  // Toggles clock input k and settles; returns whether main_clock rose.
  bool toggle(unsigned k) {
    const bool before = m().main_clock & 1u;
    m().clock_inputs = static_cast<uint8_t>(m().clock_inputs ^ (1u << k));
    settle();
    return !before && (m().main_clock & 1u);
  }
  // One full cycle of clock input k; returns the main-clock rising edges seen.
  int cycle(unsigned k) { return int{toggle(k)} + int{toggle(k)}; }
  void cycles(unsigned k, int n) {
    for (int i = 0; i < n; ++i) cycle(k);
  }

  // Power-up of the clock chain: every reset line asserted, clocks running,
  // then the lines released in their order (12, 11, then 10 and 9).
  void powerUp() {
    for (unsigned line : {9u, 10u, 11u, 12u, 13u}) resetLine(line, true);
    settle();
    for (int i = 0; i < 4; ++i)
      for (unsigned k = 0; k < 4; ++k) cycle(k);
    resetLine(13, false);
    resetLine(12, false);
    settle();
    resetLine(11, false);
    settle();
    cycles(0, 40);
    resetLine(10, false);
    resetLine(9, false);
    settle();
    cycles(0, 40);
  }

  // Source cycles of input k between consecutive main-clock rising edges,
  // over n cycles of the source.
  std::vector<int> periods(unsigned k, int n) {
    std::vector<int> at;
    for (int i = 0; i < n; ++i)
      if (cycle(k)) at.push_back(i);
    std::vector<int> out;
    for (std::size_t i = 1; i < at.size(); ++i) out.push_back(at[i] - at[i - 1]);
    return out;
  }

  // Holds one IO write on its lane for a few main-clock cycles of source 0.
  void writeIo(unsigned lane, uint32_t address, uint8_t data, uint32_t qualifiers, unsigned source = 0) {
    ioWrite(lane, address, data, qualifiers);
    settle();
    const int target = 1;
    int seen = 0;
    for (int i = 0; i < 400 && seen < target; ++i) seen += cycle(source);
    clearLanes();
    settle();
  }

  // The byte that IO 0x60-0x67 answers to a read of `address`.
  uint8_t readIo(uint32_t address) {
    ioWrite(7, address, 0, kSelect);
    settle();
    const uint8_t byte = static_cast<uint8_t>(m().clkctrl_read_word >> 1);
    clearLanes();
    settle();
    return byte;
  }

  // The byte that IO slot `slot` answers to a read of `address`.
  uint8_t readSlot(unsigned slot, uint32_t address) {
    ioWrite(slot, address, 0, kSelect);
    settle();
    const unsigned first = slot * 9u;
    uint64_t v = m().io_slot_response[first >> 5];
    if ((first >> 5) + 1 < 12) v |= uint64_t{m().io_slot_response[(first >> 5) + 1]} << 32;
    clearLanes();
    settle();
    return static_cast<uint8_t>((v >> (first & 31u)) >> 1);
  }

  Passes passes_;
};

}  // namespace clk3_test
