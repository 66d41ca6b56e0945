// The RA model's evaluation schedule as tables: the trigger slots (the clock,
// gated-clock and reset nets whose edges the pass tests) with the step that
// computes each net, and the steps of one pass in order, with the edges that
// guard each. The engine (families/common/eval_engine.h) turns these tables
// into the pass; nothing else decides the order or the guards.
//
// The steps follow the rows of the pass: every called block in its row, and
// for each row of logic the pass carries out itself one step per unit, named
// <unit>_r<row>. Such a step's guard is the union of the trigger terms of
// the unit's cells in that row; each cell tests its own terms when it runs.
// A unit's every-pass piece and its edge cells in one row are two steps, the
// latter with the suffix _edges.
//
// A net is tested through its delayed copy exactly when some step listens to
// it no later than the step that computes it (checkSchedule enforces this);
// here 86 of the 245 nets. The delayed nets come first in slot order.
#pragma once

#include <array>

#include "families/common/eval_engine.h"
#include "families/ra/nets.h"
#include "families/ra/state.h"

namespace ra {

constexpr kivo::eval::EdgeRef up(Net n) { return kivo::eval::rise(slot(n)); }
constexpr kivo::eval::EdgeRef down(Net n) { return kivo::eval::fall(slot(n)); }

struct Schedule {
  using Model = Vsim_top;
  using Syms = Vsim_top__Syms;
  static constexpr std::size_t kSlots = 245;
  static constexpr std::size_t kDelayed = kDelayedNets;
  using Step = kivo::eval::Step<Model, Syms, kSlots>;
  static_assert(slot(Net::kCount) == kSlots, "one slot per net");

  // Per slot: tested through its delayed copy, and the step that computes its net.
  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = {{
      {true, "_combo__TOP__135"},  // rst_osc0
      {true, "_combo__TOP__135"},  // rst_osc1
      {true, "_combo__TOP__135"},  // rst_osc2
      {true, "_combo__TOP__135"},  // rst_osc3
      {true, "_combo__TOP__135"},  // tca80_clear_p
      {true, "_combo__TOP__135"},  // psc_reset_req
      {true, "_combo__TOP__135"},  // psc_filter_rst0_n
      {true, "_combo__TOP__135"},  // psc_filter_rst1_n
      {true, "_combo__TOP__135"},  // twi_ack_set
      {true, "_combo__TOP__135"},  // adc_reset_a
      {true, "_combo__TOP__135"},  // adc_hold
      {true, "_combo__TOP__135"},  // ccl_seq_rst_n
      {true, "_combo__TOP__135"},  // reg84_set
      {true, "_combo__TOP__205"},  // rst_periph_n
      {true, "_combo__TOP__205"},  // rst_aux_c
      {true, "_combo__TOP__205"},  // slow_divider_clear
      {true, "_combo__TOP__205"},  // pin_clk_clear_a
      {true, "_combo__TOP__205"},  // pin_clk_clear_b
      {true, "_combo__TOP__205"},  // divider7_clear
      {true, "_combo__TOP__205"},  // divider3_clear
      {true, "_combo__TOP__205"},  // io670_clear
      {true, "_combo__TOP__235"},  // twi_flag_clear
      {true, "_combo__TOP__235"},  // twi_byte_clear
      {true, "_combo__TOP__235"},  // twi_match_clear
      {true, "_combo__TOP__315"},  // rst_serial
      {true, "_combo__TOP__315"},  // rst_cpu_n
      {true, "_combo__TOP__315"},  // rst_aux_f
      {true, "_combo__TOP__315"},  // rst_aux_g
      {true, "_combo__TOP__362"},  // clk_main
      {true, "_combo__TOP__362"},  // rst_clkctrl
      {true, "_combo__TOP__362"},  // rst_aux_b
      {true, "_combo__TOP__362"},  // tca80_ripple_clear
      {true, "_combo__TOP__362"},  // dbg_reset
      {true, "_combo__TOP__362"},  // rst_dbg_set
      {true, "_combo__TOP__391"},  // rst_presc
      {true, "_combo__TOP__391"},  // rst_dbg_b
      {true, "_combo__TOP__391"},  // wdt_clear
      {true, "_combo__TOP__391"},  // rst_aux_a
      {true, "_combo__TOP__391"},  // tca80_clk_r
      {true, "_combo__TOP__391"},  // wdt_stage_clear
      {true, "_combo__TOP__391"},  // tca80_clear_c
      {true, "_combo__TOP__391"},  // wdt_clear_b
      {true, "_combo__TOP__391"},  // osc_request_net0
      {true, "_combo__TOP__391"},  // osc_request_net1
      {true, "_combo__TOP__391"},  // osc_request_net2
      {true, "_combo__TOP__391"},  // osc_request_net3
      {true, "_combo__TOP__410"},  // tca80_clear_r
      {true, "_combo__TOP__410"},  // rtc_prescaler_clear
      {true, "_combo__TOP__410"},  // capture_clear_12
      {true, "_combo__TOP__410"},  // clk_nvm_timer
      {true, "nvm_r126"},  // engine_reset
      {true, "_combo__TOP__427"},  // rst_cfg
      {true, "rst_r130"},  // por_n
      {true, "_combo__TOP__462"},  // domain_req0
      {true, "_combo__TOP__462"},  // domain_req1
      {true, "_combo__TOP__462"},  // domain_req2
      {true, "_combo__TOP__462"},  // domain_req3
      {true, "_combo__TOP__462"},  // domain_req4
      {true, "_combo__TOP__462"},  // domain_req5
      {true, "_combo__TOP__462"},  // domain_req6
      {true, "_combo__TOP__462"},  // domain_req7
      {true, "_combo__TOP__462"},  // domain_req8
      {true, "_combo__TOP__503"},  // rst_sys
      {true, "_combo__TOP__503"},  // rst_dbg_n
      {true, "_combo__TOP__503"},  // capture_clear_4
      {true, "_combo__TOP__503"},  // capture_clear_5
      {true, "_combo__TOP__503"},  // capture_clear_6
      {true, "_combo__TOP__503"},  // capture_clear_7
      {true, "_combo__TOP__503"},  // capture_clear_8
      {true, "_combo__TOP__519"},  // psc_filter_clk0
      {true, "_combo__TOP__519"},  // psc_filter_clk1
      {true, "_combo__TOP__519"},  // twi_bus_clk
      {true, "_combo__TOP__519"},  // twi_idle_set
      {true, "_combo__TOP__519"},  // twi_start_latch_clear
      {true, "_combo__TOP__519"},  // adc_reset_b
      {true, "_combo__TOP__519"},  // adc_reset_c
      {true, "_combo__TOP__519"},  // pin_sync_reset
      {true, "_combo__TOP__519"},  // twi_start_clear
      {true, "_combo__TOP__519"},  // twi_stop_clear
      {true, "_combo__TOP__519"},  // capture_clear_0
      {true, "_combo__TOP__519"},  // capture_clear_1
      {true, "_combo__TOP__519"},  // capture_clear_2
      {true, "_combo__TOP__519"},  // capture_clear_3
      {true, "pcell_r136"},  // event_clear
      {true, "pcell_r136"},  // event_pin_clear
      {true, "pcell_r136"},  // event_select_out
      {false, "_combo__TOP__4"},  // clk_in0
      {false, "_combo__TOP__4"},  // clk_in1
      {false, "_combo__TOP__4"},  // clk_in2
      {false, "_combo__TOP__4"},  // clk_in3
      {false, "_combo__TOP__4"},  // clk_in4
      {false, "_combo__TOP__4"},  // periph_clk_en_net0
      {false, "_combo__TOP__4"},  // periph_clk_en_net1
      {false, "_combo__TOP__4"},  // periph_clk_en_net2
      {false, "_combo__TOP__4"},  // periph_clk_en_net3
      {false, "_combo__TOP__4"},  // periph_clk_en_net4
      {false, "_combo__TOP__4"},  // periph_clk_en_net5
      {false, "_combo__TOP__4"},  // periph_clk_en_net6
      {false, "_combo__TOP__4"},  // periph_clk_en_net7
      {false, "_combo__TOP__4"},  // periph_clk_en_net8
      {false, "_combo__TOP__4"},  // periph_clk_en_net9
      {false, "_combo__TOP__4"},  // periph_clk_en_net10
      {false, "_combo__TOP__4"},  // periph_clk_en_net11
      {false, "_combo__TOP__4"},  // periph_clk_en_net12
      {false, "_combo__TOP__4"},  // periph_clk_en_net13
      {false, "_combo__TOP__4"},  // periph_clk_en_net14
      {false, "_combo__TOP__4"},  // periph_clk_en_net15
      {false, "_combo__TOP__4"},  // periph_clk_en_net16
      {false, "_combo__TOP__4"},  // gclk_intctrl
      {false, "_combo__TOP__4"},  // gclk_event
      {false, "_combo__TOP__4"},  // gclk_timer_a00
      {false, "_combo__TOP__4"},  // gclk_timer_a80
      {false, "_combo__TOP__4"},  // gclk_timer_a80_b
      {false, "_combo__TOP__4"},  // gclk_timer_a40
      {false, "_combo__TOP__4"},  // gclk_timer_a40_b
      {false, "_combo__TOP__4"},  // gclk_twowire
      {false, "_combo__TOP__4"},  // gclk_serial_a
      {false, "_combo__TOP__4"},  // gclk_serial_b
      {false, "_combo__TOP__4"},  // gclk_adc
      {false, "_combo__TOP__4"},  // gclk_adc_b
      {false, "_combo__TOP__4"},  // gclk_adc_fsm
      {false, "_combo__TOP__4"},  // gclk_io670
      {false, "_combo__TOP__4"},  // gclk_io680
      {false, "_combo__TOP__4"},  // gclk_pinmux
      {false, "_combo__TOP__4"},  // gclk_rtc
      {false, "_combo__TOP__4"},  // gclk_rtc_b
      {false, "_combo__TOP__4"},  // gclk_ccl
      {false, "_combo__TOP__4"},  // gclk_sleep
      {false, "_combo__TOP__4"},  // gclk_rstctrl
      {false, "_combo__TOP__4"},  // clk_pin
      {false, "_combo__TOP__4"},  // clk_pin_n
      {false, "_combo__TOP__4"},  // divider7_clk0
      {false, "_combo__TOP__4"},  // divider7_clk1
      {false, "_combo__TOP__4"},  // divider7_clk2
      {false, "_combo__TOP__4"},  // divider7_clk3
      {false, "_combo__TOP__4"},  // divider7_clk4
      {false, "_combo__TOP__4"},  // divider7_clk5
      {false, "_combo__TOP__4"},  // divider7_clk6
      {false, "_combo__TOP__4"},  // divider3_src
      {false, "_combo__TOP__4"},  // divider3_clk0
      {false, "_combo__TOP__4"},  // divider3_clk1
      {false, "_combo__TOP__4"},  // divider3_clk2
      {false, "_combo__TOP__4"},  // clk_sync_a
      {false, "_combo__TOP__4"},  // clk_pair_a0
      {false, "_combo__TOP__4"},  // clk_pair_a1
      {false, "_combo__TOP__4"},  // clk_pair_b0
      {false, "_combo__TOP__4"},  // clk_pair_b1
      {false, "_combo__TOP__4"},  // gclk_io670_b
      {false, "_combo__TOP__4"},  // ccl_seq_clk
      {false, "_combo__TOP__4"},  // clk_in3_sel
      {false, "_combo__TOP__4"},  // clk_tied
      {false, "_combo__TOP__4"},  // clk_sram
      {false, "_combo__TOP__4"},  // osc_out0
      {false, "_combo__TOP__4"},  // osc_out1
      {false, "_combo__TOP__4"},  // osc_out2
      {false, "_combo__TOP__4"},  // osc_out3
      {false, "_combo__TOP__4"},  // osc_out4
      {false, "_combo__TOP__4"},  // clk_cand0
      {false, "_combo__TOP__4"},  // clk_cand1
      {false, "_combo__TOP__4"},  // clk_cand2
      {false, "_combo__TOP__4"},  // clk_cand3
      {false, "_sequent__TOP__6"},  // pin_a0_sample
      {false, "rst_r004"},  // rst_clkctrl_sync
      {false, "_combo__TOP__135"},  // twi_shift_clk
      {false, "_combo__TOP__135"},  // clk_io670_x
      {false, "_combo__TOP__135"},  // capture_clk_10
      {false, "_combo__TOP__135"},  // capture_clk_11
      {false, "_combo__TOP__249"},  // clk_src
      {false, "_combo__TOP__249"},  // clk_src_run
      {false, "_combo__TOP__249"},  // clk_cpu
      {false, "_combo__TOP__249"},  // clk_rom_window
      {false, "_combo__TOP__249"},  // clk_nvm
      {false, "_combo__TOP__249"},  // clk_cpu_b
      {false, "_combo__TOP__249"},  // wdt_clk
      {false, "_combo__TOP__249"},  // clk_aux_d
      {false, "_combo__TOP__249"},  // slow_clk0
      {false, "_combo__TOP__249"},  // slow_clk1
      {false, "_combo__TOP__249"},  // slow_clk2
      {false, "_combo__TOP__249"},  // slow_clk3
      {false, "_combo__TOP__249"},  // slow_clk4
      {false, "_combo__TOP__249"},  // wdt_stage_clk0
      {false, "_combo__TOP__249"},  // wdt_stage_clk1
      {false, "_combo__TOP__249"},  // wdt_stage_clk2
      {false, "_combo__TOP__249"},  // wdt_stage_clk3
      {false, "_combo__TOP__249"},  // wdt_stage_clk4
      {false, "_combo__TOP__249"},  // wdt_stage_clk5
      {false, "_combo__TOP__249"},  // wdt_stage_clk6
      {false, "_combo__TOP__249"},  // wdt_stage_clk7
      {false, "_combo__TOP__249"},  // wdt_stage_clk8
      {false, "_combo__TOP__249"},  // wdt_stage_clk9
      {false, "_combo__TOP__249"},  // wdt_stage_clk10
      {false, "_combo__TOP__249"},  // wdt_stage_clk11
      {false, "_combo__TOP__249"},  // wdt_stage_clk12
      {false, "_combo__TOP__249"},  // wdt_stage_clk13
      {false, "_combo__TOP__249"},  // tca80_ripple_clk0
      {false, "_combo__TOP__249"},  // tca80_ripple_clk1
      {false, "_combo__TOP__249"},  // tca80_ripple_clk2
      {false, "_combo__TOP__249"},  // slow_sync_clk0
      {false, "_combo__TOP__249"},  // slow_sync_clk1
      {false, "_combo__TOP__249"},  // slow_sync_clk2
      {false, "_combo__TOP__249"},  // slow_sync_clk3
      {false, "_combo__TOP__249"},  // slow_sync_clk4
      {false, "_combo__TOP__249"},  // clk_aux_f
      {false, "_combo__TOP__249"},  // tca80_clk_c
      {false, "_combo__TOP__249"},  // clk_sync_i
      {false, "_combo__TOP__249"},  // clk_xor_byte
      {false, "_combo__TOP__249"},  // clk_vec4
      {false, "_combo__TOP__249"},  // clk_startup
      {false, "_combo__TOP__249"},  // clk_aux_e
      {false, "_combo__TOP__249"},  // clk_nvm_engine
      {false, "_combo__TOP__315"},  // clk_dbg
      {false, "_combo__TOP__315"},  // gclk_crc
      {false, "_combo__TOP__315"},  // clk_aux_a
      {false, "_combo__TOP__315"},  // clk_aux_b
      {false, "_combo__TOP__315"},  // presc_half_clk
      {false, "_combo__TOP__391"},  // capture_clk_12
      {false, "_combo__TOP__427"},  // pin_clk_b2
      {false, "_combo__TOP__427"},  // pin_clk_c2
      {false, "_combo__TOP__427"},  // pin_clk_6
      {false, "_combo__TOP__427"},  // pin_clk_7
      {false, "_combo__TOP__427"},  // pin_clk_8
      {false, "_combo__TOP__427"},  // pin_clk_9
      {false, "_combo__TOP__427"},  // pin_clk_10
      {false, "_combo__TOP__427"},  // pin_clk_11
      {false, "_combo__TOP__427"},  // pin_clk_12
      {false, "_combo__TOP__427"},  // pin_clk_13
      {false, "_combo__TOP__427"},  // capture_clk_4
      {false, "_combo__TOP__427"},  // capture_clk_5
      {false, "_combo__TOP__427"},  // capture_clk_6
      {false, "_combo__TOP__427"},  // capture_clk_7
      {false, "_combo__TOP__427"},  // capture_clk_8
      {false, "_combo__TOP__462"},  // pin_clk_0
      {false, "_combo__TOP__462"},  // pin_clk_1
      {false, "_combo__TOP__462"},  // pin_clk_2
      {false, "_combo__TOP__462"},  // pin_clk_3
      {false, "_combo__TOP__462"},  // pin_clk_4
      {false, "_combo__TOP__462"},  // pin_clk_5
      {false, "_combo__TOP__462"},  // pin_clk_a2
      {false, "_combo__TOP__462"},  // pin_clk_a6
      {false, "_combo__TOP__462"},  // capture_clk_0
      {false, "_combo__TOP__462"},  // capture_clk_1
      {false, "_combo__TOP__462"},  // capture_clk_2
      {false, "_combo__TOP__462"},  // capture_clk_3
      {false, "_combo__TOP__503"},  // twi_sda_net
      {false, "_combo__TOP__519"},  // capture_clk_9
  }};

  // One pass, in order (the row of the pass in the comment).
  static constexpr std::array<Step, 196> kSteps = {{
      // 1
      {&Vsim_top::xing_r001, "xing_r001", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 1
      {&Vsim_top::reg80_r001, "reg80_r001", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 1
      {&Vsim_top::presc_r001, "presc_r001", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 1
      {&Vsim_top::sleep_r001, "sleep_r001", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 2
      {&Vsim_top::_combo__TOP__4, "_combo__TOP__4", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 3
      {&Vsim_top::_sequent__TOP__6, "_sequent__TOP__6", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main)})},
      // 4
      {&Vsim_top::rst_r004, "rst_r004", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::osc_out0),
           up(Net::rst_clkctrl), up(Net::domain_req0), up(Net::domain_req1), up(Net::domain_req2),
           up(Net::domain_req3), up(Net::domain_req4), up(Net::domain_req5), up(Net::domain_req6),
           up(Net::domain_req7), up(Net::domain_req8)})},
      // 4
      {&Vsim_top::pcell_r004, "pcell_r004", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::tca80_clk_r), up(Net::psc_reset_req), up(Net::twi_ack_set),
           down(Net::twi_bus_clk)})},
      // 5
      {&Vsim_top::_sequent__TOP__14, "_sequent__TOP__14", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::tca80_clk_r), up(Net::tca80_clear_r)})},
      // 6
      {&Vsim_top::pcell_r006, "pcell_r006", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({down(Net::twi_bus_clk), up(Net::twi_flag_clear),
           up(Net::twi_start_latch_clear), up(Net::psc_filter_clk0), up(Net::psc_filter_clk1),
           down(Net::psc_filter_rst0_n), down(Net::psc_filter_rst1_n), down(Net::rst_periph_n)})},
      // 6
      {&Vsim_top::clk_r006, "clk_r006", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_presc), up(Net::clk_tied)})},
      // 7
      {&Vsim_top::_sequent__TOP__25, "_sequent__TOP__25", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_tied), up(Net::rst_sys)})},
      // 8
      {&Vsim_top::reg80_r008, "reg80_r008", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::reg84_set), up(Net::rst_cfg)})},
      // 8
      {&Vsim_top::cfg_r008, "cfg_r008", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_cfg)})},
      // 9
      {&Vsim_top::_sequent__TOP__28, "_sequent__TOP__28", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_tied), up(Net::rst_clkctrl)})},
      // 10
      {&Vsim_top::pcell_r010, "pcell_r010", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::tca80_clk_r), up(Net::tca80_clear_p),
           up(Net::adc_reset_a), up(Net::adc_reset_b), up(Net::clk_pin), up(Net::pin_clk_clear_a),
           up(Net::clk_pin_n), up(Net::pin_clk_clear_b), down(Net::rst_periph_n)})},
      // 10
      {&Vsim_top::rst_r010, "rst_r010", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_clkctrl_sync), up(Net::gclk_rstctrl),
           up(Net::rst_cfg), up(Net::rst_sys)})},
      // 11
      {&Vsim_top::_sequent__TOP__38, "_sequent__TOP__38", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a00)})},
      // 12
      {&Vsim_top::_sequent__TOP__42, "_sequent__TOP__42", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a80), up(Net::rst_sys)})},
      // 13
      {&Vsim_top::_sequent__TOP__43, "_sequent__TOP__43", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a80)})},
      // 14
      {&Vsim_top::pcell_r014, "pcell_r014", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_io670_b)})},
      // 15
      {&Vsim_top::_sequent__TOP__45, "_sequent__TOP__45", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_twowire), up(Net::rst_serial)})},
      // 16
      {&Vsim_top::_sequent__TOP__46, "_sequent__TOP__46", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_twowire)})},
      // 17
      {&Vsim_top::_sequent__TOP__47, "_sequent__TOP__47", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_adc), down(Net::rst_periph_n)})},
      // 18
      {&Vsim_top::_sequent__TOP__49, "_sequent__TOP__49", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_adc_b), down(Net::rst_periph_n)})},
      // 19
      {&Vsim_top::pcell_r019, "pcell_r019", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_adc_b), up(Net::adc_hold), up(Net::rst_serial),
           up(Net::gclk_serial_a)})},
      // 20
      {&Vsim_top::_sequent__TOP__52, "_sequent__TOP__52", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_serial_a)})},
      // 21
      {&Vsim_top::pcell_r021, "pcell_r021", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::gclk_serial_a), up(Net::event_select_out)})},
      // 21
      {&Vsim_top::clk_r021, "clk_r021", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_in1), up(Net::rst_osc1), down(Net::osc_out1)})},
      // 22
      {&Vsim_top::_sequent__TOP__59, "_sequent__TOP__59", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_in1), up(Net::rst_osc1)})},
      // 23
      {&Vsim_top::clk_r023, "clk_r023", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_in0), up(Net::rst_osc0), up(Net::clk_in2), up(Net::rst_osc2),
           up(Net::clk_cand0), up(Net::clk_cand1), down(Net::osc_out0), down(Net::osc_out2),
           up(Net::rst_presc)})},
      // 24
      {&Vsim_top::_sequent__TOP__67, "_sequent__TOP__67", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_in2), up(Net::rst_osc2)})},
      // 25
      {&Vsim_top::clk_r025, "clk_r025", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_in3_sel), up(Net::rst_osc3), up(Net::clk_cand2),
           down(Net::osc_out3), up(Net::rst_presc)})},
      // 25
      {&Vsim_top::ccl_r025, "ccl_r025", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::ccl_seq_clk), down(Net::ccl_seq_rst_n)})},
      // 26
      {&Vsim_top::_sequent__TOP__73, "_sequent__TOP__73", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_intctrl)})},
      // 27
      {&Vsim_top::_sequent__TOP__74, "_sequent__TOP__74", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_event)})},
      // 28
      {&Vsim_top::pcell_r028, "pcell_r028", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::rst_sys), up(Net::gclk_timer_a80_b)})},
      // 29
      {&Vsim_top::_sequent__TOP__76, "_sequent__TOP__76", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a80_b), up(Net::rst_cfg)})},
      // 30
      {&Vsim_top::_sequent__TOP__77, "_sequent__TOP__77", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a80_b)})},
      // 31
      {&Vsim_top::_sequent__TOP__78, "_sequent__TOP__78", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_io680)})},
      // 32
      {&Vsim_top::_sequent__TOP__79, "_sequent__TOP__79", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_adc_fsm), down(Net::rst_periph_n)})},
      // 33
      {&Vsim_top::_sequent__TOP__80, "_sequent__TOP__80", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_pinmux)})},
      // 34
      {&Vsim_top::clk_r034, "clk_r034", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_in4), up(Net::rst_clkctrl), up(Net::clk_cand3),
           down(Net::osc_out4), up(Net::rst_presc)})},
      // 35
      {&Vsim_top::_sequent__TOP__83, "_sequent__TOP__83", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_rtc_b), up(Net::rst_sys)})},
      // 36
      {&Vsim_top::_sequent__TOP__84, "_sequent__TOP__84", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_rtc)})},
      // 37
      {&Vsim_top::_sequent__TOP__86, "_sequent__TOP__86", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a40)})},
      // 38
      {&Vsim_top::pcell_r038, "pcell_r038", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::rst_sys), up(Net::gclk_timer_a40)})},
      // 39
      {&Vsim_top::_sequent__TOP__88, "_sequent__TOP__88", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_io670)})},
      // 40
      {&Vsim_top::_sequent__TOP__89, "_sequent__TOP__89", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_ccl), down(Net::rst_periph_n)})},
      // 41
      {&Vsim_top::_sequent__TOP__90, "_sequent__TOP__90", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_serial_b)})},
      // 42
      {&Vsim_top::sleep_r042, "sleep_r042", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_sleep), up(Net::rst_sys), up(Net::clk_main)})},
      // 42
      {&Vsim_top::rst_r042, "rst_r042", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::domain_req0),
           up(Net::domain_req1), up(Net::domain_req2), up(Net::domain_req3), up(Net::domain_req4),
           up(Net::domain_req5), up(Net::domain_req6), up(Net::domain_req7), up(Net::domain_req8)})},
      // 42
      {&Vsim_top::clk_r042, "clk_r042", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_presc)})},
      // 42
      {&Vsim_top::pcell_r042, "pcell_r042", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::divider7_clk0), up(Net::divider7_clk1), up(Net::divider7_clk2),
           up(Net::divider7_clk3), up(Net::divider7_clk4), up(Net::divider7_clk5), up(Net::divider7_clk6),
           up(Net::divider7_clear), up(Net::divider3_clk0), up(Net::divider3_clk1), up(Net::divider3_clk2),
           up(Net::divider3_clear), up(Net::rst_clkctrl), up(Net::divider3_src), up(Net::clk_sync_a),
           up(Net::rst_aux_c)})},
      // 43
      {&Vsim_top::_combo__TOP__135, "_combo__TOP__135", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 44
      {&Vsim_top::xing_r044, "xing_r044", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 44
      {&Vsim_top::reg80_r044, "reg80_r044", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 44
      {&Vsim_top::clk_r044, "clk_r044", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_presc)})},
      // 44
      {&Vsim_top::pcell_r044, "pcell_r044", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({down(Net::pin_a0_sample), up(Net::rst_cfg)})},
      // 45
      {&Vsim_top::_sequent__TOP__139, "_sequent__TOP__139", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::tca80_clk_r), up(Net::tca80_clear_r)})},
      // 46
      {&Vsim_top::pcell_r046, "pcell_r046", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::adc_reset_c), up(Net::gclk_timer_a80),
           up(Net::rst_sys), up(Net::gclk_timer_a00), up(Net::clk_pair_a0), up(Net::clk_pair_a1),
           up(Net::clk_pair_b0), up(Net::clk_pair_b1)})},
      // 47
      {&Vsim_top::_multiclk__TOP__146, "_multiclk__TOP__146", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::tca80_clk_r), up(Net::tca80_clear_r), up(Net::gclk_timer_a80),
           up(Net::rst_sys)})},
      // 48
      {&Vsim_top::pcell_r048, "pcell_r048", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({down(Net::twi_bus_clk), up(Net::rst_aux_c)})},
      // 49
      {&Vsim_top::_sequent__TOP__149, "_sequent__TOP__149", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_twowire), up(Net::rst_serial)})},
      // 50
      {&Vsim_top::_sequent__TOP__150, "_sequent__TOP__150", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_adc), down(Net::rst_periph_n)})},
      // 51
      {&Vsim_top::pcell_r051, "pcell_r051", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::adc_reset_a), up(Net::rst_serial),
           up(Net::gclk_serial_a)})},
      // 52
      {&Vsim_top::_sequent__TOP__153, "_sequent__TOP__153", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_serial_a)})},
      // 53
      {&Vsim_top::clk_r053, "clk_r053", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_in1), up(Net::rst_osc1)})},
      // 54
      {&Vsim_top::_sequent__TOP__155, "_sequent__TOP__155", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_tied), up(Net::rst_sys)})},
      // 55
      {&Vsim_top::clk_r055, "clk_r055", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_in0), up(Net::rst_osc0), up(Net::clk_in2), up(Net::rst_osc2)})},
      // 55
      {&Vsim_top::irq_r055, "irq_r055", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 55
      {&Vsim_top::pcell_r055, "pcell_r055", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a80), up(Net::gclk_timer_a80_b)})},
      // 56
      {&Vsim_top::_multiclk__TOP__161, "_multiclk__TOP__161", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::tca80_clk_r), up(Net::tca80_clear_r), up(Net::gclk_timer_a80_b)})},
      // 57
      {&Vsim_top::pcell_r057, "pcell_r057", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_adc_b), down(Net::rst_periph_n), up(Net::clk_main),
           up(Net::gclk_rtc), up(Net::gclk_pinmux)})},
      // 58
      {&Vsim_top::_sequent__TOP__165, "_sequent__TOP__165", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a40_b)})},
      // 59
      {&Vsim_top::pcell_r059, "pcell_r059", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_serial)})},
      // 60
      {&Vsim_top::_multiclk__TOP__168, "_multiclk__TOP__168", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_serial_a), up(Net::gclk_serial_b)})},
      // 61
      {&Vsim_top::pcell_r061, "pcell_r061", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::periph_clk_en_net0), up(Net::periph_clk_en_net1),
           up(Net::periph_clk_en_net2), up(Net::periph_clk_en_net3), up(Net::periph_clk_en_net4),
           up(Net::periph_clk_en_net5), up(Net::periph_clk_en_net6), up(Net::periph_clk_en_net7),
           up(Net::periph_clk_en_net8), up(Net::periph_clk_en_net9), up(Net::periph_clk_en_net10),
           up(Net::periph_clk_en_net11), up(Net::periph_clk_en_net12), up(Net::periph_clk_en_net13),
           up(Net::periph_clk_en_net14), up(Net::periph_clk_en_net15), up(Net::periph_clk_en_net16),
           up(Net::slow_divider_clear), up(Net::divider7_clk0), up(Net::divider7_clk1),
           up(Net::divider7_clk2), up(Net::divider7_clk3), up(Net::divider7_clk4), up(Net::divider7_clk5),
           up(Net::divider7_clk6), up(Net::divider7_clear), up(Net::divider3_clk0), up(Net::divider3_clk1),
           up(Net::divider3_clk2), up(Net::divider3_clear), up(Net::rst_sys), up(Net::clk_io670_x),
           up(Net::io670_clear), up(Net::rst_aux_c), down(Net::twi_shift_clk)})},
      // 61
      {&Vsim_top::clk_r061, "clk_r061", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cand0), up(Net::clk_cand1), up(Net::clk_cand2),
           up(Net::clk_cand3), up(Net::rst_presc)})},
      // 61
      {&Vsim_top::nvmw_r061, "nvmw_r061", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_sram)})},
      // 62
      {&Vsim_top::_combo__TOP__205, "_combo__TOP__205", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 63
      {&Vsim_top::xing_r063, "xing_r063", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_pin), up(Net::clk_pin_n), up(Net::pin_clk_clear_a),
           up(Net::pin_clk_clear_b)})},
      // 64
      {&Vsim_top::_multiclk__TOP__207, "_multiclk__TOP__207", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::tca80_clk_r), up(Net::tca80_clear_r), up(Net::tca80_clear_p)})},
      // 65
      {&Vsim_top::pcell_r065, "pcell_r065", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::tca80_clk_r), up(Net::tca80_clear_r),
           up(Net::twi_idle_set), up(Net::twi_match_clear), up(Net::gclk_pinmux), up(Net::rst_cfg),
           up(Net::gclk_serial_b), down(Net::twi_bus_clk)})},
      // 66
      {&Vsim_top::_sequent__TOP__213, "_sequent__TOP__213", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_twowire)})},
      // 67
      {&Vsim_top::_multiclk__TOP__214, "_multiclk__TOP__214", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_adc), up(Net::gclk_adc_b), down(Net::rst_periph_n)})},
      // 68
      {&Vsim_top::_sequent__TOP__215, "_sequent__TOP__215", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_serial_b)})},
      // 69
      {&Vsim_top::pcell_r069, "pcell_r069", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::gclk_adc_b), up(Net::gclk_adc_fsm),
           up(Net::gclk_timer_a40), up(Net::gclk_timer_a40_b), up(Net::gclk_serial_a), up(Net::rst_cfg),
           up(Net::gclk_pinmux), up(Net::gclk_serial_b)})},
      // 69
      {&Vsim_top::clk_r069, "clk_r069", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_presc), up(Net::clk_in1),
           up(Net::rst_osc1), up(Net::clk_in0), up(Net::rst_osc0), up(Net::clk_in2), up(Net::rst_osc2)})},
      // 70
      {&Vsim_top::_multiclk__TOP__222, "_multiclk__TOP__222", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_timer_a40), up(Net::gclk_timer_a40_b), up(Net::rst_sys)})},
      // 71
      {&Vsim_top::pcell_r071, "pcell_r071", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::gclk_timer_a40), up(Net::gclk_timer_a40_b),
           up(Net::rst_sys), up(Net::rst_cfg), up(Net::gclk_pinmux)})},
      // 72
      {&Vsim_top::_sequent__TOP__226, "_sequent__TOP__226", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::slow_divider_clear), up(Net::periph_clk_en_net0),
           up(Net::periph_clk_en_net1), up(Net::periph_clk_en_net2), up(Net::periph_clk_en_net3),
           up(Net::periph_clk_en_net4), up(Net::periph_clk_en_net5), up(Net::periph_clk_en_net6),
           up(Net::periph_clk_en_net7), up(Net::periph_clk_en_net8), up(Net::periph_clk_en_net9),
           up(Net::periph_clk_en_net10), up(Net::periph_clk_en_net11), up(Net::periph_clk_en_net12),
           up(Net::periph_clk_en_net13), up(Net::periph_clk_en_net14), up(Net::periph_clk_en_net15),
           up(Net::periph_clk_en_net16)})},
      // 73
      {&Vsim_top::pcell_r073, "pcell_r073", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::divider7_clk0), up(Net::divider7_clk1), up(Net::divider7_clk2),
           up(Net::divider7_clk3), up(Net::divider7_clk4), up(Net::divider7_clk5), up(Net::divider7_clk6),
           up(Net::divider7_clear), up(Net::divider3_clk0), up(Net::divider3_clk1), up(Net::divider3_clk2),
           up(Net::divider3_clear), up(Net::rst_clkctrl), up(Net::divider3_src), up(Net::twi_byte_clear),
           up(Net::gclk_io670), up(Net::rst_sys), up(Net::gclk_io670_b), up(Net::clk_io670_x),
           down(Net::twi_bus_clk)})},
      // 73
      {&Vsim_top::clk_r073, "clk_r073", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cand0), up(Net::clk_cand1), up(Net::clk_cand2),
           up(Net::clk_cand3), up(Net::rst_presc)})},
      // 74
      {&Vsim_top::_multiclk__TOP__234, "_multiclk__TOP__234", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::tca80_clk_r), up(Net::tca80_clear_r), up(Net::tca80_clear_p),
           up(Net::gclk_timer_a80_b)})},
      // 75
      {&Vsim_top::_combo__TOP__235, "_combo__TOP__235", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 76
      {&Vsim_top::pcell_r076, "pcell_r076", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({down(Net::twi_bus_clk), up(Net::twi_match_clear), up(Net::gclk_twowire)})},
      // 77
      {&Vsim_top::_sequent__TOP__237, "_sequent__TOP__237", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_twowire), up(Net::rst_serial)})},
      // 78
      {&Vsim_top::pcell_r078, "pcell_r078", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({down(Net::twi_shift_clk), up(Net::rst_aux_c)})},
      // 79
      {&Vsim_top::_multiclk__TOP__239, "_multiclk__TOP__239", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_serial_a), up(Net::gclk_serial_b)})},
      // 80
      {&Vsim_top::pcell_r080, "pcell_r080", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::gclk_timer_a80),
           up(Net::gclk_timer_a80_b), up(Net::gclk_io670_b), up(Net::gclk_io670), up(Net::clk_io670_x),
           up(Net::io670_clear), up(Net::gclk_serial_a), up(Net::gclk_serial_b)})},
      // 80
      {&Vsim_top::clk_r080, "clk_r080", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_presc)})},
      // 81
      {&Vsim_top::_multiclk__TOP__248, "_multiclk__TOP__248", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::gclk_timer_a80_b), up(Net::tca80_clk_r),
           up(Net::tca80_clear_r), up(Net::tca80_clear_p)})},
      // 82
      {&Vsim_top::_combo__TOP__249, "_combo__TOP__249", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 83
      {&Vsim_top::pcell_r083, "pcell_r083", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({down(Net::twi_bus_clk), up(Net::twi_idle_set), up(Net::rst_aux_c),
           up(Net::gclk_twowire)})},
      // 84
      {&Vsim_top::_multiclk__TOP__251, "_multiclk__TOP__251", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_twowire), up(Net::rst_aux_c), down(Net::twi_shift_clk),
           up(Net::rst_serial)})},
      // 85
      {&Vsim_top::rst_r085, "rst_r085", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::osc_out0),
           up(Net::rst_clkctrl), up(Net::domain_req0), up(Net::domain_req1), up(Net::domain_req2),
           up(Net::domain_req3), up(Net::domain_req4), up(Net::domain_req5), up(Net::domain_req6),
           up(Net::domain_req7), up(Net::domain_req8)})},
      // 85
      {&Vsim_top::presc_r085, "presc_r085", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_src), up(Net::rst_presc)})},
      // 85
      {&Vsim_top::dbus_r085, "dbus_r085", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_rom_window)})},
      // 85
      {&Vsim_top::pcell_r085, "pcell_r085", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_xor_byte), up(Net::tca80_clk_c), up(Net::tca80_clear_c)})},
      // 86
      {&Vsim_top::_sequent__TOP__263, "_sequent__TOP__263", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::wdt_clk), up(Net::wdt_clear)})},
      // 87
      {&Vsim_top::pcell_r087, "pcell_r087", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::rst_aux_g), up(Net::wdt_clk), up(Net::wdt_clear),
           up(Net::wdt_clear_b)})},
      // 88
      {&Vsim_top::_sequent__TOP__266, "_sequent__TOP__266", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cpu)})},
      // 89
      {&Vsim_top::pcell_r089, "pcell_r089", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::rst_aux_a), up(Net::clk_sync_i), up(Net::clk_aux_f),
           up(Net::rst_aux_f)})},
      // 89
      {&Vsim_top::dcell_r089, "dcell_r089", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_startup), up(Net::rst_cfg), up(Net::clk_vec4),
           down(Net::rst_dbg_n)})},
      // 89
      {&Vsim_top::nvm_r089, "nvm_r089", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 90
      {&Vsim_top::_sequent__TOP__272, "_sequent__TOP__272", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cpu_b), up(Net::rst_sys)})},
      // 91
      {&Vsim_top::_sequent__TOP__273, "_sequent__TOP__273", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cpu_b), down(Net::rst_cpu_n)})},
      // 92
      {&Vsim_top::nvm_r092, "nvm_r092", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 93
      {&Vsim_top::_sequent__TOP__276, "_sequent__TOP__276", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm)})},
      // 94
      {&Vsim_top::nvm_r094, "nvm_r094", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 94
      {&Vsim_top::dcell_r094, "dcell_r094", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_vec4), up(Net::rst_clkctrl), down(Net::rst_dbg_n)})},
      // 94
      {&Vsim_top::presc_r094, "presc_r094", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_src_run)})},
      // 94
      {&Vsim_top::pcell_r094, "pcell_r094", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({down(Net::slow_clk0), down(Net::slow_clk1), down(Net::slow_clk2),
           down(Net::slow_clk3), down(Net::slow_clk4), up(Net::rst_clkctrl), up(Net::slow_sync_clk0),
           up(Net::slow_sync_clk1), up(Net::slow_sync_clk2), up(Net::slow_sync_clk3), up(Net::slow_sync_clk4),
           up(Net::wdt_stage_clk0), up(Net::wdt_stage_clk1), up(Net::wdt_stage_clk2), up(Net::wdt_stage_clk3),
           up(Net::wdt_stage_clk4), up(Net::wdt_stage_clk5), up(Net::wdt_stage_clk6), up(Net::wdt_stage_clk7),
           up(Net::wdt_stage_clk8), up(Net::wdt_stage_clk9), up(Net::wdt_stage_clk10),
           up(Net::wdt_stage_clk11), up(Net::wdt_stage_clk12), up(Net::wdt_stage_clk13),
           up(Net::wdt_stage_clear), up(Net::tca80_ripple_clk0), up(Net::tca80_ripple_clk1),
           up(Net::tca80_ripple_clk2), up(Net::tca80_ripple_clear), up(Net::clk_vec4), down(Net::rst_dbg_n)})},
      // 95
      {&Vsim_top::_combo__TOP__315, "_combo__TOP__315", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 96
      {&Vsim_top::xing_r096, "xing_r096", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 96
      {&Vsim_top::presc_r096, "presc_r096", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 96
      {&Vsim_top::clk_r096, "clk_r096", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_presc)})},
      // 96
      {&Vsim_top::pcell_r096, "pcell_r096", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_aux_g), up(Net::wdt_clk)})},
      // 97
      {&Vsim_top::_sequent__TOP__319, "_sequent__TOP__319", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cpu)})},
      // 98
      {&Vsim_top::_sequent__TOP__320, "_sequent__TOP__320", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_rom_window)})},
      // 99
      {&Vsim_top::nvm_r099, "nvm_r099", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 100
      {&Vsim_top::_sequent__TOP__323, "_sequent__TOP__323", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_aux_d), up(Net::rst_aux_b)})},
      // 101
      {&Vsim_top::dcell_r101, "dcell_r101", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_dbg), up(Net::clk_vec4), up(Net::rst_dbg_set),
           down(Net::rst_dbg_n)})},
      // 101
      {&Vsim_top::pcell_r101, "pcell_r101", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::wdt_stage_clk0), up(Net::wdt_stage_clk1), up(Net::wdt_stage_clk2),
           up(Net::wdt_stage_clk3), up(Net::wdt_stage_clk4), up(Net::wdt_stage_clk5), up(Net::wdt_stage_clk6),
           up(Net::wdt_stage_clk7), up(Net::wdt_stage_clk8), up(Net::wdt_stage_clk9),
           up(Net::wdt_stage_clk10), up(Net::wdt_stage_clk11), up(Net::wdt_stage_clk12),
           up(Net::wdt_stage_clk13), up(Net::wdt_stage_clear), up(Net::tca80_ripple_clk0),
           up(Net::tca80_ripple_clk1), up(Net::tca80_ripple_clk2), up(Net::tca80_ripple_clear),
           down(Net::slow_clk0), down(Net::slow_clk1), down(Net::slow_clk2), down(Net::slow_clk3),
           down(Net::slow_clk4), up(Net::rst_clkctrl), up(Net::clk_vec4), up(Net::clk_dbg),
           up(Net::rst_dbg_set), down(Net::rst_dbg_n)})},
      // 101
      {&Vsim_top::presc_r101, "presc_r101", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_src), up(Net::rst_presc)})},
      // 101
      {&Vsim_top::nvm_r101, "nvm_r101", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 101
      {&Vsim_top::nvmw_r101, "nvmw_r101", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm_engine), up(Net::engine_reset), up(Net::clk_nvm)})},
      // 102
      {&Vsim_top::_sequent__TOP__351, "_sequent__TOP__351", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_dbg), up(Net::rst_dbg_b)})},
      // 103
      {&Vsim_top::dcell_r103, "dcell_r103", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_dbg), down(Net::rst_dbg_n)})},
      // 104
      {&Vsim_top::_sequent__TOP__352, "_sequent__TOP__352", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_dbg), down(Net::rst_dbg_n)})},
      // 105
      {&Vsim_top::dcell_r105, "dcell_r105", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_dbg), up(Net::dbg_reset), down(Net::rst_dbg_n),
           up(Net::clk_main), up(Net::rst_cfg), up(Net::clk_nvm), up(Net::rst_sys)})},
      // 106
      {&Vsim_top::_sequent__TOP__354, "_sequent__TOP__354", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({down(Net::clk_dbg), down(Net::rst_dbg_n)})},
      // 107
      {&Vsim_top::dcell_r107, "dcell_r107", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_dbg), down(Net::clk_dbg), down(Net::rst_dbg_n),
           up(Net::clk_aux_a), up(Net::rst_aux_a)})},
      // 107
      {&Vsim_top::presc_r107, "presc_r107", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::presc_half_clk), up(Net::rst_presc)})},
      // 108
      {&Vsim_top::_sequent__TOP__357, "_sequent__TOP__357", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_aux_a), up(Net::rst_aux_a)})},
      // 109
      {&Vsim_top::dcell_r109, "dcell_r109", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_aux_a), up(Net::rst_aux_a), up(Net::rtc_prescaler_clear),
           up(Net::clk_main)})},
      // 110
      {&Vsim_top::_sequent__TOP__359, "_sequent__TOP__359", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_aux_b), up(Net::rst_aux_a)})},
      // 111
      {&Vsim_top::dcell_r111, "dcell_r111", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_aux_b), up(Net::rst_aux_a), up(Net::rtc_prescaler_clear),
           up(Net::clk_main)})},
      // 112
      {&Vsim_top::_sequent__TOP__361, "_sequent__TOP__361", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_crc)})},
      // 113
      {&Vsim_top::_combo__TOP__362, "_combo__TOP__362", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 114
      {&Vsim_top::irq_r114, "irq_r114", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::gclk_intctrl)})},
      // 114
      {&Vsim_top::nvm_r114, "nvm_r114", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 114
      {&Vsim_top::pcell_r114, "pcell_r114", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::tca80_ripple_clk0), up(Net::tca80_ripple_clk1),
           up(Net::tca80_ripple_clk2), up(Net::tca80_ripple_clear), up(Net::tca80_clk_c),
           up(Net::tca80_clear_c), up(Net::tca80_clk_r), up(Net::tca80_clear_r), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 114
      {&Vsim_top::clk_r114, "clk_r114", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_presc)})},
      // 115
      {&Vsim_top::_sequent__TOP__368, "_sequent__TOP__368", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::rst_clkctrl), down(Net::slow_clk0), down(Net::slow_clk1),
           down(Net::slow_clk2), down(Net::slow_clk3), down(Net::slow_clk4)})},
      // 116
      {&Vsim_top::dcell_r116, "dcell_r116", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cpu), up(Net::clk_cpu_b), up(Net::rst_sys), up(Net::rst_cfg),
           up(Net::gclk_rstctrl), up(Net::clk_dbg), up(Net::dbg_reset), up(Net::clk_main),
           down(Net::rst_dbg_n)})},
      // 116
      {&Vsim_top::pcell_r116, "pcell_r116", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::wdt_stage_clk0), up(Net::wdt_stage_clk1), up(Net::wdt_stage_clk2),
           up(Net::wdt_stage_clk3), up(Net::wdt_stage_clk4), up(Net::wdt_stage_clk5), up(Net::wdt_stage_clk6),
           up(Net::wdt_stage_clk7), up(Net::wdt_stage_clk8), up(Net::wdt_stage_clk9),
           up(Net::wdt_stage_clk10), up(Net::wdt_stage_clk11), up(Net::wdt_stage_clk12),
           up(Net::wdt_stage_clk13), up(Net::wdt_stage_clear), up(Net::wdt_clk), up(Net::wdt_clear),
           up(Net::wdt_clear_b), up(Net::clk_main)})},
      // 117
      {&Vsim_top::_sequent__TOP__378, "_sequent__TOP__378", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_dbg), down(Net::rst_dbg_n)})},
      // 118
      {&Vsim_top::dcell_r118, "dcell_r118", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_rtc_b), up(Net::rst_sys), up(Net::dbg_reset),
           up(Net::clk_dbg), down(Net::rst_dbg_n)})},
      // 118
      {&Vsim_top::xing_r118, "xing_r118", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys)})},
      // 119
      {&Vsim_top::_multiclk__TOP__386, "_multiclk__TOP__386", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_aux_b), up(Net::rtc_prescaler_clear), up(Net::rst_aux_a)})},
      // 120
      {&Vsim_top::sleep_r120, "sleep_r120", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_sleep), up(Net::rst_sys)})},
      // 120
      {&Vsim_top::nvmw_r120, "nvmw_r120", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm_timer), up(Net::engine_reset)})},
      // 120
      {&Vsim_top::irq_r120, "irq_r120", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::gclk_intctrl)})},
      // 121
      {&Vsim_top::_combo__TOP__391, "_combo__TOP__391", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 122
      {&Vsim_top::pcell_r122, "pcell_r122", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::tca80_clk_r), up(Net::tca80_clear_r)})},
      // 122
      {&Vsim_top::presc_r122, "presc_r122", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_src), up(Net::rst_presc), up(Net::clk_main)})},
      // 123
      {&Vsim_top::_multiclk__TOP__394, "_multiclk__TOP__394", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::rst_clkctrl), up(Net::clk_dbg), down(Net::rst_dbg_n),
           down(Net::slow_clk0), down(Net::slow_clk1), down(Net::slow_clk2), down(Net::slow_clk3),
           down(Net::slow_clk4)})},
      // 124
      {&Vsim_top::dcell_r124, "dcell_r124", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cpu), up(Net::clk_cpu_b), up(Net::rst_sys),
           up(Net::clk_aux_a), up(Net::rst_aux_a), up(Net::clk_aux_b), up(Net::clk_dbg), up(Net::clk_main),
           down(Net::rst_dbg_n)})},
      // 124
      {&Vsim_top::xing_r124, "xing_r124", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_aux_e), up(Net::rst_cfg)})},
      // 124
      {&Vsim_top::pcell_r124, "pcell_r124", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::capture_clk_12), up(Net::capture_clear_12)})},
      // 124
      {&Vsim_top::nvmw_r124, "nvmw_r124", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm_engine), up(Net::engine_reset), up(Net::clk_nvm)})},
      // 125
      {&Vsim_top::_combo__TOP__410, "_combo__TOP__410", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 126
      {&Vsim_top::nvm_r126_edges, "nvm_r126_edges", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys), down(Net::por_n)})},
      // 126
      {&Vsim_top::nvm_r126, "nvm_r126", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      // 126
      {&Vsim_top::irq_r126, "irq_r126", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::gclk_intctrl)})},
      // 126
      {&Vsim_top::rst_r126, "rst_r126", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::gclk_rstctrl),
           up(Net::rst_cfg), up(Net::rst_clkctrl_sync)})},
      // 126
      {&Vsim_top::pcell_r126, "pcell_r126", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::wdt_clk), up(Net::wdt_clear),
           up(Net::tca80_clk_r), up(Net::tca80_clear_r), up(Net::gclk_timer_a80)})},
      // 127
      {&Vsim_top::_sequent__TOP__425, "_sequent__TOP__425", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_cfg)})},
      // 128
      {&Vsim_top::irq_r128, "irq_r128", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_main), up(Net::rst_sys), up(Net::gclk_intctrl)})},
      // 129
      {&Vsim_top::_combo__TOP__427, "_combo__TOP__427", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 130
      {&Vsim_top::rst_r130, "rst_r130", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      // 130
      {&Vsim_top::nvm_r130, "nvm_r130", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 130
      {&Vsim_top::crc_r130, "crc_r130", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::gclk_crc), up(Net::clk_main), up(Net::rst_cfg)})},
      // 130
      {&Vsim_top::dcell_r130, "dcell_r130", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_cpu), up(Net::clk_cpu_b), up(Net::rst_sys),
           up(Net::clk_startup), up(Net::rst_cfg), up(Net::clk_dbg), up(Net::clk_main), down(Net::rst_dbg_n)})},
      // 131
      {&Vsim_top::_combo__TOP__462, "_combo__TOP__462", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 132
      {&Vsim_top::dcell_r132, "dcell_r132", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_dbg), up(Net::clk_cpu), up(Net::clk_cpu_b), up(Net::rst_sys),
           up(Net::gclk_rtc), up(Net::rst_cfg), up(Net::clk_main), down(Net::rst_dbg_n)})},
      // 132
      {&Vsim_top::nvm_r132, "nvm_r132", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::clk_nvm), up(Net::clk_cpu), up(Net::rst_cfg), up(Net::clk_main),
           up(Net::rst_sys)})},
      // 132
      {&Vsim_top::pcell_r132, "pcell_r132", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::pin_clk_0), up(Net::pin_clk_1), up(Net::pin_clk_2),
           up(Net::pin_clk_3), up(Net::pin_clk_4), up(Net::pin_clk_5), up(Net::pin_clk_6), up(Net::pin_clk_7),
           up(Net::pin_clk_8), up(Net::pin_clk_9), up(Net::pin_clk_10), up(Net::pin_clk_11),
           up(Net::pin_clk_12), up(Net::pin_clk_13), up(Net::pin_clk_a2), up(Net::pin_clk_a6),
           up(Net::pin_clk_b2), up(Net::pin_clk_c2), up(Net::pin_sync_reset), up(Net::rst_sys),
           up(Net::capture_clk_0), up(Net::capture_clk_1), up(Net::capture_clk_2), up(Net::capture_clk_3),
           up(Net::capture_clk_4), up(Net::capture_clk_5), up(Net::capture_clk_6), up(Net::capture_clk_7),
           up(Net::capture_clk_8), up(Net::capture_clear_0), up(Net::capture_clear_1),
           up(Net::capture_clear_2), up(Net::capture_clear_3), up(Net::capture_clear_4),
           up(Net::capture_clear_5), up(Net::capture_clear_6), up(Net::capture_clear_7),
           up(Net::capture_clear_8)})},
      // 133
      {&Vsim_top::_combo__TOP__503, "_combo__TOP__503", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 134
      {&Vsim_top::pcell_r134, "pcell_r134", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::twi_sda_net), up(Net::twi_start_clear), up(Net::twi_stop_clear),
           up(Net::gclk_twowire), up(Net::gclk_pinmux), up(Net::rst_cfg), down(Net::twi_sda_net),
           up(Net::clk_main), up(Net::pin_clk_a2), up(Net::pin_clk_a6), up(Net::pin_clk_b2),
           up(Net::pin_clk_c2), up(Net::gclk_event)})},
      // 135
      {&Vsim_top::_combo__TOP__519, "_combo__TOP__519", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      // 136
      {&Vsim_top::pcell_r136_edges, "pcell_r136_edges", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({up(Net::capture_clk_9), up(Net::event_pin_clear), up(Net::capture_clk_10),
           up(Net::capture_clk_11), up(Net::event_clear), up(Net::gclk_timer_a40_b)})},
      // 136
      {&Vsim_top::pcell_r136, "pcell_r136", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      // 137
      {&Vsim_top::_combo__TOP__525, "_combo__TOP__525", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
  }};
};

}  // namespace ra
