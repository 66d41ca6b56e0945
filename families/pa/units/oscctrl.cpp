// The oscillator blocks (IO 0x0070-0x007D), the voltage monitor (IO
// 0x0080-0x0092), the reference (IO 0x00A0), the clock-seen flags, the ripple
// divider and the clock-switch handshake.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// Oscillator block 2's start-up logic.
void Vsim_top::_sequent__TOP__44(Vsim_top__Syms*) {}
// Oscillator block 1's start-up logic.
void Vsim_top::_sequent__TOP__48(Vsim_top__Syms*) {}
// Clock-seen flag A.
void Vsim_top::clock_seen_a(Vsim_top__Syms*) {}
// Clock-seen flag B.
void Vsim_top::clock_seen_b(Vsim_top__Syms*) {}
// Clock_seen_any.
void Vsim_top::clock_seen_any(Vsim_top__Syms*) {}
// Oscillator block 0's reset synchroniser.
void Vsim_top::osc_reset_sync0(Vsim_top__Syms*) {}
// Oscillator block 1's reset synchroniser.
void Vsim_top::osc_reset_sync1(Vsim_top__Syms*) {}
// Oscillator block 2's reset synchroniser.
void Vsim_top::osc_reset_sync2(Vsim_top__Syms*) {}
// Oscillator block 3's reset synchroniser.
void Vsim_top::osc_reset_sync3(Vsim_top__Syms*) {}
// The reset synchroniser on block 3's second clock.
void Vsim_top::osc_reset_sync4(Vsim_top__Syms*) {}
// Oscillator block 0's request synchroniser.
void Vsim_top::osc_request_sync0(Vsim_top__Syms*) {}
// Oscillator block 0's gate-input synchroniser.
void Vsim_top::osc_input_sync0(Vsim_top__Syms*) {}
// Oscillator block 1's request synchroniser.
void Vsim_top::osc_request_sync1(Vsim_top__Syms*) {}
// Oscillator block 1's gate-input synchroniser.
void Vsim_top::osc_input_sync1(Vsim_top__Syms*) {}
// Oscillator block 2's request synchroniser.
void Vsim_top::osc_request_sync2(Vsim_top__Syms*) {}
// Oscillator block 2's gate-input synchroniser.
void Vsim_top::osc_input_sync2(Vsim_top__Syms*) {}
// Oscillator block 3's request synchroniser.
void Vsim_top::osc_request_sync3(Vsim_top__Syms*) {}
// Oscillator block 3's gate-input synchroniser.
void Vsim_top::osc_input_sync3(Vsim_top__Syms*) {}
// Oscillator block 0's start-up.
void Vsim_top::osc0_startup(Vsim_top__Syms*) {}
// Block 3's run request.
void Vsim_top::osc3_run(Vsim_top__Syms*) {}
// Block 3's gate synchroniser.
void Vsim_top::osc3_gate(Vsim_top__Syms*) {}
// Block 3's status synchronisers.
void Vsim_top::osc3_status(Vsim_top__Syms*) {}
// Block 3's start-up tap.
void Vsim_top::osc3_startup_tap(Vsim_top__Syms*) {}
// The clock switch's gate requests.
void Vsim_top::clock_gate_request(Vsim_top__Syms*) {}
// Source 0's gate synchroniser.
void Vsim_top::clock_gate_sync0(Vsim_top__Syms*) {}
// Source 1's gate synchroniser.
void Vsim_top::clock_gate_sync1(Vsim_top__Syms*) {}
// Source 2's gate synchroniser.
void Vsim_top::clock_gate_sync2(Vsim_top__Syms*) {}
// Source 3's gate synchroniser.
void Vsim_top::clock_gate_sync3(Vsim_top__Syms*) {}
// The sources that may be enabled.
void Vsim_top::clock_permit(Vsim_top__Syms*) {}
// Source 0's running copy.
void Vsim_top::clock_running_copy0(Vsim_top__Syms*) {}
// Source 1's running copy.
void Vsim_top::clock_running_copy1(Vsim_top__Syms*) {}
// Source 2's running copy.
void Vsim_top::clock_running_copy2(Vsim_top__Syms*) {}
// Source 3's running copy.
void Vsim_top::clock_running_copy3(Vsim_top__Syms*) {}
// IO 0x006E.
void Vsim_top::clock_aux_select(Vsim_top__Syms*) {}
// Osc_flag_sync.
void Vsim_top::osc_flag_sync(Vsim_top__Syms*) {}
// Bus_flag_sync.
void Vsim_top::bus_flag_sync(Vsim_top__Syms*) {}
// IO 0x0075 and 0x0079.
void Vsim_top::osc_register_a(Vsim_top__Syms*) {}
// IO 0x0073, 0x0076, 0x007A, IO 0x0080 bits 3-2, the echo compares, IO 0x007D and the main-clock synchronisers.
void Vsim_top::osc_register_b(Vsim_top__Syms*) {}
// The voltage-monitor registers IO 0x0081, 0x0082, 0x0091, 0x0092.
void Vsim_top::monitor_registers(Vsim_top__Syms*) {}
// IO 0x0084 bit 7.
void Vsim_top::monitor_flag(Vsim_top__Syms*) {}
// The visible value of IO 0x00A0.
void Vsim_top::reference_register(Vsim_top__Syms*) {}
// Ripple divider stage 0.
void Vsim_top::ripple_divider_stage0(Vsim_top__Syms*) {}
// Ripple divider stage 1.
void Vsim_top::ripple_divider_stage1(Vsim_top__Syms*) {}
// Ripple divider stage 2.
void Vsim_top::ripple_divider_stage2(Vsim_top__Syms*) {}
// Ripple divider stage 3.
void Vsim_top::ripple_divider_stage3(Vsim_top__Syms*) {}
// Ripple divider stage 4.
void Vsim_top::ripple_divider_stage4(Vsim_top__Syms*) {}
// Ripple divider stage 5.
void Vsim_top::ripple_divider_stage5(Vsim_top__Syms*) {}
// Ripple divider stage 6.
void Vsim_top::ripple_divider_stage6(Vsim_top__Syms*) {}
// Ripple divider stage 7.
void Vsim_top::ripple_divider_stage7(Vsim_top__Syms*) {}
// Ripple divider stage 8.
void Vsim_top::ripple_divider_stage8(Vsim_top__Syms*) {}
// Ripple divider stage 9.
void Vsim_top::ripple_divider_stage9(Vsim_top__Syms*) {}
// Ripple divider stage 10.
void Vsim_top::ripple_divider_stage10(Vsim_top__Syms*) {}
// Ripple divider stage 11.
void Vsim_top::ripple_divider_stage11(Vsim_top__Syms*) {}
// Ripple divider stage 12.
void Vsim_top::ripple_divider_stage12(Vsim_top__Syms*) {}
// Ripple divider stage 13.
void Vsim_top::ripple_divider_stage13(Vsim_top__Syms*) {}
// Ripple divider stage 14.
void Vsim_top::ripple_divider_stage14(Vsim_top__Syms*) {}
// Ripple divider stage 15.
void Vsim_top::ripple_divider_stage15(Vsim_top__Syms*) {}
// Ripple divider stage 16.
void Vsim_top::ripple_divider_stage16(Vsim_top__Syms*) {}
// The ripple divider's next-value vector.
void Vsim_top::_sequent__TOP__254(Vsim_top__Syms*) {}
