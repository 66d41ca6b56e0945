// Reset controller and reset synchronisers: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Synchroniser of the clock-controller reset request (reset line 11).
void Vsim_top::rstsync_clkctrl_update(Vsim_top__Syms* vlSymsp) {}

// Echo of the clock-controller reset request in the clock source 0 domain.
void Vsim_top::rstsync_request_echo_update(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 10 from reset line 11.
void Vsim_top::rstsync_periph_update(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 7.
void Vsim_top::rstsync_line7_update(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 8.
void Vsim_top::rstsync_line8_update(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of the auxiliary reset of the reset logic.
void Vsim_top::rstsync_aux_update(Vsim_top__Syms* vlSymsp) {}

// Software-reset pulse of IO 0x41.
void Vsim_top::rstctrl_swreset(Vsim_top__Syms* vlSymsp) {}

// Set and clear masks of the IO 0x40 reset flags.
void Vsim_top::rstctrl_flag_masks(Vsim_top__Syms* vlSymsp) {}

// IO 0x42 bits 1-2.
void Vsim_top::rstctrl_ctrl_bits(Vsim_top__Syms* vlSymsp) {}

// IO 0x42 bit 0, the boot-ROM start.
void Vsim_top::rstctrl_boot_start(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 0.
void Vsim_top::rstsync_line_update0(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 1.
void Vsim_top::rstsync_line_update1(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 2.
void Vsim_top::rstsync_line_update2(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 3.
void Vsim_top::rstsync_line_update3(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 4.
void Vsim_top::rstsync_line_update4(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 5.
void Vsim_top::rstsync_line_update5(Vsim_top__Syms* vlSymsp) {}

// Synchroniser of reset line 6.
void Vsim_top::rstsync_line_update6(Vsim_top__Syms* vlSymsp) {}

