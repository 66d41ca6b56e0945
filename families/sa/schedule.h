// The SA model's evaluation schedule as tables: the 235 trigger slots with
// the step that computes each net, and the 370 steps of one pass in order,
// each called block and each piece of logic the pass carries out itself,
// with the edges that guard it. The engine (families/common/eval_engine.h)
// turns these tables into the pass; nothing else decides the order or the
// guards. Slot k is trigger net k + 1 (slot 0 the main clock); an inline
// step is named after its unit and its place in the pass (1-based).
#pragma once

#include <array>

#include "families/common/eval_engine.h"
#include "families/sa/state.h"

namespace sa {

struct Schedule {
  using Model = Vsim_top;
  using Syms = Vsim_top__Syms;
  static constexpr std::size_t kSlots = 235;
  static constexpr std::size_t kDelayed = 86;
  using Step = kivo::eval::Step<Model, Syms, kSlots>;

  // Per slot: tested through its delayed copy, and the step that computes its net.
  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = {{
      {true, "_combo__TOP__291"},  // 0 main_clock
      {true, "_combo__TOP__242"},  // 1 source0_reset_sync
      {false, "_combo__TOP__168"},  // 2
      {false, "_combo__TOP__168"},  // 3 core_aux_clock
      {false, "_combo__TOP__242"},  // 4 debug_clock
      {false, "_combo__TOP__242"},  // 5
      {true, "_combo__TOP__291"},  // 6
      {true, "_combo__TOP__291"},  // 7
      {true, "_combo__TOP__324"},  // 8
      {false, "_combo__TOP__397"},  // 9
      {true, "_combo__TOP__440"},  // 10
      {false, "_combo__TOP__324"},  // 11
      {true, "bus_s260"},  // 12 dbg_mux_clock
      {true, "_combo__TOP__145"},  // 13
      {false, "_combo__TOP__4"},  // 14
      {false, "_combo__TOP__168"},  // 15
      {false, "_combo__TOP__93"},  // 16 sram_clock
      {false, "_combo__TOP__242"},  // 17 nvm_clock
      {false, "_combo__TOP__291"},  // 18 nvm_timer_clock
      {true, "mem_s244"},  // 19 nvm_engine_reset
      {true, "bus_s260"},  // 20 nvm_not_ready
      {true, "_combo__TOP__453"},  // 21 pin_sync_reset
      {true, "_combo__TOP__242"},  // 22
      {true, "_combo__TOP__242"},  // 23
      {false, "_combo__TOP__4"},  // 24
      {false, "_combo__TOP__397"},  // 25
      {false, "_combo__TOP__397"},  // 26
      {false, "_combo__TOP__397"},  // 27
      {true, "_combo__TOP__440"},  // 28
      {false, "_combo__TOP__440"},  // 29
      {true, "_combo__TOP__453"},  // 30
      {false, "_combo__TOP__440"},  // 31
      {true, "_combo__TOP__453"},  // 32
      {false, "_combo__TOP__397"},  // 33
      {false, "_combo__TOP__397"},  // 34
      {false, "_combo__TOP__397"},  // 35
      {false, "_combo__TOP__397"},  // 36
      {true, "_combo__TOP__440"},  // 37
      {false, "_combo__TOP__440"},  // 38
      {true, "_combo__TOP__453"},  // 39
      {false, "_combo__TOP__440"},  // 40
      {true, "_combo__TOP__453"},  // 41
      {false, "_combo__TOP__397"},  // 42
      {false, "_combo__TOP__356"},  // 43
      {false, "_combo__TOP__356"},  // 44
      {false, "_combo__TOP__356"},  // 45
      {true, "_combo__TOP__397"},  // 46
      {false, "_combo__TOP__397"},  // 47
      {true, "_combo__TOP__440"},  // 48
      {false, "_combo__TOP__397"},  // 49
      {true, "_combo__TOP__440"},  // 50
      {false, "_combo__TOP__356"},  // 51
      {false, "_combo__TOP__356"},  // 52
      {false, "_combo__TOP__356"},  // 53
      {false, "_combo__TOP__356"},  // 54
      {true, "_combo__TOP__397"},  // 55
      {false, "_combo__TOP__397"},  // 56
      {true, "_combo__TOP__440"},  // 57
      {false, "_combo__TOP__397"},  // 58
      {true, "_combo__TOP__440"},  // 59
      {false, "_combo__TOP__356"},  // 60
      {false, "_combo__TOP__356"},  // 61
      {false, "_combo__TOP__356"},  // 62
      {false, "_combo__TOP__356"},  // 63
      {true, "_combo__TOP__397"},  // 64
      {false, "_combo__TOP__397"},  // 65
      {true, "_combo__TOP__440"},  // 66
      {false, "_combo__TOP__397"},  // 67
      {true, "_combo__TOP__440"},  // 68
      {false, "_combo__TOP__356"},  // 69
      {false, "_combo__TOP__356"},  // 70
      {false, "_combo__TOP__356"},  // 71
      {false, "_combo__TOP__4"},  // 72
      {true, "_combo__TOP__324"},  // 73 wdt_sync_reset
      {true, "_combo__TOP__324"},  // 74 wdt_counter_reset
      {false, "_combo__TOP__4"},  // 75
      {false, "_combo__TOP__4"},  // 76 rstctrl_clock
      {true, "_combo__TOP__356"},  // 77
      {true, "_combo__TOP__93"},  // 78
      {true, "_combo__TOP__397"},  // 79
      {true, "_combo__TOP__397"},  // 80
      {true, "_combo__TOP__397"},  // 81
      {true, "_combo__TOP__397"},  // 82
      {true, "_combo__TOP__397"},  // 83
      {true, "_combo__TOP__397"},  // 84
      {true, "_combo__TOP__397"},  // 85
      {true, "_combo__TOP__397"},  // 86
      {false, "_combo__TOP__168"},  // 87 source_clock
      {false, "_combo__TOP__4"},  // 88
      {false, "_combo__TOP__4"},  // 89
      {false, "_combo__TOP__4"},  // 90
      {false, "_combo__TOP__4"},  // 91
      {false, "_combo__TOP__242"},  // 92 divided_strobe
      {false, "_combo__TOP__168"},  // 93 source_clock_run
      {true, "_combo__TOP__145"},  // 94
      {true, "_combo__TOP__242"},  // 95
      {true, "_combo__TOP__93"},  // 96
      {true, "_combo__TOP__93"},  // 97
      {true, "_combo__TOP__324"},  // 98
      {true, "_combo__TOP__93"},  // 99
      {true, "_combo__TOP__324"},  // 100
      {true, "_combo__TOP__93"},  // 101
      {true, "_combo__TOP__324"},  // 102
      {false, "_combo__TOP__4"},  // 103
      {false, "_combo__TOP__4"},  // 104
      {true, "_combo__TOP__168"},  // 105
      {false, "_combo__TOP__4"},  // 106 sleep_clock
      {true, "_combo__TOP__93"},  // 107
      {false, "_combo__TOP__4"},  // 108
      {true, "_combo__TOP__145"},  // 109
      {false, "_combo__TOP__4"},  // 110
      {true, "_combo__TOP__145"},  // 111
      {true, "_combo__TOP__242"},  // 112
      {false, "_combo__TOP__4"},  // 113
      {true, "_combo__TOP__291"},  // 114
      {true, "_combo__TOP__291"},  // 115
      {true, "_combo__TOP__242"},  // 116
      {false, "_combo__TOP__168"},  // 117
      {true, "_combo__TOP__242"},  // 118
      {true, "_combo__TOP__291"},  // 119
      {true, "_combo__TOP__242"},  // 120
      {true, "_combo__TOP__291"},  // 121
      {false, "_combo__TOP__168"},  // 122
      {false, "_combo__TOP__4"},  // 123
      {false, "_combo__TOP__4"},  // 124
      {false, "_combo__TOP__4"},  // 125
      {false, "_combo__TOP__93"},  // 126
      {false, "_combo__TOP__93"},  // 127
      {true, "_combo__TOP__145"},  // 128
      {false, "_combo__TOP__4"},  // 129
      {false, "_combo__TOP__4"},  // 130
      {false, "_combo__TOP__453"},  // 131
      {true, "ser_s370"},  // 132
      {true, "ser_s370"},  // 133
      {false, "_combo__TOP__4"},  // 134
      {false, "_combo__TOP__4"},  // 135
      {false, "_combo__TOP__4"},  // 136
      {true, "_combo__TOP__93"},  // 137
      {true, "_combo__TOP__93"},  // 138
      {true, "_combo__TOP__145"},  // 139
      {true, "_combo__TOP__145"},  // 140
      {false, "_combo__TOP__4"},  // 141
      {true, "bus_s260"},  // 142
      {false, "_combo__TOP__4"},  // 143 rtc_register_clock
      {false, "_combo__TOP__4"},  // 144 rtc_sync_clock
      {false, "_combo__TOP__242"},  // 145 rtc_counter_clock
      {false, "_combo__TOP__242"},  // 146 rtc_periodic_clock
      {false, "_combo__TOP__168"},  // 147
      {false, "_combo__TOP__4"},  // 148
      {false, "_combo__TOP__93"},  // 149
      {false, "_combo__TOP__4"},  // 150
      {false, "_combo__TOP__4"},  // 151
      {false, "_combo__TOP__4"},  // 152
      {false, "_combo__TOP__168"},  // 153 gated_clocks[9]
      {false, "_combo__TOP__168"},  // 154 gated_clocks[4]
      {true, "mem_s244"},  // 155 nvm_override_reset_n
      {true, "_combo__TOP__291"},  // 156
      {true, "_combo__TOP__440"},  // 157 sys_reset
      {false, "_sequent__TOP__6"},  // 158
      {false, "_combo__TOP__168"},  // 159 gated_clocks[10]
      {false, "_combo__TOP__168"},  // 160
      {true, "_combo__TOP__356"},  // 161 reset_controls[12]
      {true, "_combo__TOP__291"},  // 162
      {false, "_combo__TOP__168"},  // 163
      {false, "_combo__TOP__168"},  // 164 gated_clocks[11]
      {true, "_combo__TOP__324"},  // 165 wdt_reset
      {false, "_combo__TOP__168"},  // 166 wdt_clock
      {true, "_combo__TOP__145"},  // 167 periph_reset_n
      {true, "_combo__TOP__324"},  // 168 rtc_reset
      {true, "_combo__TOP__242"},  // 169
      {true, "_combo__TOP__440"},  // 170 debug_reset_n
      {false, "_combo__TOP__168"},  // 171
      {false, "_combo__TOP__168"},  // 172
      {false, "_combo__TOP__168"},  // 173
      {false, "_combo__TOP__168"},  // 174
      {false, "_combo__TOP__168"},  // 175
      {false, "_combo__TOP__168"},  // 176
      {false, "_combo__TOP__168"},  // 177
      {false, "_combo__TOP__168"},  // 178
      {false, "_combo__TOP__168"},  // 179
      {false, "_combo__TOP__168"},  // 180
      {false, "_combo__TOP__4"},  // 181
      {false, "_combo__TOP__4"},  // 182
      {false, "_combo__TOP__4"},  // 183
      {false, "_combo__TOP__168"},  // 184
      {false, "_combo__TOP__168"},  // 185
      {false, "_combo__TOP__168"},  // 186
      {false, "_combo__TOP__168"},  // 187
      {false, "_combo__TOP__168"},  // 188
      {false, "_combo__TOP__168"},  // 189
      {false, "_combo__TOP__168"},  // 190
      {false, "_combo__TOP__168"},  // 191
      {false, "_combo__TOP__168"},  // 192
      {false, "_combo__TOP__168"},  // 193
      {false, "_combo__TOP__168"},  // 194
      {false, "_combo__TOP__168"},  // 195
      {false, "_combo__TOP__168"},  // 196
      {false, "_combo__TOP__168"},  // 197
      {false, "_combo__TOP__168"},  // 198
      {true, "_combo__TOP__242"},  // 199
      {false, "_combo__TOP__168"},  // 200
      {false, "_combo__TOP__168"},  // 201
      {false, "_combo__TOP__168"},  // 202
      {false, "_combo__TOP__168"},  // 203
      {false, "_combo__TOP__168"},  // 204
      {false, "_combo__TOP__168"},  // 205
      {true, "_combo__TOP__324"},  // 206 clkctrl_reset
      {false, "_combo__TOP__4"},  // 207
      {false, "_combo__TOP__4"},  // 208 source_clocks[0]
      {false, "_combo__TOP__4"},  // 209 source_clocks[1]
      {false, "_combo__TOP__4"},  // 210 source_clocks[2]
      {false, "_combo__TOP__4"},  // 211 source_clocks[3]
      {false, "_combo__TOP__4"},  // 212
      {false, "_combo__TOP__4"},  // 213
      {false, "_combo__TOP__4"},  // 214
      {false, "_combo__TOP__4"},  // 215
      {false, "_combo__TOP__4"},  // 216
      {false, "_combo__TOP__4"},  // 217
      {false, "_combo__TOP__4"},  // 218
      {false, "_combo__TOP__4"},  // 219
      {false, "_combo__TOP__4"},  // 220
      {false, "_combo__TOP__4"},  // 221
      {false, "_combo__TOP__93"},  // 222
      {false, "_combo__TOP__93"},  // 223
      {false, "_combo__TOP__93"},  // 224
      {false, "_combo__TOP__93"},  // 225
      {false, "_combo__TOP__93"},  // 226
      {false, "_combo__TOP__93"},  // 227
      {false, "_combo__TOP__93"},  // 228
      {true, "_combo__TOP__453"},  // 229
      {true, "_combo__TOP__93"},  // 230
      {true, "_combo__TOP__453"},  // 231
      {true, "_combo__TOP__93"},  // 232
      {true, "_combo__TOP__93"},  // 233
      {false, "_combo__TOP__4"},  // 234
  }};

  // One pass, in order.
  static constexpr std::array<Step, 370> kSteps = {{
      {&Vsim_top::_sequent__TOP__2, "_sequent__TOP__2", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(157)})},
      {&Vsim_top::_combo__TOP__4, "_combo__TOP__4", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::per_s003, "per_s003", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(140)})},
      {&Vsim_top::_sequent__TOP__6, "_sequent__TOP__6", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0)})},
      {&Vsim_top::rst_s005, "rst_s005", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(79)})},
      {&Vsim_top::rst_s006, "rst_s006", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(80)})},
      {&Vsim_top::rst_s007, "rst_s007", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(78)})},
      {&Vsim_top::per_s008, "per_s008", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(229), kivo::eval::fall(230)})},
      {&Vsim_top::per_s009, "per_s009", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(231), kivo::eval::fall(232)})},
      {&Vsim_top::per_s010, "per_s010", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(229), kivo::eval::fall(167)})},
      {&Vsim_top::per_s011, "per_s011", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(231), kivo::eval::fall(167)})},
      {&Vsim_top::clk_s012, "clk_s012", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(0)})},
      {&Vsim_top::bod_s013, "bod_s013", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(107)})},
      {&Vsim_top::bod_s014, "bod_s014", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(161)})},
      {&Vsim_top::clk_s015, "clk_s015", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(156)})},
      {&Vsim_top::rst_s016, "rst_s016", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::per_s017, "per_s017", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(139)})},
      {&Vsim_top::per_s018, "per_s018", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(138)})},
      {&Vsim_top::per_s019, "per_s019", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::fall(167)})},
      {&Vsim_top::bod_s020, "bod_s020", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(108), kivo::eval::rise(109)})},
      {&Vsim_top::bod_s021, "bod_s021", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(110), kivo::eval::rise(111)})},
      {&Vsim_top::_sequent__TOP__25, "_sequent__TOP__25", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(123)})},
      {&Vsim_top::rst_s023, "rst_s023", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(76), kivo::eval::rise(157)})},
      {&Vsim_top::rst_s024, "rst_s024", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(161), kivo::eval::rise(76)})},
      {&Vsim_top::per_s025, "per_s025", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(150)})},
      {&Vsim_top::_sequent__TOP__29, "_sequent__TOP__29", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(22)})},
      {&Vsim_top::_sequent__TOP__30, "_sequent__TOP__30", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113)})},
      {&Vsim_top::_sequent__TOP__31, "_sequent__TOP__31", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(136), kivo::eval::fall(167)})},
      {&Vsim_top::_sequent__TOP__33, "_sequent__TOP__33", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::fall(167)})},
      {&Vsim_top::per_s030, "per_s030", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::rise(137)})},
      {&Vsim_top::per_s031, "per_s031", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(130), kivo::eval::rise(22)})},
      {&Vsim_top::_sequent__TOP__36, "_sequent__TOP__36", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(130)})},
      {&Vsim_top::reg_s033, "reg_s033", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(130), kivo::eval::rise(133)})},
      {&Vsim_top::ff_s034, "ff_s034", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(103), kivo::eval::rise(156)})},
      {&Vsim_top::ff_s035, "ff_s035", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(220), kivo::eval::rise(96)})},
      {&Vsim_top::ff_s036, "ff_s036", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(100), kivo::eval::rise(220)})},
      {&Vsim_top::ff_s037, "ff_s037", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(99), kivo::eval::fall(220)})},
      {&Vsim_top::ff_s038, "ff_s038", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(99), kivo::eval::rise(220)})},
      {&Vsim_top::ff_s039, "ff_s039", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(221), kivo::eval::rise(96)})},
      {&Vsim_top::ff_s040, "ff_s040", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(102), kivo::eval::rise(221)})},
      {&Vsim_top::ff_s041, "ff_s041", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(101), kivo::eval::fall(221)})},
      {&Vsim_top::_sequent__TOP__46, "_sequent__TOP__46", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(101), kivo::eval::rise(221)})},
      {&Vsim_top::ff_s043, "ff_s043", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(219), kivo::eval::rise(96)})},
      {&Vsim_top::ff_s044, "ff_s044", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(219), kivo::eval::rise(98)})},
      {&Vsim_top::ff_s045, "ff_s045", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(97), kivo::eval::fall(219)})},
      {&Vsim_top::_sequent__TOP__50, "_sequent__TOP__50", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(219), kivo::eval::rise(97)})},
      {&Vsim_top::per_s047, "per_s047", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(234), kivo::eval::fall(233)})},
      {&Vsim_top::reg_s048, "reg_s048", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(104)})},
      {&Vsim_top::ff_s049, "ff_s049", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(104)})},
      {&Vsim_top::_sequent__TOP__54, "_sequent__TOP__54", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(24)})},
      {&Vsim_top::_sequent__TOP__55, "_sequent__TOP__55", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(134)})},
      {&Vsim_top::_sequent__TOP__56, "_sequent__TOP__56", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(151)})},
      {&Vsim_top::_sequent__TOP__57, "_sequent__TOP__57", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(141), kivo::eval::fall(167)})},
      {&Vsim_top::_sequent__TOP__58, "_sequent__TOP__58", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(72)})},
      {&Vsim_top::_sequent__TOP__59, "_sequent__TOP__59", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(144), kivo::eval::rise(157)})},
      {&Vsim_top::_sequent__TOP__60, "_sequent__TOP__60", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(143)})},
      {&Vsim_top::_sequent__TOP__62, "_sequent__TOP__62", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(125)})},
      {&Vsim_top::per_s058, "per_s058", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(125)})},
      {&Vsim_top::_sequent__TOP__64, "_sequent__TOP__64", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(148)})},
      {&Vsim_top::_sequent__TOP__65, "_sequent__TOP__65", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(152), kivo::eval::fall(167)})},
      {&Vsim_top::_sequent__TOP__66, "_sequent__TOP__66", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(129)})},
      {&Vsim_top::ff_s062, "ff_s062", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(207), kivo::eval::rise(95)})},
      {&Vsim_top::rst_s063, "rst_s063", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(106), kivo::eval::rise(157)})},
      {&Vsim_top::rst_s064, "rst_s064", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(106)})},
      {&Vsim_top::rip_s065, "rip_s065", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(212), kivo::eval::rise(213), kivo::eval::rise(214), kivo::eval::rise(215), kivo::eval::rise(216), kivo::eval::rise(217), kivo::eval::rise(218), kivo::eval::rise(94)})},
      {&Vsim_top::rst_s066, "rst_s066", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(75), kivo::eval::rise(77)})},
      {&Vsim_top::rst_s067, "rst_s067", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(156), kivo::eval::rise(75)})},
      {&Vsim_top::clk_s068, "clk_s068", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(208)})},
      {&Vsim_top::clk_s069, "clk_s069", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(209)})},
      {&Vsim_top::reg_s070, "reg_s070", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(210)})},
      {&Vsim_top::reg_s071, "reg_s071", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(211)})},
      {&Vsim_top::rip_s072, "rip_s072", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(14), kivo::eval::rise(156)})},
      {&Vsim_top::rip_s073, "rip_s073", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(88)})},
      {&Vsim_top::rip_s074, "rip_s074", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(89)})},
      {&Vsim_top::rip_s075, "rip_s075", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(90)})},
      {&Vsim_top::rip_s076, "rip_s076", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(91)})},
      {&Vsim_top::rip_s077, "rip_s077", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(181), kivo::eval::rise(182), kivo::eval::rise(183)})},
      {&Vsim_top::_combo__TOP__93, "_combo__TOP__93", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::bod_s079, "bod_s079", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(157)})},
      {&Vsim_top::ff_s080, "ff_s080", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(161), kivo::eval::fall(158)})},
      {&Vsim_top::clk_s081, "clk_s081", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(0), kivo::eval::rise(157)})},
      {&Vsim_top::clk_s082, "clk_s082", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(0)})},
      {&Vsim_top::per_s083, "per_s083", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(140)})},
      {&Vsim_top::per_s084, "per_s084", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(123)})},
      {&Vsim_top::_sequent__TOP__100, "_sequent__TOP__100", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(22)})},
      {&Vsim_top::_sequent__TOP__101, "_sequent__TOP__101", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(136), kivo::eval::fall(167)})},
      {&Vsim_top::per_s087, "per_s087", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(138)})},
      {&Vsim_top::ff_s088, "ff_s088", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(100), kivo::eval::rise(220)})},
      {&Vsim_top::ff_s089, "ff_s089", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(102), kivo::eval::rise(221)})},
      {&Vsim_top::ff_s090, "ff_s090", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(219), kivo::eval::rise(98)})},
      {&Vsim_top::per_s091, "per_s091", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(24)})},
      {&Vsim_top::reg_s092, "reg_s092", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::fall(167)})},
      {&Vsim_top::_multiclk__TOP__108, "_multiclk__TOP__108", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::rise(141), kivo::eval::fall(167)})},
      {&Vsim_top::_multiclk__TOP__109, "_multiclk__TOP__109", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(123), kivo::eval::rise(72)})},
      {&Vsim_top::reg_s095, "reg_s095", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(134), kivo::eval::rise(72)})},
      {&Vsim_top::reg_s096, "reg_s096", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(72)})},
      {&Vsim_top::per_s097, "per_s097", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(143)})},
      {&Vsim_top::_sequent__TOP__113, "_sequent__TOP__113", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(124)})},
      {&Vsim_top::per_s099, "per_s099", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(22)})},
      {&Vsim_top::_multiclk__TOP__115, "_multiclk__TOP__115", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(152), kivo::eval::rise(72), kivo::eval::fall(167)})},
      {&Vsim_top::_multiclk__TOP__116, "_multiclk__TOP__116", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(129), kivo::eval::rise(130)})},
      {&Vsim_top::clk_s102, "clk_s102", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(208)})},
      {&Vsim_top::clk_s103, "clk_s103", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(209)})},
      {&Vsim_top::reg_s104, "reg_s104", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(210)})},
      {&Vsim_top::reg_s105, "reg_s105", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(211)})},
      {&Vsim_top::mem_s106, "mem_s106", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(16)})},
      {&Vsim_top::per_s107, "per_s107", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(128)})},
      {&Vsim_top::per_s108, "per_s108", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(127), kivo::eval::rise(128)})},
      {&Vsim_top::per_s109, "per_s109", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(149)})},
      {&Vsim_top::per_s110, "per_s110", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(149)})},
      {&Vsim_top::per_s111, "per_s111", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(149)})},
      {&Vsim_top::rip_s112, "rip_s112", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(222), kivo::eval::rise(223), kivo::eval::rise(224), kivo::eval::rise(225), kivo::eval::rise(226), kivo::eval::rise(227), kivo::eval::rise(228)})},
      {&Vsim_top::_combo__TOP__145, "_combo__TOP__145", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::bod_s114, "bod_s114", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(108), kivo::eval::rise(109), kivo::eval::rise(110), kivo::eval::rise(111)})},
      {&Vsim_top::_sequent__TOP__147, "_sequent__TOP__147", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113)})},
      {&Vsim_top::_multiclk__TOP__148, "_multiclk__TOP__148", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::rise(136), kivo::eval::fall(167)})},
      {&Vsim_top::per_s117, "per_s117", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(129), kivo::eval::rise(72)})},
      {&Vsim_top::_multiclk__TOP__150, "_multiclk__TOP__150", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(124), kivo::eval::rise(125)})},
      {&Vsim_top::reg_s119, "reg_s119", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(124), kivo::eval::rise(72)})},
      {&Vsim_top::per_s120, "per_s120", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(124), kivo::eval::rise(125)})},
      {&Vsim_top::rip_s121, "rip_s121", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(212), kivo::eval::rise(213), kivo::eval::rise(214), kivo::eval::rise(215), kivo::eval::rise(216), kivo::eval::rise(217), kivo::eval::rise(218), kivo::eval::rise(94)})},
      {&Vsim_top::clk_s122, "clk_s122", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::fall(208), kivo::eval::fall(209), kivo::eval::fall(210), kivo::eval::fall(211)})},
      {&Vsim_top::rip_s123, "rip_s123", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(181), kivo::eval::rise(182), kivo::eval::rise(183)})},
      {&Vsim_top::rip_s124, "rip_s124", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(14), kivo::eval::rise(156)})},
      {&Vsim_top::per_s125, "per_s125", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(124), kivo::eval::rise(126), kivo::eval::rise(127), kivo::eval::rise(128)})},
      {&Vsim_top::per_s126, "per_s126", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(148)})},
      {&Vsim_top::per_s127, "per_s127", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(149), kivo::eval::rise(150)})},
      {&Vsim_top::_sequent__TOP__167, "_sequent__TOP__167", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(22)})},
      {&Vsim_top::_combo__TOP__168, "_combo__TOP__168", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::clk_s130, "clk_s130", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(0), kivo::eval::fall(208), kivo::eval::fall(209), kivo::eval::fall(210), kivo::eval::fall(211)})},
      {&Vsim_top::per_s131, "per_s131", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(105), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150)})},
      {&Vsim_top::rip_s132, "rip_s132", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(222), kivo::eval::rise(223), kivo::eval::rise(224), kivo::eval::rise(225), kivo::eval::rise(226), kivo::eval::rise(227), kivo::eval::rise(228)})},
      {&Vsim_top::reg_s133, "reg_s133", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(200), kivo::eval::rise(81)})},
      {&Vsim_top::reg_s134, "reg_s134", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(201), kivo::eval::rise(82)})},
      {&Vsim_top::reg_s135, "reg_s135", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(202), kivo::eval::rise(83)})},
      {&Vsim_top::reg_s136, "reg_s136", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(203), kivo::eval::rise(84)})},
      {&Vsim_top::reg_s137, "reg_s137", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(204), kivo::eval::rise(85)})},
      {&Vsim_top::reg_s138, "reg_s138", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(205), kivo::eval::rise(86)})},
      {&Vsim_top::ff_s139, "ff_s139", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(121), kivo::eval::rise(122)})},
      {&Vsim_top::ff_s140, "ff_s140", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(160)})},
      {&Vsim_top::ff_s141, "ff_s141", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::fall(2)})},
      {&Vsim_top::ff_s142, "ff_s142", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::fall(2)})},
      {&Vsim_top::ff_s143, "ff_s143", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(112), kivo::eval::fall(2)})},
      {&Vsim_top::ff_s144, "ff_s144", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(120), kivo::eval::fall(2)})},
      {&Vsim_top::ff_s145, "ff_s145", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(95), kivo::eval::fall(2)})},
      {&Vsim_top::clk_s146, "clk_s146", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(87)})},
      {&Vsim_top::per_s147, "per_s147", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(147)})},
      {&Vsim_top::bus_s148, "bus_s148", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(159)})},
      {&Vsim_top::_sequent__TOP__192, "_sequent__TOP__192", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(166), kivo::eval::rise(165)})},
      {&Vsim_top::wdt_s150, "wdt_s150", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(166), kivo::eval::rise(73)})},
      {&Vsim_top::reg_s151, "reg_s151", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(166)})},
      {&Vsim_top::psc_s152, "psc_s152", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(161), kivo::eval::rise(15)})},
      {&Vsim_top::ff_s153, "ff_s153", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(198), kivo::eval::rise(199)})},
      {&Vsim_top::_sequent__TOP__197, "_sequent__TOP__197", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153)})},
      {&Vsim_top::ff_s155, "ff_s155", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(162), kivo::eval::rise(163)})},
      {&Vsim_top::_sequent__TOP__200, "_sequent__TOP__200", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::rise(157)})},
      {&Vsim_top::_sequent__TOP__201, "_sequent__TOP__201", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::fall(169)})},
      {&Vsim_top::ff_s158, "ff_s158", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(20)})},
      {&Vsim_top::reg_s159, "reg_s159", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(157)})},
      {&Vsim_top::_sequent__TOP__204, "_sequent__TOP__204", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164)})},
      {&Vsim_top::ff_s161, "ff_s161", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(21)})},
      {&Vsim_top::ff_s162, "ff_s162", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::fall(164)})},
      {&Vsim_top::ff_s163, "ff_s163", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(23)})},
      {&Vsim_top::ff_s164, "ff_s164", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(22)})},
      {&Vsim_top::ff_s165, "ff_s165", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(156)})},
      {&Vsim_top::ff_s166, "ff_s166", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(154), kivo::eval::fall(170)})},
      {&Vsim_top::ff_s167, "ff_s167", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(154), kivo::eval::rise(156)})},
      {&Vsim_top::reg_s168, "reg_s168", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(154)})},
      {&Vsim_top::reg_s169, "reg_s169", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(95), kivo::eval::fall(117)})},
      {&Vsim_top::clk_s170, "clk_s170", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(93)})},
      {&Vsim_top::rip_s171, "rip_s171", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(156), kivo::eval::fall(172), kivo::eval::fall(174), kivo::eval::fall(176), kivo::eval::fall(178), kivo::eval::fall(180)})},
      {&Vsim_top::rip_s172, "rip_s172", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(184), kivo::eval::rise(185), kivo::eval::rise(186), kivo::eval::rise(187), kivo::eval::rise(188), kivo::eval::rise(189), kivo::eval::rise(190), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193), kivo::eval::rise(194), kivo::eval::rise(195), kivo::eval::rise(196), kivo::eval::rise(197), kivo::eval::rise(74)})},
      {&Vsim_top::rip_s173, "rip_s173", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(171)})},
      {&Vsim_top::rip_s174, "rip_s174", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(173)})},
      {&Vsim_top::rip_s175, "rip_s175", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(175)})},
      {&Vsim_top::rip_s176, "rip_s176", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177)})},
      {&Vsim_top::rip_s177, "rip_s177", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(179)})},
      {&Vsim_top::ff_s178, "ff_s178", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(121), kivo::eval::rise(122)})},
      {&Vsim_top::_combo__TOP__242, "_combo__TOP__242", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ff_s180, "ff_s180", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(119), kivo::eval::fall(122)})},
      {&Vsim_top::ff_s181, "ff_s181", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(114), kivo::eval::fall(2)})},
      {&Vsim_top::clk_s182, "clk_s182", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(157)})},
      {&Vsim_top::ff_s183, "ff_s183", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(166)})},
      {&Vsim_top::_sequent__TOP__248, "_sequent__TOP__248", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153)})},
      {&Vsim_top::_sequent__TOP__249, "_sequent__TOP__249", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(159)})},
      {&Vsim_top::ff_s186, "ff_s186", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(20)})},
      {&Vsim_top::reg_s187, "reg_s187", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(157)})},
      {&Vsim_top::_sequent__TOP__252, "_sequent__TOP__252", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(162), kivo::eval::rise(163)})},
      {&Vsim_top::ff_s189, "ff_s189", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(22), kivo::eval::rise(23)})},
      {&Vsim_top::ff_s190, "ff_s190", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(154), kivo::eval::fall(170)})},
      {&Vsim_top::ff_s191, "ff_s191", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115), kivo::eval::fall(2)})},
      {&Vsim_top::_sequent__TOP__256, "_sequent__TOP__256", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113)})},
      {&Vsim_top::clk_s193, "clk_s193", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(87)})},
      {&Vsim_top::reg_s194, "reg_s194", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(17), kivo::eval::rise(19)})},
      {&Vsim_top::mem_s195, "mem_s195", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(17)})},
      {&Vsim_top::ff_s196, "ff_s196", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::rise(7)})},
      {&Vsim_top::_sequent__TOP__280, "_sequent__TOP__280", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::rise(8)})},
      {&Vsim_top::_sequent__TOP__281, "_sequent__TOP__281", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::fall(170)})},
      {&Vsim_top::reg_s199, "reg_s199", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::rise(6)})},
      {&Vsim_top::_sequent__TOP__283, "_sequent__TOP__283", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(4), kivo::eval::fall(170)})},
      {&Vsim_top::nvm_s201, "nvm_s201", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::fall(155)})},
      {&Vsim_top::clk_s202, "clk_s202", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(92)})},
      {&Vsim_top::_sequent__TOP__286, "_sequent__TOP__286", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(145), kivo::eval::rise(168)})},
      {&Vsim_top::per_s204, "per_s204", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(145), kivo::eval::rise(142)})},
      {&Vsim_top::_sequent__TOP__288, "_sequent__TOP__288", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(146), kivo::eval::rise(168)})},
      {&Vsim_top::per_s206, "per_s206", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(146), kivo::eval::rise(142)})},
      {&Vsim_top::_sequent__TOP__290, "_sequent__TOP__290", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(5)})},
      {&Vsim_top::_combo__TOP__291, "_combo__TOP__291", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::irq_s209, "irq_s209", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153), kivo::eval::rise(24)})},
      {&Vsim_top::reg_s210, "reg_s210", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(157)})},
      {&Vsim_top::reg_s211, "reg_s211", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(116), kivo::eval::fall(2)})},
      {&Vsim_top::psc_s212, "psc_s212", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(22)})},
      {&Vsim_top::reg_s213, "reg_s213", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(95), kivo::eval::fall(117)})},
      {&Vsim_top::reg_s214, "reg_s214", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(0)})},
      {&Vsim_top::_sequent__TOP__298, "_sequent__TOP__298", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(156), kivo::eval::fall(172), kivo::eval::fall(174), kivo::eval::fall(176), kivo::eval::fall(178), kivo::eval::fall(180)})},
      {&Vsim_top::rip_s216, "rip_s216", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(184), kivo::eval::rise(185), kivo::eval::rise(186), kivo::eval::rise(187), kivo::eval::rise(188), kivo::eval::rise(189), kivo::eval::rise(190), kivo::eval::rise(191), kivo::eval::rise(192), kivo::eval::rise(193), kivo::eval::rise(194), kivo::eval::rise(195), kivo::eval::rise(196), kivo::eval::rise(197), kivo::eval::rise(74)})},
      {&Vsim_top::rip_s217, "rip_s217", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(166), kivo::eval::rise(165)})},
      {&Vsim_top::rip_s218, "rip_s218", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(166), kivo::eval::rise(73)})},
      {&Vsim_top::psc_s219, "psc_s219", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(17)})},
      {&Vsim_top::dbg_s220, "dbg_s220", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::fall(169)})},
      {&Vsim_top::reg_s221, "reg_s221", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(154), kivo::eval::fall(170)})},
      {&Vsim_top::cpu_s222, "cpu_s222", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153)})},
      {&Vsim_top::_sequent__TOP__308, "_sequent__TOP__308", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::fall(170)})},
      {&Vsim_top::rtc_s224, "rtc_s224", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(144), kivo::eval::rise(157)})},
      {&Vsim_top::rtc_s225, "rtc_s225", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(144), kivo::eval::rise(157)})},
      {&Vsim_top::rtc_s226, "rtc_s226", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(157)})},
      {&Vsim_top::rtc_s227, "rtc_s227", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(145), kivo::eval::rise(168), kivo::eval::rise(157)})},
      {&Vsim_top::rtc_s228, "rtc_s228", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(145), kivo::eval::rise(168)})},
      {&Vsim_top::rtc_s229, "rtc_s229", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(143)})},
      {&Vsim_top::rtc_s230, "rtc_s230", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(146), kivo::eval::rise(168)})},
      {&Vsim_top::per_s231, "per_s231", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(145), kivo::eval::rise(146), kivo::eval::rise(168), kivo::eval::rise(142)})},
      {&Vsim_top::rtc_s232, "rtc_s232", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(146), kivo::eval::rise(168), kivo::eval::rise(142)})},
      {&Vsim_top::psc_s233, "psc_s233", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(106), kivo::eval::rise(157)})},
      {&Vsim_top::nvm_s234, "nvm_s234", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(17), kivo::eval::rise(18), kivo::eval::rise(19)})},
      {&Vsim_top::irq_s235, "irq_s235", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153), kivo::eval::rise(0), kivo::eval::rise(24)})},
      {&Vsim_top::_multiclk__TOP__321, "_multiclk__TOP__321", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(95), kivo::eval::fall(117)})},
      {&Vsim_top::psc_s237, "psc_s237", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(114), kivo::eval::rise(95), kivo::eval::fall(117), kivo::eval::fall(2)})},
      {&Vsim_top::_multiclk__TOP__323, "_multiclk__TOP__323", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(22), kivo::eval::rise(95), kivo::eval::fall(117)})},
      {&Vsim_top::_combo__TOP__324, "_combo__TOP__324", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::clk_s240, "clk_s240", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(206), kivo::eval::rise(0), kivo::eval::rise(87)})},
      {&Vsim_top::wdt_s241, "wdt_s241", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__326, "_multiclk__TOP__326", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::rise(156), kivo::eval::fall(170), kivo::eval::fall(172), kivo::eval::fall(174), kivo::eval::fall(176), kivo::eval::fall(178), kivo::eval::fall(180)})},
      {&Vsim_top::wdt_s243, "wdt_s243", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(166), kivo::eval::rise(165)})},
      {&Vsim_top::mem_s244, "mem_s244", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::cpu_s245, "cpu_s245", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::rise(157)})},
      {&Vsim_top::reg_s246, "reg_s246", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::rise(153), kivo::eval::rise(157)})},
      {&Vsim_top::ff_s247, "ff_s247", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::psc_s248, "psc_s248", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(161), kivo::eval::rise(15)})},
      {&Vsim_top::dbg_s249, "dbg_s249", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::rise(6), kivo::eval::fall(170)})},
      {&Vsim_top::reg_s250, "reg_s250", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::fall(4), kivo::eval::fall(170)})},
      {&Vsim_top::cpu_s251, "cpu_s251", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::fall(170)})},
      {&Vsim_top::rtc_s252, "rtc_s252", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(145), kivo::eval::rise(168)})},
      {&Vsim_top::rtc_s253, "rtc_s253", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(146), kivo::eval::rise(168)})},
      {&Vsim_top::mem_s254, "mem_s254", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(17), kivo::eval::rise(19)})},
      {&Vsim_top::reg_s255, "reg_s255", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(17), kivo::eval::rise(19)})},
      {&Vsim_top::_multiclk__TOP__339, "_multiclk__TOP__339", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(114), kivo::eval::rise(118), kivo::eval::rise(119), kivo::eval::rise(95), kivo::eval::fall(117), kivo::eval::fall(122), kivo::eval::fall(2)})},
      {&Vsim_top::ser_s257, "ser_s257", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(12), kivo::eval::rise(11)})},
      {&Vsim_top::rtc_s258, "rtc_s258", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(145), kivo::eval::rise(168)})},
      {&Vsim_top::nvm_s259, "nvm_s259", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(17), kivo::eval::rise(18), kivo::eval::rise(19)})},
      {&Vsim_top::bus_s260, "bus_s260", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvm_s261, "nvm_s261", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(157)})},
      {&Vsim_top::mem_s262, "mem_s262", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::fall(155)})},
      {&Vsim_top::ff_s263, "ff_s263", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(157)})},
      {&Vsim_top::nvm_s264, "nvm_s264", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164)})},
      {&Vsim_top::reg_s265, "reg_s265", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(153), kivo::eval::rise(157), kivo::eval::rise(24)})},
      {&Vsim_top::irq_s266, "irq_s266", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(0), kivo::eval::rise(143), kivo::eval::rise(157), kivo::eval::rise(113), kivo::eval::rise(123), kivo::eval::rise(124), kivo::eval::rise(125), kivo::eval::rise(129), kivo::eval::rise(130), kivo::eval::rise(136), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::fall(167)})},
      {&Vsim_top::reg_s267, "reg_s267", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::rise(164), kivo::eval::rise(157), kivo::eval::fall(170)})},
      {&Vsim_top::ff_s268, "ff_s268", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153)})},
      {&Vsim_top::_sequent__TOP__354, "_sequent__TOP__354", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(161)})},
      {&Vsim_top::irq_s270, "irq_s270", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(0), kivo::eval::rise(143), kivo::eval::rise(157), kivo::eval::rise(113), kivo::eval::rise(123), kivo::eval::rise(124), kivo::eval::rise(125), kivo::eval::rise(129), kivo::eval::rise(130), kivo::eval::rise(136), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(24), kivo::eval::fall(167)})},
      {&Vsim_top::_combo__TOP__356, "_combo__TOP__356", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::core_s272, "core_s272", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(76), kivo::eval::rise(157)})},
      {&Vsim_top::core_s273, "core_s273", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::rise(153), kivo::eval::rise(157)})},
      {&Vsim_top::core_s274, "core_s274", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::rise(157)})},
      {&Vsim_top::core_s275, "core_s275", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(0), kivo::eval::rise(161)})},
      {&Vsim_top::core_s276, "core_s276", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153), kivo::eval::rise(0), kivo::eval::rise(161)})},
      {&Vsim_top::core_s277, "core_s277", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(157)})},
      {&Vsim_top::core_s278, "core_s278", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(157)})},
      {&Vsim_top::core_s279, "core_s279", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(24)})},
      {&Vsim_top::core_s280, "core_s280", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::rise(153), kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(157)})},
      {&Vsim_top::core_s281, "core_s281", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(5)})},
      {&Vsim_top::core_s282, "core_s282", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(15)})},
      {&Vsim_top::core_s283, "core_s283", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(153), kivo::eval::rise(0), kivo::eval::rise(143), kivo::eval::rise(157), kivo::eval::rise(113), kivo::eval::rise(123), kivo::eval::rise(124), kivo::eval::rise(125), kivo::eval::rise(129), kivo::eval::rise(130), kivo::eval::rise(136), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150), kivo::eval::rise(24), kivo::eval::fall(167)})},
      {&Vsim_top::pin_s284, "pin_s284", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(63), kivo::eval::rise(64)})},
      {&Vsim_top::pin_s285, "pin_s285", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(63)})},
      {&Vsim_top::pin_s286, "pin_s286", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(61)})},
      {&Vsim_top::pin_s287, "pin_s287", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(61)})},
      {&Vsim_top::pin_s288, "pin_s288", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(62)})},
      {&Vsim_top::pin_s289, "pin_s289", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(62)})},
      {&Vsim_top::pin_s290, "pin_s290", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(69)})},
      {&Vsim_top::pin_s291, "pin_s291", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(69)})},
      {&Vsim_top::pin_s292, "pin_s292", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(70)})},
      {&Vsim_top::pin_s293, "pin_s293", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(70)})},
      {&Vsim_top::pin_s294, "pin_s294", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(71)})},
      {&Vsim_top::pin_s295, "pin_s295", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(71)})},
      {&Vsim_top::pin_s296, "pin_s296", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(45), kivo::eval::rise(46)})},
      {&Vsim_top::pin_s297, "pin_s297", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(45)})},
      {&Vsim_top::pin_s298, "pin_s298", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(54), kivo::eval::rise(55)})},
      {&Vsim_top::pin_s299, "pin_s299", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(54)})},
      {&Vsim_top::pin_s300, "pin_s300", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(43)})},
      {&Vsim_top::pin_s301, "pin_s301", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(43)})},
      {&Vsim_top::pin_s302, "pin_s302", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(44)})},
      {&Vsim_top::pin_s303, "pin_s303", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(44)})},
      {&Vsim_top::pin_s304, "pin_s304", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(51)})},
      {&Vsim_top::pin_s305, "pin_s305", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(51)})},
      {&Vsim_top::pin_s306, "pin_s306", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(52)})},
      {&Vsim_top::pin_s307, "pin_s307", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(52)})},
      {&Vsim_top::pin_s308, "pin_s308", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(53)})},
      {&Vsim_top::pin_s309, "pin_s309", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(53)})},
      {&Vsim_top::pin_s310, "pin_s310", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(60)})},
      {&Vsim_top::pin_s311, "pin_s311", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(60)})},
      {&Vsim_top::_combo__TOP__397, "_combo__TOP__397", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::core_s313, "core_s313", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153), kivo::eval::rise(76), kivo::eval::rise(157)})},
      {&Vsim_top::core_s314, "core_s314", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(76), kivo::eval::rise(157)})},
      {&Vsim_top::core_s315, "core_s315", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::fall(170)})},
      {&Vsim_top::core_s316, "core_s316", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::rise(164), kivo::eval::rise(157)})},
      {&Vsim_top::core_s317, "core_s317", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(3), kivo::eval::rise(153), kivo::eval::rise(157)})},
      {&Vsim_top::core_s318, "core_s318", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(153), kivo::eval::rise(0), kivo::eval::rise(161)})},
      {&Vsim_top::core_s319, "core_s319", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(157)})},
      {&Vsim_top::core_s320, "core_s320", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::rise(15), kivo::eval::fall(170)})},
      {&Vsim_top::pin_s321, "pin_s321", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(61)})},
      {&Vsim_top::pin_s322, "pin_s322", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(62)})},
      {&Vsim_top::pin_s323, "pin_s323", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(69)})},
      {&Vsim_top::pin_s324, "pin_s324", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(70)})},
      {&Vsim_top::pin_s325, "pin_s325", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(71)})},
      {&Vsim_top::pin_s326, "pin_s326", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(43)})},
      {&Vsim_top::pin_s327, "pin_s327", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(44)})},
      {&Vsim_top::pin_s328, "pin_s328", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(51)})},
      {&Vsim_top::pin_s329, "pin_s329", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(52)})},
      {&Vsim_top::pin_s330, "pin_s330", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(53)})},
      {&Vsim_top::pin_s331, "pin_s331", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(60)})},
      {&Vsim_top::pin_s332, "pin_s332", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(9), kivo::eval::rise(10)})},
      {&Vsim_top::pin_s333, "pin_s333", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(65), kivo::eval::rise(66)})},
      {&Vsim_top::pin_s334, "pin_s334", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(67), kivo::eval::rise(68)})},
      {&Vsim_top::pin_s335, "pin_s335", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(47), kivo::eval::rise(48)})},
      {&Vsim_top::pin_s336, "pin_s336", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(49), kivo::eval::rise(50)})},
      {&Vsim_top::pin_s337, "pin_s337", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(56), kivo::eval::rise(57)})},
      {&Vsim_top::pin_s338, "pin_s338", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(58), kivo::eval::rise(59)})},
      {&Vsim_top::pin_s339, "pin_s339", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::rise(28)})},
      {&Vsim_top::pin_s340, "pin_s340", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(27)})},
      {&Vsim_top::pin_s341, "pin_s341", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(36), kivo::eval::rise(37)})},
      {&Vsim_top::pin_s342, "pin_s342", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(36)})},
      {&Vsim_top::pin_s343, "pin_s343", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(25)})},
      {&Vsim_top::pin_s344, "pin_s344", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(25)})},
      {&Vsim_top::pin_s345, "pin_s345", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(26)})},
      {&Vsim_top::pin_s346, "pin_s346", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(26)})},
      {&Vsim_top::pin_s347, "pin_s347", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(33)})},
      {&Vsim_top::pin_s348, "pin_s348", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(33)})},
      {&Vsim_top::pin_s349, "pin_s349", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(34)})},
      {&Vsim_top::pin_s350, "pin_s350", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(34)})},
      {&Vsim_top::pin_s351, "pin_s351", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(35)})},
      {&Vsim_top::pin_s352, "pin_s352", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(35)})},
      {&Vsim_top::pin_s353, "pin_s353", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(42)})},
      {&Vsim_top::pin_s354, "pin_s354", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(42)})},
      {&Vsim_top::_combo__TOP__440, "_combo__TOP__440", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::core_s356, "core_s356", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(161)})},
      {&Vsim_top::core_s357, "core_s357", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(4), kivo::eval::rise(0), kivo::eval::rise(161), kivo::eval::fall(170)})},
      {&Vsim_top::pin_s358, "pin_s358", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(25)})},
      {&Vsim_top::pin_s359, "pin_s359", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(26)})},
      {&Vsim_top::pin_s360, "pin_s360", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(33)})},
      {&Vsim_top::pin_s361, "pin_s361", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(34)})},
      {&Vsim_top::pin_s362, "pin_s362", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(35)})},
      {&Vsim_top::pin_s363, "pin_s363", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(21), kivo::eval::rise(42)})},
      {&Vsim_top::pin_s364, "pin_s364", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(29), kivo::eval::rise(30)})},
      {&Vsim_top::pin_s365, "pin_s365", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(31), kivo::eval::rise(32)})},
      {&Vsim_top::pin_s366, "pin_s366", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(38), kivo::eval::rise(39)})},
      {&Vsim_top::pin_s367, "pin_s367", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(40), kivo::eval::rise(41)})},
      {&Vsim_top::_combo__TOP__453, "_combo__TOP__453", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ser_s369, "ser_s369", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(131), kivo::eval::rise(132)})},
      {&Vsim_top::ser_s370, "ser_s370", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
  }};
};

}  // namespace sa
