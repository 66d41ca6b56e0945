// The USARTs (IO 0x0800, 0x0820), their clock gating and flags, and the serial
// block at IO 0x08A0.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Serial block at IO 0x08A0, small process.
void Vsim_top::_sequent__TOP__28(Vsim_top__Syms*) {}
// Serial block at IO 0x08A0: registers, bit counter and protocol state.
void Vsim_top::_sequent__TOP__29(Vsim_top__Syms*) {}
// USART 1 (IO 0x0820).
void Vsim_top::_sequent__TOP__32(Vsim_top__Syms*) {}
// USART 0 (IO 0x0800).
void Vsim_top::_sequent__TOP__35(Vsim_top__Syms*) {}
// USART 1's register-write decode.
void Vsim_top::_sequent__TOP__64(Vsim_top__Syms*) {}
// USART 0's register-write decode.
void Vsim_top::_sequent__TOP__65(Vsim_top__Syms*) {}
// USART 0's clock-request acknowledge.
void Vsim_top::usart0_clock_ack(Vsim_top__Syms*) {}
// USART 1's clock-request acknowledge.
void Vsim_top::usart1_clock_ack(Vsim_top__Syms*) {}
// Serial block at IO 0x08A0, small process.
void Vsim_top::_sequent__TOP__126(Vsim_top__Syms*) {}
// USART 1 multi-clock process.
void Vsim_top::_multiclk__TOP__134(Vsim_top__Syms*) {}
// USART 0 multi-clock process.
void Vsim_top::_multiclk__TOP__135(Vsim_top__Syms*) {}
// Serial block at IO 0x08A0, clocked part.
void Vsim_top::_sequent__TOP__249(Vsim_top__Syms*) {}
// Serial block at IO 0x08A0, small process.
void Vsim_top::_sequent__TOP__312(Vsim_top__Syms*) {}
// Serial block multi-clock process.
void Vsim_top::_multiclk__TOP__344(Vsim_top__Syms*) {}
// Serial block multi-clock process.
void Vsim_top::_multiclk__TOP__346(Vsim_top__Syms*) {}
// Serial block multi-clock process.
void Vsim_top::_multiclk__TOP__382(Vsim_top__Syms*) {}
// Ser_flag_a.
void Vsim_top::ser_flag_a(Vsim_top__Syms*) {}
// Ser_flag_b.
void Vsim_top::ser_flag_b(Vsim_top__Syms*) {}
// Ser_flag_c.
void Vsim_top::ser_flag_c(Vsim_top__Syms*) {}
// Ser_flag_d.
void Vsim_top::ser_flag_d(Vsim_top__Syms*) {}
// Ser_flag_e.
void Vsim_top::ser_flag_e(Vsim_top__Syms*) {}
// Ser_phase.
void Vsim_top::ser_phase(Vsim_top__Syms*) {}
// Ser_count, ser_b2, ser_b3 and ser_stop_flag.
void Vsim_top::ser_counters(Vsim_top__Syms*) {}
// Ser_pin_low.
void Vsim_top::ser_pin_low(Vsim_top__Syms*) {}
// Ser_pin_low2.
void Vsim_top::ser_pin_low2(Vsim_top__Syms*) {}
// Ser_ack_n.
void Vsim_top::ser_ack_n(Vsim_top__Syms*) {}
// Ser_shift.
void Vsim_top::ser_shift(Vsim_top__Syms*) {}
// Ser_idle and event word bit 13.
void Vsim_top::ser_idle(Vsim_top__Syms*) {}
// USART 0's status flags.
void Vsim_top::usart0_sync(Vsim_top__Syms*) {}
// USART 0's stop detector.
void Vsim_top::usart0_stop_sync(Vsim_top__Syms*) {}
// USART 1's status flags.
void Vsim_top::usart1_sync(Vsim_top__Syms*) {}
// USART 1's stop detector.
void Vsim_top::usart1_stop_sync(Vsim_top__Syms*) {}
// The serial units' clock requests and gated clocks.
void Vsim_top::clock_gating_tail(Vsim_top__Syms*) {}
