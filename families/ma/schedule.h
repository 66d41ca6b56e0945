// The MA model's evaluation schedule as tables: the 286 trigger slots with
// the step that computes each net, and the 512 steps of one pass in order,
// each called block and each piece of logic the pass carries out itself,
// with the edges that guard it. The engine (families/common/eval_engine.h)
// turns these tables into the pass; nothing else decides the order or the
// guards. An inline step is named after its unit and its place in the pass.
#pragma once

#include <array>

#include "families/common/eval_engine.h"
#include "families/ma/state.h"

namespace ma {

struct Schedule {
  using Model = Vsim_top;
  using Syms = Vsim_top__Syms;
  static constexpr std::size_t kSlots = 286;
  static constexpr std::size_t kDelayed = 106;
  using Step = kivo::eval::Step<Model, Syms, kSlots>;

  // Per slot: tested through its delayed copy, and the step that computes its net.
  static constexpr std::array<kivo::eval::SlotInfo, kSlots> kSlotInfo = {{
      {true, "_combo__TOP__202"},  // 0
      {true, "_combo__TOP__575"},  // 1
      {true, "_combo__TOP__374"},  // 2
      {true, "_combo__TOP__575"},  // 3
      {true, "_combo__TOP__374"},  // 4
      {true, "_combo__TOP__575"},  // 5
      {true, "_combo__TOP__319"},  // 6
      {true, "_combo__TOP__202"},  // 7
      {true, "_combo__TOP__593"},  // 8
      {true, "_combo__TOP__202"},  // 9
      {true, "_combo__TOP__593"},  // 10
      {true, "_combo__TOP__374"},  // 11
      {true, "_combo__TOP__374"},  // 12
      {true, "_combo__TOP__543"},  // 13
      {true, "_combo__TOP__374"},  // 14
      {true, "_combo__TOP__400"},  // 15
      {false, "_combo__TOP__3"},  // 16
      {false, "_combo__TOP__3"},  // 17
      {false, "_combo__TOP__3"},  // 18
      {false, "_combo__TOP__3"},  // 19
      {true, "_combo__TOP__374"},  // 20
      {false, "_combo__TOP__3"},  // 21
      {false, "_combo__TOP__3"},  // 22
      {true, "_combo__TOP__202"},  // 23
      {true, "_combo__TOP__602"},  // 24
      {true, "_combo__TOP__319"},  // 25
      {false, "_combo__TOP__3"},  // 26
      {true, "_combo__TOP__602"},  // 27
      {true, "_combo__TOP__319"},  // 28
      {false, "_combo__TOP__3"},  // 29
      {true, "_combo__TOP__602"},  // 30
      {true, "_combo__TOP__202"},  // 31
      {false, "_combo__TOP__3"},  // 32
      {true, "_combo__TOP__202"},  // 33
      {true, "_combo__TOP__374"},  // 34
      {true, "_combo__TOP__602"},  // 35
      {true, "_combo__TOP__202"},  // 36
      {false, "_combo__TOP__3"},  // 37
      {false, "_combo__TOP__3"},  // 38
      {true, "_combo__TOP__319"},  // 39
      {false, "_combo__TOP__3"},  // 40
      {true, "_combo__TOP__319"},  // 41
      {false, "_combo__TOP__3"},  // 42
      {false, "_combo__TOP__3"},  // 43
      {false, "_combo__TOP__3"},  // 44
      {false, "_combo__TOP__3"},  // 45
      {false, "_combo__TOP__3"},  // 46
      {false, "_combo__TOP__3"},  // 47
      {false, "_combo__TOP__3"},  // 48
      {false, "_combo__TOP__3"},  // 49
      {false, "_combo__TOP__3"},  // 50
      {false, "_combo__TOP__3"},  // 51
      {false, "_combo__TOP__3"},  // 52
      {false, "_combo__TOP__3"},  // 53
      {false, "_combo__TOP__3"},  // 54
      {false, "_combo__TOP__3"},  // 55
      {false, "_combo__TOP__3"},  // 56
      {false, "_combo__TOP__3"},  // 57
      {false, "_combo__TOP__3"},  // 58
      {false, "_combo__TOP__3"},  // 59
      {true, "_combo__TOP__319"},  // 60
      {false, "_combo__TOP__3"},  // 61
      {false, "_combo__TOP__3"},  // 62
      {false, "_combo__TOP__3"},  // 63
      {false, "_combo__TOP__3"},  // 64
      {false, "_combo__TOP__3"},  // 65
      {false, "_combo__TOP__3"},  // 66
      {true, "_combo__TOP__455"},  // 67
      {false, "_combo__TOP__3"},  // 68
      {false, "_combo__TOP__3"},  // 69
      {false, "_combo__TOP__3"},  // 70
      {false, "_combo__TOP__3"},  // 71
      {false, "_combo__TOP__3"},  // 72
      {false, "_combo__TOP__3"},  // 73
      {false, "_combo__TOP__3"},  // 74
      {true, "_combo__TOP__490"},  // 75
      {false, "_combo__TOP__3"},  // 76
      {true, "_combo__TOP__490"},  // 77
      {false, "_combo__TOP__3"},  // 78
      {true, "_combo__TOP__490"},  // 79
      {false, "_combo__TOP__3"},  // 80
      {true, "_combo__TOP__490"},  // 81
      {false, "_combo__TOP__3"},  // 82
      {true, "_combo__TOP__490"},  // 83
      {false, "_combo__TOP__3"},  // 84
      {true, "_combo__TOP__490"},  // 85
      {false, "_combo__TOP__3"},  // 86
      {true, "_combo__TOP__490"},  // 87
      {false, "_combo__TOP__3"},  // 88
      {true, "_combo__TOP__490"},  // 89
      {true, "_combo__TOP__490"},  // 90
      {false, "_combo__TOP__3"},  // 91
      {false, "_combo__TOP__3"},  // 92
      {false, "_combo__TOP__3"},  // 93
      {false, "_combo__TOP__3"},  // 94
      {false, "_combo__TOP__3"},  // 95
      {true, "_combo__TOP__319"},  // 96
      {false, "_combo__TOP__3"},  // 97
      {false, "_combo__TOP__3"},  // 98
      {false, "_combo__TOP__3"},  // 99
      {false, "_combo__TOP__3"},  // 100
      {true, "_combo__TOP__490"},  // 101
      {true, "_combo__TOP__202"},  // 102
      {false, "_combo__TOP__3"},  // 103
      {true, "_combo__TOP__490"},  // 104
      {true, "_combo__TOP__202"},  // 105
      {false, "_combo__TOP__3"},  // 106
      {true, "_combo__TOP__490"},  // 107
      {true, "_combo__TOP__202"},  // 108
      {false, "_combo__TOP__3"},  // 109
      {true, "_combo__TOP__374"},  // 110
      {true, "_combo__TOP__202"},  // 111
      {true, "_combo__TOP__374"},  // 112
      {false, "_combo__TOP__3"},  // 113
      {false, "_combo__TOP__3"},  // 114
      {false, "_combo__TOP__3"},  // 115
      {true, "_combo__TOP__374"},  // 116
      {false, "_combo__TOP__3"},  // 117
      {false, "_combo__TOP__3"},  // 118
      {false, "_combo__TOP__3"},  // 119
      {true, "_combo__TOP__202"},  // 120
      {false, "_combo__TOP__3"},  // 121
      {true, "_combo__TOP__319"},  // 122
      {false, "_combo__TOP__3"},  // 123
      {true, "clknet_s348"},  // 124
      {true, "_combo__TOP__593"},  // 125
      {false, "_combo__TOP__3"},  // 126
      {true, "_combo__TOP__593"},  // 127
      {true, "_combo__TOP__400"},  // 128
      {true, "_combo__TOP__202"},  // 129
      {true, "_combo__TOP__593"},  // 130
      {true, "_combo__TOP__593"},  // 131
      {true, "_combo__TOP__202"},  // 132
      {true, "_combo__TOP__575"},  // 133
      {true, "_combo__TOP__202"},  // 134
      {true, "_combo__TOP__455"},  // 135
      {true, "_combo__TOP__202"},  // 136
      {false, "_combo__TOP__3"},  // 137
      {true, "_combo__TOP__490"},  // 138
      {false, "_combo__TOP__3"},  // 139
      {false, "_combo__TOP__3"},  // 140
      {false, "_combo__TOP__3"},  // 141
      {false, "_combo__TOP__3"},  // 142
      {false, "_combo__TOP__3"},  // 143
      {true, "_combo__TOP__319"},  // 144
      {false, "_combo__TOP__3"},  // 145
      {false, "_combo__TOP__3"},  // 146
      {false, "_combo__TOP__3"},  // 147
      {true, "_combo__TOP__202"},  // 148
      {false, "_combo__TOP__3"},  // 149
      {true, "_combo__TOP__202"},  // 150
      {false, "_combo__TOP__3"},  // 151
      {false, "_combo__TOP__3"},  // 152
      {false, "_combo__TOP__3"},  // 153
      {false, "_combo__TOP__3"},  // 154
      {false, "_combo__TOP__3"},  // 155
      {false, "_combo__TOP__3"},  // 156
      {false, "_combo__TOP__3"},  // 157
      {false, "_combo__TOP__3"},  // 158
      {false, "_combo__TOP__3"},  // 159
      {true, "_combo__TOP__586"},  // 160
      {false, "_combo__TOP__3"},  // 161
      {false, "_combo__TOP__3"},  // 162
      {false, "_combo__TOP__3"},  // 163
      {true, "_combo__TOP__202"},  // 164
      {false, "_combo__TOP__3"},  // 165
      {false, "_combo__TOP__3"},  // 166
      {false, "_combo__TOP__3"},  // 167
      {false, "_combo__TOP__3"},  // 168
      {true, "_combo__TOP__319"},  // 169
      {false, "_combo__TOP__3"},  // 170
      {false, "_combo__TOP__3"},  // 171
      {false, "_combo__TOP__3"},  // 172
      {false, "_combo__TOP__3"},  // 173
      {false, "_combo__TOP__3"},  // 174
      {false, "_combo__TOP__3"},  // 175
      {false, "_combo__TOP__3"},  // 176
      {false, "_combo__TOP__3"},  // 177
      {true, "_combo__TOP__374"},  // 178
      {false, "_combo__TOP__3"},  // 179
      {false, "_combo__TOP__3"},  // 180
      {false, "_combo__TOP__3"},  // 181
      {false, "_combo__TOP__3"},  // 182
      {false, "_combo__TOP__3"},  // 183
      {false, "_combo__TOP__3"},  // 184
      {false, "_combo__TOP__3"},  // 185
      {false, "_combo__TOP__3"},  // 186
      {false, "_combo__TOP__3"},  // 187
      {false, "_combo__TOP__3"},  // 188
      {false, "_combo__TOP__3"},  // 189
      {false, "_combo__TOP__3"},  // 190
      {false, "_combo__TOP__3"},  // 191
      {false, "_combo__TOP__3"},  // 192
      {false, "_combo__TOP__3"},  // 193
      {false, "_combo__TOP__3"},  // 194
      {false, "_combo__TOP__3"},  // 195
      {false, "_combo__TOP__3"},  // 196
      {false, "_sequent__TOP__116"},  // 197
      {false, "_combo__TOP__202"},  // 198
      {false, "_combo__TOP__202"},  // 199
      {true, "clknet_s348"},  // 200
      {false, "_combo__TOP__202"},  // 201
      {true, "_combo__TOP__319"},  // 202
      {false, "_combo__TOP__202"},  // 203
      {true, "_combo__TOP__319"},  // 204
      {true, "_combo__TOP__374"},  // 205
      {true, "_combo__TOP__319"},  // 206
      {true, "clknet_s348"},  // 207
      {false, "_combo__TOP__202"},  // 208
      {true, "_combo__TOP__543"},  // 209
      {false, "_combo__TOP__202"},  // 210
      {false, "_combo__TOP__202"},  // 211
      {false, "_combo__TOP__202"},  // 212
      {false, "_combo__TOP__202"},  // 213
      {false, "_combo__TOP__202"},  // 214
      {false, "_combo__TOP__202"},  // 215
      {false, "_combo__TOP__319"},  // 216
      {false, "_combo__TOP__319"},  // 217
      {false, "_combo__TOP__319"},  // 218
      {false, "_combo__TOP__374"},  // 219
      {true, "_combo__TOP__400"},  // 220
      {false, "_combo__TOP__374"},  // 221
      {true, "_combo__TOP__400"},  // 222
      {true, "_combo__TOP__400"},  // 223
      {true, "_combo__TOP__400"},  // 224
      {false, "_combo__TOP__455"},  // 225
      {false, "_combo__TOP__455"},  // 226
      {true, "_combo__TOP__490"},  // 227
      {false, "_combo__TOP__455"},  // 228
      {true, "_combo__TOP__490"},  // 229
      {false, "_combo__TOP__455"},  // 230
      {false, "_combo__TOP__455"},  // 231
      {false, "_combo__TOP__455"},  // 232
      {false, "_combo__TOP__455"},  // 233
      {false, "_combo__TOP__455"},  // 234
      {false, "_combo__TOP__455"},  // 235
      {false, "_combo__TOP__490"},  // 236
      {true, "_combo__TOP__575"},  // 237
      {true, "_combo__TOP__575"},  // 238
      {false, "_combo__TOP__490"},  // 239
      {true, "_combo__TOP__543"},  // 240
      {false, "_combo__TOP__490"},  // 241
      {true, "_combo__TOP__543"},  // 242
      {false, "_combo__TOP__490"},  // 243
      {true, "_combo__TOP__543"},  // 244
      {false, "_combo__TOP__490"},  // 245
      {true, "_combo__TOP__543"},  // 246
      {false, "_combo__TOP__490"},  // 247
      {true, "_combo__TOP__543"},  // 248
      {false, "_combo__TOP__490"},  // 249
      {true, "_combo__TOP__543"},  // 250
      {false, "_combo__TOP__490"},  // 251
      {false, "_combo__TOP__490"},  // 252
      {false, "_combo__TOP__490"},  // 253
      {false, "_combo__TOP__490"},  // 254
      {false, "_combo__TOP__490"},  // 255
      {false, "_combo__TOP__490"},  // 256
      {true, "_combo__TOP__543"},  // 257
      {false, "_combo__TOP__490"},  // 258
      {true, "_combo__TOP__543"},  // 259
      {false, "_combo__TOP__490"},  // 260
      {false, "_combo__TOP__490"},  // 261
      {false, "_combo__TOP__490"},  // 262
      {false, "_combo__TOP__490"},  // 263
      {false, "_combo__TOP__490"},  // 264
      {false, "_combo__TOP__490"},  // 265
      {false, "_combo__TOP__543"},  // 266
      {true, "_combo__TOP__575"},  // 267
      {false, "_combo__TOP__543"},  // 268
      {true, "_combo__TOP__575"},  // 269
      {false, "_combo__TOP__543"},  // 270
      {true, "_combo__TOP__575"},  // 271
      {false, "_combo__TOP__543"},  // 272
      {true, "_combo__TOP__575"},  // 273
      {false, "_combo__TOP__543"},  // 274
      {true, "_combo__TOP__575"},  // 275
      {false, "_combo__TOP__543"},  // 276
      {true, "_combo__TOP__575"},  // 277
      {false, "_combo__TOP__575"},  // 278
      {true, "_combo__TOP__586"},  // 279
      {false, "_combo__TOP__593"},  // 280
      {true, "_combo__TOP__602"},  // 281
      {false, "_combo__TOP__593"},  // 282
      {true, "_combo__TOP__602"},  // 283
      {false, "_combo__TOP__593"},  // 284
      {false, "_combo__TOP__593"},  // 285
  }};

  // One pass, in order.
  static constexpr std::array<Step, 512> kSteps = {{
      {&Vsim_top::_combo__TOP__3, "_combo__TOP__3", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::twi_s002, "twi_s002", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::fall(1)})},
      {&Vsim_top::twi_s003, "twi_s003", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(1), kivo::eval::rise(4)})},
      {&Vsim_top::twi_s004, "twi_s004", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(1), kivo::eval::rise(5)})},
      {&Vsim_top::ccl_s005, "ccl_s005", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(7), kivo::eval::rise(8)})},
      {&Vsim_top::ccl_s006, "ccl_s006", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(9), kivo::eval::rise(10)})},
      {&Vsim_top::ccl_s007, "ccl_s007", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(8), kivo::eval::fall(12)})},
      {&Vsim_top::ccl_s008, "ccl_s008", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(10), kivo::eval::fall(12)})},
      {&Vsim_top::clk_s009, "clk_s009", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14)})},
      {&Vsim_top::clk_s010, "clk_s010", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(14), kivo::eval::rise(15)})},
      {&Vsim_top::clk_s011, "clk_s011", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(22), kivo::eval::rise(23)})},
      {&Vsim_top::clk_s012, "clk_s012", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(22), kivo::eval::rise(25)})},
      {&Vsim_top::clk_s013, "clk_s013", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(22), kivo::eval::rise(25)})},
      {&Vsim_top::clk_s014, "clk_s014", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(23), kivo::eval::rise(26)})},
      {&Vsim_top::clk_s015, "clk_s015", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(26), kivo::eval::rise(28)})},
      {&Vsim_top::clk_s016, "clk_s016", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(26), kivo::eval::rise(28)})},
      {&Vsim_top::clk_s017, "clk_s017", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(23), kivo::eval::rise(29)})},
      {&Vsim_top::clk_s018, "clk_s018", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(29), kivo::eval::rise(31)})},
      {&Vsim_top::_sequent__TOP__32, "_sequent__TOP__32", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(29), kivo::eval::rise(31)})},
      {&Vsim_top::clk_s020, "clk_s020", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(23), kivo::eval::rise(32)})},
      {&Vsim_top::clk_s021, "clk_s021", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(32), kivo::eval::rise(33)})},
      {&Vsim_top::clk_s022, "clk_s022", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(32), kivo::eval::rise(34)})},
      {&Vsim_top::clk_s023, "clk_s023", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(32), kivo::eval::rise(35)})},
      {&Vsim_top::ccl_s024, "ccl_s024", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(36), kivo::eval::rise(37)})},
      {&Vsim_top::clk_s025, "clk_s025", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(23), kivo::eval::rise(38)})},
      {&Vsim_top::clk_s026, "clk_s026", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(38), kivo::eval::rise(39)})},
      {&Vsim_top::rstsync_s027, "rstsync_s027", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(58)})},
      {&Vsim_top::rstsync_s028, "rstsync_s028", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66)})},
      {&Vsim_top::rstsync_s029, "rstsync_s029", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(67), kivo::eval::rise(68)})},
      {&Vsim_top::rstsync_s030, "rstsync_s030", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(68)})},
      {&Vsim_top::clk_s031, "clk_s031", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(69)})},
      {&Vsim_top::clk_s032, "clk_s032", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(70)})},
      {&Vsim_top::clk_s033, "clk_s033", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(71)})},
      {&Vsim_top::clk_s034, "clk_s034", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(72)})},
      {&Vsim_top::rstsync_s035, "rstsync_s035", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(74), kivo::eval::rise(75)})},
      {&Vsim_top::rstsync_s036, "rstsync_s036", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(76), kivo::eval::rise(77)})},
      {&Vsim_top::rstsync_s037, "rstsync_s037", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(78), kivo::eval::rise(79)})},
      {&Vsim_top::rstsync_s038, "rstsync_s038", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(80), kivo::eval::rise(81)})},
      {&Vsim_top::rstsync_s039, "rstsync_s039", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(82), kivo::eval::rise(83)})},
      {&Vsim_top::rstsync_s040, "rstsync_s040", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(84), kivo::eval::rise(85)})},
      {&Vsim_top::rstsync_s041, "rstsync_s041", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(86), kivo::eval::rise(87)})},
      {&Vsim_top::rstsync_s042, "rstsync_s042", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(88), kivo::eval::rise(89)})},
      {&Vsim_top::rstsync_s043, "rstsync_s043", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(88), kivo::eval::rise(90)})},
      {&Vsim_top::nvm_s044, "nvm_s044", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(91)})},
      {&Vsim_top::_sequent__TOP__84, "_sequent__TOP__84", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(92)})},
      {&Vsim_top::_sequent__TOP__85, "_sequent__TOP__85", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(93)})},
      {&Vsim_top::_sequent__TOP__86, "_sequent__TOP__86", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(94)})},
      {&Vsim_top::_sequent__TOP__87, "_sequent__TOP__87", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(95)})},
      {&Vsim_top::_sequent__TOP__88, "_sequent__TOP__88", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::rise(97)})},
      {&Vsim_top::_sequent__TOP__89, "_sequent__TOP__89", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(97)})},
      {&Vsim_top::_sequent__TOP__90, "_sequent__TOP__90", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98)})},
      {&Vsim_top::_sequent__TOP__91, "_sequent__TOP__91", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(99)})},
      {&Vsim_top::ana_s053, "ana_s053", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(100), kivo::eval::rise(101)})},
      {&Vsim_top::ana_s054, "ana_s054", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(100), kivo::eval::rise(102)})},
      {&Vsim_top::ana_s055, "ana_s055", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(100)})},
      {&Vsim_top::ana_s056, "ana_s056", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(103), kivo::eval::rise(104)})},
      {&Vsim_top::ana_s057, "ana_s057", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(103), kivo::eval::rise(105)})},
      {&Vsim_top::ana_s058, "ana_s058", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(103)})},
      {&Vsim_top::ana_s059, "ana_s059", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(106), kivo::eval::rise(107)})},
      {&Vsim_top::ana_s060, "ana_s060", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(106), kivo::eval::rise(108)})},
      {&Vsim_top::ana_s061, "ana_s061", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(106)})},
      {&Vsim_top::_sequent__TOP__101, "_sequent__TOP__101", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(109), kivo::eval::rise(110)})},
      {&Vsim_top::wdtirq_s063, "wdtirq_s063", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(109), kivo::eval::rise(111)})},
      {&Vsim_top::_sequent__TOP__104, "_sequent__TOP__104", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113)})},
      {&Vsim_top::_sequent__TOP__105, "_sequent__TOP__105", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(114)})},
      {&Vsim_top::_sequent__TOP__106, "_sequent__TOP__106", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115)})},
      {&Vsim_top::rtc_s067, "rtc_s067", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(117)})},
      {&Vsim_top::_sequent__TOP__108, "_sequent__TOP__108", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118)})},
      {&Vsim_top::_sequent__TOP__109, "_sequent__TOP__109", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(119), kivo::eval::rise(120)})},
      {&Vsim_top::nvm_s070, "nvm_s070", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(121), kivo::eval::rise(122)})},
      {&Vsim_top::_sequent__TOP__116, "_sequent__TOP__116", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126)})},
      {&Vsim_top::rstsync_s072, "rstsync_s072", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(129)})},
      {&Vsim_top::nvm_s073, "nvm_s073", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::rise(126)})},
      {&Vsim_top::_sequent__TOP__119, "_sequent__TOP__119", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126)})},
      {&Vsim_top::ana_s075, "ana_s075", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(130)})},
      {&Vsim_top::ana_s076, "ana_s076", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(131)})},
      {&Vsim_top::ana_s077, "ana_s077", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(132)})},
      {&Vsim_top::nvm_s078, "nvm_s078", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(133)})},
      {&Vsim_top::nvm_s079, "nvm_s079", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::fall(126)})},
      {&Vsim_top::nvm_s080, "nvm_s080", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(134)})},
      {&Vsim_top::sys_s081, "sys_s081", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::sys_s082, "sys_s082", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(136)})},
      {&Vsim_top::clk_s083, "clk_s083", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(126)})},
      {&Vsim_top::ana_s084, "ana_s084", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(126)})},
      {&Vsim_top::sys_s085, "sys_s085", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(111), kivo::eval::rise(126)})},
      {&Vsim_top::sys_s086, "sys_s086", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(137)})},
      {&Vsim_top::sys_s087, "sys_s087", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(137)})},
      {&Vsim_top::clk_s088, "clk_s088", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(139)})},
      {&Vsim_top::clk_s089, "clk_s089", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(140)})},
      {&Vsim_top::clk_s090, "clk_s090", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(141)})},
      {&Vsim_top::clk_s091, "clk_s091", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(142)})},
      {&Vsim_top::rstsync_s092, "rstsync_s092", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(146)})},
      {&Vsim_top::sys_s093, "sys_s093", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(147), kivo::eval::rise(148)})},
      {&Vsim_top::sys_s094, "sys_s094", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(149), kivo::eval::rise(150)})},
      {&Vsim_top::_sequent__TOP__144, "_sequent__TOP__144", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(151)})},
      {&Vsim_top::_sequent__TOP__145, "_sequent__TOP__145", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(152)})},
      {&Vsim_top::_sequent__TOP__148, "_sequent__TOP__148", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(155)})},
      {&Vsim_top::sys_s098, "sys_s098", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(156)})},
      {&Vsim_top::sys_s099, "sys_s099", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::rise(156)})},
      {&Vsim_top::_sequent__TOP__151, "_sequent__TOP__151", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157)})},
      {&Vsim_top::tmr_s101, "tmr_s101", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(157)})},
      {&Vsim_top::_sequent__TOP__153, "_sequent__TOP__153", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(158)})},
      {&Vsim_top::tmr_s103, "tmr_s103", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(158)})},
      {&Vsim_top::ser_s104, "ser_s104", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::rise(159)})},
      {&Vsim_top::_sequent__TOP__156, "_sequent__TOP__156", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(159)})},
      {&Vsim_top::ser_s106, "ser_s106", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(159), kivo::eval::rise(160)})},
      {&Vsim_top::ser_s107, "ser_s107", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(159)})},
      {&Vsim_top::_sequent__TOP__159, "_sequent__TOP__159", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(161)})},
      {&Vsim_top::_sequent__TOP__160, "_sequent__TOP__160", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(162)})},
      {&Vsim_top::_sequent__TOP__162, "_sequent__TOP__162", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(163)})},
      {&Vsim_top::ana_s111, "ana_s111", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(163), kivo::eval::rise(164)})},
      {&Vsim_top::_sequent__TOP__165, "_sequent__TOP__165", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(165)})},
      {&Vsim_top::ana_s113, "ana_s113", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(164), kivo::eval::rise(165)})},
      {&Vsim_top::_sequent__TOP__167, "_sequent__TOP__167", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(166)})},
      {&Vsim_top::_sequent__TOP__168, "_sequent__TOP__168", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(166)})},
      {&Vsim_top::tmr_s116, "tmr_s116", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(167)})},
      {&Vsim_top::_sequent__TOP__170, "_sequent__TOP__170", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::rise(167)})},
      {&Vsim_top::tmr_s118, "tmr_s118", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167)})},
      {&Vsim_top::rstsync_s119, "rstsync_s119", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171)})},
      {&Vsim_top::sys_s120, "sys_s120", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(172), kivo::eval::fall(173), kivo::eval::fall(174), kivo::eval::fall(175), kivo::eval::fall(176)})},
      {&Vsim_top::rstsync_s121, "rstsync_s121", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179), kivo::eval::rise(180), kivo::eval::rise(181), kivo::eval::rise(182), kivo::eval::rise(183), kivo::eval::rise(184), kivo::eval::rise(185), kivo::eval::rise(186), kivo::eval::rise(187), kivo::eval::rise(188), kivo::eval::rise(189), kivo::eval::rise(190), kivo::eval::rise(191)})},
      {&Vsim_top::sys_s122, "sys_s122", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(192)})},
      {&Vsim_top::sys_s123, "sys_s123", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(193)})},
      {&Vsim_top::sys_s124, "sys_s124", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(194)})},
      {&Vsim_top::sys_s125, "sys_s125", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(195)})},
      {&Vsim_top::sys_s126, "sys_s126", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(196)})},
      {&Vsim_top::_combo__TOP__202, "_combo__TOP__202", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::tmr_s128, "tmr_s128", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(16), kivo::eval::rise(17)})},
      {&Vsim_top::tmr_s129, "tmr_s129", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(18), kivo::eval::rise(19)})},
      {&Vsim_top::clk_s130, "clk_s130", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(29), kivo::eval::rise(30)})},
      {&Vsim_top::rstsync_s131, "rstsync_s131", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(40), kivo::eval::rise(41)})},
      {&Vsim_top::rstsync_s132, "rstsync_s132", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(42)})},
      {&Vsim_top::rstsync_s133, "rstsync_s133", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(43)})},
      {&Vsim_top::rstsync_s134, "rstsync_s134", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(44)})},
      {&Vsim_top::rstsync_s135, "rstsync_s135", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(45)})},
      {&Vsim_top::rstsync_s136, "rstsync_s136", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(46)})},
      {&Vsim_top::rstsync_s137, "rstsync_s137", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(47)})},
      {&Vsim_top::rstsync_s138, "rstsync_s138", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(48)})},
      {&Vsim_top::rstsync_s139, "rstsync_s139", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(49)})},
      {&Vsim_top::rstsync_s140, "rstsync_s140", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(50)})},
      {&Vsim_top::rstsync_s141, "rstsync_s141", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(51)})},
      {&Vsim_top::rstsync_s142, "rstsync_s142", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(52)})},
      {&Vsim_top::rstsync_s143, "rstsync_s143", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(53)})},
      {&Vsim_top::rstsync_s144, "rstsync_s144", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(54)})},
      {&Vsim_top::rstsync_s145, "rstsync_s145", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(55)})},
      {&Vsim_top::rstsync_s146, "rstsync_s146", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(56)})},
      {&Vsim_top::rstsync_s147, "rstsync_s147", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(41), kivo::eval::rise(57)})},
      {&Vsim_top::rstsync_s148, "rstsync_s148", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(59), kivo::eval::rise(60)})},
      {&Vsim_top::rstsync_s149, "rstsync_s149", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(60), kivo::eval::rise(61)})},
      {&Vsim_top::rstsync_s150, "rstsync_s150", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(60), kivo::eval::rise(62)})},
      {&Vsim_top::rstsync_s151, "rstsync_s151", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(60), kivo::eval::rise(63)})},
      {&Vsim_top::rstsync_s152, "rstsync_s152", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(60), kivo::eval::rise(64)})},
      {&Vsim_top::rstsync_s153, "rstsync_s153", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(60), kivo::eval::rise(65)})},
      {&Vsim_top::rstsync_s154, "rstsync_s154", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(60), kivo::eval::rise(66)})},
      {&Vsim_top::twi_s155, "twi_s155", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(1), kivo::eval::rise(6)})},
      {&Vsim_top::_sequent__TOP__231, "_sequent__TOP__231", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::rise(97)})},
      {&Vsim_top::_multiclk__TOP__232, "_multiclk__TOP__232", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(100), kivo::eval::rise(102), kivo::eval::rise(113)})},
      {&Vsim_top::_multiclk__TOP__233, "_multiclk__TOP__233", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(103), kivo::eval::rise(105), kivo::eval::rise(114)})},
      {&Vsim_top::_multiclk__TOP__234, "_multiclk__TOP__234", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(106), kivo::eval::rise(108), kivo::eval::rise(115)})},
      {&Vsim_top::_multiclk__TOP__235, "_multiclk__TOP__235", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(95), kivo::eval::rise(118)})},
      {&Vsim_top::pin_s161, "pin_s161", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(99), kivo::eval::rise(118)})},
      {&Vsim_top::tmr_s162, "tmr_s162", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98)})},
      {&Vsim_top::sys_s163, "sys_s163", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::fall(197)})},
      {&Vsim_top::pin_s164, "pin_s164", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(126)})},
      {&Vsim_top::wdtirq_s165, "wdtirq_s165", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(109), kivo::eval::rise(111), kivo::eval::rise(126)})},
      {&Vsim_top::_sequent__TOP__241, "_sequent__TOP__241", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(121), kivo::eval::rise(122)})},
      {&Vsim_top::wdtirq_s167, "wdtirq_s167", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(109), kivo::eval::rise(110)})},
      {&Vsim_top::clk_s168, "clk_s168", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(21)})},
      {&Vsim_top::clk_s169, "clk_s169", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(26), kivo::eval::rise(28)})},
      {&Vsim_top::clk_s170, "clk_s170", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(22), kivo::eval::rise(25)})},
      {&Vsim_top::wdtirq_s171, "wdtirq_s171", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126)})},
      {&Vsim_top::clk_s172, "clk_s172", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(38), kivo::eval::rise(39)})},
      {&Vsim_top::clk_s173, "clk_s173", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::rise(126)})},
      {&Vsim_top::ana_s174, "ana_s174", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(125), kivo::eval::rise(126)})},
      {&Vsim_top::ana_s175, "ana_s175", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(127)})},
      {&Vsim_top::nvm_s176, "nvm_s176", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(128)})},
      {&Vsim_top::clk_s177, "clk_s177", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126)})},
      {&Vsim_top::sys_s178, "sys_s178", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(137), kivo::eval::fall(138)})},
      {&Vsim_top::clk_s179, "clk_s179", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(69)})},
      {&Vsim_top::clk_s180, "clk_s180", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(70)})},
      {&Vsim_top::clk_s181, "clk_s181", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(71)})},
      {&Vsim_top::clk_s182, "clk_s182", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(72)})},
      {&Vsim_top::rstsync_s183, "rstsync_s183", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(143), kivo::eval::rise(144)})},
      {&Vsim_top::rstsync_s184, "rstsync_s184", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(144), kivo::eval::rise(145)})},
      {&Vsim_top::rstsync_s185, "rstsync_s185", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(144), kivo::eval::rise(146)})},
      {&Vsim_top::sys_s186, "sys_s186", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(147), kivo::eval::rise(148), kivo::eval::rise(149), kivo::eval::rise(150)})},
      {&Vsim_top::wdtirq_s187, "wdtirq_s187", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(151)})},
      {&Vsim_top::wdtirq_s188, "wdtirq_s188", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(152)})},
      {&Vsim_top::tmr_s189, "tmr_s189", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::rise(126)})},
      {&Vsim_top::_sequent__TOP__265, "_sequent__TOP__265", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153)})},
      {&Vsim_top::_sequent__TOP__266, "_sequent__TOP__266", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(154)})},
      {&Vsim_top::ser_s192, "ser_s192", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(155)})},
      {&Vsim_top::ser_s193, "ser_s193", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(155), kivo::eval::rise(159)})},
      {&Vsim_top::_sequent__TOP__269, "_sequent__TOP__269", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(159)})},
      {&Vsim_top::_sequent__TOP__270, "_sequent__TOP__270", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(162)})},
      {&Vsim_top::_multiclk__TOP__271, "_multiclk__TOP__271", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(162), kivo::eval::rise(163)})},
      {&Vsim_top::ana_s197, "ana_s197", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(132)})},
      {&Vsim_top::_sequent__TOP__273, "_sequent__TOP__273", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(161)})},
      {&Vsim_top::wdtirq_s199, "wdtirq_s199", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(166), kivo::eval::rise(167)})},
      {&Vsim_top::rstsync_s200, "rstsync_s200", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(169)})},
      {&Vsim_top::rstsync_s201, "rstsync_s201", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(169), kivo::eval::rise(170)})},
      {&Vsim_top::rstsync_s202, "rstsync_s202", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(169), kivo::eval::rise(171)})},
      {&Vsim_top::sys_s203, "sys_s203", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(172)})},
      {&Vsim_top::sys_s204, "sys_s204", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(173)})},
      {&Vsim_top::sys_s205, "sys_s205", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(174)})},
      {&Vsim_top::sys_s206, "sys_s206", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(175)})},
      {&Vsim_top::sys_s207, "sys_s207", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(176)})},
      {&Vsim_top::rstsync_s208, "rstsync_s208", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177), kivo::eval::rise(178)})},
      {&Vsim_top::rstsync_s209, "rstsync_s209", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(179)})},
      {&Vsim_top::rstsync_s210, "rstsync_s210", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(180)})},
      {&Vsim_top::rstsync_s211, "rstsync_s211", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(181)})},
      {&Vsim_top::rstsync_s212, "rstsync_s212", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(182)})},
      {&Vsim_top::rstsync_s213, "rstsync_s213", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(183)})},
      {&Vsim_top::rstsync_s214, "rstsync_s214", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(184)})},
      {&Vsim_top::rstsync_s215, "rstsync_s215", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(185)})},
      {&Vsim_top::rstsync_s216, "rstsync_s216", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(186)})},
      {&Vsim_top::rstsync_s217, "rstsync_s217", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(187)})},
      {&Vsim_top::rstsync_s218, "rstsync_s218", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(188)})},
      {&Vsim_top::rstsync_s219, "rstsync_s219", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(189)})},
      {&Vsim_top::rstsync_s220, "rstsync_s220", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(190)})},
      {&Vsim_top::rstsync_s221, "rstsync_s221", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(178), kivo::eval::rise(191)})},
      {&Vsim_top::twi_s222, "twi_s222", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::fall(198)})},
      {&Vsim_top::nvm_s223, "nvm_s223", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(199), kivo::eval::rise(200)})},
      {&Vsim_top::nvm_s224, "nvm_s224", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(199)})},
      {&Vsim_top::_sequent__TOP__300, "_sequent__TOP__300", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(201)})},
      {&Vsim_top::_sequent__TOP__301, "_sequent__TOP__301", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(201), kivo::eval::fall(202)})},
      {&Vsim_top::sys_s227, "sys_s227", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(203), kivo::eval::rise(204)})},
      {&Vsim_top::_sequent__TOP__303, "_sequent__TOP__303", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(203), kivo::eval::rise(205)})},
      {&Vsim_top::_sequent__TOP__304, "_sequent__TOP__304", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(138), kivo::eval::rise(203)})},
      {&Vsim_top::sys_s230, "sys_s230", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(203), kivo::eval::rise(206)})},
      {&Vsim_top::_sequent__TOP__306, "_sequent__TOP__306", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(138), kivo::eval::fall(203)})},
      {&Vsim_top::_sequent__TOP__308, "_sequent__TOP__308", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(208)})},
      {&Vsim_top::rtc_s233, "rtc_s233", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(208), kivo::eval::rise(209)})},
      {&Vsim_top::_sequent__TOP__310, "_sequent__TOP__310", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(210)})},
      {&Vsim_top::rtc_s235, "rtc_s235", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(209), kivo::eval::rise(210)})},
      {&Vsim_top::nvm_s236, "nvm_s236", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(211)})},
      {&Vsim_top::nvm_s237, "nvm_s237", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(212)})},
      {&Vsim_top::clk_s238, "clk_s238", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::rise(213)})},
      {&Vsim_top::sys_s239, "sys_s239", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(214)})},
      {&Vsim_top::sys_s240, "sys_s240", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(214)})},
      {&Vsim_top::clk_s241, "clk_s241", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215)})},
      {&Vsim_top::_combo__TOP__319, "_combo__TOP__319", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__320, "_sequent__TOP__320", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57)})},
      {&Vsim_top::rstsync_s244, "rstsync_s244", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(59), kivo::eval::rise(60), kivo::eval::rise(61), kivo::eval::rise(62), kivo::eval::rise(63), kivo::eval::rise(64), kivo::eval::rise(65), kivo::eval::rise(66)})},
      {&Vsim_top::twi_s245, "twi_s245", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(1), kivo::eval::rise(3)})},
      {&Vsim_top::twi_s246, "twi_s246", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(1), kivo::eval::rise(11)})},
      {&Vsim_top::_sequent__TOP__324, "_sequent__TOP__324", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(97)})},
      {&Vsim_top::tmr_s248, "tmr_s248", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98), kivo::eval::rise(126)})},
      {&Vsim_top::clk_s249, "clk_s249", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(26), kivo::eval::rise(27)})},
      {&Vsim_top::clk_s250, "clk_s250", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(22), kivo::eval::rise(24)})},
      {&Vsim_top::clk_s251, "clk_s251", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(14), kivo::eval::rise(15)})},
      {&Vsim_top::clk_s252, "clk_s252", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(32), kivo::eval::rise(35), kivo::eval::rise(126)})},
      {&Vsim_top::clk_s253, "clk_s253", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72)})},
      {&Vsim_top::rstsync_s254, "rstsync_s254", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(143), kivo::eval::rise(144), kivo::eval::rise(145), kivo::eval::rise(146)})},
      {&Vsim_top::sys_s255, "sys_s255", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(73)})},
      {&Vsim_top::_multiclk__TOP__333, "_multiclk__TOP__333", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(153), kivo::eval::rise(157)})},
      {&Vsim_top::_multiclk__TOP__334, "_multiclk__TOP__334", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153), kivo::eval::rise(157)})},
      {&Vsim_top::pin_s258, "pin_s258", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(153)})},
      {&Vsim_top::_multiclk__TOP__336, "_multiclk__TOP__336", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(154), kivo::eval::rise(158)})},
      {&Vsim_top::_multiclk__TOP__337, "_multiclk__TOP__337", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(154), kivo::eval::rise(158)})},
      {&Vsim_top::pin_s261, "pin_s261", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(154)})},
      {&Vsim_top::ser_s262, "ser_s262", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(155)})},
      {&Vsim_top::_sequent__TOP__340, "_sequent__TOP__340", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(155)})},
      {&Vsim_top::ser_s264, "ser_s264", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(159)})},
      {&Vsim_top::_multiclk__TOP__342, "_multiclk__TOP__342", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(155), kivo::eval::rise(159)})},
      {&Vsim_top::prog_s266, "prog_s266", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126)})},
      {&Vsim_top::ana_s267, "ana_s267", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(163)})},
      {&Vsim_top::_multiclk__TOP__345, "_multiclk__TOP__345", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(161), kivo::eval::rise(165)})},
      {&Vsim_top::ana_s269, "ana_s269", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(165)})},
      {&Vsim_top::rstsync_s270, "rstsync_s270", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(169), kivo::eval::rise(170), kivo::eval::rise(171)})},
      {&Vsim_top::tmr_s271, "tmr_s271", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(123), kivo::eval::rise(124)})},
      {&Vsim_top::_sequent__TOP__349, "_sequent__TOP__349", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(172), kivo::eval::fall(173), kivo::eval::fall(174), kivo::eval::fall(175), kivo::eval::fall(176)})},
      {&Vsim_top::rstsync_s273, "rstsync_s273", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177), kivo::eval::rise(178), kivo::eval::rise(179), kivo::eval::rise(180), kivo::eval::rise(181), kivo::eval::rise(182), kivo::eval::rise(183), kivo::eval::rise(184), kivo::eval::rise(185), kivo::eval::rise(186), kivo::eval::rise(187), kivo::eval::rise(188), kivo::eval::rise(189), kivo::eval::rise(190), kivo::eval::rise(191)})},
      {&Vsim_top::wdtirq_s274, "wdtirq_s274", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(109), kivo::eval::rise(110)})},
      {&Vsim_top::wdtirq_s275, "wdtirq_s275", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(109), kivo::eval::rise(112)})},
      {&Vsim_top::twi_s276, "twi_s276", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(1), kivo::eval::rise(2)})},
      {&Vsim_top::nvm_s277, "nvm_s277", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(199)})},
      {&Vsim_top::sys_s278, "sys_s278", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126)})},
      {&Vsim_top::pin_s279, "pin_s279", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(201)})},
      {&Vsim_top::prog_s280, "prog_s280", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(201), kivo::eval::fall(202)})},
      {&Vsim_top::sys_s281, "sys_s281", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(137), kivo::eval::fall(138)})},
      {&Vsim_top::_sequent__TOP__361, "_sequent__TOP__361", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(138), kivo::eval::rise(203)})},
      {&Vsim_top::rtc_s283, "rtc_s283", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(116), kivo::eval::rise(126), kivo::eval::rise(208)})},
      {&Vsim_top::rtc_s284, "rtc_s284", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(152)})},
      {&Vsim_top::rtc_s285, "rtc_s285", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(210)})},
      {&Vsim_top::_multiclk__TOP__365, "_multiclk__TOP__365", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(208), kivo::eval::rise(209), kivo::eval::rise(210)})},
      {&Vsim_top::_multiclk__TOP__366, "_multiclk__TOP__366", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(209), kivo::eval::rise(210)})},
      {&Vsim_top::clk_s288, "clk_s288", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14)})},
      {&Vsim_top::clk_s289, "clk_s289", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::rise(213)})},
      {&Vsim_top::sys_s290, "sys_s290", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::rise(216)})},
      {&Vsim_top::nvm_s291, "nvm_s291", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(199), kivo::eval::rise(200), kivo::eval::rise(217)})},
      {&Vsim_top::clk_s292, "clk_s292", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(15), kivo::eval::rise(218)})},
      {&Vsim_top::clk_s293, "clk_s293", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(40), kivo::eval::rise(41), kivo::eval::rise(42), kivo::eval::rise(43), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50), kivo::eval::rise(51), kivo::eval::rise(52), kivo::eval::rise(53), kivo::eval::rise(54), kivo::eval::rise(55), kivo::eval::rise(56), kivo::eval::rise(57), kivo::eval::rise(126)})},
      {&Vsim_top::_combo__TOP__374, "_combo__TOP__374", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::wdtirq_s295, "wdtirq_s295", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(1), kivo::eval::rise(11), kivo::eval::rise(97)})},
      {&Vsim_top::_sequent__TOP__376, "_sequent__TOP__376", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::rise(97)})},
      {&Vsim_top::twi_s297, "twi_s297", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::fall(198)})},
      {&Vsim_top::clk_s298, "clk_s298", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::fall(69), kivo::eval::fall(70), kivo::eval::fall(71), kivo::eval::fall(72)})},
      {&Vsim_top::ser_s299, "ser_s299", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(155), kivo::eval::rise(159)})},
      {&Vsim_top::ser_s300, "ser_s300", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(159)})},
      {&Vsim_top::prog_s301, "prog_s301", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(201), kivo::eval::fall(202)})},
      {&Vsim_top::prog_s302, "prog_s302", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(201)})},
      {&Vsim_top::ana_s303, "ana_s303", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(162), kivo::eval::rise(163)})},
      {&Vsim_top::ana_s304, "ana_s304", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(161), kivo::eval::rise(165)})},
      {&Vsim_top::sys_s305, "sys_s305", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(214)})},
      {&Vsim_top::_multiclk__TOP__386, "_multiclk__TOP__386", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::fall(138), kivo::eval::fall(172), kivo::eval::fall(173), kivo::eval::fall(174), kivo::eval::fall(175), kivo::eval::fall(176), kivo::eval::rise(203)})},
      {&Vsim_top::wdtirq_s307, "wdtirq_s307", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(109), kivo::eval::rise(110), kivo::eval::rise(126)})},
      {&Vsim_top::wdtirq_s308, "wdtirq_s308", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(116), kivo::eval::rise(126), kivo::eval::rise(152), kivo::eval::rise(208), kivo::eval::rise(210)})},
      {&Vsim_top::sys_s309, "sys_s309", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(138), kivo::eval::rise(203), kivo::eval::rise(206)})},
      {&Vsim_top::sys_s310, "sys_s310", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(138), kivo::eval::rise(203), kivo::eval::fall(203)})},
      {&Vsim_top::clk_s311, "clk_s311", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(14), kivo::eval::rise(15)})},
      {&Vsim_top::sys_s312, "sys_s312", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::fall(138), kivo::eval::rise(203), kivo::eval::rise(216)})},
      {&Vsim_top::sys_s313, "sys_s313", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(135), kivo::eval::fall(138), kivo::eval::fall(172), kivo::eval::fall(173), kivo::eval::fall(174), kivo::eval::fall(175), kivo::eval::fall(176), kivo::eval::rise(203), kivo::eval::rise(216)})},
      {&Vsim_top::nvm_s314, "nvm_s314", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(217)})},
      {&Vsim_top::nvm_s315, "nvm_s315", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(199), kivo::eval::rise(200)})},
      {&Vsim_top::sys_s316, "sys_s316", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(219), kivo::eval::rise(220)})},
      {&Vsim_top::tmr_s317, "tmr_s317", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(221), kivo::eval::rise(222)})},
      {&Vsim_top::_sequent__TOP__398, "_sequent__TOP__398", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(221), kivo::eval::rise(223)})},
      {&Vsim_top::tmr_s319, "tmr_s319", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(221), kivo::eval::rise(224)})},
      {&Vsim_top::_combo__TOP__400, "_combo__TOP__400", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::twi_s321, "twi_s321", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(1), kivo::eval::rise(3), kivo::eval::rise(6), kivo::eval::rise(97), kivo::eval::fall(198)})},
      {&Vsim_top::_multiclk__TOP__402, "_multiclk__TOP__402", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(96), kivo::eval::rise(97), kivo::eval::fall(198)})},
      {&Vsim_top::prog_s323, "prog_s323", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(201)})},
      {&Vsim_top::prog_s324, "prog_s324", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(138), kivo::eval::rise(203)})},
      {&Vsim_top::sys_s325, "sys_s325", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(154), kivo::eval::rise(214)})},
      {&Vsim_top::sys_s326, "sys_s326", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(153), kivo::eval::rise(214)})},
      {&Vsim_top::ccl_s327, "ccl_s327", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(95), kivo::eval::rise(214)})},
      {&Vsim_top::ser_s328, "ser_s328", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(159), kivo::eval::rise(214)})},
      {&Vsim_top::ser_s329, "ser_s329", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(155), kivo::eval::rise(159), kivo::eval::rise(214)})},
      {&Vsim_top::sys_s330, "sys_s330", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(113), kivo::eval::rise(214)})},
      {&Vsim_top::sys_s331, "sys_s331", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(114), kivo::eval::rise(214)})},
      {&Vsim_top::sys_s332, "sys_s332", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(115), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s333, "ana_s333", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(106), kivo::eval::rise(108), kivo::eval::rise(115), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s334, "ana_s334", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(100), kivo::eval::rise(102), kivo::eval::rise(113), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s335, "ana_s335", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(103), kivo::eval::rise(105), kivo::eval::rise(114), kivo::eval::rise(214)})},
      {&Vsim_top::clk_s336, "clk_s336", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::rise(213)})},
      {&Vsim_top::sys_s337, "sys_s337", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::fall(138), kivo::eval::fall(172), kivo::eval::fall(173), kivo::eval::fall(174), kivo::eval::fall(175), kivo::eval::fall(176), kivo::eval::rise(203), kivo::eval::rise(216)})},
      {&Vsim_top::nvm_s338, "nvm_s338", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(199), kivo::eval::rise(200), kivo::eval::rise(217)})},
      {&Vsim_top::nvm_s339, "nvm_s339", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126)})},
      {&Vsim_top::nvm_s340, "nvm_s340", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(203), kivo::eval::fall(207)})},
      {&Vsim_top::_sequent__TOP__421, "_sequent__TOP__421", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(166)})},
      {&Vsim_top::tmr_s342, "tmr_s342", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(123), kivo::eval::rise(124)})},
      {&Vsim_top::tmr_s343, "tmr_s343", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(221), kivo::eval::rise(223)})},
      {&Vsim_top::_sequent__TOP__424, "_sequent__TOP__424", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167)})},
      {&Vsim_top::tmr_s345, "tmr_s345", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(221), kivo::eval::rise(223)})},
      {&Vsim_top::tmr_s346, "tmr_s346", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(154), kivo::eval::rise(158), kivo::eval::rise(214)})},
      {&Vsim_top::tmr_s347, "tmr_s347", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(153), kivo::eval::rise(157), kivo::eval::rise(214)})},
      {&Vsim_top::clknet_s348, "clknet_s348", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvm_s349, "nvm_s349", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(121), kivo::eval::rise(122), kivo::eval::rise(126)})},
      {&Vsim_top::nvm_s350, "nvm_s350", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126)})},
      {&Vsim_top::_multiclk__TOP__431, "_multiclk__TOP__431", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(166), kivo::eval::rise(221), kivo::eval::rise(223)})},
      {&Vsim_top::prog_s352, "prog_s352", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126)})},
      {&Vsim_top::tmr_s353, "tmr_s353", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(166)})},
      {&Vsim_top::tmr_s354, "tmr_s354", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(166)})},
      {&Vsim_top::rtc_s355, "rtc_s355", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(14), kivo::eval::rise(15), kivo::eval::rise(126), kivo::eval::rise(152), kivo::eval::rise(167)})},
      {&Vsim_top::_multiclk__TOP__436, "_multiclk__TOP__436", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167), kivo::eval::rise(221), kivo::eval::rise(223)})},
      {&Vsim_top::_multiclk__TOP__437, "_multiclk__TOP__437", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(221), kivo::eval::rise(223), kivo::eval::rise(224)})},
      {&Vsim_top::tmr_s358, "tmr_s358", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(221), kivo::eval::rise(223)})},
      {&Vsim_top::clknet_s359, "clknet_s359", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::nvm_s360, "nvm_s360", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(151)})},
      {&Vsim_top::nvm_s361, "nvm_s361", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::fall(138), kivo::eval::rise(203)})},
      {&Vsim_top::_sequent__TOP__442, "_sequent__TOP__442", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::prog_s363, "prog_s363", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(152)})},
      {&Vsim_top::prog_s364, "prog_s364", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(154)})},
      {&Vsim_top::prog_s365, "prog_s365", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(153)})},
      {&Vsim_top::ana_s366, "ana_s366", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(126), kivo::eval::rise(161), kivo::eval::rise(165)})},
      {&Vsim_top::ana_s367, "ana_s367", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(126), kivo::eval::rise(162), kivo::eval::rise(163)})},
      {&Vsim_top::prog_s368, "prog_s368", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(155)})},
      {&Vsim_top::prog_s369, "prog_s369", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98), kivo::eval::rise(126)})},
      {&Vsim_top::prog_s370, "prog_s370", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(99), kivo::eval::rise(126)})},
      {&Vsim_top::sys_s371, "sys_s371", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(156)})},
      {&Vsim_top::prog_s372, "prog_s372", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(201)})},
      {&Vsim_top::tmr_s373, "tmr_s373", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(166), kivo::eval::rise(214)})},
      {&Vsim_top::_multiclk__TOP__454, "_multiclk__TOP__454", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167), kivo::eval::rise(221), kivo::eval::rise(223), kivo::eval::rise(224)})},
      {&Vsim_top::_combo__TOP__455, "_combo__TOP__455", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::prog_s376, "prog_s376", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(201)})},
      {&Vsim_top::twi_s377, "twi_s377", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::nvm_s378, "nvm_s378", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::sys_s379, "sys_s379", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(151)})},
      {&Vsim_top::ana_s380, "ana_s380", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::ana_s381, "ana_s381", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(114), kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::ana_s382, "ana_s382", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(115), kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::nvm_s383, "nvm_s383", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(201)})},
      {&Vsim_top::sys_s384, "sys_s384", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(216)})},
      {&Vsim_top::sys_s385, "sys_s385", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(137), kivo::eval::fall(138), kivo::eval::rise(216)})},
      {&Vsim_top::ana_s386, "ana_s386", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(161), kivo::eval::rise(165), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s387, "ana_s387", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(162), kivo::eval::rise(163), kivo::eval::rise(214)})},
      {&Vsim_top::prog_s388, "prog_s388", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(156)})},
      {&Vsim_top::sys_s389, "sys_s389", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(156)})},
      {&Vsim_top::_multiclk__TOP__470, "_multiclk__TOP__470", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(167), kivo::eval::rise(221), kivo::eval::rise(223), kivo::eval::rise(224)})},
      {&Vsim_top::_sequent__TOP__471, "_sequent__TOP__471", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(225)})},
      {&Vsim_top::pin_s392, "pin_s392", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(226), kivo::eval::rise(227)})},
      {&Vsim_top::pin_s393, "pin_s393", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(226)})},
      {&Vsim_top::pin_s394, "pin_s394", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(228), kivo::eval::rise(229)})},
      {&Vsim_top::pin_s395, "pin_s395", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(228)})},
      {&Vsim_top::pin_s396, "pin_s396", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(230)})},
      {&Vsim_top::pin_s397, "pin_s397", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(231)})},
      {&Vsim_top::pin_s398, "pin_s398", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(232)})},
      {&Vsim_top::pin_s399, "pin_s399", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(233)})},
      {&Vsim_top::pin_s400, "pin_s400", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(234)})},
      {&Vsim_top::pin_s401, "pin_s401", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(235)})},
      {&Vsim_top::prog_s402, "prog_s402", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(138), kivo::eval::rise(203)})},
      {&Vsim_top::nvm_s403, "nvm_s403", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(201)})},
      {&Vsim_top::_combo__TOP__490, "_combo__TOP__490", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::twi_s405, "twi_s405", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(97), kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::fall(198)})},
      {&Vsim_top::ana_s406, "ana_s406", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(100), kivo::eval::rise(101), kivo::eval::rise(113), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s407, "ana_s407", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(113), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::ana_s408, "ana_s408", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(103), kivo::eval::rise(104), kivo::eval::rise(114), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s409, "ana_s409", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(115), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(214)})},
      {&Vsim_top::sys_s410, "sys_s410", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::fall(138), kivo::eval::rise(203), kivo::eval::rise(216)})},
      {&Vsim_top::_multiclk__TOP__497, "_multiclk__TOP__497", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(126), kivo::eval::rise(167), kivo::eval::rise(221), kivo::eval::rise(223), kivo::eval::rise(224)})},
      {&Vsim_top::rtc_s412, "rtc_s412", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(208)})},
      {&Vsim_top::rtc_s413, "rtc_s413", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(210)})},
      {&Vsim_top::pin_s414, "pin_s414", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(230)})},
      {&Vsim_top::pin_s415, "pin_s415", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(231)})},
      {&Vsim_top::pin_s416, "pin_s416", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(232)})},
      {&Vsim_top::pin_s417, "pin_s417", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(233)})},
      {&Vsim_top::pin_s418, "pin_s418", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(234)})},
      {&Vsim_top::pin_s419, "pin_s419", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(235)})},
      {&Vsim_top::prog_s420, "prog_s420", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::prog_s421, "prog_s421", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::fall(138), kivo::eval::rise(203)})},
      {&Vsim_top::twi_s422, "twi_s422", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(236), kivo::eval::rise(237)})},
      {&Vsim_top::twi_s423, "twi_s423", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(236), kivo::eval::rise(238)})},
      {&Vsim_top::sys_s424, "sys_s424", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(239), kivo::eval::rise(240)})},
      {&Vsim_top::pin_s425, "pin_s425", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(241), kivo::eval::rise(242)})},
      {&Vsim_top::pin_s426, "pin_s426", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(243), kivo::eval::rise(244)})},
      {&Vsim_top::pin_s427, "pin_s427", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(245), kivo::eval::rise(246)})},
      {&Vsim_top::pin_s428, "pin_s428", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(247), kivo::eval::rise(248)})},
      {&Vsim_top::pin_s429, "pin_s429", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(249), kivo::eval::rise(250)})},
      {&Vsim_top::pin_s430, "pin_s430", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(249)})},
      {&Vsim_top::pin_s431, "pin_s431", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(251)})},
      {&Vsim_top::pin_s432, "pin_s432", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(252)})},
      {&Vsim_top::pin_s433, "pin_s433", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(253)})},
      {&Vsim_top::pin_s434, "pin_s434", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(254)})},
      {&Vsim_top::pin_s435, "pin_s435", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(255)})},
      {&Vsim_top::pin_s436, "pin_s436", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(256), kivo::eval::rise(257)})},
      {&Vsim_top::pin_s437, "pin_s437", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(256)})},
      {&Vsim_top::pin_s438, "pin_s438", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(258), kivo::eval::rise(259)})},
      {&Vsim_top::pin_s439, "pin_s439", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(258)})},
      {&Vsim_top::pin_s440, "pin_s440", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(260)})},
      {&Vsim_top::pin_s441, "pin_s441", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(261)})},
      {&Vsim_top::pin_s442, "pin_s442", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(262)})},
      {&Vsim_top::pin_s443, "pin_s443", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(263)})},
      {&Vsim_top::pin_s444, "pin_s444", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(264)})},
      {&Vsim_top::pin_s445, "pin_s445", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(265)})},
      {&Vsim_top::_combo__TOP__543, "_combo__TOP__543", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ana_s447, "ana_s447", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(100), kivo::eval::rise(101), kivo::eval::rise(102), kivo::eval::rise(113), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s448, "ana_s448", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(113), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s449, "ana_s449", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(103), kivo::eval::rise(104), kivo::eval::rise(105), kivo::eval::rise(114), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(214)})},
      {&Vsim_top::ana_s450, "ana_s450", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(106), kivo::eval::rise(107), kivo::eval::rise(108), kivo::eval::rise(115), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(214)})},
      {&Vsim_top::tmr_s451, "tmr_s451", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(123), kivo::eval::rise(124), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(167), kivo::eval::rise(221), kivo::eval::rise(223), kivo::eval::rise(224)})},
      {&Vsim_top::rtc_s452, "rtc_s452", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(126), kivo::eval::rise(208)})},
      {&Vsim_top::rtc_s453, "rtc_s453", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(126), kivo::eval::rise(210)})},
      {&Vsim_top::pin_s454, "pin_s454", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235)})},
      {&Vsim_top::twi_s455, "twi_s455", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::fall(1), kivo::eval::rise(3), kivo::eval::rise(6), kivo::eval::rise(97), kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::fall(198), kivo::eval::fall(236), kivo::eval::rise(237)})},
      {&Vsim_top::twi_s456, "twi_s456", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(135)})},
      {&Vsim_top::twi_s457, "twi_s457", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(97), kivo::eval::rise(236), kivo::eval::rise(238)})},
      {&Vsim_top::sys_s458, "sys_s458", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(135), kivo::eval::rise(137), kivo::eval::fall(138), kivo::eval::rise(216), kivo::eval::rise(219), kivo::eval::rise(220), kivo::eval::rise(239), kivo::eval::rise(240)})},
      {&Vsim_top::sys_s459, "sys_s459", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(137), kivo::eval::fall(138), kivo::eval::rise(239), kivo::eval::rise(240)})},
      {&Vsim_top::pin_s460, "pin_s460", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(251)})},
      {&Vsim_top::pin_s461, "pin_s461", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(252)})},
      {&Vsim_top::pin_s462, "pin_s462", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(253)})},
      {&Vsim_top::pin_s463, "pin_s463", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(254)})},
      {&Vsim_top::pin_s464, "pin_s464", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(255)})},
      {&Vsim_top::pin_s465, "pin_s465", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(260)})},
      {&Vsim_top::pin_s466, "pin_s466", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(261)})},
      {&Vsim_top::pin_s467, "pin_s467", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(262)})},
      {&Vsim_top::pin_s468, "pin_s468", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(263)})},
      {&Vsim_top::pin_s469, "pin_s469", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(264)})},
      {&Vsim_top::pin_s470, "pin_s470", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(265)})},
      {&Vsim_top::pin_s471, "pin_s471", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(266), kivo::eval::rise(267)})},
      {&Vsim_top::pin_s472, "pin_s472", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(268), kivo::eval::rise(269)})},
      {&Vsim_top::pin_s473, "pin_s473", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(270), kivo::eval::rise(271)})},
      {&Vsim_top::pin_s474, "pin_s474", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(272), kivo::eval::rise(273)})},
      {&Vsim_top::pin_s475, "pin_s475", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(274), kivo::eval::rise(275)})},
      {&Vsim_top::pin_s476, "pin_s476", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(276), kivo::eval::rise(277)})},
      {&Vsim_top::ccl_s477, "ccl_s477", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(12), kivo::eval::rise(13), kivo::eval::rise(95), kivo::eval::rise(113), kivo::eval::rise(114), kivo::eval::rise(115), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(153), kivo::eval::rise(157), kivo::eval::rise(214)})},
      {&Vsim_top::_combo__TOP__575, "_combo__TOP__575", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::rtc_s479, "rtc_s479", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(116), kivo::eval::rise(126), kivo::eval::rise(208), kivo::eval::rise(210)})},
      {&Vsim_top::sys_s480, "sys_s480", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(20), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(137), kivo::eval::fall(138), kivo::eval::rise(203), kivo::eval::fall(203), kivo::eval::rise(216), kivo::eval::rise(239), kivo::eval::rise(240)})},
      {&Vsim_top::pin_s481, "pin_s481", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255)})},
      {&Vsim_top::pin_s482, "pin_s482", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(133), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::ser_s483, "ser_s483", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(278), kivo::eval::rise(279)})},
      {&Vsim_top::_multiclk__TOP__581, "_multiclk__TOP__581", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(20), kivo::eval::rise(126), kivo::eval::rise(135), kivo::eval::rise(137), kivo::eval::fall(138), kivo::eval::rise(201), kivo::eval::rise(203), kivo::eval::fall(203), kivo::eval::rise(216), kivo::eval::rise(239), kivo::eval::rise(240)})},
      {&Vsim_top::pin_s485, "pin_s485", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(133), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::pin_s486, "pin_s486", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::ser_s487, "ser_s487", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(133), kivo::eval::rise(155), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::ev_s488, "ev_s488", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98), kivo::eval::rise(133), kivo::eval::rise(157), kivo::eval::rise(158), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::_combo__TOP__586, "_combo__TOP__586", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::pin_s490, "pin_s490", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(118), kivo::eval::rise(133), kivo::eval::rise(201), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::ser_s491, "ser_s491", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(133), kivo::eval::rise(159), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::ev_s492, "ev_s492", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(133), kivo::eval::rise(157), kivo::eval::rise(158), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::cpuflow_s493, "cpuflow_s493", kivo::eval::StepKind::Inline,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ser_s494, "ser_s494", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(155), kivo::eval::rise(159), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::ev_s495, "ev_s495", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(157), kivo::eval::rise(158), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::_combo__TOP__593, "_combo__TOP__593", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ser_s497, "ser_s497", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(135), kivo::eval::rise(155), kivo::eval::rise(159), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::ev_s498, "ev_s498", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(135), kivo::eval::rise(157), kivo::eval::rise(158), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::tmr_s499, "tmr_s499", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(280), kivo::eval::rise(281)})},
      {&Vsim_top::tmr_s500, "tmr_s500", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(282), kivo::eval::rise(283)})},
      {&Vsim_top::tmr_s501, "tmr_s501", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(281), kivo::eval::rise(284)})},
      {&Vsim_top::tmr_s502, "tmr_s502", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(283), kivo::eval::rise(285)})},
      {&Vsim_top::ser_s503, "ser_s503", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(135), kivo::eval::rise(155), kivo::eval::rise(159), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::ser_s504, "ser_s504", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(13), kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(135), kivo::eval::rise(155), kivo::eval::rise(159), kivo::eval::rise(214), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::_combo__TOP__602, "_combo__TOP__602", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::ser_s506, "ser_s506", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(135), kivo::eval::rise(155), kivo::eval::rise(157), kivo::eval::rise(158), kivo::eval::rise(159), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::tmr_s507, "tmr_s507", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(280), kivo::eval::rise(281), kivo::eval::rise(284)})},
      {&Vsim_top::tmr_s508, "tmr_s508", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(282), kivo::eval::rise(283), kivo::eval::rise(285)})},
      {&Vsim_top::ser_s509, "ser_s509", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(96), kivo::eval::rise(98), kivo::eval::rise(99), kivo::eval::rise(118), kivo::eval::rise(126), kivo::eval::rise(133), kivo::eval::rise(135), kivo::eval::rise(155), kivo::eval::rise(157), kivo::eval::rise(158), kivo::eval::rise(159), kivo::eval::rise(226), kivo::eval::rise(228), kivo::eval::rise(230), kivo::eval::rise(231), kivo::eval::rise(232), kivo::eval::rise(233), kivo::eval::rise(234), kivo::eval::rise(235), kivo::eval::rise(249), kivo::eval::rise(251), kivo::eval::rise(252), kivo::eval::rise(253), kivo::eval::rise(254), kivo::eval::rise(255), kivo::eval::rise(256), kivo::eval::rise(258), kivo::eval::rise(260), kivo::eval::rise(261), kivo::eval::rise(262), kivo::eval::rise(263), kivo::eval::rise(264), kivo::eval::rise(265)})},
      {&Vsim_top::tmr_s510, "tmr_s510", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(154), kivo::eval::rise(158), kivo::eval::rise(280), kivo::eval::rise(281), kivo::eval::rise(284)})},
      {&Vsim_top::tmr_s511, "tmr_s511", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(153), kivo::eval::rise(157), kivo::eval::rise(282), kivo::eval::rise(283), kivo::eval::rise(285)})},
      {&Vsim_top::_combo__TOP__609, "_combo__TOP__609", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
  }};
};

}  // namespace ma
