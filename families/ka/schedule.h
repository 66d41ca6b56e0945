// The KA model's evaluation schedule as tables: the 288 trigger slots with
// the block that computes each net, and the steps of one pass in order, each
// called block and each piece of logic the pass carries out itself with the
// edges that guard it. The engine (families/common/eval_engine.h) turns these
// tables into the pass; nothing else decides the order or the guards.
#pragma once

#include <array>

#include "families/common/eval_engine.h"
#include "families/ka/state.h"

namespace ka {

struct Schedule {
  using Model = Vsim_top;
  using Syms = Vsim_top__Syms;
  static constexpr std::size_t kSlots = 288;
  static constexpr std::size_t kDelayed = 102;
  using Step = kivo::eval::Step<Model, Syms, kSlots>;

  // Per slot: tested through its delayed copy, and the step that computes its net.
  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = {{
      {true, "_combo__TOP__553"},  // 0
      {true, "main_clock_net"},  // 1
      {true, "_combo__TOP__577"},  // 2
      {true, "_combo__TOP__577"},  // 3
      {true, "_combo__TOP__499"},  // 4
      {true, "_combo__TOP__499"},  // 5
      {true, "tmrd_clock_gate"},  // 6
      {true, "_combo__TOP__159"},  // 7
      {true, "_combo__TOP__159"},  // 8
      {true, "_combo__TOP__159"},  // 9
      {true, "_combo__TOP__577"},  // 10
      {true, "_combo__TOP__272"},  // 11
      {true, "_combo__TOP__353"},  // 12
      {true, "_combo__TOP__451"},  // 13
      {true, "_combo__TOP__272"},  // 14
      {true, "_combo__TOP__577"},  // 15
      {true, "_combo__TOP__272"},  // 16
      {true, "_combo__TOP__577"},  // 17
      {true, "_combo__TOP__237"},  // 18
      {true, "_combo__TOP__159"},  // 19
      {true, "_combo__TOP__577"},  // 20
      {true, "_combo__TOP__159"},  // 21
      {true, "_combo__TOP__577"},  // 22
      {true, "_combo__TOP__237"},  // 23
      {true, "_combo__TOP__431"},  // 24
      {true, "_combo__TOP__159"},  // 25
      {true, "_combo__TOP__467"},  // 26
      {true, "_combo__TOP__401"},  // 27
      {true, "_combo__TOP__159"},  // 28
      {true, "_combo__TOP__353"},  // 29
      {true, "_combo__TOP__577"},  // 30
      {true, "_combo__TOP__577"},  // 31
      {true, "_combo__TOP__159"},  // 32
      {false, "_combo__TOP__4"},  // 33
      {true, "_combo__TOP__237"},  // 34
      {false, "_combo__TOP__4"},  // 35
      {true, "_combo__TOP__237"},  // 36
      {false, "_combo__TOP__4"},  // 37
      {false, "_combo__TOP__4"},  // 38
      {false, "_combo__TOP__4"},  // 39
      {false, "_combo__TOP__4"},  // 40
      {false, "_combo__TOP__4"},  // 41
      {false, "_combo__TOP__4"},  // 42
      {false, "_combo__TOP__4"},  // 43
      {false, "_combo__TOP__4"},  // 44
      {false, "_combo__TOP__4"},  // 45
      {false, "_combo__TOP__4"},  // 46
      {false, "_combo__TOP__4"},  // 47
      {true, "_combo__TOP__237"},  // 48
      {false, "_combo__TOP__4"},  // 49
      {false, "_combo__TOP__4"},  // 50
      {false, "_combo__TOP__4"},  // 51
      {false, "_combo__TOP__4"},  // 52
      {false, "_combo__TOP__4"},  // 53
      {true, "_combo__TOP__159"},  // 54
      {false, "_combo__TOP__4"},  // 55
      {false, "_combo__TOP__4"},  // 56
      {false, "_combo__TOP__4"},  // 57
      {true, "_combo__TOP__585"},  // 58
      {false, "_combo__TOP__4"},  // 59
      {false, "_combo__TOP__4"},  // 60
      {true, "_combo__TOP__159"},  // 61
      {true, "_combo__TOP__431"},  // 62
      {true, "_combo__TOP__159"},  // 63
      {false, "clock_sources"},  // 64
      {true, "_combo__TOP__431"},  // 65
      {true, "_combo__TOP__159"},  // 66
      {false, "_combo__TOP__4"},  // 67
      {true, "_combo__TOP__431"},  // 68
      {true, "_combo__TOP__159"},  // 69
      {false, "_combo__TOP__4"},  // 70
      {true, "_combo__TOP__159"},  // 71
      {true, "_combo__TOP__272"},  // 72
      {true, "_combo__TOP__431"},  // 73
      {true, "_combo__TOP__159"},  // 74
      {false, "_combo__TOP__4"},  // 75
      {false, "_combo__TOP__4"},  // 76
      {false, "_combo__TOP__4"},  // 77
      {false, "_combo__TOP__4"},  // 78
      {false, "_combo__TOP__4"},  // 79
      {false, "_combo__TOP__4"},  // 80
      {false, "_combo__TOP__4"},  // 81
      {false, "_combo__TOP__4"},  // 82
      {false, "_combo__TOP__4"},  // 83
      {false, "_combo__TOP__4"},  // 84
      {false, "_combo__TOP__4"},  // 85
      {true, "_combo__TOP__159"},  // 86
      {false, "_combo__TOP__4"},  // 87
      {false, "_combo__TOP__4"},  // 88
      {false, "_combo__TOP__4"},  // 89
      {false, "_combo__TOP__4"},  // 90
      {false, "_combo__TOP__4"},  // 91
      {false, "_combo__TOP__4"},  // 92
      {false, "_combo__TOP__4"},  // 93
      {false, "_combo__TOP__4"},  // 94
      {false, "_combo__TOP__4"},  // 95
      {false, "_combo__TOP__4"},  // 96
      {false, "_combo__TOP__4"},  // 97
      {false, "_combo__TOP__4"},  // 98
      {false, "_combo__TOP__4"},  // 99
      {true, "_combo__TOP__237"},  // 100
      {false, "_combo__TOP__4"},  // 101
      {false, "_combo__TOP__4"},  // 102
      {false, "_combo__TOP__4"},  // 103
      {false, "_combo__TOP__4"},  // 104
      {false, "_combo__TOP__4"},  // 105
      {false, "_combo__TOP__4"},  // 106
      {false, "_combo__TOP__4"},  // 107
      {false, "_combo__TOP__4"},  // 108
      {false, "_combo__TOP__4"},  // 109
      {false, "_combo__TOP__4"},  // 110
      {false, "_combo__TOP__4"},  // 111
      {false, "_combo__TOP__4"},  // 112
      {false, "_combo__TOP__4"},  // 113
      {false, "_combo__TOP__4"},  // 114
      {false, "_combo__TOP__4"},  // 115
      {false, "_combo__TOP__4"},  // 116
      {false, "_combo__TOP__4"},  // 117
      {false, "_combo__TOP__4"},  // 118
      {true, "_combo__TOP__237"},  // 119
      {false, "_combo__TOP__4"},  // 120
      {false, "_combo__TOP__4"},  // 121
      {false, "_combo__TOP__4"},  // 122
      {false, "_combo__TOP__4"},  // 123
      {false, "_combo__TOP__4"},  // 124
      {false, "_combo__TOP__4"},  // 125
      {true, "_combo__TOP__467"},  // 126
      {false, "clock_sources"},  // 127
      {false, "clock_sources"},  // 128
      {false, "_combo__TOP__4"},  // 129
      {false, "_combo__TOP__4"},  // 130
      {false, "_combo__TOP__4"},  // 131
      {false, "_combo__TOP__4"},  // 132
      {false, "clock_sources"},  // 133
      {false, "_combo__TOP__4"},  // 134
      {false, "_combo__TOP__4"},  // 135
      {false, "_combo__TOP__4"},  // 136
      {false, "_combo__TOP__4"},  // 137
      {true, "_combo__TOP__237"},  // 138
      {false, "_combo__TOP__4"},  // 139
      {false, "_combo__TOP__4"},  // 140
      {false, "_sequent__TOP__7"},  // 141
      {false, "_combo__TOP__159"},  // 142
      {false, "_combo__TOP__159"},  // 143
      {false, "_combo__TOP__159"},  // 144
      {false, "_combo__TOP__286"},  // 145
      {true, "_combo__TOP__499"},  // 146
      {false, "_combo__TOP__286"},  // 147
      {true, "_combo__TOP__499"},  // 148
      {false, "_combo__TOP__286"},  // 149
      {true, "_combo__TOP__499"},  // 150
      {false, "_combo__TOP__286"},  // 151
      {true, "_combo__TOP__499"},  // 152
      {false, "clock_tree_nets"},  // 153
      {true, "_combo__TOP__499"},  // 154
      {false, "_combo__TOP__286"},  // 155
      {true, "_combo__TOP__499"},  // 156
      {false, "_combo__TOP__286"},  // 157
      {true, "_combo__TOP__499"},  // 158
      {false, "_combo__TOP__286"},  // 159
      {false, "clock_tree_nets"},  // 160
      {true, "_combo__TOP__431"},  // 161
      {false, "clock_tree_nets"},  // 162
      {false, "_combo__TOP__286"},  // 163
      {false, "_combo__TOP__286"},  // 164
      {true, "_combo__TOP__431"},  // 165
      {true, "_combo__TOP__431"},  // 166
      {false, "_combo__TOP__286"},  // 167
      {true, "_combo__TOP__431"},  // 168
      {false, "clock_tree_nets"},  // 169
      {false, "clock_tree_nets"},  // 170
      {false, "clock_tree_nets"},  // 171
      {true, "_combo__TOP__353"},  // 172
      {false, "_combo__TOP__286"},  // 173
      {true, "_combo__TOP__401"},  // 174
      {false, "_combo__TOP__286"},  // 175
      {true, "_combo__TOP__353"},  // 176
      {false, "_combo__TOP__286"},  // 177
      {true, "_combo__TOP__451"},  // 178
      {true, "_combo__TOP__577"},  // 179
      {true, "_combo__TOP__353"},  // 180
      {false, "_combo__TOP__286"},  // 181
      {true, "_combo__TOP__553"},  // 182
      {false, "_combo__TOP__286"},  // 183
      {true, "_combo__TOP__401"},  // 184
      {false, "_combo__TOP__286"},  // 185
      {false, "_combo__TOP__286"},  // 186
      {false, "clock_tree_nets"},  // 187
      {false, "_combo__TOP__286"},  // 188
      {false, "_combo__TOP__286"},  // 189
      {false, "_combo__TOP__286"},  // 190
      {false, "_combo__TOP__286"},  // 191
      {false, "_combo__TOP__286"},  // 192
      {false, "_combo__TOP__286"},  // 193
      {true, "_combo__TOP__431"},  // 194
      {false, "_combo__TOP__286"},  // 195
      {false, "_combo__TOP__286"},  // 196
      {false, "_combo__TOP__286"},  // 197
      {false, "_combo__TOP__286"},  // 198
      {false, "_combo__TOP__286"},  // 199
      {false, "_combo__TOP__286"},  // 200
      {false, "_combo__TOP__286"},  // 201
      {false, "_combo__TOP__286"},  // 202
      {false, "_combo__TOP__286"},  // 203
      {false, "_combo__TOP__286"},  // 204
      {false, "_combo__TOP__286"},  // 205
      {false, "_combo__TOP__286"},  // 206
      {false, "_combo__TOP__286"},  // 207
      {false, "_combo__TOP__286"},  // 208
      {false, "_combo__TOP__286"},  // 209
      {false, "_combo__TOP__286"},  // 210
      {false, "_combo__TOP__286"},  // 211
      {false, "_combo__TOP__286"},  // 212
      {false, "_combo__TOP__353"},  // 213
      {true, "nvm_lane_decode"},  // 214
      {false, "_combo__TOP__353"},  // 215
      {true, "_combo__TOP__401"},  // 216
      {true, "_combo__TOP__431"},  // 217
      {true, "_combo__TOP__401"},  // 218
      {true, "nvm_lane_decode"},  // 219
      {false, "tick_clock_net"},  // 220
      {false, "_combo__TOP__353"},  // 221
      {true, "_combo__TOP__451"},  // 222
      {false, "_combo__TOP__353"},  // 223
      {false, "_combo__TOP__353"},  // 224
      {false, "_combo__TOP__401"},  // 225
      {false, "_combo__TOP__431"},  // 226
      {true, "_combo__TOP__451"},  // 227
      {false, "_combo__TOP__467"},  // 228
      {true, "_combo__TOP__499"},  // 229
      {false, "_combo__TOP__467"},  // 230
      {true, "_combo__TOP__499"},  // 231
      {false, "_combo__TOP__467"},  // 232
      {false, "_combo__TOP__467"},  // 233
      {false, "_combo__TOP__467"},  // 234
      {false, "_combo__TOP__467"},  // 235
      {false, "_combo__TOP__467"},  // 236
      {false, "_combo__TOP__467"},  // 237
      {false, "_combo__TOP__499"},  // 238
      {true, "_combo__TOP__577"},  // 239
      {true, "_combo__TOP__577"},  // 240
      {false, "_combo__TOP__499"},  // 241
      {true, "_combo__TOP__553"},  // 242
      {false, "_combo__TOP__499"},  // 243
      {true, "_combo__TOP__553"},  // 244
      {false, "_combo__TOP__499"},  // 245
      {true, "_combo__TOP__553"},  // 246
      {false, "_combo__TOP__499"},  // 247
      {true, "_combo__TOP__553"},  // 248
      {false, "_combo__TOP__499"},  // 249
      {true, "_combo__TOP__553"},  // 250
      {false, "_combo__TOP__499"},  // 251
      {true, "_combo__TOP__553"},  // 252
      {false, "_combo__TOP__499"},  // 253
      {false, "_combo__TOP__499"},  // 254
      {false, "_combo__TOP__499"},  // 255
      {false, "_combo__TOP__499"},  // 256
      {false, "_combo__TOP__499"},  // 257
      {false, "_combo__TOP__499"},  // 258
      {true, "_combo__TOP__553"},  // 259
      {false, "_combo__TOP__499"},  // 260
      {true, "_combo__TOP__553"},  // 261
      {false, "_combo__TOP__499"},  // 262
      {false, "_combo__TOP__499"},  // 263
      {false, "_combo__TOP__499"},  // 264
      {false, "_combo__TOP__499"},  // 265
      {false, "_combo__TOP__499"},  // 266
      {false, "_combo__TOP__499"},  // 267
      {false, "_combo__TOP__553"},  // 268
      {true, "_combo__TOP__577"},  // 269
      {false, "_combo__TOP__553"},  // 270
      {true, "_combo__TOP__577"},  // 271
      {false, "_combo__TOP__553"},  // 272
      {true, "_combo__TOP__577"},  // 273
      {false, "_combo__TOP__553"},  // 274
      {true, "_combo__TOP__577"},  // 275
      {false, "_combo__TOP__553"},  // 276
      {true, "_combo__TOP__577"},  // 277
      {false, "_combo__TOP__553"},  // 278
      {true, "_combo__TOP__577"},  // 279
      {false, "_combo__TOP__577"},  // 280
      {true, "_combo__TOP__585"},  // 281
      {true, "_combo__TOP__585"},  // 282
      {false, "_combo__TOP__577"},  // 283
      {false, "_combo__TOP__577"},  // 284
      {true, "_combo__TOP__585"},  // 285
      {false, "_combo__TOP__577"},  // 286
      {false, "_combo__TOP__577"},  // 287
  }};

  // One pass, in order.
  static constexpr std::array<Step, 382> kSteps = {{
      {&Vsim_top::_sequent__TOP__2, "_sequent__TOP__2", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::clock_sources, "clock_sources", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__4, "_combo__TOP__4", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::timer16_tick, "timer16_tick", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(38)})},
      {&Vsim_top::tmrd_event_flag0, "tmrd_event_flag0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(39), kivo::eval::rise(40)})},
      {&Vsim_top::tmrd_event_flag1, "tmrd_event_flag1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(42)})},
      {&Vsim_top::evcatch_a_update, "evcatch_a_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(33), kivo::eval::rise(34)})},
      {&Vsim_top::evcatch_b_update, "evcatch_b_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(35), kivo::eval::rise(36)})},
      {&Vsim_top::evcatch_any_update, "evcatch_any_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(33), kivo::eval::rise(34), kivo::eval::rise(35), kivo::eval::rise(36)})},
      {&Vsim_top::evcatch_sync_update, "evcatch_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::capt_gate_update, "capt_gate_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(12)})},
      {&Vsim_top::_sequent__TOP__7, "_sequent__TOP__7", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1)})},
      {&Vsim_top::rstsync_clkctrl_update, "rstsync_clkctrl_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(127)})},
      {&Vsim_top::rstsync_request_echo_update, "rstsync_request_echo_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::rise(127)})},
      {&Vsim_top::_sequent__TOP__15, "_sequent__TOP__15", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13)})},
      {&Vsim_top::rstsync_periph_update, "rstsync_periph_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(8)})},
      {&Vsim_top::rstsync_line7_update, "rstsync_line7_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(4)})},
      {&Vsim_top::rstsync_line8_update, "rstsync_line8_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(5)})},
      {&Vsim_top::rstsync_aux_update, "rstsync_aux_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(7)})},
      {&Vsim_top::clkctrl_main_edge, "clkctrl_main_edge", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(24)})},
      {&Vsim_top::clkctrl_gate_sync0, "clkctrl_gate_sync0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(128), kivo::eval::rise(24)})},
      {&Vsim_top::clkctrl_gate_sync1, "clkctrl_gate_sync1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(129), kivo::eval::rise(24)})},
      {&Vsim_top::clkctrl_gate_sync2, "clkctrl_gate_sync2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(130), kivo::eval::rise(24)})},
      {&Vsim_top::clkctrl_gate_sync3, "clkctrl_gate_sync3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(131), kivo::eval::rise(24)})},
      {&Vsim_top::slpctrl_register, "slpctrl_register", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98)})},
      {&Vsim_top::slpctrl_flags, "slpctrl_flags", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(98)})},
      {&Vsim_top::ccl_sequencer, "ccl_sequencer", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(75), kivo::eval::fall(74)})},
      {&Vsim_top::ccl_filter0, "ccl_filter0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(19)})},
      {&Vsim_top::ccl_filter1, "ccl_filter1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(22), kivo::eval::fall(21)})},
      {&Vsim_top::ccl_chan_flag0, "ccl_chan_flag0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(23)})},
      {&Vsim_top::ccl_chan_flag1, "ccl_chan_flag1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(22), kivo::eval::fall(23)})},
      {&Vsim_top::twi_pin_select, "twi_pin_select", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(51)})},
      {&Vsim_top::_sequent__TOP__39, "_sequent__TOP__39", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(38)})},
      {&Vsim_top::_sequent__TOP__43, "_sequent__TOP__43", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(43)})},
      {&Vsim_top::_sequent__TOP__44, "_sequent__TOP__44", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(43)})},
      {&Vsim_top::ac0_front, "ac0_front", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(44), kivo::eval::rise(47), kivo::eval::rise(93), kivo::eval::rise(0)})},
      {&Vsim_top::_sequent__TOP__50, "_sequent__TOP__50", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(47)})},
      {&Vsim_top::ac1_front, "ac1_front", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(45), kivo::eval::rise(49), kivo::eval::rise(94), kivo::eval::rise(0)})},
      {&Vsim_top::_sequent__TOP__53, "_sequent__TOP__53", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(49)})},
      {&Vsim_top::ac2_front, "ac2_front", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(46), kivo::eval::rise(50), kivo::eval::rise(95), kivo::eval::rise(0)})},
      {&Vsim_top::_sequent__TOP__56, "_sequent__TOP__56", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(50)})},
      {&Vsim_top::_sequent__TOP__57, "_sequent__TOP__57", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(12), kivo::eval::rise(51)})},
      {&Vsim_top::_sequent__TOP__58, "_sequent__TOP__58", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(51)})},
      {&Vsim_top::_sequent__TOP__59, "_sequent__TOP__59", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(52), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__61, "_sequent__TOP__61", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(53), kivo::eval::fall(23)})},
      {&Vsim_top::adc0_run_sync, "adc0_run_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(30)})},
      {&Vsim_top::adc0_req_sync, "adc0_req_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(2)})},
      {&Vsim_top::adc0_req_chain, "adc0_req_chain", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(32)})},
      {&Vsim_top::adc0_start_flag, "adc0_start_flag", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(53), kivo::eval::rise(54)})},
      {&Vsim_top::adc0_restart, "adc0_restart", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::fall(23)})},
      {&Vsim_top::adc0_state_update, "adc0_state_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(53), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__63, "_sequent__TOP__63", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(55), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__65, "_sequent__TOP__65", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(56), kivo::eval::fall(23)})},
      {&Vsim_top::adc1_run_sync, "adc1_run_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(31)})},
      {&Vsim_top::adc1_req_sync, "adc1_req_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(3)})},
      {&Vsim_top::adc1_req_chain, "adc1_req_chain", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(32)})},
      {&Vsim_top::adc1_start_flag, "adc1_start_flag", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(56), kivo::eval::rise(54)})},
      {&Vsim_top::adc1_restart, "adc1_restart", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::fall(23)})},
      {&Vsim_top::adc1_state_decode, "adc1_state_decode", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(56), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__68, "_sequent__TOP__68", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(57)})},
      {&Vsim_top::ser0_run_sync_update, "ser0_run_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(57), kivo::eval::rise(58)})},
      {&Vsim_top::ser0_pins, "ser0_pins", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(12), kivo::eval::rise(57)})},
      {&Vsim_top::ser0_state_preset, "ser0_state_preset", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(57)})},
      {&Vsim_top::ser0_hold_count, "ser0_hold_count", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1)})},
      {&Vsim_top::ser0_state_commit, "ser0_state_commit", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(57)})},
      {&Vsim_top::ser0_mode, "ser0_mode", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(84), kivo::eval::rise(97)})},
      {&Vsim_top::ser0_aux_copy, "ser0_aux_copy", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1)})},
      {&Vsim_top::osc_in0_cells, "osc_in0_cells", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(64), kivo::eval::rise(61), kivo::eval::rise(65)})},
      {&Vsim_top::osc_in0_sync, "osc_in0_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(64), kivo::eval::rise(66)})},
      {&Vsim_top::osc0_startup_update, "osc0_startup_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(64), kivo::eval::rise(66)})},
      {&Vsim_top::osc_in1_cells, "osc_in1_cells", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62)})},
      {&Vsim_top::osc_in1_sync, "osc_in1_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(60), kivo::eval::rise(63)})},
      {&Vsim_top::_sequent__TOP__75, "_sequent__TOP__75", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(60), kivo::eval::rise(63)})},
      {&Vsim_top::osc_in2_cells, "osc_in2_cells", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(67), kivo::eval::rise(61), kivo::eval::rise(68)})},
      {&Vsim_top::osc_in2_sync, "osc_in2_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(67), kivo::eval::rise(69)})},
      {&Vsim_top::_sequent__TOP__83, "_sequent__TOP__83", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(67), kivo::eval::rise(69)})},
      {&Vsim_top::osc_in3_cells, "osc_in3_cells", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(70), kivo::eval::rise(61), kivo::eval::rise(72), kivo::eval::rise(73)})},
      {&Vsim_top::osc_in3_sync, "osc_in3_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(70), kivo::eval::rise(71)})},
      {&Vsim_top::_sequent__TOP__89, "_sequent__TOP__89", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(76)})},
      {&Vsim_top::_sequent__TOP__90, "_sequent__TOP__90", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(77)})},
      {&Vsim_top::tmrd_not_started_update, "tmrd_not_started_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(78)})},
      {&Vsim_top::tmrd_capture_update, "tmrd_capture_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(28)})},
      {&Vsim_top::pmux_event_select, "pmux_event_select", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(77), kivo::eval::rise(84)})},
      {&Vsim_top::pmux_select, "pmux_select", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(84)})},
      {&Vsim_top::_sequent__TOP__92, "_sequent__TOP__92", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(26), kivo::eval::rise(78)})},
      {&Vsim_top::_sequent__TOP__93, "_sequent__TOP__93", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(78)})},
      {&Vsim_top::_sequent__TOP__94, "_sequent__TOP__94", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(79)})},
      {&Vsim_top::_sequent__TOP__95, "_sequent__TOP__95", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(80)})},
      {&Vsim_top::_sequent__TOP__96, "_sequent__TOP__96", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(81)})},
      {&Vsim_top::_sequent__TOP__97, "_sequent__TOP__97", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(82), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__98, "_sequent__TOP__98", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(83), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__99, "_sequent__TOP__99", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(84)})},
      {&Vsim_top::osc_calib_regs, "osc_calib_regs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(27)})},
      {&Vsim_top::osc_ctrl_regs, "osc_ctrl_regs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::osc2_run_update, "osc2_run_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(70), kivo::eval::rise(73)})},
      {&Vsim_top::osc2_ready_update, "osc2_ready_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(85), kivo::eval::rise(86)})},
      {&Vsim_top::_sequent__TOP__102, "_sequent__TOP__102", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(87)})},
      {&Vsim_top::_sequent__TOP__103, "_sequent__TOP__103", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(88)})},
      {&Vsim_top::_sequent__TOP__106, "_sequent__TOP__106", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(91)})},
      {&Vsim_top::capt0_count_enable, "capt0_count_enable", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(91)})},
      {&Vsim_top::_sequent__TOP__108, "_sequent__TOP__108", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(92)})},
      {&Vsim_top::capt1_count_enable, "capt1_count_enable", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(92)})},
      {&Vsim_top::_sequent__TOP__110, "_sequent__TOP__110", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(93)})},
      {&Vsim_top::_sequent__TOP__111, "_sequent__TOP__111", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(94)})},
      {&Vsim_top::_sequent__TOP__112, "_sequent__TOP__112", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(95)})},
      {&Vsim_top::_sequent__TOP__113, "_sequent__TOP__113", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__114, "_sequent__TOP__114", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(97)})},
      {&Vsim_top::rstctrl_swreset, "rstctrl_swreset", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(29)})},
      {&Vsim_top::rstctrl_flag_masks, "rstctrl_flag_masks", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(37)})},
      {&Vsim_top::rstctrl_ctrl_bits, "rstctrl_ctrl_bits", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(26), kivo::eval::rise(37)})},
      {&Vsim_top::rstctrl_boot_start, "rstctrl_boot_start", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(37)})},
      {&Vsim_top::mon_status_update, "mon_status_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(25)})},
      {&Vsim_top::mon_ctrl_update, "mon_ctrl_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(26)})},
      {&Vsim_top::mon_mode_commit, "mon_mode_commit", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::clkctrl_in_use_lock, "clkctrl_in_use_lock", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(24)})},
      {&Vsim_top::clkctrl_request_ready_update, "clkctrl_request_ready_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(24)})},
      {&Vsim_top::clkctrl_prescaler_handshake, "clkctrl_prescaler_handshake", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::osc2_count_bit0, "osc2_count_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(100), kivo::eval::rise(116)})},
      {&Vsim_top::osc2_count_bit1, "osc2_count_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(99), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit2, "osc2_count_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(101), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit3, "osc2_count_bit3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(102), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit4, "osc2_count_bit4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(103), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit5, "osc2_count_bit5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(104), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit6, "osc2_count_bit6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(105), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit7, "osc2_count_bit7", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(106), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit8, "osc2_count_bit8", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(107), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit9, "osc2_count_bit9", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(108), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit10, "osc2_count_bit10", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(109), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit11, "osc2_count_bit11", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(110), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit12, "osc2_count_bit12", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(111), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit13, "osc2_count_bit13", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(112), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit14, "osc2_count_bit14", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit15, "osc2_count_bit15", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(114), kivo::eval::rise(100)})},
      {&Vsim_top::osc2_count_bit16, "osc2_count_bit16", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115), kivo::eval::rise(100)})},
      {&Vsim_top::_combo__TOP__159, "_combo__TOP__159", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__163, "_sequent__TOP__163", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13)})},
      {&Vsim_top::tmrd_busy_update, "tmrd_busy_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(43)})},
      {&Vsim_top::tmrd_irq_update, "tmrd_irq_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(43), kivo::eval::rise(78)})},
      {&Vsim_top::tmrd_out_off_update, "tmrd_out_off_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(6), kivo::eval::rise(13)})},
      {&Vsim_top::tmrd_flag_update, "tmrd_flag_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1)})},
      {&Vsim_top::_multiclk__TOP__170, "_multiclk__TOP__170", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(43)})},
      {&Vsim_top::ac_state_prev_update, "ac_state_prev_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50)})},
      {&Vsim_top::ac_state_update, "ac_state_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(49), kivo::eval::rise(50)})},
      {&Vsim_top::_sequent__TOP__179, "_sequent__TOP__179", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(12), kivo::eval::rise(51)})},
      {&Vsim_top::_sequent__TOP__180, "_sequent__TOP__180", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(52), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__182, "_sequent__TOP__182", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(55), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__183, "_sequent__TOP__183", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(57)})},
      {&Vsim_top::osc_g2_cell, "osc_g2_cell", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(61), kivo::eval::rise(85)})},
      {&Vsim_top::osc_in4_sync, "osc_in4_sync", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::rise(59)})},
      {&Vsim_top::osc_aux_cell, "osc_aux_cell", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(18), kivo::eval::rise(117)})},
      {&Vsim_top::_multiclk__TOP__189, "_multiclk__TOP__189", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(78)})},
      {&Vsim_top::_multiclk__TOP__191, "_multiclk__TOP__191", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(53), kivo::eval::rise(82), kivo::eval::fall(23)})},
      {&Vsim_top::_multiclk__TOP__193, "_multiclk__TOP__193", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(56), kivo::eval::rise(83), kivo::eval::fall(23)})},
      {&Vsim_top::_multiclk__TOP__194, "_multiclk__TOP__194", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(38), kivo::eval::rise(84)})},
      {&Vsim_top::capt0_edges, "capt0_edges", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(89), kivo::eval::rise(91)})},
      {&Vsim_top::capt1_edges, "capt1_edges", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(90), kivo::eval::rise(92)})},
      {&Vsim_top::capt0_pins, "capt0_pins", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(84), kivo::eval::rise(89)})},
      {&Vsim_top::capt1_pins, "capt1_pins", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(84), kivo::eval::rise(90)})},
      {&Vsim_top::_sequent__TOP__198, "_sequent__TOP__198", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(89)})},
      {&Vsim_top::_sequent__TOP__200, "_sequent__TOP__200", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(90)})},
      {&Vsim_top::_multiclk__TOP__201, "_multiclk__TOP__201", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(84), kivo::eval::rise(96), kivo::eval::fall(23)})},
      {&Vsim_top::_multiclk__TOP__202, "_multiclk__TOP__202", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(57), kivo::eval::rise(97)})},
      {&Vsim_top::sram_port0, "sram_port0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(143)})},
      {&Vsim_top::sram_port1, "sram_port1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(144)})},
      {&Vsim_top::clkctrl_pin_use_update, "clkctrl_pin_use_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(24), kivo::eval::rise(78), kivo::eval::rise(88)})},
      {&Vsim_top::clkdiv_a_bit0, "clkdiv_a_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(125), kivo::eval::rise(119)})},
      {&Vsim_top::clkdiv_a_bit1, "clkdiv_a_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(119)})},
      {&Vsim_top::clkdiv_a_bit2, "clkdiv_a_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(120), kivo::eval::rise(119)})},
      {&Vsim_top::clkdiv_a_bit3, "clkdiv_a_bit3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(121), kivo::eval::rise(119)})},
      {&Vsim_top::clkdiv_a_bit4, "clkdiv_a_bit4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(122), kivo::eval::rise(119)})},
      {&Vsim_top::clkdiv_a_bit5, "clkdiv_a_bit5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(123), kivo::eval::rise(119)})},
      {&Vsim_top::clkdiv_a_bit6, "clkdiv_a_bit6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(124), kivo::eval::rise(119)})},
      {&Vsim_top::clkdiv_b_bit0, "clkdiv_b_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(140), kivo::eval::rise(138)})},
      {&Vsim_top::clkdiv_b_bit1, "clkdiv_b_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(137), kivo::eval::rise(138)})},
      {&Vsim_top::clkdiv_b_bit2, "clkdiv_b_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(139), kivo::eval::rise(138)})},
      {&Vsim_top::clkdiv_b_enable_sync_update, "clkdiv_b_enable_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::rise(132)})},
      {&Vsim_top::_combo__TOP__237, "_combo__TOP__237", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::clkctrl_gate_request_update, "clkctrl_gate_request_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(24), kivo::eval::fall(128), kivo::eval::fall(129), kivo::eval::fall(130), kivo::eval::fall(131)})},
      {&Vsim_top::_multiclk__TOP__241, "_multiclk__TOP__241", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(28)})},
      {&Vsim_top::twi_slave_registers, "twi_slave_registers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(142), kivo::eval::rise(11), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::rise(16), kivo::eval::rise(17)})},
      {&Vsim_top::twi_shift_update, "twi_shift_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(10), kivo::eval::rise(11)})},
      {&Vsim_top::_sequent__TOP__252, "_sequent__TOP__252", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(51)})},
      {&Vsim_top::_multiclk__TOP__253, "_multiclk__TOP__253", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::fall(23)})},
      {&Vsim_top::_multiclk__TOP__254, "_multiclk__TOP__254", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::fall(23)})},
      {&Vsim_top::_sequent__TOP__255, "_sequent__TOP__255", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(97)})},
      {&Vsim_top::rtc_irq_update, "rtc_irq_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(88)})},
      {&Vsim_top::sys_flag_b_update, "sys_flag_b_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(26), kivo::eval::fall(141)})},
      {&Vsim_top::_multiclk__TOP__259, "_multiclk__TOP__259", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(89), kivo::eval::rise(91)})},
      {&Vsim_top::_multiclk__TOP__262, "_multiclk__TOP__262", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(90), kivo::eval::rise(92)})},
      {&Vsim_top::_sequent__TOP__265, "_sequent__TOP__265", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(99), kivo::eval::rise(100), kivo::eval::rise(101), kivo::eval::rise(102), kivo::eval::rise(103), kivo::eval::rise(104), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(108), kivo::eval::rise(109), kivo::eval::rise(110), kivo::eval::rise(111), kivo::eval::rise(112), kivo::eval::rise(113), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(116)})},
      {&Vsim_top::clkctrl_gate_rise0, "clkctrl_gate_rise0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133)})},
      {&Vsim_top::clkctrl_gate_rise1, "clkctrl_gate_rise1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(134)})},
      {&Vsim_top::clkctrl_gate_rise2, "clkctrl_gate_rise2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135)})},
      {&Vsim_top::clkctrl_gate_rise3, "clkctrl_gate_rise3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(136)})},
      {&Vsim_top::osc2_startup_tap_update, "osc2_startup_tap_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(99), kivo::eval::rise(100), kivo::eval::rise(101), kivo::eval::rise(102), kivo::eval::rise(103), kivo::eval::rise(104), kivo::eval::rise(105), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(108), kivo::eval::rise(109), kivo::eval::rise(110), kivo::eval::rise(111), kivo::eval::rise(112), kivo::eval::rise(113), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(116)})},
      {&Vsim_top::_combo__TOP__272, "_combo__TOP__272", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__273, "_multiclk__TOP__273", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(28), kivo::eval::rise(78)})},
      {&Vsim_top::ac_outputs, "ac_outputs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(93), kivo::eval::rise(94), kivo::eval::rise(95)})},
      {&Vsim_top::_sequent__TOP__278, "_sequent__TOP__278", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(12), kivo::eval::rise(51)})},
      {&Vsim_top::_multiclk__TOP__280, "_multiclk__TOP__280", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(57), kivo::eval::rise(97)})},
      {&Vsim_top::ser0_state5, "ser0_state5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(57), kivo::eval::rise(97)})},
      {&Vsim_top::twi_irq_update, "twi_irq_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(142), kivo::eval::rise(15), kivo::eval::rise(51)})},
      {&Vsim_top::twi_byte_event_update, "twi_byte_event_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(142), kivo::eval::rise(179)})},
      {&Vsim_top::_multiclk__TOP__285, "_multiclk__TOP__285", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(28), kivo::eval::rise(78)})},
      {&Vsim_top::clock_tree_nets, "clock_tree_nets", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__286, "_combo__TOP__286", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__288, "_multiclk__TOP__288", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(12), kivo::eval::rise(18), kivo::eval::rise(51), kivo::eval::fall(142)})},
      {&Vsim_top::rstsync_line_update0, "rstsync_line_update0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(145), kivo::eval::rise(146)})},
      {&Vsim_top::rstsync_line_update1, "rstsync_line_update1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(147), kivo::eval::rise(148)})},
      {&Vsim_top::rstsync_line_update2, "rstsync_line_update2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(149), kivo::eval::rise(150)})},
      {&Vsim_top::rstsync_line_update3, "rstsync_line_update3", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(151), kivo::eval::rise(152)})},
      {&Vsim_top::rstsync_line_update4, "rstsync_line_update4", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153), kivo::eval::rise(154)})},
      {&Vsim_top::rstsync_line_update5, "rstsync_line_update5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(155), kivo::eval::rise(156)})},
      {&Vsim_top::rstsync_line_update6, "rstsync_line_update6", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157), kivo::eval::rise(158)})},
      {&Vsim_top::presc_register, "presc_register", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(24)})},
      {&Vsim_top::presc_div_sample_update, "presc_div_sample_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(24), kivo::eval::rise(162)})},
      {&Vsim_top::presc_source_step1, "presc_source_step1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(24), kivo::eval::rise(162)})},
      {&Vsim_top::presc_tick_registers, "presc_tick_registers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(187)})},
      {&Vsim_top::presc_source_step2, "presc_source_step2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(24), kivo::eval::rise(162)})},
      {&Vsim_top::dbus_registers, "dbus_registers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(163)})},
      {&Vsim_top::tmrd_enable_update, "tmrd_enable_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::tmrd_status_update, "tmrd_status_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(78)})},
      {&Vsim_top::tmrd_prescaler_domain, "tmrd_prescaler_domain", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153)})},
      {&Vsim_top::tmrd_div_bit0, "tmrd_div_bit0", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(169), kivo::eval::rise(172)})},
      {&Vsim_top::tmrd_div_bit1, "tmrd_div_bit1", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(170), kivo::eval::rise(172)})},
      {&Vsim_top::tmrd_div_bit2, "tmrd_div_bit2", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(171), kivo::eval::rise(172)})},
      {&Vsim_top::tmrd_en_update, "tmrd_en_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(160), kivo::eval::rise(161)})},
      {&Vsim_top::sleep_state_copies, "sleep_state_copies", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(98)})},
      {&Vsim_top::sys_flag_a_sync_update, "sys_flag_a_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::_sequent__TOP__300, "_sequent__TOP__300", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(165)})},
      {&Vsim_top::wdt_transfer_update, "wdt_transfer_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(145)})},
      {&Vsim_top::wdt_sync_update, "wdt_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(29), kivo::eval::rise(145)})},
      {&Vsim_top::wdt_reset_source_update, "wdt_reset_source_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(29), kivo::eval::rise(145)})},
      {&Vsim_top::ocd_status_clock, "ocd_status_clock", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167)})},
      {&Vsim_top::_sequent__TOP__303, "_sequent__TOP__303", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167)})},
      {&Vsim_top::settle_counter_update, "settle_counter_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(151)})},
      {&Vsim_top::nvm_div_update, "nvm_div_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(155)})},
      {&Vsim_top::nvm_clk_flops, "nvm_clk_flops", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177)})},
      {&Vsim_top::nvm_aux_clear_update, "nvm_aux_clear_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::fall(177)})},
      {&Vsim_top::_sequent__TOP__309, "_sequent__TOP__309", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(175)})},
      {&Vsim_top::_sequent__TOP__310, "_sequent__TOP__310", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(175), kivo::eval::fall(176)})},
      {&Vsim_top::nvm_register_block, "nvm_register_block", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(27), kivo::eval::rise(177)})},
      {&Vsim_top::_sequent__TOP__313, "_sequent__TOP__313", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177)})},
      {&Vsim_top::prog_clock_enable_update, "prog_clock_enable_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::rise(157), kivo::eval::fall(182)})},
      {&Vsim_top::prog_startup_chain, "prog_startup_chain", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(26), kivo::eval::rise(159)})},
      {&Vsim_top::_combo__TOP__353, "_combo__TOP__353", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tick_clock_net, "tick_clock_net", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::prog_test_mode_update, "prog_test_mode_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(26), kivo::eval::rise(215)})},
      {&Vsim_top::_sequent__TOP__358, "_sequent__TOP__358", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167)})},
      {&Vsim_top::_sequent__TOP__359, "_sequent__TOP__359", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(163)})},
      {&Vsim_top::nvm_mode_qualifiers, "nvm_mode_qualifiers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(177)})},
      {&Vsim_top::nvm_wait_counter_update, "nvm_wait_counter_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(173)})},
      {&Vsim_top::_sequent__TOP__362, "_sequent__TOP__362", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(173), kivo::eval::rise(174)})},
      {&Vsim_top::nvm_port_preset, "nvm_port_preset", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(213), kivo::eval::rise(214)})},
      {&Vsim_top::nvm_array_ports, "nvm_array_ports", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(213)})},
      {&Vsim_top::main_clock_divider_update, "main_clock_divider_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(24), kivo::eval::rise(220)})},
      {&Vsim_top::ifclk_sync_update, "ifclk_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::fall(188), kivo::eval::fall(189), kivo::eval::fall(190), kivo::eval::fall(191), kivo::eval::fall(192)})},
      {&Vsim_top::ifclk_gate_update, "ifclk_gate_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(195), kivo::eval::rise(196), kivo::eval::rise(197), kivo::eval::rise(198), kivo::eval::rise(199)})},
      {&Vsim_top::dbg_clock_flops, "dbg_clock_flops", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(182)})},
      {&Vsim_top::dbg_cmd6_arg_update, "dbg_cmd6_arg_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(219)})},
      {&Vsim_top::_sequent__TOP__390, "_sequent__TOP__390", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::rise(217)})},
      {&Vsim_top::_sequent__TOP__391, "_sequent__TOP__391", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(182)})},
      {&Vsim_top::_sequent__TOP__393, "_sequent__TOP__393", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(182), kivo::eval::fall(215)})},
      {&Vsim_top::dbg_edge_outputs, "dbg_edge_outputs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(215), kivo::eval::fall(182)})},
      {&Vsim_top::dbg_sysside_update, "dbg_sysside_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(175), kivo::eval::fall(176)})},
      {&Vsim_top::_sequent__TOP__396, "_sequent__TOP__396", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(221)})},
      {&Vsim_top::_sequent__TOP__398, "_sequent__TOP__398", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(223)})},
      {&Vsim_top::_sequent__TOP__400, "_sequent__TOP__400", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(224)})},
      {&Vsim_top::_combo__TOP__401, "_combo__TOP__401", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::main_clock_net, "main_clock_net", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__407, "_sequent__TOP__407", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::fall(188), kivo::eval::fall(189), kivo::eval::fall(190), kivo::eval::fall(191), kivo::eval::fall(192)})},
      {&Vsim_top::nvm_flash_read_register, "nvm_flash_read_register", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177), kivo::eval::rise(213)})},
      {&Vsim_top::cpu_control_registers, "cpu_control_registers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167)})},
      {&Vsim_top::wdt_request_toggles, "wdt_request_toggles", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::dbg_run_sync_update, "dbg_run_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::wdt_counter_update, "wdt_counter_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(145), kivo::eval::rise(193), kivo::eval::rise(200), kivo::eval::rise(201), kivo::eval::rise(202), kivo::eval::rise(203), kivo::eval::rise(204), kivo::eval::rise(205), kivo::eval::rise(206), kivo::eval::rise(207), kivo::eval::rise(208), kivo::eval::rise(209), kivo::eval::rise(210), kivo::eval::rise(211), kivo::eval::rise(212)})},
      {&Vsim_top::_sequent__TOP__417, "_sequent__TOP__417", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(182)})},
      {&Vsim_top::_sequent__TOP__418, "_sequent__TOP__418", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(87)})},
      {&Vsim_top::rtc_busy_update, "rtc_busy_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::rtc_sync_update, "rtc_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(147), kivo::eval::rise(168)})},
      {&Vsim_top::rtc_periodic_dbg_update, "rtc_periodic_dbg_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(88)})},
      {&Vsim_top::rtc_periodic_update, "rtc_periodic_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(223)})},
      {&Vsim_top::rtc_strobes_update, "rtc_strobes_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(221)})},
      {&Vsim_top::rtc_count_sample_update, "rtc_count_sample_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(168), kivo::eval::rise(221)})},
      {&Vsim_top::rtc_reg_samples_update, "rtc_reg_samples_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(168), kivo::eval::rise(221)})},
      {&Vsim_top::rtc_periodic_ctrl_sample_update, "rtc_periodic_ctrl_sample_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(168), kivo::eval::rise(223)})},
      {&Vsim_top::_multiclk__TOP__425, "_multiclk__TOP__425", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(221), kivo::eval::rise(222), kivo::eval::rise(223)})},
      {&Vsim_top::_multiclk__TOP__426, "_multiclk__TOP__426", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(222), kivo::eval::rise(223)})},
      {&Vsim_top::port2_pin_ctrl_update, "port2_pin_ctrl_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(175)})},
      {&Vsim_top::_combo__TOP__431, "_combo__TOP__431", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tmrd_clock_gate, "tmrd_clock_gate", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__434, "_multiclk__TOP__434", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::rise(215), kivo::eval::fall(182), kivo::eval::fall(188), kivo::eval::fall(189), kivo::eval::fall(190), kivo::eval::fall(191), kivo::eval::fall(192)})},
      {&Vsim_top::rtc_presc_update, "rtc_presc_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(222), kivo::eval::rise(223)})},
      {&Vsim_top::rtc_presc_gate_update, "rtc_presc_gate_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(221), kivo::eval::rise(222)})},
      {&Vsim_top::rtc_run_state_update, "rtc_run_state_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(168), kivo::eval::rise(221), kivo::eval::rise(223)})},
      {&Vsim_top::rtc_irq_lines_update, "rtc_irq_lines_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(88), kivo::eval::rise(168), kivo::eval::rise(221), kivo::eval::rise(223)})},
      {&Vsim_top::_sequent__TOP__449, "_sequent__TOP__449", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(213), kivo::eval::rise(214)})},
      {&Vsim_top::_combo__TOP__451, "_combo__TOP__451", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvm_lane_decode, "nvm_lane_decode", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__466, "_sequent__TOP__466", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(26)})},
      {&Vsim_top::_combo__TOP__467, "_combo__TOP__467", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvm_mode_latch_update, "nvm_mode_latch_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(219)})},
      {&Vsim_top::dbg_cpu_flag_commit, "dbg_cpu_flag_commit", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(26)})},
      {&Vsim_top::dbg_access_update, "dbg_access_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(182)})},
      {&Vsim_top::dbg_sysside_access, "dbg_sysside_access", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(175)})},
      {&Vsim_top::cpu_extended_access_update, "cpu_extended_access_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167)})},
      {&Vsim_top::dbg_access_outputs, "dbg_access_outputs", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(167), kivo::eval::rise(175), kivo::eval::rise(177), kivo::eval::rise(215), kivo::eval::fall(182)})},
      {&Vsim_top::crc_range_update, "crc_range_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(224)})},
      {&Vsim_top::dbg_select_terms, "dbg_select_terms", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(167), kivo::eval::rise(175)})},
      {&Vsim_top::cpu_glue_terms, "cpu_glue_terms", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(215), kivo::eval::fall(182)})},
      {&Vsim_top::tmrd_glue_terms, "tmrd_glue_terms", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(28), kivo::eval::rise(78)})},
      {&Vsim_top::pin_sync3_update<0>, "pin_sync3_update<0>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(228), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<0>, "pin_sync_update<0>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(228), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<1>, "pin_sync3_update<1>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(230), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<1>, "pin_sync_update<1>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(230), kivo::eval::rise(229)})},
      {&Vsim_top::pin_async_update<0>, "pin_async_update<0>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(232), kivo::eval::rise(231)})},
      {&Vsim_top::pin_sync_update<2>, "pin_sync_update<2>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(232), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<3>, "pin_sync3_update<3>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(233), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<3>, "pin_sync_update<3>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(233), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<4>, "pin_sync3_update<4>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(234), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<4>, "pin_sync_update<4>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(234), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<5>, "pin_sync3_update<5>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(235), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<5>, "pin_sync_update<5>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(235), kivo::eval::rise(229)})},
      {&Vsim_top::pin_async_update<1>, "pin_async_update<1>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(236), kivo::eval::rise(242)})},
      {&Vsim_top::pin_sync_update<6>, "pin_sync_update<6>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(236), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<7>, "pin_sync3_update<7>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(237), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<7>, "pin_sync_update<7>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(237), kivo::eval::rise(229)})},
      {&Vsim_top::_combo__TOP__499, "_combo__TOP__499", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::twi_start_detect, "twi_start_detect", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(238), kivo::eval::rise(239)})},
      {&Vsim_top::twi_stop_detect, "twi_stop_detect", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(238), kivo::eval::rise(240)})},
      {&Vsim_top::twi_slave_logic, "twi_slave_logic", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(51), kivo::eval::rise(238)})},
      {&Vsim_top::pin_sync3_update<8>, "pin_sync3_update<8>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(241), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<8>, "pin_sync_update<8>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(241), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<9>, "pin_sync3_update<9>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(243), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<9>, "pin_sync_update<9>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(243), kivo::eval::rise(229)})},
      {&Vsim_top::pin_async_update<2>, "pin_async_update<2>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(245), kivo::eval::rise(244)})},
      {&Vsim_top::pin_sync_update<10>, "pin_sync_update<10>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(245), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<11>, "pin_sync3_update<11>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(247), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<11>, "pin_sync_update<11>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(247), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<12>, "pin_sync3_update<12>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(249), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<12>, "pin_sync_update<12>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(249), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<13>, "pin_sync3_update<13>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(251), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<13>, "pin_sync_update<13>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(251), kivo::eval::rise(229)})},
      {&Vsim_top::pin_async_update<3>, "pin_async_update<3>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(253), kivo::eval::rise(246)})},
      {&Vsim_top::pin_sync_update<14>, "pin_sync_update<14>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(253), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<15>, "pin_sync3_update<15>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(254), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<15>, "pin_sync_update<15>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(254), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<16>, "pin_sync3_update<16>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(255), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<16>, "pin_sync_update<16>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(255), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<17>, "pin_sync3_update<17>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(256), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<17>, "pin_sync_update<17>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(256), kivo::eval::rise(229)})},
      {&Vsim_top::pin_async_update<4>, "pin_async_update<4>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(257), kivo::eval::rise(248)})},
      {&Vsim_top::pin_sync_update<18>, "pin_sync_update<18>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(257), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<19>, "pin_sync3_update<19>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(258), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<19>, "pin_sync_update<19>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(258), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<20>, "pin_sync3_update<20>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(260), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<20>, "pin_sync_update<20>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(260), kivo::eval::rise(229)})},
      {&Vsim_top::pin_sync3_update<21>, "pin_sync3_update<21>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(262), kivo::eval::rise(0)})},
      {&Vsim_top::pin_sync_update<21>, "pin_sync_update<21>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(262), kivo::eval::rise(229)})},
      {&Vsim_top::release_update<0>, "release_update<0>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(263), kivo::eval::rise(250)})},
      {&Vsim_top::release_update<1>, "release_update<1>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(263), kivo::eval::rise(250)})},
      {&Vsim_top::release_update<2>, "release_update<2>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(264), kivo::eval::rise(252)})},
      {&Vsim_top::release_update<3>, "release_update<3>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(265), kivo::eval::rise(259)})},
      {&Vsim_top::release_update<4>, "release_update<4>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(266), kivo::eval::rise(261)})},
      {&Vsim_top::release_update<5>, "release_update<5>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(267), kivo::eval::rise(269)})},
      {&Vsim_top::_combo__TOP__553, "_combo__TOP__553", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::release_update<6>, "release_update<6>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(268), kivo::eval::rise(271)})},
      {&Vsim_top::release_update<7>, "release_update<7>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(270), kivo::eval::rise(273)})},
      {&Vsim_top::release_update<8>, "release_update<8>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(272), kivo::eval::rise(275)})},
      {&Vsim_top::release_update<9>, "release_update<9>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(274), kivo::eval::rise(277)})},
      {&Vsim_top::release_update<10>, "release_update<10>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(276), kivo::eval::rise(279)})},
      {&Vsim_top::release_update<11>, "release_update<11>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(278), kivo::eval::rise(281)})},
      {&Vsim_top::_combo__TOP__577, "_combo__TOP__577", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::irq_lines_update, "irq_lines_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(167)})},
      {&Vsim_top::release_update<12>, "release_update<12>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(280), kivo::eval::rise(281)})},
      {&Vsim_top::release_update<13>, "release_update<13>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(283), kivo::eval::rise(282)})},
      {&Vsim_top::release_update<14>, "release_update<14>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(284), kivo::eval::rise(282)})},
      {&Vsim_top::release_update<15>, "release_update<15>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(286), kivo::eval::rise(285)})},
      {&Vsim_top::release_update<16>, "release_update<16>", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(287), kivo::eval::rise(285)})},
      {&Vsim_top::_combo__TOP__585, "_combo__TOP__585", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::timcapt_event_edge_update, "timcapt_event_edge_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(89), kivo::eval::rise(90), kivo::eval::rise(282), kivo::eval::rise(283), kivo::eval::rise(284), kivo::eval::rise(285), kivo::eval::rise(286), kivo::eval::rise(287)})},
      {&Vsim_top::_combo__TOP__588, "_combo__TOP__588", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
  }};
};

}  // namespace ka
