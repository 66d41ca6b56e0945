// Non-volatile memory controller and array ports: the blocks and the evaluation-step logic of this unit.
// Each function runs where the schedule (families/ka/schedule.h) places it.
#include "families/ka/state.h"

// NVM divide-by-16 counter and toggle.
void Vsim_top::nvm_div_update(Vsim_top__Syms* vlSymsp) {}

// NVM release, start and sequence-flag synchronisers.
void Vsim_top::nvm_clk_flops(Vsim_top__Syms* vlSymsp) {}

// NVM auxiliary clear flag on the falling NVM clock.
void Vsim_top::nvm_aux_clear_update(Vsim_top__Syms* vlSymsp) {}

// NVM controller register writes, mode register, key check and synchronisers.
void Vsim_top::nvm_register_block(Vsim_top__Syms* vlSymsp) {}

// Memory-map and non-volatile memory access decode.
void Vsim_top::_sequent__TOP__313(Vsim_top__Syms* vlSymsp) {}

// NVM mode decode and interrupt line.
void Vsim_top::nvm_mode_qualifiers(Vsim_top__Syms* vlSymsp) {}

// NVM controller timer registers.
void Vsim_top::_sequent__TOP__362(Vsim_top__Syms* vlSymsp) {}

// Preset of the write sequencer's next state at the array ports.
void Vsim_top::nvm_port_preset(Vsim_top__Syms* vlSymsp) {}

// Flash/signature word port and EEPROM/row byte port.
void Vsim_top::nvm_array_ports(Vsim_top__Syms* vlSymsp) {}

// Flash read data register.
void Vsim_top::nvm_flash_read_register(Vsim_top__Syms* vlSymsp) {}

// Non-volatile memory page buffer and write sequencer.
void Vsim_top::_sequent__TOP__449(Vsim_top__Syms* vlSymsp) {}

// NVM controller lane decode, page-buffer overrides and address qualifiers.
void Vsim_top::nvm_lane_decode(Vsim_top__Syms* vlSymsp) {}
