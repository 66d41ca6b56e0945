// Main clock controller, prescaler and clock nets: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// Clock-controller registers IO 0x60/0x64, request, current source and main-domain gate synchroniser.
void Vsim_top::clkctrl_main_edge(Vsim_top__Syms* vlSymsp) {}

// Gate synchroniser of clock source 0 on its falling edge.
void Vsim_top::clkctrl_gate_sync0(Vsim_top__Syms* vlSymsp) {}

// Gate synchroniser of clock source 1 on its falling edge.
void Vsim_top::clkctrl_gate_sync1(Vsim_top__Syms* vlSymsp) {}

// Gate synchroniser of clock source 2 on its falling edge.
void Vsim_top::clkctrl_gate_sync2(Vsim_top__Syms* vlSymsp) {}

// Gate synchroniser of clock source 3 on its falling edge.
void Vsim_top::clkctrl_gate_sync3(Vsim_top__Syms* vlSymsp) {}

// Sources in use and the clock-control lock IO 0x62.
void Vsim_top::clkctrl_in_use_lock(Vsim_top__Syms* vlSymsp) {}

// Requested source masked by the ready sources.
void Vsim_top::clkctrl_request_ready(Vsim_top__Syms* vlSymsp) {}

// Prescaler change toggle and idle flag.
void Vsim_top::clkctrl_prescaler_handshake(Vsim_top__Syms* vlSymsp) {}

// Main-clock output pin use.
void Vsim_top::clkctrl_pin_use_update(Vsim_top__Syms* vlSymsp) {}

// Gate allow and gate request of the clock sources.
void Vsim_top::clkctrl_gate_request(Vsim_top__Syms* vlSymsp) {}

// Gate enable of source 0 on its rising edge.
void Vsim_top::clkctrl_gate_rise0(Vsim_top__Syms* vlSymsp) {}

// Gate enable of source 1 on its rising edge.
void Vsim_top::clkctrl_gate_rise1(Vsim_top__Syms* vlSymsp) {}

// Gate enable of source 2 on its rising edge.
void Vsim_top::clkctrl_gate_rise2(Vsim_top__Syms* vlSymsp) {}

// Gate enable of source 3 on its rising edge.
void Vsim_top::clkctrl_gate_rise3(Vsim_top__Syms* vlSymsp) {}

// Prescaler register IO 0x61.
void Vsim_top::presc_register(Vsim_top__Syms* vlSymsp) {}

// Sample of the prescaler selector for the source domain.
void Vsim_top::presc_div_sample_update(Vsim_top__Syms* vlSymsp) {}

// Prescaler handshake and next counter values.
void Vsim_top::presc_source_step1(Vsim_top__Syms* vlSymsp) {}

// Main-clock bypass and tick enable.
void Vsim_top::presc_tick_registers(Vsim_top__Syms* vlSymsp) {}

// Prescaler counter, load point and tick.
void Vsim_top::presc_source_step2(Vsim_top__Syms* vlSymsp) {}

// Main-clock divider toggle.
void Vsim_top::main_clock_divider_update(Vsim_top__Syms* vlSymsp) {}

