// The debug interface: its registers, synchronisers and flags, and the multi-
// clock registers on its side.
//
// The steps of the evaluation pass that belong to this unit, in pass order
// (families/pa/schedule.h gives each one its place and its guard). Not
// built yet: each step is an empty function until the unit's logic joins
// the model, so a pass runs them without changing the state.
#include "families/pa/state.h"

// The debug interface's address state.
void Vsim_top::_sequent__TOP__215(Vsim_top__Syms*) {}
// A small debug-interface register process.
void Vsim_top::_sequent__TOP__216(Vsim_top__Syms*) {}
// Dbgif_count_equal.
void Vsim_top::dbgif_count_equal(Vsim_top__Syms*) {}
// A small debug-interface register process.
void Vsim_top::_sequent__TOP__218(Vsim_top__Syms*) {}
// A small register process.
void Vsim_top::_sequent__TOP__219(Vsim_top__Syms*) {}
// A small register process.
void Vsim_top::_sequent__TOP__220(Vsim_top__Syms*) {}
// A small debug-interface register process.
void Vsim_top::_sequent__TOP__297(Vsim_top__Syms*) {}
// The debug interface's command and key decode and identification.
void Vsim_top::_sequent__TOP__298(Vsim_top__Syms*) {}
// A small register process.
void Vsim_top::_sequent__TOP__307(Vsim_top__Syms*) {}
// Dbgif_reset_sync.
void Vsim_top::dbgif_reset_sync(Vsim_top__Syms*) {}
// Dbgif_sync_a, dbgif_status_seen, dbgif_cfg_sync and dbgif_cmd_flag.
void Vsim_top::dbgif_clock_flags(Vsim_top__Syms*) {}
// Dbgif_sync_a_copy.
void Vsim_top::dbgif_sync_a_copy(Vsim_top__Syms*) {}
// Dbgif_cmd_field.
void Vsim_top::dbgif_cmd_field(Vsim_top__Syms*) {}
// The synchronisers on the debug interface's second clock.
void Vsim_top::dbgif_second_syncs(Vsim_top__Syms*) {}
// Dbgif_flag_c.
void Vsim_top::dbgif_flag_c(Vsim_top__Syms*) {}
// Dbgif_flag_d.
void Vsim_top::dbgif_flag_d(Vsim_top__Syms*) {}
// The synchronisers and flags on the third clock.
void Vsim_top::dbgif_third_flags(Vsim_top__Syms*) {}
// Dbgif_either.
void Vsim_top::dbgif_either(Vsim_top__Syms*) {}
// Dbgif_event_copy.
void Vsim_top::dbgif_event_copy(Vsim_top__Syms*) {}
// Dbgif_event_flag2.
void Vsim_top::dbgif_event_flag2(Vsim_top__Syms*) {}
// Dbgif_shift5.
void Vsim_top::dbgif_shift5(Vsim_top__Syms*) {}
// Dbgif_shift_seen.
void Vsim_top::dbgif_shift_seen(Vsim_top__Syms*) {}
// Dbgif_flag_f.
void Vsim_top::dbgif_flag_f(Vsim_top__Syms*) {}
// Dbgif_flag_g.
void Vsim_top::dbgif_flag_g(Vsim_top__Syms*) {}
// Dbgif_flag_h.
void Vsim_top::dbgif_flag_h(Vsim_top__Syms*) {}
// Dbgif_flag_i.
void Vsim_top::dbgif_flag_i(Vsim_top__Syms*) {}
// Dbgif_cfg_loaded.
void Vsim_top::dbgif_cfg_loaded(Vsim_top__Syms*) {}
// Dbgif_cfg_flag.
void Vsim_top::dbgif_cfg_flag(Vsim_top__Syms*) {}
// Dbgif_cfg_flag2.
void Vsim_top::dbgif_cfg_flag2(Vsim_top__Syms*) {}
// Dbgif_cfg_flag3.
void Vsim_top::dbgif_cfg_flag3(Vsim_top__Syms*) {}
// Dbgif_lock_a and dbgif_lock_b.
void Vsim_top::dbgif_lock_flags(Vsim_top__Syms*) {}
// Dbgif_flag_k and dbgif_access_flag.
void Vsim_top::dbgif_access_flags(Vsim_top__Syms*) {}
// Dbgif_access_sync.
void Vsim_top::dbgif_access_sync(Vsim_top__Syms*) {}
// Dbgif_merge_bytes.
void Vsim_top::dbgif_merge_bytes(Vsim_top__Syms*) {}
// Copies mc_sync5 into the sequencing word.
void Vsim_top::_sequent__TOP__324(Vsim_top__Syms*) {}
// A small register process.
void Vsim_top::_sequent__TOP__338(Vsim_top__Syms*) {}
// A small multi-clock process.
void Vsim_top::_multiclk__TOP__350(Vsim_top__Syms*) {}
// A small multi-clock process.
void Vsim_top::_multiclk__TOP__413(Vsim_top__Syms*) {}
// A small multi-clock process.
void Vsim_top::_multiclk__TOP__359(Vsim_top__Syms*) {}
// A small multi-clock process.
void Vsim_top::_multiclk__TOP__362(Vsim_top__Syms*) {}
// Mc_count7 bit 0.
void Vsim_top::mc_count7_bit0(Vsim_top__Syms*) {}
// Mc_count7 bit 1.
void Vsim_top::mc_count7_bit1(Vsim_top__Syms*) {}
// Mc_count7 bit 2.
void Vsim_top::mc_count7_bit2(Vsim_top__Syms*) {}
// Mc_count7 bit 3.
void Vsim_top::mc_count7_bit3(Vsim_top__Syms*) {}
// Mc_count7 bit 4.
void Vsim_top::mc_count7_bit4(Vsim_top__Syms*) {}
// Mc_count7 bit 5.
void Vsim_top::mc_count7_bit5(Vsim_top__Syms*) {}
// Mc_count7 bit 6.
void Vsim_top::mc_count7_bit6(Vsim_top__Syms*) {}
// Mc_sync5 synchroniser 0.
void Vsim_top::mc_sync5_bit0(Vsim_top__Syms*) {}
// Mc_sync5 synchroniser 1.
void Vsim_top::mc_sync5_bit1(Vsim_top__Syms*) {}
// Mc_sync5 synchroniser 2.
void Vsim_top::mc_sync5_bit2(Vsim_top__Syms*) {}
// Mc_sync5 synchroniser 3.
void Vsim_top::mc_sync5_bit3(Vsim_top__Syms*) {}
// Mc_sync5 synchroniser 4.
void Vsim_top::mc_sync5_bit4(Vsim_top__Syms*) {}
// Mc_copy5 bit 0.
void Vsim_top::mc_copy5_bit0(Vsim_top__Syms*) {}
// Mc_copy5 bit 1.
void Vsim_top::mc_copy5_bit1(Vsim_top__Syms*) {}
// Mc_copy5 bit 2.
void Vsim_top::mc_copy5_bit2(Vsim_top__Syms*) {}
// Mc_copy5 bit 3.
void Vsim_top::mc_copy5_bit3(Vsim_top__Syms*) {}
// Mc_copy5 bit 4.
void Vsim_top::mc_copy5_bit4(Vsim_top__Syms*) {}
// The debug-interface read-out.
void Vsim_top::_combo__TOP__450(Vsim_top__Syms*) {}
