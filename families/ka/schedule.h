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
      {true, 268},  // 0: _combo__TOP__553
      {true, 245},  // 1: _combo__TOP__401
      {true, 269},  // 2: _combo__TOP__577
      {true, 269},  // 3: _combo__TOP__577
      {true, 267},  // 4: _combo__TOP__499
      {true, 267},  // 5: _combo__TOP__499
      {true, 260},  // 6: _combo__TOP__431
      {true, 132},  // 7: _combo__TOP__159
      {true, 132},  // 8: _combo__TOP__159
      {true, 132},  // 9: _combo__TOP__159
      {true, 269},  // 10: _combo__TOP__577
      {true, 191},  // 11: _combo__TOP__272
      {true, 231},  // 12: _combo__TOP__353
      {true, 263},  // 13: _combo__TOP__451
      {true, 191},  // 14: _combo__TOP__272
      {true, 269},  // 15: _combo__TOP__577
      {true, 191},  // 16: _combo__TOP__272
      {true, 269},  // 17: _combo__TOP__577
      {true, 174},  // 18: _combo__TOP__237
      {true, 132},  // 19: _combo__TOP__159
      {true, 269},  // 20: _combo__TOP__577
      {true, 132},  // 21: _combo__TOP__159
      {true, 269},  // 22: _combo__TOP__577
      {true, 174},  // 23: _combo__TOP__237
      {true, 260},  // 24: _combo__TOP__431
      {true, 132},  // 25: _combo__TOP__159
      {true, 266},  // 26: _combo__TOP__467
      {true, 245},  // 27: _combo__TOP__401
      {true, 132},  // 28: _combo__TOP__159
      {true, 231},  // 29: _combo__TOP__353
      {true, 269},  // 30: _combo__TOP__577
      {true, 269},  // 31: _combo__TOP__577
      {true, 132},  // 32: _combo__TOP__159
      {false, 1},  // 33: _combo__TOP__4
      {true, 174},  // 34: _combo__TOP__237
      {false, 1},  // 35: _combo__TOP__4
      {true, 174},  // 36: _combo__TOP__237
      {false, 1},  // 37: _combo__TOP__4
      {false, 1},  // 38: _combo__TOP__4
      {false, 1},  // 39: _combo__TOP__4
      {false, 1},  // 40: _combo__TOP__4
      {false, 1},  // 41: _combo__TOP__4
      {false, 1},  // 42: _combo__TOP__4
      {false, 1},  // 43: _combo__TOP__4
      {false, 1},  // 44: _combo__TOP__4
      {false, 1},  // 45: _combo__TOP__4
      {false, 1},  // 46: _combo__TOP__4
      {false, 1},  // 47: _combo__TOP__4
      {true, 174},  // 48: _combo__TOP__237
      {false, 1},  // 49: _combo__TOP__4
      {false, 1},  // 50: _combo__TOP__4
      {false, 1},  // 51: _combo__TOP__4
      {false, 1},  // 52: _combo__TOP__4
      {false, 1},  // 53: _combo__TOP__4
      {true, 132},  // 54: _combo__TOP__159
      {false, 1},  // 55: _combo__TOP__4
      {false, 1},  // 56: _combo__TOP__4
      {false, 1},  // 57: _combo__TOP__4
      {true, 271},  // 58: _combo__TOP__585
      {false, 1},  // 59: _combo__TOP__4
      {false, 1},  // 60: _combo__TOP__4
      {true, 132},  // 61: _combo__TOP__159
      {true, 260},  // 62: _combo__TOP__431
      {true, 132},  // 63: _combo__TOP__159
      {false, 1},  // 64: _combo__TOP__4
      {true, 260},  // 65: _combo__TOP__431
      {true, 132},  // 66: _combo__TOP__159
      {false, 1},  // 67: _combo__TOP__4
      {true, 260},  // 68: _combo__TOP__431
      {true, 132},  // 69: _combo__TOP__159
      {false, 1},  // 70: _combo__TOP__4
      {true, 132},  // 71: _combo__TOP__159
      {true, 191},  // 72: _combo__TOP__272
      {true, 260},  // 73: _combo__TOP__431
      {true, 132},  // 74: _combo__TOP__159
      {false, 1},  // 75: _combo__TOP__4
      {false, 1},  // 76: _combo__TOP__4
      {false, 1},  // 77: _combo__TOP__4
      {false, 1},  // 78: _combo__TOP__4
      {false, 1},  // 79: _combo__TOP__4
      {false, 1},  // 80: _combo__TOP__4
      {false, 1},  // 81: _combo__TOP__4
      {false, 1},  // 82: _combo__TOP__4
      {false, 1},  // 83: _combo__TOP__4
      {false, 1},  // 84: _combo__TOP__4
      {false, 1},  // 85: _combo__TOP__4
      {true, 132},  // 86: _combo__TOP__159
      {false, 1},  // 87: _combo__TOP__4
      {false, 1},  // 88: _combo__TOP__4
      {false, 1},  // 89: _combo__TOP__4
      {false, 1},  // 90: _combo__TOP__4
      {false, 1},  // 91: _combo__TOP__4
      {false, 1},  // 92: _combo__TOP__4
      {false, 1},  // 93: _combo__TOP__4
      {false, 1},  // 94: _combo__TOP__4
      {false, 1},  // 95: _combo__TOP__4
      {false, 1},  // 96: _combo__TOP__4
      {false, 1},  // 97: _combo__TOP__4
      {false, 1},  // 98: _combo__TOP__4
      {false, 1},  // 99: _combo__TOP__4
      {true, 174},  // 100: _combo__TOP__237
      {false, 1},  // 101: _combo__TOP__4
      {false, 1},  // 102: _combo__TOP__4
      {false, 1},  // 103: _combo__TOP__4
      {false, 1},  // 104: _combo__TOP__4
      {false, 1},  // 105: _combo__TOP__4
      {false, 1},  // 106: _combo__TOP__4
      {false, 1},  // 107: _combo__TOP__4
      {false, 1},  // 108: _combo__TOP__4
      {false, 1},  // 109: _combo__TOP__4
      {false, 1},  // 110: _combo__TOP__4
      {false, 1},  // 111: _combo__TOP__4
      {false, 1},  // 112: _combo__TOP__4
      {false, 1},  // 113: _combo__TOP__4
      {false, 1},  // 114: _combo__TOP__4
      {false, 1},  // 115: _combo__TOP__4
      {false, 1},  // 116: _combo__TOP__4
      {false, 1},  // 117: _combo__TOP__4
      {false, 1},  // 118: _combo__TOP__4
      {true, 174},  // 119: _combo__TOP__237
      {false, 1},  // 120: _combo__TOP__4
      {false, 1},  // 121: _combo__TOP__4
      {false, 1},  // 122: _combo__TOP__4
      {false, 1},  // 123: _combo__TOP__4
      {false, 1},  // 124: _combo__TOP__4
      {false, 1},  // 125: _combo__TOP__4
      {true, 266},  // 126: _combo__TOP__467
      {false, 1},  // 127: _combo__TOP__4
      {false, 1},  // 128: _combo__TOP__4
      {false, 1},  // 129: _combo__TOP__4
      {false, 1},  // 130: _combo__TOP__4
      {false, 1},  // 131: _combo__TOP__4
      {false, 1},  // 132: _combo__TOP__4
      {false, 1},  // 133: _combo__TOP__4
      {false, 1},  // 134: _combo__TOP__4
      {false, 1},  // 135: _combo__TOP__4
      {false, 1},  // 136: _combo__TOP__4
      {false, 1},  // 137: _combo__TOP__4
      {true, 174},  // 138: _combo__TOP__237
      {false, 1},  // 139: _combo__TOP__4
      {false, 1},  // 140: _combo__TOP__4
      {false, 10},  // 141: _sequent__TOP__7
      {false, 132},  // 142: _combo__TOP__159
      {false, 132},  // 143: _combo__TOP__159
      {false, 132},  // 144: _combo__TOP__159
      {false, 197},  // 145: _combo__TOP__286
      {true, 267},  // 146: _combo__TOP__499
      {false, 197},  // 147: _combo__TOP__286
      {true, 267},  // 148: _combo__TOP__499
      {false, 197},  // 149: _combo__TOP__286
      {true, 267},  // 150: _combo__TOP__499
      {false, 197},  // 151: _combo__TOP__286
      {true, 267},  // 152: _combo__TOP__499
      {false, 197},  // 153: _combo__TOP__286
      {true, 267},  // 154: _combo__TOP__499
      {false, 197},  // 155: _combo__TOP__286
      {true, 267},  // 156: _combo__TOP__499
      {false, 197},  // 157: _combo__TOP__286
      {true, 267},  // 158: _combo__TOP__499
      {false, 197},  // 159: _combo__TOP__286
      {false, 197},  // 160: _combo__TOP__286
      {true, 260},  // 161: _combo__TOP__431
      {false, 197},  // 162: _combo__TOP__286
      {false, 197},  // 163: _combo__TOP__286
      {false, 197},  // 164: _combo__TOP__286
      {true, 260},  // 165: _combo__TOP__431
      {true, 260},  // 166: _combo__TOP__431
      {false, 197},  // 167: _combo__TOP__286
      {true, 260},  // 168: _combo__TOP__431
      {false, 197},  // 169: _combo__TOP__286
      {false, 197},  // 170: _combo__TOP__286
      {false, 197},  // 171: _combo__TOP__286
      {true, 231},  // 172: _combo__TOP__353
      {false, 197},  // 173: _combo__TOP__286
      {true, 245},  // 174: _combo__TOP__401
      {false, 197},  // 175: _combo__TOP__286
      {true, 231},  // 176: _combo__TOP__353
      {false, 197},  // 177: _combo__TOP__286
      {true, 263},  // 178: _combo__TOP__451
      {true, 269},  // 179: _combo__TOP__577
      {true, 231},  // 180: _combo__TOP__353
      {false, 197},  // 181: _combo__TOP__286
      {true, 268},  // 182: _combo__TOP__553
      {false, 197},  // 183: _combo__TOP__286
      {true, 245},  // 184: _combo__TOP__401
      {false, 197},  // 185: _combo__TOP__286
      {false, 197},  // 186: _combo__TOP__286
      {false, 197},  // 187: _combo__TOP__286
      {false, 197},  // 188: _combo__TOP__286
      {false, 197},  // 189: _combo__TOP__286
      {false, 197},  // 190: _combo__TOP__286
      {false, 197},  // 191: _combo__TOP__286
      {false, 197},  // 192: _combo__TOP__286
      {false, 197},  // 193: _combo__TOP__286
      {true, 260},  // 194: _combo__TOP__431
      {false, 197},  // 195: _combo__TOP__286
      {false, 197},  // 196: _combo__TOP__286
      {false, 197},  // 197: _combo__TOP__286
      {false, 197},  // 198: _combo__TOP__286
      {false, 197},  // 199: _combo__TOP__286
      {false, 197},  // 200: _combo__TOP__286
      {false, 197},  // 201: _combo__TOP__286
      {false, 197},  // 202: _combo__TOP__286
      {false, 197},  // 203: _combo__TOP__286
      {false, 197},  // 204: _combo__TOP__286
      {false, 197},  // 205: _combo__TOP__286
      {false, 197},  // 206: _combo__TOP__286
      {false, 197},  // 207: _combo__TOP__286
      {false, 197},  // 208: _combo__TOP__286
      {false, 197},  // 209: _combo__TOP__286
      {false, 197},  // 210: _combo__TOP__286
      {false, 197},  // 211: _combo__TOP__286
      {false, 197},  // 212: _combo__TOP__286
      {false, 231},  // 213: _combo__TOP__353
      {true, 264},  // 214: nvm_lane_decode
      {false, 231},  // 215: _combo__TOP__353
      {true, 245},  // 216: _combo__TOP__401
      {true, 260},  // 217: _combo__TOP__431
      {true, 245},  // 218: _combo__TOP__401
      {true, 264},  // 219: nvm_lane_decode
      {false, 231},  // 220: _combo__TOP__353
      {false, 231},  // 221: _combo__TOP__353
      {true, 263},  // 222: _combo__TOP__451
      {false, 231},  // 223: _combo__TOP__353
      {false, 231},  // 224: _combo__TOP__353
      {false, 245},  // 225: _combo__TOP__401
      {false, 260},  // 226: _combo__TOP__431
      {true, 263},  // 227: _combo__TOP__451
      {false, 266},  // 228: _combo__TOP__467
      {true, 267},  // 229: _combo__TOP__499
      {false, 266},  // 230: _combo__TOP__467
      {true, 267},  // 231: _combo__TOP__499
      {false, 266},  // 232: _combo__TOP__467
      {false, 266},  // 233: _combo__TOP__467
      {false, 266},  // 234: _combo__TOP__467
      {false, 266},  // 235: _combo__TOP__467
      {false, 266},  // 236: _combo__TOP__467
      {false, 266},  // 237: _combo__TOP__467
      {false, 267},  // 238: _combo__TOP__499
      {true, 269},  // 239: _combo__TOP__577
      {true, 269},  // 240: _combo__TOP__577
      {false, 267},  // 241: _combo__TOP__499
      {true, 268},  // 242: _combo__TOP__553
      {false, 267},  // 243: _combo__TOP__499
      {true, 268},  // 244: _combo__TOP__553
      {false, 267},  // 245: _combo__TOP__499
      {true, 268},  // 246: _combo__TOP__553
      {false, 267},  // 247: _combo__TOP__499
      {true, 268},  // 248: _combo__TOP__553
      {false, 267},  // 249: _combo__TOP__499
      {true, 268},  // 250: _combo__TOP__553
      {false, 267},  // 251: _combo__TOP__499
      {true, 268},  // 252: _combo__TOP__553
      {false, 267},  // 253: _combo__TOP__499
      {false, 267},  // 254: _combo__TOP__499
      {false, 267},  // 255: _combo__TOP__499
      {false, 267},  // 256: _combo__TOP__499
      {false, 267},  // 257: _combo__TOP__499
      {false, 267},  // 258: _combo__TOP__499
      {true, 268},  // 259: _combo__TOP__553
      {false, 267},  // 260: _combo__TOP__499
      {true, 268},  // 261: _combo__TOP__553
      {false, 267},  // 262: _combo__TOP__499
      {false, 267},  // 263: _combo__TOP__499
      {false, 267},  // 264: _combo__TOP__499
      {false, 267},  // 265: _combo__TOP__499
      {false, 267},  // 266: _combo__TOP__499
      {false, 267},  // 267: _combo__TOP__499
      {false, 268},  // 268: _combo__TOP__553
      {true, 269},  // 269: _combo__TOP__577
      {false, 268},  // 270: _combo__TOP__553
      {true, 269},  // 271: _combo__TOP__577
      {false, 268},  // 272: _combo__TOP__553
      {true, 269},  // 273: _combo__TOP__577
      {false, 268},  // 274: _combo__TOP__553
      {true, 269},  // 275: _combo__TOP__577
      {false, 268},  // 276: _combo__TOP__553
      {true, 269},  // 277: _combo__TOP__577
      {false, 268},  // 278: _combo__TOP__553
      {true, 269},  // 279: _combo__TOP__577
      {false, 269},  // 280: _combo__TOP__577
      {true, 271},  // 281: _combo__TOP__585
      {true, 271},  // 282: _combo__TOP__585
      {false, 269},  // 283: _combo__TOP__577
      {false, 269},  // 284: _combo__TOP__577
      {true, 271},  // 285: _combo__TOP__585
      {false, 269},  // 286: _combo__TOP__577
      {false, 269},  // 287: _combo__TOP__577
  }};

  // One pass, in order.
  static constexpr std::array<Step, 273> kSteps = {{
      {&Vsim_top::_sequent__TOP__2, "_sequent__TOP__2", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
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
      {&Vsim_top::ser0_run_sync, "ser0_run_sync", kivo::eval::StepKind::Inline,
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
      {&Vsim_top::clkctrl_request_ready, "clkctrl_request_ready", kivo::eval::StepKind::Inline,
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
      {&Vsim_top::ac_state_update, "ac_state_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(44), kivo::eval::rise(45), kivo::eval::rise(46), kivo::eval::rise(47), kivo::eval::rise(49), kivo::eval::rise(50)})},
      {&Vsim_top::ac_state_prev_update, "ac_state_prev_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(47), kivo::eval::rise(48), kivo::eval::rise(49), kivo::eval::rise(50)})},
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
      {&Vsim_top::clkctrl_gate_request, "clkctrl_gate_request", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(24), kivo::eval::fall(128), kivo::eval::fall(129), kivo::eval::fall(130), kivo::eval::fall(131)})},
      {&Vsim_top::_multiclk__TOP__241, "_multiclk__TOP__241", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(28)})},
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
      {&Vsim_top::_sequent__TOP__278, "_sequent__TOP__278", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(12), kivo::eval::rise(51)})},
      {&Vsim_top::_multiclk__TOP__280, "_multiclk__TOP__280", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(57), kivo::eval::rise(97)})},
      {&Vsim_top::ser0_state5, "ser0_state5", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(57)})},
      {&Vsim_top::_multiclk__TOP__285, "_multiclk__TOP__285", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(6), kivo::eval::rise(13), kivo::eval::rise(28), kivo::eval::rise(78)})},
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
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(177)})},
      {&Vsim_top::_sequent__TOP__313, "_sequent__TOP__313", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177)})},
      {&Vsim_top::prog_clock_enable_update, "prog_clock_enable_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(157)})},
      {&Vsim_top::_combo__TOP__353, "_combo__TOP__353", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_sequent__TOP__358, "_sequent__TOP__358", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(167)})},
      {&Vsim_top::_sequent__TOP__359, "_sequent__TOP__359", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(163)})},
      {&Vsim_top::nvm_mode_qualifiers, "nvm_mode_qualifiers", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(177)})},
      {&Vsim_top::_sequent__TOP__362, "_sequent__TOP__362", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(173), kivo::eval::rise(174)})},
      {&Vsim_top::nvm_port_preset, "nvm_port_preset", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(213), kivo::eval::rise(214)})},
      {&Vsim_top::nvm_array_ports, "nvm_array_ports", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(213)})},
      {&Vsim_top::main_clock_divider_update, "main_clock_divider_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(24), kivo::eval::rise(220)})},
      {&Vsim_top::_sequent__TOP__390, "_sequent__TOP__390", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::rise(217)})},
      {&Vsim_top::_sequent__TOP__391, "_sequent__TOP__391", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(182)})},
      {&Vsim_top::_sequent__TOP__393, "_sequent__TOP__393", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::fall(182), kivo::eval::fall(215)})},
      {&Vsim_top::_sequent__TOP__396, "_sequent__TOP__396", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(221)})},
      {&Vsim_top::_sequent__TOP__398, "_sequent__TOP__398", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(223)})},
      {&Vsim_top::_sequent__TOP__400, "_sequent__TOP__400", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(224)})},
      {&Vsim_top::_combo__TOP__401, "_combo__TOP__401", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::int_select_update, "int_select_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(1), kivo::eval::rise(167)})},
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
      {&Vsim_top::_sequent__TOP__417, "_sequent__TOP__417", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(215), kivo::eval::fall(182)})},
      {&Vsim_top::_sequent__TOP__418, "_sequent__TOP__418", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(87)})},
      {&Vsim_top::rtc_busy_update, "rtc_busy_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::rtc_sync_update, "rtc_sync_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(147)})},
      {&Vsim_top::rtc_periodic_dbg_update, "rtc_periodic_dbg_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(88)})},
      {&Vsim_top::_multiclk__TOP__425, "_multiclk__TOP__425", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(221), kivo::eval::rise(222), kivo::eval::rise(223)})},
      {&Vsim_top::_multiclk__TOP__426, "_multiclk__TOP__426", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(168), kivo::eval::rise(222), kivo::eval::rise(223)})},
      {&Vsim_top::port2_pin_ctrl_update, "port2_pin_ctrl_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1)})},
      {&Vsim_top::_combo__TOP__431, "_combo__TOP__431", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_multiclk__TOP__434, "_multiclk__TOP__434", kivo::eval::StepKind::Clocked,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(27), kivo::eval::rise(215), kivo::eval::fall(182), kivo::eval::fall(188), kivo::eval::fall(189), kivo::eval::fall(190), kivo::eval::fall(191), kivo::eval::fall(192)})},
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
      {&Vsim_top::_combo__TOP__499, "_combo__TOP__499", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__553, "_combo__TOP__553", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__577, "_combo__TOP__577", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::irq_lines_update, "irq_lines_update", kivo::eval::StepKind::Inline,
       kivo::eval::onEdges<kSlots>({kivo::eval::rise(0), kivo::eval::rise(1), kivo::eval::rise(26), kivo::eval::rise(167)})},
      {&Vsim_top::_combo__TOP__585, "_combo__TOP__585", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
      {&Vsim_top::_combo__TOP__588, "_combo__TOP__588", kivo::eval::StepKind::Combinational,
       kivo::eval::everyPass<kSlots>()},
  }};
};

}  // namespace ka
