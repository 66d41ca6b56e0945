// Timer D (waveform timer): the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Timer D event flag bit 0 from its event input and clear.
void Vsim_top::tmrd_event_flag0(Vsim_top__Syms* vlSymsp) {}

// Timer D event flag bit 1 from its event input and clear.
void Vsim_top::tmrd_event_flag1(Vsim_top__Syms* vlSymsp) {}

// Timer D synchroniser.
void Vsim_top::_sequent__TOP__15(Vsim_top__Syms* vlSymsp) {}

// Timer D synchroniser-clock registers with reset.
void Vsim_top::_sequent__TOP__43(Vsim_top__Syms* vlSymsp) {}

// Timer D synchroniser-clock registers.
void Vsim_top::_sequent__TOP__44(Vsim_top__Syms* vlSymsp) {}

// Timer D not-started flag.
void Vsim_top::tmrd_not_started_update(Vsim_top__Syms* vlSymsp) {}

// Timer D capture sources.
void Vsim_top::tmrd_capture_update(Vsim_top__Syms* vlSymsp) {}

// Timer D registers with power-on reset.
void Vsim_top::_sequent__TOP__92(Vsim_top__Syms* vlSymsp) {}

// Timer D registers.
void Vsim_top::_sequent__TOP__93(Vsim_top__Syms* vlSymsp) {}

// Timer D counter registers.
void Vsim_top::_sequent__TOP__163(Vsim_top__Syms* vlSymsp) {}

// Timer D handshake busy bits and command synchronised flag.
void Vsim_top::tmrd_busy_update(Vsim_top__Syms* vlSymsp) {}

// Timer D interrupt requests.
void Vsim_top::tmrd_irq_update(Vsim_top__Syms* vlSymsp) {}

// Timer D output-off bits.
void Vsim_top::tmrd_out_off_update(Vsim_top__Syms* vlSymsp) {}

// Timer D flag masked by reset line 9.
void Vsim_top::tmrd_flag_update(Vsim_top__Syms* vlSymsp) {}

// Timer D (IO 0x0AA2, 0x0AA4).
void Vsim_top::_multiclk__TOP__170(Vsim_top__Syms* vlSymsp) {}

// Timer D registers of several clocks.
void Vsim_top::_multiclk__TOP__189(Vsim_top__Syms* vlSymsp) {}

// Timer D input synchronisers.
void Vsim_top::_multiclk__TOP__241(Vsim_top__Syms* vlSymsp) {}

// Timer D registers of several clocks.
void Vsim_top::_multiclk__TOP__273(Vsim_top__Syms* vlSymsp) {}

// Timer D registers of the main clock and its own clocks.
void Vsim_top::_multiclk__TOP__285(Vsim_top__Syms* vlSymsp) {}

// Timer D enable bit IO 0x0A80 bit 0 and its status.
void Vsim_top::tmrd_enable_update(Vsim_top__Syms* vlSymsp) {}

// Timer D status IO 0x0A8E bit 0.
void Vsim_top::tmrd_status_update(Vsim_top__Syms* vlSymsp) {}

// Timer D halt synchroniser, prescaler enable and divider.
void Vsim_top::tmrd_prescaler_domain(Vsim_top__Syms* vlSymsp) {}
