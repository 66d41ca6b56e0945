// The NVM controller (IO 0x1000-0x100F): registers, lock code, address decode
// and stepping, the programming engine with its array ports, and the NVM-side
// flags.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// The NVM controller's registers and command state (IO 0x1000-0x100F).
void Vsim_top::_sequent__TOP__196(Vsim_top__Syms*) {}
// IO 0x1001, 0x1003, 0x100A, 0x100B, the test registers and the lock code.
void Vsim_top::nvm_register_port(Vsim_top__Syms*) {}
// The lock-code write enable.
void Vsim_top::nvm_lock_write_enable(Vsim_top__Syms*) {}
// The lock-open flag.
void Vsim_top::nvm_unlock(Vsim_top__Syms*) {}
// The page and word parts of the address and the target flags.
void Vsim_top::nvm_address_decode(Vsim_top__Syms*) {}
// The section-violation flag.
void Vsim_top::nvm_section_check(Vsim_top__Syms*) {}
// The status flags gated by the debug-interface flag.
void Vsim_top::nvm_debug_gates(Vsim_top__Syms*) {}
// The address stepping.
void Vsim_top::nvm_address_step(Vsim_top__Syms*) {}
// The NVM-side divided output.
void Vsim_top::_sequent__TOP__266(Vsim_top__Syms*) {}
// The programming engine and the array ports.
void Vsim_top::nvm_engine(Vsim_top__Syms*) {}
// The engine's wait timer.
void Vsim_top::nvm_wait_timer(Vsim_top__Syms*) {}
// The ready, lock-error and configuration-request synchronisers, nvm_flag_q and nvm_set_flag.
void Vsim_top::nvm_side_syncs(Vsim_top__Syms*) {}
// IO 0x00B1 bit 0 and nvm_flag_sync.
void Vsim_top::nvm_b1_ready(Vsim_top__Syms*) {}
// IO 0x00B1 bits 4 and 5.
void Vsim_top::nvm_b1_bits(Vsim_top__Syms*) {}
// Nvm_release_sync.
void Vsim_top::nvm_release(Vsim_top__Syms*) {}
// The pulse after nvm_release_sync rises.
void Vsim_top::nvm_pulse(Vsim_top__Syms*) {}
// Nvm_div_count.
void Vsim_top::nvm_div_count(Vsim_top__Syms*) {}
// Nvm_flag_p.
void Vsim_top::nvm_flag_p(Vsim_top__Syms*) {}
// IO 0x100E bit 6.
void Vsim_top::nvm_test_b6(Vsim_top__Syms*) {}
// Nvm_data_word.
void Vsim_top::nvm_data_word(Vsim_top__Syms*) {}
// Bits 9 and 12 of the system status word.
void Vsim_top::nvm_status_bits(Vsim_top__Syms*) {}
// The configuration-row write permission.
void Vsim_top::nvm_config_write_check(Vsim_top__Syms*) {}
// The check value selected from xor_check_val.
void Vsim_top::nvm_check_select(Vsim_top__Syms*) {}
// The check-register compare.
void Vsim_top::nvm_check_compare(Vsim_top__Syms*) {}
