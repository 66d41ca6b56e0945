// The KA model's quiet domain: the steps that run when only the oscillator
// clocks moved since the last evaluation (see families/common/eval_quiet.h).
//
// Between two main-clock edges the source oscillator toggles many times; each
// toggle moves the source clock nets, the clock tree and gates, the main
// prescaler's counter and timer D's ripple prescaler, and nothing else. The
// quiet steps are the blocks that form those nets (the clock sources and the
// clock tree), every block that reads them (the reset and clock-controller
// synchronisers on the source clock, timer D's domain, the tick and main-clock
// nets, the system block with timer D's clock gate) and the counters
// themselves. The private state below is read by no other step; whatever else
// a quiet evaluation changes sends it back to the whole evaluation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "families/common/eval_quiet.h"
#include "families/ka/change.h"
#include "families/ka/schedule.h"
#include "families/ka/state.h"

namespace ka {

struct Quiet {
  using Schedule = ka::Schedule;
  using Model = Vsim_top;
  using ByteRange = kivo::eval::ByteRange;

  static constexpr std::array<const char*, 23> kSteps = {
      "clock_sources",           // clock sources and raw clock-input nets
      "rstsync_clkctrl_update",  // clock-controller reset synchroniser (source clock 0)
      "rstsync_request_echo_update",
      "clkctrl_gate_sync0",  // gate synchroniser of source 0
      "osc_in0_cells",       // clock input 0's cells and start-up counter
      "osc_in0_sync",
      "osc0_startup_update",
      "clkctrl_gate_request_update",
      "clkctrl_gate_rise0",
      "clock_tree_nets",  // clock tree, gates, timer D's prescaler clocks
      "rstsync_line_update4",
      "presc_div_sample_update",  // main prescaler
      "presc_source_step1",
      "presc_tick_registers",
      "presc_source_step2",
      "tmrd_prescaler_domain",  // timer D's prescaler domain
      "tmrd_div_bit0",
      "tmrd_div_bit1",
      "tmrd_div_bit2",
      "tmrd_en_update",
      "tick_clock_net",   // the prescaler's tick (reads the switch output's level)
      "main_clock_net",   // main clock (reads the switch output's level)
      "tmrd_clock_gate",  // timer D's clock gate (reads clock tree bit 5)
  };


  // Nets only quiet steps read: clock input 0, the slow reset synchroniser's
  // clock, switch source 0 and its gated copy, clock tree bit 5, timer D's
  // enable and divider clocks, the switch output and its running copy.
  static constexpr std::array<uint16_t, 11> kPrivateSlots = {64, 127, 128, 133, 153, 160, 162, 169, 170, 171, 187};
  // The prescaler's tick clock: its rising edge moves the main-clock divider.
  static constexpr std::array<uint16_t, 1> kFallPrivateSlots = {220};

  static uint32_t offsetOf(const Model& m, const void* field) {
    return static_cast<uint32_t>(static_cast<const unsigned char*>(field) -
                                 reinterpret_cast<const unsigned char*>(&m.state_begin_));
  }
  template <class T>
  static ByteRange field(const Model& m, const T& f) {
    return {offsetOf(m, &f), static_cast<uint32_t>(sizeof f)};
  }

  static uint32_t netOffset(const Model& m, uint16_t slot) { return offsetOf(m, &m.clock_net[slot]); }
  static uint32_t triggerCopyOffset(const Model& m, uint16_t slot) {
    return offsetOf(m, &m.clock_trigger_copy[slot]);
  }

  // Fields only quiet steps read (besides the private nets).
  static std::vector<ByteRange> privateFields(const Model& m) {
    return {field(m, m.osc_gated),        field(m, m.clock_tree),       field(m, m.clock_gates),
            field(m, m.tmrd_div_count),   field(m, m.tmrd_div_count_next), field(m, m.presc_count),
            field(m, m.presc_count_next), field(m, m.presc_zero),       field(m, m.presc_out),
            field(m, m.presc_tick),       field(m, m.presc_load),       field(m, m.prescaler_tick_enable),
            // The change detection's copy of timer D's divider count.
            {offsetOf(m, &m.change_copy.u8[Schedule::kDelayed]), 1}};
  }

  // What quiet steps may write besides the nets and copies of the slots they
  // produce (which the engine images itself), which a quiet evaluation
  // compares and puts back: the change detection's one-byte copies, the
  // reset controller, clock controller and clock distribution fields, the
  // watchdog block (timer D's gate latch) and timer D's prescaler domain.
  static std::vector<ByteRange> checkedState(const Model& m) {
    return {{offsetOf(m, &m.change_copy.u8[0]), static_cast<uint32_t>(kWatchBytes.units.size())},
            span(m, &m.model_status, &m.slpctrl_enable), span(m, &m.wdt_ctrl_reg, &m.misc_word_b + 1),
            span(m, &m.psc_enable, &m.tmrd_div_count_next + 1)};
  }

  // What the last pass of a whole evaluation must leave unchanged (but for
  // private state) for the state to count as settled: all of it but the
  // memory arrays, whose writes come with changes of the units that make
  // them.
  static std::vector<ByteRange> settledState(const Model& m) {
    return {span(m, &m.state_begin_, &m.flash_array), span(m, &m.sram_read_latch, &m.boot_rom),
            span(m, &m.rom_flag_window + 1, &m.state_end_)};
  }

  static ByteRange span(const Model& m, const void* from, const void* to) {
    return ByteRange{offsetOf(m, from), offsetOf(m, to) - offsetOf(m, from)};
  }

  // Only the clock inputs moved since the last whole evaluation, and not by
  // the power-on request's toggling of every input.
  static bool allowed(const Model& m) { return !(m.reset_request & 1u); }
};

}  // namespace ka
