// Oscillators of the chips of the KA design, their clock-domain cells and
// the clock dividers: per clock input the set- and clear-type reset
// synchronisers and the run-request synchroniser, the start-up of the
// internal, fast and ultra-low-power oscillators and of the crystal
// oscillator (a 17-bit ripple counter with a selectable tap), the
// calibration and control registers IO 0x73-0x7D, and the two ripple
// dividers of the slow and fast oscillators.
//
// Clock inputs 0-3 are the internal oscillator, the fast oscillator, the
// ultra-low-power oscillator and the crystal oscillator; input 4 the
// external clock. Each cell runs only on its own clock edge or on the rise
// of its own request or reset.
//
// Written once over a family binding B:
//
//   using Model                      the family's Vsim_top
//   kLaneOsc0, kLaneOscA, kLaneOsc1, kLaneOsc2   IO slots of IO 0x70-0x7F
//   kSlotInput[4]                    trigger slots of clock inputs 0-3
//   kSlotOscRun[4]                   the oscillator cells' run nets
//   kSlotInputSet[4]                 the set-type cells' outputs (the domain resets)
//   kSlotInput3Request               the second set-type cell's request of input 3
//   kSlotOsc2GatedSet                the crystal's gated-clock cell output
//   kSlotAuxRequest                  the auxiliary cell's request
//   kSlotLine10, kSlotLine12, kSlotLine12Cells   reset lines 10 and 12
//   kSlotOsc2CountReset, kSlotDividerAReset, kSlotDividerBReset
//                                    the counters' reset nets
//   static uint32_t lane(const Model&, unsigned slot)   an IO slot's word
//   template <unsigned S> static bool rose(const Model&) a slot's rising edge in this pass
//
// and the family's state carries the osc*, oscrst_*, oscsync_*, fast_*,
// ulp_*, clkdiv_* and xtal_* fields named below.
#pragma once

#include <cstdint>

#include "families/common/units/qix_lane.h"
#include "families/common/units/sync_cells.h"
#include "families/common/units/reset_roles.h"

namespace qix {
namespace osc {

template <class B>
struct Oscillators {
  using M = typename B::Model;
  static constexpr unsigned kLineClear = resets::RolesFor<B>::kPeriph;  // synchronous register clear, blocks IO writes

  static bool resetLine(const M& m, unsigned bit) { return resets::line<B>(m, bit); }
  // The level of a net, as its producer last left it.
  static bool net(const M& m, unsigned slot) { return nets::level<B>(m, slot); }

  // One bit of a ripple counter, on its stage clock or the counter's reset:
  // cleared while the reset is high, else it takes its complement, the
  // counter's next value (bit 0 only while its enable holds). The counter's
  // next-value copy is reloaded first and the bit is committed from it.
  template <unsigned Bit, class T>
  static void rippleBit(T& count, T& copy, bool reset, bool enable) {
    static_assert(Bit < 8 * sizeof(T), "bit inside the counter");
    copy = count;
    const T mask = static_cast<T>(T{1} << Bit);
    if (reset)
      copy = static_cast<T>(copy & ~mask);
    else if (enable)
      copy = static_cast<T>(copy ^ mask);
    count = copy;
  }

  // One bit of the crystal oscillator's 17-bit start-up counter.
  template <unsigned Bit>
  static void osc2CountBit(M& m) {
    static_assert(Bit < 17, "17-bit counter");
    // Bit 0 stops once the start-up is done.
    rippleBit<Bit>(m.osc2_startup_count, m.osc2_startup_count_copy, net(m, B::kSlotOsc2CountReset),
                   Bit != 0 || !(m.osc2_startup_done & 1u));
    m.osc2_startup_count &= 0x1FFFFu;
  }

  // One bit of clock divider A (7 bits, on the ultra-low-power oscillator).
  template <unsigned Bit>
  static void clkdivABit(M& m) {
    static_assert(Bit < 7, "7-bit counter");
    // Bit 0 counts only while clock 2 is requested.
    rippleBit<Bit>(m.clkdiv_a_count, m.clkdiv_a_count_copy, net(m, B::kSlotDividerAReset),
                   Bit != 0 || ((m.clock_request_mask >> 2) & 1u));
    m.clkdiv_a_count &= 0x7Fu;
  }

  // One bit of clock divider B (3 bits, on the fast oscillator).
  template <unsigned Bit>
  static void clkdivBBit(M& m) {
    static_assert(Bit < 3, "3-bit counter");
    rippleBit<Bit>(m.clkdiv_b_count, m.clkdiv_b_count_copy, net(m, B::kSlotDividerBReset),
                   Bit != 0 || (m.clkdiv_b_enable_sync[1] & 1u));
    m.clkdiv_b_count &= 0x07u;
  }

  // Set- and clear-type reset synchronisers of clock input 0.
  static void input0Cells(M& m) {
    input0SetCell(m);
    input0ClearCell(m);
  }
  // The set-type cell alone, on the input's edge or the common reset's.
  static void input0SetCell(M& m) {
    if (B::template rose<B::kSlotInput[0]>(m) || B::template rose<B::kSlotLine12Cells>(m)) cells::setCell(m.oscrst_in0_set, net(m, B::kSlotLine12Cells));
  }
  // The clear-type cell alone, on the input's edge or its run net's.
  static void input0ClearCell(M& m) {
    if (B::template rose<B::kSlotInput[0]>(m) || B::template rose<B::kSlotOscRun[0]>(m)) {
      cells::clearCell(m.oscrst_in0_clr, net(m, B::kSlotOscRun[0]));
      m.oscrst_in0_clr_copy = m.oscrst_in0_clr[0];
    }
  }

  // Run-request synchroniser of clock input 0.
  static void input0Sync(M& m) {
    cells::dataCell(m.oscsync_in0, net(m, B::kSlotInputSet[0]), m.osc_run_request & 1u);
  }

  // Start-up counter of oscillator 0.
  static void osc0Startup(M& m) {
    if (net(m, B::kSlotInputSet[0])) {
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
  static void input1Cells(M& m) {
    input1SetCell(m);
    input1ClearCell(m);
  }
  // The set-type cell alone, on the input's edge or the common reset's.
  static void input1SetCell(M& m) {
    if (B::template rose<B::kSlotInput[1]>(m) || B::template rose<B::kSlotLine12Cells>(m)) cells::setCell(m.oscrst_in1_set, net(m, B::kSlotLine12Cells));
  }
  // The clear-type cell alone, on the input's edge or its run net's.
  static void input1ClearCell(M& m) {
    if (B::template rose<B::kSlotInput[1]>(m) || B::template rose<B::kSlotOscRun[1]>(m)) {
      cells::clearCell(m.oscrst_in1_clr, net(m, B::kSlotOscRun[1]));
      m.oscrst_in1_clr_copy = m.oscrst_in1_clr[0];
    }
  }

  // Run-request synchroniser of clock input 1.
  static void input1Sync(M& m) {
    cells::dataCell(m.oscsync_in1, net(m, B::kSlotInputSet[1]), (m.osc_run_request >> 1) & 1u);
  }

  // Start-up of the fast oscillator (clock input 1): its enable passes two
  // stages of the oscillator's own clock; while disabled the counter is full
  // and the oscillator not ready; once enabled it counts down and reports ready
  // 255 edges after the enable arrived.
  static void fastStartup(M& m) {
    if (net(m, B::kSlotInputSet[1])) {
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
  static void input2Cells(M& m) {
    input2SetCell(m);
    input2ClearCell(m);
  }
  // The set-type cell alone, on the input's edge or the common reset's.
  static void input2SetCell(M& m) {
    if (B::template rose<B::kSlotInput[2]>(m) || B::template rose<B::kSlotLine12Cells>(m)) cells::setCell(m.oscrst_in2_set, net(m, B::kSlotLine12Cells));
  }
  // The clear-type cell alone, on the input's edge or its run net's.
  static void input2ClearCell(M& m) {
    if (B::template rose<B::kSlotInput[2]>(m) || B::template rose<B::kSlotOscRun[2]>(m)) {
      cells::clearCell(m.oscrst_in2_clr, net(m, B::kSlotOscRun[2]));
      m.oscrst_in2_clr_copy = m.oscrst_in2_clr[0];
    }
  }

  // Run-request synchroniser of clock input 2.
  static void input2Sync(M& m) {
    cells::dataCell(m.oscsync_in2, net(m, B::kSlotInputSet[2]), (m.osc_run_request >> 2) & 1u);
  }

  // Start-up of the ultra-low-power oscillator (clock input 2): the enable
  // passes two stages of its own clock, then one edge of start-up, then ready;
  // disabling clears ready.
  static void ulpStartup(M& m) {
    if (net(m, B::kSlotInputSet[2])) {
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
  static void input3Cells(M& m) {
    input3SetCell(m);
    input3SecondSetCell(m);
    input3ClearCell(m);
  }
  // The cells of clock input 3 one at a time, each on the input's edge or
  // its own request's.
  static void input3SetCell(M& m) {
    if (B::template rose<B::kSlotInput[3]>(m) || B::template rose<B::kSlotLine12Cells>(m)) cells::setCell(m.oscrst_in3_set, net(m, B::kSlotLine12Cells));
  }
  static void input3SecondSetCell(M& m) {
    if (B::template rose<B::kSlotInput[3]>(m) || B::template rose<B::kSlotInput3Request>(m)) cells::setCell(m.oscrst_in3_set2, net(m, B::kSlotInput3Request));
  }
  static void input3ClearCell(M& m) {
    if (B::template rose<B::kSlotInput[3]>(m) || B::template rose<B::kSlotOscRun[3]>(m)) cells::clearCell(m.oscrst_in3_clr, net(m, B::kSlotOscRun[3]));
  }

  // Run-request synchroniser of clock input 3.
  static void input3Sync(M& m) {
    cells::dataCell(m.oscsync_in3, net(m, B::kSlotInputSet[3]), (m.osc_run_request >> 3) & 1u);
  }

  // Oscillator calibration registers IO 0x75 and 0x79.
  static void calibRegisters(M& m) {
    if (net(m, B::kSlotLine12)) {
      m.osc_calib_a = 2;
      m.osc_calib_a_b7 = 0;
      m.osc1_calib = 24;
      return;
    }
    if (resetLine(m, kLineClear)) return;
    const lane::Access a = lane::Access{B::lane(m, B::kLaneOscA)};
    if (a.bootRomWrite(lane::kOffset4, 1)) {
      m.osc_calib_a = a.data() & 0x0Fu;
      m.osc_calib_a_b7 = a.dataBit(7);
    }
    // Locked only while the controller is locked and source 1 is in use.
    const lane::Access b = lane::Access{B::lane(m, B::kLaneOsc1)};
    if (b.protectedWrite(lane::kOffset4, 1, (m.clkctrl_lock & 1u) && ((m.clkctrl_in_use >> 1) & 1u)))
      m.osc1_calib = b.data() & 0x3Fu;
  }

  // Oscillator control registers IO 0x73, 0x76, 0x7A, 0x7C, 0x7D.
  static void controlRegisters(M& m) {
    if (net(m, B::kSlotLine10)) {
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
      const lane::Access a = lane::Access{B::lane(m, B::kLaneOscA)};
      if (a.bootRomWrite(lane::kOffset4, 2)) {
        m.osc_ctrl_a_b0 = a.dataBit(0);
        m.osc_ctrl_a_b1 = a.dataBit(1);
      }
      const lane::Access o0 = lane::Access{B::lane(m, B::kLaneOsc0)};
      if (!clear && o0.bootRomWrite(lane::kOffset4, 3)) {
        m.osc0_ctrl_b0 = o0.dataBit(0);
        m.osc0_ctrl_b12 = (o0.data() >> 1) & 3u;
      }
      const lane::Access o1 = lane::Access{B::lane(m, B::kLaneOsc1)};
      if (clear) {
        m.osc1_ctrl_b0 = 0;
        m.osc1_ctrl_b1 = 0;
      } else if (o1.bootRomWrite(lane::kOffset4, 2)) {
        m.osc1_ctrl_b0 = o1.dataBit(0);
        m.osc1_ctrl_b1 = o1.dataBit(1);
      }
      const lane::Access o2 = lane::Access{B::lane(m, B::kLaneOsc2)};
      if (o2.bootRomWrite(lane::kOffset4, 1)) {
        m.osc2_ctrl2_b0 = o2.dataBit(0);
        m.osc2_ctrl2_b1 = o2.dataBit(1);
        m.osc2_ctrl2_b2 = o2.dataBit(2);
        m.osc2_ctrl2_b7 = o2.dataBit(7);
      }
      // Locked only while the controller is locked and source 2 is in use; the
      // selection and start-up bits hold while the oscillator is enabled.
      if (o2.protectedWrite(lane::kOffset4, 0, (m.clkctrl_lock & 1u) && ((m.clkctrl_in_use >> 2) & 1u))) {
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
  static void osc2Run(M& m) {
    m.osc2_run = (m.osc2_enable & 1u) && !(m.oscrst_in3_clr[1] & 1u);
  }

  // Ready synchroniser of oscillator 2.
  static void osc2Ready(M& m) {
    const bool ready = !(m.osc2_ctrl2_b0 & 1u) && (m.osc2_run & 1u) &&
                       ((m.osc2_ctrl2_b2 & 1u) || (m.osc2_select & 1u) || (m.osc2_startup_done & 1u));
    cells::dataCell(m.osc2_ready_sync, net(m, B::kSlotOsc2GatedSet), ready);
  }

  // Set-type reset synchroniser of the oscillator 2 gated clock.
  static void osc2GatedCell(M& m) {
    cells::setCell(m.oscrst_g2_set, net(m, B::kSlotLine12Cells));
  }

  // Synchroniser of clock input 4's control bit.
  static void input4Sync(M& m) {
    cells::dataCell(m.oscsync_in4, net(m, B::kSlotLine12), (m.osc_in4_control >> 4) & 1u);
  }

  // Set-type reset synchroniser of the auxiliary clock.
  static void auxCell(M& m) {
    cells::setCell(m.oscrst_aux_set, net(m, B::kSlotAuxRequest));
  }

  // Enable synchroniser of clock divider B.
  static void dividerBEnableSync(M& m) {
    cells::dataCell(m.clkdiv_b_enable_sync, net(m, B::kSlotLine12), !(m.clkdiv_b_hold & 1u) || (m.clkdiv_b_run & 1u));
  }

  // Next value of the crystal divider: its complement, from which each stage
  // takes its bit on its own edge.
  static void xtalDividerNext(M& m) {
    m.xtal_divider_next = ~m.osc2_startup_count & 0x1FFFFu;
  }

  // Start-up tap of oscillator 2.
  static void osc2StartupTap(M& m) {
    static constexpr uint8_t kTapBit[4] = {10, 14, 15, 16};
    m.osc2_startup_tap = (m.osc2_startup_count >> kTapBit[m.osc2_startup & 3u]) & 1u;
  }
};

}  // namespace osc
}  // namespace qix
