// The PA model's evaluation schedule as tables: the 323 trigger slots with the
// step that computes each net, and the 416 steps of one pass in order, each
// called block and each piece of logic the pass carries out itself, with the
// edges that guard it. The engine (families/common/eval_engine.h) turns these
// tables into the pass; nothing else decides the order or the guards.
//
// A slot is tested through its delayed copy (one pass late) exactly when a
// step that listens to it runs no later than the step that computes it: the
// 48 such nets are main_clock, the reset nets of the clock, reset and sleep
// control and the clocks the logic derives after some of their listeners;
// the others (gated peripheral clocks, the CPU, bus, NVM and debug clocks,
// the ripple divider's stage clocks) are tested on the net as the pass has
// just computed it. Active-low resets are listed by their falling edge.
#pragma once

#include <array>
#include <cstdint>

#include "families/common/eval_engine.h"
#include "families/pa/slots.h"
#include "families/pa/state.h"

namespace pa {

struct Schedule {
  using Model = Vsim_top;
  using Syms = Vsim_top__Syms;
  static constexpr std::size_t kSlots = slot::kCount;
  static constexpr std::size_t kDelayed = 48;
  using Step = kivo::eval::Step<Model, Syms, kSlots>;

  // Per slot: tested through its delayed copy, and the step that computes its net.
  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = {{
      {true, "_combo__TOP__311"},  // main_clock
      {true, "_combo__TOP__4"},  // sys_reset
      {false, "_combo__TOP__4"},  // clkctrl_reset
      {false, "_combo__TOP__4"},  // rstctrl_clock
      {false, "_combo__TOP__4"},  // osc_reg_reset
      {false, "_combo__TOP__4"},  // cfg_reset
      {false, "_combo__TOP__4"},  // second_reset
      {false, "_combo__TOP__4"},  // nvm_reset
      {false, "_combo__TOP__4"},  // divider_reset
      {false, "_combo__TOP__4"},  // monitor_set
      {false, "_combo__TOP__4"},  // periph_reset_net
      {false, "_combo__TOP__4"},  // rst_input0
      {false, "_combo__TOP__4"},  // rst_input1
      {false, "_combo__TOP__4"},  // rst_input2
      {true, "_combo__TOP__383"},  // sram_write_clock
      {false, "_combo__TOP__4"},  // ripple_stage0
      {false, "_combo__TOP__4"},  // ripple_stage1
      {false, "_combo__TOP__4"},  // ripple_stage2
      {false, "_combo__TOP__4"},  // ripple_stage3
      {false, "_combo__TOP__4"},  // ripple_stage4
      {false, "_combo__TOP__4"},  // ripple_stage5
      {false, "_combo__TOP__4"},  // ripple_stage6
      {false, "_combo__TOP__4"},  // ripple_stage7
      {false, "_combo__TOP__4"},  // ripple_stage8
      {false, "_combo__TOP__4"},  // ripple_stage9
      {false, "_combo__TOP__4"},  // ripple_stage10
      {false, "_combo__TOP__4"},  // ripple_stage11
      {false, "_combo__TOP__4"},  // ripple_stage12
      {false, "_combo__TOP__4"},  // ripple_stage13
      {false, "_combo__TOP__4"},  // ripple_stage14
      {false, "_combo__TOP__4"},  // ripple_stage15
      {false, "_combo__TOP__4"},  // ripple_stage16
      {false, "_combo__TOP__4"},  // sleep_reg_clock
      {false, "_combo__TOP__4"},  // check_clock_a
      {false, "_combo__TOP__4"},  // check_clock_b
      {false, "_combo__TOP__4"},  // osc_clock0
      {false, "_combo__TOP__4"},  // osc_clock1
      {false, "_combo__TOP__4"},  // osc_clock2
      {false, "_combo__TOP__4"},  // osc_clock3
      {false, "_combo__TOP__4"},  // osc3_second_clock
      {false, "_combo__TOP__4"},  // osc3_status_clock
      {false, "_combo__TOP__4"},  // source_clock0
      {false, "_combo__TOP__4"},  // source_clock1
      {false, "_combo__TOP__4"},  // source_clock2
      {false, "_combo__TOP__4"},  // source_clock3
      {false, "_combo__TOP__4"},  // copy_clock0
      {false, "_combo__TOP__4"},  // copy_clock1
      {false, "_combo__TOP__4"},  // copy_clock2
      {false, "_combo__TOP__4"},  // copy_clock3
      {false, "_combo__TOP__4"},  // aux_select_clock
      {false, "_combo__TOP__4"},  // sm7_stage0
      {false, "_combo__TOP__4"},  // sm7_stage1
      {false, "_combo__TOP__4"},  // sm7_stage2
      {false, "_combo__TOP__4"},  // sm7_stage3
      {false, "_combo__TOP__4"},  // sm7_stage4
      {false, "_combo__TOP__4"},  // sm7_stage5
      {false, "_combo__TOP__4"},  // sm7_stage6
      {false, "_combo__TOP__4"},  // sm3_stage0
      {false, "_combo__TOP__4"},  // sm3_stage1
      {false, "_combo__TOP__4"},  // sm3_stage2
      {false, "_combo__TOP__4"},  // sm3_enable_clock
      {false, "_combo__TOP__4"},  // osc_flag_clock
      {false, "_combo__TOP__4"},  // bus_flag_clock
      {false, "_combo__TOP__4"},  // sleep_domain_clock
      {false, "_combo__TOP__4"},  // irq_clock
      {false, "_combo__TOP__4"},  // timer_clock
      {false, "_combo__TOP__4"},  // serial_clock
      {false, "_combo__TOP__4"},  // serial_reset
      {false, "_combo__TOP__4"},  // serial_bit_clock
      {false, "_combo__TOP__4"},  // serial_shift_clock
      {false, "_combo__TOP__4"},  // serial_second_clock
      {false, "_combo__TOP__4"},  // usart0_clock
      {false, "_combo__TOP__4"},  // usart0_reset
      {false, "_combo__TOP__4"},  // usart0_source_clock
      {false, "_combo__TOP__4"},  // usart0_ack_clock
      {false, "_combo__TOP__4"},  // usart1_clock
      {false, "_combo__TOP__4"},  // usart1_reset
      {false, "_combo__TOP__4"},  // usart1_source_clock
      {false, "_combo__TOP__4"},  // usart1_ack_clock
      {false, "_combo__TOP__4"},  // event_clock
      {false, "_combo__TOP__4"},  // pinmux_clock
      {false, "_combo__TOP__4"},  // pinmux_clock2
      {false, "_combo__TOP__4"},  // rtc_reg_clock
      {false, "_combo__TOP__4"},  // rtc_count_clock
      {false, "_combo__TOP__4"},  // rtc_second_clock
      {false, "_combo__TOP__4"},  // rtc_third_clock
      {false, "_combo__TOP__4"},  // rtc_reset
      {false, "_combo__TOP__4"},  // comparator_clock
      {false, "_combo__TOP__4"},  // comparator_reg_clock
      {false, "_combo__TOP__4"},  // adc_clock
      {false, "_combo__TOP__4"},  // adc_clock2
      {false, "_combo__TOP__4"},  // ccl_clock
      {false, "_combo__TOP__4"},  // ccl_reset_n
      {false, "_combo__TOP__4"},  // ccl_channel_clock0
      {false, "_combo__TOP__4"},  // ccl_channel_reset_n0
      {false, "_combo__TOP__4"},  // ccl_channel_clock1
      {false, "_combo__TOP__4"},  // ccl_channel_reset_n1
      {false, "_combo__TOP__4"},  // ccl_channel_clock2
      {false, "_combo__TOP__4"},  // ccl_channel_reset_n2
      {false, "_combo__TOP__4"},  // ccl_channel_clock3
      {false, "_combo__TOP__4"},  // ccl_channel_reset_n3
      {false, "_combo__TOP__4"},  // ccl_seq_clock0
      {false, "_combo__TOP__4"},  // ccl_seq_reset_n0
      {false, "_combo__TOP__4"},  // ccl_seq_clock1
      {false, "_combo__TOP__4"},  // ccl_seq_reset_n1
      {false, "_combo__TOP__4"},  // ccl_irq_clock_a
      {false, "_combo__TOP__4"},  // ccl_irq_clock_b
      {false, "_combo__TOP__4"},  // capt0_clock
      {false, "_combo__TOP__4"},  // capt0_second_clock
      {false, "_combo__TOP__4"},  // capt1_clock
      {false, "_combo__TOP__4"},  // capt1_second_clock
      {false, "_combo__TOP__4"},  // memscan_clock
      {false, "_combo__TOP__4"},  // event_user_clock0
      {false, "_combo__TOP__4"},  // event_user_clock1
      {false, "_combo__TOP__4"},  // event_user_clock2
      {false, "_combo__TOP__4"},  // event_user_clock3
      {false, "_combo__TOP__4"},  // event_user_clock4
      {false, "_combo__TOP__4"},  // event_user_clock5
      {false, "_combo__TOP__4"},  // small_clock_178
      {false, "_combo__TOP__4"},  // small_reset_178
      {false, "_combo__TOP__4"},  // small_clock_219
      {false, "_combo__TOP__4"},  // small_clock_220
      {false, "_combo__TOP__4"},  // small_clock_307
      {false, "_combo__TOP__4"},  // small_clock_338
      {false, "_combo__TOP__4"},  // small_reset_307
      {false, "_combo__TOP__4"},  // small_reset_338
      {false, "_combo__TOP__4"},  // pin_clock_p0_0
      {false, "_combo__TOP__4"},  // pin_clock_p0_1
      {false, "_combo__TOP__4"},  // pin_clock_p0_2
      {false, "_combo__TOP__4"},  // pin_clock_p0_3
      {false, "_combo__TOP__4"},  // pin_clock_p0_4
      {false, "_combo__TOP__4"},  // pin_clock_p0_5
      {false, "_combo__TOP__4"},  // pin_clock_p0_6
      {false, "_combo__TOP__4"},  // pin_clock_p0_7
      {false, "_combo__TOP__4"},  // pin_clock_p1_0
      {false, "_combo__TOP__4"},  // pin_clock_p1_1
      {false, "_combo__TOP__4"},  // pin_clock_p1_2
      {false, "_combo__TOP__4"},  // pin_clock_p1_3
      {false, "_combo__TOP__4"},  // pin_clock_p1_4
      {false, "_combo__TOP__4"},  // pin_clock_p1_5
      {false, "_combo__TOP__4"},  // pin_clock_p1_6
      {false, "_combo__TOP__4"},  // pin_clock_p1_7
      {false, "_combo__TOP__4"},  // pin_clock_p2_0
      {false, "_combo__TOP__4"},  // pin_clock_p2_1
      {false, "_combo__TOP__4"},  // pin_clock_p2_2
      {false, "_combo__TOP__4"},  // pin_clock_p2_3
      {false, "_combo__TOP__4"},  // pin_clock_p2_4
      {false, "_combo__TOP__4"},  // pin_clock_p2_5
      {false, "_combo__TOP__4"},  // port_sync_reset
      {false, "_combo__TOP__4"},  // sense_reset_p0_2
      {false, "_combo__TOP__4"},  // edge_a_set_p0_2
      {false, "_combo__TOP__4"},  // edge_a_clear_p0_2
      {false, "_combo__TOP__4"},  // edge_b_set_p0_2
      {false, "_combo__TOP__4"},  // edge_b_clear_p0_2
      {false, "_combo__TOP__4"},  // sense_reset_p0_6
      {false, "_combo__TOP__4"},  // edge_a_set_p0_6
      {false, "_combo__TOP__4"},  // edge_a_clear_p0_6
      {false, "_combo__TOP__4"},  // edge_b_set_p0_6
      {false, "_combo__TOP__4"},  // edge_b_clear_p0_6
      {false, "_combo__TOP__4"},  // sense_reset_p1_2
      {false, "_combo__TOP__4"},  // edge_a_set_p1_2
      {false, "_combo__TOP__4"},  // edge_a_clear_p1_2
      {false, "_combo__TOP__4"},  // edge_b_set_p1_2
      {false, "_combo__TOP__4"},  // edge_b_clear_p1_2
      {false, "_combo__TOP__4"},  // sense_reset_p1_6
      {false, "_combo__TOP__4"},  // edge_a_set_p1_6
      {false, "_combo__TOP__4"},  // edge_a_clear_p1_6
      {false, "_combo__TOP__4"},  // edge_b_set_p1_6
      {false, "_combo__TOP__4"},  // edge_b_clear_p1_6
      {false, "_combo__TOP__4"},  // sense_reset_p2_2
      {false, "_combo__TOP__4"},  // edge_a_set_p2_2
      {false, "_combo__TOP__4"},  // edge_a_clear_p2_2
      {false, "_combo__TOP__4"},  // edge_b_set_p2_2
      {false, "_combo__TOP__4"},  // edge_b_clear_p2_2
      {false, "_combo__TOP__122"},  // cpu_clock
      {false, "_combo__TOP__122"},  // rom_clock
      {true, "_combo__TOP__122"},  // osc_reset
      {true, "_combo__TOP__122"},  // osc_clear0
      {true, "_combo__TOP__122"},  // osc_clear1
      {true, "_combo__TOP__122"},  // osc_clear2
      {true, "_combo__TOP__122"},  // osc_clear3
      {false, "_combo__TOP__122"},  // mc_sync_clock0
      {false, "_combo__TOP__122"},  // mc_sync_clock1
      {false, "_combo__TOP__122"},  // mc_sync_clock2
      {false, "_combo__TOP__122"},  // mc_sync_clock3
      {false, "_combo__TOP__122"},  // mc_sync_clock4
      {false, "_combo__TOP__122"},  // mc_copy_clock0
      {false, "_combo__TOP__122"},  // mc_copy_clock1
      {false, "_combo__TOP__122"},  // mc_copy_clock2
      {false, "_combo__TOP__122"},  // mc_copy_clock3
      {false, "_combo__TOP__122"},  // mc_copy_clock4
      {false, "_combo__TOP__122"},  // wdt_stage0
      {false, "_combo__TOP__122"},  // wdt_stage1
      {false, "_combo__TOP__122"},  // wdt_stage2
      {false, "_combo__TOP__122"},  // wdt_stage3
      {false, "_combo__TOP__122"},  // wdt_stage4
      {false, "_combo__TOP__122"},  // wdt_stage5
      {false, "_combo__TOP__122"},  // wdt_stage6
      {false, "_combo__TOP__122"},  // wdt_stage7
      {false, "_combo__TOP__122"},  // wdt_stage8
      {false, "_combo__TOP__122"},  // wdt_stage9
      {false, "_combo__TOP__122"},  // wdt_stage10
      {false, "_combo__TOP__122"},  // wdt_stage11
      {false, "_combo__TOP__122"},  // wdt_stage12
      {false, "_combo__TOP__122"},  // wdt_stage13
      {false, "_combo__TOP__122"},  // wdt_clock
      {true, "_combo__TOP__122"},  // periph_domain_clock0
      {true, "_combo__TOP__122"},  // periph_domain_clock1
      {true, "_combo__TOP__122"},  // periph_domain_clock2
      {true, "_combo__TOP__122"},  // periph_domain_clock3
      {true, "_combo__TOP__122"},  // periph_domain_clock4
      {true, "_combo__TOP__122"},  // cpu_bus_domain_clock
      {true, "_combo__TOP__122"},  // presc_copy_clock
      {false, "_combo__TOP__122"},  // cfg_delay_clock
      {false, "_combo__TOP__122"},  // dbg_third_clock
      {false, "_combo__TOP__122"},  // dbg_gated_clock0
      {false, "_combo__TOP__122"},  // dbg_gated_clock1
      {false, "_combo__TOP__122"},  // dbg_gated_clock2
      {false, "_combo__TOP__122"},  // dbg_gated_clock3
      {false, "_combo__TOP__122"},  // dbg_gated_clock4
      {false, "_combo__TOP__122"},  // bus_xor_clock
      {false, "_combo__TOP__122"},  // nvm_reg_clock
      {false, "_combo__TOP__122"},  // nvm_engine_clock
      {false, "_combo__TOP__122"},  // nvm_timer_clock
      {false, "_combo__TOP__122"},  // nvm_side_clock
      {false, "_combo__TOP__122"},  // nvm_side_reset
      {false, "_combo__TOP__122"},  // nvm_side_clock2
      {false, "_combo__TOP__122"},  // cfg_clock
      {false, "_combo__TOP__122"},  // prescaler_clock
      {false, "_combo__TOP__122"},  // dbg_clock
      {false, "_combo__TOP__122"},  // dbg_reset_n
      {false, "_combo__TOP__122"},  // dbg_second_clock
      {false, "_combo__TOP__122"},  // dbg_reset_b_n
      {false, "_combo__TOP__122"},  // dbg_seq_clock
      {false, "_combo__TOP__122"},  // dbg_shift_clock
      {false, "_combo__TOP__122"},  // dbg_shift_clear
      {false, "_combo__TOP__122"},  // dbg_shift_clear2
      {false, "_combo__TOP__122"},  // dbg_flag_c_clock
      {false, "_combo__TOP__122"},  // dbg_flag_c_clear
      {false, "_combo__TOP__122"},  // dbg_flag_d_clock
      {false, "_combo__TOP__122"},  // dbg_flag_d_clear
      {false, "_combo__TOP__122"},  // dbg_flag_f_clock
      {false, "_combo__TOP__122"},  // dbg_flag_f_clear
      {false, "_combo__TOP__122"},  // dbg_flag_g_clock
      {false, "_combo__TOP__122"},  // dbg_flag_g_clear
      {false, "_combo__TOP__122"},  // dbg_flag_h_clock
      {false, "_combo__TOP__122"},  // dbg_flag_h_clear
      {false, "_combo__TOP__122"},  // dbg_flag_i_clock
      {false, "_combo__TOP__122"},  // dbg_flag_i_clear
      {false, "_combo__TOP__122"},  // mc_count_reset
      {true, "_combo__TOP__247"},  // seen_reset_a
      {true, "_combo__TOP__247"},  // seen_reset_b
      {true, "_combo__TOP__247"},  // sm7_reset
      {true, "_combo__TOP__247"},  // sm3_reset
      {true, "_combo__TOP__247"},  // osc3_second_clear
      {true, "_combo__TOP__247"},  // sleep_domain_set
      {true, "_combo__TOP__247"},  // presc_toggle_clock
      {false, "_combo__TOP__247"},  // ser_flag_a_set
      {false, "_combo__TOP__247"},  // ser_flag_b_clear
      {false, "_combo__TOP__247"},  // ser_flag_c_clear
      {false, "_combo__TOP__247"},  // ser_flag_d_clear
      {false, "_combo__TOP__247"},  // ser_flag_e_clear
      {false, "_combo__TOP__247"},  // ser_phase_set
      {false, "_combo__TOP__247"},  // ser_pin_clear
      {false, "_combo__TOP__247"},  // ser_pin_clear2
      {false, "_combo__TOP__247"},  // nvm_sleep_net
      {true, "_combo__TOP__311"},  // osc3_reset2_set
      {true, "_combo__TOP__311"},  // dbg_reset_sync_set
      {true, "_combo__TOP__311"},  // dbg_sync_a_clear
      {true, "_combo__TOP__343"},  // wdt_cfg_reset
      {true, "_combo__TOP__343"},  // wdt_halt_reset
      {true, "_combo__TOP__343"},  // wdt_count_reset
      {false, "_combo__TOP__405"},  // capt0_in_a_clock
      {false, "_combo__TOP__405"},  // capt0_in_a_clear
      {false, "_combo__TOP__405"},  // capt0_in_b_clock
      {false, "_combo__TOP__405"},  // capt0_in_b_clear
      {false, "_combo__TOP__405"},  // capt1_in_a_clock
      {false, "_combo__TOP__405"},  // capt1_in_a_clear
      {false, "_combo__TOP__405"},  // capt1_in_b_clock
      {false, "_combo__TOP__405"},  // capt1_in_b_clear
      {true, "_combo__TOP__430"},  // mc_count_stage0
      {true, "_combo__TOP__430"},  // mc_count_stage1
      {true, "_combo__TOP__430"},  // mc_count_stage2
      {true, "_combo__TOP__430"},  // mc_count_stage3
      {true, "_combo__TOP__430"},  // mc_count_stage4
      {true, "_combo__TOP__430"},  // mc_count_stage5
      {true, "_combo__TOP__430"},  // mc_count_stage6
      {false, "_combo__TOP__343"},  // comp_edge_a_clock
      {false, "_combo__TOP__343"},  // comp_edge_a_clear
      {false, "_combo__TOP__343"},  // comp_edge_b_clock
      {false, "_combo__TOP__343"},  // comp_edge_b_clear
      {false, "_combo__TOP__343"},  // adc_in_clock
      {false, "_combo__TOP__343"},  // adc_in_clear
      {false, "_combo__TOP__343"},  // rtc_flag_clear
      {false, "_combo__TOP__496"},  // ccl_cap_a_set0
      {false, "_combo__TOP__496"},  // ccl_cap_a_clear0
      {false, "_combo__TOP__496"},  // ccl_cap_b_set0
      {false, "_combo__TOP__496"},  // ccl_cap_b_clear0
      {false, "_combo__TOP__496"},  // ccl_cap_a_set1
      {false, "_combo__TOP__496"},  // ccl_cap_a_clear1
      {false, "_combo__TOP__496"},  // ccl_cap_b_set1
      {false, "_combo__TOP__496"},  // ccl_cap_b_clear1
      {false, "_combo__TOP__496"},  // ccl_cap_a_set2
      {false, "_combo__TOP__496"},  // ccl_cap_a_clear2
      {false, "_combo__TOP__496"},  // ccl_cap_b_set2
      {false, "_combo__TOP__496"},  // ccl_cap_b_clear2
      {false, "_combo__TOP__496"},  // ccl_cap_a_set3
      {false, "_combo__TOP__496"},  // ccl_cap_a_clear3
      {false, "_combo__TOP__496"},  // ccl_cap_b_set3
      {false, "_combo__TOP__496"},  // ccl_cap_b_clear3
      {true, "_combo__TOP__566"},  // cpu_bus_domain_set
      {true, "_combo__TOP__566"},  // periph_domain_set0
      {true, "_combo__TOP__566"},  // periph_domain_set1
      {true, "_combo__TOP__566"},  // periph_domain_set2
      {true, "_combo__TOP__566"},  // periph_domain_set3
      {true, "_combo__TOP__566"},  // periph_domain_set4
      {true, "_combo__TOP__566"},  // nvm_release_net
      {true, "_combo__TOP__572"},  // osc_request0
      {true, "_combo__TOP__572"},  // osc_request1
      {true, "_combo__TOP__572"},  // osc_request2
      {true, "_combo__TOP__572"},  // osc_request3
      {true, "clock_gating_tail"},  // usart0_request
      {true, "clock_gating_tail"},  // usart1_request
  }};

  // One pass, in order.
  static constexpr std::array<Step, 416> kSteps = {{
      {&Vsim_top::_sequent__TOP__2, "_sequent__TOP__2", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::_combo__TOP__4, "_combo__TOP__4", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__5, "_sequent__TOP__5", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::rstsync_line0, "rstsync_line0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::rst_input0)})},
      {&Vsim_top::rstsync_line1, "rstsync_line1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::rst_input1)})},
      {&Vsim_top::rstsync_line2, "rstsync_line2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::rst_input2)})},
      {&Vsim_top::clkctrl_registers, "clkctrl_registers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::clkctrl_reset)})},
      {&Vsim_top::rstctrl_registers, "rstctrl_registers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::rstctrl_clock)})},
      {&Vsim_top::rstctrl_soft_reset, "rstctrl_soft_reset", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::_sequent__TOP__13, "_sequent__TOP__13", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sram_write_clock)})},
      {&Vsim_top::_sequent__TOP__27, "_sequent__TOP__27", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::timer_clock)})},
      {&Vsim_top::_sequent__TOP__28, "_sequent__TOP__28", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::serial_reset)})},
      {&Vsim_top::_sequent__TOP__29, "_sequent__TOP__29", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::serial_clock)})},
      {&Vsim_top::_sequent__TOP__32, "_sequent__TOP__32", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart1_clock), kivo::eval::rise(slot::usart1_reset)})},
      {&Vsim_top::_sequent__TOP__35, "_sequent__TOP__35", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart0_clock), kivo::eval::rise(slot::usart0_reset)})},
      {&Vsim_top::_sequent__TOP__44, "_sequent__TOP__44", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock2), kivo::eval::rise(slot::osc_clear2)})},
      {&Vsim_top::_sequent__TOP__48, "_sequent__TOP__48", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock1), kivo::eval::rise(slot::osc_clear1)})},
      {&Vsim_top::_sequent__TOP__56, "_sequent__TOP__56", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::irq_clock)})},
      {&Vsim_top::_sequent__TOP__57, "_sequent__TOP__57", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::event_clock)})},
      {&Vsim_top::_sequent__TOP__58, "_sequent__TOP__58", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pinmux_clock)})},
      {&Vsim_top::_sequent__TOP__62, "_sequent__TOP__62", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::_sequent__TOP__63, "_sequent__TOP__63", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_reg_clock)})},
      {&Vsim_top::_sequent__TOP__64, "_sequent__TOP__64", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart1_clock)})},
      {&Vsim_top::_sequent__TOP__65, "_sequent__TOP__65", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart0_clock)})},
      {&Vsim_top::_sequent__TOP__70, "_sequent__TOP__70", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comparator_reg_clock)})},
      {&Vsim_top::_sequent__TOP__72, "_sequent__TOP__72", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::adc_clock)})},
      {&Vsim_top::_sequent__TOP__73, "_sequent__TOP__73", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::adc_clock)})},
      {&Vsim_top::_sequent__TOP__76, "_sequent__TOP__76", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_clock), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::port_edge_a_p0_2, "port_edge_a_p0_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_a_set_p0_2), kivo::eval::rise(slot::edge_a_clear_p0_2)})},
      {&Vsim_top::port_edge_b_p0_2, "port_edge_b_p0_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_b_set_p0_2), kivo::eval::rise(slot::edge_b_clear_p0_2)})},
      {&Vsim_top::port_edge_a_p0_6, "port_edge_a_p0_6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_a_set_p0_6), kivo::eval::rise(slot::edge_a_clear_p0_6)})},
      {&Vsim_top::port_edge_b_p0_6, "port_edge_b_p0_6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_b_set_p0_6), kivo::eval::rise(slot::edge_b_clear_p0_6)})},
      {&Vsim_top::port_edge_a_p1_2, "port_edge_a_p1_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_a_set_p1_2), kivo::eval::rise(slot::edge_a_clear_p1_2)})},
      {&Vsim_top::port_edge_b_p1_2, "port_edge_b_p1_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_b_set_p1_2), kivo::eval::rise(slot::edge_b_clear_p1_2)})},
      {&Vsim_top::port_edge_a_p1_6, "port_edge_a_p1_6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_a_set_p1_6), kivo::eval::rise(slot::edge_a_clear_p1_6)})},
      {&Vsim_top::port_edge_b_p1_6, "port_edge_b_p1_6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_b_set_p1_6), kivo::eval::rise(slot::edge_b_clear_p1_6)})},
      {&Vsim_top::port_edge_a_p2_2, "port_edge_a_p2_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_a_set_p2_2), kivo::eval::rise(slot::edge_a_clear_p2_2)})},
      {&Vsim_top::port_edge_b_p2_2, "port_edge_b_p2_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::edge_b_set_p2_2), kivo::eval::rise(slot::edge_b_clear_p2_2)})},
      {&Vsim_top::clock_seen_a, "clock_seen_a", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::check_clock_a), kivo::eval::rise(slot::seen_reset_a)})},
      {&Vsim_top::clock_seen_b, "clock_seen_b", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::check_clock_b), kivo::eval::rise(slot::seen_reset_b)})},
      {&Vsim_top::clock_seen_any, "clock_seen_any", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::check_clock_a), kivo::eval::rise(slot::seen_reset_a), kivo::eval::rise(slot::check_clock_b), kivo::eval::rise(slot::seen_reset_b)})},
      {&Vsim_top::osc_reset_sync0, "osc_reset_sync0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock0), kivo::eval::rise(slot::osc_reset)})},
      {&Vsim_top::osc_reset_sync1, "osc_reset_sync1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock1), kivo::eval::rise(slot::osc_reset)})},
      {&Vsim_top::osc_reset_sync2, "osc_reset_sync2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock2), kivo::eval::rise(slot::osc_reset)})},
      {&Vsim_top::osc_reset_sync3, "osc_reset_sync3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock3), kivo::eval::rise(slot::osc_reset)})},
      {&Vsim_top::osc_reset_sync4, "osc_reset_sync4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc3_second_clock), kivo::eval::rise(slot::osc_reset)})},
      {&Vsim_top::osc_request_sync0, "osc_request_sync0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock0), kivo::eval::rise(slot::osc_request0)})},
      {&Vsim_top::osc_input_sync0, "osc_input_sync0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::osc_clock0), kivo::eval::rise(slot::osc_clear0)})},
      {&Vsim_top::osc_request_sync1, "osc_request_sync1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock1), kivo::eval::rise(slot::osc_request1)})},
      {&Vsim_top::osc_input_sync1, "osc_input_sync1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::osc_clock1), kivo::eval::rise(slot::osc_clear1)})},
      {&Vsim_top::osc_request_sync2, "osc_request_sync2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock2), kivo::eval::rise(slot::osc_request2)})},
      {&Vsim_top::osc_input_sync2, "osc_input_sync2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::osc_clock2), kivo::eval::rise(slot::osc_clear2)})},
      {&Vsim_top::osc_request_sync3, "osc_request_sync3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock3), kivo::eval::rise(slot::osc_request3)})},
      {&Vsim_top::osc_input_sync3, "osc_input_sync3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::osc_clock3), kivo::eval::rise(slot::osc_clear3)})},
      {&Vsim_top::osc0_startup, "osc0_startup", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock0), kivo::eval::rise(slot::osc_clear0)})},
      {&Vsim_top::osc3_run, "osc3_run", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock3), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::osc_request3), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::osc3_gate, "osc3_gate", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc3_second_clock), kivo::eval::rise(slot::osc3_second_clear)})},
      {&Vsim_top::osc3_status, "osc3_status", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc3_status_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::osc3_startup_tap, "osc3_startup_tap", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage0), kivo::eval::rise(slot::ripple_stage1), kivo::eval::rise(slot::ripple_stage2), kivo::eval::rise(slot::ripple_stage3), kivo::eval::rise(slot::ripple_stage4), kivo::eval::rise(slot::ripple_stage5), kivo::eval::rise(slot::ripple_stage6), kivo::eval::rise(slot::ripple_stage7), kivo::eval::rise(slot::ripple_stage8), kivo::eval::rise(slot::ripple_stage9), kivo::eval::rise(slot::ripple_stage10), kivo::eval::rise(slot::ripple_stage11), kivo::eval::rise(slot::ripple_stage12), kivo::eval::rise(slot::ripple_stage13), kivo::eval::rise(slot::ripple_stage14), kivo::eval::rise(slot::ripple_stage15), kivo::eval::rise(slot::ripple_stage16), kivo::eval::rise(slot::divider_reset), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::clock_gate_request, "clock_gate_request", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::source_clock0), kivo::eval::fall(slot::source_clock1), kivo::eval::fall(slot::source_clock2), kivo::eval::fall(slot::source_clock3), kivo::eval::rise(slot::clkctrl_reset), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::clock_gate_sync0, "clock_gate_sync0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::source_clock0), kivo::eval::rise(slot::clkctrl_reset)})},
      {&Vsim_top::clock_gate_sync1, "clock_gate_sync1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::source_clock1), kivo::eval::rise(slot::clkctrl_reset)})},
      {&Vsim_top::clock_gate_sync2, "clock_gate_sync2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::source_clock2), kivo::eval::rise(slot::clkctrl_reset)})},
      {&Vsim_top::clock_gate_sync3, "clock_gate_sync3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::source_clock3), kivo::eval::rise(slot::clkctrl_reset)})},
      {&Vsim_top::clock_permit, "clock_permit", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::source_clock0), kivo::eval::fall(slot::source_clock1), kivo::eval::fall(slot::source_clock2), kivo::eval::fall(slot::source_clock3), kivo::eval::rise(slot::clkctrl_reset)})},
      {&Vsim_top::clock_running_copy0, "clock_running_copy0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::copy_clock0)})},
      {&Vsim_top::clock_running_copy1, "clock_running_copy1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::copy_clock1)})},
      {&Vsim_top::clock_running_copy2, "clock_running_copy2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::copy_clock2)})},
      {&Vsim_top::clock_running_copy3, "clock_running_copy3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::copy_clock3)})},
      {&Vsim_top::clock_aux_select, "clock_aux_select", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::aux_select_clock)})},
      {&Vsim_top::sm_count7_bit0, "sm_count7_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm7_stage0), kivo::eval::rise(slot::sm7_reset)})},
      {&Vsim_top::sm_count7_bit1, "sm_count7_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm7_stage1), kivo::eval::rise(slot::sm7_reset)})},
      {&Vsim_top::sm_count7_bit2, "sm_count7_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm7_stage2), kivo::eval::rise(slot::sm7_reset)})},
      {&Vsim_top::sm_count7_bit3, "sm_count7_bit3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm7_stage3), kivo::eval::rise(slot::sm7_reset)})},
      {&Vsim_top::sm_count7_bit4, "sm_count7_bit4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm7_stage4), kivo::eval::rise(slot::sm7_reset)})},
      {&Vsim_top::sm_count7_bit5, "sm_count7_bit5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm7_stage5), kivo::eval::rise(slot::sm7_reset)})},
      {&Vsim_top::sm_count7_bit6, "sm_count7_bit6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm7_stage6), kivo::eval::rise(slot::sm7_reset)})},
      {&Vsim_top::sm_count3_bit0, "sm_count3_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm3_stage0), kivo::eval::rise(slot::sm3_reset)})},
      {&Vsim_top::sm_count3_bit1, "sm_count3_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm3_stage1), kivo::eval::rise(slot::sm3_reset)})},
      {&Vsim_top::sm_count3_bit2, "sm_count3_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm3_stage2), kivo::eval::rise(slot::sm3_reset)})},
      {&Vsim_top::sm_count3_enable, "sm_count3_enable", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sm3_enable_clock), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::presc_toggle, "presc_toggle", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::presc_toggle_clock), kivo::eval::rise(slot::clkctrl_reset)})},
      {&Vsim_top::presc_out_copy, "presc_out_copy", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::presc_copy_clock)})},
      {&Vsim_top::osc_flag_sync, "osc_flag_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_flag_clock), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::bus_flag_sync, "bus_flag_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::bus_flag_clock), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::domain_reset_osc3, "domain_reset_osc3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::osc_clock3), kivo::eval::rise(slot::osc3_reset2_set)})},
      {&Vsim_top::domain_reset_sleep, "domain_reset_sleep", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sleep_domain_clock), kivo::eval::rise(slot::sleep_domain_set)})},
      {&Vsim_top::domain_reset_cpu_bus, "domain_reset_cpu_bus", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cpu_bus_domain_clock), kivo::eval::rise(slot::cpu_bus_domain_set)})},
      {&Vsim_top::domain_reset_periph0, "domain_reset_periph0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::periph_domain_clock0), kivo::eval::rise(slot::periph_domain_set0)})},
      {&Vsim_top::domain_reset_periph1, "domain_reset_periph1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::periph_domain_clock1), kivo::eval::rise(slot::periph_domain_set1)})},
      {&Vsim_top::domain_reset_periph2, "domain_reset_periph2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::periph_domain_clock2), kivo::eval::rise(slot::periph_domain_set2)})},
      {&Vsim_top::domain_reset_periph3, "domain_reset_periph3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::periph_domain_clock3), kivo::eval::rise(slot::periph_domain_set3)})},
      {&Vsim_top::domain_reset_periph4, "domain_reset_periph4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::periph_domain_clock4), kivo::eval::rise(slot::periph_domain_set4)})},
      {&Vsim_top::usart0_clock_ack, "usart0_clock_ack", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart0_request), kivo::eval::rise(slot::usart0_ack_clock)})},
      {&Vsim_top::usart1_clock_ack, "usart1_clock_ack", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart1_request), kivo::eval::rise(slot::usart1_ack_clock)})},
      {&Vsim_top::_combo__TOP__122, "_combo__TOP__122", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::osc_register_a, "osc_register_a", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::osc_register_b, "osc_register_b", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::monitor_registers, "monitor_registers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::monitor_flag, "monitor_flag", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::monitor_set)})},
      {&Vsim_top::reference_register, "reference_register", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::sleep_register, "sleep_register", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::sleep_reg_clock)})},
      {&Vsim_top::_sequent__TOP__126, "_sequent__TOP__126", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::serial_reset)})},
      {&Vsim_top::_multiclk__TOP__131, "_multiclk__TOP__131", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pinmux_clock), kivo::eval::rise(slot::pinmux_clock2)})},
      {&Vsim_top::_multiclk__TOP__134, "_multiclk__TOP__134", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart1_clock), kivo::eval::rise(slot::usart1_source_clock)})},
      {&Vsim_top::_multiclk__TOP__135, "_multiclk__TOP__135", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart0_clock), kivo::eval::rise(slot::usart0_source_clock)})},
      {&Vsim_top::_sequent__TOP__136, "_sequent__TOP__136", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::adc_clock)})},
      {&Vsim_top::ripple_divider_stage0, "ripple_divider_stage0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage0), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage1, "ripple_divider_stage1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage1), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage2, "ripple_divider_stage2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage2), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage3, "ripple_divider_stage3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage3), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage4, "ripple_divider_stage4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage4), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage5, "ripple_divider_stage5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage5), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage6, "ripple_divider_stage6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage6), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage7, "ripple_divider_stage7", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage7), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage8, "ripple_divider_stage8", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage8), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage9, "ripple_divider_stage9", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage9), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage10, "ripple_divider_stage10", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage10), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage11, "ripple_divider_stage11", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage11), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage12, "ripple_divider_stage12", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage12), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage13, "ripple_divider_stage13", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage13), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage14, "ripple_divider_stage14", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage14), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage15, "ripple_divider_stage15", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage15), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::ripple_divider_stage16, "ripple_divider_stage16", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage16), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::_sequent__TOP__178, "_sequent__TOP__178", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::small_clock_178), kivo::eval::rise(slot::small_reset_178)})},
      {&Vsim_top::_sequent__TOP__190, "_sequent__TOP__190", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cpu_clock)})},
      {&Vsim_top::_sequent__TOP__196, "_sequent__TOP__196", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::nvm_reg_clock)})},
      {&Vsim_top::nvm_register_port, "nvm_register_port", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::nvm_lock_write_enable, "nvm_lock_write_enable", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock)})},
      {&Vsim_top::nvm_unlock, "nvm_unlock", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_n)})},
      {&Vsim_top::nvm_address_decode, "nvm_address_decode", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::nvm_section_check, "nvm_section_check", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset), kivo::eval::rise(slot::cpu_clock)})},
      {&Vsim_top::nvm_debug_gates, "nvm_debug_gates", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::dbg_second_clock)})},
      {&Vsim_top::nvm_address_step, "nvm_address_step", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset), kivo::eval::rise(slot::cpu_clock)})},
      {&Vsim_top::_sequent__TOP__215, "_sequent__TOP__215", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_n)})},
      {&Vsim_top::_sequent__TOP__216, "_sequent__TOP__216", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_n)})},
      {&Vsim_top::dbgif_count_equal, "dbgif_count_equal", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_n)})},
      {&Vsim_top::_sequent__TOP__218, "_sequent__TOP__218", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_second_clock)})},
      {&Vsim_top::_sequent__TOP__219, "_sequent__TOP__219", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::small_clock_219)})},
      {&Vsim_top::_sequent__TOP__220, "_sequent__TOP__220", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::small_clock_220)})},
      {&Vsim_top::int_request_vector, "int_request_vector", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::timer_clock), kivo::eval::rise(slot::capt0_clock), kivo::eval::rise(slot::capt1_clock), kivo::eval::rise(slot::comparator_clock), kivo::eval::rise(slot::comparator_reg_clock), kivo::eval::rise(slot::adc_clock), kivo::eval::rise(slot::rtc_reg_clock), kivo::eval::rise(slot::usart0_clock), kivo::eval::rise(slot::usart1_clock), kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::ccl_clock), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::int_select, "int_select", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::timer_clock), kivo::eval::rise(slot::capt0_clock), kivo::eval::rise(slot::capt1_clock), kivo::eval::rise(slot::comparator_clock), kivo::eval::rise(slot::comparator_reg_clock), kivo::eval::rise(slot::adc_clock), kivo::eval::rise(slot::rtc_reg_clock), kivo::eval::rise(slot::usart0_clock), kivo::eval::rise(slot::usart1_clock), kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::ccl_clock), kivo::eval::fall(slot::ccl_reset_n), kivo::eval::rise(slot::irq_clock)})},
      {&Vsim_top::int_allowed, "int_allowed", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::irq_clock), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::int_take, "int_take", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::timer_clock), kivo::eval::rise(slot::capt0_clock), kivo::eval::rise(slot::capt1_clock), kivo::eval::rise(slot::comparator_clock), kivo::eval::rise(slot::comparator_reg_clock), kivo::eval::rise(slot::adc_clock), kivo::eval::rise(slot::rtc_reg_clock), kivo::eval::rise(slot::usart0_clock), kivo::eval::rise(slot::usart1_clock), kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::ccl_clock), kivo::eval::fall(slot::ccl_reset_n), kivo::eval::rise(slot::irq_clock), kivo::eval::rise(slot::cpu_clock)})},
      {&Vsim_top::int_vector_address, "int_vector_address", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::irq_clock), kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::int_sel_flags, "int_sel_flags", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::irq_clock), kivo::eval::rise(slot::cpu_clock)})},
      {&Vsim_top::int_sel_ready, "int_sel_ready", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::irq_clock), kivo::eval::rise(slot::cpu_clock), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::int_sel_nvm, "int_sel_nvm", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cpu_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::irq_clock)})},
      {&Vsim_top::wdt_config, "wdt_config", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_clock), kivo::eval::rise(slot::wdt_cfg_reset)})},
      {&Vsim_top::wdt_halt_sync, "wdt_halt_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_clock), kivo::eval::rise(slot::wdt_halt_reset)})},
      {&Vsim_top::wdt_counter_bit0, "wdt_counter_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage0), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit1, "wdt_counter_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage1), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit2, "wdt_counter_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage2), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit3, "wdt_counter_bit3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage3), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit4, "wdt_counter_bit4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage4), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit5, "wdt_counter_bit5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage5), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit6, "wdt_counter_bit6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage6), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit7, "wdt_counter_bit7", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage7), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit8, "wdt_counter_bit8", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage8), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit9, "wdt_counter_bit9", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage9), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit10, "wdt_counter_bit10", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage10), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit11, "wdt_counter_bit11", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage11), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit12, "wdt_counter_bit12", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage12), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_counter_bit13, "wdt_counter_bit13", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_stage13), kivo::eval::rise(slot::wdt_count_reset)})},
      {&Vsim_top::wdt_cpu_request, "wdt_cpu_request", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_clock), kivo::eval::rise(slot::second_reset)})},
      {&Vsim_top::wdt_reset_request, "wdt_reset_request", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::wdt_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::second_reset), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::cpu_debug_request, "cpu_debug_request", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::rise(slot::dbg_second_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::prescaler, "prescaler", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::prescaler_clock), kivo::eval::rise(slot::clkctrl_reset)})},
      {&Vsim_top::_combo__TOP__247, "_combo__TOP__247", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__249, "_sequent__TOP__249", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::serial_clock)})},
      {&Vsim_top::_multiclk__TOP__250, "_multiclk__TOP__250", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::adc_clock), kivo::eval::rise(slot::adc_clock2)})},
      {&Vsim_top::_sequent__TOP__254, "_sequent__TOP__254", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ripple_stage0), kivo::eval::rise(slot::ripple_stage1), kivo::eval::rise(slot::ripple_stage2), kivo::eval::rise(slot::ripple_stage3), kivo::eval::rise(slot::ripple_stage4), kivo::eval::rise(slot::ripple_stage5), kivo::eval::rise(slot::ripple_stage6), kivo::eval::rise(slot::ripple_stage7), kivo::eval::rise(slot::ripple_stage8), kivo::eval::rise(slot::ripple_stage9), kivo::eval::rise(slot::ripple_stage10), kivo::eval::rise(slot::ripple_stage11), kivo::eval::rise(slot::ripple_stage12), kivo::eval::rise(slot::ripple_stage13), kivo::eval::rise(slot::ripple_stage14), kivo::eval::rise(slot::ripple_stage15), kivo::eval::rise(slot::ripple_stage16), kivo::eval::rise(slot::divider_reset)})},
      {&Vsim_top::_sequent__TOP__263, "_sequent__TOP__263", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cpu_clock)})},
      {&Vsim_top::_sequent__TOP__265, "_sequent__TOP__265", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rom_clock)})},
      {&Vsim_top::_sequent__TOP__266, "_sequent__TOP__266", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_side_clock), kivo::eval::rise(slot::nvm_side_reset)})},
      {&Vsim_top::_sequent__TOP__297, "_sequent__TOP__297", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_n)})},
      {&Vsim_top::_sequent__TOP__298, "_sequent__TOP__298", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_n)})},
      {&Vsim_top::_sequent__TOP__304, "_sequent__TOP__304", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_count_clock), kivo::eval::rise(slot::rtc_reset)})},
      {&Vsim_top::_sequent__TOP__306, "_sequent__TOP__306", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_second_clock), kivo::eval::rise(slot::rtc_reset)})},
      {&Vsim_top::_sequent__TOP__307, "_sequent__TOP__307", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::small_clock_307), kivo::eval::rise(slot::small_reset_307)})},
      {&Vsim_top::_sequent__TOP__308, "_sequent__TOP__308", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::memscan_clock)})},
      {&Vsim_top::dbgif_reset_sync, "dbgif_reset_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::rise(slot::dbg_reset_sync_set)})},
      {&Vsim_top::dbgif_clock_flags, "dbgif_clock_flags", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_b_n)})},
      {&Vsim_top::dbgif_sync_a_copy, "dbgif_sync_a_copy", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::rise(slot::dbg_sync_a_clear)})},
      {&Vsim_top::dbgif_cmd_field, "dbgif_cmd_field", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_n)})},
      {&Vsim_top::dbgif_second_syncs, "dbgif_second_syncs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_second_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::dbgif_flag_c, "dbgif_flag_c", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_flag_c_clock), kivo::eval::rise(slot::dbg_flag_c_clear)})},
      {&Vsim_top::dbgif_flag_d, "dbgif_flag_d", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_flag_d_clock), kivo::eval::rise(slot::dbg_flag_d_clear)})},
      {&Vsim_top::dbgif_third_flags, "dbgif_third_flags", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_third_clock), kivo::eval::fall(slot::dbg_reset_b_n)})},
      {&Vsim_top::dbgif_either, "dbgif_either", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_third_clock), kivo::eval::fall(slot::dbg_reset_b_n), kivo::eval::rise(slot::dbg_flag_d_clock), kivo::eval::rise(slot::dbg_flag_d_clear)})},
      {&Vsim_top::dbgif_event_copy, "dbgif_event_copy", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_third_clock)})},
      {&Vsim_top::dbgif_event_flag2, "dbgif_event_flag2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_third_clock), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::dbgif_shift5, "dbgif_shift5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_shift_clock), kivo::eval::rise(slot::dbg_shift_clear)})},
      {&Vsim_top::dbgif_shift_seen, "dbgif_shift_seen", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::dbg_shift_clock), kivo::eval::rise(slot::dbg_shift_clear2)})},
      {&Vsim_top::dbgif_flag_f, "dbgif_flag_f", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_flag_f_clock), kivo::eval::rise(slot::dbg_flag_f_clear)})},
      {&Vsim_top::dbgif_flag_g, "dbgif_flag_g", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_flag_g_clock), kivo::eval::rise(slot::dbg_flag_g_clear)})},
      {&Vsim_top::dbgif_flag_h, "dbgif_flag_h", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_flag_h_clock), kivo::eval::rise(slot::dbg_flag_h_clear)})},
      {&Vsim_top::dbgif_flag_i, "dbgif_flag_i", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::dbg_flag_i_clock), kivo::eval::rise(slot::dbg_flag_i_clear)})},
      {&Vsim_top::dbgif_cfg_loaded, "dbgif_cfg_loaded", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cfg_clock)})},
      {&Vsim_top::dbgif_cfg_flag, "dbgif_cfg_flag", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_b_n), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::dbgif_cfg_flag2, "dbgif_cfg_flag2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_second_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset), kivo::eval::rise(slot::dbg_shift_clear2), kivo::eval::fall(slot::dbg_shift_clock)})},
      {&Vsim_top::dbgif_cfg_flag3, "dbgif_cfg_flag3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_b_n), kivo::eval::rise(slot::dbg_flag_g_clock), kivo::eval::rise(slot::dbg_flag_g_clear)})},
      {&Vsim_top::dbgif_lock_flags, "dbgif_lock_flags", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_b_n), kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::dbgif_access_flags, "dbgif_access_flags", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::fall(slot::dbg_reset_b_n), kivo::eval::rise(slot::osc_reg_reset), kivo::eval::fall(slot::dbg_gated_clock0), kivo::eval::fall(slot::dbg_gated_clock1), kivo::eval::fall(slot::dbg_gated_clock2), kivo::eval::fall(slot::dbg_gated_clock3), kivo::eval::fall(slot::dbg_gated_clock4)})},
      {&Vsim_top::dbgif_access_sync, "dbgif_access_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::dbgif_merge_bytes, "dbgif_merge_bytes", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_second_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::bus_clock_registers, "bus_clock_registers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rom_clock)})},
      {&Vsim_top::_combo__TOP__311, "_combo__TOP__311", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__312, "_sequent__TOP__312", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::serial_reset)})},
      {&Vsim_top::_sequent__TOP__324, "_sequent__TOP__324", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::dbg_gated_clock0), kivo::eval::fall(slot::dbg_gated_clock1), kivo::eval::fall(slot::dbg_gated_clock2), kivo::eval::fall(slot::dbg_gated_clock3), kivo::eval::fall(slot::dbg_gated_clock4), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::_sequent__TOP__330, "_sequent__TOP__330", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_seq_clock)})},
      {&Vsim_top::_sequent__TOP__332, "_sequent__TOP__332", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::_sequent__TOP__338, "_sequent__TOP__338", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::small_clock_338), kivo::eval::rise(slot::small_reset_338)})},
      {&Vsim_top::_combo__TOP__343, "_combo__TOP__343", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__344, "_multiclk__TOP__344", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::serial_second_clock)})},
      {&Vsim_top::_multiclk__TOP__346, "_multiclk__TOP__346", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::serial_shift_clock), kivo::eval::rise(slot::serial_reset)})},
      {&Vsim_top::_multiclk__TOP__350, "_multiclk__TOP__350", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_sync_clock0), kivo::eval::rise(slot::mc_sync_clock1), kivo::eval::rise(slot::mc_sync_clock2), kivo::eval::rise(slot::mc_sync_clock3), kivo::eval::rise(slot::mc_sync_clock4)})},
      {&Vsim_top::nvm_engine, "nvm_engine", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_engine_clock), kivo::eval::rise(slot::nvm_reset)})},
      {&Vsim_top::nvm_wait_timer, "nvm_wait_timer", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_timer_clock)})},
      {&Vsim_top::_sequent__TOP__377, "_sequent__TOP__377", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::_sequent__TOP__380, "_sequent__TOP__380", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt1_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::_multiclk__TOP__382, "_multiclk__TOP__382", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::serial_bit_clock)})},
      {&Vsim_top::nvm_side_syncs, "nvm_side_syncs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::nvm_b1_ready, "nvm_b1_ready", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::nvm_b1_bits, "nvm_b1_bits", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::nvm_sleep_net)})},
      {&Vsim_top::nvm_release, "nvm_release", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::nvm_release_net)})},
      {&Vsim_top::nvm_pulse, "nvm_pulse", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::nvm_div_count, "nvm_div_count", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_side_clock), kivo::eval::rise(slot::nvm_side_reset)})},
      {&Vsim_top::nvm_flag_p, "nvm_flag_p", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::nvm_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::nvm_test_b6, "nvm_test_b6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::nvm_data_word, "nvm_data_word", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::nvm_engine_clock)})},
      {&Vsim_top::nvm_status_bits, "nvm_status_bits", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::nvm_side_clock), kivo::eval::rise(slot::nvm_side_clock2)})},
      {&Vsim_top::ser_flag_a, "ser_flag_a", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::ser_flag_a_set)})},
      {&Vsim_top::ser_flag_b, "ser_flag_b", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::ser_flag_b_clear)})},
      {&Vsim_top::ser_flag_c, "ser_flag_c", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::ser_flag_c_clear)})},
      {&Vsim_top::ser_flag_d, "ser_flag_d", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::ser_flag_d_clear)})},
      {&Vsim_top::ser_flag_e, "ser_flag_e", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::ser_flag_e_clear)})},
      {&Vsim_top::ser_phase, "ser_phase", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::ser_phase_set)})},
      {&Vsim_top::ser_counters, "ser_counters", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::sleep_domain_set)})},
      {&Vsim_top::ser_pin_low, "ser_pin_low", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ser_pin_clear), kivo::eval::fall(slot::serial_second_clock)})},
      {&Vsim_top::ser_pin_low2, "ser_pin_low2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ser_pin_clear2), kivo::eval::rise(slot::serial_second_clock)})},
      {&Vsim_top::ser_ack_n, "ser_ack_n", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::serial_bit_clock), kivo::eval::rise(slot::serial_second_clock)})},
      {&Vsim_top::ser_shift, "ser_shift", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_shift_clock), kivo::eval::rise(slot::sleep_domain_set)})},
      {&Vsim_top::ser_idle, "ser_idle", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::serial_bit_clock), kivo::eval::rise(slot::serial_clock), kivo::eval::rise(slot::serial_reset)})},
      {&Vsim_top::_combo__TOP__383, "_combo__TOP__383", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__390, "_sequent__TOP__390", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_second_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::_sequent__TOP__391, "_sequent__TOP__391", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_second_clock)})},
      {&Vsim_top::_sequent__TOP__392, "_sequent__TOP__392", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt1_second_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::_sequent__TOP__393, "_sequent__TOP__393", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt1_second_clock)})},
      {&Vsim_top::_sequent__TOP__394, "_sequent__TOP__394", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::event_clock)})},
      {&Vsim_top::_sequent__TOP__396, "_sequent__TOP__396", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_clock), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::_combo__TOP__405, "_combo__TOP__405", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__412, "_sequent__TOP__412", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_clock), kivo::eval::rise(slot::capt1_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::_multiclk__TOP__413, "_multiclk__TOP__413", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_copy_clock0), kivo::eval::rise(slot::mc_copy_clock1), kivo::eval::rise(slot::mc_copy_clock2), kivo::eval::rise(slot::mc_copy_clock3), kivo::eval::rise(slot::mc_copy_clock4)})},
      {&Vsim_top::_multiclk__TOP__359, "_multiclk__TOP__359", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_copy_clock0), kivo::eval::rise(slot::mc_copy_clock1)})},
      {&Vsim_top::_multiclk__TOP__362, "_multiclk__TOP__362", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_copy_clock2), kivo::eval::rise(slot::mc_copy_clock3), kivo::eval::rise(slot::mc_copy_clock4)})},
      {&Vsim_top::timer_prescale_tick, "timer_prescale_tick", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::timer_clock), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::capt0_input_a, "capt0_input_a", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_in_a_clock), kivo::eval::rise(slot::capt0_in_a_clear)})},
      {&Vsim_top::capt0_input_b, "capt0_input_b", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_in_b_clock), kivo::eval::rise(slot::capt0_in_b_clear)})},
      {&Vsim_top::capt0_input_sel, "capt0_input_sel", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::capt0_in_a_clock), kivo::eval::rise(slot::capt0_in_a_clear), kivo::eval::rise(slot::capt0_in_b_clock), kivo::eval::rise(slot::capt0_in_b_clear)})},
      {&Vsim_top::capt0_input_sync, "capt0_input_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_second_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::capt0_irq, "capt0_irq", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt0_clock), kivo::eval::rise(slot::capt0_second_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::capt0_event_sync, "capt0_event_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart0_source_clock), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::capt1_input_a, "capt1_input_a", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt1_in_a_clock), kivo::eval::rise(slot::capt1_in_a_clear)})},
      {&Vsim_top::capt1_input_b, "capt1_input_b", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt1_in_b_clock), kivo::eval::rise(slot::capt1_in_b_clear)})},
      {&Vsim_top::capt1_input_sel, "capt1_input_sel", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt1_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::capt1_in_a_clock), kivo::eval::rise(slot::capt1_in_a_clear), kivo::eval::rise(slot::capt1_in_b_clock), kivo::eval::rise(slot::capt1_in_b_clear)})},
      {&Vsim_top::capt1_input_sync, "capt1_input_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt1_second_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::capt1_irq, "capt1_irq", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::capt1_clock), kivo::eval::rise(slot::capt1_second_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::capt1_event_sync, "capt1_event_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart1_source_clock), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::mc_count7_bit0, "mc_count7_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_count_stage0), kivo::eval::rise(slot::mc_count_reset)})},
      {&Vsim_top::mc_count7_bit1, "mc_count7_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_count_stage1), kivo::eval::rise(slot::mc_count_reset)})},
      {&Vsim_top::mc_count7_bit2, "mc_count7_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_count_stage2), kivo::eval::rise(slot::mc_count_reset)})},
      {&Vsim_top::mc_count7_bit3, "mc_count7_bit3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_count_stage3), kivo::eval::rise(slot::mc_count_reset)})},
      {&Vsim_top::mc_count7_bit4, "mc_count7_bit4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_count_stage4), kivo::eval::rise(slot::mc_count_reset)})},
      {&Vsim_top::mc_count7_bit5, "mc_count7_bit5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_count_stage5), kivo::eval::rise(slot::mc_count_reset)})},
      {&Vsim_top::mc_count7_bit6, "mc_count7_bit6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_count_stage6), kivo::eval::rise(slot::mc_count_reset)})},
      {&Vsim_top::comparator_out, "comparator_out", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comparator_clock)})},
      {&Vsim_top::comparator_syncs, "comparator_syncs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comparator_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::comparator_edge_a, "comparator_edge_a", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comp_edge_a_clock), kivo::eval::rise(slot::comp_edge_a_clear)})},
      {&Vsim_top::comparator_edge_b, "comparator_edge_b", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comp_edge_b_clock), kivo::eval::rise(slot::comp_edge_b_clear)})},
      {&Vsim_top::comparator_edge_any, "comparator_edge_any", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comp_edge_a_clock), kivo::eval::rise(slot::comp_edge_a_clear), kivo::eval::rise(slot::comp_edge_b_clock), kivo::eval::rise(slot::comp_edge_b_clear)})},
      {&Vsim_top::comparator_flag, "comparator_flag", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comparator_reg_clock)})},
      {&Vsim_top::comparator_window, "comparator_window", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comparator_clock), kivo::eval::rise(slot::sleep_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::comparator_request, "comparator_request", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::comparator_clock), kivo::eval::rise(slot::comparator_reg_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::adc_flag_a, "adc_flag_a", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(slot::adc_clock)})},
      {&Vsim_top::adc_flag_b, "adc_flag_b", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::adc_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::adc_flag_c, "adc_flag_c", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::adc_clock), kivo::eval::rise(slot::adc_clock2), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::adc_in_flag, "adc_in_flag", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::adc_in_clock), kivo::eval::rise(slot::adc_in_clear)})},
      {&Vsim_top::adc_status_bit, "adc_status_bit", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::adc_clock), kivo::eval::rise(slot::adc_clock2), kivo::eval::rise(slot::adc_in_clock), kivo::eval::rise(slot::adc_in_clear), kivo::eval::rise(slot::sleep_reg_clock), kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::rtc_irq, "rtc_irq", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_reg_clock), kivo::eval::rise(slot::main_clock)})},
      {&Vsim_top::rtc_toggle_copies, "rtc_toggle_copies", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::rtc_write_masks, "rtc_write_masks", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_count_clock), kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::rtc_reset), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::rtc_counter_copies, "rtc_counter_copies", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_count_clock), kivo::eval::rise(slot::rtc_reset)})},
      {&Vsim_top::rtc_ctrl_masks, "rtc_ctrl_masks", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_reg_clock), kivo::eval::rise(slot::rtc_count_clock), kivo::eval::rise(slot::rtc_second_clock), kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::rtc_reset)})},
      {&Vsim_top::rtc_syncs, "rtc_syncs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_third_clock), kivo::eval::rise(slot::rtc_reset)})},
      {&Vsim_top::rtc_flag_c, "rtc_flag_c", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_flag_clear), kivo::eval::rise(slot::rtc_count_clock)})},
      {&Vsim_top::rtc_io_flag, "rtc_io_flag", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::rtc_reg_clock)})},
      {&Vsim_top::event_bit1, "event_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::check_clock_a), kivo::eval::rise(slot::seen_reset_a), kivo::eval::rise(slot::check_clock_b), kivo::eval::rise(slot::seen_reset_b), kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::cfg_delay, "cfg_delay", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cfg_delay_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::cfg_status_bit, "cfg_status_bit", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cfg_delay_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::mc_sync5_bit0, "mc_sync5_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_sync_clock0), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::mc_sync5_bit1, "mc_sync5_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_sync_clock1), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::mc_sync5_bit2, "mc_sync5_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_sync_clock2), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::mc_sync5_bit3, "mc_sync5_bit3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_sync_clock3), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::mc_sync5_bit4, "mc_sync5_bit4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_sync_clock4), kivo::eval::rise(slot::osc_reg_reset)})},
      {&Vsim_top::mc_copy5_bit0, "mc_copy5_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_copy_clock0)})},
      {&Vsim_top::mc_copy5_bit1, "mc_copy5_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_copy_clock1)})},
      {&Vsim_top::mc_copy5_bit2, "mc_copy5_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_copy_clock2)})},
      {&Vsim_top::mc_copy5_bit3, "mc_copy5_bit3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_copy_clock3)})},
      {&Vsim_top::mc_copy5_bit4, "mc_copy5_bit4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::mc_copy_clock4)})},
      {&Vsim_top::event_user_sync0, "event_user_sync0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::event_user_clock0), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::event_user_sync1, "event_user_sync1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::event_user_clock1), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::event_user_sync2, "event_user_sync2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::event_user_clock2), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::event_user_sync3, "event_user_sync3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::event_user_clock3), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::event_user_sync4, "event_user_sync4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::event_user_clock4), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::event_user_sync5, "event_user_sync5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::event_user_clock5), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::_combo__TOP__430, "_combo__TOP__430", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__449, "_sequent__TOP__449", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::_combo__TOP__450, "_combo__TOP__450", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__466, "_multiclk__TOP__466", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::dbg_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::_multiclk__TOP__468, "_multiclk__TOP__468", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pinmux_clock), kivo::eval::rise(slot::pinmux_clock2), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::_multiclk__TOP__472, "_multiclk__TOP__472", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::memscan_clock), kivo::eval::rise(slot::nvm_reg_clock)})},
      {&Vsim_top::nvm_config_write_check, "nvm_config_write_check", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::dbg_clock), kivo::eval::rise(slot::nvm_reg_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::nvm_check_select, "nvm_check_select", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::sys_reset), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::nvm_check_compare, "nvm_check_compare", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::cfg_clock)})},
      {&Vsim_top::_combo__TOP__496, "_combo__TOP__496", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__511, "_multiclk__TOP__511", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::ccl_filter0, "ccl_filter0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_channel_clock0), kivo::eval::fall(slot::ccl_channel_reset_n0)})},
      {&Vsim_top::ccl_lut_reg0, "ccl_lut_reg0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_channel_clock0), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::ccl_filter1, "ccl_filter1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_channel_clock1), kivo::eval::fall(slot::ccl_channel_reset_n1)})},
      {&Vsim_top::ccl_lut_reg1, "ccl_lut_reg1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_channel_clock1), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::ccl_filter2, "ccl_filter2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_channel_clock2), kivo::eval::fall(slot::ccl_channel_reset_n2)})},
      {&Vsim_top::ccl_lut_reg2, "ccl_lut_reg2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_channel_clock2), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::ccl_filter3, "ccl_filter3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_channel_clock3), kivo::eval::fall(slot::ccl_channel_reset_n3)})},
      {&Vsim_top::ccl_lut_reg3, "ccl_lut_reg3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_channel_clock3), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::ccl_sequencer0, "ccl_sequencer0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_seq_clock0), kivo::eval::fall(slot::ccl_seq_reset_n0)})},
      {&Vsim_top::ccl_sequencer1, "ccl_sequencer1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_seq_clock1), kivo::eval::fall(slot::ccl_seq_reset_n1)})},
      {&Vsim_top::ccl_capture_a0, "ccl_capture_a0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set0), kivo::eval::rise(slot::ccl_cap_a_clear0)})},
      {&Vsim_top::ccl_capture_b0, "ccl_capture_b0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_b_set0), kivo::eval::rise(slot::ccl_cap_b_clear0)})},
      {&Vsim_top::ccl_capture_any0, "ccl_capture_any0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set0), kivo::eval::rise(slot::ccl_cap_a_clear0), kivo::eval::rise(slot::ccl_cap_b_set0), kivo::eval::rise(slot::ccl_cap_b_clear0)})},
      {&Vsim_top::ccl_int_next0, "ccl_int_next0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set0), kivo::eval::rise(slot::ccl_cap_a_clear0), kivo::eval::rise(slot::ccl_cap_b_set0), kivo::eval::rise(slot::ccl_cap_b_clear0), kivo::eval::rise(slot::ccl_clock), kivo::eval::rise(slot::ccl_irq_clock_a), kivo::eval::rise(slot::ccl_irq_clock_b), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::ccl_capture_a1, "ccl_capture_a1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set1), kivo::eval::rise(slot::ccl_cap_a_clear1)})},
      {&Vsim_top::ccl_capture_b1, "ccl_capture_b1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_b_set1), kivo::eval::rise(slot::ccl_cap_b_clear1)})},
      {&Vsim_top::ccl_capture_any1, "ccl_capture_any1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set1), kivo::eval::rise(slot::ccl_cap_a_clear1), kivo::eval::rise(slot::ccl_cap_b_set1), kivo::eval::rise(slot::ccl_cap_b_clear1)})},
      {&Vsim_top::ccl_int_next1, "ccl_int_next1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set1), kivo::eval::rise(slot::ccl_cap_a_clear1), kivo::eval::rise(slot::ccl_cap_b_set1), kivo::eval::rise(slot::ccl_cap_b_clear1), kivo::eval::rise(slot::ccl_clock), kivo::eval::rise(slot::ccl_irq_clock_a), kivo::eval::rise(slot::ccl_irq_clock_b), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::ccl_capture_a2, "ccl_capture_a2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set2), kivo::eval::rise(slot::ccl_cap_a_clear2)})},
      {&Vsim_top::ccl_capture_b2, "ccl_capture_b2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_b_set2), kivo::eval::rise(slot::ccl_cap_b_clear2)})},
      {&Vsim_top::ccl_capture_any2, "ccl_capture_any2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set2), kivo::eval::rise(slot::ccl_cap_a_clear2), kivo::eval::rise(slot::ccl_cap_b_set2), kivo::eval::rise(slot::ccl_cap_b_clear2)})},
      {&Vsim_top::ccl_int_next2, "ccl_int_next2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set2), kivo::eval::rise(slot::ccl_cap_a_clear2), kivo::eval::rise(slot::ccl_cap_b_set2), kivo::eval::rise(slot::ccl_cap_b_clear2), kivo::eval::rise(slot::ccl_clock), kivo::eval::rise(slot::ccl_irq_clock_a), kivo::eval::rise(slot::ccl_irq_clock_b), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::ccl_capture_a3, "ccl_capture_a3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set3), kivo::eval::rise(slot::ccl_cap_a_clear3)})},
      {&Vsim_top::ccl_capture_b3, "ccl_capture_b3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_b_set3), kivo::eval::rise(slot::ccl_cap_b_clear3)})},
      {&Vsim_top::ccl_capture_any3, "ccl_capture_any3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set3), kivo::eval::rise(slot::ccl_cap_a_clear3), kivo::eval::rise(slot::ccl_cap_b_set3), kivo::eval::rise(slot::ccl_cap_b_clear3)})},
      {&Vsim_top::ccl_int_next3, "ccl_int_next3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_cap_a_set3), kivo::eval::rise(slot::ccl_cap_a_clear3), kivo::eval::rise(slot::ccl_cap_b_set3), kivo::eval::rise(slot::ccl_cap_b_clear3), kivo::eval::rise(slot::ccl_clock), kivo::eval::rise(slot::ccl_irq_clock_a), kivo::eval::rise(slot::ccl_irq_clock_b), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::event_bit4, "event_bit4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_clock), kivo::eval::fall(slot::ccl_reset_n)})},
      {&Vsim_top::port_sync_p0_0, "port_sync_p0_0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_0), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p0_0, "port_prev_p0_0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_0), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p0_1, "port_sync_p0_1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_1), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p0_1, "port_prev_p0_1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_1), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p0_2, "port_sync_p0_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_2), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_sense_p0_2, "port_sense_p0_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_2), kivo::eval::rise(slot::sense_reset_p0_2)})},
      {&Vsim_top::port_sync_p0_3, "port_sync_p0_3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_3), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p0_3, "port_prev_p0_3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_3), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p0_4, "port_sync_p0_4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_4), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p0_4, "port_prev_p0_4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_4), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p0_5, "port_sync_p0_5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_5), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p0_5, "port_prev_p0_5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_5), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p0_6, "port_sync_p0_6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_6), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_sense_p0_6, "port_sense_p0_6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_6), kivo::eval::rise(slot::sense_reset_p0_6)})},
      {&Vsim_top::port_sync_p0_7, "port_sync_p0_7", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_7), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p0_7, "port_prev_p0_7", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_7), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p1_0, "port_sync_p1_0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_0), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p1_0, "port_prev_p1_0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_0), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p1_1, "port_sync_p1_1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_1), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p1_1, "port_prev_p1_1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_1), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p1_2, "port_sync_p1_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_2), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_sense_p1_2, "port_sense_p1_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_2), kivo::eval::rise(slot::sense_reset_p1_2)})},
      {&Vsim_top::port_sync_p1_3, "port_sync_p1_3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_3), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p1_3, "port_prev_p1_3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_3), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p1_4, "port_sync_p1_4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_4), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p1_4, "port_prev_p1_4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_4), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p1_5, "port_sync_p1_5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_5), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p1_5, "port_prev_p1_5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_5), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p1_6, "port_sync_p1_6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_6), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_sense_p1_6, "port_sense_p1_6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_6), kivo::eval::rise(slot::sense_reset_p1_6)})},
      {&Vsim_top::port_sync_p1_7, "port_sync_p1_7", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_7), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p1_7, "port_prev_p1_7", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p1_7), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p2_0, "port_sync_p2_0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_0), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p2_0, "port_prev_p2_0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_0), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p2_1, "port_sync_p2_1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_1), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p2_1, "port_prev_p2_1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_1), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p2_2, "port_sync_p2_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_2), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_sense_p2_2, "port_sense_p2_2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_2), kivo::eval::rise(slot::sense_reset_p2_2)})},
      {&Vsim_top::port_sync_p2_3, "port_sync_p2_3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_3), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p2_3, "port_prev_p2_3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_3), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p2_4, "port_sync_p2_4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_4), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p2_4, "port_prev_p2_4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_4), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::port_sync_p2_5, "port_sync_p2_5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_5), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::port_prev_p2_5, "port_prev_p2_5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p2_5), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::usart0_sync, "usart0_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart0_source_clock), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::usart0_stop_sync, "usart0_stop_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart0_clock), kivo::eval::rise(slot::usart0_source_clock)})},
      {&Vsim_top::usart1_sync, "usart1_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart1_source_clock), kivo::eval::rise(slot::periph_reset_net)})},
      {&Vsim_top::usart1_stop_sync, "usart1_stop_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::usart1_clock), kivo::eval::rise(slot::usart1_source_clock)})},
      {&Vsim_top::port_in_vector, "port_in_vector", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_0), kivo::eval::rise(slot::pin_clock_p0_1), kivo::eval::rise(slot::pin_clock_p0_2), kivo::eval::rise(slot::pin_clock_p0_3), kivo::eval::rise(slot::pin_clock_p0_4), kivo::eval::rise(slot::pin_clock_p0_5), kivo::eval::rise(slot::pin_clock_p0_6), kivo::eval::rise(slot::pin_clock_p0_7), kivo::eval::rise(slot::pin_clock_p1_0), kivo::eval::rise(slot::pin_clock_p1_1), kivo::eval::rise(slot::pin_clock_p1_2), kivo::eval::rise(slot::pin_clock_p1_3), kivo::eval::rise(slot::pin_clock_p1_4), kivo::eval::rise(slot::pin_clock_p1_5), kivo::eval::rise(slot::pin_clock_p1_6), kivo::eval::rise(slot::pin_clock_p1_7), kivo::eval::rise(slot::pin_clock_p2_0), kivo::eval::rise(slot::pin_clock_p2_1), kivo::eval::rise(slot::pin_clock_p2_2), kivo::eval::rise(slot::pin_clock_p2_3), kivo::eval::rise(slot::pin_clock_p2_4), kivo::eval::rise(slot::pin_clock_p2_5), kivo::eval::rise(slot::port_sync_reset)})},
      {&Vsim_top::pin_rx_select, "pin_rx_select", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_0), kivo::eval::rise(slot::pin_clock_p0_1), kivo::eval::rise(slot::pin_clock_p0_2), kivo::eval::rise(slot::pin_clock_p0_3), kivo::eval::rise(slot::pin_clock_p0_4), kivo::eval::rise(slot::pin_clock_p0_5), kivo::eval::rise(slot::pin_clock_p0_6), kivo::eval::rise(slot::pin_clock_p0_7), kivo::eval::rise(slot::pin_clock_p1_0), kivo::eval::rise(slot::pin_clock_p1_1), kivo::eval::rise(slot::pin_clock_p1_2), kivo::eval::rise(slot::pin_clock_p1_3), kivo::eval::rise(slot::pin_clock_p1_4), kivo::eval::rise(slot::pin_clock_p1_5), kivo::eval::rise(slot::pin_clock_p1_6), kivo::eval::rise(slot::pin_clock_p1_7), kivo::eval::rise(slot::pin_clock_p2_0), kivo::eval::rise(slot::pin_clock_p2_1), kivo::eval::rise(slot::pin_clock_p2_2), kivo::eval::rise(slot::pin_clock_p2_3), kivo::eval::rise(slot::pin_clock_p2_4), kivo::eval::rise(slot::pin_clock_p2_5), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset), kivo::eval::rise(slot::pinmux_clock)})},
      {&Vsim_top::spi_select, "spi_select", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pin_clock_p0_0), kivo::eval::rise(slot::pin_clock_p0_1), kivo::eval::rise(slot::pin_clock_p0_2), kivo::eval::rise(slot::pin_clock_p0_3), kivo::eval::rise(slot::pin_clock_p0_4), kivo::eval::rise(slot::pin_clock_p0_5), kivo::eval::rise(slot::pin_clock_p0_6), kivo::eval::rise(slot::pin_clock_p0_7), kivo::eval::rise(slot::pin_clock_p1_0), kivo::eval::rise(slot::pin_clock_p1_1), kivo::eval::rise(slot::pin_clock_p1_2), kivo::eval::rise(slot::pin_clock_p1_3), kivo::eval::rise(slot::pin_clock_p1_4), kivo::eval::rise(slot::pin_clock_p1_5), kivo::eval::rise(slot::pin_clock_p1_6), kivo::eval::rise(slot::pin_clock_p1_7), kivo::eval::rise(slot::pin_clock_p2_0), kivo::eval::rise(slot::pin_clock_p2_1), kivo::eval::rise(slot::pin_clock_p2_2), kivo::eval::rise(slot::pin_clock_p2_3), kivo::eval::rise(slot::pin_clock_p2_4), kivo::eval::rise(slot::pin_clock_p2_5), kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::pinmux_clock)})},
      {&Vsim_top::spi_pins, "spi_pins", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::main_clock), kivo::eval::rise(slot::pinmux_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset)})},
      {&Vsim_top::pin_routes, "pin_routes", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::pinmux_clock), kivo::eval::rise(slot::cfg_clock), kivo::eval::rise(slot::cfg_reset), kivo::eval::rise(slot::capt0_clock), kivo::eval::rise(slot::capt1_clock)})},
      {&Vsim_top::ccl_out_masked, "ccl_out_masked", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::ccl_clock), kivo::eval::fall(slot::ccl_reset_n), kivo::eval::rise(slot::pinmux_clock)})},
      {&Vsim_top::_combo__TOP__546, "_combo__TOP__546", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::seq_state_flags, "seq_state_flags", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::dbg_second_clock), kivo::eval::rise(slot::dbg_seq_clock), kivo::eval::rise(slot::sys_reset)})},
      {&Vsim_top::seq_fetch_flags, "seq_fetch_flags", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::cpu_clock), kivo::eval::rise(slot::dbg_seq_clock)})},
      {&Vsim_top::bus_xor_word, "bus_xor_word", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(slot::bus_xor_clock)})},
      {&Vsim_top::_combo__TOP__566, "_combo__TOP__566", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__572, "_combo__TOP__572", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::cpu_seq_tail, "cpu_seq_tail", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::clock_gating_tail, "clock_gating_tail", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
  }};
};

}  // namespace pa
