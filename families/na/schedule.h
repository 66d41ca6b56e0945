// The NA model's evaluation schedule as tables: the 265 trigger slots with
// the step that computes each net, and the 235 steps of one pass in order,
// each called block and each run of logic the pass carries out itself, with
// the edges that guard it. The engine (families/common/eval_engine.h) turns
// these tables into the pass; nothing else decides the order or the guards.
//
// The called blocks are guarded by exactly their trigger edges. An inline
// step is one unit's run of logic at its place in the pass, named after its
// unit and that place; it listens to every edge of its unit that is known
// there (a delayed net, or a direct net whose producer has run), so it runs
// whenever any of its unit's flip-flops might be clocked. A unit with terms
// of its own that are formed on every pass runs on every pass. As a unit's
// logic joins the model, its runs narrow to the edges of the flip-flops each
// one updates.
#pragma once

#include <array>

#include "families/common/eval_engine.h"
#include "families/na/state.h"

namespace na {

struct Schedule {
  using Model = Vsim_top;
  using Syms = Vsim_top__Syms;
  static constexpr std::size_t kSlots = 265;
  static constexpr std::size_t kDelayed = 98;
  using Step = kivo::eval::Step<Model, Syms, kSlots>;

  // Per slot: tested through its delayed copy, and the step that computes its net.
  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = {{
      {true, "_combo__TOP__182"},  // T0: net of block 182
      {true, "pterm_s233"},  // T1: twi_pin_clock, net of an every-pass step
      {true, "_combo__TOP__344"},  // T2: twi_load_reset, net of block 344
      {true, "pterm_s233"},  // T3: twi_reset_state, net of an every-pass step
      {true, "_combo__TOP__344"},  // T4: net of block 344
      {true, "pterm_s233"},  // T5: twi_reset_core, net of an every-pass step
      {true, "_combo__TOP__293"},  // T6: net of block 293
      {true, "_combo__TOP__182"},  // T7: net of block 182
      {true, "_combo__TOP__540"},  // T8: net of block 540
      {true, "_combo__TOP__182"},  // T9: net of block 182
      {true, "_combo__TOP__540"},  // T10: net of block 540
      {true, "_combo__TOP__344"},  // T11: twi_flag_a_reset, net of block 344
      {true, "_combo__TOP__344"},  // T12: NOT reset_lines bit 10 (computed by block 344)
      {true, "_combo__TOP__500"},  // T13: reset_lines bit 10 (computed by block 500)
      {true, "_combo__TOP__344"},  // T14: main_clock_net
      {true, "req_s216"},  // T15: source_clock_block, net of an every-pass step
      {false, "_combo__TOP__3"},  // T16: pair_clock0
      {false, "_combo__TOP__3"},  // T17: pair_reset0
      {false, "_combo__TOP__3"},  // T18: pair_clock1
      {false, "_combo__TOP__3"},  // T19: pair_reset1
      {true, "_combo__TOP__344"},  // T20: reset_lines bit 12 (computed by block 344)
      {false, "_combo__TOP__3"},  // T21: clk_in4
      {false, "_combo__TOP__3"},  // T22: clk_in0
      {true, "_combo__TOP__182"},  // T23: net of block 182
      {true, "_combo__TOP__540"},  // T24: net of block 540
      {true, "_combo__TOP__293"},  // T25: net of block 293
      {false, "_combo__TOP__3"},  // T26: clk_in2
      {true, "_combo__TOP__540"},  // T27: net of block 540
      {true, "_combo__TOP__293"},  // T28: net of block 293
      {false, "_combo__TOP__3"},  // T29: clk_in1
      {true, "_combo__TOP__540"},  // T30: net of block 540
      {true, "_combo__TOP__182"},  // T31: net of block 182
      {false, "_combo__TOP__3"},  // T32: clk_in3
      {true, "_combo__TOP__182"},  // T33: net of block 182
      {true, "_combo__TOP__344"},  // T34: net of block 344
      {true, "_combo__TOP__540"},  // T35: net of block 540
      {true, "_combo__TOP__182"},  // T36: net of block 182
      {false, "_combo__TOP__3"},  // T37: event_line0_net
      {false, "_combo__TOP__3"},  // T38: clk_in3_src
      {true, "_combo__TOP__293"},  // T39: net of block 293
      {false, "_combo__TOP__3"},  // T40: ripple_div_in3_clk bit 1
      {true, "_combo__TOP__293"},  // T41: net of block 293
      {false, "_combo__TOP__3"},  // T42: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T43: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T44: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T45: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T46: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T47: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T48: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T49: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T50: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T51: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T52: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T53: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T54: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T55: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T56: ripple_div_in3_clk bits 2 to 16 (T42 bit 2 ... T56 bit 16)
      {false, "_combo__TOP__3"},  // T57: ripple_div_in3_clk bit 0
      {false, "_combo__TOP__3"},  // T58: gated_in2 (rising copy)
      {false, "_combo__TOP__3"},  // T59: ripple_div_in2_clk bit 1
      {true, "_combo__TOP__293"},  // T60: net of block 293
      {false, "_combo__TOP__3"},  // T61: ripple_div_in2_clk bits 2 to 6
      {false, "_combo__TOP__3"},  // T62: ripple_div_in2_clk bits 2 to 6
      {false, "_combo__TOP__3"},  // T63: ripple_div_in2_clk bits 2 to 6
      {false, "_combo__TOP__3"},  // T64: ripple_div_in2_clk bits 2 to 6
      {false, "_combo__TOP__3"},  // T65: ripple_div_in2_clk bits 2 to 6
      {false, "_combo__TOP__3"},  // T66: ripple_div_in2_clk bit 0
      {true, "_combo__TOP__424"},  // T67: net of block 424
      {false, "_combo__TOP__3"},  // T68: gated_in0 (rising copy)
      {false, "_combo__TOP__3"},  // T69: gated_in0 (falling copy)
      {false, "_combo__TOP__3"},  // T70: gated_in2 (falling copy)
      {false, "_combo__TOP__3"},  // T71: gated_in3
      {false, "_combo__TOP__3"},  // T72: gated_in4
      {false, "_combo__TOP__3"},  // T73: gated_in1
      {false, "_combo__TOP__3"},  // T74: gated_clocks bit 2 (first net)
      {true, "_combo__TOP__456"},  // T75: net of block 456
      {false, "_combo__TOP__3"},  // T76: gated_clocks bit 6 (first net)
      {true, "_combo__TOP__456"},  // T77: net of block 456
      {false, "_combo__TOP__3"},  // T78: gated_clocks bit 1
      {true, "_combo__TOP__456"},  // T79: net of block 456
      {false, "_combo__TOP__3"},  // T80: gated_clocks bit 7 (first net)
      {true, "_combo__TOP__456"},  // T81: net of block 456
      {false, "_combo__TOP__3"},  // T82: gated_clocks bit 5 (first net)
      {true, "_combo__TOP__456"},  // T83: net of block 456
      {false, "_combo__TOP__3"},  // T84: gated_clocks bit 3 (first net)
      {true, "_combo__TOP__456"},  // T85: net of block 456
      {false, "_combo__TOP__3"},  // T86: gated_clocks bit 4 (first net)
      {true, "_combo__TOP__456"},  // T87: net of block 456
      {false, "_combo__TOP__3"},  // T88: gated_clocks bit 0 (second net)
      {true, "_combo__TOP__456"},  // T89: one net each of block 456
      {true, "_combo__TOP__456"},  // T90: one net each of block 456
      {false, "_combo__TOP__3"},  // T91: gated_clocks bit 9
      {false, "_combo__TOP__3"},  // T92: dac_clk
      {false, "_combo__TOP__3"},  // T93: custom_logic_clk
      {true, "_combo__TOP__293"},  // T94: net of block 293
      {false, "_combo__TOP__3"},  // T95: two_wire_clk
      {false, "_combo__TOP__3"},  // T96: timer16_clk
      {false, "_combo__TOP__3"},  // T97: event_clk
      {false, "_combo__TOP__3"},  // T98: comparator_clk_a
      {true, "_combo__TOP__182"},  // T99: net of block 182
      {false, "_combo__TOP__3"},  // T100: comparator_clk_b
      {false, "_combo__TOP__3"},  // T101: gated_clocks bit 2 (second net)
      {true, "_combo__TOP__344"},  // T102: wdt_reset_net, net of block 344
      {true, "_combo__TOP__182"},  // T103: net of block 182
      {true, "_combo__TOP__344"},  // T104: one net each of block 344
      {true, "_combo__TOP__344"},  // T105: one net each of block 344
      {false, "_combo__TOP__3"},  // T106: gated_clocks bit 6 (second net)
      {false, "_combo__TOP__3"},  // T107: port_mux_clk
      {false, "_combo__TOP__3"},  // T108: gated_clocks bit 7 (second net)
      {true, "_combo__TOP__182"},  // T109: net of block 182
      {false, "_combo__TOP__3"},  // T110: gated_clocks bit 3 (second net)
      {true, "_combo__TOP__293"},  // T111: net of block 293
      {false, "_combo__TOP__3"},  // T112: gated_clocks bit 5 (second net)
      {true, "pterm_s233"},  // T113: psc_domain_reset, net of an every-pass step
      {true, "_combo__TOP__540"},  // T114: net of block 540
      {false, "_combo__TOP__3"},  // T115: gated_clocks bit 0 (first net; the CPU clock)
      {true, "nvm_s169"},  // T116: nvm_busy, net of an every-pass step
      {true, "_combo__TOP__182"},  // T117: net of block 182
      {true, "_combo__TOP__540"},  // T118: net of block 540
      {true, "_combo__TOP__182"},  // T119: net of block 182
      {true, "_combo__TOP__524"},  // T120: port_reset, net of block 524
      {true, "_combo__TOP__182"},  // T121: net of block 182
      {true, "_combo__TOP__424"},  // T122: reset_lines bit 13 (computed by block 424)
      {true, "_combo__TOP__182"},  // T123: net of block 182
      {false, "_combo__TOP__3"},  // T124: gated_clocks bit 4 (second net)
      {true, "_combo__TOP__344"},  // T125: pi_reset_n, net of block 344
      {false, "_combo__TOP__3"},  // T126: gated_in0_live
      {false, "_combo__TOP__3"},  // T127: gated_in2_live
      {false, "_combo__TOP__3"},  // T128: gated_in3_live
      {false, "_combo__TOP__3"},  // T129: gated_in4_live
      {false, "_combo__TOP__3"},  // T130: ripple_div_in1_clk bit 1
      {true, "_combo__TOP__293"},  // T131: net of block 293
      {false, "_combo__TOP__3"},  // T132: ripple_div_in1_clk bit 2
      {false, "_combo__TOP__3"},  // T133: ripple_div_in1_clk bit 0
      {false, "_combo__TOP__3"},  // T134: aux_clk_pos
      {true, "_combo__TOP__182"},  // T135: net of block 182
      {false, "_combo__TOP__3"},  // T136: aux_clk_neg
      {true, "_combo__TOP__182"},  // T137: net of block 182
      {false, "_combo__TOP__3"},  // T138: irq_clk
      {false, "_combo__TOP__3"},  // T139: rtc_clk
      {false, "_combo__TOP__3"},  // T140: capture_timer_clk_a
      {false, "_combo__TOP__3"},  // T141: uart_clk_a
      {false, "_combo__TOP__3"},  // T142: inline_logic_clk
      {false, "_combo__TOP__3"},  // T143: capture_timer_clk_b
      {false, "_combo__TOP__3"},  // T144: uart_clk_b
      {true, "_combo__TOP__533"},  // T145: net of block 533
      {false, "_combo__TOP__3"},  // T146: adc_clk_b
      {false, "_combo__TOP__3"},  // T147: adc_clk_a
      {true, "_combo__TOP__182"},  // T148: net of block 182
      {false, "_combo__TOP__3"},  // T149: waveform_timer_clk_b
      {false, "_combo__TOP__3"},  // T150: waveform_timer_clk_a
      {false, "_combo__TOP__3"},  // T151: ripple_div_gc5_clk bit 1
      {true, "_combo__TOP__293"},  // T152: net of block 293
      {false, "_combo__TOP__3"},  // T153: ripple_div_gc5_clk bit 2
      {false, "_combo__TOP__3"},  // T154: ripple_div_gc5_clk bit 0
      {false, "_combo__TOP__3"},  // T155: clock_group bits 0 to 4
      {false, "_combo__TOP__3"},  // T156: clock_group bits 0 to 4
      {false, "_combo__TOP__3"},  // T157: clock_group bits 0 to 4
      {false, "_combo__TOP__3"},  // T158: clock_group bits 0 to 4
      {false, "_combo__TOP__3"},  // T159: clock_group bits 0 to 4
      {false, "_combo__TOP__3"},  // T160: ripple_div_gc2_clk bit 1
      {true, "_combo__TOP__344"},  // T161: net of block 344
      {false, "_combo__TOP__3"},  // T162: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T163: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T164: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T165: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T166: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T167: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T168: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T169: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T170: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T171: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T172: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T173: ripple_div_gc2_clk bits 2 to 13
      {false, "_combo__TOP__3"},  // T174: ripple_div_gc2_clk bit 0
      {false, "_combo__TOP__3"},  // T175: clock_group_run bits 0 to 4
      {false, "_combo__TOP__3"},  // T176: clock_group_run bits 0 to 4
      {false, "_combo__TOP__3"},  // T177: clock_group_run bits 0 to 4
      {false, "_combo__TOP__3"},  // T178: clock_group_run bits 0 to 4
      {false, "_combo__TOP__3"},  // T179: clock_group_run bits 0 to 4
      {false, "_sequent__TOP__104"},  // T180: net of the CPU block (Vsim_top::_sequent__TOP__104)
      {false, "_combo__TOP__182"},  // T181: net of block 182
      {false, "_combo__TOP__182"},  // T182: nvm_clock, net of block 182
      {true, "nvm_s169"},  // T183: nvm_engine_reset, net of an every-pass step
      {false, "_combo__TOP__182"},  // T184: ctl_clock_a, net of block 182
      {true, "_combo__TOP__293"},  // T185: pi_reset_b_n, net of block 293
      {false, "_combo__TOP__182"},  // T186: ctl_clock_b, net of block 182
      {true, "_combo__TOP__293"},  // T187: net of block 293, also set by the debug bridge
      {true, "_combo__TOP__344"},  // T188: net of block 344, also set by the debug bridge
      {true, "_combo__TOP__293"},  // T189: pi_net_b, net of block 293
      {true, "req_s216"},  // T190: request_latch0_inv, net of an every-pass step
      {false, "_combo__TOP__182"},  // T191: periodic_domain_clk, net of block 182
      {true, "_combo__TOP__500"},  // T192: net of block 500
      {false, "_combo__TOP__182"},  // T193: rtc_domain_clk, net of block 182
      {false, "_combo__TOP__182"},  // T194: sram_clock, net of block 182
      {false, "_combo__TOP__182"},  // T195: presc_clock, net of block 182
      {false, "_combo__TOP__182"},  // T196: sleep_clock, net of block 182
      {false, "_combo__TOP__182"},  // T197: presc_src_clock, net of block 182
      {false, "_combo__TOP__293"},  // T198: pi_clock, net of block 293
      {false, "_combo__TOP__293"},  // T199: nvm_timer_tick, net of block 293
      {false, "_combo__TOP__293"},  // T200: presc_gated_clock, net of block 293
      {false, "_combo__TOP__344"},  // T201: pi_net_a, net of block 344
      {true, "req_s216"},  // T202: pi_clear_net, net of an every-pass step
      {false, "_combo__TOP__344"},  // T203: net of block 344
      {true, "pterm_s233"},  // T204: twi_reset_sense_a, net of an every-pass step
      {true, "pterm_s233"},  // T205: twi_reset_sense_b, net of an every-pass step
      {false, "_combo__TOP__344"},  // T206: net of block 344
      {true, "pterm_s233"},  // T207: psc_reset_in, net of an every-pass step
      {true, "pterm_s233"},  // T208: psc_reset, net of an every-pass step
      {true, "pterm_s233"},  // T209: psc_reset_b, net of an every-pass step
      {false, "_combo__TOP__424"},  // T210: one net each of block 424
      {false, "_combo__TOP__424"},  // T211: one net each of block 424
      {true, "_combo__TOP__456"},  // T212: net of block 456
      {false, "_combo__TOP__424"},  // T213: net of block 424
      {true, "_combo__TOP__456"},  // T214: net of block 456
      {false, "_combo__TOP__424"},  // T215: pin_clk of one pin, net of block 424
      {false, "_combo__TOP__424"},  // T216: one net each of block 424
      {false, "_combo__TOP__424"},  // T217: one net each of block 424
      {false, "_combo__TOP__424"},  // T218: one net each of block 424
      {false, "_combo__TOP__424"},  // T219: one net each of block 424
      {false, "_combo__TOP__424"},  // T220: one net each of block 424
      {false, "_combo__TOP__456"},  // T221: pi_request_a, net of block 456, also set by the debug bridge
      {true, "_combo__TOP__500"},  // T222: pi_request_b, net of block 500, also set by the debug bridge
      {false, "_combo__TOP__456"},  // T223: one net each of block 456
      {true, "_combo__TOP__500"},  // T224: one net each of block 500
      {false, "_combo__TOP__456"},  // T225: one net each of block 456
      {true, "_combo__TOP__500"},  // T226: one net each of block 500
      {false, "_combo__TOP__456"},  // T227: one net each of block 456
      {true, "_combo__TOP__500"},  // T228: one net each of block 500
      {false, "_combo__TOP__456"},  // T229: one net each of block 456
      {true, "_combo__TOP__500"},  // T230: one net each of block 500
      {false, "_combo__TOP__456"},  // T231: one net each of block 456
      {true, "_combo__TOP__500"},  // T232: one net each of block 500
      {false, "_combo__TOP__456"},  // T233: one net each of block 456
      {false, "_combo__TOP__456"},  // T234: one net each of block 456
      {false, "_combo__TOP__456"},  // T235: one net each of block 456
      {false, "_combo__TOP__456"},  // T236: one net each of block 456
      {false, "_combo__TOP__456"},  // T237: one net each of block 456
      {false, "_combo__TOP__456"},  // T238: one net each of block 456
      {true, "_combo__TOP__500"},  // T239: pin_async_reset, net of block 500
      {false, "_combo__TOP__456"},  // T240: net of block 456
      {true, "_combo__TOP__500"},  // T241: net of block 500
      {false, "_combo__TOP__456"},  // T242: one net each of block 456
      {false, "_combo__TOP__456"},  // T243: one net each of block 456
      {false, "_combo__TOP__456"},  // T244: one net each of block 456
      {false, "_combo__TOP__456"},  // T245: one net each of block 456
      {false, "_combo__TOP__456"},  // T246: one net each of block 456
      {false, "_combo__TOP__456"},  // T247: one net each of block 456
      {false, "_combo__TOP__500"},  // T248: one net each of block 500
      {true, "_combo__TOP__524"},  // T249: one net each of block 524
      {false, "_combo__TOP__500"},  // T250: one net each of block 500
      {true, "_combo__TOP__524"},  // T251: one net each of block 524
      {false, "_combo__TOP__500"},  // T252: one net each of block 500
      {true, "_combo__TOP__524"},  // T253: one net each of block 524
      {false, "_combo__TOP__500"},  // T254: one net each of block 500
      {true, "_combo__TOP__524"},  // T255: one net each of block 524
      {false, "_combo__TOP__500"},  // T256: one net each of block 500
      {true, "_combo__TOP__524"},  // T257: one net each of block 524
      {false, "_combo__TOP__500"},  // T258: one net each of block 500
      {true, "_combo__TOP__524"},  // T259: one net each of block 524
      {false, "_combo__TOP__524"},  // T260: net of block 524
      {true, "_combo__TOP__533"},  // T261: net of block 533
      {false, "_combo__TOP__540"},  // T262: net of block 540
      {true, "pterm_s233"},  // T263: timcapt_event_clear, net of an every-pass step
      {false, "_combo__TOP__540"},  // T264: net of block 540
  }};

  // One pass, in order.
  static constexpr std::array<Step, 235> kSteps = {{
      {&Vsim_top::_combo__TOP__3, "_combo__TOP__3", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::twi_s002, "twi_s002", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::fall(1), kivo::eval::rise(4), kivo::eval::rise(5), kivo::eval::rise(6)})},
      {&Vsim_top::wft_s003, "wft_s003", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(7), kivo::eval::rise(8), kivo::eval::fall(9), kivo::eval::rise(10), kivo::eval::fall(12)})},
      {&Vsim_top::mclk_s004, "mclk_s004", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115)})},
      {&Vsim_top::osc_s005, "osc_s005", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(21), kivo::eval::fall(22), kivo::eval::rise(22), kivo::eval::rise(23), kivo::eval::rise(24), kivo::eval::rise(25), kivo::eval::fall(26), kivo::eval::rise(26), kivo::eval::rise(27), kivo::eval::rise(28), kivo::eval::fall(29), kivo::eval::rise(29), kivo::eval::rise(30), kivo::eval::rise(31), kivo::eval::fall(32), kivo::eval::rise(32), kivo::eval::rise(33), kivo::eval::rise(34), kivo::eval::rise(35), kivo::eval::rise(38), kivo::eval::rise(39), kivo::eval::rise(58), kivo::eval::rise(115)})},
      {&Vsim_top::_sequent__TOP__32, "_sequent__TOP__32", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(29), kivo::eval::rise(31)})},
      {&Vsim_top::osc_s007, "osc_s007", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(21), kivo::eval::fall(22), kivo::eval::rise(22), kivo::eval::rise(23), kivo::eval::rise(24), kivo::eval::rise(25), kivo::eval::fall(26), kivo::eval::rise(26), kivo::eval::rise(27), kivo::eval::rise(28), kivo::eval::fall(29), kivo::eval::rise(29), kivo::eval::rise(30), kivo::eval::rise(31), kivo::eval::fall(32), kivo::eval::rise(32), kivo::eval::rise(33), kivo::eval::rise(34), kivo::eval::rise(35), kivo::eval::rise(38), kivo::eval::rise(39), kivo::eval::rise(58), kivo::eval::rise(115)})},
      {&Vsim_top::ccl_s008, "ccl_s008", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(36), kivo::eval::rise(37)})},
      {&Vsim_top::rdiv_s009, "rdiv_s009", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::rst_s010, "rst_s010", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(67), kivo::eval::rise(68), kivo::eval::rise(74), kivo::eval::rise(75), kivo::eval::rise(76), kivo::eval::rise(77), kivo::eval::rise(78), kivo::eval::rise(79), kivo::eval::rise(80), kivo::eval::rise(81), kivo::eval::rise(82), kivo::eval::rise(83), kivo::eval::rise(84), kivo::eval::rise(85), kivo::eval::rise(86), kivo::eval::rise(87), kivo::eval::rise(88), kivo::eval::rise(89), kivo::eval::rise(90)})},
      {&Vsim_top::mclk_s011, "mclk_s011", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115)})},
      {&Vsim_top::clksw_s012, "clksw_s012", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(127), kivo::eval::rise(128), kivo::eval::rise(129), kivo::eval::rise(134), kivo::eval::rise(135), kivo::eval::rise(136), kivo::eval::rise(137)})},
      {&Vsim_top::sram_s013, "sram_s013", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(91)})},
      {&Vsim_top::_sequent__TOP__84, "_sequent__TOP__84", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(92)})},
      {&Vsim_top::_sequent__TOP__85, "_sequent__TOP__85", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(93)})},
      {&Vsim_top::_sequent__TOP__86, "_sequent__TOP__86", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(94), kivo::eval::rise(95)})},
      {&Vsim_top::_sequent__TOP__87, "_sequent__TOP__87", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(95)})},
      {&Vsim_top::_sequent__TOP__88, "_sequent__TOP__88", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96)})},
      {&Vsim_top::_sequent__TOP__89, "_sequent__TOP__89", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(97)})},
      {&Vsim_top::per_s020, "per_s020", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(192)})},
      {&Vsim_top::_sequent__TOP__92, "_sequent__TOP__92", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(100)})},
      {&Vsim_top::_sequent__TOP__93, "_sequent__TOP__93", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(101), kivo::eval::rise(102)})},
      {&Vsim_top::wdtreg_s023, "wdtreg_s023", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(101), kivo::eval::rise(102), kivo::eval::rise(103), kivo::eval::rise(115)})},
      {&Vsim_top::wdt_s024, "wdt_s024", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::rtcff_s025, "rtcff_s025", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(115), kivo::eval::rise(139), kivo::eval::rise(192)})},
      {&Vsim_top::_sequent__TOP__97, "_sequent__TOP__97", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(107)})},
      {&Vsim_top::_sequent__TOP__98, "_sequent__TOP__98", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(108), kivo::eval::rise(109)})},
      {&Vsim_top::nvmhs_s028, "nvmhs_s028", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(110), kivo::eval::rise(111), kivo::eval::fall(115), kivo::eval::rise(115), kivo::eval::rise(116), kivo::eval::rise(120)})},
      {&Vsim_top::per_s029, "per_s029", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(192)})},
      {&Vsim_top::_sequent__TOP__104, "_sequent__TOP__104", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115)})},
      {&Vsim_top::rst_s031, "rst_s031", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115), kivo::eval::rise(117)})},
      {&Vsim_top::nvmhs_s032, "nvmhs_s032", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(110), kivo::eval::rise(111), kivo::eval::fall(115), kivo::eval::rise(115), kivo::eval::rise(116), kivo::eval::rise(120)})},
      {&Vsim_top::_sequent__TOP__107, "_sequent__TOP__107", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115)})},
      {&Vsim_top::per_s034, "per_s034", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(192)})},
      {&Vsim_top::nvmhs_s035, "nvmhs_s035", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(110), kivo::eval::rise(111), kivo::eval::fall(115), kivo::eval::rise(115), kivo::eval::rise(116), kivo::eval::rise(120)})},
      {&Vsim_top::sys_s036, "sys_s036", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(103), kivo::eval::rise(115), kivo::eval::rise(121), kivo::eval::rise(122), kivo::eval::rise(123), kivo::eval::rise(142)})},
      {&Vsim_top::pil_s037, "pil_s037", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(122), kivo::eval::rise(124), kivo::eval::fall(125), kivo::eval::fall(180), kivo::eval::rise(187), kivo::eval::rise(189)})},
      {&Vsim_top::clksw_s038, "clksw_s038", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(127), kivo::eval::rise(128), kivo::eval::rise(129), kivo::eval::rise(134), kivo::eval::rise(135), kivo::eval::rise(136), kivo::eval::rise(137)})},
      {&Vsim_top::rdiv_s039, "rdiv_s039", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::_sequent__TOP__131, "_sequent__TOP__131", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(138)})},
      {&Vsim_top::_sequent__TOP__132, "_sequent__TOP__132", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(139)})},
      {&Vsim_top::_sequent__TOP__134, "_sequent__TOP__134", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(141)})},
      {&Vsim_top::sys_s043, "sys_s043", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(103), kivo::eval::rise(115), kivo::eval::rise(121), kivo::eval::rise(122), kivo::eval::rise(123), kivo::eval::rise(142)})},
      {&Vsim_top::_sequent__TOP__137, "_sequent__TOP__137", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(143)})},
      {&Vsim_top::per_s045, "per_s045", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(192)})},
      {&Vsim_top::_sequent__TOP__140, "_sequent__TOP__140", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(144)})},
      {&Vsim_top::per_s047, "per_s047", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(192)})},
      {&Vsim_top::_sequent__TOP__143, "_sequent__TOP__143", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(146)})},
      {&Vsim_top::_sequent__TOP__145, "_sequent__TOP__145", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(147)})},
      {&Vsim_top::per_s050, "per_s050", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(192)})},
      {&Vsim_top::_sequent__TOP__147, "_sequent__TOP__147", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(149)})},
      {&Vsim_top::_sequent__TOP__148, "_sequent__TOP__148", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(149)})},
      {&Vsim_top::per_s053, "per_s053", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(192)})},
      {&Vsim_top::_sequent__TOP__150, "_sequent__TOP__150", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(122), kivo::eval::rise(150)})},
      {&Vsim_top::per_s055, "per_s055", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(150)})},
      {&Vsim_top::rdiv_s056, "rdiv_s056", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::_combo__TOP__182, "_combo__TOP__182", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pair_s058, "pair_s058", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(16), kivo::eval::rise(17), kivo::eval::rise(18), kivo::eval::rise(19)})},
      {&Vsim_top::osc_s059, "osc_s059", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(21), kivo::eval::fall(22), kivo::eval::rise(22), kivo::eval::rise(23), kivo::eval::rise(24), kivo::eval::rise(25), kivo::eval::fall(26), kivo::eval::rise(26), kivo::eval::rise(27), kivo::eval::rise(28), kivo::eval::fall(29), kivo::eval::rise(29), kivo::eval::rise(30), kivo::eval::rise(31), kivo::eval::fall(32), kivo::eval::rise(32), kivo::eval::rise(33), kivo::eval::rise(34), kivo::eval::rise(35), kivo::eval::rise(38), kivo::eval::rise(39), kivo::eval::rise(58), kivo::eval::rise(115)})},
      {&Vsim_top::rdiv_s060, "rdiv_s060", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::twi_s061, "twi_s061", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::fall(1), kivo::eval::rise(4), kivo::eval::rise(5), kivo::eval::rise(6), kivo::eval::fall(181)})},
      {&Vsim_top::_sequent__TOP__211, "_sequent__TOP__211", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(94), kivo::eval::rise(95)})},
      {&Vsim_top::_multiclk__TOP__212, "_multiclk__TOP__212", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(100)})},
      {&Vsim_top::_multiclk__TOP__213, "_multiclk__TOP__213", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(93), kivo::eval::rise(107)})},
      {&Vsim_top::per_s065, "per_s065", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193)})},
      {&Vsim_top::pil_s066, "pil_s066", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(122), kivo::eval::rise(124), kivo::eval::fall(125), kivo::eval::fall(180), kivo::eval::rise(186), kivo::eval::rise(187), kivo::eval::rise(189)})},
      {&Vsim_top::wdtreg_s067, "wdtreg_s067", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(101), kivo::eval::rise(102), kivo::eval::rise(103), kivo::eval::rise(115)})},
      {&Vsim_top::_sequent__TOP__219, "_sequent__TOP__219", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(110), kivo::eval::rise(111)})},
      {&Vsim_top::wdtreg_s069, "wdtreg_s069", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(101), kivo::eval::rise(102), kivo::eval::rise(103), kivo::eval::rise(115)})},
      {&Vsim_top::osc_s070, "osc_s070", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(21), kivo::eval::fall(22), kivo::eval::rise(22), kivo::eval::rise(23), kivo::eval::rise(24), kivo::eval::rise(25), kivo::eval::fall(26), kivo::eval::rise(26), kivo::eval::rise(27), kivo::eval::rise(28), kivo::eval::fall(29), kivo::eval::rise(29), kivo::eval::rise(30), kivo::eval::rise(31), kivo::eval::fall(32), kivo::eval::rise(32), kivo::eval::rise(33), kivo::eval::rise(34), kivo::eval::rise(35), kivo::eval::rise(38), kivo::eval::rise(39), kivo::eval::rise(58), kivo::eval::rise(115)})},
      {&Vsim_top::wfu_s071, "wfu_s071", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115), kivo::eval::rise(144)})},
      {&Vsim_top::mclk_s072, "mclk_s072", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115), kivo::eval::rise(195), kivo::eval::rise(197)})},
      {&Vsim_top::per_s073, "per_s073", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193)})},
      {&Vsim_top::nvmhs_s074, "nvmhs_s074", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(110), kivo::eval::rise(111), kivo::eval::fall(115), kivo::eval::rise(115), kivo::eval::rise(116), kivo::eval::rise(120)})},
      {&Vsim_top::sys_s075, "sys_s075", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(103), kivo::eval::rise(115), kivo::eval::rise(121), kivo::eval::rise(122), kivo::eval::rise(123), kivo::eval::rise(142)})},
      {&Vsim_top::pil_s076, "pil_s076", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(122), kivo::eval::rise(124), kivo::eval::fall(125), kivo::eval::fall(180), kivo::eval::rise(186), kivo::eval::rise(187), kivo::eval::rise(189)})},
      {&Vsim_top::rdiv_s077, "rdiv_s077", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::clksw_s078, "clksw_s078", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(127), kivo::eval::rise(128), kivo::eval::rise(129), kivo::eval::rise(134), kivo::eval::rise(135), kivo::eval::rise(136), kivo::eval::rise(137)})},
      {&Vsim_top::rtcff_s079, "rtcff_s079", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(115), kivo::eval::rise(139), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193)})},
      {&Vsim_top::_sequent__TOP__242, "_sequent__TOP__242", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(140)})},
      {&Vsim_top::per_s081, "per_s081", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193)})},
      {&Vsim_top::_sequent__TOP__245, "_sequent__TOP__245", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(144)})},
      {&Vsim_top::_sequent__TOP__246, "_sequent__TOP__246", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(146)})},
      {&Vsim_top::_multiclk__TOP__247, "_multiclk__TOP__247", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(146), kivo::eval::rise(147)})},
      {&Vsim_top::per_s085, "per_s085", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(94), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(138), kivo::eval::rise(139), kivo::eval::rise(141), kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193)})},
      {&Vsim_top::rdiv_s086, "rdiv_s086", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::twi_s087, "twi_s087", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::fall(1), kivo::eval::rise(4), kivo::eval::rise(5), kivo::eval::rise(6), kivo::eval::fall(181)})},
      {&Vsim_top::nvmp_s088, "nvmp_s088", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(182), kivo::eval::rise(183)})},
      {&Vsim_top::_sequent__TOP__275, "_sequent__TOP__275", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(184)})},
      {&Vsim_top::_sequent__TOP__276, "_sequent__TOP__276", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(184), kivo::eval::fall(185)})},
      {&Vsim_top::pil_s091, "pil_s091", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(122), kivo::eval::rise(124), kivo::eval::fall(125), kivo::eval::fall(180), kivo::eval::rise(186), kivo::eval::rise(187), kivo::eval::rise(189)})},
      {&Vsim_top::_sequent__TOP__278, "_sequent__TOP__278", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(186), kivo::eval::rise(188)})},
      {&Vsim_top::_sequent__TOP__279, "_sequent__TOP__279", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(125), kivo::eval::rise(186)})},
      {&Vsim_top::pil_s094, "pil_s094", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(122), kivo::eval::rise(124), kivo::eval::fall(125), kivo::eval::fall(180), kivo::eval::rise(186), kivo::eval::rise(187), kivo::eval::rise(189)})},
      {&Vsim_top::_sequent__TOP__281, "_sequent__TOP__281", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(125), kivo::eval::fall(186)})},
      {&Vsim_top::_sequent__TOP__283, "_sequent__TOP__283", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(191)})},
      {&Vsim_top::rtcff_s097, "rtcff_s097", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(115), kivo::eval::rise(139), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193)})},
      {&Vsim_top::_sequent__TOP__285, "_sequent__TOP__285", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(193)})},
      {&Vsim_top::rtcff_s099, "rtcff_s099", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(115), kivo::eval::rise(139), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193)})},
      {&Vsim_top::sram_s100, "sram_s100", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(91), kivo::eval::rise(194)})},
      {&Vsim_top::mclk_s101, "mclk_s101", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115), kivo::eval::rise(195), kivo::eval::rise(197)})},
      {&Vsim_top::slp_s102, "slp_s102", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__293, "_combo__TOP__293", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__294, "_sequent__TOP__294", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57)})},
      {&Vsim_top::rdiv_s105, "rdiv_s105", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::pterm_s106, "pterm_s106", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__298, "_sequent__TOP__298", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(95)})},
      {&Vsim_top::tterm_s108, "tterm_s108", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::osc_s109, "osc_s109", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(21), kivo::eval::fall(22), kivo::eval::rise(22), kivo::eval::rise(23), kivo::eval::rise(24), kivo::eval::rise(25), kivo::eval::fall(26), kivo::eval::rise(26), kivo::eval::rise(27), kivo::eval::rise(28), kivo::eval::fall(29), kivo::eval::rise(29), kivo::eval::rise(30), kivo::eval::rise(31), kivo::eval::fall(32), kivo::eval::rise(32), kivo::eval::rise(33), kivo::eval::rise(34), kivo::eval::rise(35), kivo::eval::rise(38), kivo::eval::rise(39), kivo::eval::rise(58), kivo::eval::rise(115)})},
      {&Vsim_top::mclk_s110, "mclk_s110", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115), kivo::eval::rise(195), kivo::eval::rise(197), kivo::eval::rise(200)})},
      {&Vsim_top::rdiv_s111, "rdiv_s111", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::_multiclk__TOP__307, "_multiclk__TOP__307", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(140), kivo::eval::rise(143)})},
      {&Vsim_top::_multiclk__TOP__308, "_multiclk__TOP__308", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(140), kivo::eval::rise(143)})},
      {&Vsim_top::port_s114, "port_s114", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s115, "pterm_s115", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__311, "_sequent__TOP__311", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(141)})},
      {&Vsim_top::pterm_s117, "pterm_s117", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__313, "_multiclk__TOP__313", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(141), kivo::eval::rise(144)})},
      {&Vsim_top::ocd_s119, "ocd_s119", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::oth_s120, "oth_s120", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::rdiv_s121, "rdiv_s121", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::tterm_s122, "tterm_s122", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__318, "_sequent__TOP__318", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159)})},
      {&Vsim_top::rdiv_s124, "rdiv_s124", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66), kivo::eval::rise(73), kivo::eval::rise(130), kivo::eval::rise(131), kivo::eval::rise(132), kivo::eval::rise(133), kivo::eval::rise(151), kivo::eval::rise(152), kivo::eval::rise(153), kivo::eval::rise(154), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(160), kivo::eval::rise(161), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(164), kivo::eval::rise(165), kivo::eval::rise(166), kivo::eval::rise(167), kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171), kivo::eval::rise(172), kivo::eval::rise(173), kivo::eval::rise(174), kivo::eval::rise(175), kivo::eval::rise(176), kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::wdt_s125, "wdt_s125", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s126, "pterm_s126", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::port_s127, "port_s127", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::req_s128, "req_s128", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::rtc_s129, "rtc_s129", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ocd_s130, "ocd_s130", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__331, "_sequent__TOP__331", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(125), kivo::eval::rise(186)})},
      {&Vsim_top::rtc_s132, "rtc_s132", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__334, "_multiclk__TOP__334", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(191), kivo::eval::rise(192)})},
      {&Vsim_top::rtc_s134, "rtc_s134", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__336, "_multiclk__TOP__336", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193)})},
      {&Vsim_top::mclk_s136, "mclk_s136", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115), kivo::eval::rise(195), kivo::eval::rise(197), kivo::eval::rise(200)})},
      {&Vsim_top::req_s137, "req_s137", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvm_s138, "nvm_s138", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::osc_s139, "osc_s139", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(21), kivo::eval::fall(22), kivo::eval::rise(22), kivo::eval::rise(23), kivo::eval::rise(24), kivo::eval::rise(25), kivo::eval::fall(26), kivo::eval::rise(26), kivo::eval::rise(27), kivo::eval::rise(28), kivo::eval::fall(29), kivo::eval::rise(29), kivo::eval::rise(30), kivo::eval::rise(31), kivo::eval::fall(32), kivo::eval::rise(32), kivo::eval::rise(33), kivo::eval::rise(34), kivo::eval::rise(35), kivo::eval::rise(38), kivo::eval::rise(39), kivo::eval::rise(58), kivo::eval::rise(115)})},
      {&Vsim_top::_combo__TOP__344, "_combo__TOP__344", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::req_s141, "req_s141", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__346, "_sequent__TOP__346", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(94), kivo::eval::rise(95)})},
      {&Vsim_top::pterm_s143, "pterm_s143", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::mclk_s144, "mclk_s144", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115), kivo::eval::rise(195), kivo::eval::rise(197), kivo::eval::rise(200)})},
      {&Vsim_top::req_s145, "req_s145", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ocd_s146, "ocd_s146", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s147, "tterm_s147", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::slp_s148, "slp_s148", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__355, "_multiclk__TOP__355", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(125), kivo::eval::fall(155), kivo::eval::fall(156), kivo::eval::fall(157), kivo::eval::fall(158), kivo::eval::fall(159), kivo::eval::rise(186)})},
      {&Vsim_top::wdt_s150, "wdt_s150", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::req_s151, "req_s151", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::mclk_s152, "mclk_s152", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115), kivo::eval::rise(195), kivo::eval::rise(197), kivo::eval::rise(200)})},
      {&Vsim_top::nvm_s153, "nvm_s153", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s154, "pterm_s154", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s155, "tterm_s155", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__369, "_sequent__TOP__369", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(208)})},
      {&Vsim_top::tterm_s157, "tterm_s157", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s158, "pterm_s158", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::req_s159, "req_s159", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__372, "_multiclk__TOP__372", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(95), kivo::eval::rise(107), kivo::eval::fall(181)})},
      {&Vsim_top::pterm_s161, "pterm_s161", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__374, "_multiclk__TOP__374", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(94), kivo::eval::rise(95), kivo::eval::fall(181)})},
      {&Vsim_top::ocd_s163, "ocd_s163", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::oth_s164, "oth_s164", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s165, "tterm_s165", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s166, "pterm_s166", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::mclk_s167, "mclk_s167", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72), kivo::eval::rise(115), kivo::eval::rise(195), kivo::eval::rise(197), kivo::eval::rise(200)})},
      {&Vsim_top::req_s168, "req_s168", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvm_s169, "nvm_s169", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__390, "_sequent__TOP__390", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(149)})},
      {&Vsim_top::tterm_s171, "tterm_s171", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__393, "_sequent__TOP__393", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(150)})},
      {&Vsim_top::tterm_s173, "tterm_s173", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__395, "_multiclk__TOP__395", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::fall(1), kivo::eval::rise(3), kivo::eval::rise(6), kivo::eval::rise(95), kivo::eval::rise(107), kivo::eval::fall(181), kivo::eval::fall(203), kivo::eval::rise(204)})},
      {&Vsim_top::nvmg_s175, "nvmg_s175", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115), kivo::eval::rise(122), kivo::eval::fall(125), kivo::eval::rise(138), kivo::eval::rise(142), kivo::eval::rise(184), kivo::eval::rise(186), kivo::eval::fall(190)})},
      {&Vsim_top::tterm_s176, "tterm_s176", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::req_s177, "req_s177", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s178, "pterm_s178", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__401, "_multiclk__TOP__401", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(149), kivo::eval::rise(206), kivo::eval::rise(208)})},
      {&Vsim_top::ocd_s180, "ocd_s180", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s181, "tterm_s181", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::oth_s182, "oth_s182", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::maux_s183, "maux_s183", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115)})},
      {&Vsim_top::_multiclk__TOP__406, "_multiclk__TOP__406", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(150), kivo::eval::rise(206), kivo::eval::rise(208)})},
      {&Vsim_top::_multiclk__TOP__407, "_multiclk__TOP__407", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(122), kivo::eval::rise(150), kivo::eval::rise(206), kivo::eval::rise(208)})},
      {&Vsim_top::_multiclk__TOP__408, "_multiclk__TOP__408", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(208), kivo::eval::rise(209)})},
      {&Vsim_top::tterm_s187, "tterm_s187", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__410, "_combo__TOP__410", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvmg_s189, "nvmg_s189", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115), kivo::eval::rise(122), kivo::eval::fall(125), kivo::eval::rise(138), kivo::eval::rise(142), kivo::eval::rise(184), kivo::eval::rise(186), kivo::eval::fall(190)})},
      {&Vsim_top::req_s190, "req_s190", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__413, "_sequent__TOP__413", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115), kivo::eval::rise(122)})},
      {&Vsim_top::rtc_s192, "rtc_s192", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s193, "pterm_s193", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvmg_s194, "nvmg_s194", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115), kivo::eval::rise(122), kivo::eval::fall(125), kivo::eval::rise(138), kivo::eval::rise(142), kivo::eval::rise(184), kivo::eval::rise(186), kivo::eval::fall(190)})},
      {&Vsim_top::maux_s195, "maux_s195", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115)})},
      {&Vsim_top::_multiclk__TOP__423, "_multiclk__TOP__423", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(150), kivo::eval::rise(206), kivo::eval::rise(208), kivo::eval::rise(209)})},
      {&Vsim_top::_combo__TOP__424, "_combo__TOP__424", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvmg_s198, "nvmg_s198", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115), kivo::eval::rise(122), kivo::eval::fall(125), kivo::eval::rise(138), kivo::eval::rise(142), kivo::eval::rise(184), kivo::eval::rise(186), kivo::eval::fall(190)})},
      {&Vsim_top::req_s199, "req_s199", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ocd_s200, "ocd_s200", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::port_s201, "port_s201", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s202, "tterm_s202", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__436, "_multiclk__TOP__436", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115), kivo::eval::rise(150), kivo::eval::rise(206), kivo::eval::rise(208), kivo::eval::rise(209)})},
      {&Vsim_top::_sequent__TOP__437, "_sequent__TOP__437", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(210)})},
      {&Vsim_top::port_s205, "port_s205", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvmg_s206, "nvmg_s206", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115), kivo::eval::rise(122), kivo::eval::fall(125), kivo::eval::rise(138), kivo::eval::rise(142), kivo::eval::rise(184), kivo::eval::rise(186), kivo::eval::fall(190)})},
      {&Vsim_top::_combo__TOP__456, "_combo__TOP__456", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::req_s208, "req_s208", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(221), kivo::eval::rise(222)})},
      {&Vsim_top::_multiclk__TOP__458, "_multiclk__TOP__458", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115), kivo::eval::rise(150), kivo::eval::rise(206), kivo::eval::rise(208), kivo::eval::rise(209)})},
      {&Vsim_top::rtc_s210, "rtc_s210", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::port_s211, "port_s211", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::req_s212, "req_s212", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__500, "_combo__TOP__500", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::rtc_s214, "rtc_s214", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s215, "tterm_s215", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::req_s216, "req_s216", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::port_s217, "port_s217", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__524, "_combo__TOP__524", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::oth_s219, "oth_s219", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s220, "tterm_s220", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__527, "_multiclk__TOP__527", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(115), kivo::eval::rise(122), kivo::eval::rise(124), kivo::eval::fall(125), kivo::eval::rise(184), kivo::eval::fall(186), kivo::eval::rise(186), kivo::eval::rise(198), kivo::eval::rise(221), kivo::eval::rise(222)})},
      {&Vsim_top::pterm_s222, "pterm_s222", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::port_s223, "port_s223", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s224, "tterm_s224", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__533, "_combo__TOP__533", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::oth_s226, "oth_s226", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s227, "pterm_s227", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s228, "tterm_s228", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ocd_s229, "ocd_s229", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__538, "_multiclk__TOP__538", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(107), kivo::eval::rise(115), kivo::eval::rise(120), kivo::eval::rise(141), kivo::eval::rise(144), kivo::eval::rise(211), kivo::eval::rise(213), kivo::eval::rise(215), kivo::eval::rise(216), kivo::eval::rise(217), kivo::eval::rise(218), kivo::eval::rise(219), kivo::eval::rise(220), kivo::eval::rise(231), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(236), kivo::eval::rise(237), kivo::eval::rise(238), kivo::eval::rise(240), kivo::eval::rise(242), kivo::eval::rise(243), kivo::eval::rise(244), kivo::eval::rise(245), kivo::eval::rise(246), kivo::eval::rise(247)})},
      {&Vsim_top::tterm_s231, "tterm_s231", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__540, "_combo__TOP__540", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pterm_s233, "pterm_s233", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tterm_s234, "tterm_s234", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__550, "_combo__TOP__550", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
  }};
};

}  // namespace na
