// Ports, pin synchronisers, the pin-function multiplexer (IO 0x05E0) and the
// pin routing to the serial units and the SPI.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// The pin-function multiplexer registers IO 0x05E0.
void Vsim_top::_sequent__TOP__58(Vsim_top__Syms*) {}
// Port 0 pin 2's edge flag a.
void Vsim_top::port_edge_a_p0_2(Vsim_top__Syms*) {}
// Port 0 pin 2's edge flag b.
void Vsim_top::port_edge_b_p0_2(Vsim_top__Syms*) {}
// Port 0 pin 6's edge flag a.
void Vsim_top::port_edge_a_p0_6(Vsim_top__Syms*) {}
// Port 0 pin 6's edge flag b.
void Vsim_top::port_edge_b_p0_6(Vsim_top__Syms*) {}
// Port 1 pin 2's edge flag a.
void Vsim_top::port_edge_a_p1_2(Vsim_top__Syms*) {}
// Port 1 pin 2's edge flag b.
void Vsim_top::port_edge_b_p1_2(Vsim_top__Syms*) {}
// Port 1 pin 6's edge flag a.
void Vsim_top::port_edge_a_p1_6(Vsim_top__Syms*) {}
// Port 1 pin 6's edge flag b.
void Vsim_top::port_edge_b_p1_6(Vsim_top__Syms*) {}
// Port 2 pin 2's edge flag a.
void Vsim_top::port_edge_a_p2_2(Vsim_top__Syms*) {}
// Port 2 pin 2's edge flag b.
void Vsim_top::port_edge_b_p2_2(Vsim_top__Syms*) {}
// The port multiplexer.
void Vsim_top::_multiclk__TOP__131(Vsim_top__Syms*) {}
// The port multiplexer's multi-clock process.
void Vsim_top::_multiclk__TOP__468(Vsim_top__Syms*) {}
// Port 0 pin 0's synchroniser.
void Vsim_top::port_sync_p0_0(Vsim_top__Syms*) {}
// Port 0 pin 0's previous level.
void Vsim_top::port_prev_p0_0(Vsim_top__Syms*) {}
// Port 0 pin 1's synchroniser.
void Vsim_top::port_sync_p0_1(Vsim_top__Syms*) {}
// Port 0 pin 1's previous level.
void Vsim_top::port_prev_p0_1(Vsim_top__Syms*) {}
// Port 0 pin 2's synchroniser.
void Vsim_top::port_sync_p0_2(Vsim_top__Syms*) {}
// Port 0 pin 2's sense path.
void Vsim_top::port_sense_p0_2(Vsim_top__Syms*) {}
// Port 0 pin 3's synchroniser.
void Vsim_top::port_sync_p0_3(Vsim_top__Syms*) {}
// Port 0 pin 3's previous level.
void Vsim_top::port_prev_p0_3(Vsim_top__Syms*) {}
// Port 0 pin 4's synchroniser.
void Vsim_top::port_sync_p0_4(Vsim_top__Syms*) {}
// Port 0 pin 4's previous level.
void Vsim_top::port_prev_p0_4(Vsim_top__Syms*) {}
// Port 0 pin 5's synchroniser.
void Vsim_top::port_sync_p0_5(Vsim_top__Syms*) {}
// Port 0 pin 5's previous level.
void Vsim_top::port_prev_p0_5(Vsim_top__Syms*) {}
// Port 0 pin 6's synchroniser.
void Vsim_top::port_sync_p0_6(Vsim_top__Syms*) {}
// Port 0 pin 6's sense path.
void Vsim_top::port_sense_p0_6(Vsim_top__Syms*) {}
// Port 0 pin 7's synchroniser.
void Vsim_top::port_sync_p0_7(Vsim_top__Syms*) {}
// Port 0 pin 7's previous level.
void Vsim_top::port_prev_p0_7(Vsim_top__Syms*) {}
// Port 1 pin 0's synchroniser.
void Vsim_top::port_sync_p1_0(Vsim_top__Syms*) {}
// Port 1 pin 0's previous level.
void Vsim_top::port_prev_p1_0(Vsim_top__Syms*) {}
// Port 1 pin 1's synchroniser.
void Vsim_top::port_sync_p1_1(Vsim_top__Syms*) {}
// Port 1 pin 1's previous level.
void Vsim_top::port_prev_p1_1(Vsim_top__Syms*) {}
// Port 1 pin 2's synchroniser.
void Vsim_top::port_sync_p1_2(Vsim_top__Syms*) {}
// Port 1 pin 2's sense path.
void Vsim_top::port_sense_p1_2(Vsim_top__Syms*) {}
// Port 1 pin 3's synchroniser.
void Vsim_top::port_sync_p1_3(Vsim_top__Syms*) {}
// Port 1 pin 3's previous level.
void Vsim_top::port_prev_p1_3(Vsim_top__Syms*) {}
// Port 1 pin 4's synchroniser.
void Vsim_top::port_sync_p1_4(Vsim_top__Syms*) {}
// Port 1 pin 4's previous level.
void Vsim_top::port_prev_p1_4(Vsim_top__Syms*) {}
// Port 1 pin 5's synchroniser.
void Vsim_top::port_sync_p1_5(Vsim_top__Syms*) {}
// Port 1 pin 5's previous level.
void Vsim_top::port_prev_p1_5(Vsim_top__Syms*) {}
// Port 1 pin 6's synchroniser.
void Vsim_top::port_sync_p1_6(Vsim_top__Syms*) {}
// Port 1 pin 6's sense path.
void Vsim_top::port_sense_p1_6(Vsim_top__Syms*) {}
// Port 1 pin 7's synchroniser.
void Vsim_top::port_sync_p1_7(Vsim_top__Syms*) {}
// Port 1 pin 7's previous level.
void Vsim_top::port_prev_p1_7(Vsim_top__Syms*) {}
// Port 2 pin 0's synchroniser.
void Vsim_top::port_sync_p2_0(Vsim_top__Syms*) {}
// Port 2 pin 0's previous level.
void Vsim_top::port_prev_p2_0(Vsim_top__Syms*) {}
// Port 2 pin 1's synchroniser.
void Vsim_top::port_sync_p2_1(Vsim_top__Syms*) {}
// Port 2 pin 1's previous level.
void Vsim_top::port_prev_p2_1(Vsim_top__Syms*) {}
// Port 2 pin 2's synchroniser.
void Vsim_top::port_sync_p2_2(Vsim_top__Syms*) {}
// Port 2 pin 2's sense path.
void Vsim_top::port_sense_p2_2(Vsim_top__Syms*) {}
// Port 2 pin 3's synchroniser.
void Vsim_top::port_sync_p2_3(Vsim_top__Syms*) {}
// Port 2 pin 3's previous level.
void Vsim_top::port_prev_p2_3(Vsim_top__Syms*) {}
// Port 2 pin 4's synchroniser.
void Vsim_top::port_sync_p2_4(Vsim_top__Syms*) {}
// Port 2 pin 4's previous level.
void Vsim_top::port_prev_p2_4(Vsim_top__Syms*) {}
// Port 2 pin 5's synchroniser.
void Vsim_top::port_sync_p2_5(Vsim_top__Syms*) {}
// Port 2 pin 5's previous level.
void Vsim_top::port_prev_p2_5(Vsim_top__Syms*) {}
// Port_in_vector and the serial units' pin routes.
void Vsim_top::port_in_vector(Vsim_top__Syms*) {}
// Pin_rx_sel and pin_rx_gated.
void Vsim_top::pin_rx_select(Vsim_top__Syms*) {}
// The SPI slave select.
void Vsim_top::spi_select(Vsim_top__Syms*) {}
// The SPI pin enables.
void Vsim_top::spi_pins(Vsim_top__Syms*) {}
// The further pin routes.
void Vsim_top::pin_routes(Vsim_top__Syms*) {}
// Ccl_out_masked.
void Vsim_top::ccl_out_masked(Vsim_top__Syms*) {}
