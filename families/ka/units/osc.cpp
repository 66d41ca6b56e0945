// Oscillators, oscillator-domain cells and clock dividers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Set- and clear-type reset synchronisers of clock input 0.
void Vsim_top::osc_in0_cells(Vsim_top__Syms* vlSymsp) {}

// Run-request synchroniser of clock input 0.
void Vsim_top::osc_in0_sync(Vsim_top__Syms* vlSymsp) {}

// Start-up counter of oscillator 0.
void Vsim_top::osc0_startup_update(Vsim_top__Syms* vlSymsp) {}

// Set- and clear-type reset synchronisers of clock input 1.
void Vsim_top::osc_in1_cells(Vsim_top__Syms* vlSymsp) {}

// Run-request synchroniser of clock input 1.
void Vsim_top::osc_in1_sync(Vsim_top__Syms* vlSymsp) {}

// Clock input 1 domain registers.
void Vsim_top::_sequent__TOP__75(Vsim_top__Syms* vlSymsp) {}

// Set- and clear-type reset synchronisers of clock input 2.
void Vsim_top::osc_in2_cells(Vsim_top__Syms* vlSymsp) {}

// Run-request synchroniser of clock input 2.
void Vsim_top::osc_in2_sync(Vsim_top__Syms* vlSymsp) {}

// Clock input 2 domain registers.
void Vsim_top::_sequent__TOP__83(Vsim_top__Syms* vlSymsp) {}

// Reset synchronisers of clock input 3.
void Vsim_top::osc_in3_cells(Vsim_top__Syms* vlSymsp) {}

// Run-request synchroniser of clock input 3.
void Vsim_top::osc_in3_sync(Vsim_top__Syms* vlSymsp) {}

// Oscillator calibration registers IO 0x75 and 0x79.
void Vsim_top::osc_calib_regs(Vsim_top__Syms* vlSymsp) {}

// Oscillator control registers IO 0x73, 0x76, 0x7A, 0x7C, 0x7D.
void Vsim_top::osc_ctrl_regs(Vsim_top__Syms* vlSymsp) {}

// Run enable of oscillator 2.
void Vsim_top::osc2_run_update(Vsim_top__Syms* vlSymsp) {}

// Ready synchroniser of oscillator 2.
void Vsim_top::osc2_ready_update(Vsim_top__Syms* vlSymsp) {}

// Bit 0 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit0(Vsim_top__Syms* vlSymsp) {}

// Bit 1 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit1(Vsim_top__Syms* vlSymsp) {}

// Bit 2 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit2(Vsim_top__Syms* vlSymsp) {}

// Bit 3 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit3(Vsim_top__Syms* vlSymsp) {}

// Bit 4 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit4(Vsim_top__Syms* vlSymsp) {}

// Bit 5 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit5(Vsim_top__Syms* vlSymsp) {}

// Bit 6 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit6(Vsim_top__Syms* vlSymsp) {}

// Bit 7 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit7(Vsim_top__Syms* vlSymsp) {}

// Bit 8 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit8(Vsim_top__Syms* vlSymsp) {}

// Bit 9 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit9(Vsim_top__Syms* vlSymsp) {}

// Bit 10 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit10(Vsim_top__Syms* vlSymsp) {}

// Bit 11 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit11(Vsim_top__Syms* vlSymsp) {}

// Bit 12 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit12(Vsim_top__Syms* vlSymsp) {}

// Bit 13 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit13(Vsim_top__Syms* vlSymsp) {}

// Bit 14 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit14(Vsim_top__Syms* vlSymsp) {}

// Bit 15 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit15(Vsim_top__Syms* vlSymsp) {}

// Bit 16 of the oscillator 2 start-up counter.
void Vsim_top::osc2_count_bit16(Vsim_top__Syms* vlSymsp) {}

// Set-type reset synchroniser of the oscillator 2 gated clock.
void Vsim_top::osc_g2_cell(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of clock input 4's control bit.
void Vsim_top::osc_in4_sync(Vsim_top__Syms* vlSymsp) {}

// Set-type reset synchroniser of the auxiliary clock.
void Vsim_top::osc_aux_cell(Vsim_top__Syms* vlSymsp) {}

// Bit 0 of clock divider A.
void Vsim_top::clkdiv_a_bit0(Vsim_top__Syms* vlSymsp) {}

// Bit 1 of clock divider A.
void Vsim_top::clkdiv_a_bit1(Vsim_top__Syms* vlSymsp) {}

// Bit 2 of clock divider A.
void Vsim_top::clkdiv_a_bit2(Vsim_top__Syms* vlSymsp) {}

// Bit 3 of clock divider A.
void Vsim_top::clkdiv_a_bit3(Vsim_top__Syms* vlSymsp) {}

// Bit 4 of clock divider A.
void Vsim_top::clkdiv_a_bit4(Vsim_top__Syms* vlSymsp) {}

// Bit 5 of clock divider A.
void Vsim_top::clkdiv_a_bit5(Vsim_top__Syms* vlSymsp) {}

// Bit 6 of clock divider A.
void Vsim_top::clkdiv_a_bit6(Vsim_top__Syms* vlSymsp) {}

// Bit 0 of clock divider B.
void Vsim_top::clkdiv_b_bit0(Vsim_top__Syms* vlSymsp) {}

// Bit 1 of clock divider B.
void Vsim_top::clkdiv_b_bit1(Vsim_top__Syms* vlSymsp) {}

// Bit 2 of clock divider B.
void Vsim_top::clkdiv_b_bit2(Vsim_top__Syms* vlSymsp) {}

// Enable synchroniser of clock divider B.
void Vsim_top::clkdiv_b_enable_sync_update(Vsim_top__Syms* vlSymsp) {}

// Oscillator start-up counter stage registers.
void Vsim_top::_sequent__TOP__265(Vsim_top__Syms* vlSymsp) {}

// Start-up tap of oscillator 2.
void Vsim_top::osc2_startup_tap_update(Vsim_top__Syms* vlSymsp) {}
