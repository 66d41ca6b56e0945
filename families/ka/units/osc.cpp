// Oscillators, oscillator-domain cells and clock dividers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it;
// the oscillators are families/common/units/oscillators.h, bound here to KA.
#include "families/common/units/oscillators.h"
#include "families/ka/state.h"
#include "families/ka/units/clk_support.h"

namespace {

struct KaOscBinding {
  using Model = Vsim_top;
  static constexpr unsigned kLaneOsc0 = ka::clk::kLaneOsc0;
  static constexpr unsigned kLaneOscA = ka::clk::kLaneOscA;
  static constexpr unsigned kLaneOsc1 = ka::clk::kLaneOsc1;
  static constexpr unsigned kLaneOsc2 = ka::clk::kLaneOsc2;
  // Clock inputs 0 to 3 are slots 64, 60, 67 and 70 (input 4 is slot 59).
  static constexpr unsigned kSlotInput[4] = {64, 60, 67, 70};
  static constexpr unsigned kSlotOscRun[4] = {65, 62, 68, 73};
  static constexpr unsigned kSlotInputSet[4] = {66, 63, 69, 71};
  static constexpr unsigned kSlotInput3Request = 72;
  static constexpr unsigned kSlotOsc2GatedSet = 86;
  static constexpr unsigned kSlotAuxRequest = 18;
  static constexpr unsigned kSlotLine10 = ka::clk::kSlotLine10;
  static constexpr unsigned kSlotLine12 = ka::clk::kSlotLine12;
  static constexpr unsigned kSlotLine12Cells = ka::clk::kSlotLine12Cells;
  static constexpr unsigned kSlotOsc2CountReset = 100;
  static constexpr unsigned kSlotDividerAReset = 119;
  static constexpr unsigned kSlotDividerBReset = 138;
  static uint32_t lane(const Vsim_top& m, unsigned s) { return ka::io::lane(m, s); }
  template <unsigned S>
  static bool rose(const Vsim_top& m) {
    return ka::clk::rose<S>(m);
  }
};
using Osc = qix::osc::Oscillators<KaOscBinding>;

}  // namespace

// Set- and clear-type reset synchronisers of clock input 0.
void Vsim_top::osc_in0_cells(Vsim_top__Syms* vlSymsp) { Osc::input0Cells(*vlSymsp->top_model); }

// Run-request synchroniser of clock input 0.
void Vsim_top::osc_in0_sync(Vsim_top__Syms* vlSymsp) { Osc::input0Sync(*vlSymsp->top_model); }

// Start-up counter of oscillator 0.
void Vsim_top::osc0_startup_update(Vsim_top__Syms* vlSymsp) { Osc::osc0Startup(*vlSymsp->top_model); }

// Set- and clear-type reset synchronisers of clock input 1.
void Vsim_top::osc_in1_cells(Vsim_top__Syms* vlSymsp) { Osc::input1Cells(*vlSymsp->top_model); }

// Run-request synchroniser of clock input 1.
void Vsim_top::osc_in1_sync(Vsim_top__Syms* vlSymsp) { Osc::input1Sync(*vlSymsp->top_model); }

// Start-up of the fast oscillator (clock input 1): its enable passes two
void Vsim_top::_sequent__TOP__75(Vsim_top__Syms* vlSymsp) { Osc::fastStartup(*vlSymsp->top_model); }

// Set- and clear-type reset synchronisers of clock input 2.
void Vsim_top::osc_in2_cells(Vsim_top__Syms* vlSymsp) { Osc::input2Cells(*vlSymsp->top_model); }

// Run-request synchroniser of clock input 2.
void Vsim_top::osc_in2_sync(Vsim_top__Syms* vlSymsp) { Osc::input2Sync(*vlSymsp->top_model); }

// Start-up of the ultra-low-power oscillator (clock input 2): the enable
void Vsim_top::_sequent__TOP__83(Vsim_top__Syms* vlSymsp) { Osc::ulpStartup(*vlSymsp->top_model); }

// Reset synchronisers of clock input 3.
void Vsim_top::osc_in3_cells(Vsim_top__Syms* vlSymsp) { Osc::input3Cells(*vlSymsp->top_model); }

// Run-request synchroniser of clock input 3.
void Vsim_top::osc_in3_sync(Vsim_top__Syms* vlSymsp) { Osc::input3Sync(*vlSymsp->top_model); }

// Oscillator calibration registers IO 0x75 and 0x79.
void Vsim_top::osc_calib_regs(Vsim_top__Syms* vlSymsp) { Osc::calibRegisters(*vlSymsp->top_model); }

// Oscillator control registers IO 0x73, 0x76, 0x7A, 0x7C, 0x7D.
void Vsim_top::osc_ctrl_regs(Vsim_top__Syms* vlSymsp) { Osc::controlRegisters(*vlSymsp->top_model); }

// Run enable of oscillator 2.
void Vsim_top::osc2_run_update(Vsim_top__Syms* vlSymsp) { Osc::osc2Run(*vlSymsp->top_model); }

// Ready synchroniser of oscillator 2.
void Vsim_top::osc2_ready_update(Vsim_top__Syms* vlSymsp) { Osc::osc2Ready(*vlSymsp->top_model); }

// Bit 0 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit0(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<0>(*vlSymsp->top_model); }

// Bit 1 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit1(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<1>(*vlSymsp->top_model); }

// Bit 2 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit2(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<2>(*vlSymsp->top_model); }

// Bit 3 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit3(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<3>(*vlSymsp->top_model); }

// Bit 4 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit4(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<4>(*vlSymsp->top_model); }

// Bit 5 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit5(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<5>(*vlSymsp->top_model); }

// Bit 6 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit6(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<6>(*vlSymsp->top_model); }

// Bit 7 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit7(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<7>(*vlSymsp->top_model); }

// Bit 8 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit8(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<8>(*vlSymsp->top_model); }

// Bit 9 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit9(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<9>(*vlSymsp->top_model); }

// Bit 10 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit10(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<10>(*vlSymsp->top_model); }

// Bit 11 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit11(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<11>(*vlSymsp->top_model); }

// Bit 12 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit12(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<12>(*vlSymsp->top_model); }

// Bit 13 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit13(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<13>(*vlSymsp->top_model); }

// Bit 14 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit14(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<14>(*vlSymsp->top_model); }

// Bit 15 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit15(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<15>(*vlSymsp->top_model); }

// Bit 16 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit16(Vsim_top__Syms* vlSymsp) { Osc::osc2CountBit<16>(*vlSymsp->top_model); }

// Set-type reset synchroniser of the oscillator 2 gated clock.
void Vsim_top::osc_g2_cell(Vsim_top__Syms* vlSymsp) { Osc::osc2GatedCell(*vlSymsp->top_model); }

// Synchroniser of clock input 4's control bit.
void Vsim_top::osc_in4_sync(Vsim_top__Syms* vlSymsp) { Osc::input4Sync(*vlSymsp->top_model); }

// Set-type reset synchroniser of the auxiliary clock.
void Vsim_top::osc_aux_cell(Vsim_top__Syms* vlSymsp) { Osc::auxCell(*vlSymsp->top_model); }

// Bit 0 of clock divider A.
void Vsim_top::clkdiv_a_bit0(Vsim_top__Syms* vlSymsp) { Osc::clkdivABit<0>(*vlSymsp->top_model); }

// Bit 1 of clock divider A.
void Vsim_top::clkdiv_a_bit1(Vsim_top__Syms* vlSymsp) { Osc::clkdivABit<1>(*vlSymsp->top_model); }

// Bit 2 of clock divider A.
void Vsim_top::clkdiv_a_bit2(Vsim_top__Syms* vlSymsp) { Osc::clkdivABit<2>(*vlSymsp->top_model); }

// Bit 3 of clock divider A.
void Vsim_top::clkdiv_a_bit3(Vsim_top__Syms* vlSymsp) { Osc::clkdivABit<3>(*vlSymsp->top_model); }

// Bit 4 of clock divider A.
void Vsim_top::clkdiv_a_bit4(Vsim_top__Syms* vlSymsp) { Osc::clkdivABit<4>(*vlSymsp->top_model); }

// Bit 5 of clock divider A.
void Vsim_top::clkdiv_a_bit5(Vsim_top__Syms* vlSymsp) { Osc::clkdivABit<5>(*vlSymsp->top_model); }

// Bit 6 of clock divider A.
void Vsim_top::clkdiv_a_bit6(Vsim_top__Syms* vlSymsp) { Osc::clkdivABit<6>(*vlSymsp->top_model); }

// Bit 0 of clock divider B.
void Vsim_top::clkdiv_b_bit0(Vsim_top__Syms* vlSymsp) { Osc::clkdivBBit<0>(*vlSymsp->top_model); }

// Bit 1 of clock divider B.
void Vsim_top::clkdiv_b_bit1(Vsim_top__Syms* vlSymsp) { Osc::clkdivBBit<1>(*vlSymsp->top_model); }

// Bit 2 of clock divider B.
void Vsim_top::clkdiv_b_bit2(Vsim_top__Syms* vlSymsp) { Osc::clkdivBBit<2>(*vlSymsp->top_model); }

// Enable synchroniser of clock divider B.
void Vsim_top::clkdiv_b_enable_sync_update(Vsim_top__Syms* vlSymsp) { Osc::dividerBEnableSync(*vlSymsp->top_model); }

// Next value of the crystal divider: its complement, from which each stage
void Vsim_top::_sequent__TOP__265(Vsim_top__Syms* vlSymsp) { Osc::xtalDividerNext(*vlSymsp->top_model); }

// Start-up tap of oscillator 2.
void Vsim_top::osc2_startup_tap_update(Vsim_top__Syms* vlSymsp) { Osc::osc2StartupTap(*vlSymsp->top_model); }
