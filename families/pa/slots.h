// The trigger slots of the PA evaluation pass, by net: element k of
// clock_net is slot k's net, as the step that computes it left it. The
// schedule (schedule.h) says which step computes each net and which steps
// listen to it; the unit files read and drive the nets by these names.
#pragma once

#include <cstdint>

namespace pa {
namespace slot {

enum : uint16_t {
  main_clock,  // 0: main_clock, the CPU's main clock
  sys_reset,  // 1: the system reset net
  clkctrl_reset,  // 2: the clock controller's reset net
  rstctrl_clock,  // 3: the reset controller's register clock
  osc_reg_reset,  // 4: the oscillator-register reset net
  cfg_reset,  // 5: the configuration reset net
  second_reset,  // 6: the reset logic's second reset net
  nvm_reset,  // 7: the NVM reset net
  divider_reset,  // 8: the ripple divider's reset net
  monitor_set,  // 9: the monitor-flag set net
  periph_reset_net,  // 10: the peripheral reset net of the NVM side
  rst_input0,  // 11: reset synchroniser 1's input
  rst_input1,  // 12: reset synchroniser 2's input
  rst_input2,  // 13: reset synchroniser 3's input
  sram_write_clock,  // 14: the SRAM write clock
  ripple_stage0,  // 15: ripple divider stage 0's clock
  ripple_stage1,  // 16: ripple divider stage 1's clock
  ripple_stage2,  // 17: ripple divider stage 2's clock
  ripple_stage3,  // 18: ripple divider stage 3's clock
  ripple_stage4,  // 19: ripple divider stage 4's clock
  ripple_stage5,  // 20: ripple divider stage 5's clock
  ripple_stage6,  // 21: ripple divider stage 6's clock
  ripple_stage7,  // 22: ripple divider stage 7's clock
  ripple_stage8,  // 23: ripple divider stage 8's clock
  ripple_stage9,  // 24: ripple divider stage 9's clock
  ripple_stage10,  // 25: ripple divider stage 10's clock
  ripple_stage11,  // 26: ripple divider stage 11's clock
  ripple_stage12,  // 27: ripple divider stage 12's clock
  ripple_stage13,  // 28: ripple divider stage 13's clock
  ripple_stage14,  // 29: ripple divider stage 14's clock
  ripple_stage15,  // 30: ripple divider stage 15's clock
  ripple_stage16,  // 31: ripple divider stage 16's clock
  sleep_reg_clock,  // 32: the sleep-register clock
  check_clock_a,  // 33: check clock A of the clock-seen flags
  check_clock_b,  // 34: check clock B of the clock-seen flags
  osc_clock0,  // 35: oscillator clock 0
  osc_clock1,  // 36: oscillator clock 1
  osc_clock2,  // 37: oscillator clock 2
  osc_clock3,  // 38: oscillator clock 3
  osc3_second_clock,  // 39: oscillator block 3's second clock
  osc3_status_clock,  // 40: oscillator block 3's status clock
  source_clock0,  // 41: clock-switch source clock 0
  source_clock1,  // 42: clock-switch source clock 1
  source_clock2,  // 43: clock-switch source clock 2
  source_clock3,  // 44: clock-switch source clock 3
  copy_clock0,  // 45: clock-switch copy clock 0
  copy_clock1,  // 46: clock-switch copy clock 1
  copy_clock2,  // 47: clock-switch copy clock 2
  copy_clock3,  // 48: clock-switch copy clock 3
  aux_select_clock,  // 49: IO 0x006E's register clock
  sm7_stage0,  // 50: sm_count7 stage clock 0
  sm7_stage1,  // 51: sm_count7 stage clock 1
  sm7_stage2,  // 52: sm_count7 stage clock 2
  sm7_stage3,  // 53: sm_count7 stage clock 3
  sm7_stage4,  // 54: sm_count7 stage clock 4
  sm7_stage5,  // 55: sm_count7 stage clock 5
  sm7_stage6,  // 56: sm_count7 stage clock 6
  sm3_stage0,  // 57: sm_count3 stage clock 0
  sm3_stage1,  // 58: sm_count3 stage clock 1
  sm3_stage2,  // 59: sm_count3 stage clock 2
  sm3_enable_clock,  // 60: the clock of sm_count3's enable
  osc_flag_clock,  // 61: the clock of osc_flag_sync
  bus_flag_clock,  // 62: the clock of bus_flag_sync
  sleep_domain_clock,  // 63: the sleep domain's reset-synchroniser clock
  irq_clock,  // 64: the interrupt controller's register clock
  timer_clock,  // 65: the IO 0x0A00 timer's gated clock
  serial_clock,  // 66: the serial block's (IO 0x08A0) gated clock
  serial_reset,  // 67: the serial block's reset net
  serial_bit_clock,  // 68: the serial block's bit clock
  serial_shift_clock,  // 69: the serial block's shift clock
  serial_second_clock,  // 70: the serial block's second clock
  usart0_clock,  // 71: USART 0's gated clock
  usart0_reset,  // 72: USART 0's reset net
  usart0_source_clock,  // 73: USART 0's source clock
  usart0_ack_clock,  // 74: USART 0's clock net of the clock-request acknowledge
  usart1_clock,  // 75: USART 1's gated clock
  usart1_reset,  // 76: USART 1's reset net
  usart1_source_clock,  // 77: USART 1's source clock
  usart1_ack_clock,  // 78: USART 1's clock net of the clock-request acknowledge
  event_clock,  // 79: the event routing's gated clock
  pinmux_clock,  // 80: the pin-function multiplexer's gated clock (IO 0x05E0)
  pinmux_clock2,  // 81: the port multiplexer's second gated clock
  rtc_reg_clock,  // 82: the real-time counter's register clock
  rtc_count_clock,  // 83: the real-time counter's counter clock
  rtc_second_clock,  // 84: the real-time counter's second clock
  rtc_third_clock,  // 85: the real-time counter's third clock
  rtc_reset,  // 86: the real-time counter's reset net
  comparator_clock,  // 87: the analog comparator's clock
  comparator_reg_clock,  // 88: the analog comparator's register clock
  adc_clock,  // 89: the ADC's gated clock
  adc_clock2,  // 90: the ADC's second clock
  ccl_clock,  // 91: the configurable logic's register clock
  ccl_reset_n,  // 92: the configurable logic's unit reset (active low)
  ccl_channel_clock0,  // 93: configurable-logic channel 0's clock
  ccl_channel_reset_n0,  // 94: configurable-logic channel 0's reset (active low)
  ccl_channel_clock1,  // 95: configurable-logic channel 1's clock
  ccl_channel_reset_n1,  // 96: configurable-logic channel 1's reset (active low)
  ccl_channel_clock2,  // 97: configurable-logic channel 2's clock
  ccl_channel_reset_n2,  // 98: configurable-logic channel 2's reset (active low)
  ccl_channel_clock3,  // 99: configurable-logic channel 3's clock
  ccl_channel_reset_n3,  // 100: configurable-logic channel 3's reset (active low)
  ccl_seq_clock0,  // 101: configurable-logic sequencer 0's clock
  ccl_seq_reset_n0,  // 102: configurable-logic sequencer 0's reset (active low)
  ccl_seq_clock1,  // 103: configurable-logic sequencer 1's clock
  ccl_seq_reset_n1,  // 104: configurable-logic sequencer 1's reset (active low)
  ccl_irq_clock_a,  // 105: the first clock of the configurable logic's interrupt logic
  ccl_irq_clock_b,  // 106: the second clock of the configurable logic's interrupt logic
  capt0_clock,  // 107: capture timer 0's gated clock
  capt0_second_clock,  // 108: capture timer 0's second clock
  capt1_clock,  // 109: capture timer 1's gated clock
  capt1_second_clock,  // 110: capture timer 1's second clock
  memscan_clock,  // 111: the memory-scan clock
  event_user_clock0,  // 112: event user 1's clock
  event_user_clock1,  // 113: event user 2's clock
  event_user_clock2,  // 114: event user 3's clock
  event_user_clock3,  // 115: event user 4's clock
  event_user_clock4,  // 116: event user 5's clock
  event_user_clock5,  // 117: event user 6's clock
  small_clock_178,  // 118: the clock of the watchdog's toggle flags (_sequent__TOP__178)
  small_reset_178,  // 119: the reset net of _sequent__TOP__178
  small_clock_219,  // 120: the clock of _sequent__TOP__219
  small_clock_220,  // 121: the clock of _sequent__TOP__220
  small_clock_307,  // 122: the clock of _sequent__TOP__307
  small_clock_338,  // 123: the clock of _sequent__TOP__338
  small_reset_307,  // 124: the reset net of _sequent__TOP__307
  small_reset_338,  // 125: the reset net of _sequent__TOP__338
  pin_clock_p0_0,  // 126: port 0 pin 0's sampling clock
  pin_clock_p0_1,  // 127: port 0 pin 1's sampling clock
  pin_clock_p0_2,  // 128: port 0 pin 2's sampling clock
  pin_clock_p0_3,  // 129: port 0 pin 3's sampling clock
  pin_clock_p0_4,  // 130: port 0 pin 4's sampling clock
  pin_clock_p0_5,  // 131: port 0 pin 5's sampling clock
  pin_clock_p0_6,  // 132: port 0 pin 6's sampling clock
  pin_clock_p0_7,  // 133: port 0 pin 7's sampling clock
  pin_clock_p1_0,  // 134: port 1 pin 0's sampling clock
  pin_clock_p1_1,  // 135: port 1 pin 1's sampling clock
  pin_clock_p1_2,  // 136: port 1 pin 2's sampling clock
  pin_clock_p1_3,  // 137: port 1 pin 3's sampling clock
  pin_clock_p1_4,  // 138: port 1 pin 4's sampling clock
  pin_clock_p1_5,  // 139: port 1 pin 5's sampling clock
  pin_clock_p1_6,  // 140: port 1 pin 6's sampling clock
  pin_clock_p1_7,  // 141: port 1 pin 7's sampling clock
  pin_clock_p2_0,  // 142: port 2 pin 0's sampling clock
  pin_clock_p2_1,  // 143: port 2 pin 1's sampling clock
  pin_clock_p2_2,  // 144: port 2 pin 2's sampling clock
  pin_clock_p2_3,  // 145: port 2 pin 3's sampling clock
  pin_clock_p2_4,  // 146: port 2 pin 4's sampling clock
  pin_clock_p2_5,  // 147: port 2 pin 5's sampling clock
  port_sync_reset,  // 148: the ports' synchroniser reset net
  sense_reset_p0_2,  // 149: port 0 pin 2's sense reset net
  edge_a_set_p0_2,  // 150: port 0 pin 2's set net of edge flag a
  edge_a_clear_p0_2,  // 151: port 0 pin 2's clear net of edge flag a
  edge_b_set_p0_2,  // 152: port 0 pin 2's set net of edge flag b
  edge_b_clear_p0_2,  // 153: port 0 pin 2's clear net of edge flag b
  sense_reset_p0_6,  // 154: port 0 pin 6's sense reset net
  edge_a_set_p0_6,  // 155: port 0 pin 6's set net of edge flag a
  edge_a_clear_p0_6,  // 156: port 0 pin 6's clear net of edge flag a
  edge_b_set_p0_6,  // 157: port 0 pin 6's set net of edge flag b
  edge_b_clear_p0_6,  // 158: port 0 pin 6's clear net of edge flag b
  sense_reset_p1_2,  // 159: port 1 pin 2's sense reset net
  edge_a_set_p1_2,  // 160: port 1 pin 2's set net of edge flag a
  edge_a_clear_p1_2,  // 161: port 1 pin 2's clear net of edge flag a
  edge_b_set_p1_2,  // 162: port 1 pin 2's set net of edge flag b
  edge_b_clear_p1_2,  // 163: port 1 pin 2's clear net of edge flag b
  sense_reset_p1_6,  // 164: port 1 pin 6's sense reset net
  edge_a_set_p1_6,  // 165: port 1 pin 6's set net of edge flag a
  edge_a_clear_p1_6,  // 166: port 1 pin 6's clear net of edge flag a
  edge_b_set_p1_6,  // 167: port 1 pin 6's set net of edge flag b
  edge_b_clear_p1_6,  // 168: port 1 pin 6's clear net of edge flag b
  sense_reset_p2_2,  // 169: port 2 pin 2's sense reset net
  edge_a_set_p2_2,  // 170: port 2 pin 2's set net of edge flag a
  edge_a_clear_p2_2,  // 171: port 2 pin 2's clear net of edge flag a
  edge_b_set_p2_2,  // 172: port 2 pin 2's set net of edge flag b
  edge_b_clear_p2_2,  // 173: port 2 pin 2's clear net of edge flag b
  cpu_clock,  // 174: the CPU clock
  rom_clock,  // 175: the ROM-window (bus) clock
  osc_reset,  // 176: the oscillator reset net
  osc_clear0,  // 177: oscillator block 0's clear net
  osc_clear1,  // 178: oscillator block 1's clear net
  osc_clear2,  // 179: oscillator block 2's clear net
  osc_clear3,  // 180: oscillator block 3's clear net
  mc_sync_clock0,  // 181: mc_sync5 clock 0
  mc_sync_clock1,  // 182: mc_sync5 clock 1
  mc_sync_clock2,  // 183: mc_sync5 clock 2
  mc_sync_clock3,  // 184: mc_sync5 clock 3
  mc_sync_clock4,  // 185: mc_sync5 clock 4
  mc_copy_clock0,  // 186: mc_copy5 clock 0
  mc_copy_clock1,  // 187: mc_copy5 clock 1
  mc_copy_clock2,  // 188: mc_copy5 clock 2
  mc_copy_clock3,  // 189: mc_copy5 clock 3
  mc_copy_clock4,  // 190: mc_copy5 clock 4
  wdt_stage0,  // 191: watchdog counter stage clock 0
  wdt_stage1,  // 192: watchdog counter stage clock 1
  wdt_stage2,  // 193: watchdog counter stage clock 2
  wdt_stage3,  // 194: watchdog counter stage clock 3
  wdt_stage4,  // 195: watchdog counter stage clock 4
  wdt_stage5,  // 196: watchdog counter stage clock 5
  wdt_stage6,  // 197: watchdog counter stage clock 6
  wdt_stage7,  // 198: watchdog counter stage clock 7
  wdt_stage8,  // 199: watchdog counter stage clock 8
  wdt_stage9,  // 200: watchdog counter stage clock 9
  wdt_stage10,  // 201: watchdog counter stage clock 10
  wdt_stage11,  // 202: watchdog counter stage clock 11
  wdt_stage12,  // 203: watchdog counter stage clock 12
  wdt_stage13,  // 204: watchdog counter stage clock 13
  wdt_clock,  // 205: the watchdog clock
  periph_domain_clock0,  // 206: peripheral domain 0's reset-synchroniser clock
  periph_domain_clock1,  // 207: peripheral domain 1's reset-synchroniser clock
  periph_domain_clock2,  // 208: peripheral domain 2's reset-synchroniser clock
  periph_domain_clock3,  // 209: peripheral domain 3's reset-synchroniser clock
  periph_domain_clock4,  // 210: peripheral domain 4's reset-synchroniser clock
  cpu_bus_domain_clock,  // 211: the CPU bus domain's reset-synchroniser clock
  presc_copy_clock,  // 212: the clock of presc_out_copy
  cfg_delay_clock,  // 213: the configuration delay's clock
  dbg_third_clock,  // 214: the debug interface's third clock
  dbg_gated_clock0,  // 215: gated clock 0 on whose fall _sequent__TOP__324 runs
  dbg_gated_clock1,  // 216: gated clock 1 on whose fall _sequent__TOP__324 runs
  dbg_gated_clock2,  // 217: gated clock 2 on whose fall _sequent__TOP__324 runs
  dbg_gated_clock3,  // 218: gated clock 3 on whose fall _sequent__TOP__324 runs
  dbg_gated_clock4,  // 219: gated clock 4 on whose fall _sequent__TOP__324 runs
  bus_xor_clock,  // 220: the clock of bus_xor_word and bus_parity_flag
  nvm_reg_clock,  // 221: the NVM controller's register clock
  nvm_engine_clock,  // 222: the NVM engine clock
  nvm_timer_clock,  // 223: the NVM timer clock
  nvm_side_clock,  // 224: the NVM-side divider's clock
  nvm_side_reset,  // 225: the NVM-side divider's reset net
  nvm_side_clock2,  // 226: the second NVM-side clock
  cfg_clock,  // 227: the configuration clock
  prescaler_clock,  // 228: the main-clock prescaler's clock
  dbg_clock,  // 229: the debug-interface clock
  dbg_reset_n,  // 230: the debug-interface reset (active low)
  dbg_second_clock,  // 231: the debug-interface second clock
  dbg_reset_b_n,  // 232: the debug-interface reset B (active low)
  dbg_seq_clock,  // 233: the sequencer's clock (_sequent__TOP__330)
  dbg_shift_clock,  // 234: the clock of dbgif_shift5
  dbg_shift_clear,  // 235: the clear net of dbgif_shift5
  dbg_shift_clear2,  // 236: the second clear net (dbgif_shift_seen)
  dbg_flag_c_clock,  // 237: the clock of dbgif_flag_c
  dbg_flag_c_clear,  // 238: the clear net of dbgif_flag_c
  dbg_flag_d_clock,  // 239: the clock of dbgif_flag_d
  dbg_flag_d_clear,  // 240: the clear net of dbgif_flag_d
  dbg_flag_f_clock,  // 241: the clock of dbgif_flag_f
  dbg_flag_f_clear,  // 242: the clear net of dbgif_flag_f
  dbg_flag_g_clock,  // 243: the clock of dbgif_flag_g
  dbg_flag_g_clear,  // 244: the clear net of dbgif_flag_g
  dbg_flag_h_clock,  // 245: the clock of dbgif_flag_h
  dbg_flag_h_clear,  // 246: the clear net of dbgif_flag_h
  dbg_flag_i_clock,  // 247: the clock of dbgif_flag_i
  dbg_flag_i_clear,  // 248: the clear net of dbgif_flag_i
  mc_count_reset,  // 249: mc_count7's reset net
  seen_reset_a,  // 250: clock-seen flag A's reset net
  seen_reset_b,  // 251: clock-seen flag B's reset net
  sm7_reset,  // 252: sm_count7's reset net
  sm3_reset,  // 253: sm_count3's reset net
  osc3_second_clear,  // 254: the clear net of block 3's second clock
  sleep_domain_set,  // 255: the sleep domain synchroniser's set net
  presc_toggle_clock,  // 256: the clock of presc_toggle
  ser_flag_a_set,  // 257: ser_flag_a's set net
  ser_flag_b_clear,  // 258: ser_flag_b's clear net
  ser_flag_c_clear,  // 259: ser_flag_c's clear net
  ser_flag_d_clear,  // 260: ser_flag_d's clear net
  ser_flag_e_clear,  // 261: ser_flag_e's clear net
  ser_phase_set,  // 262: ser_phase's set net
  ser_pin_clear,  // 263: ser_pin_low's clear net
  ser_pin_clear2,  // 264: ser_pin_low2's clear net
  nvm_sleep_net,  // 265: the sleep controller net of IO 0x00B1 bits 4 and 5
  osc3_reset2_set,  // 266: block 3's second reset synchroniser's set net
  dbg_reset_sync_set,  // 267: dbgif_reset_sync's set net
  dbg_sync_a_clear,  // 268: dbgif_sync_a_copy's clear net
  wdt_cfg_reset,  // 269: the watchdog's configuration reset net
  wdt_halt_reset,  // 270: the watchdog's halt-sync reset net
  wdt_count_reset,  // 271: the watchdog counter's reset net
  capt0_in_a_clock,  // 272: capture timer 0's clock net of input flag a
  capt0_in_a_clear,  // 273: capture timer 0's clear net of input flag a
  capt0_in_b_clock,  // 274: capture timer 0's clock net of input flag b
  capt0_in_b_clear,  // 275: capture timer 0's clear net of input flag b
  capt1_in_a_clock,  // 276: capture timer 1's clock net of input flag a
  capt1_in_a_clear,  // 277: capture timer 1's clear net of input flag a
  capt1_in_b_clock,  // 278: capture timer 1's clock net of input flag b
  capt1_in_b_clear,  // 279: capture timer 1's clear net of input flag b
  mc_count_stage0,  // 280: mc_count7 stage clock 0
  mc_count_stage1,  // 281: mc_count7 stage clock 1
  mc_count_stage2,  // 282: mc_count7 stage clock 2
  mc_count_stage3,  // 283: mc_count7 stage clock 3
  mc_count_stage4,  // 284: mc_count7 stage clock 4
  mc_count_stage5,  // 285: mc_count7 stage clock 5
  mc_count_stage6,  // 286: mc_count7 stage clock 6
  comp_edge_a_clock,  // 287: comparator edge flag a's clock net
  comp_edge_a_clear,  // 288: comparator edge flag a's clear net
  comp_edge_b_clock,  // 289: comparator edge flag b's clock net
  comp_edge_b_clear,  // 290: comparator edge flag b's clear net
  adc_in_clock,  // 291: adc_in_flag's clock net
  adc_in_clear,  // 292: adc_in_flag's clear net
  rtc_flag_clear,  // 293: rtc_flag_c's clear net
  ccl_cap_a_set0,  // 294: channel 0's set net of capture flag a
  ccl_cap_a_clear0,  // 295: channel 0's clear net of capture flag a
  ccl_cap_b_set0,  // 296: channel 0's set net of capture flag b
  ccl_cap_b_clear0,  // 297: channel 0's clear net of capture flag b
  ccl_cap_a_set1,  // 298: channel 1's set net of capture flag a
  ccl_cap_a_clear1,  // 299: channel 1's clear net of capture flag a
  ccl_cap_b_set1,  // 300: channel 1's set net of capture flag b
  ccl_cap_b_clear1,  // 301: channel 1's clear net of capture flag b
  ccl_cap_a_set2,  // 302: channel 2's set net of capture flag a
  ccl_cap_a_clear2,  // 303: channel 2's clear net of capture flag a
  ccl_cap_b_set2,  // 304: channel 2's set net of capture flag b
  ccl_cap_b_clear2,  // 305: channel 2's clear net of capture flag b
  ccl_cap_a_set3,  // 306: channel 3's set net of capture flag a
  ccl_cap_a_clear3,  // 307: channel 3's clear net of capture flag a
  ccl_cap_b_set3,  // 308: channel 3's set net of capture flag b
  ccl_cap_b_clear3,  // 309: channel 3's clear net of capture flag b
  cpu_bus_domain_set,  // 310: the CPU bus domain synchroniser's set net
  periph_domain_set0,  // 311: peripheral domain 0's set net
  periph_domain_set1,  // 312: peripheral domain 1's set net
  periph_domain_set2,  // 313: peripheral domain 2's set net
  periph_domain_set3,  // 314: peripheral domain 3's set net
  periph_domain_set4,  // 315: peripheral domain 4's set net
  nvm_release_net,  // 316: the CPU bus net released by nvm_release_sync
  osc_request0,  // 317: oscillator block 0's request net
  osc_request1,  // 318: oscillator block 1's request net
  osc_request2,  // 319: oscillator block 2's request net
  osc_request3,  // 320: oscillator block 3's request net
  usart0_request,  // 321: USART 0's clock request
  usart1_request,  // 322: USART 1's clock request
  kCount
};

}  // namespace slot
}  // namespace pa
