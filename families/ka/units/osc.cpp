// Oscillators, oscillator-domain cells and clock dividers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"
#include "families/ka/units/clk_support.h"

namespace {

using namespace ka::clk;

// Stages of a cell: element 0 the first stage, element 1 the output.
using Stages = uint8_t[2];

// Set-type reset synchroniser: set at once while its request is high, else
// a 0 shifts in on its clock edge.
inline void setCell(Stages& s, bool request) {
  if (request) {
    s[0] = 1;
    s[1] = 1;
  } else {
    s[1] = s[0];
    s[0] = 0;
  }
}

// Clear-type reset synchroniser: cleared at once while its reset is high,
// else a 1 shifts in on its clock edge.
inline void clearCell(Stages& s, bool reset) {
  if (reset) {
    s[0] = 0;
    s[1] = 0;
  } else {
    s[1] = s[0];
    s[0] = 1;
  }
}

// Two-stage data synchroniser, cleared while its reset is high.
inline void dataCell(Stages& s, bool reset, bool in) {
  if (reset) {
    s[0] = 0;
    s[1] = 0;
  } else {
    s[1] = s[0];
    s[0] = in;
  }
}

// One bit of a ripple counter, on its stage clock or the counter's reset:
// cleared while the reset is high, else it takes its complement, the
// counter's next value (bit 0 only while its enable holds). The counter's
// next-value copy is reloaded first and the bit is committed from it.
template <unsigned Bit, class T>
inline void rippleBit(T& count, T& copy, bool reset, bool enable) {
  static_assert(Bit < 8 * sizeof(T), "bit inside the counter");
  copy = count;
  const T mask = static_cast<T>(T{1} << Bit);
  if (reset)
    copy = static_cast<T>(copy & ~mask);
  else if (enable)
    copy = static_cast<T>(copy ^ mask);
  count = copy;
}

// Slots of the counters' reset nets.
constexpr unsigned kOsc2CountReset = 100;
constexpr unsigned kClkdivAReset = 119;
constexpr unsigned kClkdivBReset = 138;

template <unsigned Bit>
inline void osc2CountBit(Vsim_top& m) {
  static_assert(Bit < 17, "17-bit counter");
  // Bit 0 stops once the start-up is done.
  rippleBit<Bit>(m.osc2_startup_count, m.osc2_startup_count_copy, net(m, kOsc2CountReset),
                 Bit != 0 || !(m.osc2_startup_done & 1u));
  m.osc2_startup_count &= 0x1FFFFu;
}

template <unsigned Bit>
inline void clkdivABit(Vsim_top& m) {
  static_assert(Bit < 7, "7-bit counter");
  // Bit 0 counts only while clock 2 is requested.
  rippleBit<Bit>(m.clkdiv_a_count, m.clkdiv_a_count_copy, net(m, kClkdivAReset),
                 Bit != 0 || ((m.clock_request_mask >> 2) & 1u));
  m.clkdiv_a_count &= 0x7Fu;
}

template <unsigned Bit>
inline void clkdivBBit(Vsim_top& m) {
  static_assert(Bit < 3, "3-bit counter");
  rippleBit<Bit>(m.clkdiv_b_count, m.clkdiv_b_count_copy, net(m, kClkdivBReset),
                 Bit != 0 || (m.clkdiv_b_enable_sync[1] & 1u));
  m.clkdiv_b_count &= 0x07u;
}

}  // namespace

// Clock-input slots: inputs 0 to 3 are slots 64, 60, 67 and 70, input 4 slot 59.
// A domain's cells share one step that runs on the union of their edges; each
// cell runs only on its own clock edge or on the rise of its own request or
// reset, so an edge of one cell's reset leaves the other cells alone.

// Set- and clear-type reset synchronisers of clock input 0.
void Vsim_top::osc_in0_cells(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (rose<64>(m) || rose<kSlotLine12Cells>(m)) setCell(m.oscrst_in0_set, net(m, kSlotLine12Cells));
  if (rose<64>(m) || rose<65>(m)) {
    clearCell(m.oscrst_in0_clr, net(m, 65));
    m.oscrst_in0_clr_copy = m.oscrst_in0_clr[0];
  }
}

// Run-request synchroniser of clock input 0.
void Vsim_top::osc_in0_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  dataCell(m.oscsync_in0, net(m, 66), m.osc_run_request & 1u);
}

// Start-up counter of oscillator 0.
void Vsim_top::osc0_startup_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, 66)) {
    m.osc0_startup_done = 0;
    m.osc0_startup_count = 1;
    m.osc0_startup_go = 0;
    m.osc0_startup_arm = 0;
    return;
  }
  if (!(m.osc0_startup_go & 1u)) {
    m.osc0_startup_done = 0;
    m.osc0_startup_count = 1;
  } else if (m.osc0_startup_count & 1u) {
    m.osc0_startup_count = 0;
  } else {
    m.osc0_startup_done = 1;
  }
  m.osc0_startup_go = m.osc0_startup_arm & 1u;
  m.osc0_startup_arm = !((m.osc0_ctrl_b0 & 1u) || (m.oscrst_in0_clr[1] & 1u));
}

// Set- and clear-type reset synchronisers of clock input 1.
void Vsim_top::osc_in1_cells(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (rose<60>(m) || rose<kSlotLine12Cells>(m)) setCell(m.oscrst_in1_set, net(m, kSlotLine12Cells));
  if (rose<60>(m) || rose<62>(m)) {
    clearCell(m.oscrst_in1_clr, net(m, 62));
    m.oscrst_in1_clr_copy = m.oscrst_in1_clr[0];
  }
}

// Run-request synchroniser of clock input 1.
void Vsim_top::osc_in1_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  dataCell(m.oscsync_in1, net(m, 63), (m.osc_run_request >> 1) & 1u);
}

// Start-up of the fast oscillator (clock input 1): its enable passes two
// stages of the oscillator's own clock; while disabled the counter is full
// and the oscillator not ready; once enabled it counts down and reports ready
// 255 edges after the enable arrived.
void Vsim_top::_sequent__TOP__75(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, 63)) {
    m.fast_enable_sync[0] = 0;
    m.fast_enable_sync[1] = 0;
    m.fast_startup = 255;
    m.fast_ready = 0;
    return;
  }
  const bool enabled = m.fast_enable_sync[1] & 1u;
  m.fast_enable_sync[1] = m.fast_enable_sync[0] & 1u;
  m.fast_enable_sync[0] = !((m.osc_ctrl_a_b0 & 1u) || (m.oscrst_in1_clr[1] & 1u));
  if (!enabled) {
    m.fast_startup = 255;
    m.fast_ready = 0;
  } else if (m.fast_startup < 2) {
    m.fast_ready = 1;
  } else {
    --m.fast_startup;
  }
}

// Set- and clear-type reset synchronisers of clock input 2.
void Vsim_top::osc_in2_cells(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (rose<67>(m) || rose<kSlotLine12Cells>(m)) setCell(m.oscrst_in2_set, net(m, kSlotLine12Cells));
  if (rose<67>(m) || rose<68>(m)) {
    clearCell(m.oscrst_in2_clr, net(m, 68));
    m.oscrst_in2_clr_copy = m.oscrst_in2_clr[0];
  }
}

// Run-request synchroniser of clock input 2.
void Vsim_top::osc_in2_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  dataCell(m.oscsync_in2, net(m, 69), (m.osc_run_request >> 2) & 1u);
}

// Start-up of the ultra-low-power oscillator (clock input 2): the enable
// passes two stages of its own clock, then one edge of start-up, then ready;
// disabling clears ready.
void Vsim_top::_sequent__TOP__83(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, 69)) {
    m.ulp_enable_sync[0] = 0;
    m.ulp_enable_sync[1] = 0;
    m.ulp_startup = 0;
    m.ulp_ready = 0;
    return;
  }
  const bool enabled = m.ulp_enable_sync[1] & 1u;
  m.ulp_enable_sync[1] = m.ulp_enable_sync[0] & 1u;
  m.ulp_enable_sync[0] = !((m.osc1_ctrl_b0 & 1u) || (m.oscrst_in2_clr[1] & 1u));
  if (!enabled) {
    m.ulp_startup = 0;
    m.ulp_ready = 0;
  } else if (!(m.ulp_startup & 1u)) {
    m.ulp_startup = 1;
  } else {
    m.ulp_ready = 1;
  }
}

// Reset synchronisers of clock input 3.
void Vsim_top::osc_in3_cells(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (rose<70>(m) || rose<kSlotLine12Cells>(m)) setCell(m.oscrst_in3_set, net(m, kSlotLine12Cells));
  if (rose<70>(m) || rose<72>(m)) setCell(m.oscrst_in3_set2, net(m, 72));
  if (rose<70>(m) || rose<73>(m)) clearCell(m.oscrst_in3_clr, net(m, 73));
}

// Run-request synchroniser of clock input 3.
void Vsim_top::osc_in3_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  dataCell(m.oscsync_in3, net(m, 71), (m.osc_run_request >> 3) & 1u);
}

// Oscillator calibration registers IO 0x75 and 0x79.
void Vsim_top::osc_calib_regs(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, kSlotLine12)) {
    m.osc_calib_a = 2;
    m.osc_calib_a_b7 = 0;
    m.osc1_calib = 24;
    return;
  }
  if (resetLine(m, kLineClear)) return;
  const LaneAccess a = lane(m, kLaneOscA);
  if (a.bootRomWrite(kOffset4, 1)) {
    m.osc_calib_a = a.data() & 0x0Fu;
    m.osc_calib_a_b7 = a.dataBit(7);
  }
  // Locked only while the controller is locked and source 1 is in use.
  const LaneAccess b = lane(m, kLaneOsc1);
  if (b.protectedWrite(kOffset4, 1, (m.clkctrl_lock & 1u) && ((m.clkctrl_in_use >> 1) & 1u)))
    m.osc1_calib = b.data() & 0x3Fu;
}

// Oscillator control registers IO 0x73, 0x76, 0x7A, 0x7C, 0x7D.
void Vsim_top::osc_ctrl_regs(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  if (net(m, kSlotLine10)) {
    m.osc0_ctrl_b0 = 0;
    m.osc0_ctrl_b12 = 0;
    m.osc_ctrl_a_b0 = 0;
    m.osc_ctrl_a_b1 = 0;
    m.osc1_ctrl_b0 = 0;
    m.osc1_ctrl_b1 = 0;
    m.osc2_enable = 0;
    m.osc2_ctrl_b1 = 0;
    m.osc2_select = 0;
    m.osc2_startup = 0;
    m.osc2_ctrl2_b0 = 0;
    m.osc2_ctrl2_b1 = 0;
    m.osc2_ctrl2_b2 = 0;
    m.osc2_ctrl2_b7 = 0;
  } else {
    const bool clear = resetLine(m, kLineClear);
    const LaneAccess a = lane(m, kLaneOscA);
    if (a.bootRomWrite(kOffset4, 2)) {
      m.osc_ctrl_a_b0 = a.dataBit(0);
      m.osc_ctrl_a_b1 = a.dataBit(1);
    }
    const LaneAccess o0 = lane(m, kLaneOsc0);
    if (!clear && o0.bootRomWrite(kOffset4, 3)) {
      m.osc0_ctrl_b0 = o0.dataBit(0);
      m.osc0_ctrl_b12 = (o0.data() >> 1) & 3u;
    }
    const LaneAccess o1 = lane(m, kLaneOsc1);
    if (clear) {
      m.osc1_ctrl_b0 = 0;
      m.osc1_ctrl_b1 = 0;
    } else if (o1.bootRomWrite(kOffset4, 2)) {
      m.osc1_ctrl_b0 = o1.dataBit(0);
      m.osc1_ctrl_b1 = o1.dataBit(1);
    }
    const LaneAccess o2 = lane(m, kLaneOsc2);
    if (o2.bootRomWrite(kOffset4, 1)) {
      m.osc2_ctrl2_b0 = o2.dataBit(0);
      m.osc2_ctrl2_b1 = o2.dataBit(1);
      m.osc2_ctrl2_b2 = o2.dataBit(2);
      m.osc2_ctrl2_b7 = o2.dataBit(7);
    }
    // Locked only while the controller is locked and source 2 is in use; the
    // selection and start-up bits hold while the oscillator is enabled.
    if (o2.protectedWrite(kOffset4, 0, (m.clkctrl_lock & 1u) && ((m.clkctrl_in_use >> 2) & 1u))) {
      m.osc2_ctrl_b1 = o2.dataBit(1);
      if (!(m.osc2_enable & 1u)) {
        m.osc2_select = o2.dataBit(2);
        m.osc2_startup = (o2.data() >> 4) & 3u;
      }
      m.osc2_enable = o2.dataBit(0);
    }
  }
  m.osc2_pin_mode = !(m.osc2_enable & 1u) ? 0 : (m.osc2_select & 1u) ? 1 : 2;
}

// Run enable of oscillator 2.
void Vsim_top::osc2_run_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.osc2_run = (m.osc2_enable & 1u) && !(m.oscrst_in3_clr[1] & 1u);
}

// Ready synchroniser of oscillator 2.
void Vsim_top::osc2_ready_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  const bool ready = !(m.osc2_ctrl2_b0 & 1u) && (m.osc2_run & 1u) &&
                     ((m.osc2_ctrl2_b2 & 1u) || (m.osc2_select & 1u) || (m.osc2_startup_done & 1u));
  dataCell(m.osc2_ready_sync, net(m, 86), ready);
}

// Bit 0 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit0(Vsim_top__Syms* vlSymsp) { osc2CountBit<0>(*vlSymsp->top_model); }

// Bit 1 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit1(Vsim_top__Syms* vlSymsp) { osc2CountBit<1>(*vlSymsp->top_model); }

// Bit 2 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit2(Vsim_top__Syms* vlSymsp) { osc2CountBit<2>(*vlSymsp->top_model); }

// Bit 3 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit3(Vsim_top__Syms* vlSymsp) { osc2CountBit<3>(*vlSymsp->top_model); }

// Bit 4 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit4(Vsim_top__Syms* vlSymsp) { osc2CountBit<4>(*vlSymsp->top_model); }

// Bit 5 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit5(Vsim_top__Syms* vlSymsp) { osc2CountBit<5>(*vlSymsp->top_model); }

// Bit 6 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit6(Vsim_top__Syms* vlSymsp) { osc2CountBit<6>(*vlSymsp->top_model); }

// Bit 7 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit7(Vsim_top__Syms* vlSymsp) { osc2CountBit<7>(*vlSymsp->top_model); }

// Bit 8 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit8(Vsim_top__Syms* vlSymsp) { osc2CountBit<8>(*vlSymsp->top_model); }

// Bit 9 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit9(Vsim_top__Syms* vlSymsp) { osc2CountBit<9>(*vlSymsp->top_model); }

// Bit 10 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit10(Vsim_top__Syms* vlSymsp) { osc2CountBit<10>(*vlSymsp->top_model); }

// Bit 11 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit11(Vsim_top__Syms* vlSymsp) { osc2CountBit<11>(*vlSymsp->top_model); }

// Bit 12 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit12(Vsim_top__Syms* vlSymsp) { osc2CountBit<12>(*vlSymsp->top_model); }

// Bit 13 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit13(Vsim_top__Syms* vlSymsp) { osc2CountBit<13>(*vlSymsp->top_model); }

// Bit 14 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit14(Vsim_top__Syms* vlSymsp) { osc2CountBit<14>(*vlSymsp->top_model); }

// Bit 15 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit15(Vsim_top__Syms* vlSymsp) { osc2CountBit<15>(*vlSymsp->top_model); }

// Bit 16 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit16(Vsim_top__Syms* vlSymsp) { osc2CountBit<16>(*vlSymsp->top_model); }

// Set-type reset synchroniser of the oscillator 2 gated clock.
void Vsim_top::osc_g2_cell(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  setCell(m.oscrst_g2_set, net(m, kSlotLine12Cells));
}

// Synchroniser of clock input 4's control bit.
void Vsim_top::osc_in4_sync(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  dataCell(m.oscsync_in4, net(m, kSlotLine12), (m.osc_in4_control >> 4) & 1u);
}

// Set-type reset synchroniser of the auxiliary clock.
void Vsim_top::osc_aux_cell(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  setCell(m.oscrst_aux_set, net(m, 18));
}

// Bit 0 of clock divider A.
void Vsim_top::clkdiv_a_bit0(Vsim_top__Syms* vlSymsp) { clkdivABit<0>(*vlSymsp->top_model); }

// Bit 1 of clock divider A.
void Vsim_top::clkdiv_a_bit1(Vsim_top__Syms* vlSymsp) { clkdivABit<1>(*vlSymsp->top_model); }

// Bit 2 of clock divider A.
void Vsim_top::clkdiv_a_bit2(Vsim_top__Syms* vlSymsp) { clkdivABit<2>(*vlSymsp->top_model); }

// Bit 3 of clock divider A.
void Vsim_top::clkdiv_a_bit3(Vsim_top__Syms* vlSymsp) { clkdivABit<3>(*vlSymsp->top_model); }

// Bit 4 of clock divider A.
void Vsim_top::clkdiv_a_bit4(Vsim_top__Syms* vlSymsp) { clkdivABit<4>(*vlSymsp->top_model); }

// Bit 5 of clock divider A.
void Vsim_top::clkdiv_a_bit5(Vsim_top__Syms* vlSymsp) { clkdivABit<5>(*vlSymsp->top_model); }

// Bit 6 of clock divider A.
void Vsim_top::clkdiv_a_bit6(Vsim_top__Syms* vlSymsp) { clkdivABit<6>(*vlSymsp->top_model); }

// Bit 0 of clock divider B.
void Vsim_top::clkdiv_b_bit0(Vsim_top__Syms* vlSymsp) { clkdivBBit<0>(*vlSymsp->top_model); }

// Bit 1 of clock divider B.
void Vsim_top::clkdiv_b_bit1(Vsim_top__Syms* vlSymsp) { clkdivBBit<1>(*vlSymsp->top_model); }

// Bit 2 of clock divider B.
void Vsim_top::clkdiv_b_bit2(Vsim_top__Syms* vlSymsp) { clkdivBBit<2>(*vlSymsp->top_model); }

// Enable synchroniser of clock divider B.
void Vsim_top::clkdiv_b_enable_sync_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  dataCell(m.clkdiv_b_enable_sync, net(m, kSlotLine12), !(m.clkdiv_b_hold & 1u) || (m.clkdiv_b_run & 1u));
}

// Next value of the crystal divider: its complement, from which each stage
// takes its bit on its own edge.
void Vsim_top::_sequent__TOP__265(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  m.xtal_divider_next = ~m.osc2_startup_count & 0x1FFFFu;
}

// Start-up tap of oscillator 2.
void Vsim_top::osc2_startup_tap_update(Vsim_top__Syms* vlSymsp) {
  Vsim_top& m = *vlSymsp->top_model;
  static constexpr uint8_t kTapBit[4] = {10, 14, 15, 16};
  m.osc2_startup_tap = (m.osc2_startup_count >> kTapBit[m.osc2_startup & 3u]) & 1u;
}
