// The constant lookup tables of the combinational logic of the Qix families
// that share the KA design (KA, MA, ...).
//
// Each table gives one output signal of a small logic block (state-machine next
// states, decoders, filters, fuse-derived enables) for every combination of the
// block's inputs, entry 0 first; the reading logic forms the index from its
// inputs. Tables that share the number after __Vtable are outputs of one block
// and are read with the same index. They are compile-time constants shared by
// every model object, so constructing a model has nothing to fill. The check
// values of the NVM controller's key check (table 7) come from each family's
// boot image and are defined with it (the family's tables.h).
//
// Every size is a power of two: read them through qix::lookup(), which masks
// the index to the table, so an index formed from a wider field can never read
// outside it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qix {

template <class T, std::size_t N>
constexpr T lookup(const T (&table)[N], uint32_t index) {
  static_assert(N != 0 && (N & (N - 1)) == 0, "lookup tables have a power-of-two size");
  return table[index & (N - 1)];
}

// Number of lookup tables of the model, the family's check-value table
// included.
constexpr std::size_t kTableCount = 40;

}  // namespace qix

// clang-format off

// next owner of bus lane 0 by request pattern
inline constexpr uint8_t __Vtable1_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__0__KET____DOT__i_sbus__DOT__master_next[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 2, 0, 0, 0, 2, 2, 2, 2, 1, 0, 1, 1, 2, 2, 1, 1, 0,
    1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 1, 0, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2,
    0, 2, 0, 2, 0, 2, 1, 2, 1, 1, 0, 2, 1, 1, 2, 2, 0, 2, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 0, 3, 0,
    3, 0, 3, 0, 3, 1, 3, 1, 1, 0, 3, 1, 1, 2, 3, 0, 3, 2, 2, 2, 2, 1, 3, 1, 1, 2, 2, 1, 1};

// next owner of bus lane 1 by request pattern
inline constexpr uint8_t __Vtable2_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__1__KET____DOT__i_sbus__DOT__master_next[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 2, 0, 0, 0, 2, 2, 2, 2, 1, 0, 1, 1, 2, 2, 1, 1, 0,
    1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 1, 0, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2,
    0, 2, 0, 2, 0, 2, 1, 2, 1, 1, 0, 2, 1, 1, 2, 2, 0, 2, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 0, 3, 0,
    3, 0, 3, 0, 3, 1, 3, 1, 1, 0, 3, 1, 1, 2, 3, 0, 3, 2, 2, 2, 2, 1, 3, 1, 1, 2, 2, 1, 1};

// next owner of bus lane 2 by request pattern
inline constexpr uint8_t __Vtable3_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__2__KET____DOT__i_sbus__DOT__master_next[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 2, 0, 0, 0, 2, 2, 2, 2, 1, 0, 1, 1, 2, 2, 1, 1, 0,
    1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 1, 0, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2,
    0, 2, 0, 2, 0, 2, 1, 2, 1, 1, 0, 2, 1, 1, 2, 2, 0, 2, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 0, 3, 0,
    3, 0, 3, 0, 3, 1, 3, 1, 1, 0, 3, 1, 1, 2, 3, 0, 3, 2, 2, 2, 2, 1, 3, 1, 1, 2, 2, 1, 1};

// next owner of bus lane 3 by request pattern
inline constexpr uint8_t __Vtable4_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__3__KET____DOT__i_sbus__DOT__master_next[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 2, 0, 0, 0, 2, 2, 2, 2, 1, 0, 1, 1, 2, 2, 1, 1, 0,
    1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 1, 0, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2,
    0, 2, 0, 2, 0, 2, 1, 2, 1, 1, 0, 2, 1, 1, 2, 2, 0, 2, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 0, 3, 0,
    3, 0, 3, 0, 3, 1, 3, 1, 1, 0, 3, 1, 1, 2, 3, 0, 3, 2, 2, 2, 2, 1, 3, 1, 1, 2, 2, 1, 1};

// next owner of bus lane 4 by request pattern
inline constexpr uint8_t __Vtable5_sim_top__DOT__ISYNT__DOT__i_dbusif__DOT__pridec__BRA__4__KET____DOT__i_sbus__DOT__master_next[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 2, 0, 0, 0, 2, 2, 2, 2, 1, 0, 1, 1, 2, 2, 1, 1, 0,
    1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 2, 1, 0, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 1, 1, 0, 2,
    0, 2, 0, 2, 0, 2, 1, 2, 1, 1, 0, 2, 1, 1, 2, 2, 0, 2, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 1, 1, 0, 3, 0,
    3, 0, 3, 0, 3, 1, 3, 1, 1, 0, 3, 1, 1, 2, 3, 0, 3, 2, 2, 2, 2, 1, 3, 1, 1, 2, 2, 1, 1};

// fuse-derived enable of the programming interface
inline constexpr uint8_t __Vtable6_sim_top__DOT__ISYNT__DOT__gdx_en_fuse[4] = {
    0, 1, 0, 1};

// fuse-derived enable of the external reset pin
inline constexpr uint8_t __Vtable6_sim_top__DOT__ISYNT__DOT__extrst_en_fuse[4] = {
    0, 0, 1, 1};

// prescaler counter start value by (selector in effect, new selector)
inline constexpr uint8_t __Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_start_value[256] = {
    0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11,
    23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31,
    2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7,
    15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31,
    31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5,
    11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31,
    31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3,
    7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31,
    31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5, 11, 23, 31, 31, 31, 0, 1, 3, 7, 15, 31, 31, 31, 2, 4, 5,
    11, 23, 31, 31, 31};

// prescaler counter reload value by (selector in effect, new selector)
inline constexpr uint8_t __Vtable8_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_clkctrl_chip__DOT__i_clkctrl__DOT__i_presc__DOT__i_prescctrl_0__DOT__counter_reload_value[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 11, 11,
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23, 23,
    23, 23, 23, 23, 23, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31,
    31, 31, 31};

// sleep controller holds the processor
inline constexpr uint8_t __Vtable9_sim_top__DOT__ISYNT__DOT__slpbus_cpuwait[256] = {
    0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0,
    0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
    1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1,
    1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1,
    1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1,
    1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1,
    1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1,
    1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1};

// sleep-controller next state
inline constexpr uint8_t __Vtable9_sim_top__DOT__ISYNT__DOT__i_sm__DOT__i_sleepctrl__DOT__i_sleepctrl_fsm__DOT__next_state[256] = {
    1, 1, 2, 3, 4, 6, 7, 7, 1, 1, 2, 3, 4, 6, 7, 1, 1, 1, 5, 5, 5, 6, 7, 7, 1, 1, 5, 5, 5, 6, 7, 1, 1,
    2, 2, 3, 4, 6, 7, 7, 1, 2, 2, 3, 4, 6, 7, 1, 1, 2, 5, 5, 5, 6, 7, 7, 1, 2, 5, 5, 5, 6, 7, 1, 1, 4,
    2, 3, 4, 6, 7, 7, 1, 4, 2, 3, 4, 6, 7, 1, 1, 4, 5, 5, 5, 6, 7, 7, 1, 4, 5, 5, 5, 6, 7, 1, 1, 2, 2,
    3, 4, 6, 7, 7, 1, 2, 2, 3, 4, 6, 7, 1, 1, 2, 5, 5, 5, 6, 7, 7, 1, 2, 5, 5, 5, 6, 7, 1, 1, 3, 2, 3,
    4, 6, 7, 7, 1, 3, 2, 3, 4, 6, 7, 1, 1, 3, 5, 5, 5, 6, 7, 7, 1, 3, 5, 5, 5, 6, 7, 1, 1, 2, 2, 3, 4,
    6, 7, 7, 1, 2, 2, 3, 4, 6, 7, 1, 1, 2, 5, 5, 5, 6, 7, 7, 1, 2, 5, 5, 5, 6, 7, 1, 1, 4, 2, 3, 4, 6,
    7, 7, 1, 4, 2, 3, 4, 6, 7, 1, 1, 4, 5, 5, 5, 6, 7, 7, 1, 4, 5, 5, 5, 6, 7, 1, 1, 2, 2, 3, 4, 6, 7,
    7, 1, 2, 2, 3, 4, 6, 7, 1, 1, 2, 5, 5, 5, 6, 7, 7, 1, 2, 5, 5, 5, 6, 7, 1};

// capture-input filter 0 next state
inline constexpr uint8_t __Vtable10_sim_top__DOT__ISYNT__DOT__i_timcapt0__DOT__i_tim16capture_sync_filter__DOT__next_state[128] = {
    0, 0, 0, 0, 0, 4, 6, 5, 0, 3, 6, 2, 6, 6, 6, 6, 0, 0, 0, 0, 0, 4, 7, 5, 1, 3, 6, 2, 6, 6, 6, 6, 0,
    0, 0, 0, 0, 4, 0, 5, 0, 3, 6, 2, 6, 6, 0, 6, 0, 0, 0, 0, 0, 4, 7, 5, 1, 3, 6, 2, 6, 6, 0, 6, 6, 0,
    0, 0, 0, 4, 6, 5, 6, 3, 6, 2, 6, 6, 6, 6, 6, 0, 0, 0, 0, 4, 7, 5, 1, 3, 6, 2, 6, 6, 6, 6, 6, 0, 0,
    0, 0, 4, 0, 5, 6, 3, 6, 2, 6, 6, 0, 6, 6, 0, 0, 0, 0, 4, 7, 5, 1, 3, 6, 2, 6, 6, 0, 6};

// capture-input filter 1 next state
inline constexpr uint8_t __Vtable11_sim_top__DOT__ISYNT__DOT__i_timcapt1__DOT__i_tim16capture_sync_filter__DOT__next_state[128] = {
    0, 0, 0, 0, 0, 4, 6, 5, 0, 3, 6, 2, 6, 6, 6, 6, 0, 0, 0, 0, 0, 4, 7, 5, 1, 3, 6, 2, 6, 6, 6, 6, 0,
    0, 0, 0, 0, 4, 0, 5, 0, 3, 6, 2, 6, 6, 0, 6, 0, 0, 0, 0, 0, 4, 7, 5, 1, 3, 6, 2, 6, 6, 0, 6, 6, 0,
    0, 0, 0, 4, 6, 5, 6, 3, 6, 2, 6, 6, 6, 6, 6, 0, 0, 0, 0, 4, 7, 5, 1, 3, 6, 2, 6, 6, 6, 6, 6, 0, 0,
    0, 0, 4, 0, 5, 6, 3, 6, 2, 6, 6, 0, 6, 6, 0, 0, 0, 0, 4, 7, 5, 1, 3, 6, 2, 6, 6, 0, 6};

// serial peripheral interface master clock level
inline constexpr uint8_t __Vtable12_sim_top__DOT__ISYNT__DOT__i_spi__DOT__spimaster_sck[512] = {
    0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0,
    1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0,
    0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 0,
    0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
    0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0,
    0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
    0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0,
    1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1,
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0,
    0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0,
    0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0,
    0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};

// touch unit window compare
inline constexpr uint8_t __Vtable13_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__wcomp[32] = {
    0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0};

// touch unit enable
inline constexpr uint8_t __Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__ctsen_pre[32] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};

// touch unit gain-stage mode
inline constexpr uint8_t __Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactsmm_pre[32] = {
    1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};

// touch unit gain-stage input
inline constexpr uint8_t __Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactsim_pre[32] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};

// touch unit gain-stage polarity
inline constexpr uint8_t __Vtable14_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__pgactspol_pre[32] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1};

// touch unit pad driver
inline constexpr uint8_t __Vtable16_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__tsx_pad_driver_pre[4] = {
    0, 0, 0, 1};

// touch unit accumulation count
inline constexpr uint8_t __Vtable17_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__accu_cnt_rl_val[8] = {
    0, 1, 3, 7, 15, 31, 63, 63};

// touch unit acquisition phase
inline constexpr uint8_t __Vtable18_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_afe__DOT__csd_phz_ca[128] = {
    9, 8, 7, 6, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
    27, 28, 29, 30, 31, 3, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 10, 10, 10, 10, 9, 8, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 9, 8, 7, 6, 4, 5, 6, 7, 8, 9, 10,
    11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// touch unit converter next state
inline constexpr uint8_t __Vtable19_sim_top__DOT__ISYNT__DOT__i_tsx__DOT__u_cts__DOT__i_cts_adc_plus_fsm_main__DOT__i_cts_adc_plus_fsm_adc__DOT__state_nxt[16] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 0, 0, 0, 0};

// converter window compare
inline constexpr uint8_t __Vtable20_sim_top__DOT__ISYNT__DOT__i_adc__DOT__wcomp[32] = {
    0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0};

// converter accumulation count
inline constexpr uint8_t __Vtable21_sim_top__DOT__ISYNT__DOT__i_adc__DOT__u_adc__DOT__i_adc_core_fsm_main__DOT__accu_cnt_rl_val[8] = {
    0, 1, 3, 7, 15, 31, 63, 63};

// converter next state
inline constexpr uint8_t __Vtable22_sim_top__DOT__ISYNT__DOT__i_adc__DOT__u_adc__DOT__i_adc_core_fsm_main__DOT__i_adc_core_fsm__DOT__state_nxt[16] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 0, 0, 0, 0};

// configurable-logic sequencer latch output
inline constexpr uint8_t __Vtable23_sim_top__DOT__ISYNT__DOT__i_ccl__DOT__g_seq__BRA__0__KET____DOT__g_seq_if__DOT__u_ccl_seq__DOT__ccl_sequential_out0_pre[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// configurable-logic sequencer output (where table_change_flags allows)
inline constexpr uint8_t __Vtable24_sim_top__DOT__ISYNT__DOT__i_ccl__DOT__g_seq__BRA__0__KET____DOT__g_seq_if__DOT__u_ccl_seq__DOT__cclseq_dout[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// timer D delayed clock valid
inline constexpr uint8_t __Vtable25_sim_top__DOT__ISYNT__DOT__i_psc__DOT__dly_clk_valid[64] = {
    1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1,
    0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// timer D input filter 0 next state
inline constexpr uint8_t __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__filter_state_nxt[32] = {
    0, 1, 2, 3, 2, 1, 2, 1, 0, 1, 1, 0, 2, 1, 1, 1, 0, 3, 0, 3, 2, 3, 0, 1, 0, 3, 0, 0, 2, 3, 0, 1};

// timer D input filter 0 count up
inline constexpr uint8_t __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__inc_filter_cnt[32] = {
    0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};

// timer D input filter 0 count clear
inline constexpr uint8_t __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT__i_in_filter__DOT__clr_filter_cnt[32] = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};

// timer D input filter 0 rising edge
inline constexpr uint8_t __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT____Vcellout__i_in_filter__filter_pos_edge[32] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// timer D input filter 0 output
inline constexpr uint8_t __Vtable26_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__0__KET____DOT____Vcellout__i_in_filter__filter_output[32] = {
    0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};

// timer D input filter 1 next state
inline constexpr uint8_t __Vtable27_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__1__KET____DOT__i_in_filter__DOT__filter_state_nxt[32] = {
    0, 1, 2, 3, 2, 1, 2, 1, 0, 1, 1, 0, 2, 1, 1, 1, 0, 3, 0, 3, 2, 3, 0, 1, 0, 3, 0, 0, 2, 3, 0, 1};

// timer D input filter 1 count up
inline constexpr uint8_t __Vtable27_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__1__KET____DOT__i_in_filter__DOT__inc_filter_cnt[32] = {
    0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};

// timer D input filter 1 count clear
inline constexpr uint8_t __Vtable27_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__1__KET____DOT__i_in_filter__DOT__clr_filter_cnt[32] = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};

// timer D input filter 1 rising edge
inline constexpr uint8_t __Vtable27_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__1__KET____DOT____Vcellout__i_in_filter__filter_pos_edge[32] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// timer D input filter 1 output
inline constexpr uint8_t __Vtable27_sim_top__DOT__ISYNT__DOT__i_psc__DOT__g_sync_and_filter__BRA__1__KET____DOT____Vcellout__i_in_filter__filter_output[32] = {
    0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};

// clang-format on
